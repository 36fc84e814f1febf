#pragma once
// Registers the prefab component types of the rewards' gold flight:
// GoldControlComponent, Gold, BezierMove. Properties are listed beside each
// registration in MetaComponents.cpp. Call once at start-up, after the engine
// registered its own types.
namespace lp {
void RegisterMetaComponents();
}  // namespace lp
