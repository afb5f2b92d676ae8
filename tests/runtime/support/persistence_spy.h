#pragma once
// Host persistence callbacks that count their calls. One spy is live at a time.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/context.h"
#include "machine/machine.h"

struct PersistenceSpy {
  static constexpr uint8_t kFill = 0xC3;  // what the battery loader hands back
  static inline PersistenceSpy* live = nullptr;

  int battery_loads = 0;
  int battery_saves = 0;
  size_t last_length = 0;
  std::string last_id;

  PersistenceSpy() { live = this; }
  ~PersistenceSpy() { live = nullptr; }
  PersistenceSpy(const PersistenceSpy&) = delete;
  PersistenceSpy& operator=(const PersistenceSpy&) = delete;

  static QVPlatformCallbacks table() {
    QVPlatformCallbacks callbacks{};
    callbacks.load_battery_ram = &load_battery;
    callbacks.save_battery_ram = &save_battery;
    callbacks.load_rtc = &load_clock;
    return callbacks;
  }

  // Installs the table and forgets whatever the installation itself loaded.
  void install(QVContext* ctx) {
    const QVPlatformCallbacks callbacks = table();
    qv_set_platform_callbacks(ctx, &callbacks);
    battery_loads = 0;
  }

  static bool load_battery(QVContext*, const char* save_id, uint8_t* buffer, size_t length) {
    live->battery_loads++;
    live->last_id = save_id;
    live->last_length = length;
    std::memset(buffer, kFill, length);
    return true;
  }
  static bool save_battery(QVContext*, const char* save_id, const uint8_t*, size_t length) {
    live->battery_saves++;
    live->last_id = save_id;
    live->last_length = length;
    return true;
  }
  static bool load_clock(QVContext*, const char*, uint8_t*, size_t) { return false; }
};
