// The grid game's paid uncovering from fixture states on both engines: the
// sequence chosen by the progress mode, a cell bought on request with its
// offer of another, the end below 50 units, and the continuous uncovering
// paid after each cell with B ending it.

#include "support/number_grid.h"

namespace {

constexpr uint8_t kButtonA = 0x01, kButtonB = 0x02;
constexpr uint16_t kPresenterTimer = w_actor1 + 4, kOpenerTimer = w_actor3 + 4;

// Round step 9 (the uncovering) over a covered grid, the counter at
// `counter`, the cells in the order 5, 1, 9, ...
void at_uncovering(QVContext* c, uint8_t mode, uint32_t counter) {
  at_grid_step(c, 9);
  memory(c, w_progress_mode) = mode;
  put_counter6(c, counter);
  put(c, w_reveal_order, {5, 1, 9, 2, 8, 3, 7, 4, 6});
  put(c, w_cell_mask, {0xFF, 0x01});
  memory(c, h_frame_tick) = 0;
}

// The frames on which w_state10_substep changed, with the new sub-step.
struct SubstepChanges {
  std::vector<std::pair<int, int>> runs[2];
  int run = -1, last = 0;
  void note(QVContext* c, int frame) {
    if (frame == 1) ++run, last = 0;
    const int substep = memory(c, w_state10_substep);
    if (substep != last) runs[run].emplace_back(frame, substep);
    last = substep;
  }
};

// The low two bits of the progress mode choose: 0 the sequence on request
// (its first sub-step waits for the presenter), 1-3 the continuous one (its
// first sub-step shows the presenter's introduction at ($4C, $88)).
TEST(NumberGridUncovering, ProgressModeChoosesTheSequence) {
  for (const uint8_t mode : {0, 1, 2, 3, 0x10}) {
    SCOPED_TRACE(int(mode));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, uncover_cells_by_mode,
                                             [&](QVContext* c) { at_uncovering(c, mode, 0x500); });
    QVContext* c = ctx.get();
    const bool continuous = (mode & 3) != 0;
    EXPECT_EQ(memory(c, w_state10_substep), 1);
    EXPECT_EQ(memory(c, w_state10_substep_timer), 0);
    EXPECT_EQ(actor_set(c, w_actor1), continuous ? (ActorSet{4, 8, 1}) : (ActorSet{0, 0, 0}));
    EXPECT_EQ(memory_bytes(c, w_actor1, uint16_t(w_actor1 + 2)),
              continuous ? (std::vector<uint8_t>{0x4C, 0x88}) : (std::vector<uint8_t>{0, 0}));
  }
}

// On request: from the presenter's stand, 32 frames, then the price of 50
// paid two units a frame from that frame on (25 frames of D9); 16 frames on
// the cell opens; once its animation is over, 16 frames, sound D4 and the
// prompt; after it and 32 frames the offer, where A held starts again.
TEST(NumberGridUncovering, CellBoughtOnRequest) {
  GridRequests requests;
  SubstepChanges changes;
  QVContextPtr ctx = run_grid_round(
      QV_TEST_MONOCHROME, 140, [](QVContext* c) { at_uncovering(c, 0, 0x500); },
      [&](QVContext* c, int frame) {
        changes.note(c, frame);
        if (frame == 33) {
          EXPECT_EQ(price_due(c), 0x48);
        }
        if (frame == 74) {
          EXPECT_EQ(bcd_high_first(c, w_bcd_counter6, 3), 0x450u);
          EXPECT_EQ(memory(c, w_reveal_index), 1);
          EXPECT_EQ(memory(c, w_cell_mask), 0xEF);  // cell 5 open
        }
        if (frame == 80) memory(c, kOpenerTimer) = 0;     // the opening ends
        if (frame == 97) {
          EXPECT_EQ(actor_set(c, w_actor1), (ActorSet{5, 4, 1}));
        }
        if (frame == 100) memory(c, kPresenterTimer) = 0;  // the prompt ends
        if (frame == 139) memory(c, w_joy_held) = kButtonA;
      },
      &requests);
  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(changes.runs[r], (std::vector<std::pair<int, int>>{
                                   {1, 1}, {33, 2}, {58, 3}, {74, 4}, {81, 5}, {97, 6}, {101, 7}, {133, 8}, {140, 0}}));
  }
  std::vector<std::pair<int, int>> sounds;
  for (int frame = 33; frame <= 57; ++frame) sounds.emplace_back(frame, 0xD9);
  sounds.insert(sounds.end(), {{97, 0xD4}, {140, 0xD5}});
  requests.expect(sounds, {});
  QVContext* c = ctx.get();
  EXPECT_EQ(memory(c, w_state10_step), 9);
  EXPECT_EQ(memory(c, w_state10_substep_timer), 0);
  EXPECT_EQ(actor_set(c, w_actor1), (ActorSet{3, 4, 1}));
}

// Two units a frame against the price, the counter kept from going below 0;
// a paid price moves on.
TEST(NumberGridUncovering, PricePaidTwoUnitsAFrame) {
  struct Case {
    uint16_t due;
    uint32_t counter;
    uint16_t due_after;
    uint32_t counter_after;
    uint8_t substep;
    int sound;
  };
  for (const Case& t : {Case{0x0050, 0x500, 0x0048, 0x498, 2, 0xD9}, Case{0x0002, 0x001, 0x0000, 0x000, 2, 0xD9},
                        Case{0x0000, 0x500, 0x0000, 0x500, 3, -1}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.due << " " << t.counter);
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, pay_cell_price, [&](QVContext* c) {
      at_uncovering(c, 0, t.counter);
      memory(c, w_state10_substep) = 2;
      memory(c, w_state10_substep_timer) = 5;
      put_price_due(c, t.due);
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(price_due(c), t.due_after);
    EXPECT_EQ(bcd_high_first(c, w_bcd_counter6, 3), t.counter_after);
    EXPECT_EQ(memory(c, w_state10_substep), t.substep);
    EXPECT_EQ(memory(c, w_state10_substep_timer), t.substep == 2 ? 5 : 0);
    EXPECT_EQ(requested_sound_effect(c), t.sound);
  }
}

// After a cell: on to the guess (round step 10, the sub-step left as it is)
// when fewer than 50 units are left, reading only the lower digit of the
// counter's top byte, or when every cell is open; else D4 and the prompt.
TEST(NumberGridUncovering, OfferOnlyWithUnitsAndCellsLeft) {
  struct Case {
    uint32_t counter;
    uint8_t timer, reveal_index, step, substep;
    int sound;
  };
  for (const Case& t : {Case{0x000500, 0x0F, 3, 9, 5, -1}, Case{0x000049, 0x10, 3, 10, 5, -1},
                        Case{0x100030, 0x10, 3, 10, 5, -1}, Case{0x000100, 0x10, 3, 9, 6, 0xD4},
                        Case{0x000050, 0x10, 3, 9, 6, 0xD4}, Case{0x000500, 0x10, 0x80, 10, 5, -1}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.counter << " " << int(t.timer) << " " << int(t.reveal_index));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_MONOCHROME, offer_after_cell, [&](QVContext* c) {
      at_uncovering(c, 0, t.counter);
      memory(c, w_state10_substep) = 5;
      memory(c, w_state10_substep_timer) = t.timer;
      memory(c, w_reveal_index) = t.reveal_index;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_state10_step), t.step);
    EXPECT_EQ(memory(c, w_state10_substep), t.substep);
    EXPECT_EQ(requested_sound_effect(c), t.sound);
    EXPECT_EQ(actor_set(c, w_actor1), t.sound < 0 ? (ActorSet{0, 0, 0}) : (ActorSet{5, 4, 1}));
  }
}

// The offer: B newly pressed goes on to the guess, A held (not merely
// pressed) starts another cell; either answer plays D5 and the presenter's
// closing animation.
TEST(NumberGridUncovering, OfferTakesBPressedOrAHeld) {
  struct Case {
    uint8_t pressed, held, step, substep, step_timer;
    bool answered;
  };
  for (const Case& t : {Case{kButtonB, 0, 10, 0, 0, true}, Case{kButtonB, kButtonA, 10, 0, 0, true},
                        Case{0, kButtonA, 9, 0, 7, true}, Case{kButtonA, 0, 9, 8, 7, false}}) {
    SCOPED_TRACE(testing::Message() << int(t.pressed) << " " << int(t.held));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, offer_another_cell, [&](QVContext* c) {
      at_uncovering(c, 0, 0x500);
      memory(c, w_state10_step_timer) = 7;
      memory(c, w_state10_substep) = 8;
      memory(c, w_state10_substep_timer) = 0x25;
      memory(c, w_joy_pressed) = t.pressed;
      memory(c, w_joy_held) = t.held;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_state10_step), t.step);
    EXPECT_EQ(memory(c, w_state10_step_timer), t.step_timer);
    EXPECT_EQ(memory(c, w_state10_substep), t.substep);
    EXPECT_EQ(memory(c, w_state10_substep_timer), t.answered ? 0 : 0x25);
    EXPECT_EQ(requested_sound_effect(c), t.answered ? 0xD5 : -1);
    EXPECT_EQ(actor_set(c, w_actor1), t.answered ? (ActorSet{3, 4, 1}) : (ActorSet{0, 0, 0}));
  }
}

// Continuously: the introduction, A cutting it short (D4, the presenter at
// ($79, $58)), 32 frames after it, then B ignored before the first cell;
// each cell opens with its price set and is paid one unit every second
// frame (100 frames); B during the second cell's payment pays its rest at
// once and ends on that frame.
TEST(NumberGridUncovering, ContinuousUncoveringEndsOnB) {
  GridRequests requests;
  SubstepChanges changes;
  QVContextPtr ctx = run_grid_round(
      QV_TEST_COLOUR, 151, [](QVContext* c) { at_uncovering(c, 1, 0x120); },
      [&](QVContext* c, int frame) {
        changes.note(c, frame);
        if (frame == 2 || frame == 37 || frame == 150) memory(c, w_joy_pressed) = frame == 2 ? kButtonA : kButtonB;
        if (frame == 3 || frame == 38) memory(c, w_joy_pressed) = 0;
        if (frame == 3) {
          EXPECT_EQ(memory_bytes(c, w_actor1, uint16_t(w_actor1 + 2)), (std::vector<uint8_t>{0x79, 0x58}));
          EXPECT_EQ(actor_set(c, w_actor1), (ActorSet{0x0A, 4, 1}));
        }
        if (frame == 4 || frame == 50) put(c, frame == 4 ? kPresenterTimer : kOpenerTimer, {0});
        if (frame == 38) {
          EXPECT_EQ(memory(c, w_reveal_index), 1);
          EXPECT_EQ(price_due(c), 0x50);
        }
        if (frame == 140) {
          EXPECT_EQ(memory(c, w_reveal_index), 2);
          EXPECT_EQ(bcd_high_first(c, w_bcd_counter6, 3), 0x070u);
        }
      },
      &requests);
  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(changes.runs[r], (std::vector<std::pair<int, int>>{{1, 1}, {3, 2}, {5, 3}, {37, 4}, {151, 0}}));
  }
  std::vector<std::pair<int, int>> sounds{{3, 0xD4}};
  for (int frame = 40; frame <= 138; frame += 2) sounds.emplace_back(frame, 0xD9);
  for (int frame = 142; frame <= 150; frame += 2) sounds.emplace_back(frame, 0xD9);
  sounds.emplace_back(151, 0xD5);
  requests.expect(sounds, {});
  QVContext* c = ctx.get();
  EXPECT_EQ(memory(c, w_state10_step), 10);
  EXPECT_EQ(price_due(c), 0);
  EXPECT_EQ(bcd_high_first(c, w_bcd_counter6, 3), 0x020u);
  EXPECT_EQ(actor_set(c, w_actor1), (ActorSet{3, 4, 1}));
}

// With the price paid and the cell's animation over: the ninth cell done or
// fewer than 50 units end the sequence (the latter marked $81); else the
// next cell opens at a price of 50 (the counter's top byte counts here).
TEST(NumberGridUncovering, ContinuousUncoveringStopsWithoutUnitsOrCells) {
  struct Case {
    uint32_t counter;
    uint8_t reveal_index, reveal_after, step;
    uint16_t due;
  };
  for (const Case& t : {Case{0x000049, 1, 0x81, 10, 0}, Case{0x000050, 1, 2, 9, 0x50}, Case{0x010000, 1, 2, 9, 0x50},
                        Case{0x000500, 0x80, 0x80, 10, 0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.counter << " " << int(t.reveal_index));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_MONOCHROME, pay_cells_continuously, [&](QVContext* c) {
      at_uncovering(c, 2, t.counter);
      memory(c, w_state10_substep) = 4;
      memory(c, w_reveal_index) = t.reveal_index;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_reveal_index), t.reveal_after);
    EXPECT_EQ(memory(c, w_state10_step), t.step);
    EXPECT_EQ(price_due(c), t.due);
    EXPECT_EQ(bcd_high_first(c, w_bcd_counter6, 3), t.counter);
    EXPECT_EQ(requested_sound_effect(c), t.step == 10 ? 0xD5 : -1);
  }
}

}  // namespace
