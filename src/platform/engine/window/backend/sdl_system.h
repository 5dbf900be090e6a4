#pragma once

#include <string>

#include <SDL.h>

#include "base/log.h"

// What the game may ask of the system around its window. A failure is logged.

namespace OrvanEngine::sdl {

inline void OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) base::LogError("Cannot open a URL: {}", SDL_GetError());
}

inline void CopyToClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) base::LogError("Cannot copy: {}", SDL_GetError());
}

}  // namespace OrvanEngine::sdl
