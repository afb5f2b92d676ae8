// How a run ends besides its frame limit: by a signal, through the normal exit,
// also while another instance holds the save folder, whose save an idle
// instance's exit leaves as it is; by a frame that never finishes with the LCD
// off; and with code 1 when battery RAM cannot be written at the exit.

#include <filesystem>

#include "program_support.h"

namespace {

constexpr size_t kBatteryRamSize = 0x8000;
const char* const kGameSave = "Tolvermoor__USA__Rodevu_.sav";
const char* const kLoaded = "[VXRT] Loaded battery RAM for 'Tolvermoor__USA__Rodevu_'";
const char* const kSaved = "[VXRT] Saved battery RAM for '";
const char* const kNotWrittenAgain = "' unchanged since last loaded or saved: not written again\n";

// DIR/changed.state, written by a run in MODE (--headless or --benchmark, each
// with its own sound settings) that ends ten frames from power-on on an empty
// save folder, by when the game has written its fresh save records and rests:
// its cartridge RAM differs from any file of 'k's.
std::string write_changed_state(const ScratchDir& dir, const std::string& mode) {
  const std::string path = (dir.path / "changed.state").string();
  std::filesystem::create_directories(dir.path / "fresh");
  const ProgramRun run = run_program(
      dir, {mode, "--limit-frames", "10", "--save-dir", (dir.path / "fresh").string(), "--save-state-file", path});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  return path;
}

// Starts a run (arguments[0] is its mode) that loads the game's battery RAM
// from DIR/saves, then a savestate whose cartridge RAM differs, a change of its
// own that its exit writes, and logs to DIR/run.log (unbuffered); waits until
// the cartridge is loaded; -1 when it never is.
pid_t start_loaded_run(const ScratchDir& dir, std::vector<std::string> arguments) {
  dir.write(std::string("saves/") + kGameSave, std::string(kBatteryRamSize, 'k'));
  const std::string log = (dir.path / "run.log").string();
  arguments.insert(arguments.end(), {"--save-dir", (dir.path / "saves").string(), "--log-file", log,
                                     "--load-state-file", write_changed_state(dir, arguments[0])});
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
// still writes its battery RAM, changed by a savestate from the file of 'k's
// that each of them finds.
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
    holder_dir.write(std::string("saves/") + kGameSave, std::string(kBatteryRamSize, 'k'));
    const std::string log = (dir.path / "run.log").string();
    const Environment environment =
        c.unanswered_dialog ? stand_in_chooser_environment(dir, ": > chooser.started\nexec sleep 60\n") : Environment{};
    const pid_t second = start_tolvermoor(
        dir, {c.mode, "--save-dir", saves, "--log-file", log, "--load-state-file", write_changed_state(dir, c.mode)},
        environment);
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

// Two instances on one save folder, one left alone and one whose cartridge
// saves (a press of A adds one to its RAM, which the autosave writes): an exit
// writes only a change of the instance's own, so whichever instance ends last,
// the save stays, with or without a file at the start. The saving instance's
// exit has nothing left to write either; the second to start is told of the
// first.
TEST(RunEnd, AnIdleInstanceKeepsTheOthersSaveWhicheverEndsLast) {
  const struct {
    const char* name;
    bool file;  // a save at the start, its bytes 5; else none
    bool idle_ends_first;
  } cases[] = {
      {"a save at the start, the idle instance ends first", true, true},
      {"a save at the start, the saving instance ends first", true, false},
      {"no save at the start, the idle instance ends first", false, true},
      {"no save at the start, the saving instance ends first", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ScratchDir saves, idle_dir, saving_dir;
    const std::string rom = assemble_fixture(saves, "battery_saver");
    const std::string save = (saves.path / chosen_save_name(rom, "SAVER")).string();
    if (c.file) saves.write(chosen_save_name(rom, "SAVER"), std::string(kBatteryRamSize, 5));
    const char saved = c.file ? 6 : 1;
    const auto start = [&](const ScratchDir& dir, std::vector<std::string> arguments) {
      arguments.insert(arguments.end(), {"--headless", "--save-dir", saves.path.string(), "--log-file",
                                         (dir.path / "run.log").string()});
      return start_tolvermoor(dir, arguments, chooser_environment(dir, rom));
    };
    const auto log_of = [](const ScratchDir& dir) {
      return qv_read_file((dir.path / "run.log").string()).value_or("");
    };
    // Loaded, or found no file: the chosen cartridge's load follows that line at once.
    const std::string idle_loaded = c.file ? "[VXRT] Loaded battery RAM for 'rom_SAVER_" : "[VXRT] The chosen ROM";
    const pid_t idle = start(idle_dir, {});
    ASSERT_GT(idle, 0);
    const bool loaded = wait_until([&] { return log_of(idle_dir).find(idle_loaded) != std::string::npos; });
    const pid_t saving = start(saving_dir, {"--input", "30:A:10"});
    ASSERT_GT(saving, 0);
    const bool written = wait_until([&] {
      const std::string bytes = qv_read_file(save).value_or("");
      return bytes.size() == kBatteryRamSize && bytes[0] == saved;
    });
    const pid_t first = c.idle_ends_first ? idle : saving;
    const pid_t last = c.idle_ends_first ? saving : idle;
    kill(first, SIGTERM);
    const ProgramRun first_run = finish_or_kill(c.idle_ends_first ? idle_dir : saving_dir, first);
    kill(last, SIGTERM);
    const ProgramRun last_run = finish_or_kill(c.idle_ends_first ? saving_dir : idle_dir, last);
    const std::string idle_log = log_of(idle_dir);
    const std::string saving_log = log_of(saving_dir);
    ASSERT_TRUE(loaded) << idle_log;
    ASSERT_TRUE(written) << saving_log;
    EXPECT_EQ(first_run.exit_code, 0);
    EXPECT_EQ(last_run.exit_code, 0);
    const std::string bytes = qv_read_file(save).value_or("");
    ASSERT_EQ(bytes.size(), kBatteryRamSize);
    EXPECT_EQ(bytes[0], saved) << "the save was lost";
    EXPECT_EQ(idle_log.find(kSaved), std::string::npos) << idle_log;
    EXPECT_NE(idle_log.find(kNotWrittenAgain), std::string::npos) << idle_log;
    EXPECT_NE(saving_log.find(kSaved), std::string::npos) << saving_log;
    EXPECT_EQ(saving_log.find(kSaved), saving_log.rfind(kSaved)) << "written once: " << saving_log;
    EXPECT_NE(saving_log.find(kNotWrittenAgain), std::string::npos) << saving_log;
    EXPECT_NE(saving_log.find("is in use by another instance"), std::string::npos) << saving_log;
  }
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
