// The timed control-flow and stack routines on their own, as translated code
// calls them.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/switches.h"
#include "cpu/timed_flow.h"
#include "support/test_context.h"

namespace {

struct RoutineCase {
  const char* name;
  std::function<void(QVContext*)> call;
  uint32_t cycles;
  uint16_t pc;
  uint16_t sp;
};

TEST(TimedRoutines, EachTicksItsCyclesAndMovesPcAndSp) {
  const RoutineCase cases[] = {
      {"call", [](QVContext* c) { vxrt_timed_call(c, 0x4000, 0x0203); }, 24, 0x4000, 0xDFEE},
      {"call after imm16", [](QVContext* c) { vxrt_timed_call_after_imm16(c, 0x4000, 0x0203); }, 12, 0x4000, 0xDFEE},
      {"rst", [](QVContext* c) { vxrt_timed_rst(c, 0x38, 0x0201); }, 16, 0x0038, 0xDFEE},
      {"push", [](QVContext* c) { vxrt_timed_push16(c, 0x1234); }, 16, 0x0100, 0xDFEE},
      {"pop", [](QVContext* c) { vxrt_timed_pop16(c); }, 12, 0x0100, 0xDFF2},
      {"ret", [](QVContext* c) { vxrt_timed_ret(c); }, 16, 0xBEEF, 0xDFF2},
      {"ret cc", [](QVContext* c) { vxrt_timed_ret_cc(c); }, 20, 0xBEEF, 0xDFF2},
      {"reti", [](QVContext* c) { vxrt_timed_reti(c); }, 16, 0xBEEF, 0xDFF2},
      {"jump", [](QVContext* c) { vxrt_timed_jump(c, 0x1234, 16); }, 16, 0x1234, 0xDFF0},
      {"jump without cycles", [](QVContext* c) { vxrt_timed_jump(c, 0x1234, 0); }, 0, 0x1234, 0xDFF0},
      {"inc16", [](QVContext* c) { vxrt_timed_inc16(c, QVPair::sp); }, 8, 0x0100, 0xDFF1},
      {"dec16", [](QVContext* c) { vxrt_timed_dec16(c, QVPair::sp); }, 8, 0x0100, 0xDFEF},
      {"halt", [](QVContext* c) { vxrt_execute_halt(c, 0x0201, 4); }, 4, 0x0201, 0xDFF0},
  };
  for (const RoutineCase& test : cases) {
    QVContextPtr ctx = make_test_context(QV_TEST_MONOCHROME);
    ctx->sp = 0xDFF0;
    ctx->wram[0x1FF0] = 0xEF;
    ctx->wram[0x1FF1] = 0xBE;
    const uint32_t before = ctx->cycles;
    test.call(ctx.get());
    EXPECT_EQ(ctx->cycles - before, test.cycles) << test.name;
    EXPECT_EQ(ctx->pc, test.pc) << test.name;
    EXPECT_EQ(ctx->sp, test.sp) << test.name;
  }
}

TEST(TimedRoutines, CallPushesTheReturnAddressHighByteFirst) {
  QVContextPtr ctx = make_test_context(QV_TEST_MONOCHROME);
  ctx->sp = 0xDFF0;
  vxrt_timed_call(ctx.get(), 0x4000, 0x0F14);
  EXPECT_EQ(ctx->wram[0x1FEF], 0x0F);
  EXPECT_EQ(ctx->wram[0x1FEE], 0x14);
}

TEST(TimedRoutines, HlAutoIncrementAndDecrementAccessTheOldAddress) {
  QVContextPtr ctx = make_test_context(QV_TEST_MONOCHROME);
  qv_set_hl(ctx.get(), 0xC010);
  vxrt_timed_hl_write_auto(ctx.get(), 0x77, +1);
  EXPECT_EQ(ctx->wram[0x10], 0x77);
  EXPECT_EQ(qv_hl(ctx.get()), 0xC011);
  ctx->wram[0x11] = 0x66;
  EXPECT_EQ(vxrt_timed_hl_read_auto(ctx.get(), -1), 0x66);
  EXPECT_EQ(qv_hl(ctx.get()), 0xC010);
}

// With the trace on, every OAM-bug check prints a line naming its address.
TEST(TimedRoutines, PushNearOamChecksEachStackAddressInTurn) {
  QVContextPtr ctx = make_test_context(QV_TEST_MONOCHROME);
  ctx->sp = 0xFE02;
  vxrt_trace_enabled = 1;
  testing::internal::CaptureStderr();
  vxrt_timed_push16(ctx.get(), 0x1234);
  const std::string trace = testing::internal::GetCapturedStderr();
  vxrt_trace_enabled = 0;
  const size_t first = trace.find("[OAM-BUG] access=write addr=FE02");
  const size_t second = trace.find("[OAM-BUG] access=write addr=FE01");
  const size_t third = trace.find("[OAM-BUG] access=write addr=FE00");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  ASSERT_NE(third, std::string::npos);
  EXPECT_LT(first, second);
  EXPECT_LT(second, third);
  EXPECT_EQ(ctx->sp, 0xFE00);
}

}  // namespace
