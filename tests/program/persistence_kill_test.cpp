// Battery RAM, the clock record, the preferences file and a savestate slot
// written while the process is killed at random moments: what is left is always
// one whole version, the one before or a newer one, never a mix, a short or an
// empty file.

#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include "game_machine.h"
#include "persistence_versions.h"
#include "program_support.h"

namespace {

constexpr int kKills = 40;

// The version that a preferences file holds, from its three numbered keys.
std::optional<uint32_t> preferences_version(const std::string& text) {
  std::istringstream lines(text);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  if (all.size() != 78 || all[77] != "controller.toggle_port_ui.1=none") return std::nullopt;
  const std::string latency = "audio.latency_ms=";
  if (all[2].rfind(latency, 0) != 0) return std::nullopt;
  const uint32_t version = static_cast<uint32_t>(std::stoul(all[2].substr(latency.size())));
  if (all[3] != "audio.volume_percent=" + std::to_string(version % 201)) return std::nullopt;
  if (all[5] != "savestate.slot=" + std::to_string(version % 10)) return std::nullopt;
  return version;
}

struct Target {
  const char* kind;
  std::string file;  // relative to the scratch directory
  std::optional<uint32_t> (*version)(const std::string& bytes);
};

void kill_while_writing(const Target& target) {
  const ScratchDir dir;
  const Environment environment = {{"XDG_DATA_HOME", (dir.path / "prefs").string()}};
  const std::string folder = dir.path.string();
  const std::string file = (dir.path / target.file).string();
  ASSERT_EQ(finish_program(dir, start_program(dir, QV_PERSISTENCE_WRITE_LOOP_EXE, {target.kind, folder, "1", "1"},
                                              environment))
                .exit_code,
            0);
  std::mt19937 random(12345);
  uint32_t last = 1;
  for (int kill_number = 0; kill_number < kKills; ++kill_number) {
    const uint32_t first = last + 1;
    const pid_t child =
        start_program(dir, QV_PERSISTENCE_WRITE_LOOP_EXE, {target.kind, folder, std::to_string(first)}, environment);
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    kill(child, SIGKILL);
    finish_program(dir, child);
    const std::optional<uint32_t> version = target.version(qv_read_file(file).value_or(""));
    ASSERT_TRUE(version.has_value()) << "kill " << kill_number << " left a broken file";
    ASSERT_TRUE(*version == last || *version >= first) << "kill " << kill_number << " went back to " << *version;
    last = *version;
  }
}

TEST(PersistenceUnderKill, BatteryRam) {
  kill_while_writing({"battery", "Tolvermoor__USA__Rodevu_.sav",
                      [](const std::string& bytes) { return version_of(bytes, kBatteryBytes); }});
}

TEST(PersistenceUnderKill, ClockRecord) {
  kill_while_writing({"rtc", "Tolvermoor__USA__Rodevu_.rtc",
                      [](const std::string& bytes) { return version_of(bytes, kClockBytes); }});
}

TEST(PersistenceUnderKill, SavestateSlot) {
  kill_while_writing({"savestate", "Tolvermoor__USA__Rodevu_.state1", [](const std::string& bytes) {
                        static const ScratchDir dir;
                        return savestate_version(dir.write("slot.state", bytes));
                      }});
}

TEST(PersistenceUnderKill, PreferencesFile) {
  kill_while_writing({"prefs", "prefs/gantrovex/runtime/runtime_prefs.ini", preferences_version});
}

}  // namespace
