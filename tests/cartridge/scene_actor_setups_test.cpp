// The scene actor set-ups of bank 14, one a scene and page: the scene player,
// the placements in the slots, the flags of the scene handlers, the palette
// numbers and the sprite palettes, as the table of set-ups gives them.

#include "ppu/ppu.h"
#include "support/screen_actors.h"

namespace {

// Entry i holds the address of slot i + 1. The lists of palette numbers use the same order, so one
// index picks both a slot and its expected number.
constexpr uint16_t kSlots[10] = {w_actor_slot_1, w_actor_slot_2, w_actor_slot_3, w_actor_slot_4, w_actor_slot_5,
                                 w_actor_slot_6, w_actor_slot_7, w_actor_slot_8, w_actor_slot_9, w_actor_slot_10};
// The low three bits start at zero, so what is read back there is exactly the number the set-up
// put in: number 3 must give $FB. A set-up that stored the whole byte would lose bits 3-7 and fail
// the comparison.
constexpr uint8_t kUntouched = 0xF8;  // attribute bits 3-7 that the set-ups keep

// The two flags are separate because a set-up can place the player without starting an animation,
// as 14:4B44 and 14:4B67 do. Where a flag is false its values are not compared, and the zeros in
// the table are only fillers.
struct Player {
  bool positioned, animated;
  uint8_t animation, index, y, x;
};
// The record is the address of the actor's slot. Y and X are its bytes 0 and 1, the position goes
// to byte 5 and the state to byte 6; byte 4 is not listed because it follows from the position.
struct Placement {
  uint16_t record;
  uint8_t state, position, y, x;
};
// One row of the table: the entry is an address in bank 14, the rest is what memory must hold
// after the call.
struct ActorSetUp {
  uint16_t entry;
  Player player;
  std::vector<Placement> placements;
  // A list that is not empty needs all ten numbers, since the check indexes it by slot without
  // looking at its length.
  std::vector<uint8_t> palette_numbers;  // empty: the attribute bytes stay
};

// The work area cleared as the scene set-up leaves it, the attribute bytes
// with bits that the palette numbers keep, bank 14 mapped, the LCD off.
void cleared_screen(QVContext* c) {
  // The clearing comes before the other writes, so the attribute bytes seeded below keep their
  // values even where they lie in this range. The end address itself is not cleared.
  for (uint16_t a = w_screen_family; a < kScreenWorkEnd; ++a) memory(c, a) = 0;
  for (const uint16_t slot : kSlots) memory(c, uint16_t(slot + 3)) = kUntouched;
  // A bit above the palette number, so the test of the extra writes can see it kept: 14:49D5 must
  // turn $10 into $17.
  memory(c, uint16_t(w_player_actor + 3)) = 0x10;
  memory(c, w_alt_scene_flag) = 0;
  // The entries are addresses in the switchable ROM window, so they reach the set-ups only while
  // this bank is mapped.
  map_rom_bank(c, 0x14);
  // Only bit 7 of LCDC, the display enable, is cleared; the other bits keep their values.
  qv_write8(c, 0xFF40, qv_read8(c, 0xFF40) & 0x7F);  // the set-ups run with the LCD off
}

void expect_set_up(QVContext* c, const ActorSetUp& t) {
  // A set-up that starts no animation skips this block, because the zeros in its row say nothing
  // about these bytes. Where one is started, the frame byte must be $80 whichever animation it is.
  if (t.player.animated) {
    EXPECT_EQ(memory(c, w_scene_player_anim), t.player.animation);
    EXPECT_EQ(memory(c, w_scene_player_anim_index), t.player.index);
    EXPECT_EQ(memory(c, w_player_frame), 0x80);
  }
  if (t.player.positioned) {
    EXPECT_EQ(memory(c, w_player_screen_y), t.player.y);
    EXPECT_EQ(memory(c, w_player_screen_x), t.player.x);
  }
  // Only the slots listed in the row have their position and state compared; the attribute bytes
  // of all ten are checked further down.
  for (const Placement& p : t.placements) {
    SCOPED_TRACE(testing::Message() << "record " << std::hex << p.record);
    EXPECT_EQ(memory(c, p.record), p.y);
    EXPECT_EQ(memory(c, uint16_t(p.record + 1)), p.x);
    EXPECT_EQ(memory(c, uint16_t(p.record + 2)), 0) << "the frame stays";
    // Byte 4 must be 1 exactly when the position is not zero: slot 1 of 14:4512 has position 8 and
    // expects 1, slot 1 of 14:4543 has position 0 and expects 0.
    EXPECT_EQ(memory(c, uint16_t(p.record + 4)), p.position != 0 ? 1 : 0);
    EXPECT_EQ(memory(c, uint16_t(p.record + 5)), p.position);
    EXPECT_EQ(memory(c, uint16_t(p.record + 6)), p.state);
  }
  // The loop runs over all slots, not just the placed ones, because a set-up also numbers slots it
  // does not place: 14:4597 places slots 1 to 3 but gives slots 4 and 5 the number 7.
  for (int slot = 0; slot < 10; ++slot) {
    // An empty list expects number 0, which leaves the seeded $F8 as it was.
    const uint8_t number = t.palette_numbers.empty() ? 0 : t.palette_numbers[slot];
    EXPECT_EQ(memory(c, uint16_t(kSlots[slot] + 3)), kUntouched | number) << "slot " << slot + 1;
  }
}

TEST(SceneActorSetUps, EachPlacesItsActorsAndGivesTheirPaletteNumbers) {
  // Scene player: positioned, animated, animation, index, Y, X; placements:
  // record, state, position, Y, X; the palette numbers of slots 1-10.
  const ActorSetUp cases[] = {
      {0x4512, {false, false, 0, 0, 0, 0}, {{w_actor_slot_1, 0x06, 0x08, 0x58, 0x50}, {w_actor_slot_2, 0x06, 0x08, 0x58, 0x38}, {w_actor_slot_3, 0x0F, 0x08, 0x58, 0x10}}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {0x4543, {false, false, 0, 0, 0, 0}, {{w_actor_slot_1, 0x00, 0x00, 0x50, 0xC0}, {w_actor_slot_4, 0x01, 0x00, 0x50, 0x38}}, {0, 0, 0, 3, 0, 0, 0, 0, 0, 0}},
      {0x4566, {false, false, 0, 0, 0, 0}, {{w_actor_slot_1, 0x00, 0x00, 0x30, 0xC0}, {w_actor_slot_2, 0x00, 0x00, 0x30, 0x60}, {w_actor_slot_3, 0x00, 0x00, 0x60, 0x52}}, {0, 6, 7, 0, 0, 0, 0, 0, 0, 0}},
      {0x4597, {false, false, 0, 0, 0, 0}, {{w_actor_slot_1, 0x04, 0x0C, 0x58, 0xAA}, {w_actor_slot_2, 0x03, 0x0C, 0x58, 0xBE}, {w_actor_slot_3, 0x00, 0x00, 0x58, 0x94}}, {1, 1, 6, 7, 7, 0, 0, 0, 0, 0}},
      {0x45C8, {false, false, 0, 0, 0, 0}, {{w_actor_slot_1, 0x02, 0x00, 0x1C, 0xF0}}, {5, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {0x45E1, {false, false, 0, 0, 0, 0}, {{w_actor_slot_3, 0x01, 0x04, 0x58, 0x94}, {w_actor_slot_4, 0x00, 0x00, 0x2D, 0xB0}, {w_actor_slot_5, 0x00, 0x00, 0x2D, 0xF0}, {w_actor_slot_1, 0x04, 0x0C, 0x58, 0xAA}, {w_actor_slot_2, 0x03, 0x0C, 0x58, 0xBE}}, {1, 1, 6, 7, 7, 0, 0, 0, 0, 0}},
      {0x4607, {true, true, 0x2B, 0x08, 0x38, 0x58}, {{w_actor_slot_4, 0x01, 0x04, 0x30, 0xA8}}, {0, 0, 0, 7, 0, 0, 0, 0, 0, 0}},
      {0x4631, {true, true, 0x00, 0x00, 0x40, 0xB0}, {{w_actor_slot_4, 0x00, 0x00, 0x50, 0x38}}, {0, 0, 0, 3, 0, 0, 0, 0, 0, 0}},
      {0x4654, {true, true, 0x00, 0x00, 0x48, 0xC8}, {{w_actor_slot_1, 0x00, 0x00, 0x58, 0xD0}, {w_actor_slot_2, 0x00, 0x00, 0x58, 0xD0}, {w_actor_slot_3, 0x00, 0x00, 0x58, 0xD0}, {w_actor_slot_4, 0x00, 0x00, 0x00, 0x00}, {w_actor_slot_5, 0x00, 0x00, 0x00, 0x00}, {w_actor_slot_6, 0x00, 0x00, 0x00, 0x00}}, {0, 0, 0, 3, 3, 3, 7, 0, 0, 0}},
      {0x46C2, {false, false, 0, 0, 0, 0}, {{w_actor_slot_7, 0x01, 0x00, 0x38, 0x58}}, {0, 0, 0, 3, 3, 3, 7, 0, 0, 0}},
      {0x46E2, {true, true, 0x00, 0x00, 0x40, 0xD0}, {{w_actor_slot_1, 0x01, 0x00, 0x54, 0xB8}, {w_actor_slot_2, 0x01, 0x00, 0x64, 0x00}}, {6, 7, 0, 0, 0, 0, 0, 0, 0, 0}},
      {0x4717, {false, false, 0, 0, 0, 0}, {{w_actor_slot_7, 0x0F, 0x00, 0x10, 0x58}, {w_actor_slot_1, 0x09, 0x00, 0x10, 0x38}, {w_actor_slot_2, 0x09, 0x00, 0x10, 0x20}, {w_actor_slot_3, 0x09, 0x00, 0x10, 0x38}, {w_actor_slot_4, 0x01, 0x00, 0x00, 0x00}, {w_actor_slot_5, 0x01, 0x00, 0x00, 0x00}, {w_actor_slot_6, 0x01, 0x00, 0x00, 0x00}}, {0, 0, 0, 3, 3, 3, 4, 0, 0, 0}},
      {0x477C, {true, true, 0x00, 0x00, 0x40, 0xE0}, {{w_actor_slot_7, 0x06, 0x08, 0x50, 0xF0}, {w_actor_slot_1, 0x00, 0x00, 0x50, 0xE8}, {w_actor_slot_2, 0x00, 0x00, 0x50, 0xD0}, {w_actor_slot_3, 0x00, 0x00, 0x50, 0xE8}, {w_actor_slot_4, 0x01, 0x00, 0x00, 0x00}, {w_actor_slot_5, 0x01, 0x00, 0x00, 0x00}, {w_actor_slot_6, 0x01, 0x00, 0x00, 0x00}}, {0, 0, 0, 3, 3, 3, 4, 0, 0, 0}},
      {0x47F2, {true, true, 0x00, 0x00, 0x48, 0xD0}, {}, {}},
      {0x4803, {true, true, 0x00, 0x00, 0xF8, 0xD0}, {}, {}},
      {0x4814, {false, false, 0, 0, 0, 0}, {{w_actor_slot_7, 0x01, 0x00, 0x48, 0x90}, {w_actor_slot_1, 0x05, 0x00, 0x58, 0x4C}, {w_actor_slot_2, 0x05, 0x00, 0x58, 0x34}, {w_actor_slot_3, 0x05, 0x00, 0x58, 0x1C}}, {0, 0, 0, 0, 0, 0, 4, 0, 0, 0}},
      {0x484B, {true, true, 0x2A, 0x04, 0x38, 0x58}, {{w_actor_slot_1, 0x00, 0x00, 0x58, 0xC0}, {w_actor_slot_2, 0x00, 0x00, 0x58, 0xC0}, {w_actor_slot_4, 0x01, 0x04, 0x30, 0xA8}}, {0, 0, 0, 7, 0, 0, 0, 0, 0, 0}},
      {0x4891, {true, true, 0x2A, 0x04, 0x38, 0xC6}, {{w_actor_slot_1, 0x02, 0x08, 0x58, 0xD8}, {w_actor_slot_2, 0x02, 0x08, 0x58, 0xC0}}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {0x48CA, {true, true, 0x00, 0x00, 0x48, 0xD0}, {{w_actor_slot_4, 0x01, 0x00, 0x40, 0xD0}}, {0, 0, 0, 7, 0, 0, 0, 0, 0, 0}},
      {0x490B, {true, true, 0x00, 0x00, 0x40, 0x40}, {{w_actor_slot_1, 0x00, 0x00, 0x50, 0xF0}, {w_actor_slot_2, 0x00, 0x00, 0x50, 0xD8}, {w_actor_slot_3, 0x00, 0x00, 0x50, 0xF0}, {w_actor_slot_4, 0x01, 0x00, 0x00, 0x00}, {w_actor_slot_5, 0x01, 0x00, 0x00, 0x00}, {w_actor_slot_6, 0x01, 0x00, 0x00, 0x00}}, {0, 0, 0, 3, 3, 3, 0, 0, 0, 0}},
      {0x4975, {false, false, 0, 0, 0, 0}, {{w_actor_slot_1, 0x01, 0x00, 0x42, 0x58}, {w_actor_slot_2, 0x00, 0x00, 0x40, 0x58}, {w_actor_slot_3, 0x00, 0x00, 0x08, 0x58}, {w_actor_slot_4, 0x00, 0x00, 0x00, 0x00}, {w_actor_slot_5, 0x00, 0x00, 0x00, 0x00}, {w_actor_slot_6, 0x00, 0x00, 0x00, 0x00}}, {1, 2, 7, 6, 6, 6, 0, 0, 0, 0}},
      {0x49D5, {false, false, 0, 0, 0, 0}, {{w_actor_slot_1, 0x00, 0x00, 0x40, 0xD0}, {w_actor_slot_2, 0x00, 0x00, 0x40, 0xD0}, {w_actor_slot_3, 0x00, 0x00, 0x40, 0xD0}, {w_actor_slot_4, 0x00, 0x00, 0x00, 0x00}, {w_actor_slot_5, 0x00, 0x00, 0x00, 0x00}, {w_actor_slot_6, 0x00, 0x00, 0x00, 0x00}, {w_actor_slot_7, 0x00, 0x00, 0x40, 0xD0}}, {0, 0, 0, 6, 3, 3, 4, 0, 0, 0}},
      {0x4A58, {true, true, 0x00, 0x00, 0x40, 0x48}, {{w_actor_slot_7, 0x00, 0x00, 0x50, 0xF8}, {w_actor_slot_1, 0x00, 0x00, 0x50, 0xD0}, {w_actor_slot_2, 0x00, 0x00, 0x50, 0xB8}, {w_actor_slot_3, 0x00, 0x00, 0x50, 0xF8}, {w_actor_slot_4, 0x01, 0x00, 0x00, 0x00}, {w_actor_slot_5, 0x01, 0x00, 0x00, 0x00}, {w_actor_slot_6, 0x01, 0x00, 0x00, 0x00}}, {0, 0, 0, 3, 3, 3, 4, 0, 0, 0}},
      {0x4ACE, {true, true, 0x00, 0x00, 0x48, 0xD0}, {{w_actor_slot_7, 0x00, 0x00, 0x58, 0xF8}, {w_actor_slot_1, 0x00, 0x00, 0x58, 0xD8}, {w_actor_slot_2, 0x00, 0x00, 0x58, 0xC0}, {w_actor_slot_3, 0x00, 0x00, 0x58, 0xF8}, {w_actor_slot_4, 0x01, 0x00, 0x00, 0x00}, {w_actor_slot_5, 0x01, 0x00, 0x00, 0x00}, {w_actor_slot_6, 0x01, 0x00, 0x00, 0x00}}, {0, 0, 0, 3, 3, 3, 4, 0, 0, 0}},
      {0x4B44, {true, false, 0, 0, 0xF8, 0xD0}, {{w_actor_slot_4, 0x01, 0x00, 0x08, 0xE0}}, {0, 0, 0, 6, 0, 0, 0, 0, 0, 0}},
      {0x4B67, {true, false, 0, 0, 0x48, 0xD0}, {{w_actor_slot_9, 0x00, 0x00, 0x50, 0xD4}}, {0, 0, 0, 0, 0, 0, 0, 0, 7, 0}},  };
  for (const ActorSetUp& t : cases) {
    SCOPED_TRACE(testing::Message() << "set-up 14:" << std::hex << t.entry);
    // A new machine for each row, so nothing an earlier set-up wrote can satisfy a later row's
    // checks.
    ScreenActors a(QV_TEST_MONOCHROME);
    a.set(cleared_screen);
    a.call(t.entry);
    expect_set_up(a.c(), t);
  }
}

// The flags of the scene handlers, and the extra writes at their places.
TEST(SceneActorSetUps, FlagsAndExtraWrites) {
  // Pairs of an address and the value it must hold after the call; addresses outside the list are
  // not compared.
  struct Case {
    uint16_t entry;
    std::vector<std::pair<uint16_t, uint8_t>> bytes;
  };
  // These are writes the first table has no column for, or that fall outside its rows: 14:46C2
  // sets the x of slot 2 without placing that slot, and 14:49D5 writes the player's actor bytes
  // and animation although its row there has both player flags false.
  const Case cases[] = {
      {0x4543, {{w_scene_follow_flags, 0}}},
      {0x4654, {{w_scene_follow_flags, 1}, {w_scene_follow_flags + 1, 1}, {w_scene_follow_flags + 2, 1}, {w_scene_track_flag, 0}}},
      {0x46C2, {{w_scene_follow_flags, 1}, {w_scene_follow_flags + 1, 1}, {w_scene_follow_flags + 2, 1}, {w_scene_track_flag, 1}, {w_actor_slot_2 + 1, 0xE8}}},
      {0x4717, {{w_scene_follow_flags, 0}, {w_scene_follow_flags + 1, 0}, {w_scene_follow_flags + 2, 0}}},
      {0x477C, {{w_scene_follow_flags, 1}, {w_scene_follow_flags + 1, 1}, {w_scene_follow_flags + 2, 1}}},
      {0x484B, {{w_scene_player_quiet, 1}}},
      {0x4891, {{w_scene_player_quiet, 1}, {w_scene_track_flag, 1}}},
      {0x48CA, {{w_actor_slot_4 + 3, 0xE8 | 0x10 | 7}}},
      {0x4975, {{w_scene_task_state, 1}}},
      {0x49D5, {{w_player_actor, 0x5B}, {w_player_actor + 1, 0x18}, {w_player_actor + 3, 0x10 | 7}, {w_scene_player_anim_timer, 0}, {w_scene_player_anim_index, 0}, {w_scene_player_anim, 1},
                {w_scene_follow_flags, 1}, {w_scene_follow_flags + 1, 1}, {w_scene_follow_flags + 2, 1}}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "set-up 14:" << std::hex << t.entry);
    ScreenActors a(QV_TEST_MONOCHROME);
    a.set([](QVContext* c) {
      cleared_screen(c);
      // The flags are expected to be 0 or 1, so they start at a value that is neither. Left
      // cleared, a flag the set-up should write as 0 would pass without any write. This has to
      // follow the clearing, which would wipe it.
      memory(c, w_scene_follow_flags) = memory(c, w_scene_follow_flags + 1) = memory(c, w_scene_follow_flags + 2) = 0x55;
      // With the usual $F8 bit 4 would already be set and its write by 14:48CA could not be seen.
      // From $E8 the set-up must reach $FF: bit 4 set, number 7 put in, the rest kept.
      memory(c, w_actor_slot_4 + 3) = 0xE8;  // bit 4 of slot 4's attribute clear
    });
    a.call(t.entry);
    for (const auto& [address, value] : t.bytes) EXPECT_EQ(memory(a.c(), address), value) << std::hex << address;
  }
}

std::vector<uint8_t> obj_palettes(QVContext* c) {
  // Eight palettes of 8 bytes, copied straight from the PPU's memory, so the palette index
  // register is neither used nor moved.
  return std::vector<uint8_t>(c->ppu->obj_palette_ram, c->ppu->obj_palette_ram + 64);
}

std::vector<uint8_t> rom_palette(uint16_t block, int palettes) {
  std::vector<uint8_t> bytes;
  // Turns an address in bank 14 into an offset in the ROM image: $72EC gives $50000 + $32EC =
  // $532EC. The block must therefore lie at $4000-$7FFF.
  for (int i = 0; i < 8 * palettes; ++i) bytes.push_back(rom_data[0x14 * 0x4000 + (block - 0x4000) + i]);
  return bytes;
}

// On the colour model the page's sprite palettes 1, 6 and 7 (and 2) are
// loaded; scene 6 page 2 loads palette 7 from 14:72E4 only while the scenes
// run in game state 0, when the scene's own loaders write nothing.
TEST(SceneActorSetUps, SpritePalettesOnTheColourModel) {
  struct Case {
    uint16_t entry;
    uint8_t alt_flag;
    std::vector<std::pair<int, uint16_t>> palettes;  // palette number, its bytes' address
  };
  // The palettes stand one after another in ROM, 8 bytes each, but go to numbers that are not
  // consecutive: from $72EC, number 1 takes $72EC, number 6 $72F4 and number 7 $72FC. For 14:4975
  // the fourth, at $73E4, follows directly on the third and goes to number 2.
  const Case cases[] = {
      {0x4512, 0, {{1, 0x72EC}, {6, 0x72EC + 8}, {7, 0x72EC + 16}}},
      {0x4975, 0, {{1, 0x73CC}, {6, 0x73CC + 8}, {7, 0x73CC + 16}, {2, 0x73E4}}},
      {0x48CA, 0, {{1, 0x73B4}, {6, 0x73B4 + 8}, {7, 0x73B4 + 16}}},
      {0x48CA, 1, {{7, 0x72E4}}},
      {0x4512, 1, {}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "set-up 14:" << std::hex << t.entry << " flag " << int(t.alt_flag));
    ScreenActors a(QV_TEST_COLOUR);
    a.set([&](QVContext* c) {
      cleared_screen(c);
      // Set after the clearing, which puts this flag back to 0.
      memory(c, w_alt_scene_flag) = t.alt_flag;
      // A known fill, so a write to any palette shows unless it stores this same byte.
      for (uint8_t& byte : c->ppu->obj_palette_ram) byte = 0x5A;
    });
    a.call(t.entry);
    // The expectation starts as the fill and only the listed palettes are laid over it, so the
    // others must come through unchanged. With an empty list the whole memory must still hold the
    // fill.
    std::vector<uint8_t> expected(64, 0x5A);
    for (const auto& [number, block] : t.palettes) {
      const std::vector<uint8_t> bytes = rom_palette(block, 1);
      // Palette n starts at byte 8 * n, so number 6 covers bytes 48 to 55.
      std::copy(bytes.begin(), bytes.end(), expected.begin() + 8 * number);
    }
    EXPECT_EQ(obj_palettes(a.c()), expected);
  }
}

}  // namespace
