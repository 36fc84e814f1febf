/*
 * Drives the counter view of a headless game as a player would, then checks the views, the bag and
 * the saved store. A test opens the counter, taps buttons by path or drags a plate onto a seated
 * customer, and steps frames until a condition holds or a time limit runs out. The bag and the
 * static game flags are shared state, so each test sets them itself once the game is running. The
 * quit test goes further: it destroys the game and reads the gold back from the data folder.
 */
#include <gtest/gtest.h>

#include "CounterFixture.h"
#include "data/ReadExcelHelper.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/GoldControlComponent.h"
#include "game/Game.h"
#include "shell/GameConst.h"

namespace lp {
namespace {

// Adds nothing to the base view, so a popup built with it can be shown and closed without logic of
// its own.
struct PlainPopup : UIBaseComponent {};

const char* kAppraise = R"({"name":"UITips_Appraise_Panel","rect":{"stretch":true,"size":[0,0]},
  "components":[{"type":"Image","color":"#00000080"}]})";

class CounterTest : public test::CounterFixture {
 protected:
  std::map<std::string, std::string> ExtraPrefabs() const override {
    return {{"UI/Tips/UITips_Appraise_Panel", kAppraise}};
  }
  void SetUp() override {
    CounterFixture::SetUp();
    UIComponent::RegisterView(UIType::Tips_AppraiseView,
                              [](GameObject& o) -> UIBaseComponent* { return o.AddComponent<PlainPopup>(); });
  }
  bool Shown(const std::string& key) { return UIComponent::Instan->IsShown(key); }
  // The path is relative to the counter's panel: "Left/Menu_Btn" is tapped as
  // "UIMain_Panel/Left/Menu_Btn".
  bool TapButton(const std::string& path) { return TapPath("UIMain_Panel/" + path); }
};

TEST_F(CounterTest, AButtonPausesTheCustomersAndShutsTheGateSoASecondButtonDoesNothing) {
  OpenCounter();
  PersonClient* c = SeatedCustomer(0);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(Counter()->canClick);
  ASSERT_TRUE(TapButton("Left/Share_Btn"));
  EXPECT_FALSE(Counter()->canClick);
  EXPECT_FALSE(Counter()->InShow());
  EXPECT_TRUE(c->pause);
  // The tap reports true even with the gate shut, so its result does not tell whether the view
  // acted; the Shown checks below do.
  ASSERT_TRUE(TapButton("Right/Shopping_Btn"));  // the gate is shut
  Seconds(0.5f);                                   // the press effect ends
  // Only the first button acted: the share popup is up, the shop is not.
  EXPECT_TRUE(Shown(UIType::Tips_ShareView));
  EXPECT_FALSE(Shown(UIType::ShoppingView));
  // Closing the popup enters the counter again and the customers go on.
  Seconds(0.6f);  // the popup's opening
  ASSERT_TRUE(TapPath("UITips_Share_Panel/Btn_Close"));
  EXPECT_TRUE(RunUntil([&] { return Counter()->canClick; }, 3));
  EXPECT_TRUE(Counter()->InShow());
  EXPECT_TRUE(Counter()->canClick);
  EXPECT_FALSE(c->pause);
}

TEST_F(CounterTest, TheMenuButtonOpensTheMenuOverTheCounter) {
  OpenCounter();
  Seconds(0.1f);
  ASSERT_TRUE(TapButton("Left/Menu_Btn"));
  Seconds(0.5f);
  EXPECT_TRUE(Shown(UIType::MenuView));
  EXPECT_FALSE(Shown(UIType::Tips_Popup_View));
  EXPECT_FALSE(Counter()->InShow());
}

TEST_F(CounterTest, TheVoiceButtonsSwitchTheSoundWithoutShuttingTheGate) {
  OpenCounter();
  Seconds(0.1f);
  ASSERT_TRUE(UserBagcomponent::Open_Voice());
  // OpenVoice_Btn is the button on display while the sound is on, so tapping it switches the sound
  // off and puts CloseVoice_Btn in its place.
  ASSERT_TRUE(TapButton("Left/OpenVoice_Btn"));
  Seconds(0.5f);
  EXPECT_FALSE(UserBagcomponent::Open_Voice());
  EXPECT_FALSE(Counter()->Btn("OpenVoice_Btn")->activeSelf());
  EXPECT_TRUE(Counter()->Btn("CloseVoice_Btn")->activeSelf());
  EXPECT_TRUE(Counter()->canClick);
  ASSERT_TRUE(TapButton("Left/CloseVoice_Btn"));
  Seconds(0.5f);
  EXPECT_TRUE(UserBagcomponent::Open_Voice());
  EXPECT_TRUE(Counter()->Btn("OpenVoice_Btn")->activeSelf());
}

TEST_F(CounterTest, TheTutorialKeepsTheButtonsShutUntilItHasBegun) {
  OpenCounter();
  // Set by hand because the fixture's host has already answered "N" for the guide.
  Game::ShowGuide = true;
  GameConst::GuideStart = false;
  GameConst::CurrentGuideStepId = 0;
  Seconds(0.1f);
  ASSERT_TRUE(TapButton("Left/Menu_Btn"));
  Seconds(0.5f);
  // A button that acts sets canClick to false, so a gate still open means this tap was dropped.
  EXPECT_TRUE(Counter()->canClick);
  EXPECT_FALSE(Shown(UIType::Tips_Popup_View));
}

TEST_F(CounterTest, TheRatingPopupIsOfferedByCookCountAfterAFinishedDish) {
  struct Case { int count; bool rated; bool offered; };
  // Count 3 appears twice so that just the rated flag differs; the other offers come at 12 and 15,
  // the refusals at 4 and 13.
  const Case cases[] = {{3, false, true}, {3, true, false}, {4, false, false}, {12, false, true},
                        {13, false, false}, {15, false, true}};
  OpenCounter();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.count);
    // A popup left from the previous case would make Shown true for this one.
    UIComponent::Instan->Close(UIType::Tips_AppraiseView, true);
    Bag()->SetCookFoodCount(k.count);
    Bag()->SetUserHasAppraise(k.rated);
    GameConst::PopViewRotateDic = {{UIType::Tips_AppraiseView, 15}};  // the shipped rotation
    Game::SetPopViewRotate();
    // Entering the counter uses this flag up, whether or not the popup is offered, so every case
    // sets it again.
    GameConst::FinshOneFood = true;
    OpenCounter();
    EXPECT_EQ(Shown(UIType::Tips_AppraiseView), k.offered);
    EXPECT_FALSE(GameConst::FinshOneFood);
  }
}

TEST_F(CounterTest, APaymentWobblesTheEmptyPlateThenCreditsTheGoldThroughTheCoinFlight) {
  Bag()->AddFoodInBag(1);
  int price = ReadExcelHelper::Instacne->GetFoodDataById(1)->SellPrice;
  OpenCounter();
  PersonClient* c = SeatedCustomer(0);
  ASSERT_NE(c, nullptr);
  DragPlateTo(0, c);
  ASSERT_TRUE(RunUntil([&] { return Counter()->NullPlate(0)->activeSelf(); }, 4));
  EXPECT_EQ(Bag()->Gold(), 0);  // the eating is done, the plate comes first
  // Taken while the purse is still empty, so the pot's growth can be measured across the payment.
  int potBefore = Bag()->SavingPotGoldNum();
  Seconds(1.0f);
  EXPECT_NE(Counter()->NullPlate(0)->localEulerAngles().z, 0);  // wobbling
  EXPECT_EQ(Bag()->Gold(), 0);
  // With the second already waited, the gold lands between one and two seconds after the empty
  // plate appears.
  ASSERT_TRUE(RunUntil([&] { return Bag()->Gold() == price; }, 1));
  EXPECT_FALSE(Counter()->NullPlate(0)->activeSelf());
  EXPECT_EQ(Counter()->bag_Gold, price);
  // The pot grows by the full price too, and the sum covers a share that spills into the overflow.
  EXPECT_EQ(Bag()->SavingPotGoldNum() + Bag()->SavingPotOverflowGoldNum(), potBefore + price);
  Frames(1);
  EXPECT_EQ(Counter()->GoldText()->text, std::to_string(price));
  Shot("counter_paid.png");
}

}  // namespace
}  // namespace lp

namespace lp {
namespace {

// A normal quit while a served customer has not paid yet (still eating, or the
// empty plate still wobbling) pays the dish: the store holds the price and the
// saving pot's share. A dish paid before the quit is not paid twice.
class CounterQuitTest : public test::CounterFixture {};

TEST_F(CounterQuitTest, ADishServedBeforeAQuitIsAlwaysPaidOnce) {
  enum class QuitAt { Eating, PlateWobbling, AfterPayment };
  const int price = ReadExcelHelper::Instacne->GetFoodDataById(1)->SellPrice;
  for (QuitAt when : {QuitAt::Eating, QuitAt::PlateWobbling, QuitAt::AfterPayment}) {
    SCOPED_TRACE(static_cast<int>(when));
    // The first round uses the fixture's game; later rounds find it gone after the quit and start
    // another.
    if (!game) {
      // A new folder gives each round an empty store; with a reused one the second round would end
      // at twice the price.
      dataDir = test::TempDir("quit");
      app::Options o = MakeOptions();
      o.dataDir = dataDir;
      game = std::make_unique<app::GameApp>(o);
      ASSERT_TRUE(game->Start());
      Seconds(1.5f);
    }
    Bag()->AddFoodInBag(1);
    OpenCounter();
    PersonClient* c = SeatedCustomer(0);
    ASSERT_NE(c, nullptr);
    DragPlateTo(0, c);
    ASSERT_TRUE(c->isEatting);
    if (when != QuitAt::Eating) {
      ASSERT_TRUE(RunUntil([&] { return Counter()->NullPlate(0)->activeSelf(); }, 4));
    }
    if (when == QuitAt::AfterPayment) {
      ASSERT_TRUE(RunUntil([&] { return Bag()->Gold() == price; }, 2));
    }
    if (when != QuitAt::AfterPayment) {
      EXPECT_EQ(Bag()->Gold(), 0);
    }
    // The debt is the full price until the payment and 0 after it, so gold plus debt equals one
    // price at each quit.
    EXPECT_EQ(Counter()->OwedGold(), when == QuitAt::AfterPayment ? 0 : price);
    game.reset();  // the quit

    // Opened after the game is destroyed, so the values come from what the quit saved and not from
    // the bag in memory.
    Prefs store;
    ASSERT_TRUE(store.Open(dataDir));
    EXPECT_EQ(store.GetInt("UserCurrency"), price);
    EXPECT_EQ(store.GetInt("SavingPotGoldNum") + store.GetInt("SavingPotOverflowGoldNum"), price);
  }
}

}  // namespace
}  // namespace lp
