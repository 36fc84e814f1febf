/*
 * Loads the content tables and atlas indexes under one assets folder into a Checker, then runs its
 * checks one after another, each adding text lines to a shared list of problems. Run fixes the
 * order: tables are read first, then indexed by id, then checked, and CheckMenu comes before
 * CheckSteps because it records which dish owns which step. A finding does not stop the run; a bad
 * reference is reported and skipped, so one call gathers problems from all the tables. The cooking
 * rules are applied per dish and kind, on the steps that CheckMenu resolved from the dish's StepId
 * list.
 */
#include "data/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/CookFoodStepType.h"
#include "data/IdList.h"
#include "data/JsonUtils.h"
#include "data/TableReader.h"
#include "engine/core/Log.h"
#include "shell/SoundId.h"
#include "shell/UIType.h"

namespace lp {

namespace {

namespace fs = std::filesystem;

// Message codes the game's code names (ErrorCode and the few used directly).
constexpr int32_t kMessageCodes[] = {10000, 10001, 10002, 10021, 10022, 10023, 10024, 10026,
                                     10028, 10029, 10030, 10031, 10034, 10041, 10047, 10048,
                                     10049, 10053, 10054, 10071, 10072, 10081, 10082, 10083, 10084,
                                     10085, 10086, 10090, 10091, 10092, 10093, 10094};
// Dishes whose packet-stuffing kind has its own icon record (dish -> T_Move id).
const std::map<int32_t, int32_t> kPacketIcons = {{6, 15}, {4, 16}, {15, 17}, {13, 18}};
// Appears only in the text of the PressureNoodle message; the check itself accepts any BiaoPi
// other than 0.
constexpr int32_t kNoodleBiaoPi = 10201;
// (dish, kind) -> the food item whose pieces take the end sprite at the finish;
// the pieces match by CreatePic or AfterPic.
const std::map<std::pair<int32_t, int32_t>, int32_t> kEndSpritePieces = {
    {{5, 2}, 10234}, {{9, 2}, 10196}, {{18, 2}, 10226}, {{11, 10}, 10208}, {{16, 10}, 10156}};
// Bounds both the search for missing dishes and the range check in CheckMenu. The message of that
// range check spells out 20, so the two must change together.
constexpr int32_t kMaxDishes = 20;

// One loaded table. A missing file leaves rows empty and present false, so loops over the rows do
// nothing, while checks that look for absent ids must test present first.
template <class T>
struct Table {
  std::string name;
  std::vector<T> rows;
  // Runs parallel to rows: entry i is the number to print for rows[i]. Reordering or erasing rows
  // alone would make messages point at the wrong row.
  std::vector<size_t> rowNumbers;
  bool present = false;
};

// Reads the whole file, wraps it and hands it to ParseTable, which also gets the problem list and
// the row numbers to fill. A file that cannot be opened costs one problem and gives an empty
// table.
template <class T>
Table<T> ReadTable(const std::string& root, const std::string& name, std::vector<std::string>& out) {
  Table<T> t;
  t.name = name;
  std::string path = root + "/ExcelDatas/" + name + ".json";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    out.push_back(fmt::format("{}: table file missing ({})", name, path));
    return t;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  // A UTF-8 byte order mark has to go before the wrapping, since JsonConver puts text in front of
  // it and the mark would then sit inside the JSON.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  // Set once the file is read, before parsing, so a table whose rows fail to parse still counts as
  // present and its missing ids are reported.
  t.present = true;
  Root<T> parsed = ParseTable<T>(name, JsonUtils::JsonConver(text), out, &t.rowNumbers);
  t.rows = std::move(parsed.root);
  return t;
}

// A sprite index of one atlas, or none when the asset build has not made it.
struct Atlas {
  std::string name;
  // No value means the names are unknown, and Has then accepts any sprite. An empty set is
  // different: the index was read but lists nothing, so Has rejects each name.
  std::optional<std::set<std::string>> sprites;
  bool Has(const std::string& sprite) const { return !sprites || sprites->count(sprite); }
};

// A missing index is only logged, while a malformed one is a problem. Both return without a sprite
// set, so one bad index does not lead to a further problem for each sprite name looked up in it.
Atlas LoadAtlas(const std::string& root, const std::string& name, std::vector<std::string>& out) {
  Atlas a{name, std::nullopt};
  std::string path = root + "/Texture/" + name + ".json";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::Info("content check: no atlas index {}, its sprite names are not checked", path);
    return a;
  }
  // The last argument turns exceptions off; a syntax error gives a discarded value, which the next
  // test catches.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object()) {
    out.push_back(fmt::format("Texture/{}.json: not an atlas index with a \"sprites\" object", name));
    return a;
  }
  a.sprites.emplace();
  for (auto it = doc["sprites"].begin(); it != doc["sprites"].end(); ++it) a.sprites->insert(it.key());
  return a;
}

// Holds the state of one run. The problem list and the indexes are never cleared, so an object
// serves a single call of Run.
class Checker {
 public:
  explicit Checker(std::string root) : root_(std::move(root)) {}
  std::vector<std::string> Run();

 private:
  // Here i is an index into t.rows, not the printed row number, and must belong to the same table
  // t. A line reads like "T_Step row 7 (Id 12) field BiaoPi: ...".
  template <class T>
  void Problem(const Table<T>& t, size_t i, int32_t id, const char* field, const std::string& what) {
    out_.push_back(fmt::format("{} row {} (Id {}) field {}: {}", t.name, t.rowNumbers[i], id, field, what));
  }
  void IndexTables();
  void CheckMenu();
  void CheckDishKinds(size_t row, const FoodData& dish, const std::vector<int32_t>& kinds,
                      const std::vector<const StepData*>& steps);
  void CheckKindRules(size_t row, const FoodData& dish, int32_t kind, const std::vector<const StepData*>& steps);
  void CheckSteps();
  void CheckFoods();
  void CheckEnds();
  void CheckMoves();
  void CheckTexts();
  void CheckGuide();
  void CheckChopRows();
  void CheckSounds();
  bool FoodExists(int32_t id) const { return foods_.count(id) != 0; }
  void StepFood(size_t i, const StepData& s, const char* field, int32_t id, bool required);

  std::string root_;
  std::vector<std::string> out_;
  Table<FoodData> menu_;
  Table<FoodItemData> food_;
  Table<StepMoveData> move_;
  Table<StepData> step_;
  Table<StepEndData> end_;
  Table<LanguageData> language_;
  Table<MultilingualData> messages_;
  Table<GuideData> guide_;
  Table<ChopRowFoodItemData> chopRows_;
  Table<SoundData> sound_;
  // These maps point into the rows vectors of the tables above. The vectors must not grow, shrink
  // or be reassigned once IndexTables has run, or the pointers dangle.
  std::map<int32_t, const FoodItemData*> foods_;
  std::map<int32_t, const StepData*> steps_;
  std::map<int32_t, const StepEndData*> ends_;
  std::map<int32_t, const FoodData*> dishes_;
  // Filled by CheckMenu and read by CheckSteps to find steps that no dish lists. The first dish to
  // list a step stays its owner.
  std::map<int32_t, int32_t> stepOwner_;  // step id -> dish that lists it
  Atlas foodAtlas_, dishAtlas_, moveAtlas_, digitAtlas_;
};

std::vector<std::string> Checker::Run() {
  menu_ = ReadTable<FoodData>(root_, "T_Menu", out_);
  food_ = ReadTable<FoodItemData>(root_, "T_Food", out_);
  move_ = ReadTable<StepMoveData>(root_, "T_Move", out_);
  step_ = ReadTable<StepData>(root_, "T_Step", out_);
  end_ = ReadTable<StepEndData>(root_, "T_End", out_);
  language_ = ReadTable<LanguageData>(root_, "T_Language", out_);
  messages_ = ReadTable<MultilingualData>(root_, "T_Multilingual", out_);
  guide_ = ReadTable<GuideData>(root_, "T_Guide", out_);
  chopRows_ = ReadTable<ChopRowFoodItemData>(root_, "T_ChopRowFoodItem", out_);
  sound_ = ReadTable<SoundData>(root_, "T_Sound", out_);
  foodAtlas_ = LoadAtlas(root_, "ChopFoodItem_Texture", out_);
  dishAtlas_ = LoadAtlas(root_, "Food_Texture", out_);
  moveAtlas_ = LoadAtlas(root_, "StepMoveIcon_Texture", out_);
  digitAtlas_ = LoadAtlas(root_, "ChopTipsNum_Texture", out_);
  IndexTables();
  CheckMenu();
  CheckSteps();
  CheckFoods();
  CheckEnds();
  CheckMoves();
  CheckTexts();
  CheckGuide();
  CheckChopRows();
  CheckSounds();
  // The digit sprites are named in code and not in a table, so they are checked here:
  // qiecaijiemian_1_0 to qiecaijiemian_1_4.
  for (int n = 0; n <= 4; ++n) {
    std::string name = fmt::format("qiecaijiemian_1_{}", n);
    if (!digitAtlas_.Has(name))
      out_.push_back(fmt::format("Texture/ChopTipsNum_Texture: chopping digit sprite \"{}\" missing", name));
  }
  return out_;
}

// Maps each key to the address of its row. emplace does not overwrite, so with ids 5, 7, 5 the
// third row is reported and 5 still leads to the first row; lookups elsewhere see that earlier
// row.
template <class T, class K, class KeyFn>
void IndexUnique(const Table<T>& t, std::map<K, const T*>& index, KeyFn key, const char* field,
                 std::vector<std::string>& out) {
  for (size_t i = 0; i < t.rows.size(); ++i) {
    auto k = key(t.rows[i]);
    if (!index.emplace(k, &t.rows[i]).second)
      out.push_back(fmt::format("{} row {} field {}: key {} repeats an earlier row", t.name, t.rowNumbers[i],
                                field, k));
  }
}

void Checker::IndexTables() {
  auto id = [](const auto& r) { return r.Id; };
  IndexUnique(food_, foods_, id, "Id", out_);
  IndexUnique(step_, steps_, id, "Id", out_);
  IndexUnique(end_, ends_, id, "Id", out_);
  IndexUnique(menu_, dishes_, id, "Id", out_);
}

// Writes ids in the same "1,2,10" form as the Step field, so a message can set the two side by
// side.
std::string Join(const std::vector<int32_t>& ids) {
  std::string s;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i) s += ',';
    s += std::to_string(ids[i]);
  }
  return s;
}

// Checks each dish row by itself, then follows its three id lists. Unreadable list entries are
// reported and dropped, and the rest of the list is still checked.
void Checker::CheckMenu() {
  // Without this return a missing menu file would add a further problem for each of the dish ids.
  if (!menu_.present) return;
  for (int32_t d = 1; d <= kMaxDishes; ++d)
    if (!dishes_.count(d)) out_.push_back(fmt::format("T_Menu field Id: dish {} has no row", d));
  for (size_t i = 0; i < menu_.rows.size(); ++i) {
    const FoodData& dish = menu_.rows[i];
    if (dish.Id < 1 || dish.Id > kMaxDishes) Problem(menu_, i, dish.Id, "Id", "dish ids are 1 to 20");
    if (dish.CN_MenuName.empty()) Problem(menu_, i, dish.Id, "CN_MenuName", "empty");
    if (dish.En_MenuName.empty()) Problem(menu_, i, dish.Id, "En_MenuName", "empty");
    if (dish.Icon.empty()) Problem(menu_, i, dish.Id, "Icon", "empty");
    else if (!dishAtlas_.Has(dish.Icon))
      Problem(menu_, i, dish.Id, "Icon", fmt::format("sprite \"{}\" not in atlas Food_Texture", dish.Icon));
    if (dish.Price < 0) Problem(menu_, i, dish.Id, "Price", "negative");
    if (dish.SellPrice <= 0) Problem(menu_, i, dish.Id, "SellPrice", "a dish must pay something");

    std::vector<std::string> bad;
    std::vector<int32_t> kinds = ParseIdList(dish.Step, &bad);
    for (const auto& b : bad) Problem(menu_, i, dish.Id, "Step", fmt::format("\"{}\" is not a number", b));
    if (kinds.empty()) Problem(menu_, i, dish.Id, "Step", "no cooking kind");
    std::set<int32_t> seen;
    for (int32_t k : kinds) {
      if (!IsCookFoodStepType(k)) Problem(menu_, i, dish.Id, "Step", fmt::format("{} is not a cooking kind", k));
      if (!seen.insert(k).second) Problem(menu_, i, dish.Id, "Step", fmt::format("kind {} occurs twice", k));
    }

    bad.clear();
    std::vector<int32_t> stepIds = ParseIdList(dish.StepId, &bad);
    for (const auto& b : bad) Problem(menu_, i, dish.Id, "StepId", fmt::format("\"{}\" is not a number", b));
    // Holds only the steps found in T_Step, in StepId order; CheckDishKinds depends on that order.
    std::vector<const StepData*> steps;
    for (int32_t sid : stepIds) {
      auto it = steps_.find(sid);
      if (it == steps_.end()) {
        Problem(menu_, i, dish.Id, "StepId", fmt::format("step {} is not in T_Step", sid));
        continue;
      }
      // If dish 3 lists step 12 and dish 5 lists it again, emplace fails for dish 5, the owner is
      // still 3, and the problem goes to dish 5. The second test keeps a step repeated within one
      // dish from being reported as shared.
      if (!stepOwner_.emplace(sid, dish.Id).second && stepOwner_[sid] != dish.Id)
        Problem(menu_, i, dish.Id, "StepId", fmt::format("step {} is listed by dish {} too", sid, stepOwner_[sid]));
      if (it->second->MenuId != dish.Id)
        Problem(menu_, i, dish.Id, "StepId", fmt::format("step {} has MenuId {}", sid, it->second->MenuId));
      // A step with the wrong MenuId is still kept, so the order and kind rules below are judged
      // on the list the dish really names.
      steps.push_back(it->second);
    }

    bad.clear();
    std::vector<int32_t> endIds = ParseIdList(dish.StepEnd, &bad);
    for (const auto& b : bad) Problem(menu_, i, dish.Id, "StepEnd", fmt::format("\"{}\" is not a number", b));
    // Only the readable entries are counted on both sides. A Step of "1,2,10" needs three end
    // records.
    if (endIds.size() != kinds.size())
      Problem(menu_, i, dish.Id, "StepEnd",
              fmt::format("{} end records for {} kinds (one per entry of Step)", endIds.size(), kinds.size()));
    for (int32_t eid : endIds) {
      auto it = ends_.find(eid);
      if (it == ends_.end()) Problem(menu_, i, dish.Id, "StepEnd", fmt::format("end record {} is not in T_End", eid));
      else if (it->second->MenuId != dish.Id)
        Problem(menu_, i, dish.Id, "StepEnd", fmt::format("end record {} has MenuId {}", eid, it->second->MenuId));
    }
    CheckDishKinds(i, dish, kinds, steps);
  }
}

// Rebuilds the kind order from the steps and compares it with Step, then applies each kind's rules
// to its own group of steps.
void Checker::CheckDishKinds(size_t row, const FoodData& dish, const std::vector<int32_t>& kinds,
                             const std::vector<const StepData*>& steps) {
  // The sequencer groups the steps by StepOrder in order of first appearance;
  // that order must be the dish's Step order.
  std::vector<int32_t> order;
  // Steps with StepOrder 1, 1, 2, 1, 10 give the order 1, 2, 10; the later 1 joins the first group
  // and is not seen as a new kind.
  std::map<int32_t, std::vector<const StepData*>> byKind;
  for (const StepData* s : steps) {
    if (!byKind.count(s->StepOrder)) order.push_back(s->StepOrder);
    byKind[s->StepOrder].push_back(s);
  }
  if (order != kinds)
    Problem(menu_, row, dish.Id, "StepId",
            fmt::format("steps come in kind order {} but Step is {}", Join(order), dish.Step));
  for (int32_t k : kinds) {
    // A kind without steps has already made the two orders differ. Skipping it also keeps the
    // promise that CheckKindRules gets at least one step.
    if (!byKind.count(k)) continue;
    CheckKindRules(row, dish, k, byKind[k]);
  }
  if (std::count(kinds.begin(), kinds.end(), 5) && !std::count(kinds.begin(), kinds.end(), 4))
    Problem(menu_, row, dish.Id, "Step", "the grill (5) shows the skewers of a kebab step (4), which is missing");
}

// Needs a non-empty steps list, since many rules read steps.front(). Problems are filed under the
// dish's row in T_Menu, with the step id in the text.
void Checker::CheckKindRules(size_t row, const FoodData& dish, int32_t kind,
                             const std::vector<const StepData*>& steps) {
  auto problem = [&](const StepData* s, const std::string& what) {
    Problem(menu_, row, dish.Id, "StepId", fmt::format("step {} (kind {}): {}", s->Id, kind, what));
  };
  auto allowed = [&](std::initializer_list<int32_t> types) {
    for (const StepData* s : steps)
      if (std::find(types.begin(), types.end(), s->FoodType) == types.end())
        problem(s, fmt::format("FoodType {} is not played by this kind", s->FoodType));
  };
  // Collects the steps that share one Opportunity value. The map sorts by that value, so groups
  // are visited in rising order, and steps within a group keep the dish's order.
  auto groups = [&]() {
    std::map<int32_t, std::vector<const StepData*>> g;
    for (const StepData* s : steps) g[s->Opportunity].push_back(s);
    return g;
  };
  // Accepts 5, 10 and so on up to 95, and 0 only when zeroAllowed is set; 12 and 100 are reported.
  // The test for negative values is needed because -5 % 5 is also 0.
  auto progressValues = [&](bool zeroAllowed) {
    for (const StepData* s : steps)
      if (s->Opportunity % 5 != 0 || s->Opportunity >= 100 || s->Opportunity < 0 ||
          (!zeroAllowed && s->Opportunity == 0))
        problem(s, fmt::format("Opportunity {} is never reached (multiples of 5{} below 100)", s->Opportunity,
                               zeroAllowed ? " from 0" : " from 5"));
  };
  // Applies only to the dish and kind pairs listed in kEndSpritePieces. For dish 5 and kind 2, at
  // least one step must have 10234 as CreatePic or AfterPic.
  auto endPiece = kEndSpritePieces.find({dish.Id, kind});
  if (endPiece != kEndSpritePieces.end() &&
      std::none_of(steps.begin(), steps.end(), [&](const StepData* s) {
        return s->CreatePic == endPiece->second || s->AfterPic == endPiece->second;
      }))
    problem(steps.front(), fmt::format("no step shows {} as CreatePic or AfterPic, so no piece takes the end sprite",
                                       endPiece->second));
  // Kinds with no rules of their own, such as Bake and Frozen, end in the default branch, as do
  // numbers that are no kind at all; CheckMenu has reported those.
  switch (static_cast<CookFoodStepType>(kind)) {
    case CookFoodStepType::StirFry: {
      allowed({1, 2, 3, 4, 5, 7});
      progressValues(true);
      auto g = groups();
      if (!g.count(0)) problem(steps.front(), "no group at Opportunity 0: nothing starts when the fire is lit");
      for (auto& [opp, list] : g) {
        // FoodType 2 is a relish. A group may be all relishes or have none, and one that holds
        // both is reported once, on its first step.
        bool relish = std::any_of(list.begin(), list.end(), [](auto* s) { return s->FoodType == 2; });
        bool other = std::any_of(list.begin(), list.end(), [](auto* s) { return s->FoodType != 2; });
        if (relish && other) problem(list.front(), fmt::format("group {} mixes relishes with food: only the relishes play", opp));
      }
      if (dish.Id == 8)
        for (const StepData* s : steps)
          if (s->FoodType != 2 && (s->BiaoPi == 0 || s->AfterPic == 0))
            problem(s, "dish 8's wok shows BiaoPi under AfterPic: both are needed");
      break;
    }
    case CookFoodStepType::Cook: {
      allowed({1, 2, 3, 4, 5, 7});
      progressValues(true);
      if (!groups().count(0)) problem(steps.front(), "no group at Opportunity 0: the pot's lid never goes on");
      break;
    }
    case CookFoodStepType::ManualStirring:
      allowed({1, 2, 3, 4, 5});
      break;
    case CookFoodStepType::Barbecue: {
      allowed({2, 6});
      progressValues(false);
      // The first step decides whether the group is sauce (6) or seasoning (2), and the others are
      // compared with it. For types 6, 2 the second step is reported.
      for (auto& [opp, list] : groups()) {
        bool brush = list.front()->FoodType == 6;
        for (auto* s : list)
          if ((s->FoodType == 6) != brush)
            problem(s, fmt::format("group {} mixes seasoning and sauce: only its first kind plays", opp));
        if (brush && list.size() > 1) problem(list[1], fmt::format("group {} brushes only its first sauce", opp));
      }
      break;
    }
    case CookFoodStepType::kebab:
      // With five or more steps the fifth one, steps[4], is named as the first without a plate.
      if (steps.size() > 4) problem(steps[4], "the kebab view has four plates");
      for (const StepData* s : steps)
        if (s->AfterPic == 0) problem(s, "AfterPic (the piece on the skewer) is missing");
      break;
    case CookFoodStepType::BlenderStirring: {
      allowed({1, 3, 7});
      // The limit is on the sum over all ingredients, not on a single one: 20 and 30 pass with 50,
      // while 20 and 35 are reported with 55.
      int32_t sum = 0;
      for (const StepData* s : steps) sum += s->Opportunity;
      if (sum > 50) problem(steps.front(), fmt::format("ingredients add {} to the bar before blending (at most 50)", sum));
      break;
    }
    case CookFoodStepType::PacketStuffing: {
      allowed({1, 5, 6, 7});
      const StepData* first = steps.front();
      if (first->BiaoPi == 0) problem(first, "the first filling names no wrapper (BiaoPi)");
      if (first->Num < 0) problem(first, "Num (pieces to make) is negative");
      // Stops before the last step, which may be a pouring bowl. Writing i + 1 < size avoids
      // subtracting from an unsigned size.
      for (size_t i = 0; i + 1 < steps.size(); ++i)
        if (steps[i]->FoodType == 7) problem(steps[i], "a pouring bowl (7) continues only as the last filling");
      break;
    }
    case CookFoodStepType::PressureNoodle:
      if (steps.front()->BiaoPi == 0)
        problem(steps.front(), fmt::format("BiaoPi is needed: {} for noodles, else the portion picture", kNoodleBiaoPi));
      break;
    case CookFoodStepType::Fried:
      // Only the first step's Opportunity is looked at for this kind, and 0 is accepted.
      if (steps.front()->Opportunity % 5 != 0 || steps.front()->Opportunity >= 100 || steps.front()->Opportunity < 0)
        problem(steps.front(), fmt::format("Opportunity {} is never reached", steps.front()->Opportunity));
      break;
    case CookFoodStepType::Chop:
    case CookFoodStepType::Peel:
    case CookFoodStepType::Grater:
      for (const StepData* s : steps)
        if (s->AfterPic == 0) problem(s, "AfterPic (the food shown on the plate) is missing");
      break;
    default:
      break;
  }
}

// An id of 0 means the field is not set, which is a problem only when required is true. Other ids
// must exist in T_Food.
void Checker::StepFood(size_t i, const StepData& s, const char* field, int32_t id, bool required) {
  if (id == 0) {
    if (required) Problem(step_, i, s.Id, field, "no food item");
    return;
  }
  if (!FoodExists(id)) Problem(step_, i, s.Id, field, fmt::format("food item {} is not in T_Food", id));
}

// Goes through T_Step itself, so it also covers steps that no dish lists, which the dish checks
// never reach. Needs stepOwner_ as filled by CheckMenu.
void Checker::CheckSteps() {
  for (size_t i = 0; i < step_.rows.size(); ++i) {
    const StepData& s = step_.rows[i];
    if (!IsCookFoodStepType(s.StepOrder))
      Problem(step_, i, s.Id, "StepOrder", fmt::format("{} is not a cooking kind", s.StepOrder));
    if (s.FoodType < 1 || s.FoodType > 7)
      Problem(step_, i, s.Id, "FoodType", fmt::format("{} is not 1 to 7", s.FoodType));
    StepFood(i, s, "StepFoodId", s.StepFoodId, true);
    StepFood(i, s, "CreatePic", s.CreatePic, false);
    StepFood(i, s, "AfterPic", s.AfterPic, false);
    StepFood(i, s, "BiaoPi", s.BiaoPi, false);
    // Accepts 20000 to 39999. An id of 0 is left out because StepFood has just reported it.
    if (s.FoodType == 2 && s.StepFoodId != 0 && (s.StepFoodId < 20000 || s.StepFoodId >= 40000))
      Problem(step_, i, s.Id, "StepFoodId", "a relish (FoodType 2) is a sauce 2xxxx or a seasoning 3xxxx");
    // Without the menu table no step has an owner, and each row would be reported for that one
    // cause.
    if (menu_.present && !stepOwner_.count(s.Id))
      Problem(step_, i, s.Id, "Id", "no dish lists this step");
  }
}

void Checker::CheckFoods() {
  for (size_t i = 0; i < food_.rows.size(); ++i) {
    const FoodItemData& f = food_.rows[i];
    if (f.Id < 10000 || f.Id > 99999) Problem(food_, i, f.Id, "Id", "food item ids have five digits");
    if (f.Icon.empty()) Problem(food_, i, f.Id, "Icon", "empty");
    else if (!foodAtlas_.Has(f.Icon))
      Problem(food_, i, f.Id, "Icon", fmt::format("sprite \"{}\" not in atlas ChopFoodItem_Texture", f.Icon));
    // Icon_EN may be empty, because IconFor then falls back to Icon.
    if (!f.Icon_EN.empty() && !foodAtlas_.Has(f.Icon_EN))
      Problem(food_, i, f.Id, "Icon_EN", fmt::format("sprite \"{}\" not in atlas ChopFoodItem_Texture", f.Icon_EN));
  }
}

// Starts from the end records, while CheckMenu starts from the dishes, so a record that no dish
// lists is checked here too.
void Checker::CheckEnds() {
  for (size_t i = 0; i < end_.rows.size(); ++i) {
    const StepEndData& e = end_.rows[i];
    if (!FoodExists(e.EndId)) Problem(end_, i, e.Id, "EndId", fmt::format("food item {} is not in T_Food", e.EndId));
    if (!dishes_.count(e.MenuId)) Problem(end_, i, e.Id, "MenuId", fmt::format("dish {} is not in T_Menu", e.MenuId));
  }
}

void Checker::CheckMoves() {
  if (!move_.present) return;
  std::set<int32_t> ids;
  for (size_t i = 0; i < move_.rows.size(); ++i) {
    const StepMoveData& m = move_.rows[i];
    ids.insert(m.Id);
    if (m.Id < 1 || m.Id > 18) Problem(move_, i, m.Id, "Id", "step icons are 1 to 18");
    if (m.Icon.empty()) Problem(move_, i, m.Id, "Icon", "empty");
    else if (!moveAtlas_.Has(m.Icon))
      Problem(move_, i, m.Id, "Icon", fmt::format("sprite \"{}\" not in atlas StepMoveIcon_Texture", m.Icon));
  }
  for (int32_t id = 1; id <= 18; ++id)
    if (!ids.count(id)) out_.push_back(fmt::format("T_Move field Id: icon record {} has no row", id));
  for (auto [dish, icon] : kPacketIcons) {
    auto it = dishes_.find(dish);
    // A dish whose Step has no readable kind is passed over, as CheckMenu has already reported it.
    if (it != dishes_.end() && !ParseIdList(it->second->Step).empty()) {
      auto kinds = ParseIdList(it->second->Step);
      if (std::find(kinds.begin(), kinds.end(), 8) == kinds.end())
        out_.push_back(fmt::format("T_Menu (Id {}) field Step: the dish has its own packet-stuffing icon {} "
                                   "but no packet-stuffing kind (8)", dish, icon));
    }
  }
}

// Takes the text between the first and second "&" of each view key, so "a&ShopView&b" gives
// "ShopView". Tables refer to views by this middle part.
std::set<std::string> ViewNames() {
  std::set<std::string> names;
  for (const auto& key : UIType::AllView()) {
    // With no "&" in the key, a is npos and a + 1 wraps to 0; the second search then finds nothing
    // either, and the key is dropped.
    auto a = key.find('&');
    auto b = key.find('&', a + 1);
    if (a != std::string::npos && b != std::string::npos) names.insert(key.substr(a + 1, b - a - 1));
  }
  return names;
}

void Checker::CheckTexts() {
  std::set<std::string> views = ViewNames();
  std::set<std::string> keys;
  for (size_t i = 0; i < language_.rows.size(); ++i) {
    const LanguageData& l = language_.rows[i];
    if (!views.count(l.ViewName))
      Problem(language_, i, l.Id, "ViewName", fmt::format("\"{}\" is not the name of a view", l.ViewName));
    if (l.TextGameObjName.empty()) Problem(language_, i, l.Id, "TextGameObjName", "empty");
    if (l.CN.empty()) Problem(language_, i, l.Id, "CN", "empty");
    if (l.EN.empty()) Problem(language_, i, l.Id, "EN", "empty");
    // Uniqueness is judged on view and object name together, so two views may each have a text
    // object of the same name.
    if (!keys.insert(l.Key()).second)
      Problem(language_, i, l.Id, "TextGameObjName", fmt::format("key \"{}\" repeats an earlier row", l.Key()));
  }
  std::set<int32_t> codes;
  for (size_t i = 0; i < messages_.rows.size(); ++i) {
    const MultilingualData& m = messages_.rows[i];
    if (!codes.insert(m.Id).second) Problem(messages_, i, m.Id, "Id", "repeats an earlier row");
    if (m.CN.empty()) Problem(messages_, i, m.Id, "CN", "empty");
    if (m.EN.empty()) Problem(messages_, i, m.Id, "EN", "empty");
  }
  if (messages_.present)
    for (int32_t code : kMessageCodes)
      if (!codes.count(code)) out_.push_back(fmt::format("T_Multilingual field Id: message {} has no row", code));
}

void Checker::CheckGuide() {
  std::set<std::string> views = ViewNames();
  std::set<int32_t> ids;
  for (size_t i = 0; i < guide_.rows.size(); ++i) {
    const GuideData& g = guide_.rows[i];
    // Recorded before the other tests, so a step with a bad view or path still counts in the
    // numbering check below.
    ids.insert(g.Id);
    if (!views.count(g.View)) Problem(guide_, i, g.Id, "View", fmt::format("\"{}\" is not the name of a view", g.View));
    if (g.Follow.empty()) {
      Problem(guide_, i, g.Id, "Follow", "empty path");
      continue;
    }
    size_t start = 0;
    // Splits the path by hand to catch empty names: "Panel&&Close" gives "Panel", "" and "Close".
    // After a trailing "&", start equals the length, and substr returns an empty part that is
    // reported as well.
    while (true) {
      size_t amp = g.Follow.find('&', start);
      std::string part = g.Follow.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
      if (part.empty()) Problem(guide_, i, g.Id, "Follow", fmt::format("\"{}\" has an empty child name", g.Follow));
      if (amp == std::string::npos) break;
      start = amp + 1;
    }
  }
  // The set is sorted, so ids 1, 2, 4 stop at 4 with step 3 named as missing. Only the first gap
  // is reported, because later ids would no longer match the count.
  int32_t expected = 1;
  for (int32_t id : ids) {
    if (id != expected) {
      out_.push_back(fmt::format("T_Guide field Id: steps must run 1, 2, 3 ...; step {} is missing", expected));
      break;
    }
    ++expected;
  }
}

void Checker::CheckChopRows() {
  for (size_t i = 0; i < chopRows_.rows.size(); ++i) {
    const ChopRowFoodItemData& c = chopRows_.rows[i];
    auto dish = dishes_.find(c.FoodId);
    if (dish == dishes_.end()) {
      Problem(chopRows_, i, c.Id, "FoodId", fmt::format("dish {} is not in T_Menu", c.FoodId));
      continue;
    }
    std::vector<std::string> bad;
    auto items = ParseIdList(c.FoodItemIdString, &bad);
    for (const auto& b : bad) Problem(chopRows_, i, c.Id, "FoodItemIdString", fmt::format("\"{}\" is not a number", b));
    // Holds the StepFoodId of the dish's Chop steps (StepOrder 1). Bad or unknown step ids are
    // passed over silently, since CheckMenu reports them.
    std::set<int32_t> chopped;
    for (int32_t sid : ParseIdList(dish->second->StepId)) {
      auto s = steps_.find(sid);
      if (s != steps_.end() && s->second->StepOrder == 1) chopped.insert(s->second->StepFoodId);
    }
    for (int32_t id : items)
      if (!chopped.count(id))
        Problem(chopRows_, i, c.Id, "FoodItemIdString",
                fmt::format("food item {} is not chopped in dish {}", id, c.FoodId));
  }
}

void Checker::CheckSounds() {
  std::string folder = root_ + "/Sound";
  std::error_code ec;
  // The error_code overloads return false and do not throw, so a missing or unreadable folder
  // simply turns the clip search off. Names and ids are still checked.
  bool haveClips = fs::is_directory(folder, ec);
  if (!haveClips) log::Info("content check: no folder {}, sound clips are not checked", folder);
  std::set<int32_t> ids;
  for (size_t i = 0; i < sound_.rows.size(); ++i) {
    const SoundData& s = sound_.rows[i];
    if (!ids.insert(s.Id).second) Problem(sound_, i, s.Id, "Id", "repeats an earlier row");
    if (s.name.empty()) {
      Problem(sound_, i, s.Id, "name", "empty");
      continue;
    }
    if (!haveClips) continue;
    bool found = false;
    // The empty extension lets a name carry its own, so both "click" and "click.wav" can match the
    // file click.wav.
    for (const char* ext : {"", ".wav", ".ogg", ".mp3"})
      if (fs::is_regular_file(folder + "/" + s.name + ext, ec)) found = true;
    if (!found) Problem(sound_, i, s.Id, "name", fmt::format("no clip Sound/{} (.wav, .ogg, .mp3)", s.name));
  }
  if (sound_.present)
    for (int32_t id : SoundId::All)
      if (!ids.count(id)) out_.push_back(fmt::format("T_Sound field Id: sound {} is played by the game but has no row", id));
}

}  // namespace

// Uses a fresh Checker for each call, so no results carry over from one call to the next.
std::vector<std::string> CheckContent(const std::string& assetsRoot) { return Checker(assetsRoot).Run(); }

}  // namespace lp
