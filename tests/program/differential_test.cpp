// The differential runner through the program: translated code against the
// interpreter in lock-step, its report, exit status, injected mismatch, fallback
// tracking, comparison state and input scripts.

#include "program_support.h"

namespace {

// These tests run the program with two machines in lock-step and judge it by its exit code, its
// messages and the files it leaves. This helper puts the differential option in front, so a step
// count must be the first argument a test passes. Runs that share a scratch directory can hand
// files on, as when a normal run saves the state that a later comparison starts from.
ProgramRun differential(const ScratchDir& dir, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "--differential");
  return run_program(dir, arguments);
}

// Only stderr is searched, and case counts.
bool has(const ProgramRun& run, const std::string& text) { return run.err.find(text) != std::string::npos; }

TEST(Differential, MatchingRunsEndWithCodeZeroAndTheSuccessLine) {
  const ScratchDir dir;
  const ProgramRun run = differential(dir, {"3000"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  const std::string progress = line_after(run.err, "[DIFF] Matched 1000/3000 steps at ").value_or("");
  // The address takes the first eight characters. The order of the two tests matters: on a missing
  // line the text is empty, and substr(8, 9) would throw if the address check had not already
  // failed.
  EXPECT_TRUE(is_cartridge_address(progress.substr(0, 8)) && progress.substr(8, 9) == " (frames=") << run.err;
  EXPECT_TRUE(has(run, "[DIFF] Matched generated and interpreter execution for 3000 steps / ")) << run.err;
  EXPECT_FALSE(has(run, "fallback")) << run.err;  // tracking stays off unless asked for
}

TEST(Differential, AnInjectedMismatchIsReportedWithBothStatesAndCodeOne) {
  const ScratchDir dir;
  // The mismatch must be found with memory comparison on and off. The empty string means no extra
  // option and is not passed on.
  for (const char* memory : {"", "--differential-no-memory"}) {
    SCOPED_TRACE(memory);
    std::vector<std::string> arguments = {"3000", "--differential-inject-mismatch", "500", "--dump-state", "diff.json"};
    if (memory[0]) arguments.push_back(memory);
    const ProgramRun run = differential(dir, arguments);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(has(run, "[DIFF] Injected mismatch at step 500\n")) << run.err;
    const std::string before = line_after(run.err, "[DIFF] Mismatch at step 500 before ").value_or("");
    EXPECT_TRUE(is_cartridge_address(before.substr(0, 8)) && before.substr(8, 8) == " opcode=") << run.err;
    unsigned generated_a = 0;
    unsigned interpreted_a = 0;
    // A result of 2 means both values were read. On a missing line sscanf gets empty text and the
    // test stops here, before comparing two zeros.
    ASSERT_EQ(std::sscanf(line_after(run.err, "[DIFF] a mismatch: ").value_or("").c_str(), "%u != %u", &generated_a,
                          &interpreted_a),
              2)
        << run.err;
    // The two values of a may differ in the lowest bit only, as 18 and 19 do: 18 ^ 19 is 1.
    EXPECT_EQ(generated_a ^ interpreted_a, 1u);
    EXPECT_TRUE(has(run, "[DIFF] Generated PC=")) << run.err;
    EXPECT_TRUE(has(run, "[DIFF] Interpreter PC=")) << run.err;
    EXPECT_FALSE(has(run, "[DIFF] Matched generated")) << run.err;
    EXPECT_TRUE(std::filesystem::exists(dir.path / "diff.json"));  // the exit actions still run
  }
}

TEST(Differential, FallbackOptionsSwitchFallbackTrackingOn) {
  const ScratchDir dir;
  // Both runs share these arguments, so they meet the same first fallback and its address from the
  // first run can be expected in the second. The list starts with an option, so no step count is
  // given.
  const std::vector<std::string> run_length = {"--differential-frames", "5", "--differential-log", "0",
                                               "--differential-no-memory"};
  std::vector<std::string> arguments = run_length;
  arguments.push_back("--differential-log-fallbacks");
  ProgramRun run = differential(dir, arguments);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  const std::string first = line_after(run.err, "[DIFF] Generated fallback to interpreter at ").value_or("");
  ASSERT_TRUE(is_cartridge_address(first)) << "the game's code in RAM falls back\n" << run.err;
  EXPECT_TRUE(has(run, "[DIFF] Matched generated and interpreter execution for ")) << run.err;

  arguments = run_length;
  arguments.push_back("--differential-fail-on-fallback");
  run = differential(dir, arguments);
  EXPECT_EQ(run.exit_code, 1);
  // The lower-case "generated" belongs to the failure that ends the run, the capital one to the
  // log option's reports. The check below relies on that difference.
  EXPECT_TRUE(has(run, "[DIFF] generated fallback to interpreter at " + first + "\n")) << run.err;
  EXPECT_FALSE(has(run, "[DIFF] Generated fallback to interpreter")) << run.err;  // reports only when asked
}

// Both machines start from a comparison state, of either model.
TEST(Differential, BothMachinesStartFromAComparisonState) {
  const ScratchDir dir;
  // A normal run makes the state first. Its relative name works in the next run because both use
  // the same scratch directory.
  ProgramRun run = run_program(dir, {"--headless", "--limit-frames", "20", "--save-dir", dir.path.string(),
                                     "--save-state-file", "start.state"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  run = differential(dir, {"5000", "--differential-state", "start.state", "--dump-state", "after.json"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(has(run, "[DIFF] Loaded comparison state: start.state\n")) << run.err;
  EXPECT_NE(qv_read_file((dir.path / "after.json").string()).value_or("").find("\"completed_frames\": "),
            std::string::npos);

  // Both machines move to the model of a state saved on the other one; the run says so once.
  run = run_program(dir, {"--headless", "--model", "nqv", "--limit-frames", "20", "--save-dir", dir.path.string(),
                          "--save-state-file", "monochrome.state"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // The state's model wins over the one asked for: kqv is given here, yet the run goes on as
  // monochrome.
  run = differential(dir, {"5000", "--model", "kqv", "--differential-state", "monochrome.state"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  const std::string line = "The state was saved on the monochrome model: the run goes on as that model\n";
  const size_t first = run.out.find(line);
  EXPECT_NE(first, std::string::npos) << run.out;
  // The second search starts one character after the first hit, so it finds only a repeat, such as
  // one message for each machine.
  EXPECT_EQ(run.out.find(line, first + 1), std::string::npos) << run.out;

  run = differential(dir, {"5000", "--differential-state", "missing.state"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(has(run, "Failed to load differential state: missing.state\n")) << run.err;
}

TEST(Differential, ScriptsBothParsersAcceptDriveBothMachines) {
  const ScratchDir dir;
  // The script mixes an F entry and a C entry, so both forms have to pass both parsers.
  ProgramRun run = differential(dir, {"--differential-frames", "3", "--differential-log", "0",
                                      "--differential-no-memory", "--input", "F0:RA:2,C100000:S:50000"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(has(run, "[DIFF] Matched generated and interpreter execution for ")) << run.err;

  run = differential(dir, {"100", "--input", "P0-1000/100:B:10"});  // only the host's parser knows P
  EXPECT_EQ(run.exit_code, 1);
  // The message quotes the token only up to its first colon, without the button and length.
  EXPECT_TRUE(has(run, "[DIFF] invalid input script token: P0-1000/100\n")) << run.err;

  run = differential(dir, {"100", "--input", "10:A:5,"});  // refused by the host's parser first
  EXPECT_EQ(run.exit_code, 1);
  // The trailing comma leaves an empty entry. The message has no [DIFF] tag because the command
  // line is refused before the comparison begins.
  EXPECT_TRUE(has(run, "Invalid input script\n")) << run.err;
}

}  // namespace
