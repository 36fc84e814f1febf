#pragma once
// The wok of the stir-fry, on "Green_Bg/Pot_Img": the fire under it and the
// switch that lights it (with its hint), the oil that shimmers and crackles
// while the fire burns, the effects over it, the loose pieces tumbling inside
// ("FoodItem", kept in by a ring of walls) and the two stacked pictures used by
// dishes shown as one picture.
#include <string>
#include <vector>

#include "data/StepData.h"
#include "data/StepEndData.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "cooking/toolkit/FireSwitchHint.h"
#include "shell/EffectComponent.h"

namespace lp {

class Image;
class PotFoodItem;
class SkeletonAnimation;

class WokBoard : public Component {
 public:
  GameObject* trans_PotEffect = nullptr;  // "EffectPos"
  GameObject* trans_FoodItem = nullptr;   // "FoodItem": parent of the loose pieces
  GameObject* trans_LimitPos = nullptr;   // "LimitPos"
  GameObject* Fire = nullptr;             // the flames ("effect_huoyan" under the stove)
  GameObject* btn_Switch = nullptr;
  Image* img_SwitchIcon = nullptr;
  Image* img_PotFood = nullptr;           // "PotCookFood_Img"
  Image* img_PotFood2 = nullptr;          // "PotCookFood_Img2"
  SkeletonAnimation* oil_Animation = nullptr;  // on "Oil"
  Vec3 pos_ShovelTarget;                  // local position of "Pos_ShovelTarget"
  Color color_Hidle{1, 1, 1, 0};
  FireSwitchHint switchHint;  // the tap hint on the switch and its pulsing icon
  EffectComponent::EffectDic effectDic;
  std::vector<PotFoodItem*> foodItemList;
  bool isPushOil = false;

  static constexpr int kFireSound = 10;
  static constexpr int kSizzleLoop = 12;
  static constexpr int kLandSound = 11;
  static constexpr float kTopPictureFadePerSecond = 0.3f;

  // Finds the parts; `stove` holds the fire and the switch.
  void Init(GameObject* stove);
  bool isOpenFire() const;
  void SetFire(bool on);
  void SetShowOil(bool show);
  bool showPotFoodImg() const;
  void SetShowPotFoodImg(bool show);
  bool showFoodItemParent() const;
  // The switch's hint: a tap hint after 3 s and the icon pulsing white to red.
  void SwitchBtnTipsTween(GameObject* hintParent) { switchHint.Start(hintParent, btn_Switch, img_SwitchIcon); }
  void OnSwitchTipsCloseTween() { switchHint.Stop(); }

  GameObject* ShowEffect(const std::string& path, float size, float lifetime);
  void HideEffect(const std::string& path);
  // Hides the effect and gives it back to the pool.
  void RemoveEffect(const std::string& path);

  // Record's Num pieces (1 for 0, none below 0) at random places in the wok.
  void AddPieces(const StepData& record);
  // The dish shown as one picture: BiaoPi under AfterPic, or AfterPic alone.
  void ShowPictures(const StepData& record);
  // The top picture fades into the lower one.
  void FadeTopPicture(float dt);
  // The finished look: the picture takes the end sprite, or the pieces of
  // `pieceFood` do (0: pieces stay as they are).
  void ShowEnd(const StepEndData& end, int pieceFood);

  void OnClose();

 private:
  void BuildWalls();
  bool wallsBuilt_ = false;
};

}  // namespace lp
