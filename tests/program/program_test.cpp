// The program from its command line: runs that end at a frame limit, start-up
// failures, battery RAM across runs, a cartridge chosen in the ROM dialog, the
// serial verdict and the log file.

#include <fcntl.h>
#include <unistd.h>

#include "program_support.h"
#include "runtime/support/file_bytes.h"

namespace {

// Each test starts the program as a child process in a scratch directory, waits for it and judges
// the exit code, the captured output and the files left behind. The output files are truncated at
// every start, so a second run in the same directory shows its own messages only, while saves and
// states stay and carry over from run to run. Tests of the ROM dialog put a shell script named
// zenity first in PATH and switch the dialog back on through the environment. Which save file
// appears then tells which image ran.
constexpr size_t kBatteryRamSize = 0x8000;
const char* const kGameSave = "Tolvermoor__USA__Rodevu_.sav";

TEST(Program, HeadlessRunEndsAtTheFrameLimit) {
  const ScratchDir dir;
  const ProgramRun run = run_program(dir, {"--headless", "--limit-frames", "120", "--save-dir", dir.path.string()});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // The limit is announced on standard output but its being reached is reported on standard error,
  // so the two checks read different streams.
  EXPECT_NE(run.out.find("Frame limit: 120\n"), std::string::npos);
  EXPECT_NE(run.err.find("[LIMIT] Reached frame limit 120\n"), std::string::npos);
}

TEST(Program, WindowedRunOnTheDummyDriver) {
  const ScratchDir dir;
  // Without --headless the program opens a window; the environment from program_environment
  // selects SDL's dummy video driver, so no display is needed.
  const ProgramRun run = run_program(dir, {"--limit-frames", "3", "--save-dir", dir.path.string()});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.err.find("[SDL] Window created.\n"), std::string::npos);
  EXPECT_NE(run.err.find("[LIMIT] Reached frame limit 3\n"), std::string::npos);
}

TEST(Program, BenchmarkRunEndsAtTheFrameLimit) {
  const ScratchDir dir;
  // program_environment removes GANTROVEX_BENCHMARK, so the command line option alone asks for the
  // benchmark here.
  const ProgramRun run = run_program(dir, {"--benchmark", "--limit-frames", "30", "--save-dir", dir.path.string()});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.err.find("[LIMIT] Reached frame limit 30\n"), std::string::npos);
}

TEST(Program, StartUpFailuresEndWithCodeOne) {
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"--model", "xqv"}, "Unknown model 'xqv' (expected auto, nqv, or kqv)\n"},
      {{"--save-dir", "/no/such/folder"}, "Invalid save directory: /no/such/folder\n"},
      {{"--rtc-unix-time", "12x"}, "Invalid RTC Unix time: 12x\n"},
      {{"--limit-frames", "abc"}, "Invalid value for --limit-frames: 'abc' (expected a decimal number"},
      {{"--native-presentation", "x"}, "Unknown native presentation 'x' (expected native or original)\n"},
      {{"--differential", "--load-state-file", "s"},
       "--load-state-file is for normal execution; use --differential-state in differential mode\n"},
      {{"--log-file", "/no/such/folder/log.txt"}, "Failed to open log file '/no/such/folder/log.txt' for stdout redirection\n"},
  };
  const ScratchDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    std::vector<std::string> arguments = c.arguments;
    // The frame limit makes a run that wrongly accepts its arguments end after one frame with code
    // 0 instead of running on. In the case of --limit-frames abc, this later valid value does not
    // make up for the earlier bad one.
    arguments.insert(arguments.end(), {"--headless", "--limit-frames", "1"});
    const ProgramRun run = run_program(dir, arguments);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

TEST(Program, StateFilesAtStartAndExit) {
  const ScratchDir dir;
  const std::string save_dir = dir.path.string();
  const std::string state = (dir.path / "run.state").string();
  const std::string json = (dir.path / "run.json").string();
  // The state and the JSON dump both serve the runs below: the state is loaded by the next one,
  // and the JSON is an existing file that is no savestate.
  ProgramRun run = run_program(dir, {"--headless", "--limit-frames", "5", "--save-dir", save_dir, "--save-state-file",
                                     state, "--dump-state", json});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(state));
  EXPECT_NE(qv_read_file(json).value_or("").find("\"total_cycles\""), std::string::npos);

  run = run_program(dir, {"--headless", "--limit-frames", "1", "--save-dir", save_dir, "--load-state-file", state});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.err.find("[VXRT] Loaded execution state\n"), std::string::npos);

  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } failures[] = {
      {{"--load-state-file", json}, "Failed to load execution state\n"},
      {{"--data-mod", "/no/such.mod"}, "Data-mod activation failed: I/O error\n"},
      {{"--dump-state", "/no/such/folder/x.json"},
       "Failed to write state snapshot: /no/such/folder/x.json: No such file or directory\n"},
      {{"--save-state-file", "/no/such/folder/x.state"},
       "[VXRT] Failed to open savestate for writing: /no/such/folder/x.state: No such file or directory\n"},
  };
  for (const auto& c : failures) {
    SCOPED_TRACE(c.arguments[0]);
    std::vector<std::string> arguments = {"--headless", "--limit-frames", "1", "--save-dir", save_dir};
    // The failing option comes last, after a complete set of valid arguments, so nothing else in
    // the command line accounts for exit code 1.
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    run = run_program(dir, arguments);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

// A stage file that a killed run left behind goes at the first save.
TEST(Program, BatteryRamIsSavedAtExit) {
  const ScratchDir dir;
  // The planted name is the save's own name with a .tmp- suffix, in the folder the run saves to.
  dir.write(std::string(kGameSave) + ".tmp-Zz9Yy8", "killed");
  date_back(dir.path / (std::string(kGameSave) + ".tmp-Zz9Yy8"));
  const ProgramRun run = run_program(dir, {"--headless", "--limit-frames", "2", "--save-dir", dir.path.string()});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // A save that was never written reads as an empty string here, so its size of 0 fails the
  // comparison.
  EXPECT_EQ(qv_read_file((dir.path / kGameSave).string()).value_or("").size(), kBatteryRamSize);
  // The search is for .tmp- in every name, so it catches the planted file as well as a stage file
  // that this run made itself.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path)) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << "a stage file stayed behind";
  }
}

// A battery file rejected at load is told at start together with how to keep
// the session's progress, and at exit it is left as it was.
TEST(Program, ARejectedBatteryFileIsLeftAsItWasAndToldAtStart) {
  const std::string how_to_keep_progress =
      "; automatic persistence overwrite suppressed\n[VXRT] This session's battery RAM is not saved: to keep its "
      "progress, end it, move the rejected file away or choose another --save-dir, and start again\n";
  const struct {
    size_t size;  // of the file; 0: a folder in its place
    const char* reason;
  } cases[] = {
      {kBatteryRamSize - 1, "expected exactly 32768 bytes"},
      {kBatteryRamSize + 1, "expected exactly 32768 bytes"},
      {0, "a folder, not a file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    // A directory for each case, because the same name is a file in two cases and a folder in the
    // third.
    const ScratchDir dir;
    const std::string save = (dir.path / kGameSave).string();
    if (c.size != 0) {
      dir.write(kGameSave, std::string(c.size, 'k'));
    } else {
      std::filesystem::create_directory(save);
    }
    const ProgramRun run = run_program(dir, {"--headless", "--limit-frames", "2", "--save-dir", dir.path.string()});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    // If the message is absent, find gives npos, the largest size_t, and the comparison below
    // fails. One check therefore covers both that the message was printed and that it came before
    // the frame limit.
    const size_t told = run.err.find("[VXRT] Rejected battery RAM '" + save + "': " + c.reason + how_to_keep_progress);
    EXPECT_LT(told, run.err.find("[LIMIT] Reached frame limit 2")) << run.err;
    if (c.size != 0) {
      // Comparing the whole contents also catches a file that was padded or cut to the accepted
      // size.
      EXPECT_EQ(qv_read_file(save).value_or(""), std::string(c.size, 'k'));
    } else {
      EXPECT_TRUE(std::filesystem::is_directory(save));
    }
  }
}

// Whether a file can be made in `folder` by this process (root makes one
// whatever the folder's permissions say).
bool folder_takes_a_file(const std::string& folder) {
  const std::string probe = folder + "/probe";
  // O_EXCL makes the call fail if a file named probe already exists, so the unlink below removes
  // only a file made here.
  const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  close(fd);
  unlink(probe.c_str());
  return true;
}

// A save folder that takes no file is told at start, with the reason, before
// any save fails there; the saves still fail, and so the exit status is 1.
TEST(Program, ASaveFolderThatTakesNoFileIsToldAtStart) {
  const ScratchDir dir;
  const std::string read_only = (dir.path / "read_only").string();
  std::filesystem::create_directory(read_only);
  chmod(read_only.c_str(), 0555);
  // The permission bits of read_only do not hold back root, so /sys stands beside it as a folder
  // that takes no new file even then. A folder that is absent or does take a file is skipped.
  for (const std::string& folder : {std::string("/sys"), read_only}) {
    SCOPED_TRACE(folder);
    if (!std::filesystem::is_directory(folder) || folder_takes_a_file(folder)) continue;  // no such folder here
    const ProgramRun run = run_program(dir, {"--headless", "--limit-frames", "2", "--save-dir", folder});
    EXPECT_EQ(run.exit_code, 1) << run.err;
    // The text stops at the opening parenthesis because the reason inside differs between folders.
    // The next search starts from this position and picks up after the reason; if this part was
    // not found, it starts at npos and finds nothing either.
    const size_t told = run.err.find("[VXRT] The save folder '" + folder + "' cannot be written (");
    EXPECT_NE(run.err.find("): battery RAM is not saved until it can be\n[VXRT] To keep this session's progress, "
                           "make the save folder writable, or end the session and start again with another "
                           "--save-dir\n",
                           told),
              std::string::npos)
        << run.err;
    // The warning must come before the first failed attempt to stage a save, not just before the
    // end of the run.
    EXPECT_LT(told, run.err.find("[VXRT] battery RAM transaction v1 could not stage")) << run.err;
    EXPECT_LT(told, run.err.find("[LIMIT] Reached frame limit 2")) << run.err;
  }
  chmod(read_only.c_str(), 0755);
}

// The chosen cartridge has another title: its battery RAM lives under a save id
// of its own and persists across runs, and the game's save is not touched.
// Another image of the same title has a save of its own again.
TEST(Program, AChosenCartridgeKeepsItsOwnBatteryRam) {
  const ScratchDir dir;
  const std::string rom = assemble_fixture(dir, "battery_counter");
  // The game's save has the accepted size and one repeated byte, so it is no candidate for
  // rejection and any write to it would show at the end.
  const std::string game_save = dir.write(kGameSave, std::string(kBatteryRamSize, 'g'));
  std::string variant_bytes = qv_read_file(rom).value_or("");
  // Flipping the lowest bit of the last byte changes the image's hash and with it the save name,
  // while the title stays COUNTER.
  variant_bytes.back() ^= 0x01;
  const std::string variant = dir.write("counter_variant.qv", variant_bytes);
  // The fixture's image runs twice and the variant once, all with one save folder, so the expected
  // counts below are 2 and 1.
  for (const std::string& image : {rom, rom, variant}) {
    const ProgramRun run = run_program(dir, {"--headless", "--limit-frames", "5", "--save-dir", dir.path.string()},
                                       chooser_environment(dir, image));
    ASSERT_EQ(run.exit_code, 0) << run.err;
  }
  // The names carry only 32 bits of the hash. If they were equal, the three runs would share one
  // file and the counts would mean nothing.
  ASSERT_NE(chosen_save_name(rom, "COUNTER"), chosen_save_name(variant, "COUNTER"));
  for (const auto& [image, runs] : {std::pair<std::string, char>{rom, 2}, {variant, 1}}) {
    const std::string save = qv_read_file((dir.path / chosen_save_name(image, "COUNTER")).string()).value_or("");
    ASSERT_EQ(save.size(), kBatteryRamSize) << image;
    // The first byte of the save goes up by one in each run, so a save that did not persist would
    // show 1 after two runs, and one shared with the variant would show 3.
    EXPECT_EQ(save[0], runs) << image;
  }
  EXPECT_EQ(qv_read_file(game_save).value_or(""), std::string(kBatteryRamSize, 'g'));
}

// A damaged save of the game blocks no other image's saves: the rejection
// belongs to the file it was read from. The chosen cartridge's save is read and
// written again, the game's damaged file stays as it was.
TEST(Program, ARejectedGameSaveLeavesTheChosenCartridgesSaveWorking) {
  const ScratchDir dir;
  const std::string rom = assemble_fixture(dir, "battery_counter");
  // Five bytes are not the accepted size, so the game's save is rejected although another
  // cartridge is chosen.
  const std::string game_save = dir.write(kGameSave, "short");
  std::string own_save(kBatteryRamSize, '\0');
  // Starting at 5 separates the possible failures: 6 means the save was read and written, 1 that
  // it was not read, and 5 that it was not written.
  own_save[0] = 5;
  const std::string chosen_save = dir.write(chosen_save_name(rom, "COUNTER"), own_save);
  const ProgramRun run = run_program(dir, {"--headless", "--limit-frames", "5", "--save-dir", dir.path.string()},
                                     chooser_environment(dir, rom));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.err.find("[VXRT] Rejected battery RAM '" + game_save + "'"), std::string::npos) << run.err;
  // An absent file gives an empty string, whose element 0 is the null character, so the check
  // fails without reading out of bounds.
  EXPECT_EQ(qv_read_file(chosen_save).value_or("")[0], 6) << "the chosen cartridge's save was not written";
  EXPECT_EQ(qv_read_file(game_save).value_or(""), "short");
}

TEST(Program, AnUnreadableChoiceKeepsTheEmbeddedImage) {
  const ScratchDir dir;
  const std::string empty = dir.write("empty.qv", "");
  const ProgramRun run = run_program(dir, {"--headless", "--limit-frames", "2", "--save-dir", dir.path.string()},
                                     chooser_environment(dir, empty));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.err.find("Invalid ROM file size."), std::string::npos) << run.err;
  // A chosen cartridge with another title saves under a name beginning with rom_, so a file of
  // this name shows that the game itself ran.
  EXPECT_TRUE(std::filesystem::exists(dir.path / kGameSave));
}

// A file without a cartridge's header is told so and runs all the same; a
// cartridge of our own, whose logo is blank as the stand-in's, is not.
TEST(Program, AChosenFileThatIsNoCartridgeIsToldSo) {
  const ScratchDir dir;
  const std::string note = "[VXRT] The chosen file does not look like a cartridge";
  // The size is that of a plausible image, 32768 bytes, so the file gets past the size check that
  // stops an empty one and is judged by its header.
  const std::string text = dir.write("notes.txt", std::string(0x8000, 'n'));
  ProgramRun run = run_program(dir, {"--headless", "--limit-frames", "2", "--save-dir", dir.path.string()},
                               chooser_environment(dir, text));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // Equal first and last positions mean that the note appears at most once. They are also equal
  // when both are npos, so the next check is needed to show that it appears at all.
  EXPECT_EQ(run.err.find(note), run.err.rfind(note)) << run.err;
  EXPECT_NE(run.err.find(note), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("[VXRT] The chosen ROM differs"), std::string::npos) << run.err;
  run = run_program(dir, {"--headless", "--limit-frames", "2", "--save-dir", dir.path.string()},
                    chooser_environment(dir, assemble_fixture(dir, "battery_counter")));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err.find(note), std::string::npos) << run.err;
}

// The chooser runs only on a desktop: never with the dialog switched off, the
// dummy video driver chosen or no display.
TEST(Program, TheRomDialogRunsOnlyWithADisplay) {
  const ScratchDir dir;
  const std::string rom = assemble_fixture(dir, "battery_counter");
  const Environment chooser = chooser_environment(dir, rom);
  const struct {
    const char* name;
    const char* value;
  } cases[] = {{"GANTROVEX_SKIP_ROM_DIALOG", "1"}, {"SDL_VIDEODRIVER", "dummy"}, {"DISPLAY", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Environment environment = chooser;
    environment[c.name] = c.value;
    const ProgramRun run =
        run_program(dir, {"--headless", "--limit-frames", "2", "--save-dir", dir.path.string()}, environment);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    // The chooser would have answered with the fixture, whose run leaves a save of its own, so the
    // lack of that save shows that the dialog did not run.
    EXPECT_FALSE(std::filesystem::exists(dir.path / chosen_save_name(rom, "COUNTER")));
  }
  const ProgramRun run = run_program(dir, {"--headless", "--limit-frames", "2", "--save-dir", dir.path.string()}, chooser);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(dir.path / chosen_save_name(rom, "COUNTER")));
}

TEST(Program, TheSerialVerdictEndsTheRun) {
  const ScratchDir dir;
  const std::string rom = assemble_fixture(dir, "serial_passed");
  // No frame limit is given, so the verdict has to end this run, and run_program waits for the
  // child without a timeout.
  const ProgramRun run =
      run_program(dir, {"--headless", "--serial-stdout", "--stop-on-serial-verdict", "--save-dir", dir.path.string()},
                  chooser_environment(dir, rom));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("Serial line one\nPassed"), std::string::npos) << run.out;
}

TEST(Program, TheLogFileTakesBothStreams) {
  const ScratchDir dir;
  const std::string log = (dir.path / "run.log").string();
  const ProgramRun run =
      run_program(dir, {"--log-file", "ignored.log", "--headless", "--limit-frames", "1", "--save-dir",
                        dir.path.string(), "--log-file", log});
  EXPECT_EQ(run.exit_code, 0);
  // Both streams must be empty, so the redirection has to be in place before the first line is
  // printed.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  const std::string text = qv_read_file(log).value_or("");
  EXPECT_NE(text.find("[LOG] Redirecting runtime output to " + log), std::string::npos);
  // This line goes to standard output in an ordinary run and the next one to standard error, so
  // finding both in the log shows that it takes both streams.
  EXPECT_NE(text.find("Frame limit: 1"), std::string::npos);
  EXPECT_NE(text.find("[LIMIT] Reached frame limit 1"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.path / "ignored.log"));
}

}  // namespace
