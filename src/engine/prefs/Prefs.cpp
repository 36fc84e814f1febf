/*
 * Serves settings from memory and writes changes to the database in batches. Setters update
 * values_ and mark the key in pending_, where a pending key without a value stands for a delete;
 * DeleteAll sets clearPending_ instead. Open takes the lock before touching the database, then
 * merges the stored rows beneath changes already made. If writing is impossible, Save retries the
 * opening at intervals unless lasting_ rules it out, and Close makes a final attempt before
 * resetting the state.
 */
#include "engine/prefs/Prefs.h"

#include <charconv>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/DamagedStore.h"

namespace lp {
namespace {

namespace fs = std::filesystem;
using Outcome = PrefsOpenResult::Outcome;

// The integer whose std::to_string is exactly `text`, else nothing.
std::optional<std::int64_t> CanonicalInteger(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, value);
  // Comparing the round trip rejects text that parses but is not canonical: "007" gives 7, which
  // prints as "7". Empty text, trailing characters and out-of-range numbers fail the earlier
  // tests.
  if (ec != std::errc() || stop != end || std::to_string(value) != text) return std::nullopt;
  return value;
}

const char* KindName(const PrefValue& value) {
  if (std::holds_alternative<std::int64_t>(value)) return "an integer";
  if (std::holds_alternative<std::string>(value)) return "text";
  return "a value of another kind";
}

}  // namespace

Prefs::~Prefs() { Close(); }

bool Prefs::Open(const std::string& dataDir) {
  // Opening again first saves and clears the previous store's values. On a first Open this is
  // skipped, so values set beforehand survive and are merged.
  if (attached_) Close();
  // Set before anything can fail, because TryReopen refuses to run on a store that was never
  // attached.
  attached_ = true;
  path_ = (fs::path(dataDir) / kFileName).string();
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) {
    log::Error("prefs: cannot create the data folder {}: {}", dataDir, ec.message());
    return false;
  }
  if (!TakeLock()) {
    LoadForReading();
    return false;
  }
  return OpenFile() && LoadFile();
}

// False when another process holds the store. A folder where no lock file can
// be made cannot be written by anyone, so there is nothing to guard there.
bool Prefs::TakeLock() {
  if (lock_.Acquire(path_) != StoreLock::Result::HeldElsewhere) return true;
  log::Error("prefs: {} is in use by another copy of the game; this one will not write to it", path_);
  // Stops TryReopen until Close resets it, so this process stays a reader even if the other one
  // exits.
  lasting_ = PrefsTrouble::InUse;
  return false;
}

bool Prefs::OpenFile() {
  PrefsOpenResult result = db_.Open(path_);
  if (result.outcome == Outcome::Ok) return true;
  std::error_code ec;
  // With no file present there is nothing to move aside, so that case is handled as an ordinary
  // failure to write.
  if (result.outcome == Outcome::Damaged && fs::exists(path_, ec)) return MoveAsideAndReopen(result.reason);
  log::Error("prefs: cannot write {} now: {}; the file is kept as it is and saving is retried", path_, result.reason);
  LoadForReading();
  return false;
}

bool Prefs::MoveAsideAndReopen(const std::string& reason) {
  std::string error;
  std::optional<std::string> aside = MoveStoreAside(path_, std::time(nullptr), error);
  if (!aside) {
    log::Error("prefs: store {} is damaged ({}) and could not be moved aside: {}", path_, reason, error);
    // lasting_ stays None here, so a later Save can try the move again.
    return false;
  }
  log::Warn("prefs: store {} is damaged ({}); kept it as {} and started a fresh store", path_, reason, *aside);
  PrefsOpenResult fresh = db_.Open(path_);
  if (fresh.outcome != Outcome::Ok) {
    log::Error("prefs: cannot create a fresh store {}: {}", path_, fresh.reason);
    return false;
  }
  // Every value held now belongs in the fresh file, not only the changed ones.
  for (const auto& [key, value] : values_) MarkPending(key);
  return true;
}

// A store that opened but cannot be read is closed again rather than written
// over with this run's values.
bool Prefs::LoadFile() {
  std::vector<std::pair<std::string, PrefValue>> rows;
  std::string error;
  if (!db_.LoadAll(rows, error)) {
    log::Error("prefs: reading {} failed: {}", path_, error);
    db_.Close();
    // Without this a later Save would reopen the file through TryReopen, which loads no rows, and
    // write into it.
    lasting_ = PrefsTrouble::Unreadable;
    return false;
  }
  MergeRows(rows);
  return true;
}

void Prefs::MergeRows(std::vector<std::pair<std::string, PrefValue>>& rows) {
  // A DeleteAll made before the rows arrived outranks them; merging would bring deleted values
  // back.
  if (clearPending_) return;
  // Skipping pending keys matters for deletes: a key deleted before loading has no entry in
  // values_, so emplace alone would restore its stored row.
  for (auto& [key, value] : rows)
    if (!pending_.contains(key)) values_.emplace(std::move(key), std::move(value));
}

// The store cannot be written now: read what it holds, so the game plays on
// the player's progress rather than on defaults.
void Prefs::LoadForReading() {
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;  // nothing saved yet, nothing to lose
  PrefsOpenResult result = db_.OpenForReading(path_);
  std::vector<std::pair<std::string, PrefValue>> rows;
  std::string error;
  if (result.outcome == Outcome::Ok && db_.LoadAll(rows, error)) {
    MergeRows(rows);
    // The connection was opened for reading, so it is closed and Save has to obtain a writable one
    // through TryReopen.
    db_.Close();
    return;
  }
  db_.Close();
  // A damaged file is moved aside when writing works again; a file that cannot
  // be read at all must not be written over with values that ignored it.
  if (result.outcome == Outcome::Damaged) return;
  log::Error("prefs: cannot read {}: {}; it is left untouched for this run",
             path_, result.outcome == Outcome::Ok ? error : result.reason);
  lasting_ = PrefsTrouble::Unreadable;
}

bool Prefs::TryReopen(bool force) {
  if (!attached_ || lasting_ != PrefsTrouble::None) return false;
  const auto now = std::chrono::steady_clock::now();
  if (!force && now < nextReopen_) return false;
  // Set before the attempt, so failed attempts are also spaced by retryInterval_ and frequent
  // saves do not hit the disk each time.
  nextReopen_ = now + retryInterval_;
  std::error_code ec;
  fs::create_directories(fs::path(path_).parent_path(), ec);
  if (ec || !TakeLock()) return false;
  PrefsOpenResult result = db_.Open(path_);
  // Damage found only now is handled as in OpenFile: the file moves aside and every value in
  // memory becomes pending for the fresh one.
  if (result.outcome == Outcome::Damaged && fs::exists(path_, ec)) return MoveAsideAndReopen(result.reason);
  if (result.outcome != Outcome::Ok) return false;
  log::Info("prefs: {} can be written again", path_);
  return true;
}

PrefsTrouble Prefs::trouble() const {
  if (!attached_) return PrefsTrouble::None;
  // A lasting trouble is reported ahead of CannotWrite, since retrying will not cure it.
  if (lasting_ != PrefsTrouble::None) return lasting_;
  return !isOpen() || saveFailing_ ? PrefsTrouble::CannotWrite : PrefsTrouble::None;
}

void Prefs::Close() {
  // Forced past the retry interval, because the pending writes are dropped if this attempt fails.
  if (dirty() && !isOpen()) TryReopen(true);
  if (isOpen()) {
    if (!CommitIfDirty()) log::Error("prefs: {} unsaved writes to {} lost at close", pendingCount(), path_);
    db_.Close();
  } else if (dirty()) {
    log::Warn("prefs: {} writes dropped: the store could not be written", pendingCount());
  }
  // Released after the database is closed, so another process cannot take the store while this one
  // still has it open.
  lock_.Release();
  values_.clear();
  pending_.clear();
  clearPending_ = false;
  saveFailing_ = false;
  mismatchLogged_.clear();
  attached_ = false;
  lasting_ = PrefsTrouble::None;
  nextReopen_ = {};
  unreadable_.clear();
  copyKept_ = false;
}

std::int64_t Prefs::GetInt(std::string_view key, std::int64_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const auto* number = std::get_if<std::int64_t>(&it->second)) return *number;
  // Text holding a canonical number is accepted, so "42" reads as 42, while "042" is a mismatch
  // and gives the fallback.
  if (const auto* text = std::get_if<std::string>(&it->second))
    if (std::optional<std::int64_t> number = CanonicalInteger(*text)) return *number;
  WarnMismatch(key, it->second, "an integer");
  return fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  // There is no conversion the other way: a stored integer read as text gives the fallback.
  if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
  WarnMismatch(key, it->second, "text");
  return std::string(fallback);
}

bool Prefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::SetInt(std::string_view key, std::int64_t value) { Put(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void Prefs::Put(std::string_view key, PrefValue value) {
  if (auto it = values_.find(key); it != values_.end()) it->second = std::move(value);
  else values_.emplace(std::string(key), std::move(value));
  MarkPending(key);
}

// Before Open() the file's keys are unknown, so a delete is always recorded;
// afterwards memory mirrors the file and an absent key needs no delete.
void Prefs::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  const bool present = it != values_.end();
  if (present) values_.erase(it);
  if (present || !isOpen()) MarkPending(key);
}

void Prefs::KeepCopyBeforeOverwrite(std::string_view key) {
  // Only records the key; the copy itself is made by KeepCopyIfOverwriting during the Save that
  // would replace the value.
  if (!unreadable_.contains(key)) unreadable_.emplace(key);
}

void Prefs::DeleteAll() {
  values_.clear();
  // Earlier changes are covered by the clear. Keys set afterwards become pending again and go out
  // in the same batch as the clear.
  pending_.clear();
  clearPending_ = true;
}

void Prefs::MarkPending(std::string_view key) {
  if (pending_.contains(key)) return;
  if (spareKeys_.empty()) {
    pending_.emplace(key);
    return;
  }
  // Reuses a set node left by an earlier Save instead of allocating one. The key may be changed
  // only while the node is outside a set, hence extract, assign, insert.
  auto node = spareKeys_.extract(spareKeys_.begin());
  node.value().assign(key);
  pending_.insert(std::move(node));
}

bool Prefs::Save() {
  if (!isOpen() && !TryReopen(false)) return false;
  if (!dirty()) return true;
  // Has to come before the batch, since afterwards the unreadable values would already be
  // replaced.
  if (!KeepCopyIfOverwriting()) return false;
  std::vector<PrefsWrite>& writes = writes_;
  writes.clear();
  for (const std::string& key : pending_) {
    auto it = values_.find(key);
    // A null value tells the batch to delete the key. The entries point into pending_ and values_,
    // so neither may change until WriteBatch returns.
    writes.push_back({&key, it == values_.end() ? nullptr : &it->second});
  }
  std::string error;
  bool written = db_.WriteBatch(clearPending_, writes, error);
  writes.clear();  // it points into pending_
  if (!written) {
    // Logged on the first failure of a run of failures only. pending_ and clearPending_ are left
    // as they are, so the next Save sends the same changes again.
    if (!saveFailing_) log::Error("prefs: saving {} failed: {}; the writes stay pending", path_, error);
    saveFailing_ = true;
    return false;
  }
  while (!pending_.empty()) spareKeys_.insert(pending_.extract(pending_.begin()));
  clearPending_ = false;
  if (saveFailing_) log::Info("prefs: saving {} works again", path_);
  saveFailing_ = false;
  return true;
}

bool Prefs::OverwritesUnreadable() const {
  // A clear removes every stored value, so one recorded key is enough, whether or not it is
  // pending.
  if (clearPending_) return !unreadable_.empty();
  for (const std::string& key : pending_)
    if (unreadable_.contains(key)) return true;
  return false;
}

// Once per run is enough: the copy holds every unreadable value still unwritten.
bool Prefs::KeepCopyIfOverwriting() {
  if (copyKept_ || !OverwritesUnreadable()) return true;
  const std::string copy = AsideStoreName(path_, "unreadable", std::time(nullptr));
  std::string error;
  if (!db_.CopyTo(copy, error)) {
    if (!saveFailing_) log::Error("prefs: cannot keep a copy of {} before writing over unreadable values: {}", path_, error);
    saveFailing_ = true;
    // Failing here makes Save fail too, so the changes wait in memory rather than replace values
    // that have no copy.
    return false;
  }
  copyKept_ = true;
  log::Warn("prefs: {} held values that could not be read; kept a copy as {} before writing over them", path_, copy);
  return true;
}

void Prefs::WarnMismatch(std::string_view key, const PrefValue& held, const char* asked) const {
  if (mismatchLogged_.contains(key)) return;
  mismatchLogged_.emplace(key);
  // The caller was given a default and may store a new value over the held one. If "abc" is read
  // as an integer and the key is then set to 1, the next Save copies the file first.
  if (!unreadable_.contains(key)) unreadable_.emplace(key);
  log::Warn("prefs: \"{}\" holds {} but was read as {}; answering the default", key, KindName(held), asked);
}

}  // namespace lp
