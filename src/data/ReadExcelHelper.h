#pragma once
// The table loader: reads the ten content tables once at start into maps keyed
// by id and answers lookups. A manager on the scene root; the single instance
// is ReadExcelHelper::Instacne while the component is attached.
//
// Lookups that find nothing answer nullptr (some log it); only the sound
// lookup raises a GameError, since every sound the game plays must exist.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/ChopRowFoodItemData.h"
#include "data/FoodData.h"
#include "data/FoodItemData.h"
#include "data/GuideData.h"
#include "data/LanguageData.h"
#include "data/MultilingualData.h"
#include "data/OrderedMap.h"
#include "data/SoundData.h"
#include "data/StepData.h"
#include "data/StepEndData.h"
#include "data/StepMoveData.h"
#include "engine/scene/Component.h"
#include "shell/ShellTables.h"

namespace lp {

class ReadExcelHelper : public Component, public ShellTables {
 public:
  static ReadExcelHelper* Instacne;

  // Table names in load order; each is read from "<assetsRoot>/ExcelDatas/<name>.json".
  static const std::vector<std::string>& TableNames();

  ReadExcelHelper() = default;
  ~ReadExcelHelper() override;
  void Awake() override;

  // Loads the tables whose maps are still empty, in table order, then fills
  // AllFoodId and GuideIdList. Returns true when every table was read without
  // a problem; the problems (missing file, bad JSON, skipped rows) are logged
  // and kept in LoadProblems().
  bool LoadingExcelData(const std::string& assetsRoot);
  const std::vector<std::string>& LoadProblems() const { return loadProblems_; }
  // The problems that leave a table unreadable (a missing file, text that is
  // not JSON or not an array of rows, a row that cannot be read), each naming
  // the file and, for a row, the row and the field. The game does not start
  // with any of them: it would play on without dishes, texts or steps. A
  // repeated key is not among them (the later row wins).
  const std::vector<std::string>& UnreadableProblems() const { return unreadableProblems_; }

  const FoodData* GetFoodDataById(int32_t id) const;
  int32_t GetFoodDataPriceByFoodDataId(int32_t id) const;  // -1 without such dish
  const StepMoveData* GetStepMoveDataById(int32_t id) const;
  const StepData* GetStepDataById(int32_t id) const;
  const FoodItemData* GetFoodItemDataById(int32_t id) const;
  const StepEndData* GetStepEndDataById(int32_t id) const;
  const LanguageData* GetLanguageDataByName(const std::string& key) const;
  const MultilingualData* GetMultilingualDataById(int32_t id) const;
  const GuideData* GetGuideDataByGuideId(int32_t id) const;
  const SoundData& GetSoundDataById(int32_t id) const;  // throws GameError when missing
  const ChopRowFoodItemData* GetChopRowFoodItemDataByFoodId(int32_t foodId) const;

  // What the shell's services read (the tables are ShellTables::Current while attached).
  std::string SoundClipName(int soundId) const override;
  const std::string* ViewText(const std::string& key, bool chinese) const override;
  const std::string* MessageText(int code, bool chinese) const override;
  std::string ChopFoodItemIcon(int foodItemId, bool english) const override;

  const std::vector<int32_t>& AllFoodId() const { return allFoodId_; }
  const std::vector<int32_t>& GuideIdList() const { return guideIdList_; }

  // The whole tables, in row order (for the content checker and tools).
  const OrderedMap<int32_t, FoodData>& FoodDatas() const { return foodDataDic_; }
  const OrderedMap<int32_t, FoodItemData>& FoodItemDatas() const { return foodItemDataDic_; }
  const OrderedMap<int32_t, StepMoveData>& StepMoveDatas() const { return stepMoveDataDic_; }
  const OrderedMap<int32_t, StepData>& StepDatas() const { return stepDataDic_; }
  const OrderedMap<int32_t, StepEndData>& StepEndDatas() const { return stepEndDataDic_; }
  const OrderedMap<std::string, LanguageData>& LanguageDatas() const { return languageDataDic_; }
  const OrderedMap<int32_t, MultilingualData>& MultilingualDatas() const { return multilingualDataDic_; }
  const OrderedMap<int32_t, GuideData>& GuideDatas() const { return guideDataDic_; }
  const OrderedMap<int32_t, ChopRowFoodItemData>& ChopRowFoodItemDatas() const { return chopRowDic_; }
  const OrderedMap<int32_t, SoundData>& SoundDatas() const { return soundDataDic_; }

 private:
  template <class T, class K, class KeyFn>
  void LoadTable(const std::string& assetsRoot, std::string_view table, OrderedMap<K, T>& map, KeyFn key);

  OrderedMap<int32_t, FoodData> foodDataDic_;
  OrderedMap<int32_t, FoodItemData> foodItemDataDic_;
  OrderedMap<int32_t, StepMoveData> stepMoveDataDic_;
  OrderedMap<int32_t, StepData> stepDataDic_;
  OrderedMap<int32_t, StepEndData> stepEndDataDic_;
  OrderedMap<std::string, LanguageData> languageDataDic_;
  OrderedMap<int32_t, MultilingualData> multilingualDataDic_;
  OrderedMap<int32_t, GuideData> guideDataDic_;
  OrderedMap<int32_t, ChopRowFoodItemData> chopRowDic_;
  OrderedMap<int32_t, SoundData> soundDataDic_;
  std::vector<int32_t> allFoodId_;
  std::vector<int32_t> guideIdList_;
  std::vector<std::string> loadProblems_;
  std::vector<std::string> unreadableProblems_;
};

}  // namespace lp
