// The level start of bank 0A with its header records, the per-level progress
// bits it looks up, the alternative entries that Down chooses and the level
// graphics sets.

#include <vector>

#include "support/code_layout.h"
#include "support/fixtures.h"

namespace {

constexpr uint8_t kBank = 0x0A;
constexpr uint8_t kDown = 0x80;

uint16_t word_at(int bank, uint16_t address) {
  return uint16_t(rom_byte(bank, address) | rom_byte(bank, uint16_t(address + 1)) << 8);
}

// The header record of a level in the table of the model.
uint16_t header_of(int level, bool colour) { return word_at(kBank, uint16_t((colour ? 0x4195 : 0x41FD) + 2 * level)); }

TEST(LevelStart, CallsAndTablesWhereOtherCodeExpectsThem) {
  struct Call {
    uint16_t from, at;
    uint8_t opcode;
    uint16_t target;
  };
  for (const Call& t :
       {Call{0x4079, 0x40A8, 0xCD, 0x0771}, Call{0x4079, 0x40AB, 0xCD, 0x4000}, Call{0x4079, 0x40C8, 0xC4, 0x4266},
        Call{0x4079, 0x410C, 0xCD, 0x1175}, Call{0x4079, 0x4125, 0xCD, 0x11A8}, Call{0x4079, 0x4132, 0xCD, 0x10FE},
        Call{0x4079, 0x4146, 0xCD, 0x113B}, Call{0x4079, 0x415A, 0xCD, 0x1158}, Call{0x4079, 0x416F, 0xCD, 0x11D5},
        Call{0x4079, 0x4181, 0xCD, 0x11FC}, Call{0x4079, 0x4191, 0xCD, 0x312A}, Call{0x4377, 0x43A3, 0xCD, 0x113B},
        Call{0x4377, 0x43B7, 0xCD, 0x1158}, Call{0x4377, 0x43CC, 0xCD, 0x11D5}, Call{0x4377, 0x43DE, 0xCD, 0x11FC},
        Call{0x4377, 0x43EE, 0xCD, 0x312A}}) {
    EXPECT_TRUE(starts_instruction(t.from, t.at, kBank)) << std::hex << t.at;
    EXPECT_EQ(rom_byte(kBank, t.at), t.opcode) << std::hex << t.at;
    EXPECT_EQ(word_at(kBank, uint16_t(t.at + 1)), t.target) << std::hex << t.at;
  }
  expect_fixed_instructions(
      {
          {0x4079, 0x40CB, 0xFA, "the return point of the alternative entry"},
          {0x4079, 0x411E, 0xFA, "the object map's test of the load flags"},
          {0x4079, 0x4194, 0xC9, "the level start's return"},
          {0x4266, 0x4275, 0xEF, "rst 28 of the alternative entries"},
          {0x42DC, 0x42DC, 0xC9, "the lone return"},
      },
      kBank);
  // The eleven alternative entries, 14 bytes each, and their jump table.
  const uint16_t routines[] = {0x42DD, 0x42EB, 0x42F9, 0x4307, 0x4315, 0x4323, 0x4331, 0x433F, 0x434D, 0x435B, 0x4369};
  const int levels[] = {4, 9, 14, 19, 24, 29, 34, 38, 39, 44, 49};
  int routine = 0;
  for (int level = 0; level <= 50; ++level) {
    const bool alternative = routine < 11 && levels[routine] == level;
    EXPECT_EQ(word_at(kBank, uint16_t(0x4276 + 2 * level)), alternative ? routines[routine++] : 0x42DC) << level;
  }
  for (const uint16_t at : routines) EXPECT_TRUE(starts_instruction(0x42DC, at, kBank)) << std::hex << at;
}

// Both tables: 52 pointers, the last at the one-byte end record 0A:4265 right
// after the monochrome table; every level of type 30, 160 blocks wide, its
// object map in 4000-7FFF, its tile sets in a bank whose monochrome twin lies
// 0x40 above it.
TEST(LevelStart, HeaderRecordsOfBothModels) {
  EXPECT_EQ(rom_byte(kBank, 0x4265), 0xFF);
  for (const bool colour : {true, false}) {
    EXPECT_EQ(header_of(51, colour), 0x4265) << colour;
    for (int level = 0; level <= 50; ++level) {
      const uint16_t record = header_of(level, colour);
      SCOPED_TRACE(testing::Message() << (colour ? "colour" : "monochrome") << " level " << level);
      EXPECT_EQ(rom_byte(kBank, record), 0x30);
      EXPECT_EQ(rom_byte(kBank, uint16_t(record + 1)), 160);
      const uint16_t object_map = word_at(kBank, uint16_t(record + 5));
      EXPECT_GE(object_map, 0x4000);
      EXPECT_LT(object_map, 0x8000);
      const uint16_t twin = header_of(level, !colour);
      for (const int field : {9, 12}) {
        EXPECT_EQ(rom_byte(kBank, uint16_t(record + field)) + (colour ? 0x40 : 0),
                  rom_byte(kBank, uint16_t(twin + field)) + (colour ? 0 : 0x40));
      }
    }
  }
  // The graphics sets: 34 pointers, sets 0 and 8-33 at the end record that
  // follows each table, sets 1-7 at the records after it.
  for (const uint16_t table : {0x5000, 0x7AF2}) {
    const uint16_t end = uint16_t(table + 68);
    EXPECT_EQ(rom_byte(kBank, end), 0xFF);
    for (int set = 0; set < 34; ++set) {
      const uint16_t record = word_at(kBank, uint16_t(table + 2 * set));
      if (set >= 1 && set <= 7) {
        EXPECT_EQ(record, end + 1 + 11 * (set - 1)) << std::hex << table << " set " << std::dec << set;
      } else {
        EXPECT_EQ(record, end) << std::hex << table << " set " << std::dec << set;
      }
    }
  }
}

// A started cartridge with the LCD off (VRAM always open), bank 0A mapped and
// the variables the level start writes set to a value it never writes.
const std::vector<ByteAt> kFreshStartBytes = {
    {w_level_entry, 0},       {w_level_spare_byte, 0}, {w_tile_event, 0},
    {w_pause_lock, 0},        {w_bcd_counter3, 0},     {0xD50F, 0},
    {w_saved_level_entry, 0}, {w_level_gfx_set, 0},    {w_switch_request, 0},
    {w_switch_state, 0},      {w_level_timer, 0},      {w_play_seconds, 0},
    {w_play_frames, 0},       {w_progress_flags, 0},   {w_alt_entry_flag, 0},
    {w_new_best_time, 0},     {w_level_type_flag, 0},  {w_alt_tileset_active, 0},
    {w_player_effect_on, 0}};

void level_start_fixture(QVContext* c, uint8_t level, uint8_t load_flags) {
  qv_write8(c, 0xFF40, 0);
  map_rom_bank(c, kBank);
  preset_bytes(c, kFreshStartBytes, 0x5A);
  memory(c, w_level) = level;
  memory(c, w_level_load_flags) = load_flags;
  memory(c, w_saved_level_entry) = 3;
  memory(c, w_joy_held) = 0;
  for (int bank = 1; bank <= 3; ++bank) cartridge_ram(c, bank, s_level_map) = 0x77;
  for (int i = 0; i < 512; ++i) wram_byte(c, 4, uint16_t(w_block_attr_table + i)) = 0x66;
}

// A fresh start of level 0: the variables cleared, the header's fields in
// their RAM copies (pointers high byte first) and every loader run on the
// model's data.
TEST(LevelStart, AFreshStartLoadsTheWholeHeader) {
  for (const bool colour : {true, false}) {
    const int model = colour ? QV_TEST_COLOUR : QV_TEST_MONOCHROME;
    QVContextPtr ctx = run_on_both_engines(model, level_start, [](QVContext* c) { level_start_fixture(c, 0, 0); });
    QVContext* c = ctx.get();
    SCOPED_TRACE(colour ? "colour" : "monochrome");
    expect_bytes(c, kFreshStartBytes);
    const uint16_t record = header_of(0, colour);
    auto pointer_at = [&](uint16_t ram) { return uint16_t(memory(c, ram) << 8 | memory(c, uint16_t(ram + 1))); };
    EXPECT_EQ(memory(c, w_level_type), 0x30);
    EXPECT_EQ(memory(c, w_map_width), 160);
    EXPECT_EQ(pointer_at(w_level_map_ptr), word_at(kBank, uint16_t(record + 5)));  // the object map's, last
    EXPECT_EQ(pointer_at(w_level_tiles3_ptr), word_at(kBank, uint16_t(record + 7)));
    EXPECT_EQ(memory(c, w_level_tiles1_bank), rom_byte(kBank, uint16_t(record + 9)));
    EXPECT_EQ(pointer_at(w_level_tiles1_ptr), word_at(kBank, uint16_t(record + 10)));
    EXPECT_EQ(memory(c, w_level_tiles2_bank), rom_byte(kBank, uint16_t(record + 12)));
    EXPECT_EQ(pointer_at(w_level_tiles2_ptr), word_at(kBank, uint16_t(record + 13)));
    EXPECT_EQ(memory(c, w_level_blocks_bank), 0x06);
    EXPECT_EQ(pointer_at(w_level_blocks_ptr), word_at(kBank, uint16_t(record + 15)));
    EXPECT_EQ(pointer_at(w_level_attr_ptr), word_at(kBank, uint16_t(record + 17)));
    EXPECT_EQ(memory(c, w_level_xqv_palette), rom_byte(kBank, uint16_t(record + 19)));
    EXPECT_EQ(memory(c, w_load_bank), 0x3C);  // w_load_bank: the attribute table's
    // Level 0's map: its entry marker in row 29, ground from row 30 on, into
    // the next bank; the block table.
    EXPECT_EQ(cartridge_ram(c, 1, 0xBD04), 0x80 | kLevelAir);
    EXPECT_EQ(cartridge_ram(c, 1, 0xBE04), 0x07);
    EXPECT_EQ(cartridge_ram(c, 2, s_level_map), 0x07);
    const uint16_t blocks = word_at(kBank, uint16_t(record + 15));
    for (int i = 0; i < 512; ++i)
      EXPECT_EQ(memory(c, uint16_t(w_block_table + i)), rom_byte(0x06, uint16_t(blocks + i)));
    // The attributes on the colour model only; SVBK is left 0 either way.
    const uint16_t attributes = word_at(kBank, uint16_t(record + 17));
    for (int i = 0; i < 512; ++i) {
      EXPECT_EQ(wram_byte(c, 4, uint16_t(w_block_attr_table + i)),
                colour ? rom_byte(0x3C, uint16_t(attributes + i)) : 0x66);
    }
    EXPECT_EQ(c->wram_bank, 1);
    EXPECT_EQ(c->rom_bank, kBank);
  }
}

// A level restored from the save data keeps its variables, maps and progress
// bits and takes its entry from w_saved_level_entry, Down or not; bits 0-1 of
// the load flags alone start afresh.
TEST(LevelStart, ARestoredLevelKeepsWhatTheSaveDataRestored) {
  struct Case {
    uint8_t load_flags;
    bool restored;
  };
  for (const Case& t : {Case{0x04, true}, Case{0x20, true}, Case{0x03, false}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, level_start, [&](QVContext* c) {
      level_start_fixture(c, 4, t.load_flags);
      memory(c, w_joy_held) = kDown;
      memory(c, w_progress_mode) = 2;
      memory(c, w_level_bit1_set) = 0x5A;
      memory(c, w_object_slots) = 0x5A;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << "load flags " << std::hex << int(t.load_flags));
    if (t.restored) {
      EXPECT_EQ(memory(c, w_level_entry), 3);
      for (const uint16_t kept :
           Addresses{w_level_gfx_set, w_switch_state, w_level_timer, w_level_bit1_set, w_object_slots})
        EXPECT_EQ(memory(c, kept), 0x5A);
      for (int bank = 1; bank <= 3; ++bank) EXPECT_EQ(cartridge_ram(c, bank, s_level_map), 0x77);
      EXPECT_EQ(memory(c, w_alt_entry_flag), 0);
    } else {
      // Afresh: level 4 with Down in progress mode 2 takes entry 0E.
      EXPECT_EQ(memory(c, w_level_entry), 0x0E);
      EXPECT_EQ(memory(c, w_saved_level_entry), 0x0E);
      EXPECT_EQ(memory(c, w_alt_entry_flag), 1);
      EXPECT_EQ(memory(c, w_level_gfx_set), 0);
      EXPECT_NE(cartridge_ram(c, 1, s_level_map), 0x77);
    }
  }
}

// The end record (level 51) restarts the game before any loader: the type
// flag is written 0, nothing of the record is read.
TEST(LevelStart, TheEndRecordRestartsTheGame) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    for (const Engine engine : {Engine::interpreter, Engine::dispatcher}) {
      QVContextPtr ctx = started_cartridge(model);
      QVContext* c = ctx.get();
      level_start_fixture(c, 51, 0);
      memory(c, w_map_width) = 0x5A;
      push_word(c, kReturnMarker);
      run_until(c, level_start, soft_reset, engine);
      EXPECT_EQ(memory(c, w_level_type_flag), 0);
      EXPECT_EQ(memory(c, w_map_width), 0x5A) << "w_map_width";
      EXPECT_EQ(cartridge_ram(c, 1, s_level_map), 0x77);
    }
  }
}

// The level's bits of w_level_bits1 and w_level_bits2, 0 or 1 each; the bytes
// keep their values. Stage code 51 reports neither.
TEST(LevelProgressBits, LookUpTheLevelsBitsAndLeaveThemAsTheyWere) {
  struct Case {
    uint8_t level, stage;
    uint8_t bits1_set, bits2_set;
  };
  for (const Case& t : {Case{0, 0x10, 1, 0}, Case{7, 0x10, 0, 1}, Case{8, 0x10, 1, 1}, Case{9, 0x10, 0, 0},
                        Case{50, 0x10, 1, 0}, Case{8, 0x51, 0, 0}}) {
    const std::vector<ByteAt> bits = {{w_level_bits1, 0x01}, {0xD505, 0x01}, {0xD50A, 0x04},
                                      {w_level_bits2, 0x80}, {0xD514, 0x01}, {0xD519, 0x00}};
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, look_up_level_bits, [&](QVContext* c) {
      map_rom_bank(c, kBank);
      for (const ByteAt& b : bits) memory(c, b.address) = b.value;
      memory(c, w_level) = t.level;
      memory(c, w_stage_code) = t.stage;
      memory(c, w_level_bit1_set) = memory(c, w_level_bit2_set) = 0x5A;
    });
    SCOPED_TRACE(testing::Message() << "level " << int(t.level));
    EXPECT_EQ(memory(ctx.get(), w_level_bit1_set), t.bits1_set);
    EXPECT_EQ(memory(ctx.get(), w_level_bit2_set), t.bits2_set);
    expect_bytes(ctx.get(), bits);
  }
}

// Down in progress mode 2: eleven levels start at another entry; any other
// mode, a restored level or another level changes nothing.
TEST(AlternativeEntries, ElevenLevelsStartElsewhereInProgressMode2) {
  struct Case {
    uint8_t level, mode, load_flags;
    uint8_t entry;  // 0: unchanged
  };
  for (const Case& t : {Case{4, 2, 0, 0x0E}, Case{49, 2, 0, 0x08}, Case{38, 2, 0, 0x12}, Case{5, 2, 0, 0},
                        Case{4, 1, 0, 0}, Case{4, 3, 0, 0}, Case{4, 2, 0x08, 0}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, choose_alternative_entry, [&](QVContext* c) {
      map_rom_bank(c, kBank);
      memory(c, w_level) = t.level;
      memory(c, w_progress_mode) = t.mode;
      memory(c, w_level_load_flags) = t.load_flags;
      memory(c, w_level_entry) = memory(c, w_saved_level_entry) = 0x5A;
      memory(c, w_alt_entry_flag) = 0;
    });
    SCOPED_TRACE(testing::Message() << "level " << int(t.level) << " mode " << int(t.mode));
    EXPECT_EQ(memory(ctx.get(), w_level_entry), t.entry ? t.entry : 0x5A);
    EXPECT_EQ(memory(ctx.get(), w_saved_level_entry), t.entry ? t.entry : 0x5A);
    EXPECT_EQ(memory(ctx.get(), w_alt_entry_flag), t.entry ? 1 : 0);
  }
}

// A graphics set replaces tile sets 1 and 2, the block table, the colour
// model's attributes and the palette command; the map, its width and tile set
// 3 stay. Set 0 restarts the game before any variable is written.
TEST(GraphicsSets, ASetReplacesTheLevelsGraphics) {
  for (const bool colour : {true, false}) {
    QVContextPtr ctx =
        run_on_both_engines(colour ? QV_TEST_COLOUR : QV_TEST_MONOCHROME, load_level_graphics_set, [](QVContext* c) {
          level_start_fixture(c, 0, 0);
          put(c, w_level_tiles3_ptr, {0x12, 0x34});
          memory(c, w_map_width) = 0x5A;
          put(c, w_level_map_ptr, {0x56, 0x78});
          c->a = 3;
        });
    QVContext* c = ctx.get();
    SCOPED_TRACE(colour ? "colour" : "monochrome");
    const uint16_t record = word_at(kBank, uint16_t((colour ? 0x5000 : 0x7AF2) + 2 * 3));
    EXPECT_EQ(memory(c, w_level_tiles1_bank), rom_byte(kBank, record));
    EXPECT_EQ(memory(c, w_level_tiles1_ptr) << 8 | memory(c, 0xC6C2), word_at(kBank, uint16_t(record + 1)));
    EXPECT_EQ(memory(c, w_level_tiles2_bank), rom_byte(kBank, uint16_t(record + 3)));
    EXPECT_EQ(memory(c, w_level_tiles2_ptr) << 8 | memory(c, 0xC6C5), word_at(kBank, uint16_t(record + 4)));
    EXPECT_EQ(memory(c, w_level_blocks_bank), 0x06);
    EXPECT_EQ(memory(c, w_level_blocks_ptr) << 8 | memory(c, 0xC6A6), word_at(kBank, uint16_t(record + 6)));
    EXPECT_EQ(memory(c, w_level_attr_ptr) << 8 | memory(c, 0xC761), word_at(kBank, uint16_t(record + 8)));
    EXPECT_EQ(memory(c, w_level_xqv_palette), rom_byte(kBank, uint16_t(record + 10)));
    EXPECT_EQ(wram_byte(c, 4, w_block_attr_table),
              colour ? rom_byte(0x3C, word_at(kBank, uint16_t(record + 8))) : 0x66);
    expect_bytes(
        c, {{w_level_tiles3_ptr, 0x12}, {0xC6C7, 0x34}, {w_map_width, 0x5A}, {w_level_map_ptr, 0x56}, {0xC6A3, 0x78}});
  }
  for (const Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
    QVContext* c = ctx.get();
    level_start_fixture(c, 0, 0);
    memory(c, w_level_tiles1_bank) = 0x5A;
    c->a = 0;
    push_word(c, kReturnMarker);
    run_until(c, load_level_graphics_set, soft_reset, engine);
    EXPECT_EQ(memory(c, w_level_tiles1_bank), 0x5A);
  }
}

}  // namespace
