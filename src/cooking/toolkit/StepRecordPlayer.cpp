/*
 * Picks an item player by the FoodType of the first record, hands it the records with a copy of
 * the stage, and keeps the closer it returns until CloseAll. Each play also gets a shared Out
 * entry that ties the offered item to its completion, which is how Offered skips finished items.
 * The table of players is shared by all instances, so a type must be registered before Play meets
 * it. The helpers beside it group and split records in order and turn frame time into capped bar
 * steps.
 */
#include "cooking/toolkit/StepRecordPlayer.h"

#include <algorithm>
#include <map>
#include <memory>

#include "cooking/toolkit/DropPlateFoodItem.h"
#include "shell/Log.h"

namespace lp {

namespace {

// FoodType 1: the plate slides in, the food is dragged onto the target, the plate leaves.
StepRecordPlayer::Closer PlayPlateFood(const std::vector<StepData>& records, const StepPlayStage& stage,
                                       StepRecordPlayer::Done done) {
  DropPlateFoodItem* plate = stage.plateFood;
  if (!plate) {
    Log::LogErr("这个操作台没有盘子上的食材, 不能放入: " + records.front().StepName);
    return nullptr;
  }
  plate->SetData(records.front(), stage.plateTarget, stage.targetTag, std::move(done), stage.onLanded, true,
                stage.hidePlateFood);
  plate->OnPlateEnterTween(stage.fingerTarget, nullptr);
  stage.Offer(plate->gameObject());
  return [plate] { plate->OnClose(); };
}

std::map<int32_t, StepRecordPlayer::ItemPlayer>& Players() {
  // Built on first use, so Register works from other files' start-up code whatever the
  // initialisation order, and FoodType 1 is already in place.
  static std::map<int32_t, StepRecordPlayer::ItemPlayer> players = {
      {static_cast<int32_t>(FoodType::Plate), PlayPlateFood}};
  return players;
}

}  // namespace

StepRecordPlayer::ItemPlayer StepRecordPlayer::Register(FoodType type, ItemPlayer player) {
  const int32_t key = static_cast<int32_t>(type);
  ItemPlayer previous;
  // The moved-from entry does not linger: the lines below either overwrite it or erase it.
  if (auto it = Players().find(key); it != Players().end()) previous = std::move(it->second);
  if (player) Players()[key] = std::move(player);
  else Players().erase(key);
  return previous;
}

bool StepRecordPlayer::IsRegistered(int32_t foodType) { return Players().count(foodType) != 0; }

bool StepRecordPlayer::Play(const std::vector<StepData>& records, const StepPlayStage& on, Done done) {
  if (records.empty()) {
    Log::LogErr("没有要放入的步骤数据");
    return false;
  }
  const int32_t type = records.front().FoodType;
  auto it = Players().find(type);
  if (it == Players().end()) {
    Log::LogErr(fmt::format("没有处理这种食材类型的物品: FoodType {} ({})", type, records.front().StepName));
    return false;
  }
  // One completion, however often an item reports; the item is out until then.
  auto out = std::make_shared<Out>();
  out_.push_back(out);
  // Copying a std::function copies its captures, so the Done sits behind a shared pointer: all
  // copies of `report` see the same one emptied.
  auto once = std::make_shared<Done>(std::move(done));
  Done report = [once, out] {
    out->done = true;
    if (!*once) return;
    // Taken out before it runs, so a second report made from inside d() finds nothing left to
    // call.
    Done d = std::move(*once);
    *once = nullptr;
    d();
  };
  StepPlayStage staged = on;
  // Held weakly, so the entry does not keep the object alive; Offered skips it once it is gone.
  staged.offer = [out](GameObject* item) { out->item = item->weak(); };
  if (Closer close = it->second(records, staged, std::move(report))) closers_.push_back(std::move(close));
  return true;
}

void StepRecordPlayer::CloseAll() {
  // The list is moved to a local first, so a closer that calls Play or CloseAll does not change
  // the vector being walked.
  std::vector<Closer> closers = std::move(closers_);
  closers_.clear();
  out_.clear();
  for (auto& close : closers) close();
}

OrderedMap<int32_t, std::vector<StepData>> StepRecordPlayer::GroupByOpportunity(const std::vector<StepData>& records) {
  OrderedMap<int32_t, std::vector<StepData>> groups;
  for (const StepData& r : records) {
    std::vector<StepData> group;
    // The group is copied, extended and put back: Opportunities 2, 1, 2 give group 2 with two
    // records, then group 1 with one.
    if (const auto* existing = groups.Find(r.Opportunity)) group = *existing;
    group.push_back(r);
    groups.Put(r.Opportunity, std::move(group));
  }
  return groups;
}

StepRecordPlayer::Split StepRecordPlayer::SplitRelish(const std::vector<StepData>& records) {
  Split out;
  for (const StepData& r : records)
    (r.FoodType == static_cast<int32_t>(FoodType::Relish) ? out.relish : out.food).push_back(r);
  return out;
}

int TimedProgress::Advance(float dt) {
  timer += dt;
  // Sixty frames of 1/60 s are a full second, whatever the float sum says.
  if (timer < 1.0f - 1e-4f) return 0;
  // Surplus time is dropped, not carried over: a single frame of 2.5 s gives one step, not two.
  timer = 0;
  if (Full()) return 0;
  // The cap matters for steps that do not divide 100: with a step of 30 the bar goes from 90 to
  // 100, not 120.
  value = std::min(kFull, value + step);
  return 1;
}

}  // namespace lp
