// The bot in the saving pot: it empties a full pot (with the video on levels 2
// and 3), else closes; on the explanation page it goes on to the pot.
#include <cmath>
#include <string>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "engine/input/EventSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "meta/savingpot/Tips_SavingPotExplainComponent.h"
#include "meta/savingpot/Tips_SavingPotView.h"
#include "player/UserBagcomponent.h"

namespace lp::app {
namespace {

// A try that brought nothing (no video, closed early) is not repeated at once
// for the same level: the bot closes the pot instead of tapping forever.
constexpr float kRetrySeconds = 30;
const char* const kTriedLevel = "saving pot tried level";
const char* const kTriedAt = "saving pot tried at";

bool Live(const GameObject* o) { return o && o->activeInHierarchy(); }

bool TapIfTouchable(Autoplay& bot, const GameObject* o) { return bot.Touchable(o) && bot.TapObject(o); }

bool SavingPotSkill(Autoplay& bot, GameObject& view) {
  auto* pot = view.GetComponent<Tips_SavingPotView>();
  if (!pot || !pot->canClick || !Autoplay::Settled(view.Find("Bg"))) {
    bot.Wait(0.2f);
    return true;
  }
  const int level = pot->SavingPotLevel();
  const bool triedLately = bot.Recall(kTriedLevel, 0) == level && bot.playTime() - bot.Recall(kTriedAt, -1000) < kRetrySeconds;
  if (pot->IsFull() && !triedLately) {
    for (const char* b : {"Bg/Btn_Receive", "Bg/Btn_Receive_Video"}) {
      GameObject* o = view.Find(b);
      if (!Live(o)) continue;
      if (!TapIfTouchable(bot, o)) break;  // still popping open
      bot.Remember(kTriedLevel, static_cast<float>(level));
      bot.Remember(kTriedAt, bot.playTime());
      return true;
    }
  }
  if (TapIfTouchable(bot, view.Find("Bg/Btn_Close"))) return true;
  bot.Wait(0.2f);
  return true;
}

bool SavingPotExplainSkill(Autoplay& bot, GameObject& view) {
  auto* page = view.GetComponent<Tips_SavingPotExplainComponent>();
  if (!page || !page->canClick) {
    bot.Wait(0.2f);
    return true;
  }
  if (!TapIfTouchable(bot, view.Find("Bg/Btn_Continue"))) bot.Wait(0.2f);  // still popping open
  return true;
}

}  // namespace

void RegisterSavingPotBotSkills() {
  Autoplay::RegisterSkill("UITips_SavingPot_Panel", SavingPotSkill);
  Autoplay::RegisterSkill("UITips_SavingPotExplain_Panel", SavingPotExplainSkill);
}

}  // namespace lp::app
