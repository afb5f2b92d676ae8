// The level start of bank 0A with its header records, the per-level progress
// bits it looks up, the alternative entries that Down chooses and the level
// graphics sets.

#include <vector>

#include "support/code_layout.h"
#include "support/fixtures.h"

namespace {

constexpr uint8_t kBank = 0x0A;
constexpr uint16_t kLevelStart = 0x4079, kLookUp = 0x4000, kAlternative = 0x4266, kGraphicsSet = 0x4377;
constexpr uint16_t kSoftReset = 0x015A;
constexpr uint16_t kLevel = 0xD510, kLoadFlags = 0xC70A, kJoyHeld = 0xC60B, kProgressMode = 0xD512;
constexpr uint16_t kEntry = 0xC620, kSavedEntry = 0xD535, kAltEntryFlag = 0xC6F0, kTypeFlag = 0xC752;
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
    {kEntry, 0},        {0xD546, 0}, {0xC672, 0},    {0xC6F5, 0}, {0xD50E, 0}, {0xD50F, 0}, {kSavedEntry, 0},
    {0xD539, 0},        {0xD53F, 0}, {0xD541, 0},    {0xD542, 0}, {0xD543, 0}, {0xD544, 0}, {0xC6A7, 0},
    {kAltEntryFlag, 0}, {0xC64D, 0}, {kTypeFlag, 0}, {0xC733, 0}, {0xC70F, 0}};

void level_start_fixture(QVContext* c, uint8_t level, uint8_t load_flags) {
  qv_write8(c, 0xFF40, 0);
  map_rom_bank(c, kBank);
  preset_bytes(c, kFreshStartBytes, 0x5A);
  memory(c, kLevel) = level;
  memory(c, kLoadFlags) = load_flags;
  memory(c, kSavedEntry) = 3;
  memory(c, kJoyHeld) = 0;
  for (int bank = 1; bank <= 3; ++bank) cartridge_ram(c, bank, 0xA000) = 0x77;
  for (int i = 0; i < 512; ++i) wram_byte(c, 4, uint16_t(0xD400 + i)) = 0x66;
}

// A fresh start of level 0: the variables cleared, the header's fields in
// their RAM copies (pointers high byte first) and every loader run on the
// model's data.
TEST(LevelStart, AFreshStartLoadsTheWholeHeader) {
  for (const bool colour : {true, false}) {
    const int model = colour ? QV_TEST_COLOUR : QV_TEST_MONOCHROME;
    QVContextPtr ctx = run_on_both_engines(model, kLevelStart, [](QVContext* c) { level_start_fixture(c, 0, 0); });
    QVContext* c = ctx.get();
    SCOPED_TRACE(colour ? "colour" : "monochrome");
    expect_bytes(c, kFreshStartBytes);
    const uint16_t record = header_of(0, colour);
    auto pointer_at = [&](uint16_t ram) { return uint16_t(memory(c, ram) << 8 | memory(c, uint16_t(ram + 1))); };
    EXPECT_EQ(memory(c, 0xC642), 0x30);                                   // w_level_type
    EXPECT_EQ(memory(c, 0xC641), 160);                                    // w_map_width
    EXPECT_EQ(pointer_at(0xC6A2), word_at(kBank, uint16_t(record + 5)));  // the object map's, last
    EXPECT_EQ(pointer_at(0xC6C6), word_at(kBank, uint16_t(record + 7)));
    EXPECT_EQ(memory(c, 0xC6C0), rom_byte(kBank, uint16_t(record + 9)));
    EXPECT_EQ(pointer_at(0xC6C1), word_at(kBank, uint16_t(record + 10)));
    EXPECT_EQ(memory(c, 0xC6C3), rom_byte(kBank, uint16_t(record + 12)));
    EXPECT_EQ(pointer_at(0xC6C4), word_at(kBank, uint16_t(record + 13)));
    EXPECT_EQ(memory(c, 0xC6A4), 0x06);
    EXPECT_EQ(pointer_at(0xC6A5), word_at(kBank, uint16_t(record + 15)));
    EXPECT_EQ(pointer_at(0xC760), word_at(kBank, uint16_t(record + 17)));
    EXPECT_EQ(memory(c, 0xC64B), rom_byte(kBank, uint16_t(record + 19)));
    EXPECT_EQ(memory(c, 0xC6A1), 0x3C);  // w_load_bank: the attribute table's
    // Level 0's map: its entry marker in row 31, ground from row 32 on, in
    // the next bank; the block table.
    EXPECT_EQ(cartridge_ram(c, 1, 0xBF04), 0x80 | kLevelAir);
    EXPECT_EQ(cartridge_ram(c, 2, 0xA000), 0x07);
    const uint16_t blocks = word_at(kBank, uint16_t(record + 15));
    for (int i = 0; i < 512; ++i) EXPECT_EQ(memory(c, uint16_t(0xC400 + i)), rom_byte(0x06, uint16_t(blocks + i)));
    // The attributes on the colour model only; SVBK is left 0 either way.
    const uint16_t attributes = word_at(kBank, uint16_t(record + 17));
    for (int i = 0; i < 512; ++i) {
      EXPECT_EQ(wram_byte(c, 4, uint16_t(0xD400 + i)), colour ? rom_byte(0x3C, uint16_t(attributes + i)) : 0x66);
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
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, kLevelStart, [&](QVContext* c) {
      level_start_fixture(c, 4, t.load_flags);
      memory(c, kJoyHeld) = kDown;
      memory(c, kProgressMode) = 2;
      memory(c, 0xD533) = 0x5A;  // w_level_bit1_set
      memory(c, 0xC000) = 0x5A;  // an object slot
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << "load flags " << std::hex << int(t.load_flags));
    if (t.restored) {
      EXPECT_EQ(memory(c, kEntry), 3);
      for (const uint16_t kept : {0xD539, 0xD541, 0xD542, 0xD533, 0xC000}) EXPECT_EQ(memory(c, kept), 0x5A);
      for (int bank = 1; bank <= 3; ++bank) EXPECT_EQ(cartridge_ram(c, bank, 0xA000), 0x77);
      EXPECT_EQ(memory(c, kAltEntryFlag), 0);
    } else {
      // Afresh: level 4 with Down in progress mode 2 takes entry 0E.
      EXPECT_EQ(memory(c, kEntry), 0x0E);
      EXPECT_EQ(memory(c, kSavedEntry), 0x0E);
      EXPECT_EQ(memory(c, kAltEntryFlag), 1);
      EXPECT_EQ(memory(c, 0xD539), 0);
      EXPECT_NE(cartridge_ram(c, 1, 0xA000), 0x77);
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
      memory(c, 0xC641) = 0x5A;
      push_word(c, kReturnMarker);
      run_until(c, kLevelStart, kSoftReset, engine);
      EXPECT_EQ(memory(c, kTypeFlag), 0);
      EXPECT_EQ(memory(c, 0xC641), 0x5A) << "w_map_width";
      EXPECT_EQ(cartridge_ram(c, 1, 0xA000), 0x77);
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
    const std::vector<ByteAt> bits = {{0xD504, 0x01}, {0xD505, 0x01}, {0xD50A, 0x04},
                                      {0xD513, 0x80}, {0xD514, 0x01}, {0xD519, 0x00}};
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, kLookUp, [&](QVContext* c) {
      map_rom_bank(c, kBank);
      for (const ByteAt& b : bits) memory(c, b.address) = b.value;
      memory(c, kLevel) = t.level;
      memory(c, 0xC6B7) = t.stage;
      memory(c, 0xD533) = memory(c, 0xD534) = 0x5A;
    });
    SCOPED_TRACE(testing::Message() << "level " << int(t.level));
    EXPECT_EQ(memory(ctx.get(), 0xD533), t.bits1_set);
    EXPECT_EQ(memory(ctx.get(), 0xD534), t.bits2_set);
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
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, kAlternative, [&](QVContext* c) {
      map_rom_bank(c, kBank);
      memory(c, kLevel) = t.level;
      memory(c, kProgressMode) = t.mode;
      memory(c, kLoadFlags) = t.load_flags;
      memory(c, kEntry) = memory(c, kSavedEntry) = 0x5A;
      memory(c, kAltEntryFlag) = 0;
    });
    SCOPED_TRACE(testing::Message() << "level " << int(t.level) << " mode " << int(t.mode));
    EXPECT_EQ(memory(ctx.get(), kEntry), t.entry ? t.entry : 0x5A);
    EXPECT_EQ(memory(ctx.get(), kSavedEntry), t.entry ? t.entry : 0x5A);
    EXPECT_EQ(memory(ctx.get(), kAltEntryFlag), t.entry ? 1 : 0);
  }
}

// A graphics set replaces tile sets 1 and 2, the block table, the colour
// model's attributes and the palette command; the map, its width and tile set
// 3 stay. Set 0 restarts the game before any variable is written.
TEST(GraphicsSets, ASetReplacesTheLevelsGraphics) {
  for (const bool colour : {true, false}) {
    QVContextPtr ctx =
        run_on_both_engines(colour ? QV_TEST_COLOUR : QV_TEST_MONOCHROME, kGraphicsSet, [](QVContext* c) {
          level_start_fixture(c, 0, 0);
          put(c, 0xC6C6, {0x12, 0x34});
          memory(c, 0xC641) = 0x5A;
          put(c, 0xC6A2, {0x56, 0x78});
          c->a = 3;
        });
    QVContext* c = ctx.get();
    SCOPED_TRACE(colour ? "colour" : "monochrome");
    const uint16_t record = word_at(kBank, uint16_t((colour ? 0x5000 : 0x7AF2) + 2 * 3));
    EXPECT_EQ(memory(c, 0xC6C0), rom_byte(kBank, record));
    EXPECT_EQ(memory(c, 0xC6C1) << 8 | memory(c, 0xC6C2), word_at(kBank, uint16_t(record + 1)));
    EXPECT_EQ(memory(c, 0xC6C3), rom_byte(kBank, uint16_t(record + 3)));
    EXPECT_EQ(memory(c, 0xC6C4) << 8 | memory(c, 0xC6C5), word_at(kBank, uint16_t(record + 4)));
    EXPECT_EQ(memory(c, 0xC6A4), 0x06);
    EXPECT_EQ(memory(c, 0xC6A5) << 8 | memory(c, 0xC6A6), word_at(kBank, uint16_t(record + 6)));
    EXPECT_EQ(memory(c, 0xC760) << 8 | memory(c, 0xC761), word_at(kBank, uint16_t(record + 8)));
    EXPECT_EQ(memory(c, 0xC64B), rom_byte(kBank, uint16_t(record + 10)));
    EXPECT_EQ(wram_byte(c, 4, 0xD400), colour ? rom_byte(0x3C, word_at(kBank, uint16_t(record + 8))) : 0x66);
    expect_bytes(c, {{0xC6C6, 0x12}, {0xC6C7, 0x34}, {0xC641, 0x5A}, {0xC6A2, 0x56}, {0xC6A3, 0x78}});
  }
  for (const Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
    QVContext* c = ctx.get();
    level_start_fixture(c, 0, 0);
    memory(c, 0xC6C0) = 0x5A;
    c->a = 0;
    push_word(c, kReturnMarker);
    run_until(c, kGraphicsSet, kSoftReset, engine);
    EXPECT_EQ(memory(c, 0xC6C0), 0x5A);
  }
}

}  // namespace
