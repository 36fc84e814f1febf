/*
 * Draws the prize first and then turns a wheel to match it. OnFresh asks for the time, and
 * OnTimeForRefresh either draws a sector or starts the countdown, which Update runs down, making
 * up the skipped draw at its end. A press on start goes through PlayVideo to OnTurnStart and, when
 * the wheel stops, to OnTurnFinsh, which pays gold, grants a free turn or starts the rest. The
 * active state of the countdown text is itself the resting state. Callbacks that touch the popup
 * compare showing_ first, and canClick stays shut from the video check until the outcome is
 * settled.
 */
#include "meta/rewards/Tips_TurntableComponent.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "data/RandomHelper.h"
#include "data/WeightRandomHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/GoldControlComponent.h"
#include "platform/AndroidAdsComponent.h"
#include "player/SystemTimeHelper.h"
#include "player/UserBagcomponent.h"
#include "shell/ItemPool.h"
#include "shell/LanguageComponent.h"
#include "shell/Log.h"
#include "shell/SoundComponent.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/Tips_PopupComponent.h"
#include "shell/TweenEffect.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

namespace lp {

namespace {

// No confirm action is passed, so callers reopen canClick themselves instead of waiting for the
// player's answer.
void ShowMessage(int code) {
  TipsSystem::ShowTips(LanguageComponent::GetMultilingual(code), TipsPopUpType::OneConfrimButton, false, "", nullptr,
                       nullptr, nullptr);
}

UserBagcomponent* Bag() { return UserBagcomponent::Instan; }
}  // namespace

// ---- set-up and showing ---------------------------------------------------

void Tips_TurntableComponent::InitViewInfo() {
  UIBaseComponent::InitViewInfo();
  trans_Bg = Child("Bg");
  trans_Turntable = Child("Bg/Img_TurBg");
  btn_Start = Child("Bg/Btn_Start");
  btn_Close = Child("Bg/Btn_Close");
  currencyBox_ = Child("CurrencyBg_Img");
  txt_Curreny = ChildComponent<Text>("CurrencyBg_Img/Currency");
  txt_DownTimer = ChildComponent<Text>("Bg/Btn_Start/txt_DownTimer");
  txt_Result = ChildComponent<Text>("Bg/txt_Result");
  SayWhatTheWheelGave(0);
  img_Mask = gameObject()->GetComponent<Image>();
  img_Ads = Child("Bg/Btn_Start/Img_Ads");
  // The closing effect is given the mask, so OnFresh needs this colour to restore it.
  if (img_Mask) color_MaskInit = img_Mask->color;
  BindButton(btn_Close);
  BindButton(btn_Start);
  RegisterMethod("DelayHIdleCurrencyShow", std::function<void()>([this] { DelayHIdleCurrencyShow(); }));
}

void Tips_TurntableComponent::BindButton(GameObject* button) {
  auto* b = button ? button->GetComponent<Button>() : nullptr;
  if (!b) return;
  b->AddListener([this, button] { OnBtnClick(button); });
}

void Tips_TurntableComponent::OnFresh() {
  ++showing_;
  drawnThisShowing_ = false;
  SetCurrencyShown(false);
  if (btn_Close) btn_Close->SetActive(true);
  if (img_Mask) img_Mask->color = color_MaskInit;
  WriteCurrency();
  timer = 0;
  // Starting at 1 makes the first Update of a countdown write its text at once, not a second
  // later.
  freshTiemr = 1;
  canClick = true;
  // A free turn does not outlive its showing; DrawSector grants a new one.
  canFreeTurn = false;
  SoundSystem::PlaySound(SoundId::Open);
  TweenEffect::TipsViewEffect(trans_Bg, nullptr);
  long long showing = showing_;
  SystemTimeHelper::GetTimerStamp([this, showing](int64_t now) {
    if (showing == showing_) OnTimeForRefresh(now);
  });
}

void Tips_TurntableComponent::OnTimeForRefresh(int64_t now) {
  int64_t last = Bag() ? Bag()->UserLastTurntableTimer() : 0;
  // A stored time ahead of the clock would stretch the rest: 1000 s ahead would mean 1180 s of
  // waiting.
  if (Bag() && SystemTimeHelper::ClampToNow(last, now)) Bag()->SetUserLastTurntableTimer(last);
  if (Rested(last, now)) {
    SetOnDownTimerState(false);
    DrawSector();
  } else {
    // With last at 1000 and now at 1100 this leaves 80 s, shown as "1:20". At exactly 1180 Rested
    // is still false, so the countdown starts from 0 and Update ends it after its first second.
    IntervalTimer = last + kRestSeconds - now;
    SetOnDownTimerState(true);
    Log::LogErr(fmt::format("当前时间 {0}   目标时间  {1}    时间间隔:  {2} ", now, last + kRestSeconds, IntervalTimer));
  }
  if (btn_Close) btn_Close->SetActive(true);
}

void Tips_TurntableComponent::DrawSector() {
  int32_t seed = SeedSource ? SeedSource() : WeightRandomHelper::NextSeed();
  auto drawn = WeightRandomHelper::RandomTurntableWithRotate(&itemTurnLimitList, 1, seed);
  // An empty result leaves the earlier randomItem in place.
  if (!drawn.empty()) randomItem = drawn.front();
  drawnThisShowing_ = true;
  // Only a sector without gold arms the free turn; OnTurnFinsh uses it up.
  if (randomItem.ReviveGoldNum == 0) canFreeTurn = true;
  Log::LogErr(fmt::format("权重后获取到的 领取金币的数量为  goldnum:  {0} ", randomItem.ReviveGoldNum));
}

// ---- countdown ------------------------------------------------------------

bool Tips_TurntableComponent::OnDownTimerState() const {
  return txt_DownTimer && txt_DownTimer->gameObject()->activeSelf();
}

void Tips_TurntableComponent::SetOnDownTimerState(bool value) {
  if (txt_DownTimer) txt_DownTimer->gameObject()->SetActive(value);
  if (img_Ads) img_Ads->SetActive(!value);
  // The resting button reads as unavailable.
  if (auto* img = btn_Start ? btn_Start->GetComponent<Image>() : nullptr) img->gray = value;
}

// Only the seconds are padded: 69 gives "1:09" and 70 gives "1:10", while 600 gives "10:00".
std::string Tips_TurntableComponent::DownTimerText(int64_t seconds) {
  int64_t minutes = seconds / 60;
  int64_t rest = seconds % 60;
  return rest > 9 ? fmt::format("{0}:{1}", minutes, rest) : fmt::format("{0}:0{1}", minutes, rest);
}

void Tips_TurntableComponent::Update(float dt) {
  if (!OnDownTimerState()) return;
  timer += dt;
  freshTiemr += dt;
  if (timer >= 1) {
    timer = 0;
    // At most one second comes off per frame; the next showing works the remainder out afresh from
    // the time in the bag.
    --IntervalTimer;
    if (IntervalTimer <= 0) {
      IntervalTimer = 0;
      // Makes the check below write the final "0:00" in this same frame, so no old value stays in
      // the hidden text.
      freshTiemr = 1;
      SetOnDownTimerState(false);
      // Opened while resting, nothing was drawn yet: the wheel would stop on
      // no sector at all, so the draw the show skipped happens now.
      if (!drawnThisShowing_) DrawSector();
    }
  }
  if (freshTiemr >= 1) {
    freshTiemr = 0;
    WriteDownTimer();
  }
}

void Tips_TurntableComponent::WriteDownTimer() {
  // The division is done on whole numbers before the cast, so both floats hold whole values.
  minutemin = static_cast<float>(IntervalTimer / 60);
  scenced = static_cast<float>(IntervalTimer % 60);
  if (txt_DownTimer) txt_DownTimer->text = DownTimerText(IntervalTimer);
}

// The rest begins now: 180 s on the start button.
void Tips_TurntableComponent::StartRest() {
  // A fresh second starts here; without the reset, a part left in timer would shorten the first
  // one.
  timer = 0;
  freshTiemr = 1;
  IntervalTimer = kRestSeconds;
  SetOnDownTimerState(true);
}

// ---- buttons and video ----------------------------------------------------

void Tips_TurntableComponent::OnBtnClick(GameObject* sender) {
  if (!canClick || !sender) return;
  if (sender == btn_Close) {
    // Nothing on this path sets it back; OnFresh does on the next showing. The two effects run one
    // after the other, and the popup may be closed by other means during either, so both check the
    // showing.
    canClick = false;  // one close at a time
    SoundSystem::PlaySound(SoundId::Click);
    long long showing = showing_;
    TweenEffect::BtnClickEffect(btn_Close, false, [this, showing] {
      if (showing != showing_) return;
      TweenEffect::TipsViewCloseEffect(trans_Bg, img_Mask, [this, showing] {
        if (showing != showing_) return;
        UIComponent::Instan->Close(UIType::UITips_TurntableView, true);
        UIComponent::Instan->ShowByKey(UIType::MainView);
      });
    });
    return;
  }
  // A press on start while resting is dropped without sound or message.
  if (sender == btn_Start && !OnDownTimerState()) {
    SoundSystem::PlaySound(SoundId::Click);
    PlayVideo([this] { OnTurnStart(); });
  }
}

void Tips_TurntableComponent::PlayVideo(std::function<void()> complete) {
  // Shut for the check, the video and the spin. A missing or closed video opens it again; after a
  // reward, that falls to the steps that follow the spin.
  canClick = false;
  long long showing = showing_;
  AndroidAdsComponent::Instan->Had_Ads_Video(kVideoPage, [this, showing, complete](bool ready) {
    if (showing != showing_) return;
    if (!ready) {
      canClick = true;
      ShowMessage(kNoVideoText);
      return;
    }
    // The Chinese line reports a close after every video, a rewarded one too:
    // once the reward has come, that close is not a failure.
    auto rewarded = std::make_shared<bool>(false);
    AndroidAdsComponent::Instan->Show_Ads_Video(
        kVideoPage,
        [this, showing, rewarded] {
          if (showing != showing_ || *rewarded) return;
          canClick = true;
          ShowMessage(kClosedEarlyText);
        },
        [this, showing, rewarded, complete] {
          // The flag also keeps a second reward call from starting another spin.
          if (showing != showing_ || *rewarded) return;
          *rewarded = true;
          if (complete) complete();
        });
  });
}

// ---- the spin -------------------------------------------------------------

float Tips_TurntableComponent::WheelAngle() const {
  return trans_Turntable ? trans_Turntable->localEulerAngles().z : 0.0f;
}

void Tips_TurntableComponent::OnTurnStart() {
  SayWhatTheWheelGave(0);
  if (SoundComponent::Instan) SoundComponent::Instan->PlaySound_Loop(kSpinLoopSound, 1);
  spinLoopPlaying_ = true;
  // The + 1 is there because Range leaves out its upper bound, so 5 turns can come up.
  int turns = RandomHelper::Range(kMinTurns, kMaxTurns + 1);
  // Whole turns do not change where the wheel stops. An angle of 40 with 4 turns gives 40 - 1440 =
  // -1400, which looks like 40 and, being negative, is reached clockwise.
  int target = RandomHelper::Range(randomItem.Min, randomItem.Max) - turns * 360;
  Log::LogErr(fmt::format("目标旋转角度： {0}", target));
  // Without a wheel to turn the result still counts, so the spin goes straight to its end.
  if (!trans_Turntable) {
    OnTurnFinsh();
    return;
  }
  // A wheel still showing an earlier spin's angle is brought back into its
  // first turn (the same picture), so that every spin runs clockwise.
  float rest = std::fmod(WheelAngle(), 360.0f);
  // Brings the angle above -360 and to at most 0: both 40 and -1400 become -320, the same picture.
  // A target at least three turns down then lies below it.
  if (rest > 0) rest -= 360.0f;
  trans_Turntable->SetLocalEulerAngles({0, 0, rest});
  // Taken from the target alone, not from the resting angle: -1400 degrees take about 3.9 s.
  float seconds = std::abs(static_cast<float>(target)) / 360.0f;
  long long showing = showing_;
  tween_Turn = Sequence::Create();
  tween_Turn->Append(DOLocalRotate(trans_Turntable, {0, 0, static_cast<float>(target)}, seconds)->SetEase(Ease::InOutQuart));
  tween_Turn->OnComplete([this, showing] {
    if (showing != showing_) return;
    // Dropped before the result is handled, so StopSpin finds no finished tween on a later close.
    tween_Turn.reset();
    OnTurnFinsh();
  });
  tween_Turn->SetTarget(gameObject());
}

void Tips_TurntableComponent::OnTurnFinsh() {
  Log::LogErr("旋转完成----------------->");
  long long showing = showing_;
  if (randomItem.ReviveGoldNum > 0) {
    // Copied because the time answer comes later; the payment then does not depend on randomItem
    // staying unchanged.
    int gold = randomItem.ReviveGoldNum;
    SystemTimeHelper::GetTimerStamp([this, showing, gold](int64_t now) {
      if (showing != showing_) return;
      // The spin time is stored and the rest begun before the coins fly, so closing the popup
      // during the flight does not undo the rest. canClick opens only in DelayHIdleCurrencyShow.
      if (Bag()) Bag()->SetUserLastTurntableTimer(now);
      StartRest();
      ReciveGoldEffect(gold);
    });
  } else {
    canClick = true;
    // The gold-less sector says what it gave: a free turn, or nothing this time.
    if (canFreeTurn) {
      // Used up by the first gold-less stop. Another such stop from the same draw takes the branch
      // below and begins the 180 s rest.
      canFreeTurn = false;
      SetOnDownTimerState(false);
      SayWhatTheWheelGave(kFreeTurnText);
    } else {
      SystemTimeHelper::GetTimerStamp([this, showing](int64_t now) {
        if (showing != showing_) return;
        if (Bag()) Bag()->SetUserLastTurntableTimer(now);
        StartRest();
      });
      SayWhatTheWheelGave(kNoGoldText);
    }
  }
  // Reached for each outcome, without waiting for the time answer that the paying branch depends
  // on.
  StopSpinSound();
}

void Tips_TurntableComponent::SayWhatTheWheelGave(int text) {
  // A line on the popup rather than a message: the player can spin on at once.
  if (!txt_Result) return;
  txt_Result->gameObject()->SetActive(text != 0);
  if (text != 0) txt_Result->SetText(LanguageComponent::GetMultilingual(text));
}

// ---- gold -----------------------------------------------------------------

void Tips_TurntableComponent::ReciveGoldEffect(int goldNum) {
  WriteCurrency();
  // Shown before the flight because its text is the coins' target.
  SetCurrencyShown(true);
  long long showing = showing_;
  auto landed = [this, showing] {
    if (showing != showing_) return;
    flight_ = nullptr;  // the group has gone back to the pool by itself
    WriteCurrency();
    Invoke("DelayHIdleCurrencyShow", kHideCurrencyDelay);
  };
  // Kept so that OnClose can give the group back if the popup goes before the coins land.
  flight_ = GoldControlComponent::FlyReward(goldNum, gameObject(), Vec3{0, 0, 0},
                                            txt_Curreny ? txt_Curreny->gameObject() : nullptr, landed);
}

void Tips_TurntableComponent::DelayHIdleCurrencyShow() {
  if (!InShow()) return;  // a late call after the popup closed
  SetCurrencyShown(false);
  // The popup stays open after paying. The start button is still held back by the countdown, so
  // this mainly frees the close button.
  canClick = true;
}

void Tips_TurntableComponent::WriteCurrency() {
  if (txt_Curreny && Bag()) txt_Curreny->text = Bag()->GoldString();
}

void Tips_TurntableComponent::SetCurrencyShown(bool shown) {
  if (currencyBox_) currencyBox_->SetActive(shown);
}

// ---- closing --------------------------------------------------------------

void Tips_TurntableComponent::OnClose() {
  // Has to come before the spin is stopped and the flight returned, so that answers set off or
  // still pending by then find an old number and do nothing.
  ++showing_;
  SayWhatTheWheelGave(0);
  UIBaseComponent::OnClose();
  StopSpinSound();
  StopSpin();
  // The next showing starts from an upright wheel, whatever angle this one stopped at.
  if (trans_Turntable) trans_Turntable->SetLocalEulerAngles({0, 0, 0});
  ReturnFlight();
  if (trans_Bg) trans_Bg->SetLocalScale({1, 1, 1});
}

void Tips_TurntableComponent::StopSpin() {
  // Closing in mid-spin pays no gold and stores no spin time, since both happen only in
  // OnTurnFinsh.
  if (tween_Turn && tween_Turn->IsActive()) tween_Turn->Kill();
  tween_Turn.reset();
}

void Tips_TurntableComponent::StopSpinSound() {
  // StopPlaySound_Loop takes no sound id, so the flag limits the call to a loop this popup
  // started. It also makes the second call, on close after a finished spin, do nothing.
  if (!spinLoopPlaying_) return;
  spinLoopPlaying_ = false;
  if (SoundComponent::Instan) SoundComponent::Instan->StopPlaySound_Loop();
}

// Closed while the coins still fly (the gold is in the bag already): the group
// would stay hidden under the popup for good, so it goes back to the pool.
void Tips_TurntableComponent::ReturnFlight() {
  // The pointer alone does not show who holds the group now. It is returned only while still lent
  // out and still under this popup, so one reused elsewhere is left alone.
  if (flight_ && ItemPool::IsLent(flight_) && flight_->IsChildOf(gameObject())) ItemPool::InputPool(flight_);
  flight_ = nullptr;
}

}  // namespace lp
