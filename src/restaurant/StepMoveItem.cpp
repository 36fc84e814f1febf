/*
 * Runs one icon of the cooking-kind row: takes its sprite from the step records, fills the two
 * links toward the next icon, and lights the icon with a pop, a sound and a burst. The instance
 * methods go through Init before using the cached children, so none of them depends on an earlier
 * call. A missing child stays null and is skipped, while the fill sequence keeps its full length
 * so whatever waits on it stays in time.
 */
#include "restaurant/StepMoveItem.h"

#include <algorithm>
#include <string>

#include "data/CookFoodStepType.h"
#include "data/ReadExcelHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "restaurant/UnlockEffect.h"
#include "shell/GameConst.h"
#include "shell/GameError.h"
#include "shell/Log.h"
#include "shell/SoundSystem.h"

namespace lp {

void StepMoveItem::Init() {
  // The guard also keeps InitLocalPos at the position found on the first call, even if the icon is
  // moved later.
  if (initialised_) return;
  initialised_ = true;
  GameObject* self = gameObject();
  icon_ = self->GetComponent<Image>();
  auto fill = [self](const char* name) -> Image* {
    GameObject* o = self->Find(name);
    if (!o) Log::LogErr(fmt::format("{} 找不到子物体 {}", self->name(), name));
    return o ? o->GetComponent<Image>() : nullptr;
  };
  fill1_ = fill("StepFinshTips1");
  fill2_ = fill("StepFinshTips2");
  effect_ = self->Find("Effect");
  linkBg1_ = self->Find("Link_Bg1");
  linkBg2_ = self->Find("Link_Bg2");
  done_ = self->Find("Img_Done");
  InitLocalPos = self->localPosition();
}

int32_t StepMoveItem::StepMoveDataIdOf(int32_t stepId, int32_t foodId) {
  if (stepId != static_cast<int32_t>(CookFoodStepType::PacketStuffing)) return stepId;
  switch (foodId) {
    case GameConst::BoboGaliFanId: return 15;
    case GameConst::TaiyangTusijidanId: return 16;
    case GameConst::XiaohuajiandanId: return 17;
    case GameConst::SuannaishabingId: return 18;
    default: return stepId;
  }
}

void StepMoveItem::SetData(int32_t stepId, const FoodData& fooddata, bool isfrist) {
  // Checked before Init and before any field is written, so a rejected kind leaves the item as it
  // was.
  if (stepId <= 0) throw GameError("传入的步骤Id不合法： stepId :  " + std::to_string(stepId));
  Init();
  StepId = stepId;
  int32_t moveId = StepMoveDataIdOf(stepId, fooddata.Id);
  stepMoveData = ReadExcelHelper::Instacne ? ReadExcelHelper::Instacne->GetStepMoveDataById(moveId) : nullptr;
  if (icon_) {
    if (stepMoveData) {
      icon_->SetSpriteByName(stepMoveData->Icon);
      icon_->SetNativeSize();
    } else {
      Log::LogErr("找不到步骤图标数据 id: " + std::to_string(moveId));
    }
    // Set even when no record was found: the icon then keeps its former sprite but still shows the
    // right pending state.
    icon_->gray = !isfrist;
  }
  // Clears what an earlier dish may have left behind: a scale caught in mid-pop, the tick and
  // filled links.
  gameObject()->SetLocalScale({1, 1, 1});
  if (done_) done_->SetActive(false);
  if (fill1_) fill1_->fillAmount = 0;
  if (fill2_) fill2_->fillAmount = 0;
}

void StepMoveItem::StepMoveFinshTween(Action oncomplete) {
  Init();
  auto seq = Sequence::Create();
  if (fill1_) {
    fill1_->fillAmount = 0;
    seq->Append(DOFillAmount(fill1_, 1, kFillSeconds));
  } else {
    // Stands in for the absent fill, so oncomplete still comes 2 s after the start.
    seq->AppendInterval(kFillSeconds);
  }
  if (fill2_) {
    fill2_->fillAmount = 0;
    seq->Append(DOFillAmount(fill2_, 1, kFillSeconds));
  } else {
    seq->AppendInterval(kFillSeconds);
  }
  GameObject* done = done_;
  seq->SetTarget(gameObject())->OnComplete([oncomplete, done] {
    // The tick goes up before oncomplete, so the callback already finds this kind marked as
    // cooked.
    if (done) done->SetActive(true);
    if (oncomplete) oncomplete();
  });
}

void StepMoveItem::StepMoveNextChangeSprite(Action complete) {
  Init();
  if (icon_) icon_->gray = false;
  GameObject* self = gameObject();
  auto pop = Sequence::Create();
  pop->Append(DOScale(self, 1.1f, kPopSeconds))->Append(DOScale(self, 1.0f, kPopSeconds))->SetTarget(self);
  SoundSystem::PlaySound(kLightSound);
  // Completion follows the burst, not the pop: the pop takes 0.5 + 0.5 = 1 s, the burst 1.2 s. If
  // the burst cannot be made, complete runs at once while the pop is still playing.
  UnlockEffect::Show(effect_ ? effect_ : self, std::move(complete));
}

void StepMoveItem::SetLinkTo(float distance) {
  Init();
  // Ordered background, fill, background, fill, so that i / 2 below gives the strip number and
  // each fill lies exactly over its background.
  GameObject* parts[4] = {linkBg1_, fill1_ ? fill1_->gameObject() : nullptr, linkBg2_,
                          fill2_ ? fill2_->gameObject() : nullptr};
  const float iconHalf = gameObject()->size().x * 0.5f;
  constexpr float kMargin = 8;    // px between an icon's edge and its strips
  constexpr float kSplit = 6;     // px between the two strips
  constexpr float kArtWidth = 84;  // the dots art is 84 x 28; never drawn wider
  // For icons 100 wide and 200 apart: gap = 200 - 100 - 16 = 84, width = (84 - 6) / 2 = 39, height
  // = 13, start = 58, and the strips are centred at x = 77.5 and 122.5.
  const float gap = distance - 2 * iconHalf - 2 * kMargin;
  // A gap of 12 or less would leave strips of 3 px or narrower, so they are hidden instead.
  const bool show = distance > 0 && gap > 2 * kSplit;
  const float width = show ? std::min(kArtWidth, (gap - kSplit) * 0.5f) : 0;
  const float height = width / 3.0f;
  const float start = iconHalf + kMargin + (gap - (2 * width + kSplit)) * 0.5f;  // centred in the gap
  for (int i = 0; i < 4; ++i) {
    if (!parts[i]) continue;
    parts[i]->SetActive(show);
    if (!show) continue;
    const int strip = i / 2;
    const float x = start + width * 0.5f + strip * (width + kSplit);
    parts[i]->SetLocalPosition({x, 0, 0});
    parts[i]->SetSizeDelta({width, height});
  }
}

}  // namespace lp
