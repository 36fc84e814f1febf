#pragma once
// The game's key-value settings store: integer and string values under string
// keys, kept in DATA_DIR/prefs.sqlite3. One Prefs per data folder; the game
// keeps one for the whole process. Main thread only.
//
// Writes are buffered: Set*/Delete* change memory at once (every read sees
// them) and reach the file only at Save(), which commits everything pending,
// deletes included, in one transaction. A killed process keeps every saved
// value and loses only writes made after the last Save(). Close() and the
// destructor save what is pending, so a clean exit loses nothing.
//
//   lp::Prefs prefs;
//   prefs.Open(dataDir);                      // creates the folder and the file
//   prefs.SetInt("UserCurrency", 120);
//   prefs.Save();                             // keys flushed at once
//   prefs.SetInt("Open_Voice", 0);            // write-back key: no Save() here
//   scene.AtEndOfFrame([&] { prefs.CommitIfDirty(); });
//
// Reading a key as the other kind answers the default and logs a warning once
// per key, with one exception: a text in canonical decimal form (what
// std::to_string writes: "-42", "0", "1700000000"; not "+1", " 1", "007", "1.0")
// reads as that integer, because the game keeps time stamps as decimal text.
// An integer is never read as text.
//
// Open() moves a damaged file aside (kept as prefs.sqlite3.damaged-<stamp>) and
// starts a fresh store. Anything else that stops the file from opening is
// passing (a full disk, an I/O error, a denied permission, a read-only file or
// folder, a lock): the file is never moved or overwritten for it. The values
// are then read through a read-only connection where possible, Prefs works in
// memory, Save() answers false and retries opening the file (at most once per
// retry interval), committing everything pending once writing works again.
// Two things keep the file untouched for the whole run instead: a file that
// exists but cannot be read at all (this run's values were not built on it),
// and another process holding the store (see StoreLock). trouble() says which.
//
// A value the game could not read (KeepCopyBeforeOverwrite, or a kind that does
// not match its reader) is worth more than the default that replaces it: before
// the first commit that writes over such a key, the store is copied beside
// itself as prefs.sqlite3.unreadable-<stamp>.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PrefValue.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/StoreLock.h"

namespace lp {

// Why saved values do not reach the file.
enum class PrefsTrouble {
  None,         // saving works (or nothing was opened)
  CannotWrite,  // passing: full disk, I/O error, read-only file or folder...; retried
  Unreadable,   // the file exists but cannot be read: left alone for this run
  InUse,        // another process holds the store: left alone for this run
};

class Prefs {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";
  static constexpr std::chrono::milliseconds kDefaultRetryInterval{1000};

  Prefs() = default;
  ~Prefs();  // Close()
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  // Opens DATA_DIR/prefs.sqlite3, creating the folder and the file as needed,
  // and reads every value into memory. An open store is closed (and saved)
  // first. Writes made before Open() stay pending and win over the file.
  // False when the file cannot be written now (see trouble()); the values
  // that could be read are loaded all the same.
  bool Open(const std::string& dataDir);
  // Saves what is pending, then forgets every value. Safe to call twice.
  void Close();
  // The file is open for writing.
  bool isOpen() const { return db_.isOpen(); }
  // Open() was called: reads and writes work (in memory at least) until Close().
  bool attached() const { return attached_; }
  PrefsTrouble trouble() const;
  // How long a store that cannot be written waits between two attempts to reopen it.
  void SetRetryInterval(std::chrono::milliseconds interval) { retryInterval_ = interval; }
  // The store file; empty before the first Open().
  const std::string& path() const { return path_; }

  std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const;
  // Every value as the game sees it now (the file plus the pending writes).
  const std::map<std::string, PrefValue, std::less<>>& values() const { return values_; }

  void SetInt(std::string_view key, std::int64_t value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // `key` holds a value its reader could not use: copy the store aside before
  // the first commit that writes over it.
  void KeepCopyBeforeOverwrite(std::string_view key);

  // Commits every pending write in one transaction. False when the store is
  // not open or the commit failed; the writes then stay pending for the next try.
  bool Save();
  // End of frame: Save() when anything is pending, else nothing (true).
  bool CommitIfDirty() { return !dirty() || Save(); }
  bool dirty() const { return clearPending_ || !pending_.empty(); }
  // Keys written or deleted since the last successful Save().
  std::size_t pendingCount() const { return pending_.size(); }

 private:
  void Put(std::string_view key, PrefValue value);
  void MarkPending(std::string_view key);
  bool OpenFile();
  bool MoveAsideAndReopen(const std::string& reason);
  bool LoadFile();
  void LoadForReading();
  void MergeRows(std::vector<std::pair<std::string, PrefValue>>& rows);
  bool TryReopen(bool force);
  bool TakeLock();
  bool KeepCopyIfOverwriting();
  bool OverwritesUnreadable() const;
  void WarnMismatch(std::string_view key, const PrefValue& held, const char* asked) const;

  PrefsDatabase db_;
  std::string path_;
  // Every value as the game sees it: the file plus the pending writes.
  std::map<std::string, PrefValue, std::less<>> values_;
  // Keys to write at the next Save(); a key missing from values_ is deleted.
  std::set<std::string, std::less<>> pending_;
  // Nodes of keys already saved, reused for the next pending keys (their
  // strings keep their capacity): saving the same few keys over and over, as
  // play does, allocates nothing on our side.
  std::multiset<std::string, std::less<>> spareKeys_;
  std::vector<PrefsWrite> writes_;  // Save()'s batch, kept for its capacity
  // DeleteAll() since the last Save(): the next commit empties the table first.
  bool clearPending_ = false;
  // Save() failures are logged once until a Save() succeeds again, so a full
  // disk does not print a line every frame.
  bool saveFailing_ = false;
  mutable std::set<std::string, std::less<>> mismatchLogged_;

  bool attached_ = false;
  StoreLock lock_;
  // InUse or Unreadable: nothing is written to the file for the rest of the run.
  PrefsTrouble lasting_ = PrefsTrouble::None;
  std::chrono::milliseconds retryInterval_ = kDefaultRetryInterval;
  std::chrono::steady_clock::time_point nextReopen_{};
  // Keys whose stored value could not be read; a copy of the store is kept
  // before the first commit that writes over one of them.
  mutable std::set<std::string, std::less<>> unreadable_;
  bool copyKept_ = false;
};

}  // namespace lp
