#pragma once
// Helpers for the host layer's tests: scratch folders, synthetic SDL events and
// a host brought up for one test.

#include <gtest/gtest.h>
#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform_sdl/platform.h"

struct ScratchFolder {
  std::filesystem::path path;
  ScratchFolder() {
    char name[] = "/tmp/qv_host_XXXXXX";
    path = mkdtemp(name);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::string file(const std::string& name) const { return (path / name).string(); }
};

inline std::string read_text(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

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
