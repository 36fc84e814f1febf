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
int g_triedLevel = 0;
float g_triedAt = -1000;

bool Live(const GameObject* o) { return o && o->activeInHierarchy(); }

// Taps the object when a finger at its centre would touch it (the popup may
// still be popping open, or a message may cover it).
bool TapIfTouchable(Autoplay& bot, const GameObject* o) {
  auto p = Autoplay::CenterOf(o);
  if (!p) return false;
  GameObject* hit = bot.engine().events().ObjectUnder(*p);
  return hit && hit->IsChildOf(o) && bot.TapObject(o);
}

// True once the popup body has finished popping open: the pot takes clicks
// from the start, but a button still growing moves out from under a finger
// between its press and its release.
bool Opened(GameObject& view) {
  GameObject* body = view.Find("Bg");
  return body && std::fabs(body->localScale().x - 1) < 1e-3f;
}

bool SavingPotSkill(Autoplay& bot, GameObject& view) {
  auto* pot = view.GetComponent<Tips_SavingPotView>();
  if (!pot || !pot->canClick || !Opened(view)) {
    bot.Wait(0.2f);
    return true;
  }
  const int level = pot->SavingPotLevel();
  const bool triedLately = g_triedLevel == level && bot.playTime() - g_triedAt < kRetrySeconds;
  if (pot->IsFull() && !triedLately) {
    for (const char* b : {"Bg/Btn_Receive", "Bg/Btn_Receive_Video"}) {
      GameObject* o = view.Find(b);
      if (!Live(o)) continue;
      if (!TapIfTouchable(bot, o)) break;  // still popping open
      g_triedLevel = level;
      g_triedAt = bot.playTime();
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
