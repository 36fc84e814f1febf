/*
 * Shows one day of the sign-in calendar and turns a tap into a claim. SetData stores the day and
 * reward, and OnFreshItemType compares the day with the bag's last claimed one to choose the look.
 * A tap on a claimable card plays the click effect, then Claim raises SignEvent, asks for a fresh
 * time and fills the check mark, after which SignFinshEvent fires. claiming_ spans that whole
 * path, so further taps do nothing until it ends or SetData resets it.
 */
#include "meta/shop/SignItem.h"

#include <fmt/format.h>

#include <memory>

#include "data/ReadExcelHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "player/SystemTimeHelper.h"
#include "player/UserBagcomponent.h"
#include "shell/LanguageComponent.h"
#include "shell/Log.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/Tips_PopupComponent.h"
#include "shell/TweenEffect.h"

namespace lp {

const char* SignTypeName(SignType type) {
  switch (type) {
    case SignType::NotAchieve: return "NotAchieve";
    case SignType::Achieve: return "Achieve";
    case SignType::Signed: return "Signed";
  }
  return "?";
}

namespace {
// Accepts null, so a card that lacks one of its children can still be switched between looks.
void Show(Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
}  // namespace

void SignItem::Awake() { FindChildren(); }

void SignItem::FindChildren() {
  // The listeners are added below, so a second pass would make one tap count twice.
  if (found_) return;
  found_ = true;
  GameObject* o = gameObject();
  // A missing child is logged with the card's name and gives null, which the later code checks
  // for.
  auto image = [o](const char* path) {
    GameObject* c = o->Find(path);
    if (!c) Log::LogErr(fmt::format("签到格子 {} 缺少 {}", o->name(), path));
    return c ? c->GetComponent<Image>() : nullptr;
  };
  auto text = [o](const char* path) {
    GameObject* c = o->Find(path);
    if (!c) Log::LogErr(fmt::format("签到格子 {} 缺少 {}", o->name(), path));
    return c ? c->GetComponent<Text>() : nullptr;
  };
  img_Normal = image("Img_Normol");
  img_Select = image("Img_Select");
  img_Signed = image("Img_Signed");
  img_Check = image("Img_Check");
  txt_GoldNum = text("txt_RewardNum");
  txt_Recive = text("Btn_Recive/txt_Recive");
  txt_Recived = text("txt_Recived");
  if (GameObject* b = o->Find("Btn_Recive")) btn_Sign = b->GetComponent<Button>();
  if (btn_Sign) btn_Sign->AddListener([this] { OnBtnClick(); });
  // A tap anywhere on the card counts as well: a later or claimed day answers with its message.
  if (auto* card = o->GetComponent<Button>()) card->AddListener([this] { OnBtnClick(); });
}

void SignItem::SetData(int goldNum, int day) {
  FindChildren();
  Day = day;
  ReceiveGoldNum = goldNum;
  claiming_ = false;
  // The label's name contains the day, for example "txt_Day_3_Normal" for day 3, so it can't be
  // found before the day is known. Once found it is kept.
  if (!txt_Day_Normal)
    if (GameObject* t = gameObject()->Find(fmt::format("txt_Day_{}_Normal", day))) txt_Day_Normal = t->GetComponent<Text>();
  if (txt_Recive) txt_Recive->SetText(LanguageComponent::GetMultilingual(kReciveText));
  if (txt_Recived) txt_Recived->SetText(LanguageComponent::GetMultilingual(kRecivedText));
  HasUnlockFood = false;
  if (day == kLastDay) {
    Show(txt_GoldNum, false);
    // The dish row is copied into the card, and HasUnlockFood tells whether that copy is valid. It
    // was cleared above, so a failed lookup doesn't leave an old dish standing.
    const FoodData* dish = ReadExcelHelper::Instacne ? ReadExcelHelper::Instacne->GetFoodDataById(UnlockFoodId) : nullptr;
    if (dish) {
      UnlockFoodData = *dish;
      HasUnlockFood = true;
    }
  } else if (txt_GoldNum) {
    Show(txt_GoldNum, true);
    txt_GoldNum->SetText(fmt::format("x{}", goldNum));
  }
  OnFreshItemType();
}

void SignItem::OnFreshItemType() {
  const int last = UserBagcomponent::Instan ? UserBagcomponent::Instan->UserLastSignDay() : 0;
  // With a last claimed day of 3, days 1 to 3 are Signed, day 4 is Achieve and days 5 to 7 are
  // NotAchieve. Without a bag the last day counts as 0 and day 1 is claimable.
  if (Day < last + 1) SetItemType(SignType::Signed);
  else if (Day == last + 1) SetItemType(SignType::Achieve);
  else SetItemType(SignType::NotAchieve);
}

void SignItem::SetItemType(SignType type) {
  FindChildren();
  signType = type;
  const bool achieve = type == SignType::Achieve;
  const bool signedDay = type == SignType::Signed;
  Show(img_Normal, type == SignType::NotAchieve);
  Show(img_Select, achieve);
  Show(img_Signed, signedDay);
  Show(btn_Sign, achieve);
  Show(txt_Recived, signedDay);
  Show(txt_Day_Normal, type == SignType::NotAchieve);
  // A day claimed earlier shows its check mark full at once; only a fresh claim animates it, in
  // ShowClaimedLook.
  if (img_Check) img_Check->fillAmount = signedDay ? 1.0f : 0.0f;
  // The old tween goes first, so filling the card again doesn't leave two of them working on the
  // same button.
  StopTipsTween();
  if (achieve && btn_Sign) {
    btn_Sign->gameObject()->SetLocalScale({1, 1, 1});
    tipsTween = TweenEffect::BreatheLoopTweenEffect(btn_Sign->gameObject(), TweenEffect::kRewardBreathe);
  }
}

void SignItem::StopTipsTween() {
  if (tipsTween) tipsTween->Kill();
  tipsTween = nullptr;
  // A killed tween can leave the button at any point of its breathing, so the size is set back.
  if (btn_Sign) btn_Sign->gameObject()->SetLocalScale({1, 1, 1});
}

void SignItem::OnBtnClick() {
  SoundSystem::PlaySound(SoundId::Click);
  if (claiming_) return;  // one claim per tap of a claimable day
  // These two states can be tapped through the card's own button, since the claim button is shown
  // only for Achieve.
  if (signType == SignType::Signed || signType == SignType::NotAchieve) {
    const int text = signType == SignType::Signed ? kHadSignedText : kCannotSignText;
    TipsSystem::ShowTips(LanguageComponent::GetMultilingual(text), TipsPopUpType::OneConfrimButton, false, "", nullptr,
                         nullptr, nullptr);
    return;
  }
  claiming_ = true;
  // The breathing ends before the click effect starts, as both work on the same button.
  StopTipsTween();
  std::weak_ptr<GameObject> self = gameObject()->weak();
  TweenEffect::BtnClickEffect(btn_Sign ? btn_Sign->gameObject() : gameObject(), false, [this, self] {
    if (!self.expired()) Claim();
  });
}

void SignItem::Claim() {
  // The owner records and pays the day first, using the time of its earlier check, so the claim
  // doesn't wait for the request below.
  if (SignEvent) SignEvent(*this);
  // Copied because the answer may come after the card is gone; the callback captures only this
  // number.
  const int day = Day;
  // The current time replaces the check's time stamp, unless a later day was claimed meanwhile.
  SystemTimeHelper::GetTimerStamp([day](int64_t now) {
    UserBagcomponent* bag = UserBagcomponent::Instan;
    // If day 3 was claimed and 3 is still the last day, it is recorded again with the new time. If
    // day 4 has been claimed by then, writing 3 would set the calendar back.
    if (bag && bag->UserLastSignDay() == day) bag->UserSign(day, std::to_string(now));
  });
  ShowClaimedLook();
}

void SignItem::ShowClaimedLook() {
  signType = SignType::Signed;
  Show(txt_Day_Normal, false);
  Show(img_Normal, false);
  Show(img_Select, false);
  Show(btn_Sign, false);
  Show(img_Signed, true);
  Show(txt_Recived, true);
  std::weak_ptr<GameObject> self = gameObject()->weak();
  auto finish = [this, self] {
    if (self.expired()) return;
    claiming_ = false;
    // Raised last, because the shop answers by hiding the calendar this card belongs to.
    if (SignFinshEvent) SignFinshEvent(*this);
  };
  // Without a check image there is nothing to animate, so the finish runs directly and the
  // calendar still gets hidden.
  if (!img_Check) {
    finish();
    return;
  }
  img_Check->fillAmount = 0;
  DOFillAmount(img_Check, 1, kCheckFillSeconds)->OnComplete(finish);
}

// The breathing tween loops with no end of its own, so closing the calendar has to stop it.
void SignItem::OnClose() { StopTipsTween(); }

}  // namespace lp
