// The card game's price menu from fixture states on both engines: Up and
// Down move the choice with wrap-around and queue the row's patch, the
// marker's blink pauses after a move, toggles every ten frames and is held
// at its normal tile once stopped.

#include "support/card_game.h"
#include "support/code_layout.h"

namespace {

constexpr uint8_t kUp = 0x40, kDown = 0x80;
constexpr uint8_t kMarker = 0x0F, kAlternate = 0x1F;
constexpr uint16_t kMarkerMap = 0x984E;

uint16_t marker_of_row(int row) { return uint16_t(kMarkerMap + 0x20 * row); }

// The markers of all rows drawn in their normal form.
void markers_drawn(QVContext* c) {
  for (int row = 0; row < 3; ++row) memory(c, marker_of_row(row)) = kMarker;
}

// Up on row 0 gives row 2, Down on row 2 row 0, Up wins over Down; a move
// sounds C6, queues the new row's patch, pauses the blink and puts the
// pointer beside the row. Nothing pressed changes nothing.
TEST(CounterScreenPriceMenu, MoveWrapsAndQueuesTheRowPatch) {
  struct Case {
    uint8_t row, pressed, new_row;
  };
  for (const Case& t : {Case{0, kUp, 2}, Case{2, kDown, 0}, Case{1, kUp | kDown, 0}, Case{1, kDown, 2},
                        Case{2, kUp, 1}, Case{1, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << "row " << int(t.row) << " pressed " << std::hex << int(t.pressed));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, move_price_choice, [&](QVContext* c) {
      memory(c, w_price_choice) = t.row;
      memory(c, w_joy_pressed) = t.pressed;
      memory(c, w_price_blink_mode) = 0;
      memory(c, w_vram_queue) = 0;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_price_choice), t.new_row);
    if (t.pressed == 0) {
      EXPECT_EQ(requested_sound_effect(c), -1);
      EXPECT_EQ(memory(c, w_vram_queue), 0);
      EXPECT_EQ(memory(c, w_price_blink_mode), 0);
      continue;
    }
    EXPECT_EQ(requested_sound_effect(c), 0xC6);
    EXPECT_EQ(memory(c, w_price_blink_mode), 0x10);
    std::vector<uint8_t> list = {1};
    const std::vector<uint8_t> patch = rom_bytes_of(0x13, uint16_t(price_row_patches + 19 * t.new_row), 18);
    list.insert(list.end(), patch.begin(), patch.end());
    list.push_back(0x80);
    EXPECT_EQ(memory_bytes(c, w_vram_queue, w_vram_queue + 20), list);
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(list[1 + 3 * row], 0x98);
      EXPECT_EQ(list[2 + 3 * row], uint8_t(marker_of_row(row)));
      EXPECT_EQ(list[3 + 3 * row], row == t.new_row ? kMarker : kAlternate) << row;
    }
    EXPECT_EQ(memory_bytes(c, w_actor4, w_actor4 + 2), (std::vector<uint8_t>{uint8_t(0x28 + 8 * t.new_row), 0x90}));
    EXPECT_EQ(actor_set(c, w_actor4), (ActorSet{5, 4, 1}));
  }
}

// After a move the blink pauses 16 frames (the move's frame counted), then
// toggles on every tenth frame: the first alternate tile is queued 25 frames
// after the move, and the marker alternates from then on.
TEST(CounterScreenPriceMenu, BlinkResumesTwentyFiveFramesAfterAMove) {
  std::vector<std::pair<int, uint8_t>> toggles[2];
  int run = 0;
  run_card_game_frames(
      QV_TEST_MONOCHROME, 60,
      [](QVContext* c) {
        markers_drawn(c);
        memory(c, w_price_choice) = 0;
        memory(c, w_price_blink_mode) = 0;
        memory(c, w_price_blink_timer) = 4;
      },
      [&](QVContext* c, int frame, const CallRoutine& call) {
        if (frame == 1) {
          memory(c, w_joy_pressed) = kDown;
          call(move_price_choice);
          memory(c, w_joy_pressed) = 0;
          apply_vram_queue(c);
        }
        call(blink_price_marker);
        if (memory(c, w_vram_queue) != 0) {
          EXPECT_EQ(memory_bytes(c, w_vram_queue + 1, w_vram_queue + 5),
                    (std::vector<uint8_t>{0x98, 0x6E, memory(c, w_price_blink_tile), 0x80}));
          toggles[run].emplace_back(frame, memory(c, w_price_blink_tile));
        }
        if (frame == 60) ++run;
      });
  const std::vector<std::pair<int, uint8_t>> expected = {{26, kAlternate}, {36, kMarker}, {46, kAlternate}, {56, kMarker}};
  EXPECT_EQ(toggles[0], expected);
  EXPECT_EQ(toggles[1], expected);
}

// Stopped ($FF), the marker goes back to its normal tile at the next tick,
// whatever it showed, and is then left alone.
TEST(CounterScreenPriceMenu, StoppedBlinkRestoresTheNormalTileOnce) {
  std::vector<int> queued;
  QVContextPtr ctx = run_card_game_frames(
      QV_TEST_COLOUR, blink_price_marker, 40,
      [](QVContext* c) {
        markers_drawn(c);
        memory(c, marker_of_row(2)) = kAlternate;
        memory(c, w_price_choice) = 2;
        memory(c, w_price_blink_tile) = kAlternate;
        memory(c, w_price_blink_timer) = 3;
        memory(c, w_price_blink_mode) = 0xFF;
      },
      [&](QVContext* c, int frame) {
        if (memory(c, w_vram_queue) != 0) queued.push_back(frame);
      });
  EXPECT_EQ(queued, (std::vector<int>{7, 7}));
  EXPECT_EQ(memory(ctx.get(), marker_of_row(2)), kMarker);
  EXPECT_EQ(memory(ctx.get(), w_price_blink_tile), kMarker);
  EXPECT_EQ(memory(ctx.get(), w_price_blink_timer), 0);
}

// While a list waits for its VBlank the blink neither counts nor toggles.
TEST(CounterScreenPriceMenu, BlinkYieldsToAWaitingList) {
  QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, blink_price_marker, [](QVContext* c) {
    markers_drawn(c);
    memory(c, w_price_blink_mode) = 0;
    memory(c, w_price_blink_timer) = 9;
    put(c, w_vram_queue, {1, 0x99, 0x00, 0x42, 0x80});
  });
  EXPECT_EQ(memory(ctx.get(), w_price_blink_timer), 9);
  EXPECT_EQ(memory_bytes(ctx.get(), w_vram_queue, w_vram_queue + 5), (std::vector<uint8_t>{1, 0x99, 0x00, 0x42, 0x80}));
}

}  // namespace
