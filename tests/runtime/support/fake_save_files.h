#pragma once
// Host persistence callbacks over files kept in memory, keyed by the save id, as
// the host keeps them on disk: a file of the wrong size is rejected and marks the
// context, as the host's loaders do. One store is live at a time.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/context.h"

struct FakeSaveFiles {
  using Files = std::map<std::string, std::vector<uint8_t>>;
  static inline FakeSaveFiles* live = nullptr;

  Files battery;
  Files clock;
  std::vector<std::string> battery_load_keys;
  std::vector<std::string> clock_load_keys;
  bool fail_saves = false;

  FakeSaveFiles() { live = this; }
  ~FakeSaveFiles() { live = nullptr; }
  FakeSaveFiles(const FakeSaveFiles&) = delete;
  FakeSaveFiles& operator=(const FakeSaveFiles&) = delete;

  static QVPlatformCallbacks table() {
    QVPlatformCallbacks callbacks{};
    callbacks.load_battery_ram = [](QVContext* ctx, const char* id, uint8_t* buffer, size_t length) {
      live->battery_load_keys.push_back(id);
      return load(live->battery, ctx, id, buffer, length);
    };
    callbacks.save_battery_ram = [](QVContext*, const char* id, const uint8_t* data, size_t length) {
      return save(live->battery, id, data, length);
    };
    callbacks.load_rtc = [](QVContext* ctx, const char* id, uint8_t* buffer, size_t length) {
      live->clock_load_keys.push_back(id);
      return load(live->clock, ctx, id, buffer, length);
    };
    callbacks.save_rtc = [](QVContext*, const char* id, const uint8_t* data, size_t length) {
      return save(live->clock, id, data, length);
    };
    return callbacks;
  }

 private:
  static bool load(const Files& files, QVContext* ctx, const char* id, uint8_t* buffer, size_t length) {
    const auto file = files.find(id);
    if (file == files.end()) return false;
    if (file->second.size() != length) {
      ctx->persistence_rejected = 1;
      return false;
    }
    std::copy(file->second.begin(), file->second.end(), buffer);
    return true;
  }
  static bool save(Files& files, const char* id, const uint8_t* data, size_t length) {
    if (live->fail_saves) return false;
    files[id].assign(data, data + length);
    return true;
  }
};
