#pragma once
// The base of every step view (one cooking station). It runs the step-view
// protocol of StepViewProtocol.h so that a station writes only its mini-game:
//
//   - ReceiveStepData (from the sequencer) opens a new round, hands the records
//     to OnStepViewData and closes the loading overlay after the delay that the
//     kind table gives the view;
//   - "Btn_Back" (from the shared step panel, UI/Step/StepPanel) is bound at
//     initialisation: sound 18, press effect, leave confirmation, AbortStep;
//   - EnterAfter schedules the station's start (its pause after opening) and
//     shows the banner with it; OnClose hides the banner and ends the round;
//   - FinishStep and AbortStep act once per round;
//   - the title ribbon ("TitleBg/txt_Title") shows the view's title from the
//     language table, in the player's language;
//   - PlayIngredients plays the station's step records by their FoodType on
//     the station's ingredient stage (StepRecordPlayer); what is still out is
//     put away on close.
//
// A round ends when the view closes (any close: finish, back button, device back
// key) or opens again. Nothing cancels a timed call or a tween callback, so
// every delayed piece of a station goes through Guard or After: a call that
// belongs to an ended round does nothing. Boards and items under the view use
// the same guard through StepViewBase::Of(theirObject).
//
// A station derives from this class, returns its key from StepViewKey, forwards
// OnStepViewData to its own SetData and resets its board in OnClose (calling
// this class's OnClose). See docs/stations.md.
#include <functional>
#include <string>
#include <utility>

#include "cooking/StepViewProtocol.h"
#include "cooking/toolkit/StepRecordPlayer.h"
#include "shell/UIBaseComponent.h"

namespace lp {

class Button;
class GameObject;

class StepViewBase : public UIBaseComponent {
 public:
  // The view's own key, e.g. "Step&ChopVegetables_Panel&Mediu".
  virtual const std::string& StepViewKey() const = 0;

  // The step view that `object` belongs to (itself or an ancestor); nullptr when none.
  static StepViewBase* Of(const GameObject* object);

  void InitViewInfo() override;
  void OnClose() override;

  // Protocol step 1, called by the sequencer right after Show: a new round,
  // OnStepViewData, then the overlay closes after the view's delay.
  void ReceiveStepData(const StepViewArgs& args);
  // True from ReceiveStepData until the round ends.
  bool StepRunning() const { return stepRunning_; }
  // True once this round's mini-game is under way: the station's start (its
  // EnterAfter) has run and, at a station that takes ingredient items, the
  // first of them has gone in (landed, poured, brushed). What a look at the
  // station should show.
  virtual bool UnderWay() const;
  const StepViewArgs& stepArgs() const { return args_; }
  // Grows whenever a round starts or ends.
  unsigned Round() const { return round_; }

  // Protocol step 4; a second call in one round (a late tween, a double tap)
  // is logged and ignored.
  void FinishStep();
  // Protocol step 5 (after the player confirmed); once per round too.
  void AbortStep();

  // `fn` wrapped so that it does nothing once this round has ended. Takes any
  // arguments, so it fits every callback field.
  template <typename Fn>
  auto Guard(Fn fn) {
    return [this, round = round_, fn = std::move(fn)](auto&&... args) {
      if (round == round_) fn(std::forward<decltype(args)>(args)...);
    };
  }
  // For a board or item below a view: `fn` guarded by the round of the view
  // that `object` belongs to, or `fn` as it is when it is under no view.
  static std::function<void()> GuardOf(const GameObject* object, std::function<void()> fn) {
    StepViewBase* view = Of(object);
    if (!view || !fn) return fn;
    return view->Guard(std::move(fn));
  }
  // Runs `fn` after `seconds` of scene time unless the round has ended by then.
  void After(float seconds, std::function<void()> fn);
  // The station's start: after `seconds`, `enter` runs and the banner shows.
  void EnterAfter(float seconds, std::function<void()> enter);

  Button* backButton() const { return backButton_; }

  // The ingredient item offered to the player right now (the plate's food, a
  // relish tray, a bowl, the egg...), nullptr when none: what a finger acts on.
  template <typename T>
  T* Offered() const {
    return ingredients_.Offered<T>();
  }

 protected:
  // Forward to the view's own SetData with the arguments its kind takes.
  virtual void OnStepViewData(const StepViewArgs& args) = 0;
  // The back button was pressed, before the leave question (the oven stops its hum here).
  virtual void OnBackPressed() {}

  // Where this station's ingredients enter (see StepPlayStage); fill it in
  // before the first PlayIngredients of a round.
  StepPlayStage& ingredientStage() { return ingredients_.stage; }
  // Plays `records` by their FoodType (a relish run as one tray, any other
  // type one record). `done` and the stage's reactions do nothing once the
  // round has ended. False (logged) when no item plays that type; `done` does
  // not run then.
  bool PlayIngredients(const std::vector<StepData>& records, std::function<void()> done);
  bool PlayIngredients(const StepData& record, std::function<void()> done) {
    return PlayIngredients(std::vector<StepData>{record}, std::move(done));
  }

 private:
  void OnBackBtnClick();
  void LocalizeTitle();
  void EndRound();
  bool EndRoundOnce(const char* what);
  bool stepRunning_ = false;
  bool startPending_ = false;  // EnterAfter's start has not run yet this round
  int ingredientsIn_ = 0;    // ingredient reactions this round
  unsigned round_ = 0;
  StepViewArgs args_;
  Button* backButton_ = nullptr;
  StepRecordPlayer ingredients_;
};

}  // namespace lp
