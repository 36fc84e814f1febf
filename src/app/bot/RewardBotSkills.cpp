// What the autoplay bot knows of the receive-gold popup and the lucky
// turntable: take the reward when a video is offered, wait while a video, a
// spin or the coins run, and always leave again.
#include <cmath>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "engine/input/EventSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "meta/rewards/Tips_ReceiveGoldComponent.h"
#include "meta/rewards/Tips_TurntableComponent.h"

namespace lp::app {
namespace {

// A video tried this long ago (seconds of play) without its reward counts as
// refused: the bot closes instead of asking again.
constexpr float kRetrySeconds = 8.0f;

// True when a finger at the object's centre would touch it.
bool Touchable(Autoplay& bot, const GameObject* o) {
  if (!o || !o->activeInHierarchy()) return false;
  auto p = Autoplay::CenterOf(o);
  if (!p) return false;
  GameObject* hit = bot.engine().events().ObjectUnder(*p);
  return hit && hit->IsChildOf(o);
}

bool WaitABit(Autoplay& bot) {
  bot.Wait(0.3f);
  return true;
}

// When the bot last pressed each popup's video button (seconds of play; negative: never).
float g_receiveTriedAt = -100;
float g_spinTriedAt = -100;
bool g_spunSinceTry = false;

bool TriedRecently(Autoplay& bot, float at) { return bot.playTime() - at < kRetrySeconds; }

// The popup's body is still popping open (or shrinking away): a tap now could miss.
bool Moving(const GameObject* body) { return body && std::abs(body->localScale().x - 1.0f) > 1e-3f; }

bool ReceiveGoldSkill(Autoplay& bot, GameObject& view) {
  auto* popup = view.GetComponent<Tips_ReceiveGoldComponent>();
  if (!popup || !popup->canClick || Moving(popup->trans_Bg)) return WaitABit(bot);
  if (popup->hadVideo() && !TriedRecently(bot, g_receiveTriedAt) && Touchable(bot, popup->btn_Video)) {
    g_receiveTriedAt = bot.playTime();
    return bot.TapObject(popup->btn_Video);
  }
  for (GameObject* close : {popup->btn_ComfromRight, popup->btn_ConfromMid})
    if (Touchable(bot, close)) return bot.TapObject(close);
  return WaitABit(bot);  // still opening
}

bool TurntableSkill(Autoplay& bot, GameObject& view) {
  auto* popup = view.GetComponent<Tips_TurntableComponent>();
  if (!popup) return WaitABit(bot);
  if (popup->tween_Turn) g_spunSinceTry = true;
  if (!popup->canClick || Moving(popup->trans_Bg)) return WaitABit(bot);  // a video, a spin or the coins
  bool refused = TriedRecently(bot, g_spinTriedAt) && !g_spunSinceTry;
  if (!popup->OnDownTimerState() && !refused && Touchable(bot, popup->btn_Start)) {
    g_spinTriedAt = bot.playTime();
    g_spunSinceTry = false;
    return bot.TapObject(popup->btn_Start);
  }
  if (Touchable(bot, popup->btn_Close)) return bot.TapObject(popup->btn_Close);
  return WaitABit(bot);
}

}  // namespace

void RegisterRewardBotSkills() {
  Autoplay::RegisterSkill("UITips_ReceiveGold_Panel", ReceiveGoldSkill);
  Autoplay::RegisterSkill("UITips_Turntable_Panel", TurntableSkill);
}

}  // namespace lp::app
