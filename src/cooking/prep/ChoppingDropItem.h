#pragma once
// The wrapper lying on the wrapping board (child "Img_ChoppingFoodItem" of the
// board, ChoppingArea): a dumpling skin, a plate of rice, a slice of toast. It
// starts as the record's BiaoPi picture, takes a new picture with each filling
// (the record's AfterPic: the wrapper with everything so far) and, once it has
// as many fillings as it needs, reports the full wrapper instead of asking for
// the next one. Folded, it shows the end record's picture.
#include <functional>

#include "data/StepData.h"
#include "data/StepEndData.h"
#include "engine/scene/Component.h"

namespace lp {

class Image;
struct Sprite;

class ChoppingDropItem : public Component {
 public:
  using Action = std::function<void()>;

  Image* img_ChoppingFood = nullptr;
  int stuffingtCount = 0;      // fillings this wrapper needs
  int pushStuffingtCount = 0;  // fillings added so far
  const Sprite* sprite_InitBiaopi = nullptr;
  bool hasEnd = false;
  StepEndData stepEndData;

  void Awake() override;

  // A new wrapper from `stepData`'s BiaoPi that needs `count` fillings; `end`
  // (may be null) is the folded piece.
  void ChangeFoodSprite(const StepData& stepData, const StepEndData* end, int count);
  // One filling on: the picture of `stepData`; then `singleComplete` while
  // fillings are missing, or `complete` once this was the last one.
  void ChangeFoodItemSprite(const StepData& stepData, Action singleComplete, Action complete);
  void OnClose();

  void SetShow(bool show);
  // The plain wrapper again (when it has one).
  void SetBiaopiToInit();
  // The folded piece (the end record's picture); kept as it is without an end record.
  void SetBiaopiToEnd();
  bool Full() const { return stuffingtCount > 0 && pushStuffingtCount >= stuffingtCount; }

 private:
  void ShowSprite(const Sprite* sprite);
};

}  // namespace lp
