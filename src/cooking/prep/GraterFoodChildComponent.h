#pragma once
// The pile on the grating and peeling boards ("Img_GraterFoodChild" and
// "Img_PeelFoodChild"). Each shred or piece of peel adds one small picture at a
// random spot inside the pile's area; when the pile holds its limit it raises
// Event_SignStepEnd, and once StartDrop has run the player drags the whole pile
// onto the plate (tag_Target), which raises Event_DropEnd.
//
// Children: "EffectPos" (the star), "Img_Tips" (the drop highlight). The
// pile's own image is its hit area; the sprite it shows in the prefab is the
// shred picture used when a grating record names none.
#include <functional>
#include <string>
#include <vector>

#include "cooking/toolkit/DropItemBase.h"
#include "data/StepData.h"

namespace lp {

class FingerComponent;
class Image;
struct Sprite;

class GraterFoodChildComponent : public DropItemBase {
 public:
  using Action = std::function<void()>;
  using StepAction = std::function<void(const StepData&)>;

  static constexpr float kReturnSeconds = 0.2f;
  static constexpr float kFingerDelay = 3.0f;
  static constexpr float kStarSeconds = 2.0f;

  GameObject* trans_Effect = nullptr;  // "EffectPos"
  Image* img_Self = nullptr;
  GameObject* trans_Tips = nullptr;    // "Img_Tips"
  const Sprite* sp_Temp = nullptr;     // the shred picture
  bool isGrater = true;
  float min_Pos_X = 0, max_Pos_X = 0, min_Pos_Y = 0, max_Pos_Y = 0;  // area for new pieces (local)
  float min_Eu_Z = 0, max_Eu_Z = 0;    // rotation range of new pieces, degrees
  std::string tag_Target = "Plate";
  int limitCount = 0;
  Vec3 pos_SelfInit;
  std::vector<GameObject*> effectList;
  std::vector<GameObject*> itemList;
  bool CanDrop = false;
  FingerComponent* fingerComponent = nullptr;
  Vec3 pos_FingerInit, pos_FingerTarget;  // world points of the drag hint
  Action Event_DropEnd;
  StepAction Event_SignStepEnd;

  void SetData(bool isgrater, const std::string& targettag, int limitcount, float minPos_X, float maxPos_X,
               float minPos_Y, float maxPos_Y, float minEu_Z, float maxEu_Z);
  // The pile becomes draggable, its hint running from initpos to targetPos.
  void StartDrop(Vec3 initpos, Vec3 targetPos);
  // One more piece, unless the pile is full; the piece that fills it raises Event_SignStepEnd.
  void OnCreateChild(const StepData& stepData);
  GameObject* OnCreate(const StepData& stepData);
  void OnReturnTween();
  void ShowEffect(const std::string& effectType, Action complete);
  void SetShowFingerTips(bool show);
  void SetShowTips(bool show);
  void OnClose();

  int PieceCount() const { return static_cast<int>(itemList.size()); }

  void Awake() override;
  void OnBeginDrag(PointerEvent& eventData) override;
  void OnDrag(PointerEvent& eventData) override;
  void OnEndDrag(PointerEvent& eventData) override;

 protected:
  void InitItemInfo() override;

 private:
  const Sprite* PieceSprite(const StepData& stepData) const;
};

}  // namespace lp
