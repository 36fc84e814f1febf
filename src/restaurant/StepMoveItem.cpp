#include "restaurant/StepMoveItem.h"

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
    icon_->gray = !isfrist;
  }
  gameObject()->SetLocalScale({1, 1, 1});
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
    seq->AppendInterval(kFillSeconds);
  }
  if (fill2_) {
    fill2_->fillAmount = 0;
    seq->Append(DOFillAmount(fill2_, 1, kFillSeconds));
  } else {
    seq->AppendInterval(kFillSeconds);
  }
  seq->SetTarget(gameObject())->OnComplete([oncomplete] {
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
  UnlockEffect::Show(effect_ ? effect_ : self, std::move(complete));
}

}  // namespace lp
