#pragma once
// Base of a customer component: the stages a customer goes through, each empty
// here. A customer walks in (OnStarEnter), sits and waits (OnWait), walks out
// (OnLevel), can be paused and resumed while another view covers the counter,
// and is reset when it goes back to the pool (OnReturPool).
#include "engine/scene/Component.h"

namespace lp {

class PerSonBase : public Component {
 public:
  virtual void OnStarEnter() {}
  virtual void OnLevel() {}
  virtual void OnWait() {}
  // isPauseAniamtion: also freeze the skeleton (true when the counter is left).
  virtual void OnPause(bool isPauseAniamtion) {}
  virtual void OnContiniu() {}
  virtual void OnReturPool() {}
};

}  // namespace lp
