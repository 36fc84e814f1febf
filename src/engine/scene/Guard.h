#pragma once
// Runs one piece of a frame (a component's update, an event handler, a timed
// call) so that an error raised inside it is logged and the frame goes on with
// the next piece, instead of ending the game.
#include <exception>

#include "engine/core/Log.h"

namespace lp {

template <typename Fn>
void Guarded(const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    log::Error("{} failed: {}", what, e.what());
  }
}

}  // namespace lp
