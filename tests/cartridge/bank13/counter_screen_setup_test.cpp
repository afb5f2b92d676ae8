// The set-up of the counter screens from fixture states, on both engines:
// the common part, the four forms of the card game (state 4) and of the number
// grid (state 10), the loans of the demonstrations and the hidden digit.

#include "support/calls.h"
#include "support/code_layout.h"
#include "support/fixtures.h"
#include "support/marks_board.h"

namespace {

constexpr uint16_t kWorkAreaQueueByte = 0xD240, kWorkAreaActorByte = w_actor_slot_7, kWorkAreaLastByte = 0xD3FF;
constexpr uint16_t kScreenByte0 = w_screen_state, kScreenByte2 = w_screen_step;
constexpr uint16_t kLevelCounterAt = 0x9842, kTotalCounterAt = 0x984D;
constexpr uint8_t kFirstDigitTile = 0xAC;  // digit d: AC + 2d above, AD + 2d below

// A counter screen about to be set up: bank 13 mapped, WRAM bank 1 selected,
// the mode, variant and sub-state given, leftovers of an earlier screen in the
// work area and marks in D000 and D002, which the set-up leaves alone.
struct SetUpFixture {
  uint8_t mode = 0, alt = 0, substate = 2;
  std::function<void(QVContext*)> more = [](QVContext*) {};

  void operator()(QVContext* c) const {
    map_rom_bank(c, 0x13);
    qv_write8(c, 0xFF70, 1);
    memory(c, w_screen_mode) = mode;
    memory(c, w_screen_alt_tiles) = alt;
    memory(c, w_game_substate) = substate;
    for (const uint16_t at : {kWorkAreaQueueByte, kWorkAreaActorByte, kWorkAreaLastByte}) memory(c, at) = 0x5A;
    memory(c, kScreenByte0) = 0x11;
    memory(c, kScreenByte2) = 0x22;
    more(c);
  }
};

uint8_t wram1(QVContext* c, uint16_t at) { return wram_byte(c, 1, at); }

// The demonstration's 64 sprite tiles, as the colour model's stream holds them
// (the monochrome model's stream holds the same bytes in two planes).
std::vector<uint8_t> demonstration_tiles() { return decode_stream(0x13, demo_sprite_tiles_colour.address).bytes; }

std::vector<uint8_t> vram_tiles_8000(QVContext* c) {
  std::vector<uint8_t> tiles;
  for (uint16_t at = 0x8000; at < 0x8400; ++at) tiles.push_back(vram_bank_byte(c, 0, at));
  return tiles;
}

// The upper tiles of the digits drawn at `at`.
std::vector<uint8_t> drawn_digits(QVContext* c, uint16_t at, int count) {
  std::vector<uint8_t> digits;
  for (int i = 0; i < count; ++i) digits.push_back(uint8_t((vram_bank_byte(c, 0, uint16_t(at + i)) - kFirstDigitTile) / 2));
  return digits;
}

void set_level_counter(QVContext* c, uint16_t bcd) {
  memory(c, w_bcd_counter3) = uint8_t(bcd >> 8);
  memory(c, w_bcd_counter3 + 1) = uint8_t(bcd);
}

void set_total_counter(QVContext* c, uint32_t bcd) {
  memory(c, w_bcd_counter6) = uint8_t(bcd >> 16);
  memory(c, w_bcd_counter6 + 1) = uint8_t(bcd >> 8);
  memory(c, w_bcd_counter6 + 2) = uint8_t(bcd);
}

// What every set-up leaves, whatever its form.
void expect_common_part(QVContext* c, uint8_t substate_after) {
  for (const uint16_t at : {kWorkAreaQueueByte, kWorkAreaActorByte, kWorkAreaLastByte}) {
    EXPECT_EQ(wram1(c, at), 0) << std::hex << at;
  }
  EXPECT_EQ(wram1(c, kScreenByte0), 0x11);
  EXPECT_EQ(wram1(c, kScreenByte2), 0x22);
  EXPECT_EQ(qv_read8(c, 0xFF42), 0);
  EXPECT_EQ(qv_read8(c, 0xFF43), 0);
  EXPECT_EQ(memory(c, h_scroll_y), 0);
  EXPECT_EQ(memory(c, h_scroll_x), 0);
  EXPECT_EQ(memory(c, w_fade_bgp), 0xD2);
  EXPECT_EQ(memory(c, w_fade_obp0), 0xD2);
  EXPECT_EQ(memory(c, w_fade_active), 1);
  EXPECT_EQ(memory(c, w_game_substate), substate_after);
  EXPECT_EQ(memory(c, w_scene_timer), 0);
  EXPECT_EQ(qv_read8(c, 0xFF40), 0x87) << "LCD on, 8x16 sprites";
}

void expect_song(QVContext* c, uint16_t song) {
  EXPECT_EQ(memory(c, w_level_music) << 8 | memory(c, w_level_music + 1), song);
}

constexpr uint16_t kCountersSong = 0x011B, kSilentSong = 0xFF00;

// The card game's forms: a counter of 050 plays, 049 is too few, 100 plays; a
// won level wins over the counter; the demonstration lends 999.
struct CardGameCase {
  const char* form;
  uint16_t counter;
  uint8_t level_won, alt;
  uint8_t activity, alt_after, substate_after, reveal_index, dealer_y;
  uint16_t counter_after;
};

TEST(CounterScreenSetUp, CardGameForms) {
  const CardGameCase cases[] = {
      {"normal at 050", 0x050, 0, 0, 1, 0, 3, 8, 0x6C, 0x050},
      {"normal at 100", 0x100, 0, 0, 1, 0, 3, 8, 0x6C, 0x100},
      {"too few at 049", 0x049, 0, 0, 3, 0, 3, 0, 0x74, 0x049},
      {"won with too few", 0x049, 1, 0, 2, 2, 15, 0, 0x00, 0x049},
      {"demonstration", 0x250, 0, 1, 1, 1, 10, 0, 0x6C, 0x999},
  };
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const CardGameCase& k : cases) {
      SCOPED_TRACE(testing::Message() << k.form << ", model " << model);
      Machines m(model);
      SetUpFixture fixture;
      fixture.alt = k.alt;
      fixture.substate = k.alt ? 9 : 2;
      fixture.more = [&](QVContext* c) {
        set_level_counter(c, k.counter);
        memory(c, w_level_bit1_set) = k.level_won;
        qv_write8(c, 0xFF49, 0xE4);
      };
      const StoppedCall call = call_on_both(m, set_up_counter_screen, fixture, {load_level_tiles});
      QVContext* c = m.dispatched.get();
      expect_common_part(c, k.substate_after);
      EXPECT_EQ(memory(c, w_screen_activity), k.activity);
      EXPECT_EQ(memory(c, w_screen_alt_tiles), k.alt_after);
      EXPECT_EQ(memory(c, w_reveal_index), k.reveal_index);
      EXPECT_EQ(memory(c, w_actor2), k.dealer_y);
      EXPECT_EQ(memory(c, w_actor2 + 1), k.level_won ? 0 : 0x58);
      EXPECT_EQ(memory(c, w_bcd_counter3) << 8 | memory(c, w_bcd_counter3 + 1), k.counter_after);
      EXPECT_EQ(drawn_digits(c, kLevelCounterAt, 3),
                (std::vector<uint8_t>{uint8_t(k.counter_after >> 8), uint8_t(k.counter_after >> 4 & 15),
                                      uint8_t(k.counter_after & 15)}));
      EXPECT_EQ(memory(c, w_price_blink_tile), 0x0F);
      EXPECT_EQ(memory(c, w_price_blink_mode), 0xFF);
      const bool dealt = k.activity == 1;
      EXPECT_EQ(memory(c, w_actor3 + 1), dealt ? 0x58 : 0) << "the target figure's X";
      EXPECT_EQ(call.stops[0].reached, k.alt == 0) << "the level's picture tiles";
      expect_song(c, k.level_won ? kSilentSong : kCountersSong);
      if (k.level_won) {
        EXPECT_EQ(vram_bank_byte(c, 0, 0x984E), 0x1F) << "no price marked";
      }
      const bool demonstration = k.alt == 1;
      EXPECT_EQ(memory(c, w_fade_obp1), demonstration ? 0 : 0x2E);
      EXPECT_EQ(memory(c, w_actor5 + 3) & 0x10, demonstration ? 0x10 : 0);
      if (demonstration) {
        EXPECT_EQ(memory(c, w_counter_backup), 0x50);
        EXPECT_EQ(memory(c, w_counter_backup + 1), 0x02);
        if (model == QV_TEST_COLOUR) {
          EXPECT_EQ(qv_read8(c, 0xFF49), 0) << "OBP1";
        }
      }
    }
  }
}

// The number grid's forms, tested in this order: the level's mark, too few
// units, a pending demonstration (its sprite tiles loaded, two extra driver
// updates), the demonstration's loan; either model's stream loads the same
// tiles.
struct NumberGridCase {
  const char* form;
  uint32_t counter;
  uint8_t level_marked, demo_pending, alt, substate;
  uint8_t substate_after, alt_after;
  uint32_t counter_after;
  bool demo_tiles;
  int driver_updates;
};

TEST(CounterScreenSetUp, NumberGridForms) {
  const NumberGridCase cases[] = {
      {"normal at 000050", 0x000050, 0, 0, 0, 2, 3, 0, 0x000050, false, 0},
      {"normal with an upper digit", 0x010000, 0, 0, 0, 2, 3, 0, 0x010000, false, 0},
      {"too few at 000049", 0x000049, 0, 0, 0, 2, 7, 0, 0x000049, false, 0},
      {"too few, demonstration pending", 0x000049, 0, 1, 0, 2, 7, 0, 0x000049, false, 0},
      {"marked wins over all", 0x000049, 1, 1, 0, 2, 19, 2, 0x000049, false, 0},
      {"first visit", 0x000123, 0, 1, 1, 2, 14, 1, 0x000450, true, 2},
      {"chosen with Start", 0x000123, 0, 0, 1, 13, 14, 1, 0x000450, false, 0},
  };
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const NumberGridCase& k : cases) {
      SCOPED_TRACE(testing::Message() << k.form << ", model " << model);
      Machines m(model);
      SetUpFixture fixture;
      fixture.mode = 1;
      fixture.alt = k.alt;  // as the pre-check leaves it
      fixture.substate = k.substate;
      fixture.more = [&](QVContext* c) {
        set_total_counter(c, k.counter);
        memory(c, w_level) = 3;
        memory(c, w_level_bits2) = k.level_marked ? 0x08 : 0;
        memory(c, w_demo_pending) = k.demo_pending;
      };
      const StoppedCall call = call_on_both(m, set_up_counter_screen, fixture, {sound_update});
      QVContext* c = m.dispatched.get();
      expect_common_part(c, k.substate_after);
      EXPECT_EQ(memory(c, w_screen_activity), 1);
      EXPECT_EQ(memory(c, w_screen_alt_tiles), k.alt_after);
      EXPECT_EQ(memory(c, w_demo_pending), k.demo_pending);
      EXPECT_EQ(memory(c, w_reveal_index), 9);
      const uint32_t after = uint32_t(memory(c, w_bcd_counter6) << 16 | memory(c, w_bcd_counter6 + 1) << 8 |
                                      memory(c, w_bcd_counter6 + 2));
      EXPECT_EQ(after, k.counter_after);
      EXPECT_EQ(drawn_digits(c, kTotalCounterAt, 5),
                (std::vector<uint8_t>{uint8_t(after >> 16 & 15), uint8_t(after >> 12 & 15), uint8_t(after >> 8 & 15),
                                      uint8_t(after >> 4 & 15), uint8_t(after & 15)}));
      EXPECT_EQ(vram_tiles_8000(c) == demonstration_tiles(), k.demo_tiles) << "the demonstration's sprite tiles";
      EXPECT_EQ(call.stops[0].arrivals, k.driver_updates) << "extra driver updates";
      expect_song(c, k.level_marked ? kSilentSong : kCountersSong);
      EXPECT_EQ(memory(c, w_actor1), 0x82);
      EXPECT_EQ(memory(c, w_actor1 + 1), 0x58);
      const bool normal = k.alt_after == 0;
      EXPECT_EQ(memory(c, w_actor4), normal ? 0x70 : 0) << "the presenter's Y";
      EXPECT_EQ(memory(c, w_actor4 + 1), normal ? 0x88 : 0);
      if (k.alt_after == 1) {
        EXPECT_EQ(memory(c, w_hidden_number), 8);
        EXPECT_EQ(memory(c, w_cell_mask), 0xFF);
        EXPECT_EQ(memory(c, w_cell_mask + 1), 0x01);
        EXPECT_EQ(memory(c, w_counter_backup), 0x23);
        EXPECT_EQ(memory(c, w_counter_backup + 1), 0x01);
        EXPECT_EQ(memory(c, w_counter_backup + 2), 0x00);
        EXPECT_EQ(memory(c, w_fade_obp1), 0);
        EXPECT_EQ(memory(c, w_actor5 + 3) & 0x10, 0x10);
      }
    }
  }
}

// The number grid's map holds the board of the level marks under the ground:
// the frame around the fifty places, each empty place holding its tiles until
// its level's mark is drawn over it, in every form of the screen.
TEST(CounterScreenSetUp, NumberGridBoardUnderTheMarks) {
  const std::vector<int> some = {0, 9, 10, 27, 49};
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const std::vector<int>& won : {std::vector<int>{}, some}) {
      SCOPED_TRACE(testing::Message() << won.size() << " marks, model " << model);
      Machines m(model);
      SetUpFixture fixture;
      fixture.mode = 1;
      fixture.more = [&](QVContext* c) {
        set_total_counter(c, 0x000049);
        memory(c, w_level) = 3;
        win_levels(c, won);
      };
      call_on_both(m, set_up_counter_screen, fixture, {});
      expect_marks_board(m.dispatched.get(), kNumberGridFirstPlace, won);
    }
  }
}

// The hidden digit is DIV mod 10, DIV 0 counting as 256; its counter ends 0.
TEST(CounterScreenSetUp, HiddenDigitFollowsDiv) {
  const struct {
    uint8_t div, digit;
  } cases[] = {{0, 6}, {10, 0}, {255, 5}, {1, 1}, {59, 9}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "DIV " << int(k.div));
    Machines m(QV_TEST_MONOCHROME);
    call_on_both(m, draw_hidden_digit, [&](QVContext* c) {
          map_rom_bank(c, 0x13);
          memory(c, w_state10_step_timer) = 0;
          c->div_counter = uint16_t(k.div << 8);
        },
                 {});
    EXPECT_EQ(memory(m.dispatched.get(), w_hidden_number), k.digit);
    EXPECT_EQ(memory(m.dispatched.get(), w_state10_step_timer), 0);
  }
}

}  // namespace
