// The timed control-flow and stack routines on their own, as translated code
// calls them.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/switches.h"
#include "core/write_record.h"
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

// The high byte at sp - 1, then the low byte at sp - 2, and back, wherever the
// stack lies: in one 4 KiB page of work RAM, across the page boundary at D000,
// in high RAM and in work RAM's echo; with a write record attached, the two
// stores are noted in that order.
TEST(TimedRoutines, PushAndPopReachTheStackWhereverItLies) {
  struct StackCase {
    const char* name;
    uint16_t sp;
    uint32_t high, low;  // where the bytes land: offsets into work RAM, or into high RAM from 0x10000
  };
  const StackCase cases[] = {
      {"a page of work RAM", 0xDFF0, 0x3FEF, 0x3FEE},  // SVBK selects bank 3
      {"across D000", 0xD001, 0x3000, 0x0FFF},
      {"high RAM", 0xFFFE, 0x1007D, 0x1007C},
      {"the echo", 0xE002, 0x0001, 0x0000},
  };
  for (const StackCase& test : cases) {
    QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
    ctx->wram_bank = 3;
    ctx->sp = test.sp;
    QVWriteRecord record{};
    ctx->write_record = &record;
    auto byte = [&](uint32_t at) { return at >= 0x10000 ? ctx->hram[at - 0x10000] : ctx->wram[at]; };
    uint32_t before = ctx->cycles;
    vxrt_timed_push16(ctx.get(), 0x1234);
    EXPECT_EQ(ctx->cycles - before, 16u) << test.name;
    EXPECT_EQ(ctx->sp, static_cast<uint16_t>(test.sp - 2)) << test.name;
    EXPECT_EQ(byte(test.high), 0x12) << test.name;
    EXPECT_EQ(byte(test.low), 0x34) << test.name;
    if (test.high < 0x10000) {
      ASSERT_EQ(record.count, 2u) << test.name;
      EXPECT_EQ(record.spans[0].offset, test.high) << test.name;
      EXPECT_EQ(record.spans[1].offset, test.low) << test.name;
    }
    ctx->write_record = nullptr;
    before = ctx->cycles;
    EXPECT_EQ(vxrt_timed_pop16(ctx.get()), 0x1234) << test.name;
    EXPECT_EQ(ctx->cycles - before, 12u) << test.name;
    EXPECT_EQ(ctx->sp, test.sp) << test.name;
  }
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
