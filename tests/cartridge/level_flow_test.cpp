// The level from its set-up to its exit: the sub-state dispatcher, the level
// set-up by level kind with the raster handlers it installs and what they do
// as the STAT handler, the area change, the load sequence, the window status
// line and the timed level's clock, and the hand-over after a level with its
// successor and stage code. Level 2 of the stand-in has an entry of each kind
// (0, 1, 2, 3, 4, 5, 0x10, 0x20, 0x30 as entries 0-8), and levels 2-10 start
// at them in turn.

#include "support/level_state.h"

namespace {

constexpr uint16_t kRamCode = w_alt_tileset;  // code written for the test, over the alternative tile set

constexpr uint8_t kLevelOfKinds = 2;
// Indexed by entry number, and also by level: entry n is where level 2 + n starts, so entry 6
// (kind 0x10) is the start of level 8. The order matters to both the set-up and the area change
// test.
const uint8_t kKindOfEntry[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x10, 0x20, 0x30};

TEST(LevelSubstates, DispatchThroughTheTable) {
  QVContextPtr ctx =
      run_level_routine(QV_TEST_COLOUR, run_level_substate, [](QVContext* c) { memory(c, w_game_substate) = 1; });
  EXPECT_EQ(memory(ctx.get(), w_game_substate), 9) << "sub-state 1 goes straight to the entry screen";
  // These sub-states must end in the soft reset and not return to a caller, so each gets a machine
  // of its own that runs until soft_reset is reached.
  for (uint8_t unused : {2, 8, 0x0E, 0x15, 0x4F, 0x54}) {
    QVContextPtr reset = started_cartridge(QV_TEST_COLOUR);
    QVContext* c = reset.get();
    map_rom_bank(c, kLevelBank);
    memory(c, w_game_substate) = unused;
    push_word(c, kReturnMarker);
    run_until(c, run_level_substate, soft_reset, Engine::dispatcher);
    EXPECT_EQ(c->pc, 0x015A) << std::hex << int(unused);
  }
}

// Clears the load flags, which means a fresh start. A test that needs other flags or another
// sub-state has to set them after this call, or they are overwritten here.
void level_fixture(QVContext* c, uint8_t level, uint8_t entry) {
  memory(c, w_level) = level;
  memory(c, w_level_entry) = entry;
  memory(c, w_level_load_flags) = 0;
  memory(c, w_game_substate) = 0x0D;
}

// The level map in cartridge RAM, as the level start leaves it.
void unpack_level_map(QVContext* c) {
  // The unpacking routine lies in the switchable ROM area, so its bank has to be mapped before the
  // call and the level bank put back afterwards for the routine under test.
  map_rom_bank(c, 0x0A);
  call_routine(c, 0x4079, Engine::interpreter);
  map_rom_bank(c, kLevelBank);
}

// Kinds 2, 3 and 5 get their raster handlers and the LYC interrupt; kind 4
// only LYC 0 and the scroll bytes; the others none of it.
TEST(LevelSetUp, PlayGroupAndRasterEffectsByKind) {
  for (uint8_t entry = 0; entry < sizeof kKindOfEntry; ++entry) {
    const uint8_t kind = kKindOfEntry[entry];
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, set_up_level, [&](QVContext* c) {
      level_fixture(c, uint8_t(kLevelOfKinds + entry), 0);  // a level starts at its first entry
      // 0x5A marks each byte beforehand, so the checks below can tell a byte that the set-up wrote
      // from one it left alone for this kind.
      memory(c, w_stat_handler) = 0x5A;
      put(c, w_field_scroll_y, {0x5A, 0x5A, 0x5A});
      put(c, w_split_scroll, {0x5A, 0x5A});
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << "kind " << std::hex << int(kind));
    // The play group follows the high digit of the kind: 0x10, 0x20 and 0x30 give 0x20, 0x30 and
    // 0x40, and kinds 0 to 5 all share 0x10.
    const uint8_t group = kind >= 0x30 ? 0x40 : kind >= 0x20 ? 0x30 : kind >= 0x10 ? 0x20 : 0x10;
    EXPECT_EQ(memory(c, w_game_substate), group);
    EXPECT_EQ(memory(c, w_level_kind), kind);
    EXPECT_EQ(c->io[QV_IO_LCDC], memory(c, w_lcdc_value));
    // 0xE7 is 0x87 with bit 5 (window on) and bit 6 (window map at 9C00) added.
    EXPECT_EQ(memory(c, w_lcdc_value), kind == 1 ? 0x87 : 0xE7) << "the window off for kind 1 only";
    EXPECT_EQ(c->io[0x4A], memory(c, w_wy_value));
    EXPECT_EQ(c->io[0x4B], memory(c, w_wx_value));
    const bool bands = kind == 2 || kind == 3 || kind == 5;
    // Bit 1 of IE lets the STAT interrupt through, and 0x40 in STAT picks LYC = LY as its source.
    // The mask 0x78 also shows that no other STAT source is on.
    EXPECT_EQ(c->io[QV_IO_IE] & 2, bands ? 2 : 0);
    EXPECT_EQ(c->io[QV_IO_STAT] & 0x78, bands ? 0x40 : 0);
    EXPECT_EQ(c->io[0x45], kind == 2 ? 0x87 : 0);
    // The last address stands for kind 5 but is also chosen for kinds without a raster handler;
    // there it is not used, since only the branch for the banded kinds reads it.
    const uint16_t template_address = kind == 2 ? 0x41F8 : kind == 3 ? 0x423E : 0x42D0;
    if (bands) {
      for (int i = 0; i < 16; ++i) {
        // The installed code must equal its ROM template in bank 0x27. The offset into the ROM is
        // the bank's start plus the address within it: for kind 2, 0x9C000 + 0x1F8 = 0x9C1F8.
        EXPECT_EQ(memory(c, uint16_t(w_stat_handler + i)), rom_data[0x27 * 0x4000 + (template_address - 0x4000) + i])
            << i;
      }
    } else {
      // 0xD9 is RETI, so a STAT interrupt that still came would return at once.
      EXPECT_EQ(memory(c, w_stat_handler), 0xD9) << "the STAT handler disabled";
    }
    const bool field = kind >= 2 && kind <= 5;
    const uint8_t scroll = memory(c, h_scroll_y);
    EXPECT_EQ(memory(c, w_field_scroll_y), field ? scroll : 0x5A);
    // Kind 2 starts its band 8 lines further down than the camera scroll; the cast keeps the sum
    // in one byte, as the scroll register does.
    EXPECT_EQ(memory(c, w_band_scroll_y), field ? uint8_t(kind == 2 ? scroll + 8 : scroll) : 0x5A);
    EXPECT_EQ(memory(c, w_quake_timer), field ? 0 : 0x5A);
    EXPECT_EQ(memory(c, w_split_scroll), bands ? 0 : 0x5A);
    // The second of the two bytes preset at w_split_scroll: kinds 3 and 5 clear both, kind 2
    // clears the first and leaves this one.
    EXPECT_EQ(memory(c, 0xC73C), kind == 3 || kind == 5 ? 0 : 0x5A);
    if (kind == 1) {
      EXPECT_EQ(word_at(c, w_lock_camera_x), uint16_t(word_at(c, h_camera_x) + 0x78));
    }
    // The marker block of the entry's square, and the camera around it.
    EXPECT_EQ(word_at(c, w_player_y), 0x0290);
    EXPECT_EQ(word_at(c, w_player_x), 0x0138);
    EXPECT_EQ(memory(c, w_bg_map_updates), 0) << "the view drawn";
  }
}

// The kind-1 lock: the start camera X plus 0x78, the carry into the high
// byte (the common tail alone, camera X 0x00F0).
TEST(LevelSetUp, LockPositionCarriesIntoTheHighByte) {
  QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, start_level_display, [](QVContext* c) {
    memory(c, w_level_kind) = 1;
    // Words are stored high byte first. 0x00F0 + 0x78 = 0x0168, while a sum in the low byte alone
    // would give 0x0068.
    put(c, h_camera_x, {0x00, 0xF0});
    memory(c, w_lcdc_value) = 0x87;
  });
  EXPECT_EQ(word_at(ctx.get(), w_lock_camera_x), 0x0168);
  EXPECT_EQ(memory(ctx.get(), w_game_substate), 0x10);
}

struct Raster {
  uint16_t installer;
  uint8_t line;
};

// A STAT interrupt at the installed handler, from a NOP; RET in RAM.
QVContextPtr run_stat_handler(int model, uint16_t installer, uint8_t lyc,
                              const std::function<void(QVContext*)>& fixture) {
  return run_on_both_engines(model, kRamCode, [&](QVContext* c) {
    map_rom_bank(c, kLevelBank);
    call_routine(c, installer, Engine::interpreter);
    // The band handlers of kinds 3 and 5 hand over to the field handler further down the screen,
    // so it has to be in RAM too. Kind 2 works without it.
    if (installer == 0x4232 || installer == 0x42C4) call_routine(c, install_field_handler, Engine::interpreter);
    // The NOP gives the pending interrupt a place to be taken before the RET ends the call.
    put(c, kRamCode, {0x00, 0xC9});
    qv_write8(c, 0xFF45, lyc);
    // Field and band get different vertical scrolls, 0x21 and 0x43, so the value found in SCY
    // tells which handler ran last.
    put(c, w_field_scroll_y, {0x21, 0x43});
    memory(c, h_scroll_x) = 0x10;
    // One step below the wrap: 3 pixels on gives 0x02 and 1 pixel on gives 0x00.
    memory(c, w_split_scroll) = 0xFF;
    memory(c, w_pause_state) = 0;
    memory(c, w_anim_tiles_hold) = 0;
    // WRAM bank 3 is selected so that a handler which switches banks and does not switch back
    // shows up in the check of wram_bank.
    qv_write8(c, 0xFF70, 3);
    fixture(c);
    // The interrupt is armed last. Pending any earlier, it could be taken inside the installers,
    // which run as code on the same machine.
    c->ime = 1;
    c->io[QV_IO_IF] = 0x02;
    c->io[QV_IO_IE] = 0x02;
  });
}

TEST(RasterHandlers, BandsAndTheirChain) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model_name(model));
    // Kind 2 at line 135: the band's SCY, 3 pixels on against the camera;
    // still while the animated tiles hold.
    for (uint8_t hold : {0, 1}) {
      QVContextPtr c =
          run_stat_handler(model, 0x41EC, 0x87, [&](QVContext* x) { memory(x, w_anim_tiles_hold) = hold; });
      EXPECT_EQ(c->io[0x42], 0x43);
      EXPECT_EQ(memory(c.get(), w_split_scroll), hold ? 0xFF : 0x02) << "wraps";
      // SCX is the band's own scroll plus the camera's 0x10: 0x02 + 0x10 = 0x12 when it moves, and
      // 0xFF + 0x10 wraps to 0x0F when it holds.
      EXPECT_EQ(c->io[0x43], uint8_t((hold ? 0xFF : 0x02) + 0x10));
      EXPECT_EQ(c->io[0x45], 0x87);
    }
    // Kind 3 at line 0: the band on its own, then CA00 jumps to the field
    // handler for line 16, which puts the band handler back.
    for (uint8_t paused : {0, 0x80}) {
      QVContextPtr c = run_stat_handler(model, 0x4232, 0x00, [&](QVContext* x) { memory(x, w_pause_state) = paused; });
      EXPECT_EQ(c->io[0x42], 0x43);
      EXPECT_EQ(memory(c.get(), w_split_scroll), paused ? 0xFF : 0x00);
      // Here SCX is the band's scroll without the camera's 0x10, moved by one pixel a frame, or
      // left at 0xFF while bit 7 of the pause state is set.
      EXPECT_EQ(c->io[0x43], paused ? 0xFF : 0x00);
      // 0xC3 is JP with its address low byte first, so the vector now leads to CA80, where the
      // field handler is.
      expect_bytes(c.get(), {{w_stat_handler, 0xC3}, {0xCA01, 0x80}, {0xCA02, 0xCA}});
      EXPECT_EQ(c->io[0x45], 0x10);
      c->ime = 1;
      // Taking the first interrupt cleared its request bit, so it is raised again to run the
      // second half of the chain in the same machine.
      c->io[QV_IO_IF] = 0x02;
      call_routine(c.get(), kRamCode, Engine::dispatcher);
      EXPECT_EQ(c->io[0x42], 0x21);
      EXPECT_EQ(c->io[0x43], 0x10);
      expect_bytes(c.get(), {{w_stat_handler, 0xF5}, {0xCA01, 0xC5}, {0xCA02, 0xD5}});
      EXPECT_EQ(c->io[0x45], 0x00);
    }
    // Kind 5: from HBlank, 3 pixels on against the camera.
    QVContextPtr c = run_stat_handler(model, 0x42C4, 0x00, [](QVContext*) {});
    EXPECT_EQ(c->io[0x42], 0x43);
    EXPECT_EQ(memory(c.get(), w_split_scroll), 0x02);
    EXPECT_EQ(c->io[0x43], 0x12);
    EXPECT_EQ(memory(c.get(), w_stat_handler), 0xC3);
    EXPECT_EQ(c->io[0x45], 0x10);
    EXPECT_EQ(c->wram_bank, is_colour(model) ? 3 : 1) << "SVBK as it was";
  }
}

// The entry of the point 16 pixels above the player; the new kind's group.
TEST(AreaChange, EntryFromThePlayersPositionAndItsGroup) {
  struct Case {
    uint16_t player_y, player_x;
    uint8_t entry;
    uint8_t group;
  };
  // The entry is looked up in the map by the high bytes of the point. Y 0x0108 less 0x10 is
  // 0x00F8, so row 0, and X 0x0180 is column 1: entry 1. Without the 16 pixels it would be row 1.
  // Y 0x0010 gives exactly 0, the lowest value that does not wrap.
  for (const Case& t : {Case{0x0020, 0x0380, 3, 0x10}, Case{0x0108, 0x0180, 1, 0x10},  // Y low below 0x10: the row above
                        Case{0x0010, 0x0880, 8, 0x40}, Case{0x0050, 0x0680, 6, 0x20}}) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, change_area, [&](QVContext* c) {
      level_fixture(c, kLevelOfKinds, 0);
      // change_area finds the new entry through the unpacked map, so the map must be there before
      // the call.
      unpack_level_map(c);
      memory(c, w_game_substate) = 0x13;
      put(c, w_player_y,
          {uint8_t(t.player_y >> 8), uint8_t(t.player_y), uint8_t(t.player_x >> 8), uint8_t(t.player_x)});
      memory(c, w_exit_restore_view) = 0;
      memory(c, w_tile_event) = 0x40;
      memory(c, w_alt_entry_flag) = 0;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << t.player_y << " " << t.player_x);
    EXPECT_EQ(memory(c, w_level_entry), t.entry);
    EXPECT_EQ(memory(c, w_saved_level_entry), t.entry);
    EXPECT_EQ(memory(c, w_level_kind), kKindOfEntry[t.entry]);
    EXPECT_EQ(memory(c, w_game_substate), t.group);
    EXPECT_EQ(memory(c, w_tile_event), 0);
    EXPECT_EQ(word_at(c, w_player_y), 0x0290) << "at the new entry's marker";
  }
  // Back from game state 4: the saved scroll before the area, the flag
  // cleared; with a special entry the song is at once replaced by a stop.
  QVContextPtr back = run_level_routine(QV_TEST_COLOUR, change_area, [](QVContext* c) {
    level_fixture(c, kLevelOfKinds, 0);
    unpack_level_map(c);
    put(c, w_player_y, {0x00, 0x20, 0x00, 0x80});
    memory(c, w_exit_restore_view) = 1;
    put(c, w_door_saved_scroll, {0x12, 0x34});
    memory(c, w_alt_entry_flag) = 1;
    // Cleared first, so that the 0xFF00 checked below can only come from the call.
    put(c, w_music_request, {0, 0});
  });
  EXPECT_EQ(memory(back.get(), w_exit_restore_view), 0);
  EXPECT_EQ(word_at(back.get(), w_music_request), 0xFF00);
}

// A resumed game keeps the player where the saved game had it and spawns no
// objects.
TEST(LoadSequence, FreshStartAndResumedGame) {
  // Only bits 2 to 5 mark a resumed game: 0x04 does, while 0x03 has bits set but still counts as a
  // fresh start.
  for (uint8_t flags : {0x00, 0x04, 0x03}) {
    QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
    QVContext* c = ctx.get();
    map_rom_bank(c, kLevelBank);
    level_fixture(c, kLevelOfKinds, 0);
    unpack_level_map(c);
    memory(c, w_level_load_flags) = flags;
    put(c, w_player_y, {0x01, 0x40, 0x02, 0x20});
    memory(c, h_sram_bank) = 2;
    // A write to 4000-5FFF selects the cartridge RAM bank. It must agree with the copy in
    // h_sram_bank, and bank 2 makes a failure to restore it visible.
    qv_write8(c, 0x4100, 2);
    push_word(c, kReturnMarker);
    bool spawned = false;
    c->pc = load_level;
    // Stepped by hand because the test has to see whether 0x1345, the spawning of objects, is ever
    // reached; the end state alone would not tell. The loop ends only at the return marker pushed
    // above.
    while (c->pc != kReturnMarker) {
      if (c->pc == 0x1345) spawned = true;
      qv_debug_step(c, 0);
    }
    const bool resumed = flags & 0x3C;
    SCOPED_TRACE(int(flags));
    EXPECT_EQ(spawned, !resumed);
    EXPECT_EQ(word_at(c, w_player_y), resumed ? 0x0140 : 0x0290);
    EXPECT_EQ(memory(c, h_sram_bank), 2) << "the bank mapped before, after each bracket";
    EXPECT_EQ(memory(c, w_object_halt), 0);
    expect_bytes(
        c,
        {{w_fade_bgp, 0xD2}, {w_fade_obp0, 0xD2}, {w_fade_obp1, 0x2E}, {w_fade_step, 0}, {w_player_anim_counter, 0}});
  }
}

TEST(StatusLine, OrdinaryAndTimedLayouts) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    QVContextPtr ctx = run_level_routine(model, write_status_line, [](QVContext* c) {
      memory(c, w_level_kind) = 0;
      memory(c, w_level) = 7;
      put(c, w_bcd_counter6, {0x12, 0x34, 0x56, 0x01, 0x23});
      // With LCDC bit 7 clear the LCD is off, so the routine's writes to video RAM cannot be
      // blocked by the drawing of a line.
      qv_write8(c, 0xFF40, c->io[QV_IO_LCDC] & 0x7F);
      for (int i = 0; i < 16; ++i) vram_bank_byte(c, 0, uint16_t(0x9C00 + i)) = vram_bank_byte(c, 1, uint16_t(0x9C00 + i)) = 0x5A;
      memory(c, w_lcdc_value) = 0x87;
    });
    QVContext* c = ctx.get();
    // Digits are tiles from 0xAC up. After 0xB6 come 1, 2, 3 from the bytes 0x01, 0x23; after 0xB7
    // come 2 to 6, the last five digits of 12 34 56, the leading 1 being dropped. The closing 0x5A
    // shows that the line ends after ten tiles.
    const uint8_t line[] = {0xB6, 0xAD, 0xAE, 0xAF, 0xB7, 0xAE, 0xAF, 0xB0, 0xB1, 0xB2, 0x5A};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(vram_bank_byte(c, 0, uint16_t(0x9C00 + i)), line[i]) << i;
    for (int i = 0; i < 14; ++i) {
      // Only the colour model writes attributes, palette 1 for 13 cells, which is three more than
      // the tiles written; the monochrome model must leave bank 1 alone.
      EXPECT_EQ(vram_bank_byte(c, 1, uint16_t(0x9C00 + i)), is_colour(model) && i < 13 ? 1 : 0x5A) << i;
    }
    expect_bytes(c, {{w_stage_code, 0x08}, {w_wy_value, 0x8A}, {w_wx_value, 0x88}, {w_lcdc_value, 0xE7}});
  }
  QVContextPtr timed = run_level_routine(QV_TEST_COLOUR, write_status_line, [](QVContext* c) {
    memory(c, w_level_kind) = 0;
    memory(c, w_level) = 50;
    put(c, w_level_timer, {0x12, 0x34});
    put(c, w_record_value, {0x05, 0x06});
    qv_write8(c, 0xFF40, c->io[QV_IO_LCDC] & 0x7F);
    for (int i = 0; i < 16; ++i) vram_bank_byte(c, 0, uint16_t(0x9C00 + i)) = vram_bank_byte(c, 1, uint16_t(0x9C00 + i)) = 0x5A;
  });
  // The clock 12:34, then the record 05:06, with 0xB8 between minutes and seconds. Cell 5 keeps
  // its old tile although its attribute is written.
  const uint8_t line[] = {0xAD, 0xAE, 0xB8, 0xAF, 0xB0, 0x5A, 0xA2, 0xA3, 0xB9, 0xB7, 0xAC, 0xB1, 0xB8, 0xAC, 0xB2, 0x5A};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(vram_bank_byte(timed.get(), 0, uint16_t(0x9C00 + i)), line[i]) << i;
    EXPECT_EQ(vram_bank_byte(timed.get(), 1, uint16_t(0x9C00 + i)), i < 15 ? 1 : 0x5A) << i;
  }
  EXPECT_EQ(memory(timed.get(), w_wx_value), 0x80);
  // Kind 1: the window off, its map untouched.
  QVContextPtr none = run_level_routine(QV_TEST_COLOUR, write_status_line, [](QVContext* c) {
    memory(c, w_level_kind) = 1;
    memory(c, w_lcdc_value) = 0xE7;
    qv_write8(c, 0xFF40, c->io[QV_IO_LCDC] & 0x7F);
    vram_bank_byte(c, 0, 0x9C00) = 0x5A;
  });
  // Only bit 5 goes; bit 6, the choice of window map, stays set.
  EXPECT_EQ(memory(none.get(), w_lcdc_value), 0xC7);
  EXPECT_EQ(vram_bank_byte(none.get(), 0, 0x9C00), 0x5A);
}

TEST(TimedLevel, ClockAndBestTime) {
  struct Tick {
    uint8_t stage, progress;
    std::array<uint8_t, 3> before, after;
    bool drawn;
  };
  // The values are BCD minutes, seconds and frames, 60 frames to a second. The line is redrawn
  // only when a second is full, which at 59:59 still happens although just the frames go back to
  // 0. A progress flag or a stage other than 0x51 stops the clock altogether.
  const Tick ticks[] = {
      {0x51, 0, {0x00, 0x59, 0x59}, {0x01, 0x00, 0x00}, true},
      {0x51, 0, {0x59, 0x59, 0x59}, {0x59, 0x59, 0x00}, true},  // the clock stops at 59:59
      {0x51, 0, {0x01, 0x02, 0x08}, {0x01, 0x02, 0x09}, false},
      {0x51, 1, {0x01, 0x02, 0x59}, {0x01, 0x02, 0x59}, false},
      {0x50, 0, {0x01, 0x02, 0x59}, {0x01, 0x02, 0x59}, false},
  };
  for (const Tick& t : ticks) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, tick_play_time, [&](QVContext* c) {
      memory(c, w_stage_code) = t.stage;
      memory(c, w_progress_flags) = t.progress;
      put(c, w_level_timer, {t.before[0], t.before[1], t.before[2]});
      for (int i = 0; i < 5; ++i) vram_bank_byte(c, 0, uint16_t(0x9C00 + i)) = 0x5A;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << int(t.before[0]) << ":" << int(t.before[1]) << "." << int(t.before[2]));
    expect_bytes(c, {{w_level_timer, t.after[0]}, {w_play_seconds, t.after[1]}, {w_play_frames, t.after[2]}});
    // Each BCD digit is added to tile 0xAC: 0x59 gives 0xB1 and 0xB5. The middle cell stays 0x5A
    // because the tick draws digits only; the separator comes from write_status_line.
    const uint8_t drawn[] = {uint8_t(0xAC + (t.after[0] >> 4)), uint8_t(0xAC + (t.after[0] & 15)), 0x5A,
                             uint8_t(0xAC + (t.after[1] >> 4)), uint8_t(0xAC + (t.after[1] & 15))};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(vram_bank_byte(c, 0, uint16_t(0x9C00 + i)), t.drawn ? drawn[i] : 0x5A) << i;
  }
  struct Best {
    std::array<uint8_t, 2> play, best, after;
    bool is_new;
  };
  // A new record must be strictly lower, with minutes compared before seconds: 01:59 beats 02:00
  // although its seconds are higher, and 03:00 loses to 02:59 although its seconds are lower. An
  // equal time changes nothing.
  for (const Best& t : {Best{{0x02, 0x30}, {0x02, 0x30}, {0x02, 0x30}, false}, Best{{0x02, 0x29}, {0x02, 0x30}, {0x02, 0x29}, true},
                        Best{{0x01, 0x59}, {0x02, 0x00}, {0x01, 0x59}, true}, Best{{0x03, 0x00}, {0x02, 0x59}, {0x02, 0x59}, false}}) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, update_best_time, [&](QVContext* c) {
      put(c, w_level_timer, {t.play[0], t.play[1], 0x33});
      put(c, w_record_value, {t.best[0], t.best[1]});
      memory(c, w_new_best_time) = 0;
    });
    expect_bytes(ctx.get(),
                 {{w_record_value, t.after[0]}, {0xD52D, t.after[1]}, {w_new_best_time, uint8_t(t.is_new ? 1 : 0)}});
  }
}

TEST(LeavingTheLevel, NextGameState) {
  struct Case {
    uint8_t scene, state6, mode;
    uint8_t state, substate;
  };
  // The order of precedence: the request for state 6 wins even over a selected scene, a scene
  // (state 0x0B) comes next, and only then does the progress mode decide between state 1 at
  // sub-state 6 and state 2.
  const Case cases[] = {
      {1, 1, 0, 6, 0}, {1, 0, 0, 0x0B, 0}, {0, 1, 1, 6, 0}, {0, 0, 1, 1, 6},
      {0, 0, 0, 2, 0},  // to game state 2 through 21:696E
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, leave_level_state, [&](QVContext* c) {
      memory(c, w_scene_select) = t.scene;
      memory(c, w_state6_request) = t.state6;
      memory(c, w_progress_mode) = t.mode;
      put(c, w_game_state, {3, 0x5D});
      put(c, w_level_music, {0x12, 0x34});
      memory(c, w_soft_reset_lock) = 1;
      memory(c, w_level_load_flags) = 0x3F;
      memory(c, w_kept_level) = 0;
      memory(c, w_fade_active) = 0;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << int(t.scene) << int(t.state6) << int(t.mode));
    expect_bytes(c, {{w_game_state, t.state}, {w_game_substate, t.substate}, {w_level_music, 0}, {0xC6D1, 0},
                     {w_soft_reset_lock, 0}, {w_level_load_flags, 0},
                     {w_kept_level, 0xFF}, {w_fade_active, 1}});
  }
}

TEST(LeavingTheLevel, SuccessorLevel) {
  struct Case {
    uint8_t exit_kind, level, mode;
    uint8_t alt_level_after, level_after, scene_after, scene_bits_after;
  };
  // Exit kind 1 goes to the next level; kinds 2 and 0x12 take the successor from a table, as 34 to
  // 10 or 8 to 35. In progress mode 1 only w_alt_level receives the successor and w_level stays,
  // as in 7, 1 giving 8 and 7.
  const Case cases[] = {
      {1, 7, 0, 8, 8, 0, 0},    {1, 50, 0, 51, 51, 0, 0}, {1, 7, 1, 8, 7, 0, 0},    {2, 34, 0, 10, 10, 0, 0},
      {2, 0, 0, 25, 25, 0, 0},  {2, 19, 1, 40, 19, 0, 0}, {2, 38, 0, 15, 15, 0, 0}, {0x12, 8, 0, 35, 35, 0, 0},
      {2, 50, 0, 0xEE, 50, 6, 0x00},  // level 50: scene 6, no bit
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, choose_successor_level, [&](QVContext* c) {
      // Bit 7 is set in every case to show that it has no part in the choice of the successor.
      memory(c, w_progress_flags) = uint8_t(t.exit_kind | 0x80);
      memory(c, w_level) = t.level;
      memory(c, w_progress_mode) = t.mode;
      // 0xEE is no successor in the table above, so finding it afterwards proves that the scene
      // exit of level 50 wrote no level.
      memory(c, w_alt_level) = 0xEE;
      memory(c, w_scene_select) = 0;
      memory(c, w_scene_bits) = 0;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << int(t.exit_kind) << " level " << int(t.level) << " mode " << int(t.mode));
    expect_bytes(c, {{w_alt_level, t.alt_level_after},
                     {w_level, t.level_after},
                     {w_scene_select, t.scene_after},
                     {w_scene_bits, t.scene_bits_after}});
  }
  // A level whose row is a filler restarts the game.
  QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
  QVContext* c = ctx.get();
  map_rom_bank(c, kLevelBank);
  memory(c, w_progress_flags) = 2;
  memory(c, w_level) = 5;
  push_word(c, kReturnMarker);
  run_until(c, choose_successor_level, soft_reset, Engine::dispatcher);
  EXPECT_EQ(c->pc, 0x015A);
}

TEST(LeavingTheLevel, StageCodeIsTheLevelPlusOneInBcd) {
  // The levels sit at the decimal carries: 9 must give 0x10 and not 0x0A, and 49 gives 0x50. Level
  // 50 gives 0x51, the stage on which tick_play_time runs the clock.
  for (const auto& [level, code] : {std::pair{0, 0x01}, std::pair{9, 0x10}, std::pair{49, 0x50}, std::pair{50, 0x51}}) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, look_up_stage_code,
                                         [&](QVContext* c) { memory(c, w_level) = uint8_t(level); });
    EXPECT_EQ(memory(ctx.get(), w_stage_code), code) << level;
  }
}

}  // namespace
