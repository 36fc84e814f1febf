#pragma once
// The contract between the step sequencer (the card "View&UIStepMove_Panel&Top")
// and every step view (the chopping board, the wok, the pot, ...). One dish is
// cooked as a row of cooking kinds; the sequencer opens one step view per kind:
//
// 1. Opening. The sequencer shows the loading overlay with the native-ad frame,
//    shows the step view by its key (InitViewInfo once, then OnSetViewLanguage,
//    OnShow, OnFresh) and right after calls StepViewBase::ReceiveStepData with
//    the dish, the kind and the dish's step records of that kind.
// 2. Ready. The base closes the overlay after the delay of the view's kinds in
//    the kind table below (ReadyDelayOfView). Play starts once it is gone.
// 3. Playing. The view runs its mini-game on its own; the sequencer waits and
//    keeps no timer.
// 4. Finished. Finish(): the view closes itself keeping its key on the view
//    stack (the next step view replaces it there), shows the sequencer again and
//    sends it "StepMoveNext". It calls nothing else of the sequencer and never
//    touches the bag: the sequencer puts the dish in the bag.
// 5. Aborted. The view's back button ("Btn_Back" of the shared step panel):
//    sound 18, the button press effect with the leave confirmation (message
//    10082, two buttons, ad layout allowed); on confirm Abort(): loading overlay
//    with the native-ad frame, the view closes itself off the stack and the
//    counter view "View&UIMain_Panel&Mediu" is shown. The dish is abandoned
//    (nothing enters the bag). The device back key does the same through the
//    view manager's own confirmation.
//
// StepViewBase (StepViewBase.h) runs these steps for a station; docs/stations.md
// says how to write one.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/FoodData.h"
#include "data/StepData.h"
#include "data/StepEndData.h"

namespace lp {

class GameObject;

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
  // Seconds from the data call to the overlay closing, by view (see the kind
  // table in StepViewProtocol.cpp): the noodle press, fryer, freezer, oven,
  // blender, kebab and packet-stuffing views use the short one; the chopping,
  // barbecue, pot, manual-stirring and stir-fry views the long one.
  static constexpr float kReadyDelayShort = 1.5f;
  static constexpr float kReadyDelayLong = 2.0f;

  // The step view key of a cooking kind; empty for a kind no view plays.
  static const std::string& ViewKeyOfKind(int32_t kind);
  // The word the sequencer logs before opening a kind ("切菜", "炒", ...); empty when unknown.
  static const std::string& KindWord(int32_t kind);
  // The overlay delay of a kind, and of a step view key (every kind of one view
  // shares it); kReadyDelayLong, logged, for anything not in the table.
  static float ReadyDelayOfKind(int32_t kind);
  static float ReadyDelayOfView(const std::string& viewKey);
  // Every step view key of the table, once each, in kind order.
  static const std::vector<std::string>& ViewKeys();

  // The protocol's moves (StepViewBase runs them; the sequencer uses Abort to
  // give up a dish whose station cannot open).
  static void Ready(float delaySeconds);
  static void Finish(const std::string& ownKey);
  static void Abort(const std::string& ownKey);
  // Sound 18, then the press effect on `button` with the leave confirmation;
  // `confirmed` runs once the player says yes.
  static void AskAbort(GameObject* button, std::function<void()> confirmed);
};

}  // namespace lp
