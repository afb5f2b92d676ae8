// The grid game's demonstration script from fixture states on both engines:
// which captions show by the progress record's request and the progress
// mode, the five cells bought in each mode's order, the scripted guess from 0
// to the hidden 8, the verdict's sound and the end.

#include "support/number_grid.h"

namespace {

constexpr uint16_t kOpenerTimer = w_actor3 + 4;
constexpr uint8_t kEndStep = 43;

// Script entry `step` with the demonstration's counter of 450, every cell
// covered, the fade's and the sub-steps' counters left from earlier.
void at_demo_step(QVContext* c, uint8_t step, uint8_t pending, uint8_t mode) {
  at_grid_step(c, step);
  memory(c, w_demo_pending) = pending;
  memory(c, w_progress_mode) = mode;
  put_counter6(c, 0x450);
  put(c, w_cell_mask, {0xFF, 0x01});
  put(c, w_demo_fade_step, {3, 9});
  put(c, w_state10_substep, {4, 7});
  memory(c, w_state4_step) = 5;
  memory(c, w_actor5 + 6) = 0xEE;
}

// `frames` frames of the script from `fixture`; the cells' openings end at
// once (their runner does not run here).
QVContextPtr run_demo(int model, int frames, const std::function<void(QVContext*)>& fixture,
                      const std::function<void(QVContext*, int)>& after_frame, GridRequests* requests = nullptr) {
  return run_card_game_frames(model, run_number_grid_demo, frames, fixture, [&](QVContext* c, int frame) {
    if (requests) requests->note(c, frame);
    after_frame(c, frame);
    memory(c, kOpenerTimer) = 0;
  });
}

// A caption shows in state 1-4 at its place with sound D4, its fade and the
// sub-steps start from 0 and the state-4 step index moves on; caption 4 only
// when the progress record asked (pending exactly 1), caption 2 not in mode 1.
TEST(NumberGridDemo, CaptionsByRequestAndMode) {
  struct Case {
    uint8_t step, pending, mode;
    int caption;  // 0: skipped
    uint8_t y, x;
  };
  for (const Case& t : {Case{1, 1, 0, 4, 0x7C, 0x58}, Case{1, 0, 0, 0, 0, 0}, Case{1, 2, 0, 0, 0, 0},
                        Case{3, 0, 1, 1, 0x6C, 0x58}, Case{7, 1, 0, 2, 0x82, 0x54}, Case{7, 1, 1, 0, 0, 0},
                        Case{7, 1, 2, 2, 0x82, 0x54}, Case{11, 0, 2, 3, 0x6C, 0x58}}) {
    SCOPED_TRACE(testing::Message() << int(t.step) << " " << int(t.pending) << " " << int(t.mode));
    GridRequests requests;
    QVContextPtr ctx = run_demo(
        QV_TEST_MONOCHROME, 1, [&](QVContext* c) { at_demo_step(c, t.step, t.pending, t.mode); },
        [](QVContext*, int) {}, &requests);
    QVContext* c = ctx.get();
    const bool shown = t.caption != 0;
    expect_bytes(c, {{w_state10_step, uint8_t(t.step + (shown ? 1 : 2))}, {w_state10_step_timer, 0}});
    if (shown) {
      EXPECT_EQ(actor_set(c, w_actor5), (ActorSet{uint8_t(t.caption), 0, 0}));
      expect_bytes(c, {{w_actor5, t.y}, {w_actor5 + 1, t.x}, {w_state4_step, 6}});
      EXPECT_EQ(memory_bytes(c, w_demo_fade_step, uint16_t(w_demo_fade_step + 2)), (std::vector<uint8_t>{0, 0}));
      EXPECT_EQ(memory_bytes(c, w_state10_substep, uint16_t(w_state10_substep + 2)), (std::vector<uint8_t>{0, 0}));
    } else {
      expect_bytes(c, {{w_actor5 + 6, 0xEE}, {w_state4_step, 5}, {w_demo_fade_step, 3}});
    }
    requests.expect(shown ? std::vector<std::pair<int, int>>{{1, 0xD4}} : std::vector<std::pair<int, int>>{}, {});
  }
}

// The five cells 8, 5, 9, 1, 7 and 250 units: mode 0 buys cell 8 at entry 5
// (32 frames, then two units a frame) and the other four at entry 9, each
// paid before it opens; modes 1 and 2 open all five at entry 5, each before
// its 50 units are paid one a frame, and entry 9 only moves on. A counter
// that runs out stays at 0 while each price is still paid in full.
TEST(NumberGridDemo, CellsBoughtInEachModesOrder) {
  struct Opening {
    int cell;
    uint32_t counter;  // when it opens
    bool operator==(const Opening&) const = default;
  };
  struct Case {
    uint8_t mode, step;
    uint32_t counter;
    std::vector<Opening> openings;
    uint32_t counter_after;
    size_t unit_sounds;
  };
  for (const Case& t : {Case{0, 5, 0x450, {{8, 0x400}}, 0x400, 25},
                        Case{0, 9, 0x400, {{5, 0x350}, {9, 0x300}, {1, 0x250}, {7, 0x200}}, 0x200, 100},
                        Case{1, 5, 0x450, {{8, 0x450}, {5, 0x400}, {9, 0x350}, {1, 0x300}, {7, 0x250}}, 0x200, 250},
                        Case{2, 5, 0x450, {{8, 0x450}, {5, 0x400}, {9, 0x350}, {1, 0x300}, {7, 0x250}}, 0x200, 250},
                        Case{1, 9, 0x400, {}, 0x400, 0}, Case{2, 9, 0x400, {}, 0x400, 0},
                        Case{0, 5, 0x031, {{8, 0}}, 0, 25},
                        Case{1, 5, 0x120, {{8, 0x120}, {5, 0x070}, {9, 0x020}, {1, 0}, {7, 0}}, 0, 250}}) {
    SCOPED_TRACE(testing::Message() << int(t.mode) << " " << int(t.step) << " " << std::hex << t.counter);
    std::vector<Opening> openings[2];
    int run = -1, done_frame = 0;
    GridRequests requests;
    QVContextPtr ctx = run_demo(
        QV_TEST_COLOUR, 400,
        [&](QVContext* c) {
          at_demo_step(c, t.step, 1, t.mode);
          put(c, w_state10_substep, {0, 0});
          put_counter6(c, t.counter);
          memory(c, w_cell_current) = 0;
        },
        [&](QVContext* c, int frame) {
          if (frame == 1) ++run;
          if (memory(c, w_cell_current) != 0) {
            openings[run].push_back({memory(c, w_cell_current), bcd_high_first(c, w_bcd_counter6, 3)});
            memory(c, w_cell_current) = 0;
          }
          if (memory(c, w_state10_step) == t.step + 1) {
            done_frame = frame;
            memory(c, w_state10_step) = kEndStep;  // nothing more to pay or open
          }
        },
        &requests);
    QVContext* c = ctx.get();
    EXPECT_EQ(openings[0], t.openings);
    EXPECT_EQ(openings[1], t.openings);
    EXPECT_NE(done_frame, 0);
    EXPECT_EQ(bcd_high_first(c, w_bcd_counter6, 3), t.counter_after);
    for (int r = 0; r < 2; ++r) {
      size_t units = 0;
      for (const auto& [frame, effect] : requests.sounds[r]) units += effect == 0xD9;
      EXPECT_EQ(units, t.unit_sounds) << "run " << r;
    }
  }
}

// The guess: digit 0 with the marker under it, 64 frames, eight Right moves
// 16 frames apart (sound C6 each), 64 frames; it ends on the hidden 8.
TEST(NumberGridDemo, GuessMovesFromZeroToTheHiddenEight) {
  std::vector<std::pair<int, int>> moves;
  for (int k = 0; k < 8; ++k) moves.emplace_back(66 + 17 * k, 0xC6);
  GridRequests requests;
  StepChanges steps(13);
  QVContextPtr ctx = run_demo(
      QV_TEST_COLOUR, 249,
      [](QVContext* c) {
        at_demo_step(c, 13, 1, 0);
        memory(c, w_chosen_number) = 5;
      },
      [&](QVContext* c, int frame) { steps.note(c, frame); }, &requests);
  QVContext* c = ctx.get();
  requests.expect(moves, {});
  EXPECT_EQ(steps.runs[0].front(), (std::pair<int, int>{1, 14}));
  EXPECT_EQ(steps.runs[0].back(), (std::pair<int, int>{249, 31}));
  expect_bytes(c, {{w_chosen_number, 8}, {w_actor1, 0x98}, {w_actor1 + 1, 0x90}});
}

// The verdict only sounds DC from its 12th frame and sets no level bit; the
// end step leaves the screen and clears the request.
TEST(NumberGridDemo, VerdictSoundsThenTheScriptEnds) {
  GridRequests requests;
  StepChanges steps(34);
  QVContextPtr ctx = run_demo(
      QV_TEST_MONOCHROME, 12,
      [](QVContext* c) {
        at_demo_step(c, 34, 1, 0);
        put(c, w_level_bits2, {0x12, 0x34, 0x56, 0x78});
      },
      [&](QVContext* c, int frame) { steps.note(c, frame); }, &requests);
  requests.expect({{12, 0xDC}}, {});
  steps.expect({{12, 35}});
  EXPECT_EQ(memory_bytes(ctx.get(), w_level_bits2, uint16_t(w_level_bits2 + 4)),
            (std::vector<uint8_t>{0x12, 0x34, 0x56, 0x78}));

  ctx = run_demo(QV_TEST_COLOUR, 1, [](QVContext* c) { at_demo_step(c, 43, 1, 2); }, [](QVContext*, int) {});
  expect_bytes(ctx.get(), {{w_screen_activity, 0}, {w_demo_pending, 0}, {w_state10_step, 43}});
}

}  // namespace
