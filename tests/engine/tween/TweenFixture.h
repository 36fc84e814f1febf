#pragma once
// A scene with a tween manager as its frame service, stepped at a fixed 1/60 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

namespace lp::test {

inline constexpr float kFrame = 1.0f / 60.0f;

class TweenFixture : public ::testing::Test {
 protected:
  TweenFixture() { scene.AddService(&tweens); }
  ~TweenFixture() override { scene.RemoveService(&tweens); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Step(kFrame);
  }
  // Steps until `seconds` of scene time have passed (plus a hair for float drift).
  void RunFor(double seconds) {
    double until = scene.time().time + seconds - 1e-6;
    while (scene.time().time < until) scene.Step(kFrame);
  }
  double Now() const { return scene.time().time; }
  // Records "name@time" events.
  void Mark(const std::string& what) { events.push_back(what); times.push_back(Now()); }

  Scene scene;
  TweenManager tweens;
  std::vector<std::string> events;
  std::vector<double> times;
};

}  // namespace lp::test
