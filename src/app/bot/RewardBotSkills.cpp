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

bool WaitABit(Autoplay& bot) {
  bot.Wait(0.3f);
  return true;
}

// The bot's memory: when it last pressed each popup's video button (seconds of
// play), and whether the wheel has turned since the last press.
const char* const kReceiveTriedAt = "receive gold tried at";
const char* const kSpinTriedAt = "turntable tried at";
const char* const kSpunSinceTry = "turntable spun since the try";

bool TriedRecently(Autoplay& bot, float at) { return bot.playTime() - at < kRetrySeconds; }

bool ReceiveGoldSkill(Autoplay& bot, GameObject& view) {
  auto* popup = view.GetComponent<Tips_ReceiveGoldComponent>();
  if (!popup || !popup->canClick || !Autoplay::Settled(popup->trans_Bg)) return WaitABit(bot);
  if (popup->hadVideo() && !TriedRecently(bot, bot.Recall(kReceiveTriedAt, -100)) && bot.Touchable(popup->btn_Video)) {
    bot.Remember(kReceiveTriedAt, bot.playTime());
    return bot.TapObject(popup->btn_Video);
  }
  for (GameObject* close : {popup->btn_ComfromRight, popup->btn_ConfromMid})
    if (bot.Touchable(close)) return bot.TapObject(close);
  return WaitABit(bot);  // still opening
}

bool TurntableSkill(Autoplay& bot, GameObject& view) {
  auto* popup = view.GetComponent<Tips_TurntableComponent>();
  if (!popup) return WaitABit(bot);
  if (popup->tween_Turn) bot.Remember(kSpunSinceTry, 1);
  if (!popup->canClick || !Autoplay::Settled(popup->trans_Bg)) return WaitABit(bot);  // a video, a spin or the coins
  bool refused = TriedRecently(bot, bot.Recall(kSpinTriedAt, -100)) && bot.Recall(kSpunSinceTry, 0) == 0;
  if (!popup->OnDownTimerState() && !refused && bot.Touchable(popup->btn_Start)) {
    bot.Remember(kSpinTriedAt, bot.playTime());
    bot.Remember(kSpunSinceTry, 0);
    return bot.TapObject(popup->btn_Start);
  }
  if (bot.Touchable(popup->btn_Close)) return bot.TapObject(popup->btn_Close);
  return WaitABit(bot);
}

}  // namespace

void RegisterRewardBotSkills() {
  Autoplay::RegisterSkill("UITips_ReceiveGold_Panel", ReceiveGoldSkill);
  Autoplay::RegisterSkill("UITips_Turntable_Panel", TurntableSkill);
}

}  // namespace lp::app
