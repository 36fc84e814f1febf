#pragma once
// The contract between the step sequencer (StepMoveComponent) and every step
// view (the chopping board, the wok, the pot, ...). One dish is cooked as a
// row of cooking kinds; the sequencer opens one step view per kind:
//
// 1. Opening. The sequencer shows the loading overlay with the native-ad frame,
//    shows the step view by its key (InitViewInfo once, then OnSetViewLanguage,
//    OnShow, OnFresh) and right after calls ReceiveStepData with the dish, the
//    kind and the dish's step records of that kind. The view's OnFresh has run
//    before ReceiveStepData.
// 2. Ready. When its content is laid out the view closes the overlay itself:
//    CloseLoadingWhenReady(kReadyDelayShort or kReadyDelayLong). Play starts
//    once the overlay is gone.
// 3. Playing. The view runs its mini-game on its own; the sequencer waits and
//    keeps no timer.
// 4. Finished. FinishStep(): the view closes itself keeping its key on the view
//    stack (the next step view replaces it there), shows the sequencer again and
//    calls StepMoveComponent::StepMoveNext. It calls nothing else of the
//    sequencer and never touches the bag: the sequencer puts the dish in the bag.
// 5. Aborted. The view's back button goes through BindBackButton: sound 18, the
//    button press effect with the leave confirmation (message 10082, two buttons,
//    ad layout allowed); on confirm AbortStep(): loading overlay with the
//    native-ad frame, the view closes itself off the stack and the counter view
//    "View&UIMain_Panel&Mediu" is shown. The dish is abandoned (nothing enters
//    the bag). The device back key does the same through the view manager's own
//    confirmation.
//
// FinishStep and AbortStep act once per opening: a second call (a late tween
// callback, a double tap) is logged and ignored until the sequencer opens the
// view again.
//
// A step view derives from StepViewBase, returns its key from StepViewKey and
// forwards OnStepViewData to its own SetData with the arguments its kind takes:
//   Chop/Grater/Peel (1, 13, 14)  ChopVegetablesComponent::SetData(kind, dish, steps)
//   StirFry (2)                   SetData(steps, dish, end)
//   ManualStirring (3)            SetData(steps, end)
//   kebab (4), Barbecue (5)       SetData(steps)
//   BlenderStirring (6)           SetData(steps, end)
//   Bake (7)                      SetData(steps, end)
//   PacketStuffing (8)            SetData(steps, end)
//   Fried (9)                     SetData(steps, end)
//   Cook (10)                     SetData(steps, end, dish)
//   PressureNoodle (11)           SetData(steps)
//   Frozen (12)                   SetData(steps, end)
// and registers itself in src/app/GameViews.cpp under its key, so that the
// sequencer can show it by key without knowing its class.
#include <cstdint>
#include <string>
#include <vector>

#include "data/FoodData.h"
#include "data/StepData.h"
#include "data/StepEndData.h"
#include "shell/UIBaseComponent.h"

namespace lp {

// What the sequencer hands a step view when it opens it. Copies: the view may
// keep them for as long as it likes.
struct StepViewArgs {
  int32_t kind = 0;              // the CookFoodStepType being played (1..14)
  FoodData dish;                 // the dish being cooked
  std::vector<StepData> steps;   // the dish's step records of this kind, in StepId order
  bool hasEnd = false;           // false when the dish names no end record for this kind
  StepEndData end;               // the kind's end record (its product), valid when hasEnd
};

struct StepViewProtocol {
  // Seconds from SetData to the overlay closing: the noodle press, fryer,
  // freezer, oven, blender, kebab and packet-stuffing views use the short one;
  // the chopping, barbecue, pot, manual-stirring and stir-fry views the long one.
  static constexpr float kReadyDelayShort = 1.5f;
  static constexpr float kReadyDelayLong = 2.0f;
  static constexpr int kBackSound = 18;

  // The step view key of a cooking kind; empty for a kind no view plays.
  static const std::string& ViewKeyOfKind(int32_t kind);
  // The word the sequencer logs before opening a kind ("切菜", "炒", ...); empty when unknown.
  static const std::string& KindWord(int32_t kind);

  // The protocol's moves for views that do not derive from StepViewBase.
  static void Ready(float delaySeconds);
  static void Finish(const std::string& ownKey);
  static void Abort(const std::string& ownKey);
  // Sound 18, then the press effect on `button` with the leave confirmation;
  // confirming aborts the view `ownKey`.
  static void AskAbort(GameObject* button, const std::string& ownKey);
};

class StepViewBase : public UIBaseComponent {
 public:
  // The view's own key, e.g. "Step&ChopVegetables_Panel&Mediu".
  virtual const std::string& StepViewKey() const = 0;
  // Protocol step 1, called by the sequencer right after Show; opens a new round
  // (FinishStep and AbortStep act again) and calls OnStepViewData.
  void ReceiveStepData(const StepViewArgs& args);
  // True from ReceiveStepData until FinishStep or AbortStep.
  bool StepRunning() const { return stepRunning_; }
  const StepViewArgs& stepArgs() const { return args_; }

 protected:
  // Forward to the view's own SetData (see the table above).
  virtual void OnStepViewData(const StepViewArgs& args) = 0;
  // Protocol step 2.
  void CloseLoadingWhenReady(float delaySeconds) { StepViewProtocol::Ready(delaySeconds); }
  // Protocol step 4.
  void FinishStep();
  // Protocol step 5: hooks the button's clicks to OnBackBtnClick.
  void BindBackButton(GameObject* button);
  // Sound 18, press effect with the leave confirmation, then AbortStep on confirm.
  void OnBackBtnClick(GameObject* button);
  void AbortStep();

 private:
  bool stepRunning_ = false;
  StepViewArgs args_;
};

}  // namespace lp
