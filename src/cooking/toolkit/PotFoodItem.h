#pragma once
// One loose piece of food in a wok, pot or bowl: a pooled image
// ("UI/Item/CanDropFoodItem") with a 2D rigid body and box collider. Every
// 0.7 s it is nudged away from the vessel's centre so the pieces keep
// tumbling; the spatula and the stirring tool push it about. It can carry
// sauce splashes that fade while the bowl is stirred, and takes its cooked
// picture when the food is done.
#include <vector>

#include "data/StepData.h"
#include "data/StepEndData.h"
#include "engine/core/Math.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace lp {

class BoxCollider2D;
class Image;
class Rigidbody2D;
struct Sprite;

class PotFoodItem : public Component, public ContactListener {
 public:
  Image* img_FoodItem = nullptr;
  GameObject* rect = nullptr;
  Rigidbody2D* rigidbody2d = nullptr;
  BoxCollider2D* boxCollider2D = nullptr;
  bool NeedAddForce = false;
  float timer = 0;
  float limitDistance = 0;  // world units from the vessel's centre a piece may stray (0: no limit)
  Vec3 initPos;
  StepData currentStepData;
  std::vector<GameObject*> relishEffectImgList;

  static constexpr float kPushEvery = 0.7f;
  // Speed the periodic nudge gives a piece, design px/s. The prefab's damping (8/s)
  // stops it within about half a second, kPushSpeed / 8 = 10 px from where it was.
  static constexpr float kPushSpeed = 80.0f;
  // Spin of a nudge, degrees/s either way: at most about 20 degrees of turn.
  static constexpr float kPushSpin = 180.0f;
  // Share of the picture a piece's box covers: the box is what touches walls
  // and other pieces, so pieces may overlap by the rest.
  static constexpr float kColliderShare = 0.6f;
  static constexpr float kSplashFadePerSecond = 0.2f;
  static constexpr int kSpatulaTouchSound = 11;
  static inline const char* kShovelTag = "Shovel";

  void SetData(const StepData& stepData, float limitDis, float size, float colliderShare = kColliderShare);
  // One sauce splash on the piece (dressing or flour look by the relish).
  void PushRilishEffectImg(const StepData& stepData);
  // One stirring frame: every splash fades and shrinks a little.
  void RelishEffectChangeColorAndSizeTween();
  void ChangeItemSprite(int foodItemId, const Sprite* sprite);
  void ChangeItemSpriteByStepEndData(int changeId, const StepEndData* stepEndData);
  void OnClose();

  // True when this piece shows `foodItemId` as its created or processed food.
  bool Shows(int foodItemId) const {
    return foodItemId == currentStepData.CreatePic || foodItemId == currentStepData.AfterPic;
  }

  // Where new pieces land in their vessel's parent space (upper bounds excluded)
  // and how big they come.
  struct Spread {
    int minX, maxX, minY, maxY;
    float minSize, maxSize;
  };
  // The record's Num pieces (1 for 0, none below 0) from the pool, set down at
  // random places of `spread` under `parent`; appended to `out`.
  static void AddPieces(GameObject* parent, const StepData& record, const Spread& spread, float limitDis,
                        std::vector<PotFoodItem*>& out);

  void Awake() override;
  void Update(float dt) override;
  void OnCollisionEnter2D(const Contact2D& contact) override;
  void OnTriggerEnter2D(const Contact2D& contact) override { OnCollisionEnter2D(contact); }

 private:
  void Push();
  void KeepInside();
};

}  // namespace lp
