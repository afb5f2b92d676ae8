// The level from its set-up to its exit: the sub-state dispatcher, the level
// set-up by level kind with the raster handlers it installs and what they do
// as the STAT handler, the area change, the load sequence, the window status
// line and the timed level's clock, and the hand-over after a level with its
// successor and stage code. Level 2 of the stand-in has an entry of each kind
// (0, 1, 2, 3, 4, 5, 0x10, 0x20, 0x30 as entries 0-8), and levels 2-10 start
// at them in turn.

#include "support/level_state.h"

namespace {

constexpr uint16_t kDispatch = 0x4000, kSetUp = 0x40C6, kAreaChange = 0x4606, kLoadLevel = 0x52F7;
constexpr uint16_t kStatusLine = 0x537D, kClock = 0x5492, kBestTime = 0x5506;
constexpr uint16_t kLeaveLevel = 0x4AB9, kSuccessor = 0x4AF7, kStageCode = 0x4BCA;
constexpr uint8_t kLevelOfKinds = 2;
const uint8_t kKindOfEntry[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x10, 0x20, 0x30};

TEST(LevelSubstates, DispatchThroughTheTable) {
  QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, kDispatch, [](QVContext* c) { memory(c, 0xC6F2) = 1; });
  EXPECT_EQ(memory(ctx.get(), 0xC6F2), 9) << "sub-state 1 goes straight to the card";
  for (uint8_t unused : {2, 8, 0x0E, 0x15, 0x4F, 0x54}) {
    QVContextPtr reset = started_cartridge(QV_TEST_COLOUR);
    QVContext* c = reset.get();
    map_rom_bank(c, kLevelBank);
    memory(c, 0xC6F2) = unused;
    push_word(c, kReturnMarker);
    run_until(c, kDispatch, 0x015A, Engine::dispatcher);
    EXPECT_EQ(c->pc, 0x015A) << std::hex << int(unused);
  }
}

void level_fixture(QVContext* c, uint8_t level, uint8_t entry) {
  memory(c, 0xD510) = level;
  memory(c, 0xC620) = entry;
  memory(c, 0xC70A) = 0;
  memory(c, 0xC6F2) = 0x0D;
}

// The level map in cartridge RAM, as the level start leaves it.
void unpack_level_map(QVContext* c) {
  map_rom_bank(c, 0x0A);
  call_routine(c, 0x4079, Engine::interpreter);
  map_rom_bank(c, kLevelBank);
}

// Kinds 2, 3 and 5 get their raster handlers and the LYC interrupt; kind 4
// only LYC 0 and the scroll bytes; the others none of it.
TEST(LevelSetUp, PlayGroupAndRasterEffectsByKind) {
  for (uint8_t entry = 0; entry < sizeof kKindOfEntry; ++entry) {
    const uint8_t kind = kKindOfEntry[entry];
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, kSetUp, [&](QVContext* c) {
      level_fixture(c, uint8_t(kLevelOfKinds + entry), 0);  // a level starts at its first entry
      memory(c, 0xCA00) = 0x5A;
      put(c, 0xC727, {0x5A, 0x5A, 0x5A});
      put(c, 0xC73B, {0x5A, 0x5A});
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << "kind " << std::hex << int(kind));
    const uint8_t group = kind >= 0x30 ? 0x40 : kind >= 0x20 ? 0x30 : kind >= 0x10 ? 0x20 : 0x10;
    EXPECT_EQ(memory(c, 0xC6F2), group);
    EXPECT_EQ(memory(c, 0xC678), kind);
    EXPECT_EQ(c->io[QV_IO_LCDC], memory(c, 0xC6A9));
    EXPECT_EQ(memory(c, 0xC6A9), kind == 1 ? 0x87 : 0xE7) << "the window off for kind 1 only";
    EXPECT_EQ(c->io[0x4A], memory(c, 0xC6AB));
    EXPECT_EQ(c->io[0x4B], memory(c, 0xC6AC));
    const bool bands = kind == 2 || kind == 3 || kind == 5;
    EXPECT_EQ(c->io[QV_IO_IE] & 2, bands ? 2 : 0);
    EXPECT_EQ(c->io[QV_IO_STAT] & 0x78, bands ? 0x40 : 0);
    EXPECT_EQ(c->io[0x45], kind == 2 ? 0x87 : 0);
    const uint16_t template_address = kind == 2 ? 0x41F8 : kind == 3 ? 0x423E : 0x42D0;
    if (bands) {
      for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(memory(c, uint16_t(0xCA00 + i)), rom_data[0x27 * 0x4000 + (template_address - 0x4000) + i]) << i;
      }
    } else {
      EXPECT_EQ(memory(c, 0xCA00), 0xD9) << "the STAT handler disabled";
    }
    const bool field = kind >= 2 && kind <= 5;
    const uint8_t scroll = memory(c, 0xFFA0);
    EXPECT_EQ(memory(c, 0xC727), field ? scroll : 0x5A);
    EXPECT_EQ(memory(c, 0xC728), field ? uint8_t(kind == 2 ? scroll + 8 : scroll) : 0x5A);
    EXPECT_EQ(memory(c, 0xC729), field ? 0 : 0x5A);
    EXPECT_EQ(memory(c, 0xC73B), bands ? 0 : 0x5A);
    EXPECT_EQ(memory(c, 0xC73C), kind == 3 || kind == 5 ? 0 : 0x5A);
    if (kind == 1) {
      EXPECT_EQ(word_at(c, 0xC700), uint16_t(word_at(c, 0xFFAF) + 0x78));
    }
    // The marker block of the entry's square, and the camera around it.
    EXPECT_EQ(word_at(c, 0xD53A), 0x0290);
    EXPECT_EQ(word_at(c, 0xD53C), 0x0138);
    EXPECT_EQ(memory(c, 0xC320), 0) << "the view drawn";
  }
}

// The kind-1 lock: the start camera X plus 0x78, the carry into the high
// byte (the common tail alone, camera X 0x00F0).
TEST(LevelSetUp, LockPositionCarriesIntoTheHighByte) {
  QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, 0x4109, [](QVContext* c) {
    memory(c, 0xC678) = 1;
    put(c, 0xFFAF, {0x00, 0xF0});
    memory(c, 0xC6A9) = 0x87;
  });
  EXPECT_EQ(word_at(ctx.get(), 0xC700), 0x0168);
  EXPECT_EQ(memory(ctx.get(), 0xC6F2), 0x10);
}

struct Raster {
  uint16_t installer;
  uint8_t line;
};

// A STAT interrupt at the installed handler, from a NOP; RET in RAM.
QVContextPtr run_stat_handler(int model, uint16_t installer, uint8_t lyc,
                              const std::function<void(QVContext*)>& fixture) {
  return run_on_both_engines(model, 0xDC00, [&](QVContext* c) {
    map_rom_bank(c, kLevelBank);
    call_routine(c, installer, Engine::interpreter);
    if (installer == 0x4232 || installer == 0x42C4) call_routine(c, 0x4281, Engine::interpreter);
    put(c, 0xDC00, {0x00, 0xC9});
    qv_write8(c, 0xFF45, lyc);
    put(c, 0xC727, {0x21, 0x43});
    memory(c, 0xFFA2) = 0x10;
    memory(c, 0xC73B) = 0xFF;
    memory(c, 0xC655) = 0;
    memory(c, 0xC67E) = 0;
    qv_write8(c, 0xFF70, 3);
    fixture(c);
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
      QVContextPtr c = run_stat_handler(model, 0x41EC, 0x87, [&](QVContext* x) { memory(x, 0xC67E) = hold; });
      EXPECT_EQ(c->io[0x42], 0x43);
      EXPECT_EQ(memory(c.get(), 0xC73B), hold ? 0xFF : 0x02) << "wraps";
      EXPECT_EQ(c->io[0x43], uint8_t((hold ? 0xFF : 0x02) + 0x10));
      EXPECT_EQ(c->io[0x45], 0x87);
    }
    // Kind 3 at line 0: the band on its own, then CA00 jumps to the field
    // handler for line 16, which puts the band handler back.
    for (uint8_t paused : {0, 0x80}) {
      QVContextPtr c = run_stat_handler(model, 0x4232, 0x00, [&](QVContext* x) { memory(x, 0xC655) = paused; });
      EXPECT_EQ(c->io[0x42], 0x43);
      EXPECT_EQ(memory(c.get(), 0xC73B), paused ? 0xFF : 0x00);
      EXPECT_EQ(c->io[0x43], paused ? 0xFF : 0x00);
      expect_bytes(c.get(), {{0xCA00, 0xC3}, {0xCA01, 0x80}, {0xCA02, 0xCA}});
      EXPECT_EQ(c->io[0x45], 0x10);
      c->ime = 1;
      c->io[QV_IO_IF] = 0x02;
      call_routine(c.get(), 0xDC00, Engine::dispatcher);
      EXPECT_EQ(c->io[0x42], 0x21);
      EXPECT_EQ(c->io[0x43], 0x10);
      expect_bytes(c.get(), {{0xCA00, 0xF5}, {0xCA01, 0xC5}, {0xCA02, 0xD5}});
      EXPECT_EQ(c->io[0x45], 0x00);
    }
    // Kind 5: from HBlank, 3 pixels on against the camera.
    QVContextPtr c = run_stat_handler(model, 0x42C4, 0x00, [](QVContext*) {});
    EXPECT_EQ(c->io[0x42], 0x43);
    EXPECT_EQ(memory(c.get(), 0xC73B), 0x02);
    EXPECT_EQ(c->io[0x43], 0x12);
    EXPECT_EQ(memory(c.get(), 0xCA00), 0xC3);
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
  for (const Case& t : {Case{0x0020, 0x0380, 3, 0x10}, Case{0x0108, 0x0180, 1, 0x10},  // Y low below 0x10: the row above
                        Case{0x0010, 0x0880, 8, 0x40}, Case{0x0050, 0x0680, 6, 0x20}}) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, kAreaChange, [&](QVContext* c) {
      level_fixture(c, kLevelOfKinds, 0);
      unpack_level_map(c);
      memory(c, 0xC6F2) = 0x13;
      put(c, 0xD53A, {uint8_t(t.player_y >> 8), uint8_t(t.player_y), uint8_t(t.player_x >> 8), uint8_t(t.player_x)});
      memory(c, 0xC6CE) = 0;
      memory(c, 0xC672) = 0x40;
      memory(c, 0xC6F0) = 0;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << t.player_y << " " << t.player_x);
    EXPECT_EQ(memory(c, 0xC620), t.entry);
    EXPECT_EQ(memory(c, 0xD535), t.entry);
    EXPECT_EQ(memory(c, 0xC678), kKindOfEntry[t.entry]);
    EXPECT_EQ(memory(c, 0xC6F2), t.group);
    EXPECT_EQ(memory(c, 0xC672), 0);
    EXPECT_EQ(word_at(c, 0xD53A), 0x0290) << "at the new entry's marker";
  }
  // Back from game state 4: the saved scroll before the area, the flag
  // cleared; with a special entry the song is at once replaced by a stop.
  QVContextPtr back = run_level_routine(QV_TEST_COLOUR, kAreaChange, [](QVContext* c) {
    level_fixture(c, kLevelOfKinds, 0);
    unpack_level_map(c);
    put(c, 0xD53A, {0x00, 0x20, 0x00, 0x80});
    memory(c, 0xC6CE) = 1;
    put(c, 0xC738, {0x12, 0x34});
    memory(c, 0xC6F0) = 1;
    put(c, 0xC69A, {0, 0});
  });
  EXPECT_EQ(memory(back.get(), 0xC6CE), 0);
  EXPECT_EQ(word_at(back.get(), 0xC69A), 0xFF00);
}

// A resumed game keeps the player where the saved game had it and spawns no
// objects.
TEST(LoadSequence, FreshStartAndResumedGame) {
  for (uint8_t flags : {0x00, 0x04, 0x03}) {
    QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
    QVContext* c = ctx.get();
    map_rom_bank(c, kLevelBank);
    level_fixture(c, kLevelOfKinds, 0);
    unpack_level_map(c);
    memory(c, 0xC70A) = flags;
    put(c, 0xD53A, {0x01, 0x40, 0x02, 0x20});
    memory(c, 0xFFA3) = 2;
    qv_write8(c, 0x4100, 2);
    push_word(c, kReturnMarker);
    bool spawned = false;
    c->pc = kLoadLevel;
    while (c->pc != kReturnMarker) {
      if (c->pc == 0x1345) spawned = true;
      qv_debug_step(c, 0);
    }
    const bool resumed = flags & 0x3C;
    SCOPED_TRACE(int(flags));
    EXPECT_EQ(spawned, !resumed);
    EXPECT_EQ(word_at(c, 0xD53A), resumed ? 0x0140 : 0x0290);
    EXPECT_EQ(memory(c, 0xFFA3), 2) << "the bank mapped before, after each bracket";
    EXPECT_EQ(memory(c, 0xC623), 0);
    expect_bytes(c, {{0xC627, 0xD2}, {0xC628, 0xD2}, {0xC629, 0x2E}, {0xC625, 0}, {0xC74C, 0}});
  }
}

TEST(StatusLine, OrdinaryAndTimedLayouts) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    QVContextPtr ctx = run_level_routine(model, kStatusLine, [](QVContext* c) {
      memory(c, 0xC678) = 0;
      memory(c, 0xD510) = 7;
      put(c, 0xD50B, {0x12, 0x34, 0x56, 0x01, 0x23});
      qv_write8(c, 0xFF40, c->io[QV_IO_LCDC] & 0x7F);
      for (int i = 0; i < 16; ++i) vram_bank_byte(c, 0, uint16_t(0x9C00 + i)) = vram_bank_byte(c, 1, uint16_t(0x9C00 + i)) = 0x5A;
      memory(c, 0xC6A9) = 0x87;
    });
    QVContext* c = ctx.get();
    const uint8_t line[] = {0xB6, 0xAD, 0xAE, 0xAF, 0xB7, 0xAE, 0xAF, 0xB0, 0xB1, 0xB2, 0x5A};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(vram_bank_byte(c, 0, uint16_t(0x9C00 + i)), line[i]) << i;
    for (int i = 0; i < 14; ++i) {
      EXPECT_EQ(vram_bank_byte(c, 1, uint16_t(0x9C00 + i)), is_colour(model) && i < 13 ? 1 : 0x5A) << i;
    }
    expect_bytes(c, {{0xC6B7, 0x08}, {0xC6AB, 0x8A}, {0xC6AC, 0x88}, {0xC6A9, 0xE7}});
  }
  QVContextPtr timed = run_level_routine(QV_TEST_COLOUR, kStatusLine, [](QVContext* c) {
    memory(c, 0xC678) = 0;
    memory(c, 0xD510) = 50;
    put(c, 0xD542, {0x12, 0x34});
    put(c, 0xD52C, {0x05, 0x06});
    qv_write8(c, 0xFF40, c->io[QV_IO_LCDC] & 0x7F);
    for (int i = 0; i < 16; ++i) vram_bank_byte(c, 0, uint16_t(0x9C00 + i)) = vram_bank_byte(c, 1, uint16_t(0x9C00 + i)) = 0x5A;
  });
  const uint8_t line[] = {0xAD, 0xAE, 0xB8, 0xAF, 0xB0, 0x5A, 0xA2, 0xA3, 0xB9, 0xB7, 0xAC, 0xB1, 0xB8, 0xAC, 0xB2, 0x5A};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(vram_bank_byte(timed.get(), 0, uint16_t(0x9C00 + i)), line[i]) << i;
    EXPECT_EQ(vram_bank_byte(timed.get(), 1, uint16_t(0x9C00 + i)), i < 15 ? 1 : 0x5A) << i;
  }
  EXPECT_EQ(memory(timed.get(), 0xC6AC), 0x80);
  // Kind 1: the window off, its map untouched.
  QVContextPtr none = run_level_routine(QV_TEST_COLOUR, kStatusLine, [](QVContext* c) {
    memory(c, 0xC678) = 1;
    memory(c, 0xC6A9) = 0xE7;
    qv_write8(c, 0xFF40, c->io[QV_IO_LCDC] & 0x7F);
    vram_bank_byte(c, 0, 0x9C00) = 0x5A;
  });
  EXPECT_EQ(memory(none.get(), 0xC6A9), 0xC7);
  EXPECT_EQ(vram_bank_byte(none.get(), 0, 0x9C00), 0x5A);
}

TEST(TimedLevel, ClockAndBestTime) {
  struct Tick {
    uint8_t stage, progress;
    std::array<uint8_t, 3> before, after;
    bool drawn;
  };
  const Tick ticks[] = {
      {0x51, 0, {0x00, 0x59, 0x59}, {0x01, 0x00, 0x00}, true},
      {0x51, 0, {0x59, 0x59, 0x59}, {0x59, 0x59, 0x00}, true},  // the clock stops at 59:59
      {0x51, 0, {0x01, 0x02, 0x08}, {0x01, 0x02, 0x09}, false},
      {0x51, 1, {0x01, 0x02, 0x59}, {0x01, 0x02, 0x59}, false},
      {0x50, 0, {0x01, 0x02, 0x59}, {0x01, 0x02, 0x59}, false},
  };
  for (const Tick& t : ticks) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, kClock, [&](QVContext* c) {
      memory(c, 0xC6B7) = t.stage;
      memory(c, 0xC6A7) = t.progress;
      put(c, 0xD542, {t.before[0], t.before[1], t.before[2]});
      for (int i = 0; i < 5; ++i) vram_bank_byte(c, 0, uint16_t(0x9C00 + i)) = 0x5A;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << int(t.before[0]) << ":" << int(t.before[1]) << "." << int(t.before[2]));
    expect_bytes(c, {{0xD542, t.after[0]}, {0xD543, t.after[1]}, {0xD544, t.after[2]}});
    const uint8_t drawn[] = {uint8_t(0xAC + (t.after[0] >> 4)), uint8_t(0xAC + (t.after[0] & 15)), 0x5A,
                             uint8_t(0xAC + (t.after[1] >> 4)), uint8_t(0xAC + (t.after[1] & 15))};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(vram_bank_byte(c, 0, uint16_t(0x9C00 + i)), t.drawn ? drawn[i] : 0x5A) << i;
  }
  struct Best {
    std::array<uint8_t, 2> play, best, after;
    bool is_new;
  };
  for (const Best& t : {Best{{0x02, 0x30}, {0x02, 0x30}, {0x02, 0x30}, false}, Best{{0x02, 0x29}, {0x02, 0x30}, {0x02, 0x29}, true},
                        Best{{0x01, 0x59}, {0x02, 0x00}, {0x01, 0x59}, true}, Best{{0x03, 0x00}, {0x02, 0x59}, {0x02, 0x59}, false}}) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, kBestTime, [&](QVContext* c) {
      put(c, 0xD542, {t.play[0], t.play[1], 0x33});
      put(c, 0xD52C, {t.best[0], t.best[1]});
      memory(c, 0xC64D) = 0;
    });
    expect_bytes(ctx.get(), {{0xD52C, t.after[0]}, {0xD52D, t.after[1]}, {0xC64D, uint8_t(t.is_new ? 1 : 0)}});
  }
}

TEST(LeavingTheLevel, NextGameState) {
  struct Case {
    uint8_t scene, state6, mode;
    uint8_t state, substate;
  };
  const Case cases[] = {
      {1, 1, 0, 6, 0}, {1, 0, 0, 0x0B, 0}, {0, 1, 1, 6, 0}, {0, 0, 1, 1, 6},
      {0, 0, 0, 3, 0x5D},  // to game state 2 through 21:696E, a placeholder that stays in the level
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, kLeaveLevel, [&](QVContext* c) {
      memory(c, 0xC723) = t.scene;
      memory(c, 0xD52B) = t.state6;
      memory(c, 0xD512) = t.mode;
      put(c, 0xC6F1, {3, 0x5D});
      put(c, 0xC6D0, {0x12, 0x34});
      memory(c, 0xC612) = 1;
      memory(c, 0xC70A) = 0x3F;
      memory(c, 0xC649) = 0;
      memory(c, 0xC6FE) = 0;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << int(t.scene) << int(t.state6) << int(t.mode));
    expect_bytes(c, {{0xC6F1, t.state}, {0xC6F2, t.substate}, {0xC6D0, 0}, {0xC6D1, 0}, {0xC612, 0}, {0xC70A, 0},
                     {0xC649, 0xFF}, {0xC6FE, 1}});
  }
}

TEST(LeavingTheLevel, SuccessorLevel) {
  struct Case {
    uint8_t exit_kind, level, mode;
    uint8_t alt_level_after, level_after, scene_after, scene_bits_after;
  };
  const Case cases[] = {
      {1, 7, 0, 8, 8, 0, 0},    {1, 50, 0, 51, 51, 0, 0}, {1, 7, 1, 8, 7, 0, 0},    {2, 34, 0, 10, 10, 0, 0},
      {2, 0, 0, 25, 25, 0, 0},  {2, 19, 1, 40, 19, 0, 0}, {2, 38, 0, 15, 15, 0, 0}, {0x12, 8, 0, 35, 35, 0, 0},
      {2, 50, 0, 0xEE, 50, 6, 0x00},  // level 50: scene 6, no bit
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, kSuccessor, [&](QVContext* c) {
      memory(c, 0xC6A7) = uint8_t(t.exit_kind | 0x80);
      memory(c, 0xD510) = t.level;
      memory(c, 0xD512) = t.mode;
      memory(c, 0xD529) = 0xEE;
      memory(c, 0xC723) = 0;
      memory(c, 0xD521) = 0;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << int(t.exit_kind) << " level " << int(t.level) << " mode " << int(t.mode));
    expect_bytes(c, {{0xD529, t.alt_level_after}, {0xD510, t.level_after}, {0xC723, t.scene_after}, {0xD521, t.scene_bits_after}});
  }
  // A level whose row is a filler restarts the game.
  QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
  QVContext* c = ctx.get();
  map_rom_bank(c, kLevelBank);
  memory(c, 0xC6A7) = 2;
  memory(c, 0xD510) = 5;
  push_word(c, kReturnMarker);
  run_until(c, kSuccessor, 0x015A, Engine::dispatcher);
  EXPECT_EQ(c->pc, 0x015A);
}

TEST(LeavingTheLevel, StageCodeIsTheLevelPlusOneInBcd) {
  for (const auto& [level, code] : {std::pair{0, 0x01}, std::pair{9, 0x10}, std::pair{49, 0x50}, std::pair{50, 0x51}}) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, kStageCode, [&](QVContext* c) { memory(c, 0xD510) = uint8_t(level); });
    EXPECT_EQ(memory(ctx.get(), 0xC6B7), code) << level;
  }
}

}  // namespace
