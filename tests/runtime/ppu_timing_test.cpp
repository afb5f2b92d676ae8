/*
 * Moves the PPU by counted dots and checks at which line and dot its state, STAT, LY and the
 * interrupt requests change. A frame is 154 lines of 456 dots, and positions are given as a line
 * and a dot within it. Some tests compare whole snapshots, others step one dot at a time and
 * collect the changes. Register writes take no time, so what a write causes is visible before the
 * next tick.
 */
#include <gtest/gtest.h>

#include <random>

#include "support/ppu_fixture.h"

namespace {

TEST(PpuTiming, ZeroDotsAndLcdOffChangeNothing) {
  QVContextPtr ctx = make_context(TestModel::true_colour);
  tick(ctx.get(), kResetToFrameStart + 1000);
  const PpuSnapshot before = snapshot(ctx.get());
  tick(ctx.get(), 0);
  EXPECT_TRUE(same_state(before, snapshot(ctx.get())));

  // Clearing LCDC bit 7 changes the state by itself, so the second snapshot is taken after the
  // write.
  write_reg(ctx.get(), 0xFF40, 0x11);
  const PpuSnapshot off = snapshot(ctx.get());
  tick(ctx.get(), 3 * QV_DOTS_PER_FRAME);
  EXPECT_TRUE(same_state(off, snapshot(ctx.get())));
  EXPECT_EQ(ctx->io[QV_IO_LY], 0);
  EXPECT_EQ(ctx->frame_done, 0);
}

// Pseudo-random VRAM, OAM and registers with the window and sprites on.
void busy_scene(QVContext* ctx) {
  // The fixed seed gives every context the same scene, which the comparison relies on.
  std::mt19937 random(7);
  for (size_t i = 0; i < QV_VRAM_SIZE; ++i) ctx->vram[i] = static_cast<uint8_t>(random());
  for (int entry = 0; entry < 40; ++entry) {
    put_sprite(ctx, entry, static_cast<uint8_t>(16 + random() % 150), static_cast<uint8_t>(random() % 176),
               static_cast<uint8_t>(random()), static_cast<uint8_t>(random()));
  }
  write_reg(ctx, 0xFF42, 3);
  write_reg(ctx, 0xFF43, 5);
  write_reg(ctx, 0xFF4A, 30);
  write_reg(ctx, 0xFF4B, 50);
  // All four STAT sources are on, so a request that is lost or doubled at a split can show in the
  // I/O page.
  write_reg(ctx, 0xFF41, 0x78);
  write_reg(ctx, 0xFF45, 90);
  write_reg(ctx, 0xFF40, 0xF7);
}

struct SplitCase {
  const char* name;
  TestModel model;
  bool busy;
  uint32_t start;  // dots ticked in one call before the comparison
};
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class PpuSplit : public ::testing::TestWithParam<SplitCase> {};

// Advances one context by a frame in a single call and its twin by the same dots in random pieces.
// The records must match, so no work may depend on where a call ends.
TEST_P(PpuSplit, AnySplitOfAFrameGivesIdenticalRecords) {
  const SplitCase& param = GetParam();
  QVContextPtr whole = make_context(param.model);
  QVContextPtr split = make_context(param.model);
  for (QVContext* ctx : {whole.get(), split.get()}) {
    if (param.busy) busy_scene(ctx);
    tick(ctx, param.start);
  }
  tick(whole.get(), QV_DOTS_PER_FRAME);
  std::mt19937 random(11);
  for (uint32_t left = QV_DOTS_PER_FRAME; left > 0;) {
    // A third of the steps are 0 to 3 dots and the rest up to 699, more than a line. Zero steps
    // are wanted too, and the minimum stops the last step exactly at the end of the frame.
    const uint32_t step = std::min<uint32_t>(left, random() % 3 == 0 ? random() % 4 : random() % 700);
    tick(split.get(), step);
    left -= step;
  }
  EXPECT_TRUE(same_state(snapshot(whole.get()), snapshot(split.get())));
  // This flag belongs to the context, not to the PPU record, so it is compared separately.
  EXPECT_EQ(whole->frame_done, split->frame_done);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PpuSplit,
    ::testing::Values(SplitCase{"reset_monochrome", TestModel::monochrome, false, 0},
                      SplitCase{"reset_colour", TestModel::true_colour, false, 0},
                      SplitCase{"busy_colour_mid_frame", TestModel::true_colour, true, kResetToFrameStart + 40 * 456 + 173},
                      SplitCase{"busy_monochrome_mid_frame", TestModel::monochrome, true, kResetToFrameStart + 29 * 456 + 91},
                      SplitCase{"busy_compatibility_in_mode_3", TestModel::compatibility, true,
                                kResetToFrameStart + 35 * 456 + 85}),
    [](const ::testing::TestParamInfo<SplitCase>& param_info) { return std::string(param_info.param.name); });

struct DotState {
  int after;
  // Three views of the mode: the one STAT shows, the one the PPU is in, and the one the STAT
  // interrupt goes by. They change at different dots.
  int ly, stat_mode, mode, irq_mode, pixel_x;
};

TEST(PpuTiming, OrdinaryLineTimeline) {
  QVContextPtr ctx = make_context(TestModel::true_colour);
  ASSERT_TRUE(run_to_line(ctx.get(), 5));
  std::vector<DotState> seen;
  auto record = [&](int after) {
    const QVPpu& ppu = *ctx->ppu;
    seen.push_back({after, ppu.ly, ppu.stat & 3, static_cast<int>(ppu.mode), ppu.irq_mode, ppu.pixel_x});
    EXPECT_EQ(ctx->io[QV_IO_STAT], ppu.stat) << "after " << after;
    EXPECT_EQ(ctx->io[QV_IO_LY], ppu.ly) << "after " << after;
  };
  // Recorded before the first tick, so that an entry's position in the vector equals its dot.
  record(0);
  for (int after = 1; after <= 456; ++after) {
    tick(ctx.get(), 1);
    record(after);
  }
  // Mode 3 starts at dot 80, but STAT shows it from 83. The first pixel is out at dot 93 and the
  // 160th at 252, where the mode ends; STAT follows at 253. LY and the interrupt mode already move
  // on at dot 455, one dot before the line does.
  const DotState expected[] = {
      {0, 5, 0, 2, 2, 160},   {3, 5, 0, 2, 2, 160},   {4, 5, 2, 2, 2, 160},   {79, 5, 2, 2, 2, 160},
      {80, 5, 2, 3, 3, 0},    {82, 5, 2, 3, 3, 0},    {83, 5, 3, 3, 3, 0},    {92, 5, 3, 3, 3, 0},
      {93, 5, 3, 3, 3, 1},    {251, 5, 3, 3, 3, 159}, {252, 5, 3, 0, 0, 160}, {253, 5, 0, 0, 0, 160},
      {454, 5, 0, 0, 0, 160}, {455, 6, 0, 0, 2, 160}, {456, 6, 0, 2, 2, 160},
  };
  for (const DotState& want : expected) {
    const DotState& got = seen[static_cast<size_t>(want.after)];
    EXPECT_EQ(got.ly, want.ly) << "after " << want.after;
    EXPECT_EQ(got.stat_mode, want.stat_mode) << "after " << want.after;
    EXPECT_EQ(got.mode, want.mode) << "after " << want.after;
    EXPECT_EQ(got.irq_mode, want.irq_mode) << "after " << want.after;
    EXPECT_EQ(got.pixel_x, want.pixel_x) << "after " << want.after;
  }
  // From dot 80 to dot 252, the length on a line without sprites, window or scroll.
  EXPECT_EQ(ctx->ppu->mode3_dots, 172);
  EXPECT_EQ(ctx->ppu->line, 6);
}

TEST(PpuTiming, LyReadsZeroFromDotFourOfLine153) {
  QVContextPtr ctx = make_context(TestModel::monochrome);
  ASSERT_TRUE(run_to_line(ctx.get(), 153));
  step_dots(ctx.get(), 456, [&](uint8_t line, uint32_t dot) {
    if (line != 153) return;
    EXPECT_EQ(ppu_read_register(ctx->ppu, 0xFF44), dot < 4 ? 153 : 0) << "dot " << dot;
    EXPECT_EQ(ctx->io[QV_IO_LY], dot < 4 ? 153 : 0) << "dot " << dot;
  });
  EXPECT_TRUE(at_line_start(*ctx->ppu, 0));
  EXPECT_EQ(ctx->ppu->stat & 3, 2);
}

struct LycCase {
  int lyc;
  LinePosition request;
  LinePosition rise;  // coincidence bit first shown
  LinePosition fall;  // coincidence bit cleared again
};
void PrintTo(const LycCase& c, std::ostream* os) { *os << "LYC " << c.lyc; }

class PpuLyc : public ::testing::TestWithParam<LycCase> {};

// Steps through three lines, the one before the match first, noting each dot at which a STAT
// request appears or the coincidence bit changes.
TEST_P(PpuLyc, CoincidenceAndInterruptEdges) {
  const LycCase& param = GetParam();
  QVContextPtr ctx = make_context(TestModel::true_colour);
  write_reg(ctx.get(), 0xFF45, static_cast<uint8_t>(param.lyc));
  write_reg(ctx.get(), 0xFF41, 0x40);
  const int first_line = param.lyc == 0 ? 152 : param.lyc - 1;
  ASSERT_TRUE(run_to_line(ctx.get(), static_cast<uint8_t>(first_line)));
  std::vector<LinePosition> requests;
  std::vector<LinePosition> changes;
  bool shown = ctx->ppu->stat & 4;
  ctx->io[QV_IO_IF] = 0;
  step_dots(ctx.get(), 3 * 456, [&](uint8_t line, uint32_t dot) {
    const LinePosition at = {line, static_cast<int>(dot)};
    if (ctx->io[QV_IO_IF] & 0x02) requests.push_back(at);
    if (param.lyc == 144 && at == param.request) {
      EXPECT_EQ(ctx->io[QV_IO_IF], 0x03);  // with the VBlank request
    }
    // Cleared after every dot, so a request is counted only at the dot that raised it.
    ctx->io[QV_IO_IF] = 0;
    if (static_cast<bool>(ctx->ppu->stat & 4) != shown) changes.push_back(at);
    shown = ctx->ppu->stat & 4;
  });
  // Exactly one request over the three lines; a second rise would add an entry.
  EXPECT_EQ(requests, std::vector<LinePosition>{param.request});
  ASSERT_GE(changes.size(), 2u);
  EXPECT_EQ(changes[0], param.rise);
  EXPECT_EQ(changes[1], param.fall);
}

INSTANTIATE_TEST_SUITE_P(Cases, PpuLyc,
                         ::testing::Values(LycCase{1, {1, 80}, {1, 4}, {1, 455}},
                                           LycCase{77, {77, 80}, {77, 4}, {77, 455}},
                                           LycCase{142, {142, 80}, {142, 4}, {142, 455}},
                                           // LY does not move early at the end of line 143.
                                           LycCase{143, {143, 80}, {143, 4}, {144, 0}},
                                           LycCase{144, {144, 0}, {144, 0}, {145, 0}},
                                           // Line 0 starts with the line still high: no second request.
                                           LycCase{0, {153, 4}, {153, 4}, {0, 455}}));

TEST(PpuTiming, OamSourceRequestsByModel) {
  for (TestModel model : {TestModel::monochrome, TestModel::true_colour, TestModel::compatibility}) {
    QVContextPtr ctx = make_context(model);
    write_reg(ctx.get(), 0xFF41, 0x20);
    ASSERT_TRUE(run_to_line(ctx.get(), 0));
    std::vector<LinePosition> expected;
    for (int line = 0; line < 143; ++line) expected.push_back({line, 455});
    if (model == TestModel::monochrome) {
      expected.push_back({144, 0});
    } else {
      expected.push_back({143, 452});
    }
    expected.push_back({0, 0});
    EXPECT_EQ(stat_requests(ctx.get(), QV_DOTS_PER_FRAME), expected) << model_name(model);
  }
}

struct StatWrite {
  uint8_t value;
  bool requests;
};

TEST(PpuTiming, StatWritesRequestOnRisingEdgesOnly) {
  QVContextPtr ctx = make_context(TestModel::true_colour);
  ASSERT_TRUE(run_to_line(ctx.get(), 10));
  tick(ctx.get(), 300);  // HBlank of line 10
  // Equal to the current LY, so the coincidence source is live for the writes below.
  write_reg(ctx.get(), 0xFF45, 10);
  // The order matters: each row starts from the level the row before it left, and only a change
  // from low to high requests. That is why 0x40 requests nothing after 0x48 but does after 0x00.
  const StatWrite writes[] = {
      {0x20, false},  // OAM source is not live in HBlank
      {0x10, false},  // nor the VBlank source
      {0x08, true},   // HBlank source: the line rises
      {0x48, false},  // coincidence too, but the line is already high
      {0x40, false},  // still high through the coincidence
      {0x00, false},
      {0x40, true},
  };
  for (const StatWrite& write : writes) {
    ctx->io[QV_IO_IF] = 0;
    write_reg(ctx.get(), 0xFF41, write.value);
    EXPECT_EQ((ctx->io[QV_IO_IF] & 0x02) != 0, write.requests) << "STAT " << int{write.value};
    EXPECT_EQ(ctx->ppu->stat & 0x78, write.value & 0x78);
  }
}

TEST(PpuTiming, LcdOffClearsCountersAndKeepsTheLineLevel) {
  QVContextPtr ctx = make_context(TestModel::true_colour);
  write_reg(ctx.get(), 0xFF41, 0x10);  // VBlank source: the line is high after reset
  ASSERT_EQ(ctx->ppu->stat_irq_state, 1);
  write_reg(ctx.get(), 0xFF40, 0x11);
  const QVPpu& ppu = *ctx->ppu;
  EXPECT_EQ(ppu.ly, 0);
  EXPECT_EQ(ppu.line, 0);
  EXPECT_EQ(ppu.mode, QV_PPU_HBLANK);
  // The mask leaves out the coincidence bit and bit 7. What remains is mode 0 with the VBlank
  // source still enabled.
  EXPECT_EQ(ppu.stat & 0x7B, 0x10);
  // The level stays high although mode 0 no longer matches the VBlank source: switching off does
  // not work it out again.
  EXPECT_EQ(ppu.stat_irq_state, 1);
  EXPECT_EQ(ctx->io[QV_IO_LY], 0);
  EXPECT_EQ(ctx->io[QV_IO_STAT] & 3, 0);
}

TEST(PpuTiming, LcdOnRequestsHBlankAtOnceAndDrawsA452DotFirstLine) {
  QVContextPtr ctx = make_context(TestModel::monochrome);
  write_reg(ctx.get(), 0xFF40, 0x11);
  write_reg(ctx.get(), 0xFF41, 0x08);
  // Cleared after STAT is set up, so the request seen below can only come from switching the LCD
  // on.
  ctx->io[QV_IO_IF] = 0;
  write_reg(ctx.get(), 0xFF40, 0x91);
  EXPECT_EQ(ctx->io[QV_IO_IF] & 0x02, 0x02);
  EXPECT_EQ(ctx->ppu->stat & 4, 4);  // LY 0 = LYC 0
  int line0_dots = 0;
  bool oam_scan_on_line0 = false;
  // The bound ends the loop if the line never changes.
  for (; ctx->ppu->line == 0 && line0_dots < 1000; ++line0_dots) {
    // Checked before each tick, so the state right after switching on is covered too.
    oam_scan_on_line0 |= ctx->ppu->mode == QV_PPU_OAM_SCAN || (ctx->ppu->stat & 3) == 2;
    tick(ctx.get(), 1);
  }
  // Four dots shorter than an ordinary line of 456.
  EXPECT_EQ(line0_dots, 452);
  EXPECT_FALSE(oam_scan_on_line0);
}

TEST(PpuTiming, FirstOamRequestAfterLcdOnIsAtDotThreeOfLine1) {
  QVContextPtr ctx = make_context(TestModel::true_colour);
  write_reg(ctx.get(), 0xFF40, 0x11);
  write_reg(ctx.get(), 0xFF41, 0x20);
  write_reg(ctx.get(), 0xFF40, 0x91);
  const std::vector<LinePosition> requests = stat_requests(ctx.get(), 452 + 456);
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests[0], (LinePosition{1, 3}));
}

TEST(PpuTiming, VBlankWhileFrameReadyLeavesThePictureAlone) {
  QVContextPtr ctx = make_context(TestModel::true_colour);
  render_frame(ctx.get());
  ASSERT_EQ(ctx->frame_done, 1);
  ASSERT_EQ(ctx->ppu->frame_ready, 1);
  // Cleared by hand while frame_ready stays set, so the next VBlank meets a picture that has not
  // been taken yet.
  ctx->frame_done = 0;
  ctx->ppu->color_framebuffer[0] = 0x001F;
  ctx->io[QV_IO_IF] = 0;
  tick(ctx.get(), QV_DOTS_PER_FRAME);
  // The interrupt is requested all the same; only the picture and frame_done are held back.
  EXPECT_EQ(ctx->io[QV_IO_IF] & 0x01, 0x01);
  EXPECT_EQ(ctx->frame_done, 0);
  EXPECT_EQ(argb_at(ctx.get(), 0, 0), 0xFFFFFFFFu);

  ppu_clear_frame_ready(ctx->ppu);
  tick(ctx.get(), QV_DOTS_PER_FRAME - 1);
  ctx->ppu->color_framebuffer[0] = 0x001F;
  tick(ctx.get(), 1);
  EXPECT_EQ(ctx->frame_done, 1);
  EXPECT_EQ(argb_at(ctx.get(), 0, 0), 0xFFFF0000u);
}

}  // namespace
