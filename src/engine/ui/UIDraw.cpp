#include "engine/ui/UIDraw.h"

#include <algorithm>

#include "engine/resources/Sprites.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace lp {
namespace {

// A child waiting to be drawn in z order; `index` keeps siblings of equal z in
// hierarchy order (the sort is then stable without a temporary buffer).
struct ZChild {
  const GameObject* object;
  float z;
  size_t index;
};

// Buffers reused from frame to frame, so that a steady frame allocates nothing.
struct DrawScratch {
  std::vector<std::pair<const GameObject*, int>> deferred;  // sorting canvases
  std::vector<ZChild> zChildren;  // a stack: each z-sorted level appends its children, then drops them
  std::vector<int> clipChain;
  std::vector<SpriteQuad> quads;
  std::vector<size_t> quadOrder;
  std::vector<Vertex> vertices;  // what a graphic hands the renderer
};

DrawScratch& Scratch() {
  thread_local DrawScratch scratch;
  return scratch;
}

struct Walker {
  DrawList& out;
  // Sorting canvases found during the walk, drawn after the main pass.
  std::vector<std::pair<const GameObject*, int>>& deferred;
  std::vector<ZChild>& zChildren;

  void Visit(const GameObject* o, int clip, float alpha, int group, bool isRoot) {
    if (!o->activeInHierarchy()) return;
    if (!isRoot) {
      if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled() && canvas->overrideSorting) {
        deferred.push_back({o, canvas->sortingOrder});
        return;
      }
    }
    if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
      alpha *= g->alpha;
      out.groups.push_back(g);
      out.groupParent.push_back(group);
      group = static_cast<int>(out.groups.size()) - 1;
    }
    for (auto& c : o->components()) {
      if (!c->enabled()) continue;
      if (auto* g = dynamic_cast<const Graphic*>(c.get())) {
        out.entries.push_back({g, nullptr, o, clip, group, alpha});
      } else if (auto* q = dynamic_cast<const QuadSource*>(c.get())) {
        out.entries.push_back({nullptr, q, o, clip, group, alpha});
      }
    }
    if (o->GetComponent<RectMask2D>()) {
      out.clipMasks.push_back(o);
      out.clipParent.push_back(clip);
      clip = static_cast<int>(out.clipMasks.size()) - 1;
    }
    const auto& kids = o->children();
    bool anyZ = false;
    for (auto& k : kids)
      if (k->localPosition().z != 0) { anyZ = true; break; }
    if (!anyZ) {
      for (auto& k : kids) Visit(k.get(), clip, alpha, group, false);
      return;
    }
    // Lower z comes nearer the viewer, so it draws later. Deeper levels append
    // above `first` and drop back to it, so this level's range stays in place
    // (indices, not iterators: the buffer may grow meanwhile).
    const size_t first = zChildren.size();
    for (size_t i = 0; i < kids.size(); ++i) zChildren.push_back({kids[i].get(), kids[i]->localPosition().z, i});
    std::sort(zChildren.begin() + static_cast<long>(first), zChildren.end(), [](const ZChild& a, const ZChild& b) {
      return a.z != b.z ? a.z > b.z : a.index < b.index;
    });
    const size_t end = zChildren.size();
    for (size_t i = first; i < end; ++i) Visit(zChildren[i].object, clip, alpha, group, false);
    zChildren.resize(first);
  }
};

float EnclosingAlpha(const GameObject* o) {
  float a = 1;
  for (const GameObject* p = o->parent(); p; p = p->parent())
    if (auto* g = p->GetComponent<CanvasGroup>(); g && g->enabled()) a *= g->alpha;
  return a;
}

// A group on the way that blocks raycasts hides everything beneath it from hits.
bool RaycastsBlocked(const DrawList& list, int group) {
  for (int g = group; g >= 0; g = list.groupParent[g])
    if (!list.groups[g]->blocksRaycasts) return true;
  return false;
}

bool InsideClips(const DrawList& list, int clip, Vec2 world) {
  for (int c = clip; c >= 0; c = list.clipParent[c])
    if (!list.clipMasks[c]->ContainsWorldPoint(world)) return false;
  return true;
}

Rect DesignBounds(const GameObject* o) {
  Vec2 c[4];
  o->WorldCorners(c);
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (auto& w : c) {
    Vec2 d = Renderer::WorldToDesign(w);
    x0 = std::min(x0, d.x); y0 = std::min(y0, d.y);
    x1 = std::max(x1, d.x); y1 = std::max(y1, d.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void CollectDrawList(const GameObject* root, DrawList& out) {
  out.Clear();
  DrawScratch& scratch = Scratch();
  scratch.deferred.clear();
  scratch.zChildren.clear();
  Walker w{out, scratch.deferred, scratch.zChildren};
  w.Visit(root, -1, EnclosingAlpha(root), -1, true);
  // Sorting canvases, by order; each may contain more.
  for (size_t i = 0; i < w.deferred.size(); ++i) {
    std::stable_sort(w.deferred.begin() + static_cast<long>(i), w.deferred.end(),
                     [](auto& a, auto& b) { return a.second < b.second; });
    const GameObject* sub = w.deferred[i].first;
    w.Visit(sub, -1, EnclosingAlpha(sub), -1, true);
  }
}

GameObject* RaycastDrawList(const DrawList& list, Vec2 world) {
  for (auto it = list.entries.rbegin(); it != list.entries.rend(); ++it) {
    if (!it->graphic || !it->graphic->raycastTarget || RaycastsBlocked(list, it->group)) continue;
    if (!InsideClips(list, it->clip, world)) continue;
    if (it->graphic->HitTest(world)) return const_cast<GameObject*>(it->object);
  }
  return nullptr;
}

TextureId UIDrawContext::TextureFor(const Sprite* sprite, bool gray) {
  if (!sprite) return 0;
  if (gray && !sprite->grayPath.empty()) return renderer_.LoadTexture(sprite->grayPath);
  return renderer_.LoadTexture(sprite->pagePath);
}

void UIDrawContext::DrawTriangles(const Sprite* sprite, bool gray, const Vec2* world, const Vec2* uv,
                                  const Color* colors, int n, const int* indices, int indexCount, BlendMode blend) {
  TextureId tex = TextureFor(sprite, gray);
  scratch_.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    Vec2 t = uv[i];
    if (sprite && sprite->pageWidth > 0) {
      // Sprite space (origin lower left) -> page texels (origin top left).
      t = {(sprite->pixels.x + t.x * sprite->pixels.w) / sprite->pageWidth,
           (sprite->pixels.y + (1 - t.y) * sprite->pixels.h) / sprite->pageHeight};
    }
    Color c = colors[i];
    c.a *= alpha;
    scratch_[i] = {Renderer::WorldToDesign(world[i]), c, t};
  }
  renderer_.DrawGeometry(tex, scratch_.data(), n, indices, indexCount, blend);
}

void UIDrawContext::DrawSprite(const Sprite* sprite, bool gray, const Vec2 corners[4], const Color colors[4],
                               Rect uvRect, BlendMode blend) {
  Vec2 uv[4] = {{uvRect.x, uvRect.y},
                {uvRect.x, uvRect.y + uvRect.h},
                {uvRect.x + uvRect.w, uvRect.y + uvRect.h},
                {uvRect.x + uvRect.w, uvRect.y}};
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  DrawTriangles(sprite, gray, corners, uv, colors, 4, idx, 6, blend);
}

namespace {

// The entries from `first` on.
void DrawEntries(const DrawList& list, size_t first, Renderer& renderer) {
  DrawScratch& scratch = Scratch();
  UIDrawContext ctx(renderer, scratch.vertices);
  int activeClip = -1;
  int pushed = 0;  // clip rectangles on the renderer's stack
  std::vector<SpriteQuad>& quads = scratch.quads;
  std::vector<size_t>& quadOrder = scratch.quadOrder;
  for (size_t i = first; i < list.entries.size(); ++i) {
    const DrawEntry& e = list.entries[i];
    if (e.clip != activeClip) {
      for (; pushed > 0; --pushed) renderer.PopClip();
      // Nested masks intersect: push from the outermost in.
      std::vector<int>& chain = scratch.clipChain;
      chain.clear();
      for (int c = e.clip; c >= 0; c = list.clipParent[c]) chain.push_back(c);
      for (auto it = chain.rbegin(); it != chain.rend(); ++it, ++pushed)
        renderer.PushClip(DesignBounds(list.clipMasks[*it]));
      activeClip = e.clip;
    }
    ctx.alpha = e.alpha;
    if (e.graphic) {
      e.graphic->Draw(ctx);
    } else if (e.quads) {
      quads.clear();
      e.quads->CollectQuads(quads);
      // By order, ties in the order collected (stable, without a temporary buffer).
      quadOrder.resize(quads.size());
      for (size_t i = 0; i < quadOrder.size(); ++i) quadOrder[i] = i;
      std::sort(quadOrder.begin(), quadOrder.end(), [&quads](size_t a, size_t b) {
        return quads[a].order != quads[b].order ? quads[a].order < quads[b].order : a < b;
      });
      for (size_t i : quadOrder) {
        const SpriteQuad& q = quads[i];
        const Sprite* s = q.sprite ? Sprites::Get().Find(*q.sprite) : nullptr;
        Vec2 h = q.size * 0.5f;
        Vec2 c[4] = {q.transform.Apply({-h.x, -h.y}), q.transform.Apply({-h.x, h.y}), q.transform.Apply({h.x, h.y}),
                     q.transform.Apply({h.x, -h.y})};
        Color col[4] = {q.color, q.color, q.color, q.color};
        ctx.DrawSprite(s, false, c, col, {0, 0, 1, 1}, q.additive ? BlendMode::Additive : BlendMode::Alpha);
      }
    }
  }
  for (; pushed > 0; --pushed) renderer.PopClip();
}

// The last entry painting the whole screen in one opaque colour, or entries.size().
size_t LastScreenFill(const DrawList& list, Color& colour) {
  const Rect screen{0, 0, kDesignWidth, kDesignHeight};
  for (size_t i = list.entries.size(); i-- > 0;) {
    const DrawEntry& e = list.entries[i];
    if (!e.graphic || e.clip >= 0 || e.alpha < 1) continue;
    if (auto fill = e.graphic->PlainFillOver(screen)) {
      colour = *fill;
      return i;
    }
  }
  return list.entries.size();
}

}  // namespace

void DrawCanvas(const GameObject* root, Renderer& renderer, DrawList& list) {
  CollectDrawList(root, list);
  DrawEntries(list, 0, renderer);
}

void DrawCanvasFrame(const GameObject* root, Renderer& renderer, DrawList& list, Color clear) {
  CollectDrawList(root, list);
  size_t fill = LastScreenFill(list, clear);
  renderer.BeginFrame(clear);
  DrawEntries(list, fill < list.entries.size() ? fill + 1 : 0, renderer);
}

}  // namespace lp
