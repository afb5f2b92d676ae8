// Battery RAM written while the program runs: when the cartridge RAM has settled
// or has kept changing for long, never over a rejected file.

#include <filesystem>

#include "battery_autosave.h"
#include "program_support.h"

namespace {

TEST(BatteryAutosave, WritesOnceTheRamSettlesAndWhileItChangesEvery30Seconds) {
  uint8_t ram[4] = {};
  BatteryAutosave autosave(ram, sizeof(ram));
  const auto look = [&](uint64_t now_ms, uint8_t value) {
    ram[2] = value;
    const bool due = autosave.due(ram, now_ms);
    if (due) autosave.attempted(true, now_ms);
    return due;
  };
  EXPECT_FALSE(look(5000, 0));  // as loaded: nothing to write
  EXPECT_FALSE(look(5100, 1));
  EXPECT_FALSE(look(6099, 1));
  EXPECT_TRUE(look(6100, 1));  // a second unchanged
  EXPECT_FALSE(look(9000, 1));  // written already
  std::vector<uint64_t> writes;
  for (uint64_t now_ms = 10000; now_ms < 75000; now_ms += 500) {
    if (look(now_ms, static_cast<uint8_t>(now_ms / 500))) writes.push_back(now_ms);
  }
  EXPECT_EQ(writes, (std::vector<uint64_t>{40000, 70500}));
}

// A write that fails is tried again every 30 seconds, whether or not the RAM
// changes meanwhile, until one succeeds.
TEST(BatteryAutosave, AFailedWriteIsTriedAgainEvery30Seconds) {
  uint8_t ram[4] = {};
  BatteryAutosave autosave(ram, sizeof(ram));
  ram[0] = 1;
  EXPECT_FALSE(autosave.due(ram, 1000));
  ASSERT_TRUE(autosave.due(ram, 2000));
  autosave.attempted(false, 2000);
  EXPECT_FALSE(autosave.due(ram, 3000));
  ram[0] = 2;
  EXPECT_FALSE(autosave.due(ram, 5000));  // a change does not bring the retry forward
  EXPECT_FALSE(autosave.due(ram, 31999));
  ASSERT_TRUE(autosave.due(ram, 32000));
  autosave.attempted(false, 32000);
  EXPECT_FALSE(autosave.due(ram, 61999));
  ASSERT_TRUE(autosave.due(ram, 62000));
  autosave.attempted(true, 62000);
  EXPECT_FALSE(autosave.due(ram, 200000));
  ram[0] = 3;
  EXPECT_FALSE(autosave.due(ram, 200500));
  EXPECT_TRUE(autosave.due(ram, 201500)) << "settled a second after the change, as before any failure";
}

// The battery RAM file of the chosen cartridge, whatever its save id.
std::optional<std::filesystem::path> chosen_cartridge_save(const ScratchDir& dir) {
  for (const auto& entry : std::filesystem::directory_iterator(dir.path)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("rom_") && name.ends_with(".sav")) return entry.path();
  }
  return std::nullopt;
}

// The counter cartridge adds one to its RAM at the start: a second later the
// file holds it, though the program never reaches its exit.
TEST(BatteryAutosave, TheSettledRamReachesTheDiskBeforeTheExit) {
  const ScratchDir dir;
  const std::string rom = assemble_fixture(dir, "battery_counter");
  const pid_t child =
      start_tolvermoor(dir, {"--headless", "--save-dir", dir.path.string()}, chooser_environment(dir, rom));
  ASSERT_GT(child, 0);
  const bool saved = wait_until([&] {
    const auto save = chosen_cartridge_save(dir);
    return save && qv_read_file(save->string()).value_or("").size() == 0x8000;
  });
  kill(child, SIGKILL);
  finish_program(dir, child);
  ASSERT_TRUE(saved);
  EXPECT_EQ(qv_read_file(chosen_cartridge_save(dir)->string()).value_or("")[0], 1);
}

// A rejected file is never overwritten, also one found under the header title:
// the run writes no battery RAM at all, and a save suppressed so is no failure.
TEST(BatteryAutosave, NothingIsWrittenAfterARejectedLoad) {
  const ScratchDir dir;
  const std::string rom = assemble_fixture(dir, "battery_counter");
  const std::string legacy = dir.write("COUNTER.sav", std::string(100, 'k'));
  const pid_t child =
      start_tolvermoor(dir, {"--headless", "--save-dir", dir.path.string()}, chooser_environment(dir, rom));
  ASSERT_GT(child, 0);
  const bool rejected =
      wait_until([&] { return file_holds((dir.path / "stderr.txt").string(), "[VXRT] Rejected battery RAM"); });
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // past the second after the counter's change
  kill(child, SIGTERM);
  const ProgramRun run = finish_or_kill(dir, child);
  ASSERT_TRUE(rejected) << run.err;
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.err.find("[VXRT] Automatic persistence save suppressed"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("[VXRT] Refusing to overwrite"), std::string::npos) << run.err;  // nothing was tried
  EXPECT_EQ(qv_read_file(legacy), std::string(100, 'k'));
  EXPECT_FALSE(chosen_cartridge_save(dir));
}

}  // namespace
