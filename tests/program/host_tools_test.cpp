// The host's developer tools through the program: frame dumps, input scripts
// and the live-input recorder.

#include "program_support.h"

namespace {

// Each test runs the program headless as a child process in scratch directories and judges it by
// its exit code, its log lines and the files it leaves. The first two tests compare two
// directories: equal pictures show that a run repeats exactly, and differing state dumps show that
// scripted input reached the machine. Relative paths given to the tools resolve inside the scratch
// directory, because the child starts there.
TEST(HostTools, FrameDumpsAreTheSameInEveryRun) {
  const ScratchDir first;
  const ScratchDir second;
  const std::vector<std::string> dumps = {"--dump-frames", "2,5", "--dump-present-frames", "4",
                                          "--screenshot-prefix", "shots/run"};
  for (const ScratchDir* dir : {&first, &second}) {
    std::filesystem::create_directories(dir->path / "shots");
    const ProgramRun run = run_program(*dir, headless(*dir, 6, dumps));
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(is_hex(line_after(run.out, "[AUTO] Frame 5 hash: ").value_or(""), 8)) << run.out;
    EXPECT_NE(run.out.find("[AUTO] Saved screenshot: shots/run_00005.ppm\n"), std::string::npos) << run.out;
  }
  std::vector<std::string> files = {"shots/run_00002.ppm", "shots/run_00005.ppm"};
  // The presentation names end in a part the test does not know, so the first run's folder
  // supplies the list, and the size check below demands at least one.
  for (const auto& entry : std::filesystem::directory_iterator(first.path / "shots")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("run_guest_00004_present_", 0) == 0) files.push_back("shots/" + name);  // each presentation
  }
  ASSERT_GT(files.size(), 2u);
  for (const std::string& file : files) {
    const std::optional<std::string> picture = qv_read_file((first.path / file).string());
    ASSERT_TRUE(picture.has_value()) << file;
    // One size holds for frame and presentation dumps alike, so two runs that cut a file short in
    // the same way still fail.
    EXPECT_EQ(picture->size(), 69135u) << file;
    EXPECT_EQ(picture, qv_read_file((second.path / file).string())) << file;
  }
  EXPECT_FALSE(std::filesystem::exists(first.path / "shots/run_00004.ppm"));
}

// Right and A are held through the last joypad read, which keeps them in w_joy_held.
TEST(HostTools, AScriptPressesTheGamesButtons) {
  const ScratchDir pressed;
  const ScratchDir untouched;
  ProgramRun run = run_program(pressed, headless(pressed, 30, {"--input", "C0:RA:5000000", "--dump-state", "s.json"}));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("[AUTO] Installed 1 input entries\n"), std::string::npos) << run.out;
  // The same 30 frames without the script, so the input is the only difference between the two
  // runs.
  run = run_program(untouched, headless(untouched, 30, {"--dump-state", "s.json"}));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(qv_read_file((pressed.path / "s.json").string()), qv_read_file((untouched.path / "s.json").string()));

  run = run_program(pressed, headless(pressed, 1, {"--input", "C0:X:10"}));
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("[AUTO] Invalid input token 'C0'\nInvalid input script\n"), std::string::npos) << run.err;
}

TEST(HostTools, TheRecordingIsWrittenAtExit) {
  const ScratchDir dir;
  ProgramRun run = run_program(dir, headless(dir, 3, {"--record-input", "input.txt"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.err.find("[AUTO] Recording live input to input.txt (cycle anchored)\n"), std::string::npos) << run.err;
  EXPECT_EQ(qv_read_file((dir.path / "input.txt").string()), "\n");  // nothing was pressed

  run = run_program(dir, headless(dir, 3, {"--record-input", "missing/input.txt"}));
  // Unlike a bad script, a recording file that cannot be opened is reported without failing the
  // run.
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.err.find("[AUTO] Failed to open input record file 'missing/input.txt'\n"), std::string::npos)
      << run.err;
}

}  // namespace
