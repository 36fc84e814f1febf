#pragma once
// The table rows the shell's services read: sound clips, view texts, messages
// and the chopping-board icons of food items. The content tables implement it
// and are Current while they are attached; with none, lookups find nothing.
#include <string>

namespace lp {

class ShellTables {
 public:
  static ShellTables* Current;

  // The clip name (under "Sound/") of a sound id; throws GameError for an id the table lacks.
  virtual std::string SoundClipName(int soundId) const = 0;
  // The text of a view's text object, keyed "ViewName&TextObjectName"; null when missing.
  virtual const std::string* ViewText(const std::string& key, bool chinese) const = 0;
  // The message of a message code; null when missing.
  virtual const std::string* MessageText(int code, bool chinese) const = 0;
  // The chopping-board icon name of a food item; "" when the item is unknown.
  virtual std::string ChopFoodItemIcon(int foodItemId, bool english) const = 0;

 protected:
  ~ShellTables() = default;
};

}  // namespace lp
