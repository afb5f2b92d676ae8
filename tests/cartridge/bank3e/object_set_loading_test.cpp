// The object-set loader 3E:419C through its far call 00:37E9: the set's tile
// streams, its tile-set select byte, its eight template pointers and, on the
// colour model, OBJ palettes 4-7; the templates the sets name.

#include "ppu/ppu.h"
#include "support/code_layout.h"
#include "support/fixtures.h"
#include "support/screen_graphics.h"

namespace {

constexpr uint8_t kUntouched = 0x5A;

std::vector<uint8_t> bytes_of(int bank, uint16_t address, int count) {
  std::vector<uint8_t> bytes;
  for (int i = 0; i < count; ++i) bytes.push_back(rom_byte(bank, uint16_t(address + i)));
  return bytes;
}

std::vector<uint16_t> template_pointers(QVContext* c) {
  std::vector<uint16_t> pointers;
  for (int i = 0; i < 8; ++i) pointers.push_back(uint16_t(memory(c, uint16_t(w_object_templates + 2 * i)) |
                                                          memory(c, uint16_t(w_object_templates + 2 * i + 1)) << 8));
  return pointers;
}

QVContextPtr load_set(int model, uint8_t set) {
  return run_on_both_engines(model, load_object_set, [&](QVContext* m) {
    map_rom_bank(m, 0x08);
    qv_write8(m, 0xFF40, 0x00);  // the LCD off, so that no VRAM or palette access is dropped
    m->a = set;
    for (uint16_t a = w_object_templates - 1; a <= w_object_templates + 16; ++a) memory(m, a) = kUntouched;
    memory(m, w_tileset_select) = kUntouched;
    for (int i = 0; i < 64; ++i) m->ppu->obj_palette_ram[i] = kUntouched;
    for (uint16_t a = 0x8A00; a < 0x9000; ++a) vram_bank_byte(m, 0, a) = kUntouched;
  });
}

// The record of `set` on the colour model, and where its palettes begin: after
// the streams, the select byte and a list of `templates` entries.
uint16_t colour_palettes_of(uint8_t set, int templates) {
  const uint16_t record = set & 0x80 ? rom_word(0x3E, 0x6179 + 2 * (set & 0x7F)) : rom_word(0x3E, 0x4DB3 + 2 * set);
  return uint16_t(record + (set & 0x80 ? 2 : 4) + 1 + 2 * templates);
}

// Set 0 (one template), level 0's set 4 (the walker of type 0x01 as template
// 0, still sprites, as template 2 the level-end trigger of type 0x4B, as
// template 5 the liftable block, as template 6 the reacting statue and as
// template 7 the lever; no closing empty template),
// set $85 (one stream, four templates) and the sets of levels 11-17: the same
// pointers and select byte on both models, only the eight pointers written.
TEST(ObjectSetLoading, TemplatePointersAndSelectByteOnBothModels) {
  struct Case {
    uint8_t set, select;
    std::vector<uint16_t> templates;
    int listed;  // entries in the record's list, the closing empty template included
  };
  const std::vector<Case> cases = {
      {0x00, 0x00, {tune_object_template, empty_template, empty_template, empty_template, empty_template,
                    empty_template, empty_template, empty_template}, 2},
      {0x04, 0x00, {walker_template, still_sprite_template, second_level_end_trigger_template, still_sprite_template,
                    still_sprite_template, liftable_block_template, statue_template, lever_template}, 8},
      {0x85, 0x0A, {tune_object_template, still_sprite_template, second_empty_template, still_sprite_template,
                    empty_template, empty_template, empty_template, empty_template}, 5},
      // Level 11's set: the encounter of type 0x36.
      {0x0B, 0x00, {encounter_template, empty_template, empty_template, empty_template, empty_template,
                    empty_template, empty_template, empty_template}, 2},
      // Level 12's set: the lifting flyer's arena, the free-slot template first.
      {0x86, 0x0A, {second_empty_template, lifting_flyer_template, swaying_riser_template, empty_template,
                    empty_template, empty_template, empty_template, empty_template}, 4},
      // Level 13's set: the heavy walker and the level-end trigger of bank 34.
      {0x0C, 0x00, {heavy_walker_template, level_end_trigger_template, empty_template, empty_template,
                    empty_template, empty_template, empty_template, empty_template}, 3},
      // Level 14's set: the group leader.
      {0x0D, 0x00, {group_leader_template, empty_template, empty_template, empty_template, empty_template,
                    empty_template, empty_template, empty_template}, 2},
      // Level 15's set: the closing arenas of bank 33, types 0x3F, 0x3D and 0x3E.
      {0x0E, 0x00, {bomber_template, arena_charger_template, arena_dropper_template, empty_template, empty_template,
                    empty_template, empty_template, empty_template}, 4},
      // Levels 16 and 17's sets: bank 34's stager of type 0x44 and rising column of type 0x45.
      {0x0F, 0x00, {stager_template, empty_template, empty_template, empty_template, empty_template,
                    empty_template, empty_template, empty_template}, 2},
      {0x10, 0x00, {rising_column_template, empty_template, empty_template, empty_template, empty_template,
                    empty_template, empty_template, empty_template}, 2},
  };
  for (const Case& t : cases) {
    for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
      SCOPED_TRACE(testing::Message() << "set " << int(t.set) << " model " << model);
      QVContextPtr c = load_set(model, t.set);
      EXPECT_EQ(template_pointers(c.get()), t.templates);
      EXPECT_EQ(memory(c.get(), w_tileset_select), t.select);
      EXPECT_EQ(memory(c.get(), w_object_templates - 1), kUntouched);
      EXPECT_EQ(memory(c.get(), w_object_templates + 16), kUntouched);
      const uint16_t palettes = colour_palettes_of(t.set, t.listed);
      for (int i = 0; i < 64; ++i) {
        const bool written = model == QV_TEST_COLOUR && i >= 0x20;
        EXPECT_EQ(c->ppu->obj_palette_ram[i], written ? rom_byte(0x3E, uint16_t(palettes + i - 0x20)) : kUntouched)
            << "OBJ palette byte " << i;
      }
    }
  }
}

// The set's tile streams from the model's banks: set 0's stream A into
// 8C00-8DFF and B into 8E00-8FFF, the low plane's even bytes first, and set
// $85's one stream (bank 38 or 78) filling 8A00-8FFF. On the colour model set
// 0's stream A is level 0's set's, which fills its window.
TEST(ObjectSetLoading, TileStreamsFromTheModelsBanks) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model);
    QVContextPtr set_0 = load_set(model, 0x00);
    if (model == QV_TEST_MONOCHROME) {
      expect_bytes(set_0.get(), {{0x8C00, 0xFF}, {0x8C02, 0xFF}, {0x8C04, 0xFF}, {0x8C06, 0xFF}, {0x8C01, kUntouched},
                                 {0x8C08, kUntouched}});
    } else {
      expect_vram(set_0.get(), 0, 0x8C00, decode_two_plane(0x10, 0x4000, 512), "set 0's stream A");
    }
    expect_bytes(set_0.get(), {{0x8E00, 0x18}, {0x8E02, 0x3C}, {0x8E04, kUntouched}});
    QVContextPtr set_85 = load_set(model, 0x85);
    expect_vram(set_85.get(), 0, 0x8A00, decode_two_plane(model == QV_TEST_COLOUR ? 0x38 : 0x78, 0x4000, 0x600),
                "set $85's stream");
  }
}

// The empty template twice (handler 08:74C1, byte 26 zero), the tune object's
// and the still sprite object's templates; the empty template's handler frees
// the slot.
TEST(ObjectSetLoading, LevelTemplatesAndTheEmptyTemplatesHandler) {
  const std::vector<uint8_t> empty = {0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0xC1, 0x74};
  EXPECT_EQ(bytes_of(0x3E, empty_template, 10), empty);
  EXPECT_EQ(bytes_of(0x3E, second_empty_template, 10), empty);
  EXPECT_EQ(bytes_of(0x3E, tune_object_template, 10),
            (std::vector<uint8_t>{0x00, 0x10, 0x00, 0x00, 0x00, 0x84, 0x40, 0x01, 0x7F, 0x7A}));
  EXPECT_EQ(bytes_of(0x3E, still_sprite_template, 10),
            (std::vector<uint8_t>{0x00, 0x10, 0x00, 0x00, 0x03, 0xD0, 0x40, 0x01, 0xF1, 0x7A}));
  QVContextPtr c = run_on_both_engines(QV_TEST_COLOUR, 0x74C1, [](QVContext* m) {
    map_rom_bank(m, 0x08);
    memory(m, h_obj_flags) = 0x03;
  });
  EXPECT_EQ(memory(c.get(), h_obj_flags), 0x00);
}

// The places other routines fix: the decoder far calls of the home bank, the
// jump to the OBJ palette writer that ends the routine, and the set tables'
// records inside their ranges, clear of the template lists of other sets.
TEST(ObjectSetLoading, FixedAddresses) {
  expect_fixed_operands(0x3E, {
                                  {0x419C, 0x41BC, 0xCD, 0x3753, "stream A, monochrome"},
                                  {0x419C, 0x41C6, 0xCD, 0x3767, "stream B, monochrome"},
                                  {0x419C, 0x4209, 0xCD, 0x377B, "second family stream, monochrome"},
                                  {0x419C, 0x4226, 0xCD, 0x3717, "stream A, colour"},
                                  {0x419C, 0x4230, 0xCD, 0x372B, "stream B, colour"},
                                  {0x419C, 0x4275, 0xCD, 0x373F, "second family stream, colour"},
                                  {0x419C, 0x427A, 0xC3, 0x2E36, "OBJ palettes 4-7"},
                              });
  struct Table {
    uint16_t address;
    int entries;
    uint16_t first, last;
  };
  for (const Table& t : {Table{0x4DB3, 128, 0x4EB3, 0x6178}, Table{0x6179, 12, 0x6191, 0x638C},
                         Table{0x638D, 128, 0x648D, 0x6B12}, Table{0x6B13, 12, 0x6B2B, 0x6BA6}}) {
    for (int i = 0; i < t.entries; ++i) {
      const uint16_t record = rom_word(0x3E, t.address + 2u * i);
      EXPECT_TRUE(record >= t.first && record <= t.last) << std::hex << t.address << " entry " << i;
      for (const uint16_t taken : {0x53EB, 0x6240, 0x6665, 0x6B5A}) EXPECT_NE(record, taken);
    }
  }
}

}  // namespace
