#pragma once
// A programming error inside the game (an unknown view key, a missing id).
// The frame loop logs it and carries on with the next component.
#include <stdexcept>
#include <string>

namespace lp {

class GameError : public std::runtime_error {
 public:
  explicit GameError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace lp
