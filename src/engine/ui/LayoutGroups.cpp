/*
 * Lays out an object's active children in a grid or a single row. Each Arrange refills the group's
 * own vector, finds a starting offset inside the padding and hands every child to PlaceTopLeft,
 * which overwrites anchors, size and anchored position, so a position set elsewhere on such a
 * child lasts only until the next pass.
 */
#include "engine/ui/LayoutGroups.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"

namespace lp {
namespace {
void ActiveChildren(const GameObject* o, std::vector<GameObject*>& out) {
  out.clear();
  for (auto& ch : o->children())
    if (ch->activeSelf()) out.push_back(ch.get());
}

// Places a child so its rectangle's upper-left corner sits at (x, y) from the parent's upper left.
void PlaceTopLeft(GameObject* child, const GameObject* parent, float x, float y, Vec2 size) {
  child->SetAnchors({0, 1}, {0, 1});
  child->SetSizeDelta(size);
  Vec2 pv = child->pivot();
  // The y given here runs down but anchored y runs up, hence the minus. With pivot (0.5, 0.5),
  // size 100 x 100 and (10, 20), the result is (60, -70).
  child->SetAnchoredPosition({x + size.x * pv.x, -y - size.y * (1 - pv.y)});
  (void)parent;
}
}  // namespace

void GridLayoutGroup::Arrange() {
  std::vector<GameObject*>& kids = kids_;
  ActiveChildren(gameObject(), kids);
  if (kids.empty()) return;
  float width = gameObject()->size().x - padding.left - padding.right;
  // A row of n cells has n - 1 gaps, so one gap is added to the width: (320 + 10) / (100 + 10)
  // gives 3 columns. The floor of 1 keeps the modulo below from dividing by zero.
  int cols = columns > 0 ? columns
                         : std::max(1, static_cast<int>((width + spacing.x) / (cellSize.x + spacing.x)));
  int used = std::min(cols, static_cast<int>(kids.size()));
  float blockW = used * cellSize.x + (used - 1) * spacing.x;
  float startX = padding.left + (centerRows ? std::max(0.0f, (width - blockW) * 0.5f) : 0);
  for (size_t i = 0; i < kids.size(); ++i) {
    int c = static_cast<int>(i) % cols, r = static_cast<int>(i) / cols;
    PlaceTopLeft(kids[i], gameObject(), startX + c * (cellSize.x + spacing.x),
                 padding.top + r * (cellSize.y + spacing.y), cellSize);
  }
}

void HorizontalLayoutGroup::Arrange() {
  std::vector<GameObject*>& kids = kids_;
  ActiveChildren(gameObject(), kids);
  if (kids.empty()) return;
  if (reverse) std::reverse(kids.begin(), kids.end());
  float total = 0;
  for (auto* k : kids) total += k->sizeDelta().x;
  total += spacing * (kids.size() - 1);
  Vec2 size = gameObject()->size();
  float inner = size.x - padding.left - padding.right;
  // A row wider than the inner width gives a negative offset here, so centred children stick out
  // equally on both sides.
  float x = padding.left + (align == Align::Center ? (inner - total) * 0.5f : align == Align::Right ? inner - total : 0);
  for (auto* k : kids) {
    Vec2 s = k->sizeDelta();
    float y = padding.top + (size.y - padding.top - padding.bottom - s.y) * 0.5f;
    PlaceTopLeft(k, gameObject(), x, y, s);
    x += s.x + spacing;
  }
}

}  // namespace lp
