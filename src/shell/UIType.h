/*
 * Holds the strings that name views and spawned items, with one shared copy of each for the whole
 * program. A view key does three jobs: UIData::Parse splits it at '&' into resource folder,
 * resource name and layer, UIComponent finds the view by it, and the back-key stack compares it
 * whole. Item paths skip that parsing because they are already complete.
 */
#pragma once
// Every view key of the game: "Kind&Name&Layer".
#include <string>
#include <vector>

namespace lp {

struct UIType {
  // Loading, like the popup and the guide, is kept off the back-key stack, so it is never taken
  // for the screen to go back to.
  static inline const std::string LoadingView = "View&UILoading_Panel&TopMost";
  static inline const std::string MainView = "View&UIMain_Panel&Mediu";
  static inline const std::string MenuView = "View&UIMenu_Panel&Top";
  // The kind here is View, not Step, so the "Step&" prefix test misses this key; DishInProgress
  // names it separately to count it as part of a dish.
  static inline const std::string StepMoveView = "View&UIStepMove_Panel&Top";
  // With this key on top of the stack and no popup open, the back key calls GameOver, if a ViewAds
  // is attached, instead of asking a question.
  static inline const std::string HomeView = "View&UIHome_Panel&Home";
  static inline const std::string ShoppingView = "View&UIShopping_Panel&Top";
  // Parses to the path "UI/Step/ChopVegetables_Panel" under the layer "Mediu". The Step kind also
  // makes a newly added step view take the place of the old one on the stack.
  static inline const std::string ChopVegetablesView = "Step&ChopVegetables_Panel&Mediu";
  static inline const std::string ManualStirringView = "Step&UIManualStirring_Panel&Mediu";
  static inline const std::string StirFryView = "Step&UIStirFry_Panel&Mediu";
  // The lower-case k goes into the resource path as written, so changing it here alone would ask
  // for a different resource.
  static inline const std::string KebabView = "Step&UIkebab_Panel&Mediu";
  static inline const std::string BarbecueView = "Step&UIBarbecue_Panel&Mediu";
  static inline const std::string BackView = "Step&UIBack_Panel&Mediu";
  static inline const std::string BlenderStirringView = "Step&UIBlenderStirring_Panel&Mediu";
  static inline const std::string FriedView = "Step&UIFried_Panel&Mediu";
  static inline const std::string CookView = "Step&UICook_Panel&Mediu";
  static inline const std::string PressureNoodleView = "Step&UIPressureNoodle_Panel&Mediu";
  static inline const std::string FrozenView = "Step&UIFrozen_Panel&Mediu";
  static inline const std::string PacketStuffingView = "Step&UIPacketStuffing_Panel&Mediu";
  static inline const std::string Tips_AppraiseView = "Tips&UITips_Appraise_Panel&Top";
  static inline const std::string Tips_ReceiveGoldView = "Tips&UITips_ReceiveGold_Panel&Top";
  static inline const std::string Tips_ShareView = "Tips&UITips_Share_Panel&Top";
  static inline const std::string Tips_Popup_View = "Tips&UITips_Popup_Panel&PopUp";
  static inline const std::string Tips_SavingPotView = "Tips&UITips_SavingPot_Panel&Top";
  static inline const std::string UITips_SavingPotExplainView = "Tips&UITips_SavingPotExplain_Panel&Top";
  static inline const std::string UITips_TurntableView = "Tips&UITips_Turntable_Panel&Top";
  static inline const std::string UITips_FreeFoodView = "Tips&UITips_FreeFood_Panel&Top";
  static inline const std::string UITips_SettingView = "Tips&UITips_Setting_Panel&Top";
  static inline const std::string UITips_AboutUsView = "Tips&UITips_AboutUs_Panel&Top";
  static inline const std::string UITips_Copyright_Panel = "Tips&UITips_Copyright_Panel&Top";
  static inline const std::string Guide = "View&UIGuide_Panel&Guide";

  static const std::vector<std::string>& AllView();
  static const std::vector<std::string>& StepViewList();
};

// Resource paths of the small reusable items views spawn.
struct UIItemType {
  // Given to UIData::Parse, a path like this would yield one part instead of three, log an error
  // and leave the name and layer empty.
  static inline const std::string FoodItemImg = "UI/Item/FoodItemImg";
  static inline const std::string Pegwood = "UI/Item/Pegwood";
  static inline const std::string Gold = "UI/Item/Gold";
  static inline const std::string GoldGroup = "UI/Item/GoldGroup";
  static inline const std::string Img_Defual = "UI/Item/Image";
  static inline const std::string CanDropFoodItemImg = "UI/Item/CanDropFoodItem";
  static inline const std::string BlendStirMoveFoodItem = "UI/Item/BlendStirMoveFoodItem";
  static inline const std::string FoodType_Three = "UI/Item/FoodType_Three";
  static inline const std::string FoodType_Four = "UI/Item/FoodType_Four";
  static inline const std::string FoodType_Six = "UI/Item/FoodType_Six";
  static inline const std::string FoodType_Seven = "UI/Item/FoodType_Seven";
  static inline const std::string Five_RelishDish = "UI/Relish/RelishDish_Five";
  static inline const std::string Three_RelishDish = "UI/Relish/RelishDish_Three";
  static inline const std::string RelishEffect_Img = "UI/Relish/Img_RelishEffect";
  static inline const std::string Animation_Egg = "UI/Animation_Item/Animation_Egg";
  static inline const std::string Animation_Noodle = "UI/Animation_Item/Animation_Noodle";
  static inline const std::string Animation_Finger = "UI/Animation_Item/Guide_Finger";
  static inline const std::string Animation_StirEgg = "UI/Animation_Item/StirEgg_Animation";
};

}  // namespace lp
