// One physics frame with forty pot pieces tumbling in a walled bowl.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWalls.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Bowl {
  lp::Scene scene;
  // Built on the scene, so it must be gone before the scene is destroyed.
  std::unique_ptr<lp::PhysicsWorld> world;
  std::vector<lp::GameObject*> pieces;
  int frame = 0;
  // True gives no gravity and pieces all around the centre. False keeps the world's own gravity,
  // starts the wall ring at 180 instead of 0 and puts the pieces in the lower half.
  bool topDown;

  explicit Bowl(bool fromAbove) : topDown(fromAbove) {
    world = std::make_unique<lp::PhysicsWorld>(scene);
    if (topDown) world->SetGravity({0, 0});
    lp::GameObject* canvas = scene.CreateObject("Canvas");
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    lp::GameObject* bowl = scene.CreateObject("Bowl", canvas);
    lp::AddRingWalls(*bowl, {0, 0}, 220, 40, 24, topDown ? 0.f : 180.f, 360.f, "Bowl");
    for (int i = 0; i < 40; ++i) {
      lp::GameObject* p = scene.CreateObject("Piece", bowl);
      p->SetTag("Piece");
      p->SetSize({36, 28});
      // Radii run from 25 to 25 + 3.5 * 39 = 161.5, short of the ring's 220. Successive pieces are
      // about 137.5 degrees apart, which spreads them out.
      float a = i * 2.399963f, r = 25 + 3.5f * i;  // a sunflower spiral inside the bowl
      p->SetLocalPosition({r * std::cos(a), topDown ? r * std::sin(a) : -std::fabs(r * std::sin(a)), 0});
      p->AddComponent<lp::Rigidbody2D>();
      p->AddComponent<lp::BoxCollider2D>();
      pieces.push_back(p);
    }
    // One simulated second to settle. It includes the pushes at frames 0 and 42, so the first push
    // in the timed loop comes at frame 84.
    for (int f = 0; f < 60; ++f) Frame();
  }
  ~Bowl() { world.reset(); }  // before the scene

  void Frame() {
    if (frame++ % 42 == 0)  // the pot's outward push every 0.7 s
      for (lp::GameObject* p : pieces)
        p->GetComponent<lp::Rigidbody2D>()->AddForce(p->localPosition().xy().Normalized() * 3000);
    scene.Step(kFrame);
  }
};

void BM_FortyPiecesInABowl(benchmark::State& state) {
  Bowl bowl(state.range(0) != 0);
  for (auto _ : state) bowl.Frame();
  state.counters["bodies"] = bowl.world->bodyCount();
  // A snapshot after the last frame, not an average over the run.
  state.counters["touching"] = bowl.world->touchingPairCount();
}
BENCHMARK(BM_FortyPiecesInABowl)->Arg(1)->Arg(0)->ArgNames({"fromAbove"});

}  // namespace
