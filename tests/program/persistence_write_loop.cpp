// Writes battery RAM, the clock record, the preferences file or savestate slot 1
// through the host layer again and again, each version numbered, until it is
// killed (or, with a count, that many times). The kill test checks that every
// file it leaves is one whole version.
//
// persistence_write_loop battery|rtc|prefs|savestate FOLDER FIRST_VERSION [COUNT]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game_machine.h"
#include "persistence_versions.h"
#include "platform_sdl/audio_output.h"
#include "platform_sdl/audio_ring.h"
#include "platform_sdl/platform.h"
#include "platform_sdl/preferences.h"
#include "platform_sdl/save_files.h"
#include "platform_sdl/savestate_slots.h"

namespace {

bool write_savestate_slot(uint32_t version) {
  static const GameContext ctx = make_game_context();
  if (!ctx) return false;
  mark_savestate_version(ctx.get(), version);
  save_savestate_slot(ctx.get(), 0);
  return g_savestate_status.rfind("Save slot 1 succeeded", 0) == 0;
}

bool write_version(const std::string& kind, uint32_t version) {
  if (kind == "savestate") return write_savestate_slot(version);
  if (kind == "prefs") {
    set_default_input_bindings();
    g_audio_latency_ms = version;
    g_audio_volume_percent = static_cast<int32_t>(version % 201);
    g_savestate_slot = static_cast<int>(version % 10);
    return save_runtime_preferences();
  }
  const bool battery = kind == "battery";
  const std::vector<uint8_t> data = versioned_bytes(version, battery ? kBatteryBytes : kClockBytes);
  return battery ? sdl_save_battery_ram(nullptr, kSaveId, data.data(), data.size())
                 : sdl_save_rtc_data(nullptr, kSaveId, data.data(), data.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: persistence_write_loop battery|rtc|prefs|savestate FOLDER FIRST_VERSION [COUNT]\n");
    return 2;
  }
  const std::string kind = argv[1];
  if (!qv_platform_set_persistence_dir(argv[2])) return 2;
  uint32_t version = static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10));
  const long count = argc > 4 ? std::strtol(argv[4], nullptr, 10) : -1;
  for (long written = 0; count < 0 || written < count; ++written, ++version) {
    if (!write_version(kind, version)) return 1;
  }
  return 0;
}
