#pragma once
// The sound unit's register writes of driver calls, in order, as the audio
// trace logs them.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "apu/audio_diagnostics.h"
#include "sound_driver.h"

struct SoundWrite {
  uint16_t address;
  uint8_t value;
  bool operator==(const SoundWrite&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SoundWrite& w) {
  return out << std::hex << w.address << "<=" << int(w.value);
}

// The sound unit's register writes of an audio trace, in order; the list
// starts anew at each line `restart` (none when empty).
inline std::vector<SoundWrite> trace_sound_writes(const std::filesystem::path& trace,
                                                  const std::string& restart = "") {
  std::vector<SoundWrite> writes;
  std::ifstream log(trace);
  for (std::string line; std::getline(log, line);) {
    unsigned cycles, address, value;
    char name[32];
    if (!restart.empty() && line == restart) writes.clear();
    else if (std::sscanf(line.c_str(), "[WRITE] cyc=%u addr=%X %31s <= %X", &cycles, &address, name, &value) == 4)
      writes.push_back({uint16_t(address), uint8_t(value)});
  }
  return writes;
}

struct DriverRun {
  QVContextPtr ctx;
  std::vector<SoundWrite> writes;
};

// The fixture, then the calls on both engines (driver_calls_on_both); the
// writes of the translated run's calls. The audio trace goes to its file in a
// scratch folder: a context's start closes the file and the next line opens
// it anew, so it holds the translated run, which the interpreted context's
// end closes.
inline DriverRun driver_writes_on_both(int model, const std::function<void(QVContext*)>& fixture,
                                       const std::vector<DriverCall>& calls) {
  constexpr char kCallsStart[] = "[CALLS]";
  const std::filesystem::path caller_dir = std::filesystem::current_path();
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("sound_writes_" + std::to_string(::getpid()));
  std::filesystem::create_directories(scratch);
  std::filesystem::current_path(scratch);
  g_audio_debug_trace_enabled = true;
  DriverRun run;
  run.ctx = driver_calls_on_both(model, [&](QVContext* c) {
    fixture(c);
    audio_debug_trace_log((std::string(kCallsStart) + "\n").c_str());
  }, calls);
  g_audio_debug_trace_enabled = false;
  run.writes = trace_sound_writes(scratch / "debug_audio_trace.log", kCallsStart);
  std::filesystem::current_path(caller_dir);
  std::filesystem::remove_all(scratch);
  return run;
}

// The writes to the channel registers NR10-NR44 and NR51, wave RAM left out.
inline std::vector<SoundWrite> channel_register_writes(const std::vector<SoundWrite>& writes) {
  std::vector<SoundWrite> kept;
  for (const SoundWrite& w : writes) {
    if (w.address <= 0xFF23 || w.address == 0xFF25) kept.push_back(w);
  }
  return kept;
}
