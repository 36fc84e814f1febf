#pragma once
// The touch filter of blocking overlays lives in the engine (a raycast filter
// beside the overlay's graphic): with no Target every point hits; with one,
// only points outside the target image's rectangle hit. The tutorial sets the
// target to the control the player is to press.
//
//   auto* tool = overlay->GetComponent<EventPenetrateTool>();
//   tool->SetTarget(button);   // Target() reads it back
#include "engine/ui/HoleOverlay.h"
