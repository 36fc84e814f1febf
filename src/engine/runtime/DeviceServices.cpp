/*
 * Wraps SDL's platform calls so callers need no platform checks; a failed OpenUrl passes on SDL's
 * message when `error` is given.
 */
#include "engine/runtime/DeviceServices.h"

#include <SDL.h>
#ifdef __ANDROID__
#include <SDL_system.h>
#endif

namespace lp::device {

void* AndroidJniEnv() {
#ifdef __ANDROID__
  return SDL_AndroidGetJNIEnv();
#else
  return nullptr;
#endif
}

bool OpenUrl(const std::string& url, std::string* error) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  if (error) *error = SDL_GetError();
  return false;
}

}  // namespace lp::device
