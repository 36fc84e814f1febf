/*
 * Turns pointer movement into cuts on the food, one guide at a time. Show sets the counts and tile
 * spacing, lays out the guide positions and arms the watch; Update then runs WatchStroke, which
 * hands a stroke to JudgeCurrentChopType, and a hit raises the two events and moves on through
 * NextChop. rowIndex and lineIndex tie the parts together: NextChop raises them when it places a
 * guide, and GetRowCount and GetLineCount multiply by them. Awake must run before Show, since it
 * records the resting positions that guides are placed from.
 */
#include "cooking/prep/ChopLineTips.h"

#include <algorithm>
#include <cmath>

#include "cooking/toolkit/GesturesTool.h"
#include "cooking/toolkit/TrailingTool.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "shell/Log.h"
#include "shell/UIBaseComponent.h"

namespace lp {

namespace {
// Without a scene this gives -2, which differs from the -1 that downFrame_ and upFrame_ start
// with, so an event that never came is not taken for a current one.
long long CurrentFrame() {
  Scene* scene = Scene::Current();
  return scene ? scene->time().frameCount : -2;
}

// Smallest and largest world x (or y) of an object's rectangle.
void WorldExtent(const GameObject* o, bool xAxis, float& lo, float& hi) {
  Vec2 c[4];
  o->WorldCorners(c);
  lo = hi = xAxis ? c[0].x : c[0].y;
  for (auto& p : c) {
    float v = xAxis ? p.x : p.y;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
}
}  // namespace

void ChopLineTips::Awake() {
  rect_Self = gameObject();
  // Made from a prefab the guide has no parent yet: the board hands it the food then.
  GameObject* parent = rect_Self->parent();
  if (parent) rect_FoodItem = parent->Find("Ingredients_Img");
  img_TipsArrow = rect_Self->Find("TipsArrow_Img");
  if (img_TipsArrow) {
    vec_ArrowInitPos = img_TipsArrow->localPosition();
    tipsArro_InitY = vec_ArrowInitPos.y;
  }
  pos_TransInit = rect_Self->localPosition();
  rect_Self->SetActive(false);
}

void ChopLineTips::OnEnable() {
  // The listener notes the frame of a press or release, so WatchStroke can notice a press even if
  // the pointer is already up again when it polls.
  if (auto* events = EventSystem::Current())
    listener_ = events->AddRawListener([this](int kind, Vec2) { OnRawPointer(kind); });
}

void ChopLineTips::OnDisable() {
  if (listener_)
    if (auto* events = EventSystem::Current()) events->RemoveRawListener(listener_);
  listener_ = 0;
}

void ChopLineTips::OnRawPointer(int kind) {
  if (kind == 0) downFrame_ = CurrentFrame();
  if (kind == 2) upFrame_ = CurrentFrame();
}

bool ChopLineTips::IsShow() const { return gameObject()->activeSelf(); }
void ChopLineTips::SetIsShow(bool show) {
  gameObject()->SetActive(show);
  if (show) return;
  // A hidden guide runs no arrow and leaves no trail behind.
  StopArrowLoop();
  SetTrail(false);
}

void ChopLineTips::Show(int linenum, int rownnum, bool needShowTips) {
  lineNum = linenum;
  rowNum = rownnum;
  rect_Self->SetLocalPosition(pos_TransInit);
  rect_Self->SetLocalEulerAngles({0, 0, 0});
  // Spacing comes from the starting counts and stays fixed while lineNum and rowNum fall: 3 row
  // cuts give 24 / 4 = 6 tiles each.
  singleLineOffectCount = static_cast<float>(kTiles) / static_cast<float>(linenum + 1);
  singleRowOffectCount = static_cast<float>(kTiles) / static_cast<float>(rownnum + 1);
  currentChopType = ChopType::None;
  if (!needShowTips) return;
  lineIndex = 0;
  rowIndex = 0;
  GetTipsPostions();
  // Must come before NextChop, which starts the arrow loop only while the guide is active.
  SetIsShow(true);
  NextChop();
  judgeChopStar = true;
  mouseBtnUp = true;
  SetTrail(true);
}

// Both lists get at least one entry, the centre, even for zero cuts, which keeps the size() - 1 in
// NextChop valid. With W = 200 and 3 row cuts the guides stand at x0 - 50, x0 and x0 + 50.
void ChopLineTips::GetTipsPostions() {
  Vec2 food = rect_FoodItem ? rect_FoodItem->size() : Vec2{};
  const float W = food.x, H = food.y;
  const float x0 = pos_TransInit.x, y0 = pos_TransInit.y;
  lineTipsPostions.clear();
  rowTipsPostions.clear();
  if (lineNum < 2) {
    lineTipsPostions.push_back({x0, y0, 0});
  } else {
    for (int k = 1; k <= lineNum; ++k) lineTipsPostions.push_back({x0, y0 + H / 2 - H / (lineNum + 1) * k, 0});
  }
  if (rowNum < 2) {
    rowTipsPostions.push_back({x0, y0, 0});
  } else {
    for (int k = 1; k <= rowNum; ++k) rowTipsPostions.push_back({x0 - W / 2 + W / (rowNum + 1) * k, y0, 0});
  }
}

void ChopLineTips::NextChop() {
  needChopType = rowNum > 0 ? ChopType::Vertical : (lineNum > 0 ? ChopType::Horizontal : ChopType::None);
  switch (needChopType) {
    case ChopType::Vertical:
      rect_Self->SetLocalEulerAngles({0, 0, 0});
      rect_Self->SetLocalPosition(rowTipsPostions[std::min<size_t>(rowIndex, rowTipsPostions.size() - 1)]);
      // Counted up once the guide is placed, so from here on it is the 1-based number of the guide
      // on the board.
      ++rowIndex;
      break;
    case ChopType::Horizontal:
      rect_Self->SetLocalEulerAngles(vec_Eu_horizontal);
      rect_Self->SetLocalPosition(lineTipsPostions[std::min<size_t>(lineIndex, lineTipsPostions.size() - 1)]);
      ++lineIndex;
      break;
    case ChopType::None:
      gameObject()->SetActive(false);
      SetTrail(false);
      break;
  }
  if (img_TipsArrow) img_TipsArrow->SetLocalPosition(vec_ArrowInitPos);
  if (IsShow()) {
    StartArrowLoop();
  } else if (tween && tween->IsPlaying()) {
    StopArrowLoop();
    Log::LogInfo("关闭了动画");
  }
}

void ChopLineTips::StartArrowLoop() {
  if (!img_TipsArrow) return;
  StopArrowLoop();
  const float H = rect_Self->size().y;
  // The run ends two thirds of the guide's height below the start: H = 120 moves the arrow 80
  // down.
  tipsArrow_TargetY = tipsArro_InitY - H / 2 - H / 6;
  GameObject* arrow = img_TipsArrow;
  const Vec3 start = vec_ArrowInitPos;
  const float from = tipsArro_InitY, to = tipsArrow_TargetY;
  tween = Tweens::Value<float>(from, to, kArrowLoopSeconds, [arrow, start, from, to](float y) {
            // At the end of a run the arrow jumps back to the start of the guide.
            arrow->SetLocalPosition({start.x, y <= to ? from : y, start.z});
          })
              ->SetLoops(-1, LoopType::Restart)
              ->SetTarget(arrow);
}

void ChopLineTips::StopArrowLoop() {
  if (tween) tween->Kill();
  tween.reset();
}

void ChopLineTips::SetTrail(bool on) {
  if (TrailingTool) TrailingTool->IsShowTrail = on;
}

void ChopLineTips::Update(float) {
  if (!judgeChopStar) return;
  WatchStroke();
}

void ChopLineTips::WatchStroke() {
  EventSystem* events = EventSystem::Current();
  if (!events) return;
  const long long frame = CurrentFrame();
  const bool down = events->pointerDown() || downFrame_ == frame;
  const bool released = upFrame_ == frame;
  if (down && mouseBtnUp) {
    Vec2 world = Renderer::DesignToWorld(events->pointerPosition());
    Pos_finger = {world.x, world.y, 0};
    GesturesTool* gestures = GesturesTool::Instan;
    ChopType stroke = ChopType::None;
    if (gestures && gestures->MoveHorizontal()) stroke = ChopType::Horizontal;
    else if (gestures && gestures->MoveVertical()) stroke = ChopType::Vertical;
    if (stroke != ChopType::None) {
      // Spent before it is judged, so the rest of this drag cannot cut again, whether it hits or
      // misses.
      mouseBtnUp = false;
      currentChopType = stroke;
      if (OverOwnView(events)) JudgeCurrentChopType();
    }
  }
  // Done last, so a press and release within one frame is judged first and then re-arms the watch.
  if (released) mouseBtnUp = true;
}

// Climbs from the guide to the nearest object holding a UIBaseComponent or, failing that, to the
// one just below the top of the tree. With nothing under the pointer the answer is false.
bool ChopLineTips::OverOwnView(EventSystem* events) const {
  // A stroke over something drawn above the board (the leave question, the
  // loading overlay) is spent without cutting.
  const GameObject* root = gameObject();
  while (root->parent() && root->parent()->parent() && !root->GetComponent<UIBaseComponent>()) root = root->parent();
  GameObject* under = events->ObjectUnder(events->pointerPosition());
  return under && under->IsChildOf(root);
}

void ChopLineTips::JudgeCurrentChopType() {
  if (currentChopType != needChopType) return;
  if (needChopType == ChopType::Vertical) {
    // The count is taken before NextChop moves rowIndex on; zero means a miss, and the guide stays
    // for another try. Event_Chop is raised while rowNum still includes this cut.
    int count = GetRowCount();
    if (count <= 0) return;
    Raise(Event_Chop, false, 0, count);
    --rowNum;
    Raise(Event_LineOrRowChange, lineNum, rowNum);
    NextChop();
  } else if (needChopType == ChopType::Horizontal) {
    int count = GetLineCount();
    if (count <= 0) return;
    Raise(Event_Chop, true, count, 0);
    --lineNum;
    Raise(Event_LineOrRowChange, lineNum, rowNum);
    NextChop();
  }
}

int ChopLineTips::GetRowCount() {
  if (!rect_FoodItem) return 0;
  WorldExtent(rect_FoodItem, true, foodMin_X, foodMax_X);
  if (!(Pos_finger.x > foodMin_X && Pos_finger.x < foodMax_X)) return 0;
  if (std::fabs(Pos_finger.x - rect_Self->position().x) > kGuideTolerance) return 0;
  // With 4 cuts the spacing is 24 / 5 = 4.8, so the second guide gives floor(9.6) = 9 tiles.
  return static_cast<int>(std::floor(singleRowOffectCount * rowIndex));
}

int ChopLineTips::GetLineCount() {
  if (!rect_FoodItem) return 0;
  WorldExtent(rect_FoodItem, false, foodMin_Y, foodMax_Y);
  if (!(Pos_finger.y > foodMin_Y && Pos_finger.y < foodMax_Y)) return 0;
  if (std::fabs(Pos_finger.y - rect_Self->position().y) > kGuideTolerance) return 0;
  return static_cast<int>(std::floor(singleLineOffectCount * lineIndex));
}

}  // namespace lp
