#pragma once
// The freezer (kind Frozen 12, "Step&UIFrozen_Panel&Mediu"). A freezer stands
// with its door open and a tray with the food (a pot of it, or an ice mould)
// before it. The player swipes the tray up into the freezer, the door closes,
// and the player turns the crank clockwise; the needle on the door shows how
// far. After five full turns the food is frozen, the door opens, the tray
// comes out, a star bursts and the step ends.
#include <string>
#include <vector>

#include "cooking/StepViewBase.h"
#include "data/StepData.h"
#include "data/StepEndData.h"
#include "engine/tween/Tween.h"
#include "shell/EffectComponent.h"

namespace lp {

class FreezerHandle;
class GameObject;
class Image;
struct Sprite;

class FrozenViewComponent : public StepViewBase {
 public:
  static constexpr float kEnterDelay = 2.0f;
  static constexpr float kMoveSeconds = 0.65f;
  static constexpr float size_TrayCloseSize = 0.8f;
  static constexpr float kTipsSeconds = 0.8f;
  static constexpr int kCrankLoopSound = 43;
  static constexpr int kFrozenSound = 37;

  GameObject* trans_Handle = nullptr;
  FreezerHandle* handle = nullptr;
  GameObject* trans_EffectIce = nullptr;
  GameObject* trans_Tray = nullptr;
  GameObject* trans_EffectTray = nullptr;
  GameObject* trans_Door = nullptr;
  GameObject* trans_Progess = nullptr;
  GameObject* trans_TipsTary = nullptr;
  GameObject* trans_TipsHandle = nullptr;
  Vec3 vec_DoorClosePos, vec_TrayClosePos, vec_TipsTargetPos;
  Vec3 vec_DoorOpenPos, vec_TrayOpenPos, vec_TipsInitPos;
  GameObject* potObject = nullptr;  // "Tray/Pot"
  Image* img_PotFoodItem = nullptr;
  Image* img_Ice_FoodItem = nullptr;
  const Sprite* sp_FoodItem = nullptr;

  bool soundIsPlayer = false;
  bool isIceShowEffect = true;
  bool canDropHandle = false;
  bool finsh = false;
  bool trayMoving = false;
  TweenPtr tween_Tips, tween_RotateTips;
  bool hasEndData = false;
  StepEndData stepEndData;
  EffectComponent::EffectDic effectDic;

  const std::string& StepViewKey() const override;
  void InitViewInfo() override;
  void OnClose() override;
  void Update(float dt) override;

  void SetData(const std::vector<StepData>& stepDatas, const StepEndData* endData);
  void OnEnter();
  bool tipsTrayShow() const;
  void SetTipsTrayShow(bool on);
  bool TipsHandleShow() const;
  void SetTipsHandleShow(bool on);
  bool showIce() const;
  void SetShowIce(bool on);

 protected:
  void OnStepViewData(const StepViewArgs& args) override;

 private:
  void TrayPhase();
  void PushTrayIn();
  void StartTurnHint();
  void OnPress();
  void OnTurnClockwise();
  void OnRelease();
  void OnFrozen();
  void StopCrankSound();
  void HideSteam();
};

}  // namespace lp
