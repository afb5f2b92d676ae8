/*
 * Feeds two tick functions of the timer the same input and demands equal registers after each
 * call, then pins exact cycle positions with hand-computed cases. The random test applies each
 * register write to both contexts before ticking them by the same length, so a difference points
 * at the tick functions. The parameterized cases run once per tick function from a known counter
 * value with no reload pending. The plain tests cover the forced scalar switch and the DIV and TAC
 * writes, which can themselves advance TIMA.
 */
#include "devices/timer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "core/context.h"
#include "core/switches.h"
#include "support/test_context.h"

namespace {

// Bit 2 of IF, masked out so that the other bits of the register do not affect a check.
constexpr uint8_t kTimerIrq = 0x04;

using TickFn = void (*)(QVContext*, uint32_t);

struct TimerSetup {
  uint8_t tac, tima, tma;
  uint16_t div;
};

// Stores into io directly instead of calling the qv_timer_write functions, because a TAC or DIV
// write can count an edge and would disturb the starting TIMA. The DIV register is not set from
// div_counter here, so a test that depends on its starting value must store it as well.
void set_timer(QVContext* ctx, const TimerSetup& setup) {
  ctx->io[QV_IO_TAC] = setup.tac;
  ctx->io[QV_IO_TIMA] = setup.tima;
  ctx->io[QV_IO_TMA] = setup.tma;
  ctx->io[QV_IO_IF] = 0;
  ctx->div_counter = setup.div;
  ctx->tima_reload_delay = 0;
}

// A failed ASSERT leaves only this helper, so the caller has to check HasFatalFailure to stop.
// Each DIV register is compared with the high byte of its own counter, which also proves the two
// equal once the counters agree.
void expect_same_timer(const QVContext* batched, const QVContext* scalar, int step) {
  ASSERT_EQ(batched->div_counter, scalar->div_counter) << "step " << step;
  ASSERT_EQ(batched->io[QV_IO_DIV], batched->div_counter >> 8) << "step " << step;
  ASSERT_EQ(scalar->io[QV_IO_DIV], scalar->div_counter >> 8) << "step " << step;
  ASSERT_EQ(batched->io[QV_IO_TIMA], scalar->io[QV_IO_TIMA]) << "step " << step;
  ASSERT_EQ(batched->io[QV_IO_TMA], scalar->io[QV_IO_TMA]) << "step " << step;
  ASSERT_EQ(batched->io[QV_IO_TAC], scalar->io[QV_IO_TAC]) << "step " << step;
  ASSERT_EQ(batched->io[QV_IO_IF], scalar->io[QV_IO_IF]) << "step " << step;
  ASSERT_EQ(batched->tima_reload_delay, scalar->tima_reload_delay) << "step " << step;
}

// Applies one random register write to both contexts.
void random_write(std::mt19937& rng, QVContext* a, QVContext* b) {
  // Both numbers are drawn before the loop; drawing them inside it would give the two contexts
  // different writes.
  const uint32_t kind = rng() % 8;
  const auto value = static_cast<uint8_t>(rng());
  for (QVContext* ctx : {a, b}) {
    switch (kind) {
      case 0:
        qv_timer_write_tac(ctx, value);
        break;
      case 1:
        qv_timer_write_tac(ctx, static_cast<uint8_t>(0xF8 | (value & 7)));
        break;
      case 2:
        qv_timer_write_tima(ctx, value);
        break;
      case 3:
        // Puts TIMA at F0 or above, at most 16 counts from an overflow, so that reloads come up
        // often.
        qv_timer_write_tima(ctx, static_cast<uint8_t>(0xF0 | value));
        break;
      case 4:
        qv_timer_write_tma(ctx, value);
        break;
      case 5:
        // A reload value of F8 or above makes TIMA overflow again after at most 8 counts.
        qv_timer_write_tma(ctx, static_cast<uint8_t>(0xF8 | value));
        break;
      case 6:
        qv_timer_write_div(ctx);
        break;
      default:
        // A request bit that is already set would hide whether the next overflow raises it, so it
        // is cleared now and then.
        ctx->io[QV_IO_IF] = 0;
        break;
    }
  }
}

// Mixes 1 to 8 cycles, multiples of 4 up to 64 or 3200, and any length up to 3000. Short steps can
// stop inside the reload countdown, long ones cross many edges in one call; zero is never
// returned.
uint32_t random_length(std::mt19937& rng) {
  switch (rng() % 4) {
    case 0:
      return 1 + rng() % 8;
    case 1:
      return 4 * (1 + rng() % 16);
    case 2:
      return 4 * (1 + rng() % 800);
    default:
      return 1 + rng() % 3000;
  }
}

class TimerModels : public ::testing::TestWithParam<int> {};

std::string model_name(const ::testing::TestParamInfo<int>& param) {
  return param.param == QV_TEST_COLOUR ? "Colour" : "Monochrome";
}

TEST_P(TimerModels, BatchedAgreesWithScalarAfterEveryTick) {
  // Fixed seeds repeat the same sequence on every run, so the step number in a failure message
  // finds the same state again.
  for (uint32_t seed : {1u, 7u, 1234u, 98765u}) {
    std::mt19937 rng(seed);
    auto batched = make_test_context(GetParam());
    auto scalar = make_test_context(GetParam());
    ASSERT_TRUE(batched && scalar);
    for (int step = 0; step < 20000; ++step) {
      if (rng() % 3 == 0) random_write(rng, batched.get(), scalar.get());
      const uint32_t length = random_length(rng);
      qv_timer_tick(batched.get(), length);
      qv_timer_tick_scalar(scalar.get(), length);
      expect_same_timer(batched.get(), scalar.get(), step);
      if (HasFatalFailure()) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Models, TimerModels, ::testing::Values(QV_TEST_MONOCHROME, QV_TEST_COLOUR), model_name);

struct TickForm {
  const char* name;
  TickFn tick;
};

class TimerForms : public ::testing::TestWithParam<TickForm> {};

void PrintTo(const TickForm& form, std::ostream* os) { *os << form.name; }

std::string form_name(const ::testing::TestParamInfo<TickForm>& param) { return param.param.name; }

// TAC 05 counts every 16 cycles: the edges fall 1 and 17 cycles into the tick,
// and the reload happens in the fourth cycle after the overflow.
TEST_P(TimerForms, ReloadWindowAfterOverflow) {
  // From counter 000F the first cycle reaches 0010, where bit 3 falls and TIMA goes from FE to FF.
  // Cycle 17 reaches 0020, takes TIMA to 00 and starts a countdown of 4; cycles 18 to 20 bring it
  // to 1, and cycle 21 loads TMA and raises the request.
  const TickFn tick = GetParam().tick;
  auto ctx = make_test_context(QV_TEST_MONOCHROME);
  set_timer(ctx.get(), {0x05, 0xFE, 0x42, 0x000F});
  tick(ctx.get(), 1);
  EXPECT_EQ(ctx->io[QV_IO_TIMA], 0xFF);
  tick(ctx.get(), 19);
  EXPECT_EQ(ctx->io[QV_IO_TIMA], 0x00);
  EXPECT_EQ(ctx->tima_reload_delay, 1);
  EXPECT_EQ(ctx->io[QV_IO_IF] & kTimerIrq, 0);
  EXPECT_EQ(ctx->div_counter, 0x0023);
  tick(ctx.get(), 1);
  EXPECT_EQ(ctx->io[QV_IO_TIMA], 0x42);
  EXPECT_EQ(ctx->io[QV_IO_IF] & kTimerIrq, kTimerIrq);
  EXPECT_EQ(ctx->tima_reload_delay, 0x84);
  tick(ctx.get(), 4);
  EXPECT_EQ(ctx->tima_reload_delay, 0);
}

// Both edges and part of the countdown fall inside a single call here, so the result may not
// depend on a call ending at the first edge.
TEST_P(TimerForms, OneTickOfTwentyEndsInTheCountdown) {
  auto ctx = make_test_context(QV_TEST_COLOUR);
  set_timer(ctx.get(), {0x05, 0xFE, 0x42, 0x000F});
  GetParam().tick(ctx.get(), 20);
  EXPECT_EQ(ctx->io[QV_IO_TIMA], 0x00);
  EXPECT_EQ(ctx->tima_reload_delay, 1);
  EXPECT_EQ(ctx->io[QV_IO_DIV], 0x00);
}

TEST_P(TimerForms, TimaWriteCancelsPendingReload) {
  const TickFn tick = GetParam().tick;
  auto ctx = make_test_context(QV_TEST_MONOCHROME);
  set_timer(ctx.get(), {0x05, 0xFF, 0x42, 0x000F});
  tick(ctx.get(), 1);
  ASSERT_EQ(ctx->tima_reload_delay, 4);
  // The write lands with the countdown at 4. Ten more cycles take the counter from 0010 to 001A,
  // short of the next edge at 0020, so TIMA must still hold exactly 17.
  qv_timer_write_tima(ctx.get(), 0x17);
  tick(ctx.get(), 10);
  EXPECT_EQ(ctx->io[QV_IO_TIMA], 0x17);
  EXPECT_EQ(ctx->io[QV_IO_IF] & kTimerIrq, 0);
  EXPECT_EQ(ctx->tima_reload_delay, 0);
}

// After the reload TIMA writes are dropped for four cycles and TMA writes reach TIMA.
TEST_P(TimerForms, WritesAfterReload) {
  const TickFn tick = GetParam().tick;
  // Offsets 0 to 3 lie inside the window and 4 is the first one past it. The counter gets no
  // further than 000F + 9 = 0018, so no second edge changes TIMA in between.
  for (uint32_t after = 0; after <= 4; ++after) {
    auto ctx = make_test_context(QV_TEST_MONOCHROME);
    set_timer(ctx.get(), {0x05, 0xFF, 0x42, 0x000F});
    tick(ctx.get(), 5 + after);  // overflow in cycle 1, reload in cycle 5
    const bool in_window = after < 4;
    qv_timer_write_tima(ctx.get(), 0x10);
    EXPECT_EQ(ctx->io[QV_IO_TIMA], in_window ? 0x42 : 0x10) << after;
    qv_timer_write_tma(ctx.get(), 0x33);
    EXPECT_EQ(ctx->io[QV_IO_TMA], 0x33) << after;
    EXPECT_EQ(ctx->io[QV_IO_TIMA], in_window ? 0x33 : 0x10) << after;
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, TimerForms,
                         ::testing::Values(TickForm{"Batched", &qv_timer_tick},
                                           TickForm{"Scalar", &qv_timer_tick_scalar}),
                         form_name);

TEST(Timer, ForcedScalarSwitchStepsThroughOverflow) {
  auto ctx = make_test_context(QV_TEST_MONOCHROME);
  set_timer(ctx.get(), {0x05, 0xFE, 0x42, 0x000F});
  // The switch is process-wide, so it goes back to 0 right after the tick; left on, it would reach
  // the tests that run later.
  vxrt_force_scalar_timer = 1;
  qv_timer_tick(ctx.get(), 21);
  vxrt_force_scalar_timer = 0;
  EXPECT_EQ(ctx->io[QV_IO_TIMA], 0x42);
  EXPECT_EQ(ctx->tima_reload_delay, 0x84);
}

TEST(Timer, DivWriteResetsAndAdvancesOnFallingBit) {
  struct Case {
    uint8_t tac;
    uint16_t div;
    uint8_t tima_after;
  } cases[] = {
      {0x05, 0x1208, 0x11},  // selected bit 3 set: falls
      {0x05, 0x1200, 0x10},  // bit 3 clear
      {0x01, 0x1208, 0x10},  // timer disabled
      {0x04, 0x0200, 0x11},  // bit 9
  };
  for (const Case& c : cases) {
    for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
      auto ctx = make_test_context(model);
      set_timer(ctx.get(), {c.tac, 0x10, 0x00, c.div});
      // Gives DIV its matching nonzero value, since set_timer leaves it alone and the check for 0
      // below would otherwise prove little.
      ctx->io[QV_IO_DIV] = static_cast<uint8_t>(c.div >> 8);
      qv_timer_write_div(ctx.get());
      EXPECT_EQ(ctx->div_counter, 0);
      EXPECT_EQ(ctx->io[QV_IO_DIV], 0);
      EXPECT_EQ(ctx->io[QV_IO_TIMA], c.tima_after) << std::hex << int(c.tac) << " " << c.div;
    }
  }
}

// A TAC write counts when the selected, enabled bit goes from 1 to 0, and the models differ on
// disabling. Enabling on the colour model counts at 0010, just after bit 3 fell, but not one cycle
// later at 0011, nor at 0008 where the bit is still 1.
TEST(Timer, TacWriteGlitchesByModel) {
  struct Case {
    int model;
    uint8_t old_tac, new_tac;
    uint16_t div;
    uint8_t tima_after;
  } cases[] = {
      {QV_TEST_MONOCHROME, 0x05, 0x01, 0x0008, 0x11},  // disabling while the bit is 1
      {QV_TEST_COLOUR, 0x05, 0x01, 0x0008, 0x10},      // the colour model does not count it
      {QV_TEST_MONOCHROME, 0x05, 0x01, 0x0000, 0x10},
      {QV_TEST_MONOCHROME, 0x05, 0x04, 0x0008, 0x11},  // new bit 9 is 0: falls
      {QV_TEST_COLOUR, 0x05, 0x04, 0x0008, 0x11},
      {QV_TEST_COLOUR, 0x05, 0x06, 0x0028, 0x10},      // bit 5 also 1: no edge
      {QV_TEST_MONOCHROME, 0x01, 0x05, 0x0010, 0x11},  // enabling just after bit 3 fell
      {QV_TEST_COLOUR, 0x01, 0x05, 0x0010, 0x11},
      {QV_TEST_COLOUR, 0x01, 0x05, 0x0008, 0x10},
      {QV_TEST_COLOUR, 0x01, 0x05, 0x0011, 0x10},
  };
  for (const Case& c : cases) {
    auto ctx = make_test_context(c.model);
    set_timer(ctx.get(), {c.old_tac, 0x10, 0x00, c.div});
    qv_timer_write_tac(ctx.get(), static_cast<uint8_t>(0xF8 | c.new_tac));
    EXPECT_EQ(ctx->io[QV_IO_TIMA], c.tima_after)
        << "model " << c.model << std::hex << " tac " << int(c.old_tac) << "->" << int(c.new_tac) << " div " << c.div;
    EXPECT_EQ(ctx->io[QV_IO_TAC], 0xF8 | c.new_tac);
  }
}

}  // namespace
