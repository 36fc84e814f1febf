#pragma once
// `--demo media`: the engine's media on one screen, for looking at: a customer
// walking in and sitting down, the nine particle effects, and food pieces
// tumbling in a bowl, pushed by a spatula that the player (or the demo) drags.
namespace lp {
class Engine;
}

namespace lp::app {
void BuildMediaDemo(Engine& engine);
}  // namespace lp::app
