/*
 * Steps two machines with the same ROM side by side through qv_run_differential and checks the
 * returned result, the lines on standard error and the state left behind. A Pair holds the two
 * contexts and run() captures the log, while a test first changes one side, the options or the
 * installed dispatch table. With no table installed the translated side falls back to the
 * interpreter too, so the sides agree until a test makes them differ. The last tests call the
 * comparison and report functions directly. The dispatch table and the vxrt_ switches are global,
 * so a test that sets them has to put them back.
 */
#include "differential/differential_runner.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core/switches.h"
#include "cpu/dispatcher.h"
#include "cpu/interpreter.h"
#include "cpu/run_loop.h"
#include "differential/diff_report.h"
#include "machine/machine.h"
#include "memory/bus.h"
#include "ppu/ppu.h"
#include "support/rom_context.h"
#include "support/test_context.h"

namespace {

// A progress line: the text before the program counter's low byte, two hex digits, the rest.
bool is_progress_line(const std::string& line, const std::string& before, const std::string& after) {
  // The size test comes first because it keeps both index reads below in range. The low byte is
  // left open since it depends on where in its loop the ROM is at that step. The casts matter
  // because isxdigit is undefined for negative char values.
  return line.size() == before.size() + 2 + after.size() && line.starts_with(before) && line.ends_with(after) &&
         std::isxdigit(static_cast<unsigned char>(line[before.size()])) &&
         std::isxdigit(static_cast<unsigned char>(line[before.size() + 1]));
}

// Two separate contexts started from the same ROM, so a difference between them comes from what a
// test or the run did. The runner gets raw pointers, so the pair has to outlive the call.
struct Pair {
  QVContextPtr translated = make_rom_context(busy_rom());
  QVContextPtr interpreted = make_rom_context(busy_rom());
};

struct Outcome {
  bool matched;
  QVDifferentialResult result;
  std::vector<std::string> lines;  // of standard error
};

// Runs the pair and splits the captured log into lines. A null options pointer selects the
// runner's defaults. Google Test allows one capture of standard error at a time, so the capture is
// closed here before a test can open another.
Outcome run(Pair& pair, const QVDifferentialOptions* options) {
  // Value-initialised, so a result field that the runner leaves alone reads as zero instead of an
  // indeterminate value.
  Outcome outcome{};
  testing::internal::CaptureStderr();
  outcome.matched = qv_run_differential(pair.translated.get(), pair.interpreted.get(), options, &outcome.result);
  std::istringstream err(testing::internal::GetCapturedStderr());
  // getline drops the newlines, and the newline that ends the log does not add an empty last
  // element, so lines.size() is the number of lines printed.
  for (std::string line; std::getline(err, line);) outcome.lines.push_back(line);
  return outcome;
}

// Sets a step limit and switches off the periodic progress lines; the closing summary of a matched
// run is still printed. The other options keep their defaults.
QVDifferentialOptions quiet(uint64_t steps) {
  QVDifferentialOptions options;
  options.max_steps = steps;
  options.log_interval = 0;
  return options;
}

TEST(DifferentialRun, DefaultsRunTenThousandStepsWithProgressLines) {
  Pair pair;
  const Outcome outcome = run(pair, nullptr);
  EXPECT_TRUE(outcome.matched);
  EXPECT_EQ(outcome.result.matched, 1);
  EXPECT_EQ(outcome.result.steps, 10000u);
  EXPECT_EQ(outcome.result.failing_step, 0u);
  EXPECT_STREQ(outcome.result.message, "matched");
  EXPECT_EQ(outcome.result.pc, pair.translated->pc);
  // Ten progress lines, one for each 1000 of the 10000 steps, and the closing summary make eleven.
  ASSERT_EQ(outcome.lines.size(), 11u);
  EXPECT_TRUE(is_progress_line(outcome.lines[0], "[DIFF] Matched 1000/10000 steps at 000:01", " (frames=0)"))
      << outcome.lines[0];
  EXPECT_EQ(outcome.lines[10], "[DIFF] Matched generated and interpreter execution for 10000 steps / " +
                                   std::to_string(outcome.result.frames) + " frames");
}

// Steps are numbered from 1 and result.steps counts those that matched, so a failure in step 5
// leaves steps at 4.
TEST(DifferentialRun, InjectedMismatchFailsAtItsStepWithTheReport) {
  Pair pair;
  QVDifferentialOptions options = quiet(100);
  options.inject_step = 5;
  const Outcome outcome = run(pair, &options);
  EXPECT_FALSE(outcome.matched);
  EXPECT_EQ(outcome.result.matched, 0);
  EXPECT_EQ(outcome.result.steps, 4u);
  EXPECT_EQ(outcome.result.failing_step, 5u);
  const unsigned a = pair.translated->a;
  // The injected fault flips bit 0 of the interpreter's A. The step's inc a leaves 6 on the
  // translated side, so the message reads 6 != 7, which agrees with A=06 and A=07 in the two dumps
  // below.
  const std::string difference = "a mismatch: " + std::to_string(a) + " != " + std::to_string(a ^ 1);
  EXPECT_EQ(outcome.result.message, difference);
  // Steps 1-4: jp 0150, ld a,5, ldh (07),a, ld hl,C000; step 5 runs inc a at 0157.
  EXPECT_EQ(outcome.result.pc, 0x0157);
  // The result and the mismatch line name the address where the failing instruction began, while
  // the register dumps show the state after it: 0157 against 0158.
  EXPECT_EQ(outcome.result.bank, 0);
  ASSERT_EQ(outcome.lines.size(), 5u);
  EXPECT_EQ(outcome.lines[0], "[DIFF] Injected mismatch at step 5");
  // Three bytes are printed whatever the instruction's length. Here 3C alone is inc a, and 22 18
  // is the code that follows it.
  EXPECT_EQ(outcome.lines[1], "[DIFF] Mismatch at step 5 before 000:0157 opcode=3C 22 18");
  EXPECT_EQ(outcome.lines[2], "[DIFF] " + difference);
  // CYC=52 is the sum of the five instructions: 16 for jp, 8 for ld a,5, 12 for ldh, 12 for ld hl
  // and 4 for inc a.
  EXPECT_EQ(outcome.lines[3],
            "[DIFF] Generated PC=000:0158 SP=FFFE A=06 B=00 C=13 D=00 E=D8 H=C0 L=00 F=10 IME=0 IME_PENDING=0 HALT=0 "
            "STOP=0 STOP_MODE=0 HALT_BUG=0 DS=0 DS_REM=0 ROM=001 RAM=00 WRAM=1 VRAM=0 DMA=0/0 HDMA=0000->0000/0 "
            "CYC=52 FRAME=52 DIV=AC00");
  // The 49 characters end just after B, which is far enough to show the flipped A.
  EXPECT_EQ(outcome.lines[4].substr(0, 49), "[DIFF] Interpreter PC=000:0158 SP=FFFE A=07 B=00 ");
}

TEST(DifferentialRun, FrameLimitWithoutAStepLimit) {
  Pair pair;
  QVDifferentialOptions options;
  // Zero means no step limit, so only the frame limit ends this run.
  options.max_steps = 0;
  options.max_frames = 2;
  options.log_interval = 0;
  const Outcome outcome = run(pair, &options);
  EXPECT_TRUE(outcome.matched);
  EXPECT_EQ(outcome.result.frames, 2u);
  EXPECT_GT(outcome.result.steps, 10000u) << "two frames take more than the default step count";
  EXPECT_EQ(pair.translated->completed_frames, 2u);
  ASSERT_EQ(outcome.lines.size(), 1u);
  EXPECT_EQ(outcome.lines[0], "[DIFF] Matched generated and interpreter execution for " +
                                  std::to_string(outcome.result.steps) + " steps / 2 frames");
}

// Two machines at a frame's end, as a savestate saved there holds them: the
// run's first frame is a whole one, as the program's frame loop runs it, not
// the single instruction after which the end flag is seen again.
TEST(DifferentialRun, FromAFrameEndTheFirstFrameIsAWholeOne) {
  Pair pair;
  QVContextPtr reference = make_rom_context(busy_rom());
  for (QVContext* ctx : {pair.translated.get(), pair.interpreted.get(), reference.get()}) {
    // The end flag is cleared first and the machine then runs to its next frame end, which leaves
    // all three contexts at the same point with frame_done set.
    qv_reset_frame(ctx);
    qv_run_cycles(ctx, 0);
    ASSERT_TRUE(ctx->frame_done);
  }
  // The reference runs its second frame without the runner and so gives the cycle count to expect.
  // A run that took the old frame_done for a new frame end would stop almost a whole frame short
  // of it.
  qv_reset_frame(reference.get());
  qv_run_cycles(reference.get(), 0);
  QVDifferentialOptions options;
  options.max_steps = 0;
  options.max_frames = 1;
  options.log_interval = 0;
  EXPECT_TRUE(run(pair, &options).matched);
  EXPECT_EQ(pair.translated->total_cycles, reference->total_cycles);
}

TEST(DifferentialRun, ProgressLinesWithoutAStepLimit) {
  Pair pair;
  QVDifferentialOptions options;
  options.max_steps = 0;
  options.max_frames = 1;
  options.log_interval = 4000;
  const Outcome outcome = run(pair, &options);
  // One progress line and the summary are the least to expect; how many more there are depends on
  // the steps that the ROM takes in a frame.
  ASSERT_GE(outcome.lines.size(), 2u);
  // With no step limit the line has no total: "4000 steps" and not "4000/...".
  EXPECT_TRUE(is_progress_line(outcome.lines[0], "[DIFF] Matched 4000 steps at 000:01", " (frames=0)"))
      << outcome.lines[0];
}

TEST(DifferentialRun, ComparesMemoryOnlyWhenAsked) {
  for (uint8_t compare_memory : {1, 0}) {
    // A new pair for each setting, so nothing from the first run reaches the second.
    Pair pair;
    // The byte differs before the first step, and the registers still agree after it, so only a
    // comparison of memory can notice. The reported offset is an index into the wram array, not a
    // bus address.
    pair.interpreted->wram[0x1234] = 0x5A;
    QVDifferentialOptions options = quiet(50);
    options.compare_memory = compare_memory;
    const Outcome outcome = run(pair, &options);
    EXPECT_EQ(outcome.matched, compare_memory == 0);
    if (compare_memory) {
      EXPECT_STREQ(outcome.result.message, "WRAM mismatch at offset 0x1234: 00 != 5A");
    }
  }
}

TEST(DifferentialRun, SoundOnOneSideOnlyFailsAtTheFirstStep) {
  Pair pair;
  // Same model as the other side but with sound, so one machine has an APU and the other has none.
  const QVConfig with_sound = test_config(QV_TEST_MONOCHROME, 0, 1);
  pair.interpreted.reset(qv_context_create(&with_sound));
  // The replacement context is created directly and not by make_rom_context, so the ROM has to be
  // started here.
  qv_context_start_rom(pair.interpreted.get(), busy_rom().bytes.data(), busy_rom().bytes.size());
  QVDifferentialOptions options = quiet(10);
  const Outcome outcome = run(pair, &options);
  EXPECT_EQ(outcome.result.failing_step, 1u);
  EXPECT_STREQ(outcome.result.message, "APU presence mismatch");
}

TEST(DifferentialRun, RestoresTheInstructionLimitAndJoypadPointers) {
  Pair pair;
  uint8_t host_state[2] = {0xFF, 0xFF};
  pair.translated->joypad_state = host_state;
  // With a limit of 5 and 3 already counted, a limit still in force would stop a run of 100 steps
  // early. The odd starting values also show that both are put back and not just cleared.
  vxrt_instruction_limit = 5;
  vxrt_instruction_count = 3;
  QVDifferentialOptions options = quiet(100);
  options.input_script = "F0:A:1";
  EXPECT_TRUE(run(pair, &options).matched) << "no limit during the run";
  EXPECT_EQ(vxrt_instruction_limit, 5u);
  EXPECT_EQ(vxrt_instruction_count, 3u);
  // The sides start with different pointers, one to host_state and one null, so each has to get
  // back its own.
  EXPECT_EQ(pair.translated->joypad_state, host_state);
  EXPECT_EQ(pair.interpreted->joypad_state, nullptr);
  // Both are global and would otherwise limit the tests that run later in this process.
  vxrt_instruction_limit = 0;
  vxrt_instruction_count = 0;
}

TEST(DifferentialRun, ScriptErrorEndsTheRunBeforeAnyStep) {
  Pair pair;
  const uint32_t cycles = pair.translated->cycles;
  QVDifferentialOptions options;
  // The first entry is valid and the second is not. The message names only the field that could
  // not be read, P5, and not the whole entry.
  options.input_script = "F0:R:10,P5:A:1:2";
  const Outcome outcome = run(pair, &options);
  EXPECT_FALSE(outcome.matched);
  EXPECT_EQ(outcome.result.steps, 0u);
  // Zero means that no step failed, as steps are numbered from 1.
  EXPECT_EQ(outcome.result.failing_step, 0u);
  EXPECT_STREQ(outcome.result.message, "invalid input script token: P5");
  EXPECT_EQ(outcome.lines, std::vector<std::string>{"[DIFF] invalid input script token: P5"});
  EXPECT_EQ(pair.translated->cycles, cycles);
}

// Without translations every step of the translated side falls back.
TEST(DifferentialFallbacks, FailOnTheFirstFallbackWithTrackingSwitchedOnForTheRun) {
  Pair pair;
  QVDifferentialOptions options = quiet(100);
  options.fail_on_fallback = 1;
  const Outcome outcome = run(pair, &options);
  EXPECT_FALSE(outcome.matched);
  EXPECT_EQ(outcome.result.failing_step, 1u);
  EXPECT_EQ(outcome.result.steps, 0u);
  // The fallback is found in the very first instruction, so the result names the entry point 0100
  // and no step counts as matched.
  EXPECT_EQ(outcome.result.pc, 0x0100);
  EXPECT_STREQ(outcome.result.message, "generated fallback to interpreter at 000:0100");
  EXPECT_EQ(outcome.lines, std::vector<std::string>{"[DIFF] generated fallback to interpreter at 000:0100"});
  EXPECT_EQ(vxrt_dispatch_fallback_tracking_enabled, 0) << "restored after the run";
}

// A stand-in for translated code: runs the instruction as the interpreter does.
void faithful_page(QVContext* ctx, uint16_t address, uint16_t) { qv_interpret(ctx, address); }
// A translation with a fault: also changes B.
void faulty_page(QVContext* ctx, uint16_t address, uint16_t) {
  qv_interpret(ctx, address);
  // An exclusive or changes B whatever it held, so the fault shows on the first instruction.
  ctx->b ^= 0x80;
}

// Installs a table for the lifetime of a test and removes it in the destructor, so a failed
// assertion that returns early does not leave it to the next test. Declared before the Pair, it is
// destroyed after the contexts.
struct InstalledTable {
  QVDispatchTable table{};
  explicit InstalledTable(QVPageDispatchFunction page_01) {
    // The index is the high byte of the address, so this covers 0100 to 01FF. The other entries
    // stay null and count as not translated.
    table.rom_pages[0x01] = page_01;
    vxrt_install_dispatch_table(&table);
  }
  ~InstalledTable() { vxrt_install_dispatch_table(nullptr); }
};

// Page 01 is translated; 0200 is not, nor is ld b,a in work RAM (jr is one of
// the instructions that the RAM executors run themselves).
TEST(DifferentialFallbacks, EachNewFallbackIsReportedOnceWithCodeBytesOutsideRom) {
  InstalledTable translations(&faithful_page);
  Pair pair;
  // Both sides get the same patch; a change to one alone would itself be a mismatch.
  for (QVContext* ctx : {pair.translated.get(), pair.interpreted.get()}) {
    ctx->rom[0x200] = 0xC3;  // jp C000
    ctx->rom[0x201] = 0x00;
    ctx->rom[0x202] = 0xC0;
    // The offset FD is -3, counted from the end of the jr: C003 - 3 = C000.
    put_wram(ctx, 0xC000, {0x47, 0x18, 0xFD});  // ld b,a ; jr C000
    ctx->pc = 0x0200;
  }
  // Step 1 is the jp, and after it ld b,a and jr alternate. C000 therefore falls back at steps 2,
  // 4 and so on up to 20, ten times, yet the log names it once.
  QVDifferentialOptions options = quiet(20);
  options.log_fallbacks = 1;
  const Outcome outcome = run(pair, &options);
  EXPECT_TRUE(outcome.matched);
  EXPECT_EQ(outcome.lines, (std::vector<std::string>{
                               "[DIFF] Generated fallback to interpreter at 000:0200",
                               "[DIFF] Generated fallback to interpreter at 000:C000",
                               "[DIFF] Generated fallback bytes at 000:C000: 47 18 FD 00 00 00 00 00",
                               "[DIFF] Matched generated and interpreter execution for 20 steps / 0 frames",
                           }));
}

TEST(DifferentialFallbacks, TranslatedPagesDoNotFallBack) {
  InstalledTable translations(&faithful_page);
  Pair pair;
  QVDifferentialOptions options = quiet(1000);
  // A single fallback would end the run, so a match shows that none of the 1000 steps made one.
  options.fail_on_fallback = 1;
  const Outcome outcome = run(pair, &options);
  EXPECT_TRUE(outcome.matched) << outcome.result.message;
}

TEST(DifferentialFallbacks, AFaultyTranslationIsCaughtAtItsFirstInstruction) {
  InstalledTable translations(&faulty_page);
  Pair pair;
  const Outcome outcome = run(pair, nullptr);
  EXPECT_EQ(outcome.result.failing_step, 1u);
  // Register values are printed in decimal here: 128 is the flipped bit 0x80.
  EXPECT_STREQ(outcome.result.message, "b mismatch: 128 != 0");
  EXPECT_EQ(outcome.lines[0], "[DIFF] Mismatch at step 1 before 000:0100 opcode=C3 50 01");
}

TEST(DifferentialCompare, RegionsAndPresence) {
  const uint8_t a[4] = {1, 2, 3, 4};
  const uint8_t b[4] = {1, 2, 9, 4};
  char message[QV_DIFF_MESSAGE_SIZE] = "";
  // Two null regions count as equal, as neither machine has that memory. Null on one side only is
  // a difference in presence and is reported before any byte is read.
  EXPECT_TRUE(qv_diff_compare_region("X", nullptr, nullptr, 4, message));
  EXPECT_TRUE(qv_diff_compare_region("X", a, a, 4, message));
  EXPECT_FALSE(qv_diff_compare_region("ERAM", a, nullptr, 4, message));
  EXPECT_STREQ(message, "ERAM presence mismatch");
  EXPECT_FALSE(qv_diff_compare_region("ERAM", a, b, 4, message));
  // The offset is that of the first differing byte, index 2, and both values are printed in
  // hexadecimal.
  EXPECT_STREQ(message, "ERAM mismatch at offset 0x2: 03 != 09");
}

TEST(DifferentialCompare, PpuFieldsAndBuffers) {
  Pair pair;
  char message[QV_DIFF_MESSAGE_SIZE] = "";
  pair.translated->ppu->rgb_framebuffer[5] = 0;
  pair.interpreted->ppu->rgb_framebuffer[5] = 0x100;
  // The flag decides whether the frame buffers are compared; without it a different pixel goes
  // unnoticed.
  EXPECT_TRUE(qv_diff_compare_ppu(pair.translated.get(), pair.interpreted.get(), false, message));
  EXPECT_FALSE(qv_diff_compare_ppu(pair.translated.get(), pair.interpreted.get(), true, message));
  // The offset counts bytes, not pixels. Pixel 5 starts at 5 * 4 = 0x14, and on a little-endian
  // host 0x100 is stored as 00 01, so the first difference is at 0x15.
  EXPECT_STREQ(message, "PPU RGB framebuffer mismatch at offset 0x15: 00 != 01");
  pair.interpreted->ppu->wx = 7;
  // Register fields are compared even with the flag off, and wx is reported although the frame
  // buffers differ too.
  EXPECT_FALSE(qv_diff_compare_ppu(pair.translated.get(), pair.interpreted.get(), false, message));
  EXPECT_STREQ(message, "PPU field wx mismatch: 0 != 7");
}

// The report reads code bytes as memory holds them and changes nothing: in the
// monochrome model's OAM scan a read through the bus would corrupt OAM (and
// bring the devices up to date) on the one side that reports.
TEST(DifferentialReport, CodeBytesAreReadWithoutTouchingTheMachine) {
  const auto scanning = [] {
    QVContextPtr ctx = make_test_context(QV_TEST_MONOCHROME);
    ctx->ppu->lcdc = 0x80;
    ctx->ppu->ly = 5;
    ctx->ppu->mode = QV_PPU_OAM_SCAN;
    ctx->ppu->visible_mode = QV_PPU_OAM_SCAN;
    ctx->ppu->mode_cycles = 0x10;
    // Each OAM byte holds its own index, so an overwritten or moved byte shows, and the dump from
    // FE10 has to read 10 to 17.
    for (uint32_t i = 0; i < 0xA0; ++i) ctx->oam[i] = static_cast<uint8_t>(i);
    return ctx;
  };
  const QVContextPtr reference = scanning();
  const QVContextPtr through_bus = scanning();
  // A control: reading the same eight addresses through the bus must damage OAM. Without that, the
  // unchanged OAM at the end would prove nothing.
  for (uint16_t address = 0xFE10; address < 0xFE18; ++address) qv_read8(through_bus.get(), address);
  ASSERT_NE(std::memcmp(through_bus->oam, reference->oam, 0xA0), 0) << "the fixture does not show the fault";

  const QVContextPtr ctx = scanning();
  testing::internal::CaptureStderr();
  qv_diff_print_code_bytes(stderr, "Generated", ctx.get(), 0xFE10);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[DIFF] Generated bytes at 000:FE10: 10 11 12 13 14 15 16 17\n");
  EXPECT_EQ(std::memcmp(ctx->oam, reference->oam, 0xA0), 0);
  // An unchanged sync time shows that the report did not bring the devices up to date.
  EXPECT_EQ(ctx->last_sync_cycles, reference->last_sync_cycles);
}

}  // namespace
