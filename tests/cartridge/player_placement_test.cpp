// The player at a level entry: the marker search in the entry's square, the
// entry kinds, the reset of the entry state; and the level map's cell queries
// and the map-wide flip of the toggle blocks.

#include "support/level_state.h"

namespace {

// The object-map nibble of a cell.
void set_entry_kind(QVContext* c, int bank, uint8_t page, uint8_t column, uint8_t kind) {
  // Two columns share a byte, from 0xB0 of the row's page on: column 0x13 lands at 0xB0 + 9 =
  // 0xB9. The column must be below 0xA0, since 0xA0 / 2 + 0xB0 would wrap to 0x00 and hit the
  // row's first cell.
  uint8_t& byte = map_cell(c, bank, page, uint8_t(0xB0 + column / 2));
  // The even column owns the high nibble and the odd one the low. The neighbour's nibble is masked
  // in, so a kind above 15 would spill into it on odd columns.
  byte = column & 1 ? uint8_t((byte & 0xF0) | kind) : uint8_t((byte & 0x0F) | kind << 4);
}

// The high nibble of the entry pages picks 16 rows and the low nibble 16 columns: 0x21 searches
// rows 0x20-0x2F and columns 0x10-0x1F. Bank 2, page 0xA8 is row 0x28, so Y is (0x28 + 1) * 16 =
// 0x290, and column 0x13 gives X 0x13 * 16 + 8 = 0x138.
TEST(PlayerPlacement, MarkerOfTheEntrysSquare) {
  struct Case {
    uint8_t pages;
    std::vector<std::array<int, 3>> markers;  // bank, page, column
    uint16_t y, x;
  };
  const Case cases[] = {
      {0x21, {{2, 0xA8, 0x13}}, 0x0290, 0x0138},
      {0x21, {{2, 0xA9, 0x11}, {2, 0xA8, 0x1F}, {2, 0xA8, 0x14}}, 0x0290, 0x0148},  // the upper row, then the left
      {0x00, {{1, 0xAF, 0x0F}}, 0x0100, 0x00F8},                                    // the last of the 256
      {0x12, {{1, 0xB3, 0x2A}}, 0x0140, 0x02A8},
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, place_player_at_entry, [&](QVContext* c) {
      memory(c, w_entry_pages) = t.pages;
      for (const auto& m : t.markers) {
        map_cell(c, m[0], uint8_t(m[1]), uint8_t(m[2])) = 0x85;
        // Kind 1 is accepted by the placement, so the run returns with a position instead of
        // ending in the restart.
        set_entry_kind(c, m[0], uint8_t(m[1]), uint8_t(m[2]), 1);
      }
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << int(t.pages));
    EXPECT_EQ(word_at(c, w_player_y), t.y);
    EXPECT_EQ(word_at(c, w_player_x), t.x);
    // The first marker listed is not the one found in the second case; the check holds because the
    // markers of a case share one bank.
    EXPECT_EQ(memory(c, h_sram_bank), t.markers[0][0]) << "the marker's bank stays mapped";
  }
}

TEST(PlayerPlacement, EntryKinds) {
  struct Kind {
    uint8_t kind;
    uint8_t facing, state, frame;
    std::array<uint8_t, 4> box;
    uint16_t anim;
  };
  // Kinds 0 and 1 differ only in facing, 2 and 3 in facing and frame. For kind 4 the box is the
  // pattern written by the setup, which shows that the routine left it alone.
  const Kind kinds[] = {
      {0, 1, 0x0B, 0x01, {0xE5, 0xFF, 0xF7, 0x09}, 0x42BD},
      {1, 0, 0x0B, 0x01, {0xE5, 0xFF, 0xF7, 0x09}, 0x42BD},
      {2, 1, 0x17, 0x17, {0xF1, 0xFF, 0xF7, 0x09}, 0x4DCB},
      {3, 0, 0x17, 0x14, {0xF1, 0xFF, 0xF7, 0x09}, 0x4DCB},
      {4, 0, 0x80, 0x00, {0x11, 0x22, 0x33, 0x44}, 0x54F9},  // the box kept
  };
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const Kind& k : kinds) {
      QVContextPtr ctx = run_level_routine(model, place_player_at_entry, [&](QVContext* c) {
        memory(c, w_entry_pages) = 0x00;
        map_cell(c, 1, 0xA2, 0x03) = 0x80;
        set_entry_kind(c, 1, 0xA2, 0x03, k.kind);
        // Recognisable values go in first, so that a field the routine keeps can be told from one
        // it writes.
        put(c, w_player_hitbox, {0x11, 0x22, 0x33, 0x44});
        put(c, w_player_anim_counter, {0x5A});
        memory(c, w_player_charge_timer) = 0x5A;
        // Both start at 0, so the 1 expected for kind 4 can only come from the routine.
        memory(c, w_tileset_select) = memory(c, w_alt_tileset_active) = 0;
      });
      QVContext* c = ctx.get();
      SCOPED_TRACE(testing::Message() << model_name(model) << " kind " << int(k.kind));
      EXPECT_EQ(memory(c, w_player_facing), k.facing);
      EXPECT_EQ(memory(c, w_player_state), k.state);
      EXPECT_EQ(memory(c, w_player_frame), k.frame);
      for (int i = 0; i < 4; ++i) EXPECT_EQ(memory(c, uint16_t(w_player_hitbox + i)), k.box[i]) << i;
      EXPECT_EQ(word_at(c, w_player_anim_table), k.anim);
      // Kind 4 clears the animation counter but not the charge timer; kinds 2 and 3 keep the 0x5A
      // in both.
      const bool cleared = k.kind <= 1 || k.kind == 4;
      EXPECT_EQ(memory(c, w_player_anim_counter), cleared ? 0 : 0x5A);
      EXPECT_EQ(memory(c, w_player_charge_timer), k.kind <= 1 ? 0 : 0x5A);
      const uint8_t attribute = k.kind == 4 ? (is_colour(model) ? 4 : 0) : (is_colour(model) ? 2 : 0);
      EXPECT_EQ(memory(c, w_player_attr), attribute);
      EXPECT_EQ(memory(c, w_tileset_select), k.kind == 4 ? 1 : 0);
      EXPECT_EQ(memory(c, w_alt_tileset_active), k.kind == 4 ? 1 : 0);
    }
  }
}

// No marker, or a kind of 6 or more, restarts the game.
TEST(PlayerPlacement, RestartsWithoutAValidEntry) {
  // 0xFF stands for no marker at all and is never stored, as a kind has only four bits; 6 and 15
  // are the ends of the refused range.
  for (uint8_t kind : {0xFF, 6, 15}) {
    QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
    QVContext* c = ctx.get();
    map_rom_bank(c, kLevelBank);
    memory(c, w_entry_pages) = 0x00;
    if (kind != 0xFF) {
      map_cell(c, 1, 0xA0, 0x00) = 0x80;
      set_entry_kind(c, 1, 0xA0, 0x00, kind);
    }
    push_word(c, kReturnMarker);
    // The run is meant to end at soft_reset, not by returning to the marker pushed above.
    run_until(c, place_player_at_entry, soft_reset, Engine::dispatcher);
    EXPECT_EQ(c->pc, 0x015A) << int(kind);
  }
}

TEST(EntryReset, ClearsTheAreasStateAndThePlayersPalette) {
  const uint16_t cleared[] = {w_scroll_pending_y, w_scroll_pending_x, h_player_submode,       w_player_attach,
                              w_on_object,        w_bg_map_updates,   w_player_state_counter, w_object_halt,
                              w_object_pass_hold, w_scroll_locked,    w_player_hold,          w_current_dir,
                              w_top_exit_armed,   w_drop_count,       w_player_carried,       w_effect_timer,
                              w_scroll_shake_y};
  struct Case {
    int model;
    uint8_t attribute, after;
  };
  // On colour, bit 0 of the attribute survives: 0x04 becomes 0x02, but 0x05 becomes 0x03.
  // Monochrome ends at 0.
  for (const Case& t : {Case{QV_TEST_COLOUR, 0x04, 0x02}, Case{QV_TEST_COLOUR, 0x05, 0x03},
                        Case{QV_TEST_MONOCHROME, 0x10, 0x00}}) {
    QVContextPtr ctx = run_level_routine(t.model, reset_entry_state, [&](QVContext* c) {
      for (uint16_t a : cleared) memory(c, a) = 0x5A;
      // The fill runs two bytes past the end of the cleared range, so that the check at 0xCCD8
      // catches a clear that goes too far.
      for (uint16_t a = w_effect_records; a < 0xCCD8 + 2; ++a) memory(c, a) = 0x5A;
      put(c, w_effect_count, {0x5A, 0x5A});
      memory(c, w_bg_update_addr_len) = 0x5A;
      memory(c, w_player_attr) = t.attribute;
    });
    QVContext* c = ctx.get();
    for (uint16_t a : cleared) EXPECT_EQ(memory(c, a), 0) << std::hex << a;
    for (uint16_t a = w_effect_records; a < 0xCCD8; ++a) EXPECT_EQ(memory(c, a), 0) << std::hex << a;
    EXPECT_EQ(memory(c, 0xCCD8), 0x5A);
    // These keep their fill: the reset zeroes the effect records but not the count and next bytes.
    expect_bytes(c, {{w_effect_count, 0x5A}, {w_effect_next, 0x5A}, {w_bg_update_addr_len, 0x5A}});
    EXPECT_EQ(memory(c, w_player_attr), t.after) << std::hex << int(t.attribute);
  }
}

TEST(MapCells, ObjectMapCodeBottomCentreAndScreen) {
  // Column 7 reads the low nibble at 0xB3, column 8 the high nibble at 0xB4.
  for (uint8_t column : {7, 8}) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, read_object_map_code, [&](QVContext* c) {
      map_cell(c, 1, 0xA4, 0xB3) = 0x9C;
      map_cell(c, 1, 0xA4, 0xB4) = 0x6E;
      // A write in 0x4000-0x5FFF selects the cartridge RAM bank. HL carries only page and column,
      // so the bank holding the cells has to be mapped beforehand.
      qv_write8(c, 0x4100, 1);
      qv_set_hl(c, uint16_t(0xA4 << 8 | column));
    });
    EXPECT_EQ(ctx->a, column == 7 ? 0x0C : 0x06);
    EXPECT_EQ(qv_hl(ctx.get()), column == 7 ? 0xA4B3 : 0xA4B4);
  }
  struct Cell {
    int bank;
    uint8_t page, column;
    uint16_t y, x;
  };
  // A bank holds 0x20 rows: bank 3, page 0xA0 is row 0x40, whose bottom is 0x41 * 16 = 0x410.
  // Column 0xFF is centred at 0xFF * 16 + 8 = 0xFF8.
  for (const Cell& t : {Cell{2, 0xAF, 0x12, 0x0300, 0x0128}, Cell{1, 0xBF, 0x00, 0x0200, 0x0008},
                        Cell{3, 0xA0, 0xFF, 0x0410, 0x0FF8}}) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, find_cell_bottom_centre, [&](QVContext* c) {
      memory(c, w_query_sram_bank) = uint8_t(t.bank);
      qv_set_hl(c, uint16_t(t.page << 8 | t.column));
      // B, C and E get marks because the routine must hand them back unchanged.
      c->b = 0x5A;
      c->c = 0x6B;
      c->e = 0x7C;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(word_at(c, h_query_y), t.y) << std::hex << int(t.page);
    EXPECT_EQ(word_at(c, h_query_x), t.x);
    EXPECT_EQ(c->h, t.page - 0xA0) << "H left as the row in its bank";
    EXPECT_EQ(bc(c), 0x5A6B);
    EXPECT_EQ(c->e, 0x7C);
  }
  struct Screen {
    uint8_t tall, y_high, x_high, entry;
  };
  constexpr uint16_t position = w_alt_tileset;  // written for the test, over the alternative tile set
  // A row of screens is 10 wide, or 5 in the tall layout: 2 * 10 + 3 = 23 against 2 * 5 + 3 = 13.
  for (const Screen& t : {Screen{0, 2, 3, 23}, Screen{1, 2, 3, 13}, Screen{0, 0, 7, 7}}) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, find_screen_of_position, [&](QVContext* c) {
      memory(c, w_level_type_flag) = t.tall;
      // Low bytes of 0xFF show that only the high bytes count and nothing is rounded up.
      put(c, position, {t.y_high, 0xFF, t.x_high, 0xFF});
      qv_set_hl(c, position);
    });
    EXPECT_EQ(memory(ctx.get(), w_level_entry), t.entry) << int(t.tall) << " " << int(t.y_high);
  }
}

// The struck block already holds its new state; every other cell of the
// family flips, bit 7 kept; the wide layout leaves columns from 0xA0, bank 2's
// second half and bank 3 alone.
TEST(ToggleBlocks, MapWideFlip) {
  struct Case {
    uint8_t hit, before, after;
  };
  // Only cells in the struck block's half of 0x60-0x6F change, by bit 3: with 0x60 struck, 0x63
  // becomes 0x6B and 0xE7 becomes 0xEF, while 0x6C is already in the other half.
  for (const Case& t : {Case{0x60, 0x63, 0x6B}, Case{0x60, 0xE7, 0xEF}, Case{0x60, 0x6C, 0x6C},
                        Case{0x68, 0x6F, 0x67}, Case{0x68, 0xEA, 0xE2}, Case{0x68, 0x61, 0x61}}) {
    for (uint8_t tall : {0, 1}) {
      QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, flip_toggle_blocks, [&](QVContext* c) {
        memory(c, w_switch_request) = 1;
        memory(c, w_switch_old_block) = t.hit;
        memory(c, w_level_type_flag) = tall;
        memory(c, h_sram_bank) = 0;
        map_cell(c, 1, 0xA0, 0x00) = t.before;
        // Column 0x4F is flipped in both layouts; 0x9F below only in the wide one, and 0xA0 in
        // neither.
        map_cell(c, 2, 0xAF, 0x4F) = t.before;
        map_cell(c, 1, 0xA5, 0x9F) = t.before;
        map_cell(c, 1, 0xA5, 0xA0) = t.before;
        map_cell(c, 2, 0xB0, 0x10) = t.before;
        map_cell(c, 3, 0xA1, 0x10) = t.before;
      });
      QVContext* c = ctx.get();
      SCOPED_TRACE(testing::Message() << std::hex << int(t.hit) << " " << int(t.before) << " tall " << int(tall));
      // The request is consumed, so one strike flips the map once.
      EXPECT_EQ(memory(c, w_switch_request), 0);
      EXPECT_EQ(map_cell(c, 1, 0xA0, 0x00), t.after);
      EXPECT_EQ(map_cell(c, 2, 0xAF, 0x4F), t.after);
      EXPECT_EQ(map_cell(c, 1, 0xA5, 0x9F), tall ? t.before : t.after);
      EXPECT_EQ(map_cell(c, 1, 0xA5, 0xA0), t.before);
      EXPECT_EQ(map_cell(c, 2, 0xB0, 0x10), tall ? t.after : t.before);
      EXPECT_EQ(map_cell(c, 3, 0xA1, 0x10), tall ? t.after : t.before);
      EXPECT_EQ(memory(c, h_sram_bank), 0) << "the bank mapped before";
    }
  }
  // Without a request the planted cell must stay as it is.
  QVContextPtr idle = run_level_routine(QV_TEST_COLOUR, flip_toggle_blocks, [](QVContext* c) {
    memory(c, w_switch_request) = 0;
    map_cell(c, 1, 0xA0, 0x00) = 0x63;
  });
  EXPECT_EQ(map_cell(idle.get(), 1, 0xA0, 0x00), 0x63);
}

}  // namespace
