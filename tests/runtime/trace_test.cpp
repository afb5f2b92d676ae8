// The entry trace, the PPU and interrupt trace with its frame window, the
// LCD-off span accounting and the performance-counter report.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/switches.h"
#include "core/trace_files.h"
#include "diagnostics/lcd_transitions.h"
#include "diagnostics/performance_counters.h"
#include "diagnostics/trace.h"
#include "memory/bus.h"
#include "ppu/ppu.h"
#include "ppu/ppu_trace.h"
#include "support/audio_temp_dir.h"
#include "support/rom_context.h"
#include "timing/time_base.h"

namespace {

// A file that cannot be opened gives an empty list, the same as an empty file. Line ends are
// stripped, so expected strings carry none.
std::vector<std::string> read_lines(const char* path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// Searching backwards from position 0 tries that one position only, so a prefix further along the
// line does not count.
bool starts_with(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The global owns a malloc'ed string: the old one is freed and the new one copied with strdup, so
// a literal can be passed in. Assigning a literal to the global directly would make the next free
// invalid.
void set_ppu_trace_file(const char* path) {
  std::free(vxrt_ppu_trace_filename);
  vxrt_ppu_trace_filename = path ? strdup(path) : nullptr;
}

// Works in a temporary directory and puts every trace switch back afterwards.
struct TraceTest : testing::Test {
  // Relative names such as "ppu.log" land in this directory. As a member it outlives TearDown,
  // which runs before the fixture is destroyed.
  ScopedTempDir dir;

  // These switches are globals of the process, so a value left behind would trace or log in
  // whichever test runs next.
  void TearDown() override {
    vxrt_set_trace_file(nullptr);
    set_ppu_trace_file(nullptr);
    vxrt_ppu_trace_start_frame = vxrt_ppu_trace_end_frame = 0;
    vxrt_log_lcd_transitions = 0;
  }

  // A monochrome machine whose PPU trace goes to "ppu.log".
  QVContextPtr traced_machine() {
    // The name is set before the machine is created, so the trace is already configured when it
    // starts.
    set_ppu_trace_file("ppu.log");
    return make_rom_context(TestRom{});
  }
};

TEST_F(TraceTest, FrameWindowComesFromTheEnvironmentOnce) {
  struct Case {
    const char* text;
    uint64_t start, end;
  };
  // A part that is missing or not a number reads as 0: "5-" gives 5 to 0 and "x-7" gives 0 to 7. A
  // single number is both start and end.
  const Case cases[] = {{"3", 3, 3}, {"2-4", 2, 4}, {"0", 0, 0}, {"5-", 5, 0}, {"x-7", 0, 7}};
  for (const Case& c : cases) {
    setenv("VXRT_PPU_TRACE", "env.log", 1);
    setenv("VXRT_PPU_TRACE_FRAMES", c.text, 1);
    // Clearing the flag makes the next load read the environment again; without it the later cases
    // would still see the values of the first.
    vxrt_ppu_trace_config_loaded = 0;
    vxrt_load_ppu_trace_config();
    EXPECT_EQ(vxrt_ppu_trace_start_frame, c.start) << c.text;
    EXPECT_EQ(vxrt_ppu_trace_end_frame, c.end) << c.text;
    ASSERT_NE(vxrt_ppu_trace_filename, nullptr);
    EXPECT_STREQ(vxrt_ppu_trace_filename, "env.log");
    // The variable changes but the flag is now set, so the second load must keep the window of
    // this case.
    setenv("VXRT_PPU_TRACE_FRAMES", "9", 1);
    vxrt_load_ppu_trace_config();
    EXPECT_EQ(vxrt_ppu_trace_start_frame, c.start) << "read once per process";
  }
  // The environment outlives the test, and a later load would otherwise pick these values up.
  unsetenv("VXRT_PPU_TRACE");
  unsetenv("VXRT_PPU_TRACE_FRAMES");
}

TEST_F(TraceTest, LinesAreWrittenForTheFramesOfTheWindow) {
  struct Case {
    uint64_t start, end;
    std::vector<int> frames;
  };
  // 0 to 0 means no limit and traces all six frames, while 5 to 0 is an empty window and traces
  // none. All cases reuse ppu.log, so the exact comparison also requires a new machine to start
  // the file afresh: the second case expects 2, 3, 4 without the 3 of the first.
  const Case cases[] = {{3, 3, {3}}, {2, 4, {2, 3, 4}}, {0, 0, {1, 2, 3, 4, 5, 6}}, {5, 0, {}}};
  for (const Case& c : cases) {
    vxrt_ppu_trace_start_frame = c.start;
    vxrt_ppu_trace_end_frame = c.end;
    {
      QVContextPtr ctx = traced_machine();
      for (int frame = 1; frame <= 6; ++frame) {
        // Trace lines number frames from 1, as completed_frames + 1. The frame number is also the
        // DMA source page, which lets each line be identified without relying on its frame field.
        ctx->completed_frames = frame - 1;
        vxrt_log_dma_start(ctx.get(), static_cast<uint8_t>(frame));
      }
    }
    std::vector<int> written;
    for (const std::string& line : read_lines("ppu.log")) {
      // The hex address is read as decimal, which works because the pages 01 to 06 have no letter
      // digits: "0300" gives 300, and 300 / 100 is 3.
      written.push_back(std::stoi(line.substr(line.find("src=") + 4)) / 100);  // src=0300: frame 3
    }
    EXPECT_EQ(written, c.frames) << c.start << "-" << c.end;
  }
}

TEST_F(TraceTest, EveryLineHasItsFormat) {
  {
    QVContextPtr ctx = traced_machine();
    QVContext* c = ctx.get();
    // Four completed frames are expected as frame=5 in every line.
    c->completed_frames = 4;
    c->frame_cycles = 1234;
    c->pc = 0x4A0F;
    // LY 12 and the low two STAT bits of 87 supply the ly=18 mode=3 of the VRAM, OAM, DMA and
    // snapshot lines. The PPU and STAT lines take their line and mode from the arguments instead,
    // which differ on purpose so that a mix-up shows.
    c->io[QV_IO_LY] = 0x12;
    c->io[QV_IO_STAT] = 0x87;
    c->io[QV_IO_IF] = 0xE1;
    c->io[QV_IO_IE] = 0x05;
    // The last byte of the last of 40 four-byte sprite entries; it must come back as flags=20 in
    // the final line and so shows that the snapshot reaches the end of OAM.
    c->oam[39 * 4 + 3] = 0x20;
    c->ppu->visible_mode = 0;
    c->ppu->irq_mode = 0;
    c->ppu->mode3_dots = 174;
    c->ppu->hblank_dots = 202;
    c->ppu->sprite_count = 2;
    vxrt_log_ppu_scanline(c, 7, 3, 0x91, 0x83, 2, 3, 7, 8, 0xE4, 0xD2, 0x1B, 4, 1);
    vxrt_log_ppu_register_write(c, 0xFF47, 0xFC, 0xE4, 9, 1);
    // The mask fields print as one hex digit, so the argument 18 is expected as enable=8.
    vxrt_log_stat_irq_check(c, "oam->draw", 9, 3, 0xC3, 0x0C, 0x18, 0x08, 0, 1);
    vxrt_log_stat_irq_request(c, "oam->draw", 9, 3, 0xC3, 0x08, 0xE0, 0xE2);
    // The service line reports the pc passed in, 0150, with bank 0, not the machine's own 4A0F in
    // bank 1.
    vxrt_log_interrupt_service(c, "TIMER", 0x0050, 0xE4, 0x05, 0x04, 0x0150, 0xDFFE);
    vxrt_log_vram_write(c, 0x9800, 0x5A, false, "mode-blocked");
    // Logging does not store: FE03 is the flags byte of entry 0, and the snapshot below still
    // expects flags=00 there.
    vxrt_log_oam_write(c, 0xFE03, 0x20, true, "cpu");
    vxrt_log_dma_start(c, 0xC1);
    // A null reason is written as "-".
    vxrt_log_oam_snapshot(c, nullptr);
  }
  const std::vector<std::string> lines = read_lines("ppu.log");
  const std::vector<std::string> expected = {
      "[PPU-LINE] frame=5 cyc=1234 ly=7 mode=3 visible_mode=0 irq_mode=0 mode3_dots=174 hblank_dots=202 sprites=2 "
      "lcdc=91 stat=83 scx=2 scy=3 wx=7 wy=8 bgp=E4 obp0=D2 obp1=1B window_line=4 window_triggered=1",
      "[PPU-WRITE] frame=5 cyc=1234 ly=9 mode=1 addr=FF47 old=FC new=E4",
      "[STAT-CHECK] frame=5 cyc=1234 pc=4A0F bank=1 ly=9 mode=3 stat=C3 if=E1 ie=05 reason=oam->draw state=C "
      "enable=8 active=8 prev=0 line=1",
      "[STAT-REQ] frame=5 cyc=1234 pc=4A0F bank=1 ly=9 mode=3 stat=C3 reason=oam->draw active=8 if_before=E0 "
      "if_after=E2",
      "[IRQ-SVC] frame=5 cyc=1234 pc=0150 bank=0 sp=DFFE vec=0050 name=TIMER bit=04 if_before=E4 ie=05",
      "[VRAM-WRITE] frame=5 cyc=1234 pc=4A0F bank=1 ly=18 mode=3 addr=9800 val=5A accepted=0 reason=mode-blocked",
      "[OAM-WRITE] frame=5 cyc=1234 pc=4A0F bank=1 ly=18 mode=3 addr=FE03 val=20 accepted=1 reason=cpu",
      "[DMA-START] frame=5 cyc=1234 pc=4A0F bank=1 ly=18 mode=3 src=C100",
      "[OAM-SNAPSHOT] frame=5 cyc=1234 pc=4A0F bank=1 ly=18 mode=3 reason=-",
      "[OAM] frame=5 idx=00 y=00 x=00 tile=00 flags=00",
  };
  // The ten expected lines end with sprite entry 0, and the other 39 entries follow. The size is
  // asserted because the loop and lines.back() index without checking.
  ASSERT_EQ(lines.size(), expected.size() + 39);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
  EXPECT_EQ(lines.back(), "[OAM] frame=5 idx=39 y=00 x=00 tile=00 flags=20");
}

// The PPU writes its lines as it runs: the first frame after creation is frame
// 1, line 0 ends its drawing with an OAM snapshot.
TEST_F(TraceTest, PpuTracesItsFirstFrameAsFrameOne) {
  testing::internal::CaptureStderr();
  {
    QVContextPtr ctx = traced_machine();
    for (int i = 0; i < 10 * 456 / 4; ++i) qv_tick(ctx.get(), 4);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[VXRT] Tracing PPU state to ppu.log (frames 0-0)\n");
  const std::vector<std::string> lines = read_lines("ppu.log");
  size_t snapshot = 0;
  while (snapshot < lines.size() && !starts_with(lines[snapshot], "[OAM-SNAPSHOT]")) ++snapshot;
  // Also fails if no snapshot was found, as the index then equals the size. The 40 sprite lines
  // follow the snapshot header, so the scanline's own line is at offset 41.
  ASSERT_LT(snapshot + 41, lines.size());
  EXPECT_TRUE(starts_with(lines[snapshot], "[OAM-SNAPSHOT] frame=1 ")) << lines[snapshot];
  EXPECT_TRUE(lines[snapshot].find("reason=scanline-0") != std::string::npos);
  EXPECT_TRUE(starts_with(lines[snapshot + 40], "[OAM] frame=1 idx=39 "));
  EXPECT_TRUE(starts_with(lines[snapshot + 41], "[PPU-LINE] frame=1 cyc=")) << lines[snapshot + 41];
}

TEST_F(TraceTest, EntryTraceWritesBankAndAddress) {
  vxrt_set_trace_file("entries.log");
  testing::internal::CaptureStderr();
  {
    QVContextPtr ctx = make_rom_context(TestRom{});
    EXPECT_EQ(ctx->entry_trace_active, 1);
    vxrt_log_trace(ctx.get(), 1, 0x4A0F);
    vxrt_log_trace(ctx.get(), 12, 0x0038);
    // A null context writes nothing, so the file holds two lines. The bank is decimal, the address
    // four lowercase hex digits.
    vxrt_log_trace(nullptr, 2, 0x4000);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[VXRT] Tracing entry points to entries.log\n");
  EXPECT_EQ(read_lines("entries.log"), (std::vector<std::string>{"1:4a0f", "12:0038"}));
}

TEST_F(TraceTest, UnwritableEntryTraceLeavesTheRunUntraced) {
  // A directory cannot be opened for writing, which makes the open fail whatever the user's
  // permissions are.
  vxrt_set_trace_file(dir.path.c_str());  // a directory
  testing::internal::CaptureStderr();
  QVContextPtr ctx = make_rom_context(TestRom{});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(ctx->entry_trace_active, 0);
  EXPECT_EQ(ctx->entry_trace_file, nullptr);
  // With no file open this call has to return without writing.
  vxrt_log_trace(ctx.get(), 1, 0x4000);
}

TEST_F(TraceTest, LcdOffSpanWithinAFrame) {
  vxrt_log_lcd_transitions = 1;
  QVContextPtr ctx = make_rom_context(TestRom{});
  QVContext* c = ctx.get();
  qv_tick(c, 400);
  testing::internal::CaptureStderr();
  // Clearing bit 7 of LCDC switches the LCD off. The bus writes take no cycles here, so the span
  // is exactly the 1000 cycles ticked between them.
  qv_write8(c, 0xFF40, 0x11);
  const uint32_t off_at = c->cycles;
  const uint32_t off_frame_at = c->frame_cycles;
  qv_tick(c, 1000);
  qv_write8(c, 0xFF40, 0x91);
  qv_write8(c, 0xFF40, 0x93);  // stays on: not a switch
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(c->lcd_transitions, 2u);
  EXPECT_EQ(c->lcd_spans, 1u);
  EXPECT_EQ(c->last_lcd_off_span, 1000u);
  EXPECT_EQ(c->lcd_off_cycles, 1000u);
  EXPECT_EQ(c->total_lcd_off_cycles, 1000u);
  EXPECT_EQ(c->span_index, 1u);
  EXPECT_EQ(c->lcd_off, 0);
  const std::string expected =
      "[LCD] OFF cyc=" + std::to_string(off_at) + " frame_cycles=" + std::to_string(off_frame_at) +
      " ly=0 mode=HBLANK old=91 new=11 transition=1\n" + "[LCD] ON cyc=" + std::to_string(off_at + 1000) +
      " frame_cycles=" + std::to_string(off_frame_at + 1000) +
      " ly=0 mode=HBLANK old=11 new=91 span_cycles=1000 span_frame_cycles=1000 frame_lcd_off_cycles=1000 "
      "span_index=1\n";
  EXPECT_EQ(log, expected);
}

TEST_F(TraceTest, LcdOnWithoutASpanCountsOnlyTheSwitch) {
  vxrt_log_lcd_transitions = 1;
  QVContextPtr ctx = make_rom_context(TestRom{});
  QVContext* c = ctx.get();
  // A marker value: without an open span the log line reports span_cycles=0, but the last recorded
  // span must stay at 77.
  c->last_lcd_off_span = 77;
  testing::internal::CaptureStderr();
  vxrt_note_lcd_transition(c, true, 0x11, 0x91, 0, 2);
  vxrt_note_lcd_transition(nullptr, true, 0x11, 0x91, 0, 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[LCD] ON cyc=" + std::to_string(c->cycles) + " frame_cycles=" + std::to_string(c->frame_cycles) +
                " ly=0 mode=OAM old=11 new=91 span_cycles=0 span_frame_cycles=0 frame_lcd_off_cycles=0 span_index=0\n");
  EXPECT_EQ(c->lcd_transitions, 1u);
  EXPECT_EQ(c->lcd_transition_total, 1u);
  EXPECT_EQ(c->lcd_spans, 0u);
  EXPECT_EQ(c->last_lcd_off_span, 77u);
}

TEST_F(TraceTest, PerformanceCountersReportSeventeenZeros) {
  QVContextPtr ctx = make_rom_context(TestRom{});
  testing::internal::CaptureStderr();
  vxrt_report_performance_counters(ctx.get());
  // The null call must add nothing to the single expected line.
  vxrt_report_performance_counters(nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[PERF-COUNTERS] available=0 tick_commits=0 tick_cycles=0 generated_safepoints=0 direct_transitions=0 "
            "indirect_dispatches=0 generic_reads=0 specialized_reads=0 generic_writes=0 specialized_writes=0 "
            "interpreter_fallbacks=0 ppu_tick_calls=0 ppu_dots=0 ppu_draw_dots=0 ppu_rendered_pixels=0 "
            "ppu_stable_spans=0 ppu_stable_span_dots=0 audio_samples=0\n");
}

}  // namespace
