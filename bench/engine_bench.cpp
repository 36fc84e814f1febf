// Per-frame cost of the whole engine on a busy interface: 2,000 UI objects under
// the canvas (100 panels of 20 objects: a panel background, 15 sprite icons from
// the atlases, a divider, 3 texts) with 300 endless tweens (local moves, scales
// and looping sequences), so the scene is the same from frame to frame. Like the
// game's screens, every 10th panel clips its contents (a scroll list's mask),
// every 5th layers its icons by z, and every 20th carries a many-quad drawer
// (as customers and particle effects do).
//
//   BM_Update           Engine::Step(1/60) alone; target <= 0.2 ms a frame
//   BM_UpdateAndRender  Step plus a headless Render at 1580x720, waited for
//                       (a one-pixel read makes the GPU or software rasteriser
//                       finish the frame), on the backend reported in the label
//
// Allocations are counted during the measured loop, after warm-up:
//   allocs_per_frame   C++ heap allocations (operator new) in the process
//   mallocs_per_frame  every C heap allocation (malloc/calloc/realloc, so also
//                      SDL's, Mesa's and operator new's), counted from any thread
// A steady-state frame should make none.
//
// LP_ENGINE_BENCH_SHOT=FILE.png saves a screenshot of the scene after warm-up.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <atomic>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Sprites.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/render/SpriteQuad.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "AllocCounter.h"
#include "FinishFrame.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPanelColumns = 10;
constexpr int kPanelRows = 10;
constexpr int kIconsPerPanel = 15;
constexpr int kTextsPerPanel = 3;
constexpr int kWarmupFrames = 180;  // every tween started, text textures made, lists grown

// Atlases the icons are picked from (all the interface and item atlases).
const char* const kIconAtlases[] = {"Texture/UI_Common", "Texture/UI_Main", "Texture/Food_Texture",
                                    "Texture/ChopFoodItem_Texture", "Texture/StepMoveIcon_Texture",
                                    "Texture/UI_Menu", "Texture/FX"};

// Draws a ring of sprite quads around its object, like a skeleton's attachments
// or a particle effect (the draw pass sorts them by order).
class QuadRing : public lp::Component, public lp::QuadSource {
 public:
  static constexpr int kQuads = 12;
  void CollectQuads(std::vector<lp::SpriteQuad>& out) const override {
    lp::Affine world = gameObject()->WorldMatrix();
    for (int i = 0; i < kQuads; ++i) {
      lp::SpriteQuad q;
      q.sprite = &sprite_;
      q.transform = world * lp::Affine::Translate({12.0f * (i % 4) - 18, 8.0f * (i / 4) - 8});
      q.size = {10, 10};
      q.order = static_cast<float>((i * 7) % kQuads);  // out of order, as a rig's draw order is
      out.push_back(q);
    }
  }

 private:
  std::string sprite_ = "fx_dot";
};

// Labels like the game's: short captions, counts, a bilingual title.
const char* const kCaptions[] = {"Gold", "Level", "金币", "Soup", "番茄炒蛋", "Ready!"};

struct UiWorld {
  lp::Engine engine;
  std::vector<const lp::Sprite*> icons;
  int objects = 0;
  int tweens = 0;

  UiWorld() {
    lp::log::SilenceStderr(true);
    lp::EngineConfig config;
    config.headless = true;
    config.assetsRoot = LP_BENCH_ASSETS;
    config.openWindow = true;
    engine.Init(config);
    for (const char* atlas : kIconAtlases)
      for (const lp::Sprite* s : lp::Sprites::Get().AtlasSprites(atlas)) icons.push_back(s);
    lp::GameObject* canvas = engine.canvas();
    for (int row = 0; row < kPanelRows; ++row)
      for (int col = 0; col < kPanelColumns; ++col) BuildPanel(canvas, row * kPanelColumns + col, row, col);
  }

  // One panel: background, icons in two rows, a divider, three texts; three of its
  // objects carry an endless tween each.
  void BuildPanel(lp::GameObject* canvas, int index, int row, int col) {
    lp::Scene& scene = engine.scene();
    const float cellW = lp::kDesignWidth / kPanelColumns, cellH = lp::kDesignHeight / kPanelRows;
    lp::GameObject* panel = scene.CreateObject("Panel", canvas);
    panel->SetSize({cellW - 6, cellH - 6});
    panel->SetLocalPosition({(col + 0.5f) * cellW - lp::kDesignWidth * 0.5f,
                             lp::kDesignHeight * 0.5f - (row + 0.5f) * cellH, 0});
    auto* bg = panel->AddComponent<lp::Image>();
    bg->SetSpriteByName("round_rect_white");
    bg->type = lp::Image::Type::Sliced;
    bg->color = lp::Color::Rgb255(250, 236, 210);
    if (index % 10 == 0) panel->AddComponent<lp::RectMask2D>();
    ++objects;

    std::vector<lp::GameObject*> children;
    for (int i = 0; i < kIconsPerPanel; ++i) {
      lp::GameObject* icon = scene.CreateObject("Icon", panel);
      icon->SetSize({18, 18});
      icon->SetLocalPosition({-65.0f + (i % 8) * 18.0f, i < 8 ? 14.0f : -4.0f, 0});
      auto* img = icon->AddComponent<lp::Image>();
      if (i == 0) img->SetSpriteByName("icon_gold");
      else if (!icons.empty()) img->SetSprite(icons[static_cast<size_t>(index * kIconsPerPanel + i) % icons.size()]);
      img->preserveAspect = true;
      if (index % 5 == 0) icon->SetLocalPosition(icon->localPosition() + lp::Vec3{0, 0, float(i % 3)});
      children.push_back(icon);
    }
    lp::GameObject* divider = scene.CreateObject("Divider", panel);
    divider->SetSize({cellW - 20, 2});
    divider->SetLocalPosition({0, -14, 0});
    auto* line = divider->AddComponent<lp::Image>();
    line->SetSpriteByName("white");
    line->color = lp::Color::Rgb255(120, 80, 50);
    if (index % 20 == 0) divider->AddComponent<QuadRing>();
    for (int i = 0; i < kTextsPerPanel; ++i) {
      lp::GameObject* label = scene.CreateObject("Label", panel);
      label->SetSize({48, 16});
      label->SetLocalPosition({-50.0f + i * 50.0f, -24, 0});
      auto* text = label->AddComponent<lp::Text>();
      text->fontSize = 12;
      text->color = lp::Color::Rgb255(90, 50, 30);
      // A third of the labels are shared captions, the rest numbers that differ per panel.
      text->text = i == 0 ? kCaptions[index % std::size(kCaptions)] : std::to_string(index * 10 + i);
      children.push_back(label);
    }
    objects += 1 + kIconsPerPanel + kTextsPerPanel;

    AddTweens(panel, children, index);
  }

  void AddTweens(lp::GameObject* panel, const std::vector<lp::GameObject*>& children, int index) {
    using lp::Ease;
    using lp::LoopType;
    lp::Vec3 p = panel->localPosition();
    lp::DOLocalMove(panel, {p.x, p.y + 6, 0}, 1.0f + 0.01f * index)->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
    lp::GameObject* a = children[static_cast<size_t>(index) % kIconsPerPanel];
    lp::DOScale(a, 1.25f, 0.6f)->SetEase(Ease::OutBack)->SetLoops(-1, LoopType::Yoyo);
    lp::GameObject* b = children[static_cast<size_t>(index + 7) % children.size()];
    lp::Vec3 q = b->localPosition();
    lp::Sequence::Create()
        ->Append(lp::DOScale(b, 1.1f, 0.3f))
        ->Append(lp::DOScale(b, 1.0f, 0.2f))
        ->Join(lp::DOLocalMove(b, {q.x + 4, q.y, 0}, 0.2f)->SetEase(Ease::OutQuad))
        ->AppendInterval(0.4f)
        ->SetLoops(-1);
    tweens += 3;
  }
};


UiWorld& World() {
  static std::unique_ptr<UiWorld> world = [] {
    auto w = std::make_unique<UiWorld>();
    for (int i = 0; i < kWarmupFrames; ++i) {
      w->engine.Step(kFrame);
      w->engine.Render();
      FinishFrame(w->engine.renderer());
    }
    // LP_ENGINE_BENCH_SHOT=FILE.png writes the warmed-up scene, to see what is measured.
    if (const char* shot = std::getenv("LP_ENGINE_BENCH_SHOT"); shot && *shot) w->engine.Screenshot(shot);
    return w;
  }();
  return *world;
}

void ReportScene(benchmark::State& state, UiWorld& w) {
  state.counters["objects"] = w.objects;
  state.counters["tweens"] = w.engine.tweens().CountPlaying();
}

void BM_Update(benchmark::State& state) {
  UiWorld& w = World();
  AllocationWindow window;
  long long frames = 0;
  for (auto _ : state) {
    w.engine.Step(kFrame);
    ++frames;
  }
  window.Report(state, frames);
  ReportScene(state, w);
}
BENCHMARK(BM_Update)->Unit(benchmark::kMicrosecond);

void BM_UpdateAndRender(benchmark::State& state) {
  UiWorld& w = World();
  lp::Renderer* renderer = w.engine.renderer();
  if (!renderer) {
    state.SkipWithError("no renderer (SDL offscreen video unavailable)");
    return;
  }
  state.SetLabel("backend=" + renderer->backendName());
  AllocationWindow window;
  long long frames = 0;
  for (auto _ : state) {
    w.engine.Step(kFrame);
    w.engine.Render();
    FinishFrame(renderer);
    ++frames;
  }
  window.Report(state, frames);
  ReportScene(state, w);
}
BENCHMARK(BM_UpdateAndRender)->Unit(benchmark::kMillisecond);

}  // namespace
