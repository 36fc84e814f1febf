#pragma once
// The cut guide on the chopping board: a dashed line with an arrow running
// along it, placed over the food one cut at a time (all vertical cuts from left
// to right first, then the horizontal ones from top to bottom), and the watch
// that turns a swipe into a cut.
//
// One press yields at most one judged stroke: the first frame in which the
// pointer moves decides its direction (mainly horizontal or mainly vertical);
// a stroke that fails the test is spent until the finger lifts. A stroke cuts
// when its direction is the guide's, the finger lies strictly inside the
// food's extent on the cut axis and within kGuideTolerance world units of the
// guide; a stroke over another view drawn above the board is spent without
// cutting. The k-th of n guides of a direction cuts floor(24 / (n + 1) * k)
// tile columns (left of it) or rows (above it).
#include <functional>
#include <vector>

#include "cooking/prep/ChopType.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace lp {

class EventSystem;
class GameObject;
class TrailingTool;

class ChopLineTips : public Component {
 public:
  static constexpr float kGuideTolerance = 2.0f;    // world units between finger and guide
  static constexpr float kArrowLoopSeconds = 1.0f;  // one run of the arrow along the guide
  static constexpr int kTiles = 24;                 // tiles per side of the cut picture

  GameObject* rect_Self = nullptr;      // the guide itself
  GameObject* rect_FoodItem = nullptr;  // the sibling "Ingredients_Img"
  GameObject* img_TipsArrow = nullptr;  // child "TipsArrow_Img"
  TweenPtr tween;                       // the running arrow loop
  lp::TrailingTool* TrailingTool = nullptr;  // finger trail on child "Trailing" (may be none)

  int lineNum = 0, rowNum = 0;  // cuts still to make in each direction
  float tipsArrow_TargetY = 0, tipsArro_InitY = 0;  // arrow travel end and start (local y)
  ChopType needChopType = ChopType::None;
  ChopType currentChopType = ChopType::None;
  bool judgeChopStar = false;  // strokes are being watched
  bool mouseBtnUp = false;     // the finger was lifted since the last judged stroke

  Vec3 pos_TransInit;     // local position at creation: the centre of the food
  Vec3 vec_ArrowInitPos;  // arrow's local position at creation
  Vec3 vec_Eu_horizontal{0, 0, 90};

  Vec3 Pos_finger;  // world point of the finger
  float foodMin_X = 0, foodMin_Y = 0, foodMax_X = 0, foodMax_Y = 0;  // world extent at the last test

  std::vector<Vec3> lineTipsPostions, rowTipsPostions;  // local positions of the guides
  int lineIndex = 0, rowIndex = 0;                      // guides placed so far
  float singleLineOffectCount = 0, singleRowOffectCount = 0;  // tiles per guide spacing

  // (line cuts left, row cuts left)
  std::function<void(int, int)> Event_LineOrRowChange;
  // (is horizontal, line cut count, row cut count)
  std::function<void(bool, int, int)> Event_Chop;

  bool IsShow() const;
  void SetIsShow(bool show);

  void Show(int linenum, int rownnum, bool needShowTips);
  void GetTipsPostions();
  void NextChop();
  void JudgeCurrentChopType();
  int GetLineCount();
  int GetRowCount();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  void WatchStroke();
  // True when the pointer is over the view the guide belongs to.
  bool OverOwnView(EventSystem* events) const;
  void StartArrowLoop();
  void StopArrowLoop();
  void SetTrail(bool on);
  void OnRawPointer(int kind);
  int listener_ = 0;
  long long downFrame_ = -1, upFrame_ = -1;  // frames of the last press and release
};

}  // namespace lp
