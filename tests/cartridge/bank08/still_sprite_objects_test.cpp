// The still sprite objects that level 0's map places (level 0's object set
// names their template in all eight template pointers): their initialiser and
// handler hold the pre-step, and their one frame in the object sprite banks.

#include "support/code_layout.h"
#include "support/fixtures.h"

namespace {

// The initialiser's first instruction, 7AF4 and the handler start
// instructions; 7B01 is the operand of the pre-step's store.
TEST(StillSpriteObjects, InitialiserGoesOnAsTheHandler) {
  expect_straight_runs(0x08, {{still_sprite_object_start, {0x7AF4, still_sprite_object, 0x7B02}, {0x7AF2, 0x7B01}}});
  struct Case {
    uint16_t entry;
    uint8_t flags, expected_flags;
    uint16_t expected_handler;
  };
  for (const Case& t : {Case{still_sprite_object_start, 0x03, 0x0B, still_sprite_object},
                        Case{still_sprite_object, 0x03, 0x03, still_sprite_object_start}}) {
    SCOPED_TRACE(t.entry);
    QVContextPtr c = run_on_both_engines(QV_TEST_MONOCHROME, t.entry, [&](QVContext* m) {
      map_rom_bank(m, 0x08);
      memory(m, h_obj) = t.flags;
      memory(m, h_obj_prestep) = 0;
      put_word(m, h_obj_handler, still_sprite_object_start);
    });
    EXPECT_EQ(memory(c.get(), h_obj), t.expected_flags);
    EXPECT_EQ(memory(c.get(), h_obj_prestep), 0x81);
    EXPECT_EQ(memory(c.get(), h_obj_handler) | memory(c.get(), h_obj_handler + 1) << 8, t.expected_handler);
  }
}

// The object sprite drawer 00:378F with the frame table $40D0, frame 0, in
// bank 2F (object set 4) and 39 (set $84): two 8x16 sprites side by side, the
// barrel of cartridge/graphics/objects_a.tiles (tiles C0-C3), its bottom centre
// at the origin, the attribute XOR in both.
TEST(StillSpriteObjects, OneFrameOfTwoSpritesInBothSpriteBanks) {
  for (const uint8_t set : {uint8_t(0x04), uint8_t(0x84)}) {
    SCOPED_TRACE(int(set));
    QVContextPtr c = run_on_both_engines(QV_TEST_MONOCHROME, draw_object_metasprite, [&](QVContext* m) {
      map_rom_bank(m, 0x08);
      memory(m, w_object_set) = set;
      put(m, h_sprite_oam_index, {0x00, 0x60, 0x50, 0x00, 0x03});  // OAM index, Y, X, frame, attribute XOR
      for (uint16_t a = w_shadow_oam; a < 0xCC0C; ++a) memory(m, a) = 0;
      m->h = 0x40;
      m->l = 0xD0;
    });
    for (int i = 0; i < 12; ++i) {
      const std::vector<uint8_t> expected = {0x50, 0x48, 0xC0, 0x03, 0x50, 0x50, 0xC2, 0x03, 0, 0, 0, 0};
      EXPECT_EQ(memory(c.get(), uint16_t(w_shadow_oam + i)), expected[i]) << "OAM byte " << i;
    }
    EXPECT_EQ(memory(c.get(), h_sprite_oam_index), 8);
  }
}

}  // namespace
