// The run diagnostics through the program: the entry trace and the performance
// counters, in a normal and a differential run.

#include <sstream>

#include "program_support.h"

namespace {

// "%d:%04x": a bank in decimal, an address in four lower-case hexadecimal digits.
bool is_entry_line(const std::string& line) {
  const size_t colon = line.find(':');
  // The length check leaves exactly four characters after the colon: in "3:4a7f" the colon is at 1
  // and the size is 6. A colon at 0 is refused because the bank would be empty.
  return colon != std::string::npos && colon > 0 &&
         line.substr(0, colon).find_first_not_of("0123456789") == std::string::npos && line.size() == colon + 5 &&
         line.substr(colon + 1).find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(Diagnostics, TheEntryTraceListsEveryDispatch) {
  const ScratchDir dir;
  // The trace path is relative and is read back from the scratch directory below, so the program
  // has to run in there.
  const ProgramRun run = run_program(dir, headless(dir, 3, {"--trace-entries", "entries.log"}));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.err.find("[VXRT] Tracing entry points to entries.log\n"), std::string::npos) << run.err;
  std::istringstream trace(qv_read_file((dir.path / "entries.log").string()).value_or(""));
  size_t lines = 0;
  for (std::string line; std::getline(trace, line); ++lines) ASSERT_TRUE(is_entry_line(line)) << line;
  // A missing trace file reads as empty text and skips the loop, so only this check catches it.
  EXPECT_GT(lines, 0u);
}

TEST(Diagnostics, PerformanceCountersAreReportedAtExit) {
  const ScratchDir dir;
  // The report is expected even where counters are unavailable, with available=0 and every count
  // at zero. Searching for the whole line fixes the names and order of its fields, so a new
  // counter has to be added here too.
  const std::string zeros =
      "[PERF-COUNTERS] available=0 tick_commits=0 tick_cycles=0 generated_safepoints=0 direct_transitions=0 "
      "indirect_dispatches=0 generic_reads=0 specialized_reads=0 generic_writes=0 specialized_writes=0 "
      "interpreter_fallbacks=0 ppu_tick_calls=0 ppu_dots=0 ppu_draw_dots=0 ppu_rendered_pixels=0 ppu_stable_spans=0 "
      "ppu_stable_span_dots=0 audio_samples=0\n";
  // The second list is written out because a differential run does not use the headless helper's
  // arguments.
  for (const std::vector<std::string>& arguments :
       {headless(dir, 2, {"--report-performance-counters"}),
        std::vector<std::string>{"--differential", "100", "--report-performance-counters"}}) {
    const ProgramRun run = run_program(dir, arguments);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.err.find(zeros), std::string::npos) << run.err;
  }
}

}  // namespace
