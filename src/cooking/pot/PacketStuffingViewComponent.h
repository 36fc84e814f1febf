#pragma once
// Packet stuffing, the step view of the kind PacketStuffing (8), key
// "Step&UIPacketStuffing_Panel&Mediu". A wrapper lies on the wrapping board;
// its fillings come one after another, each the way its record's FoodType
// says: dragged from the bowl (1), cracked from the egg (5), brushed on (6) or
// poured from the bowl (7). With every filling on, the player taps the board;
// the wrapper folds and the piece goes onto the tray. The first filling
// record's Num says how many pieces; with the tray full a star bursts over it
// and the step ends.
//
// For each piece: each filling in order (brought, added, shown on the wrapper)
// -> tap -> fold (star) -> onto the tray. After the last piece: star -> done.
#include <memory>
#include <string>
#include <vector>

#include "cooking/StepViewBase.h"
#include "data/StepData.h"
#include "data/StepEndData.h"

namespace lp {

class ChoppingArea;
class DropFoodNeedCreateItem;
class FoodType_Seven;
class FoodType_Six;
class GameObject;
class TrayContainer;

class PacketStuffingViewComponent : public StepViewBase {
 public:
  static constexpr float kEnterDelay = 2.5f;
  static constexpr float kBowlSeconds = 0.7f;
  static constexpr float kBrushSeconds = 1.0f;
  static constexpr int kFillingSound = 23;

  GameObject* trans_Blue = nullptr;  // "Blue_Bg"
  GameObject* tran_RilishTweenStay = nullptr;
  GameObject* tran_RelishDishInitPos = nullptr;
  GameObject* trans_Animation_ItemPos = nullptr;
  GameObject* btn_Back = nullptr;
  GameObject* obj_Bowl = nullptr;
  Vec3 pos_BowInit, pos_BowlTarget, pos_RelishTarget;
  TrayContainer* trayContainer = nullptr;
  ChoppingArea* choppingArea = nullptr;
  DropFoodNeedCreateItem* dropFoodNeedCreateItem = nullptr;  // "Bowl/Img_Foood"
  std::vector<StepData> foodItemStepDataList;  // the fillings of one piece, in table order
  std::vector<StepData> relishStepDataList;    // relish records: not played here
  int cook_LimitCoumt = 0;  // pieces to make
  int cook_Count = 0;       // pieces finished
  int index_SignStep = 0;   // the next filling of the current piece
  std::weak_ptr<GameObject> egg;
  FoodType_Six* foodType_Six = nullptr;
  FoodType_Seven* foodType_Seven = nullptr;
  bool hasEnd = false;
  StepEndData stepEndData;

  const std::string& StepViewKey() const override;
  void InitViewInfo() override;
  void OnClose() override;

  void SetData(const std::vector<StepData>& stepDatas, const StepEndData* stepEndData);
  void OnEnter();
  // The next filling, or the next piece, or the end.
  void StepMove();
  // A filling reached the board: it goes on the wrapper.
  void OnBowlFoodItemCollsionTarget(const StepData& stepData, Vec3 pos);
  // A folded piece from the board: onto the tray, then the next piece.
  void OnTrayContainCreateItem(const StepData& stepData, const StepEndData* stepEndData);
  void OnFinsh();
  // True once the tray holds every piece and its star is bursting.
  bool Finishing() const { return finishing_; }

 protected:
  void OnStepViewData(const StepViewArgs& args) override { SetData(args.steps, args.hasEnd ? &args.end : nullptr); }

 private:
  void BringFromBowl(const StepData& record);
  void CrackEgg(const StepData& record);
  void BringBrush(const StepData& record);
  void BringPouringBowl(const StepData& record);
  // The bowl back to its rest place, then `then`.
  void BowlOut(std::function<void()> then);
  void ResetBowl();
  Vec3 BoardPoint() const;
  int bowlRecordId_ = 0;  // the record the bowl holds, 0 while it rests
  bool finishing_ = false;
};

}  // namespace lp
