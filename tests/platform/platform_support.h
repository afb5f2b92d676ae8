#pragma once
// Helpers for the host layer's tests: scratch folders, synthetic SDL events and
// a host brought up for one test.

#include <gtest/gtest.h>
#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform_sdl/platform.h"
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
