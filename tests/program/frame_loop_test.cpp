// The frame loop with the event pump and pacing stood in for: a state loaded
// while a long frame runs paces the frame it brought from its start, and no span
// wraps around to billions of cycles.

#include <cstdint>
#include <vector>

#include "cpu/dispatcher.h"
#include "cpu/run_loop.h"
#include "machine/cartridge.h"
#include "ppu/ppu.h"
#include "program_support.h"
#include "run_loops.h"
#include "state/savestate.h"
#include "support/test_context.h"

namespace {

std::string g_state_path;
std::vector<uint32_t> g_spans;  // every span paced, in order
size_t g_load_span = SIZE_MAX;  // the span paced for the slice after which the state loaded

// The pump's stand-in: loads the state once the frame has run six frames' time.
bool load_state_in_long_frame(QVContext* ctx) {
  if (g_load_span == SIZE_MAX && ctx->frame_cycles >= 6 * QV_DOTS_PER_FRAME) {
    EXPECT_TRUE(qv_context_load_state_file(ctx, g_state_path.c_str()));
    g_load_span = g_spans.size();
  }
  return true;
}

void record_span(uint32_t cycles) { g_spans.push_back(cycles); }

// The fixture's image in a machine of its own, run by the interpreter alone.
QVContextPtr make_fixture_context(const std::string& image_path) {
  const std::string image = qv_read_file(image_path).value_or("");
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  vxrt_install_dispatch_table(nullptr);
  EXPECT_TRUE(qv_context_start_rom(ctx.get(), reinterpret_cast<const uint8_t*>(image.data()), image.size()));
  return ctx;
}

// The cartridge's second frame runs about ten frames' time with the LCD off; the
// state is taken two frames' time into it, in another machine.
TEST(FrameLoop, AStateLoadedInALongFramePacesTheLoadedFrameOnly) {
  const ScratchDir dir;
  const std::string image = assemble_fixture(dir, "lcd_off_stretch");
  g_state_path = (dir.path / "early.state").string();
  {
    const QVContextPtr saver = make_fixture_context(image);
    qv_reset_frame(saver.get());
    while (!saver->frame_done) qv_run_cycles(saver.get(), 0xFFFFFFFF);
    qv_reset_frame(saver.get());
    qv_run_cycles(saver.get(), 2 * QV_DOTS_PER_FRAME);
    ASSERT_FALSE(saver->frame_done);
    ASSERT_TRUE(qv_context_save_state_file(saver.get(), g_state_path.c_str()));
  }
  const QVContextPtr ctx = make_fixture_context(image);
  QVLauncherOptions options;
  options.frame_limit = 2;
  testing::internal::CaptureStderr();
  run_frame_loop(ctx.get(), options, {load_state_in_long_frame, record_span});
  EXPECT_NE(testing::internal::GetCapturedStderr().find("[LIMIT] Reached frame limit 2\n"), std::string::npos);

  ASSERT_LT(g_load_span, g_spans.size());
  for (const uint32_t span : g_spans) EXPECT_LE(span, ctx->frame_cycles);  // none wrapped around
  uint64_t paced_after_load = 0;
  for (size_t i = g_load_span + 1; i < g_spans.size(); ++i) paced_after_load += g_spans[i];
  EXPECT_EQ(paced_after_load, ctx->frame_cycles);  // the loaded frame, from its start to its end
}

}  // namespace
