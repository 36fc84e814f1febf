#include "shell/UIData.h"

#include <vector>

#include "shell/Log.h"

namespace lp {

UIData UIData::Parse(const std::string& key) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t amp = key.find('&', start);
    parts.push_back(key.substr(start, amp == std::string::npos ? std::string::npos : amp - start));
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  if (parts.size() != 3) Log::LogErr("UI界面指定格式错误.....");
  UIData d;
  // Take the parts as they come; a short key leaves the rest empty.
  if (parts.size() > 0) d.FileName = parts[0];
  if (parts.size() > 1) d.ViewName = parts[1];
  if (parts.size() > 2) d.Laye = parts[2];
  return d;
}

}  // namespace lp
