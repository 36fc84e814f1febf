#pragma once
// The tray of the packet-stuffing view ("Tray"): each folded piece is laid on
// it. A tray for one or two pieces lays them in the grid "FoodItemGrid1" (the
// toast egg 10219 shrunk to 0.65); a bigger tray lays its first two pieces in
// the row "FoodItemGrid2" and the rest in the row "FoodItemGrid3" (the sweet
// dumpling 10144 turned 90 degrees). Effects show over "EffectPos".
#include <functional>
#include <string>
#include <vector>

#include "data/StepData.h"
#include "data/StepEndData.h"
#include "engine/scene/Component.h"
#include "shell/EffectComponent.h"

namespace lp {

class GameObject;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class Image;

class TrayContainer : public Component {
 public:
  using Action = std::function<void()>;
  static constexpr int kFirstRowPieces = 2;
  static constexpr float kToastEggScale = 0.65f;
  static constexpr float kEffectSeconds = 2.0f;

  GameObject* trans_Effect = nullptr;  // "EffectPos"
  GridLayoutGroup* gridLayoutGroup1 = nullptr;
  HorizontalLayoutGroup* horizontalLayoutGroup1 = nullptr;
  HorizontalLayoutGroup* horizontalLayoutGroup2 = nullptr;
  int limitChildCount = 0;  // pieces this tray takes
  StepData stepData;
  bool hasEnd = false;
  StepEndData stepEndData;  // of the last piece
  std::vector<Image*> FoodItemList;
  EffectComponent::EffectDic effectDic;

  void Awake() override;

  void SetData(int limitCount);
  // Lays one finished piece (the end record's picture, or the record's
  // AfterPic without one) and calls `complete` at once.
  void OnCreateSignItem(const StepData& stepData, const StepEndData* end, Action complete);
  void ShowEffect(const std::string& effectType, Action complete);
  void HidleEffect(const std::string& effectType);
  void OnClose();

  bool IsTangguoJiaozi() const;
  bool IsTusijiDan() const;

 private:
  bool Is(int foodItemId) const;
  // Pieces wait in the grid's or row's object; the grid rows sit in its middle.
  void LayInGrid(GameObject* piece);
};

}  // namespace lp
