#pragma once
// Helpers for the host layer's tests: scratch folders, synthetic SDL events, test
// pictures and what the window shows, and a host brought up for one test.

#include <gtest/gtest.h>
#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform_sdl/platform.h"
#include "platform_sdl/window.h"
#include "ppu/ppu.h"
#include "asm/source.h"
#include "tools/asm_support.h"

inline std::string path_in(const ScratchDir& dir, const std::string& name) { return (dir.path / name).string(); }

inline std::string read_text(const std::string& path) { return qv_read_file(path).value_or(""); }

inline void write_text(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A key event as SDL would queue it.
inline SDL_Event key_event(SDL_Scancode code, bool down, bool repeat = false, Uint16 mod = KMOD_NONE) {
  SDL_Event event = {};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.scancode = code;
  event.key.keysym.mod = mod;
  return event;
}

// The host brought up windowed on the dummy video driver, and down again.
struct WindowedHost {
  bool up;
  explicit WindowedHost(int32_t scale = 5) : up(qv_platform_init(scale)) {}
  ~WindowedHost() {
    if (up) qv_platform_shutdown();
  }
  WindowedHost(const WindowedHost&) = delete;
  WindowedHost& operator=(const WindowedHost&) = delete;
};

// A picture with a different colour in nearly every pixel.
inline std::vector<uint32_t> pattern_frame(uint32_t seed) {
  std::vector<uint32_t> frame(QV_SCREEN_PIXELS);
  for (int i = 0; i < QV_SCREEN_PIXELS; ++i) frame[i] = 0xFF000000u | ((i * 2654435761u + seed) & 0xFFFFFF);
  return frame;
}

// The window's pixels inside the viewport, sampled at each scaled pixel's centre.
inline std::vector<uint32_t> shown_picture() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(g_renderer, &width, &height);
  std::vector<uint32_t> window(size_t(width) * size_t(height));
  SDL_RenderReadPixels(g_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, window.data(), width * 4);
  std::vector<uint32_t> picture(QV_SCREEN_PIXELS);
  const SDL_Rect& view = g_game_viewport;
  for (int y = 0; y < QV_SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < QV_SCREEN_WIDTH; ++x) {
      const int wx = view.x + (2 * x + 1) * view.w / (2 * QV_SCREEN_WIDTH);
      const int wy = view.y + (2 * y + 1) * view.h / (2 * QV_SCREEN_HEIGHT);
      picture[y * QV_SCREEN_WIDTH + x] = window[size_t(wy) * size_t(width) + size_t(wx)] | 0xFF000000u;
    }
  }
  return picture;
}
