// The digit row's marker and the background slide of the number grid from
// fixture states on both engines.

#include "support/card_game.h"

namespace {

constexpr uint8_t kRight = 0x10, kLeft = 0x20, kButtonA = 0x01;

// Right is looked at first; neither end is passed, and a move that does not
// happen requests no sound and leaves the marker where it was. The moves by
// given bits (the demonstration's Right) go the same way.
TEST(NumberGridDigitRow, MarkerMovesWithinTheRow) {
  struct Case {
    uint16_t entry;
    uint8_t bits, from, to;
  };
  for (const Case& t : {Case{move_digit_marker, kRight, 3, 4}, Case{move_digit_marker, kLeft, 5, 4},
                        Case{move_digit_marker, kRight, 9, 9}, Case{move_digit_marker, kLeft, 0, 0},
                        Case{move_digit_marker, kRight | kLeft, 2, 3}, Case{move_digit_marker, kRight | kLeft, 9, 9},
                        Case{move_digit_marker, kButtonA, 4, 4}, Case{move_digit_marker_by, kRight, 7, 8}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.entry << " bits " << int(t.bits) << " from " << int(t.from));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, t.entry, [&](QVContext* c) {
      memory(c, w_joy_pressed) = t.entry == move_digit_marker ? t.bits : 0;
      c->a = t.bits;
      memory(c, w_chosen_number) = t.from;
      put(c, w_actor1, {0x11, 0x22, 0, 0, 0, 0, 0});
    });
    QVContext* c = ctx.get();
    const bool moved = t.to != t.from;
    EXPECT_EQ(memory(c, w_chosen_number), t.to);
    EXPECT_EQ(requested_sound_effect(c), moved ? 0xC6 : -1);
    const std::vector<uint8_t> place = moved ? std::vector<uint8_t>{0x98, uint8_t(0x10 * (t.to + 1))}
                                             : std::vector<uint8_t>{0x11, 0x22};
    EXPECT_EQ(memory_bytes(c, w_actor1, uint16_t(w_actor1 + 2)), place);
    EXPECT_EQ(actor_set(c, w_actor1), moved ? (ActorSet{9, 4, 1}) : (ActorSet{0, 0, 0}));
  }
}

// A placement without a move: the marker over the digit, the cursor state
// set again, no sound.
TEST(NumberGridDigitRow, PlacementWithoutAMove) {
  QVContextPtr ctx = run_card_game_routine(QV_TEST_MONOCHROME, place_digit_marker, [](QVContext* c) {
    memory(c, w_chosen_number) = 0;
    put(c, uint16_t(w_actor1 + 4), {0, 0, 9});
  });
  QVContext* c = ctx.get();
  EXPECT_EQ(memory_bytes(c, w_actor1, uint16_t(w_actor1 + 2)), (std::vector<uint8_t>{0x98, 0x10}));
  EXPECT_EQ(actor_set(c, w_actor1), (ActorSet{9, 4, 1}));
  EXPECT_EQ(requested_sound_effect(c), -1);
}

// The slide runs while its request stands: down by 2 a frame to $70, up by 2
// to 0; a slide already at its end ends at once without moving.
TEST(NumberGridDigitRow, SlideRunsToItsEnd) {
  struct Case {
    uint8_t request, scroll;
    int frames;
    uint8_t end;
  };
  for (const Case& t : {Case{2, 0x00, 56, 0x70}, Case{2, 0x70, 1, 0x70}, Case{2, 0x6E, 1, 0x70}, Case{1, 0x70, 56, 0x00},
                        Case{1, 0x00, 1, 0x00}}) {
    SCOPED_TRACE(testing::Message() << "request " << int(t.request) << " scroll " << int(t.scroll));
    std::vector<int> frames;
    QVContextPtr ctx = run_card_game_frames(
        QV_TEST_COLOUR, 60,
        [&](QVContext* c) {
          memory(c, w_scroll_slide) = t.request;
          memory(c, h_scroll_y) = t.scroll;
        },
        [&](QVContext* c, int frame, const CallRoutine& call) {
          if (memory(c, w_scroll_slide) == 0) return;
          call(slide_background);
          if (memory(c, w_scroll_slide) == 0) frames.push_back(frame);
        });
    EXPECT_EQ(frames, (std::vector<int>{t.frames, t.frames}));
    EXPECT_EQ(memory(ctx.get(), h_scroll_y), t.end);
  }
}

}  // namespace
