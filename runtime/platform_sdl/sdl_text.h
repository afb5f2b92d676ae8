#pragma once
// Texts that SDL allocates for the caller (the base and preference folders).

#include <SDL.h>

#include <string>

// A copy of the text, empty for none; SDL's allocation is freed.
inline std::string take_sdl_text(char* text) {
  if (!text) return {};
  std::string copy = text;
  SDL_free(text);
  return copy;
}
