/*
 * Loads ten JSON tables into ordered maps and answers lookups for both the game and the shell.
 * LoadingExcelData has to run before lookups can find anything; for each table, LoadTable reads
 * the file, lets ParseTable build the rows and moves them into the map. Row lookups hand out
 * pointers or references into those maps, so they must not outlive this component. Awake publishes
 * the instance, and the destructor withdraws it.
 */
#include "data/ReadExcelHelper.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "data/JsonUtils.h"
#include "data/TableReader.h"
#include "shell/GameError.h"
#include "shell/Log.h"

namespace lp {

ReadExcelHelper* ReadExcelHelper::Instacne = nullptr;

const std::vector<std::string>& ReadExcelHelper::TableNames() {
  static const std::vector<std::string> names = {
      "T_Menu", "T_Food", "T_Move", "T_Step", "T_End", "T_Language",
      "T_Multilingual", "T_Guide", "T_ChopRowFoodItem", "T_Sound"};
  return names;
}

ReadExcelHelper::~ReadExcelHelper() {
  // Each pointer is cleared only if it still names this object, so destroying an older helper does
  // not unregister a newer one.
  if (Instacne == this) Instacne = nullptr;
  if (ShellTables::Current == this) ShellTables::Current = nullptr;
}

void ReadExcelHelper::Awake() {
  Instacne = this;
  ShellTables::Current = this;
}

namespace {
// Returns false only when the file cannot be opened; an empty file counts as read. Binary mode
// keeps the bytes as stored, so line ends are not translated.
bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  // A byte-order mark from a spreadsheet export is not JSON.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return true;
}
}  // namespace

template <class T, class K, class KeyFn>
void ReadExcelHelper::LoadTable(const std::string& assetsRoot, std::string_view table, OrderedMap<K, T>& map,
                                KeyFn key) {
  // A filled map is left alone, so calling the loader again retries only the tables that have no
  // rows yet.
  if (!map.empty()) return;
  const std::string file = fmt::format("ExcelDatas/{}.json", table);
  const std::string path = assetsRoot + "/" + file;
  std::string text;
  if (!ReadFile(path, text)) {
    std::string line = fmt::format("配置表 {} 缺失： {}", table, path);
    Log::LogErr(line);
    unreadableProblems_.push_back(line);
    loadProblems_.push_back(line);
    return;
  }
  std::vector<std::string> problems;
  std::vector<size_t> rowNumbers;
  Root<T> rows = ParseTable<T>(table, JsonUtils::JsonConver(text), problems, &rowNumbers);
  // Copied before the loop below adds repeated keys to the same list; that order keeps duplicates
  // out of the unreadable problems, although they still count as load problems.
  for (auto& p : problems) unreadableProblems_.push_back(file + ": " + p);
  for (size_t i = 0; i < rows.root.size(); ++i) {
    // The key has to be taken before the row is moved into the map. Skipped rows make i differ
    // from the table position: if row 2 was dropped, i = 1 is row 3, which is why rowNumbers
    // supplies the number for the message.
    auto k = key(rows.root[i]);
    if (map.Put(k, std::move(rows.root[i])))
      problems.push_back(fmt::format("配置表 {} 第 {} 行：键 {} 重复，后面的行替换了前面的行", table,
                                     rowNumbers[i], k));
  }
  for (auto& p : problems) {
    Log::LogErr(p);
    loadProblems_.push_back(std::move(p));
  }
}

bool ReadExcelHelper::LoadingExcelData(const std::string& assetsRoot) {
  // Both lists describe the latest call only.
  loadProblems_.clear();
  unreadableProblems_.clear();
  auto byId = [](const auto& r) { return r.Id; };
  LoadTable(assetsRoot, "T_Menu", foodDataDic_, byId);
  LoadTable(assetsRoot, "T_Food", foodItemDataDic_, byId);
  LoadTable(assetsRoot, "T_Move", stepMoveDataDic_, byId);
  LoadTable(assetsRoot, "T_Step", stepDataDic_, byId);
  LoadTable(assetsRoot, "T_End", stepEndDataDic_, byId);
  // Texts are looked up by the row's Key() instead of its Id, and chop rows further down by
  // FoodId, so rows with different Ids can still collide there.
  LoadTable(assetsRoot, "T_Language", languageDataDic_, [](const LanguageData& r) { return r.Key(); });
  LoadTable(assetsRoot, "T_Multilingual", multilingualDataDic_, byId);
  LoadTable(assetsRoot, "T_Guide", guideDataDic_, byId);
  LoadTable(assetsRoot, "T_ChopRowFoodItem", chopRowDic_, [](const ChopRowFoodItemData& r) { return r.FoodId; });
  LoadTable(assetsRoot, "T_Sound", soundDataDic_, byId);
  // Copied once all rows are in, so these lists follow the order in which keys first appeared,
  // without duplicates. A later change to the maps would not reach them.
  allFoodId_ = foodDataDic_.keys();
  guideIdList_ = guideDataDic_.keys();
  return loadProblems_.empty();
}

const FoodData* ReadExcelHelper::GetFoodDataById(int32_t id) const { return foodDataDic_.Find(id); }

// The -1 for an unknown dish passes a "gold >= price" test, so callers that compare must use an id
// known to exist; the order choice takes its ids from AllFoodId for this reason.
int32_t ReadExcelHelper::GetFoodDataPriceByFoodDataId(int32_t id) const {
  const FoodData* d = foodDataDic_.Find(id);
  return d ? d->Price : -1;
}

const StepMoveData* ReadExcelHelper::GetStepMoveDataById(int32_t id) const { return stepMoveDataDic_.Find(id); }

// A missing step is logged as well as returned as nullptr, unlike dishes, moves, step ends, guides
// and chop rows, whose lookups stay silent. Callers must check either way.
const StepData* ReadExcelHelper::GetStepDataById(int32_t id) const {
  const StepData* d = stepDataDic_.Find(id);
  if (!d) Log::LogErr(fmt::format("不包含指定Id的StepData： {} ", id));
  return d;
}

const FoodItemData* ReadExcelHelper::GetFoodItemDataById(int32_t id) const {
  const FoodItemData* d = foodItemDataDic_.Find(id);
  if (!d) Log::LogErr(fmt::format("不包含指定Id的FoodItemType： {} ", id));
  return d;
}

const StepEndData* ReadExcelHelper::GetStepEndDataById(int32_t id) const { return stepEndDataDic_.Find(id); }

const LanguageData* ReadExcelHelper::GetLanguageDataByName(const std::string& key) const {
  const LanguageData* d = languageDataDic_.Find(key);
  if (!d) Log::LogErr("集合中不包含指定的多语言文本：  key：  " + key);
  return d;
}

const MultilingualData* ReadExcelHelper::GetMultilingualDataById(int32_t id) const {
  const MultilingualData* d = multilingualDataDic_.Find(id);
  if (!d) Log::LogErr(fmt::format("不包含指定错误码的动态多语言： errcode: {}", id));
  return d;
}

const GuideData* ReadExcelHelper::GetGuideDataByGuideId(int32_t id) const { return guideDataDic_.Find(id); }

// Returns a reference because absence is an exception here; SoundClipName passes the same
// GameError on to its caller.
const SoundData& ReadExcelHelper::GetSoundDataById(int32_t id) const {
  const SoundData* d = soundDataDic_.Find(id);
  if (!d) throw GameError(fmt::format("不包含指定Id的声音资源：  soundId： {}", id));
  return *d;
}

std::string ReadExcelHelper::SoundClipName(int soundId) const { return GetSoundDataById(soundId).name; }

const std::string* ReadExcelHelper::ViewText(const std::string& key, bool chinese) const {
  const LanguageData* row = GetLanguageDataByName(key);
  // The condition chooses between two members of the stored row, so the address taken is that of
  // the map's own string and not of a temporary. An empty translation is therefore a valid pointer
  // to an empty string, distinct from nullptr for an unknown key.
  return row ? &(chinese ? row->CN : row->EN) : nullptr;
}

const std::string* ReadExcelHelper::MessageText(int code, bool chinese) const {
  const MultilingualData* row = GetMultilingualDataById(code);
  return row ? &(chinese ? row->CN : row->EN) : nullptr;
}

std::string ReadExcelHelper::ChopFoodItemIcon(int foodItemId, bool english) const {
  const FoodItemData* item = GetFoodItemDataById(foodItemId);
  // An unknown item gives an empty name after the lookup has logged it.
  return item ? item->IconFor(english) : std::string();
}

const ChopRowFoodItemData* ReadExcelHelper::GetChopRowFoodItemDataByFoodId(int32_t foodId) const {
  return chopRowDic_.Find(foodId);
}

}  // namespace lp
