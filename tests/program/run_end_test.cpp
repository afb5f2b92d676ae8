// How a run ends besides its frame limit: by a signal, through the normal exit,
// also while another instance holds the save folder; by a frame that never
// finishes with the LCD off; and with code 1 when battery RAM cannot be written
// at the exit.

#include <filesystem>

#include "program_support.h"

namespace {

constexpr size_t kBatteryRamSize = 0x8000;
const char* const kGameSave = "Tolvermoor__USA__Rodevu_.sav";
const char* const kLoaded = "[VXRT] Loaded battery RAM for 'Tolvermoor__USA__Rodevu_'";

// Starts a run that loads the game's battery RAM from DIR/saves and logs to
// DIR/run.log (unbuffered), and waits until the cartridge is loaded; -1 when it
// never is.
pid_t start_loaded_run(const ScratchDir& dir, std::vector<std::string> arguments) {
  dir.write(std::string("saves/") + kGameSave, std::string(kBatteryRamSize, 'k'));
  const std::string log = (dir.path / "run.log").string();
  arguments.insert(arguments.end(), {"--save-dir", (dir.path / "saves").string(), "--log-file", log});
  const pid_t child = start_tolvermoor(dir, arguments);
  if (child > 0 && !wait_until([&] { return file_holds(log, kLoaded); })) {
    kill(child, SIGKILL);
    finish_program(dir, child);
    return -1;
  }
  return child;
}

TEST(RunEnd, ASignalRunsTheNormalExit) {
  const struct {
    const char* mode;
    int signal;
    const char* line;
  } cases[] = {
      {"--headless", SIGTERM, "[SIGNAL] SIGTERM caught: ending the run with its exit actions\n"},
      {"--headless", SIGINT, "[SIGNAL] SIGINT caught: ending the run with its exit actions\n"},
      {"--benchmark", SIGTERM, "[SIGNAL] SIGTERM caught: ending the run with its exit actions\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.line);
    const ScratchDir dir;
    const pid_t child = start_loaded_run(
        dir, {c.mode, "--save-state-file", "run.state", "--dump-state", "run.json", "--record-input", "input.txt"});
    ASSERT_GT(child, 0);
    kill(child, c.signal);
    const ProgramRun run = finish_or_kill(dir, child);
    const std::string log = qv_read_file((dir.path / "run.log").string()).value_or("");
    EXPECT_EQ(run.exit_code, 0) << log;
    EXPECT_NE(log.find(c.line), std::string::npos) << log;
    EXPECT_EQ(log.find("[LIMIT]"), std::string::npos) << log;
    EXPECT_NE(log.find("[VXRT] Saved battery RAM for 'Tolvermoor__USA__Rodevu_'\n"), std::string::npos) << log;
    for (const char* file : {"run.state", "run.json", "input.txt"}) {
      EXPECT_TRUE(std::filesystem::exists(dir.path / file)) << file;
    }
  }
}

// A second instance on a save folder that another instance holds ends at once
// when signalled, wherever it waits: in the frame loop, in the benchmark loop,
// or in a ROM dialog that nobody answers, which the signal closes. Its exit
// still writes its battery RAM.
TEST(RunEnd, ASignalEndsASecondInstanceAtOnce) {
  const ScratchDir holder_dir;
  const pid_t holder = start_loaded_run(holder_dir, {"--headless"});
  ASSERT_GT(holder, 0);
  const std::string saves = (holder_dir.path / "saves").string();
  const struct {
    const char* mode;
    bool unanswered_dialog;
  } cases[] = {{"--headless", false}, {"--benchmark", false}, {"--headless", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.unanswered_dialog ? " in the ROM dialog" : ""));
    const ScratchDir dir;
    const std::string log = (dir.path / "run.log").string();
    const Environment environment =
        c.unanswered_dialog ? stand_in_chooser_environment(dir, ": > chooser.started\nexec sleep 60\n") : Environment{};
    const pid_t second = start_tolvermoor(dir, {c.mode, "--save-dir", saves, "--log-file", log}, environment);
    ASSERT_GT(second, 0);
    const bool waiting = wait_until([&] {
      return c.unanswered_dialog ? std::filesystem::exists(dir.path / "chooser.started")
                                 : file_holds(log, "is in use by another instance");
    });
    kill(second, SIGTERM);
    const ProgramRun run = finish_or_kill(dir, second);
    const std::string text = qv_read_file(log).value_or("");
    EXPECT_TRUE(waiting) << text;
    EXPECT_EQ(run.exit_code, 0) << text;
    EXPECT_NE(text.find("[SIGNAL] SIGTERM caught: ending the run with its exit actions\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[VXRT] Saved battery RAM for 'Tolvermoor__USA__Rodevu_'\n"), std::string::npos) << text;
  }
  kill(holder, SIGTERM);
  EXPECT_EQ(finish_or_kill(holder_dir, holder).exit_code, 0);
}

TEST(RunEnd, AFailedBatterySaveAtTheExitEndsWithCodeOne) {
  const ScratchDir dir;
  const pid_t child = start_loaded_run(dir, {"--headless"});
  ASSERT_GT(child, 0);
  std::filesystem::remove_all(dir.path / "saves");
  kill(child, SIGTERM);
  const ProgramRun run = finish_or_kill(dir, child);
  const std::string log = qv_read_file((dir.path / "run.log").string()).value_or("");
  EXPECT_EQ(run.exit_code, 1) << log;
  EXPECT_NE(log.find("[VXRT] Failed to save battery RAM for 'Tolvermoor__USA__Rodevu_'\n"), std::string::npos) << log;
}

// The cartridge leaves the LCD off after its first frame: a frame-limited run
// ends once the next frame has run 600 frames' time unfinished.
TEST(RunEnd, AFrameThatNeverFinishesEndsAFrameLimitedRun) {
  const ScratchDir dir;
  const std::string rom = assemble_fixture(dir, "timeout");
  const char* const line = "[LIMIT] Frame 2 unfinished after 600 frames' time with the LCD off; ending before frame "
                           "limit 5\n";
  for (const std::vector<std::string>& mode :
       {std::vector<std::string>{"--headless"}, {"--headless", "--no-smooth-lcd-transitions"}, {"--benchmark"}}) {
    SCOPED_TRACE(mode.back());
    std::vector<std::string> arguments = {"--limit-frames", "5", "--save-dir", dir.path.string()};
    arguments.insert(arguments.end(), mode.begin(), mode.end());
    const ProgramRun run = finish_or_kill(dir, start_tolvermoor(dir, arguments, chooser_environment(dir, rom)));
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.err.find(line), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Reached frame limit"), std::string::npos) << run.err;
  }
}

}  // namespace
