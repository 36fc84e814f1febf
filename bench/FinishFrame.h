#pragma once
// Render benchmarks time whole frames: the driver may still be drawing when
// the render call returns.
#include <SDL2/SDL.h>

#include "engine/render/Renderer.h"

// Makes the renderer finish the frame: a one-pixel read waits for every queued draw.
inline void FinishFrame(lp::Renderer* renderer) {
  if (!renderer || !renderer->window()) return;
  SDL_Renderer* sdl = SDL_GetRenderer(renderer->window());
  if (!sdl) return;
  SDL_Rect one{0, 0, 1, 1};
  unsigned char pixel[4];
  SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ABGR8888, pixel, 4);
}
