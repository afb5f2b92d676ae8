// The state files through the program: a savestate written at exit and loaded at
// start-up, the JSON dump, data mods, and how each of them fails.

#include <nlohmann/json.hpp>

#include "game.h"
#include "program_support.h"
#include "support/data_mod_file.h"
#include "support/file_size_limit.h"

namespace {

// Hands out a vector of its own, so a test can flip bytes or build a mod from it without touching
// the embedded bytes.
std::vector<uint8_t> embedded_image() {
  size_t size = 0;
  const uint8_t* image = embedded_rom_image(&size);
  return {image, image + size};
}

// Copies by iterator range, so zero bytes inside a mod file are kept and do not end the string.
std::string as_text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Presses that the game reads while it runs, the same for every run.
const char* const kPresses = "C3000000:S:400000,C6000000:A:400000,C8000000:RA:2000000";

// One run of 120 frames is compared with two runs of 60, the second starting from the first one's
// savestate. Both halves get the full press list, just as the whole run does, so the resumed run
// must neither repeat nor miss a press if its end files are to match.
TEST(StateFiles, AStateLoadedAtStartUpGoesOnAsTheRunThatSavedIt) {
  const ScratchDir whole;
  const ScratchDir first_half;
  const ScratchDir second_half;
  ProgramRun run = run_program(whole, headless(whole, 120, {"--input", kPresses, "--save-state-file", "end.state",
                                                            "--dump-state", "end.json"}));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  run = run_program(first_half, headless(first_half, 60, {"--input", kPresses, "--save-state-file", "mid.state"}));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("[VXRT] Saved state to mid.state\n"), std::string::npos) << run.out;
  // Relative names land in each run's own scratch folder, so the resumed run needs the full path
  // to reach the file that the first half wrote.
  const std::string mid = (first_half.path / "mid.state").string();
  run = run_program(second_half, headless(second_half, 60, {"--input", kPresses, "--load-state-file", mid,
                                                            "--save-state-file", "end.state", "--dump-state",
                                                            "end.json"}));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.err.find("[VXRT] Loaded execution state\n"), std::string::npos) << run.err;
  // Whole files are compared, so one differing byte anywhere in the savestate fails the test, even
  // where the JSON dump agrees.
  EXPECT_EQ(qv_read_file((second_half.path / "end.state").string()), qv_read_file((whole.path / "end.state").string()));
  EXPECT_EQ(qv_read_file((second_half.path / "end.json").string()), qv_read_file((whole.path / "end.json").string()));
}

// The expected sizes follow from the inclusive address ranges in the key names: 0xFF80 to 0xFFFE
// is 127 bytes, 0xD000 to 0xDFFF is 4096 and 0xA000 to 0xA0FF is 256.
TEST(StateFiles, TheJsonDumpIsJsonWithTheMachinesFigures) {
  const ScratchDir dir;
  const ProgramRun run = run_program(dir, headless(dir, 10, {"--dump-state", "state.json"}));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // An unreadable file becomes an empty string, which is not valid JSON, so parse throws and the
  // test fails here and not at a later lookup.
  const nlohmann::json dump = nlohmann::json::parse(qv_read_file((dir.path / "state.json").string()).value_or(""));
  EXPECT_GT(dump["completed_frames"].get<uint64_t>(), 0u);
  EXPECT_GT(dump["total_cycles"].get<uint64_t>(), 10u * 70224);
  EXPECT_EQ(dump["hram_ff80_fffe"].size(), 127u);
  EXPECT_EQ(dump["wram_bank_1_d000_dfff"].size(), 4096u);
  EXPECT_EQ(dump["eram_a000_a0ff"].size(), 256u);
  EXPECT_EQ(dump["semantic_transaction"]["outcome"], "none");
}

TEST(StateFiles, FailedStateFilesEndWithCodeOne) {
  const ScratchDir dir;
  // The parent folders do not exist, so the path can be neither read nor created; for writes the
  // reason is the system's text for a missing path.
  const std::string missing = (dir.path / "no/such/folder/file").string();
  // This file opens and reads normally, so only the check of its content can reject it. That case
  // expects two messages: the specific reason and the general failure.
  const std::string not_a_state = dir.write("not_a.state", std::string(300000, 'x'));
  const struct {
    std::vector<std::string> arguments;
    // Every text listed has to appear in standard error; their order is not checked.
    std::vector<std::string> messages;
  } cases[] = {
      {{"--load-state-file", missing}, {"Failed to load execution state\n"}},
      {{"--load-state-file", not_a_state},
       {"[VXRT] Savestate has invalid magic: " + not_a_state + "\n", "Failed to load execution state\n"}},
      {{"--save-state-file", missing},
       {"[VXRT] Failed to open savestate for writing: " + missing + ": No such file or directory\n"}},
      {{"--dump-state", missing}, {"Failed to write state snapshot: " + missing + ": No such file or directory\n"}},
      {{"--benchmark", "--dump-state", missing},
       {"Failed to write state snapshot: " + missing + ": No such file or directory\n"}},
  };
  for (const auto& c : cases) {
    // The file's path is the last argument in each case, so a failure report names it.
    SCOPED_TRACE(c.arguments.back());
    const ProgramRun run = run_program(dir, headless(dir, 2, c.arguments));
    EXPECT_EQ(run.exit_code, 1);
    for (const std::string& message : c.messages) EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
  }
}

// Exit work goes on after one output fails: the exit code reports the savestate, yet the dump and
// the battery RAM must still be on disk.
TEST(StateFiles, AFailedSavestateAtExitStillLeavesTheDumpAndTheBatteryRam) {
  const ScratchDir dir;
  const std::string missing = (dir.path / "no/such/folder/end.state").string();
  const ProgramRun run = run_program(dir, headless(dir, 2, {"--dump-state", "end.json", "--save-state-file", missing}));
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("Failed to open savestate for writing: " + missing), std::string::npos) << run.err;
  // The dump's own failure text must be absent, which pins exit code 1 on the savestate alone.
  EXPECT_EQ(run.err.find("Failed to write state snapshot"), std::string::npos) << run.err;
  EXPECT_TRUE(std::filesystem::exists(dir.path / "end.json"));
  EXPECT_TRUE(std::filesystem::exists(dir.path / "Tolvermoor__USA__Rodevu_.sav"));
}

// A savestate that the disk cannot take (here: the file-size limit that the
// program inherits, which battery RAM fits) is told once, with the reason.
TEST(StateFiles, AFailedSavestateSaysWhyOnce) {
  const ScratchDir dir;
  // Must be in place before the program starts, because a child process takes over its parent's
  // limits at that moment.
  const FileSizeLimit limit(100000);
  const ProgramRun run = run_program(dir, headless(dir, 2, {"--save-state-file", "end.state"}));
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("[VXRT] Failed to write savestate: end.state: File too large\n"), std::string::npos) << run.err;
  // The first and the last occurrence are at the same position only if the text is there once.
  EXPECT_EQ(run.err.find("Failed to write savestate"), run.err.rfind("Failed to write savestate")) << run.err;
  // No partly written file may stay behind under the requested name.
  EXPECT_FALSE(std::filesystem::exists(dir.path / "end.state"));
}

TEST(StateFiles, ADataModAppliesOnlyToTheImageItWasMadeFor) {
  const ScratchDir dir;
  const std::vector<uint8_t> image = embedded_image();
  const std::string mod = dir.write("title.qvdmod", as_text(data_mod_file(image, {{0x134, 4, 'Q'}})));
  // Differs from the embedded image in a single byte that the mod does not replace, so a mod built
  // for it can only be refused by a check that covers more than the replaced bytes.
  std::vector<uint8_t> other = image;
  other[0x7FFF] ^= 0xFF;  // outside every entry
  const std::string foreign = dir.write("foreign.qvdmod", as_text(data_mod_file(other, {{0x134, 4, 'Q'}})));

  ProgramRun run = run_program(dir, headless(dir, 2, {"--data-mod", mod, "--save-state-file", "modded.state"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.err.find("[DATA-MOD] Active entries=1\n"), std::string::npos) << run.err;
  // The state's image hash is of the image without the mod: it loads into a run without one.
  run = run_program(dir, headless(dir, 1, {"--load-state-file", "modded.state"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;

  // With --differential the mod is activated for the generated and the interpreted side, and the
  // message gives a result for each.
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } failures[] = {
      {{"--data-mod", foreign}, "Data-mod activation failed: ROM mismatch\n"},
      {{"--data-mod", (dir.path / "none.qvdmod").string()}, "Data-mod activation failed: I/O error\n"},
      {{"--data-mod", foreign, "--differential", "100"},
       "Data-mod activation failed: generated=ROM mismatch interpreted=ROM mismatch\n"},
  };
  for (const auto& f : failures) {
    run = run_program(dir, headless(dir, 1, f.arguments));
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find(f.message), std::string::npos) << run.err;
  }
  // The matching mod is accepted in differential mode too, so the failure above comes from the
  // foreign image and not from combining the two options.
  run = run_program(dir, {"--differential", "100", "--data-mod", mod});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.err.find("[DATA-MOD] Active entries=1\n"), std::string::npos) << run.err;
}

}  // namespace
