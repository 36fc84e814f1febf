/*
 * Picks an unused, time-stamped name beside a store file and renames the store with its companion
 * files to it. A name counts as used if the main file or a companion bearing it exists, and the
 * rename stops at the first failure.
 */
#include "engine/prefs/DamagedStore.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace lp {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

bool AnyExists(const std::string& mainPath) {
  std::error_code ec;
  if (fs::exists(mainPath, ec)) return true;
  // A lone companion also blocks the name, since a moved store would otherwise be paired with
  // another database's log.
  for (const char* suffix : kCompanionSuffixes)
    if (fs::exists(mainPath + suffix, ec)) return true;
  return false;
}

std::string StampOf(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool RenameIfPresent(const std::string& from, const std::string& to, std::string& error) {
  std::error_code ec;
  // A missing file counts as success, because a store need not have every companion.
  if (!fs::exists(from, ec)) return true;
  fs::rename(from, to, ec);
  if (ec) error = "cannot rename " + from + " to " + to + ": " + ec.message();
  return !ec;
}

}  // namespace

std::string DamagedStoreName(const std::string& path, std::time_t now) { return AsideStoreName(path, "damaged", now); }

std::string AsideStoreName(const std::string& path, const std::string& label, std::time_t now) {
  const std::string base = path + "." + label + "-" + StampOf(now);
  std::string name = base;
  // If the base name and its "-2" form are both taken, the loop ends with "-3".
  for (int n = 2; AnyExists(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

std::optional<std::string> MoveStoreAside(const std::string& path, std::time_t now, std::string& error) {
  const std::string aside = DamagedStoreName(path, now);
  for (const char* suffix : kCompanionSuffixes)
    if (!RenameIfPresent(path + suffix, aside + suffix, error)) return std::nullopt;
  if (!RenameIfPresent(path, aside, error)) return std::nullopt;
  return aside;
}

}  // namespace lp
