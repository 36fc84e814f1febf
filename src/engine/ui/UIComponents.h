#pragma once
// Registers the UI component types for prefab files:
//   Image, Text, Button, Canvas, CanvasGroup, RectMask2D, Slider, ScrollRect,
//   GridLayoutGroup, HorizontalLayoutGroup, LineDrawer, HoleOverlay, EventPenetrateTool.
// Property names are documented in docs/prefabs.md.
namespace lp {
void RegisterUIComponents();
}  // namespace lp
