// The card game's prices and the payments of both counter screens, from
// fixture states on both engines: whether w_bcd_counter3 covers a price, the
// price loaded, the payments that count w_price_due down against
// w_bcd_counter3 or w_bcd_counter6, and the next state-10 payment.

#include "support/card_game.h"

namespace {

// The counter's digits decide: 049 refuses every price, 050 takes only 50,
// 199 takes 50 and 100, 200 all three. A refusal sounds D7 and pauses the
// marker's blink for 16 frames, and changes neither counter nor price.
TEST(CounterScreenPrices, CounterCoversTheChosenPrice) {
  struct Case {
    uint16_t counter;
    bool pays[3];
  };
  for (const Case& t : {Case{0x049, {false, false, false}}, Case{0x050, {true, false, false}},
                        Case{0x199, {true, true, false}}, Case{0x200, {true, true, true}},
                        Case{0x999, {true, true, true}}}) {
    for (uint8_t choice = 0; choice < 3; ++choice) {
      SCOPED_TRACE(testing::Message() << std::hex << t.counter << " price " << int(choice));
      QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, can_pay_price, [&](QVContext* c) {
        put_counter3(c, t.counter);
        memory(c, w_price_choice) = choice;
        memory(c, w_price_blink_mode) = 0;
        put_price_due(c, 0x0000);
      });
      QVContext* c = ctx.get();
      EXPECT_EQ(c->a != 0, t.pays[choice]);
      EXPECT_EQ(requested_sound_effect(c), t.pays[choice] ? -1 : 0xD7);
      EXPECT_EQ(memory(c, w_price_blink_mode), t.pays[choice] ? 0 : 0x10);
      EXPECT_EQ(bcd_high_first(c, w_bcd_counter3, 2), t.counter);
      EXPECT_EQ(price_due(c), 0x0000);
    }
  }
}

TEST(CounterScreenPrices, PriceDueLoadedFromTheTable) {
  const uint16_t prices[3] = {0x0050, 0x0100, 0x0200};
  for (uint8_t choice = 0; choice < 3; ++choice) {
    QVContextPtr ctx = run_card_game_routine(QV_TEST_MONOCHROME, load_price_due, [&](QVContext* c) {
      memory(c, w_price_choice) = choice;
      put_price_due(c, 0x1234);
    });
    EXPECT_EQ(price_due(ctx.get()), prices[choice]) << int(choice);
  }
}

// One unit or the whole rest from w_price_due and w_bcd_counter3, each with
// one D9; the counter stops at 000 even when less than the price is left.
TEST(CounterScreenPrices, PaymentsFromTheLevelCounter) {
  struct Case {
    uint16_t routine, due, counter, due_after, counter_after;
  };
  for (const Case& t : {Case{pay_price_unit, 0x0100, 0x250, 0x0099, 0x249},
                        Case{pay_price_unit, 0x0001, 0x000, 0x0000, 0x000},
                        Case{pay_whole_price, 0x0037, 0x250, 0x0000, 0x213},
                        Case{pay_whole_price, 0x0200, 0x150, 0x0000, 0x000}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.routine << " due " << t.due << " counter " << t.counter);
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, t.routine, [&](QVContext* c) {
      put_price_due(c, t.due);
      put_counter3(c, t.counter);
    });
    EXPECT_EQ(price_due(ctx.get()), t.due_after);
    EXPECT_EQ(bcd_high_first(ctx.get(), w_bcd_counter3, 2), t.counter_after);
    EXPECT_EQ(requested_sound_effect(ctx.get()), 0xD9);
  }
}

// A price of 100 takes 100 unit payments, each requesting D9.
TEST(CounterScreenPrices, HundredUnitPaymentsPayAHundred) {
  int sounds = 0;
  QVContextPtr ctx = run_card_game_frames(
      QV_TEST_MONOCHROME, pay_price_unit, 100,
      [](QVContext* c) {
        put_price_due(c, 0x0100);
        put_counter3(c, 0x250);
      },
      [&](QVContext* c, int) { sounds += take_sound_effect(c) == 0xD9; });
  EXPECT_EQ(price_due(ctx.get()), 0x0000);
  EXPECT_EQ(bcd_high_first(ctx.get(), w_bcd_counter3, 2), 0x150u);
  EXPECT_EQ(sounds, 200);  // both engines' runs
}

// The state-10 payments from w_bcd_counter6: one or two units with D9, the
// rest silently; the counter stops at 000000, while w_price_due is not
// clamped, so two units from an odd rest of 1 wrap it to 9999.
TEST(CounterScreenPrices, PaymentsFromTheTotalCounter) {
  struct Case {
    uint16_t routine, due;
    uint32_t counter;
    uint16_t due_after;
    uint32_t counter_after;
    int sound;
  };
  for (const Case& t : {Case{pay_price_unit_from_total, 0x0050, 0x000050, 0x0049, 0x000049, 0xD9},
                        Case{pay_price_unit_from_total, 0x0050, 0x010000, 0x0049, 0x009999, 0xD9},
                        Case{pay_two_units_from_total, 0x0050, 0x000100, 0x0048, 0x000098, 0xD9},
                        Case{pay_two_units_from_total, 0x0002, 0x000001, 0x0000, 0x000000, 0xD9},
                        Case{pay_two_units_from_total, 0x0001, 0x000500, 0x9999, 0x000498, 0xD9},
                        Case{pay_whole_price_from_total, 0x0050, 0x012345, 0x0000, 0x012295, -1},
                        Case{pay_whole_price_from_total, 0x0050, 0x000020, 0x0000, 0x000000, -1}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.routine << " due " << t.due << " counter " << t.counter);
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, t.routine, [&](QVContext* c) {
      put_price_due(c, t.due);
      put_counter6(c, t.counter);
    });
    EXPECT_EQ(price_due(ctx.get()), t.due_after);
    EXPECT_EQ(bcd_high_first(ctx.get(), w_bcd_counter6, 3), t.counter_after);
    EXPECT_EQ(requested_sound_effect(ctx.get()), t.sound);
  }
}

// The next state-10 round costs 50 when w_bcd_counter6 holds at least 50;
// else nothing is due and w_reveal_index marks the end.
TEST(CounterScreenPrices, NextTotalPaymentNeedsFifty) {
  struct Case {
    uint32_t counter;
    uint16_t due;
    uint8_t reveal_index;
  };
  for (const Case& t : {Case{0x000049, 0x0000, 0x81}, Case{0x000050, 0x0050, 0x07}, Case{0x010000, 0x0050, 0x07},
                        Case{0x000100, 0x0050, 0x07}}) {
    QVContextPtr ctx = run_card_game_routine(QV_TEST_MONOCHROME, prepare_total_payment, [&](QVContext* c) {
      put_counter6(c, t.counter);
      put_price_due(c, 0x1234);
      memory(c, w_reveal_index) = 0x07;
    });
    EXPECT_EQ(price_due(ctx.get()), t.due) << std::hex << t.counter;
    EXPECT_EQ(memory(ctx.get(), w_reveal_index), t.reveal_index) << std::hex << t.counter;
  }
}

}  // namespace
