#pragma once
// Walks a canvas in drawing order: hierarchy order, siblings with lower z in
// front of (after) those with higher z, nested sorting canvases after the rest
// by sortingOrder. The same order, reversed, decides what is under the pointer.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteQuad.h"

namespace lp {

class GameObject;
class Graphic;
struct Sprite;

class CanvasGroup;

struct DrawEntry {
  const Graphic* graphic = nullptr;       // or
  const QuadSource* quads = nullptr;
  const GameObject* object = nullptr;
  int clip = -1;                          // index into the clip list, -1 none
  int group = -1;                         // innermost enabled CanvasGroup, -1 none
  float alpha = 1;                        // CanvasGroup alpha
};

// What a canvas draws, in order. Hit tests read the live state of what it
// points to (transforms, raycast flags, groups' blocksRaycasts), so one list
// serves as long as the tree keeps the shape it was collected from
// (GameObject::HierarchyVersion).
struct DrawList {
  std::vector<DrawEntry> entries;
  std::vector<const GameObject*> clipMasks;  // the RectMask2D objects
  std::vector<int> clipParent;               // enclosing clip of each, -1 none
  std::vector<const CanvasGroup*> groups;    // the enabled CanvasGroups on the way
  std::vector<int> groupParent;              // enclosing group of each, -1 none
  void Clear() {
    entries.clear();
    clipMasks.clear();
    clipParent.clear();
    groups.clear();
    groupParent.clear();
  }
};

// Fills `out` for the canvas rooted at `root` (active objects only).
void CollectDrawList(const GameObject* root, DrawList& out);
// Topmost raycast-target graphic's object under the world point, or nullptr.
GameObject* RaycastDrawList(const DrawList& list, Vec2 world);

// What a graphic uses to draw itself.
class UIDrawContext {
 public:
  explicit UIDrawContext(Renderer& r) : renderer_(r), scratch_(ownScratch_) {}
  // Builds its vertices in `scratch`, a buffer kept from frame to frame.
  UIDrawContext(Renderer& r, std::vector<Vertex>& scratch) : renderer_(r), scratch_(scratch) {}
  Renderer& renderer() { return renderer_; }
  float alpha = 1;
  // A sprite (or plain colour when sprite is null) mapped onto a world quad;
  // uvRect selects part of the sprite (0..1, origin lower left).
  void DrawSprite(const Sprite* sprite, bool gray, const Vec2 worldCorners[4], const Color colors[4],
                  Rect uvRect = {0, 0, 1, 1}, BlendMode blend = BlendMode::Alpha);
  // Triangles in world space with sprite-space uvs (0..1, origin lower left).
  void DrawTriangles(const Sprite* sprite, bool gray, const Vec2* world, const Vec2* uv, const Color* colors,
                     int vertexCount, const int* indices, int indexCount, BlendMode blend = BlendMode::Alpha);
  TextureId TextureFor(const Sprite* sprite, bool gray);

 private:
  Renderer& renderer_;
  std::vector<Vertex> ownScratch_;
  std::vector<Vertex>& scratch_;
};

// Draws a canvas tree into the renderer.
void DrawCanvas(const GameObject* root, Renderer& renderer, DrawList& scratch);

// Draws a canvas as the whole frame, which it begins (clears) itself. The last
// thing the canvas draws that paints the whole screen in one opaque plain
// colour (a view's dark backdrop under its background art) hides everything
// before it: the frame is cleared to that colour instead of `clear` and drawing
// starts after it, so nothing it covers is drawn.
void DrawCanvasFrame(const GameObject* root, Renderer& renderer, DrawList& scratch, Color clear);

}  // namespace lp
