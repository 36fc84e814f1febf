#pragma once
// The counter, hub of the game ("View&UIMain_Panel&Mediu"): three plates with
// the player's cooked dishes ("Buttom/Plate1..3"), the customers ("Center",
// with the spawner), the counter ("Bg_Checkstand") with one empty-plate spot
// per seat ("GoldPos1..3/Img_NullPlate"), the gold display and the buttons
// that open the menu, the shop, the saving pot, the receive-gold popup and
// sharing. A served customer eats, the empty plate wobbles, part of the
// payment goes into the saving pot and the coins fly to the gold display.
#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "shell/UIBaseComponent.h"

namespace lp {

class Button;
class DropFoodItem;
class Image;
class PersonClient;
class PersonClientControl;
class Text;
struct FoodData;

class MainViewComponnent : public UIBaseComponent {
 public:
  static constexpr int kSeatCount = 3;
  static constexpr float kVideoCheckSeconds = 30;  // between two checks of the video button
  static constexpr float kEnterDelay = 2;          // seconds after a show behind the loading overlay
  static constexpr int kReceiveGoldAmount = 15;
  static constexpr int kComingSoonText = 10026;
  static constexpr int kCounterMusic = 35;
  static constexpr float kMusicVolume = 0.7f;

  // The customer spawner on "Center"; others pause and resume the customers through it.
  lp::PersonClientControl* PersonClientControl = nullptr;

  bool canClick = false;
  bool firstEnter = true;
  bool startFreshAds_Video = false;
  float freshTimer = 0;
  int bag_Gold = 0, savepot_Gold = 0;  // the last payment

  void InitViewInfo() override;
  // Takes back the hooks InitViewInfo put on the bag and the guide, and the
  // guide's pointer to this counter.
  void OnDestroy() override;
  void OnFresh() override;
  // Under the menu or the rating popup the counter stays in
  // sight, but its spawner and video check stop with its customers.
  void OnCovered() override;
  void OnClose() override;
  void Update(float dt) override;

  void OnEnter();
  void OnGoldChange(bool isAdd, int amount);
  // A plate dropped on a customer (or on the customer area without one).
  void OnSellFoodComplete(int slot, const FoodData& dish, PersonClient* customer);
  // A customer at `seat` has eaten: the empty plate, the pot and the coins.
  void OnEattingPutDownPlateTween(int goldCount, int seat);
  // At a normal quit: pays every dish already served whose customer has not
  // paid yet (still eating, or the plate still wobbling), so no served dish
  // goes unpaid. Nothing is owed afterwards.
  void PayOwedGold();
  // Gold of served dishes not yet paid, all seats together.
  int OwedGold() const;
  // The gold flight of `seat` has ended.
  void OnNullPlateHidleTween(int seat);

  // Read-outs for tests and the tutorial.
  GameObject* Btn(const std::string& name) const;
  DropFoodItem* Plate(int slot) const;
  GameObject* NullPlate(int seat) const { return nullPlates[seat]; }
  Text* GoldText() const { return txt_Currency; }
  // True while the tutorial's first steps leave every button but the voice ones dead.
  bool GuideBlocksButtons() const;

 private:
  void FindChildren();
  void BindButtons();
  void BindButton(GameObject* btn, std::function<void()> action, int sound, bool isVoice);
  void OnBtnClick(GameObject* btn, bool isVoice, int sound, std::function<void()> action);
  void RefreshPlates();
  void RefreshButtonsByLine();
  void RefreshSignButton();
  void RefreshSavingPot();
  void StartVideoCheck();
  void StopVideoCheck();
  void CheckVideoButton();
  bool VideoCheckStillRuns(long long run) const;
  void SetVideoButtonShown(bool shown);
  void OfferPopupByCookCount();
  void ShowPopup(const std::string& key, std::function<void(GameObject*)> then = {});
  void ShowComingSoon();
  void StartGoldFlight(int goldCount, int seat);

  // Button actions.
  void OnBack();
  void OnOpenVoice();
  void OnCloseVoice();
  void OnShare();
  void OnMenu();
  void OnShop();
  void OnVideo();
  void OnFreeFood();
  void OnSavingPot();

  std::map<int, DropFoodItem*> plateDic;  // bag slot 0..2 -> "Plate1..3"
  std::array<GameObject*, kSeatCount> goldParentTrans_Array{};
  std::array<GameObject*, kSeatCount> nullPlates{};
  std::array<Vec3, kSeatCount> nullPlateInitPos{};
  std::array<SequencePtr, kSeatCount> tween_NullPlate{};
  // Per seat: the price of a dish the customer took but has not paid yet.
  std::array<int, kSeatCount> owedGold_{};
  std::map<std::string, GameObject*> buttons;
  GameObject *logo_CN = nullptr, *logo_EN = nullptr, *logo_China = nullptr;
  GameObject *img_SignIcon = nullptr, *red_Point = nullptr;
  Image* img_SavingPotProgess = nullptr;
  Text* txt_SavingPotGold = nullptr;
  Text* txt_Currency = nullptr;
  SequencePtr tween_SignIcon, tween_Video, tween_SavingPotFull;
  SequencePtr tween_SavingPotNudge;
  long long videoCheckRun_ = 0;  // numbers each start and stop of the video check
};

}  // namespace lp
