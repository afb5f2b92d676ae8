// Bank 21's routines for the level around the other screens: the test of the
// level's bit in w_level_bits2 and the reload of the level's picture, each on
// both engines.

#include <algorithm>
#include <vector>

#include "ppu/ppu.h"
#include "support/code_layout.h"
#include "support/level_state.h"

namespace {

constexpr uint8_t kBank = 0x21;

// The answer for a level: A and Z, C the level, DE its byte's offset, HL the
// byte; with only the level's bit set and with every bit but it.
TEST(LevelBitTest, TestsTheLevelsBitOfItsByte) {
  struct Case {
    uint8_t level;
    uint16_t byte;
    uint8_t bit;
  };
  const Case cases[] = {{0, w_level_bits2, 0}, {1, w_level_bits2, 1}, {2, w_level_bits2, 2}, {3, w_level_bits2, 3}, {4, w_level_bits2, 4},
                        {5, w_level_bits2, 5}, {6, w_level_bits2, 6}, {7, w_level_bits2, 7}, {8, w_level_bits2 + 1, 0}, {51, w_level_bits2 + 6, 3}};
  for (const Case& t : cases) {
    for (const bool set : {true, false}) {
      QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, test_current_level_bit2, [&](QVContext* c) {
        map_rom_bank(c, kBank);
        qv_write8(c, 0xFF70, 1);
        memory(c, w_level) = t.level;
        for (uint16_t a = w_level_bits2; a < w_level_bits2 + 7; ++a) memory(c, a) = set ? 0x00 : 0xFF;
        memory(c, t.byte) ^= uint8_t(1 << t.bit);
      });
      QVContext* c = ctx.get();
      SCOPED_TRACE(testing::Message() << "level " << int(t.level) << (set ? " set" : " clear"));
      EXPECT_EQ(c->a, set ? 1 : 0);
      EXPECT_EQ(c->f_z, set ? 0 : 1);
      EXPECT_EQ(c->c, t.level);
      EXPECT_EQ(de(c), t.level >> 3);
      EXPECT_EQ(qv_hl(c), t.byte);
    }
  }
}

// Through the home bank's stub the answer comes back in A and B, with the
// caller's bank mapped again.
TEST(LevelBitTest, StubHandsTheAnswerBack) {
  for (const uint8_t bits : {0x08, 0xF7}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, test_level_bit2, [&](QVContext* c) {
      map_rom_bank(c, 0x13);
      qv_write8(c, 0xFF70, 1);
      memory(c, w_level) = 51;
      memory(c, w_level_bits2 + 6) = bits;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(c->a, bits == 0x08 ? 1 : 0);
    EXPECT_EQ(c->b, c->a);
    EXPECT_EQ(memory(c, h_rom_bank), 0x13);
  }
}

constexpr uint8_t kLevel = 0;
constexpr uint8_t kMapFill = 0x77, kTrash = 0x5A;

// What the level's own set-up left: its tiles (in VRAM bank 1 the shared
// screen graphics alone), the status line, the VBlank code, the song and the
// window position the status line asks for.
struct LevelPicture {
  std::vector<uint8_t> tiles, shared_tiles_bank_1, status_line, vblank_code;
  uint16_t song = 0;
  uint8_t wy = 0, wx = 0;
};

std::vector<uint8_t> vram_bytes(QVContext* c, int bank, uint16_t from, uint16_t to) {
  std::vector<uint8_t> bytes;
  for (uint32_t a = from; a < to; ++a) bytes.push_back(vram_bank_byte(c, bank, uint16_t(a)));
  return bytes;
}

LevelPicture picture_of(QVContext* c) {
  LevelPicture p;
  p.tiles = vram_bytes(c, 0, 0x8000, 0x9800);
  p.shared_tiles_bank_1 = vram_bytes(c, 1, 0x8000, 0x8A00);
  p.status_line = vram_bytes(c, 0, 0x9C00, 0x9C0A);
  p.vblank_code = memory_bytes(c, w_vblank_handler, uint16_t(w_vblank_handler + 0x100));
  p.song = word_at(c, w_level_music);
  p.wy = memory(c, w_wy_value);
  p.wx = memory(c, w_wx_value);
  return p;
}

// The level set up by its own set-up, its picture kept in `reference` (with
// the handler's own bytes where the colour fade's hook stands); then, with
// the LCD off, what a pause screen leaves: the plain VBlank handler, tiles,
// window map and palettes overwritten, the song and window changed, the
// level paused with its objects stopped; the BG map at 9800 filled with 77.
void after_another_screen(QVContext* c, LevelPicture* reference) {
  map_rom_bank(c, kLevelBank);
  memory(c, w_level) = kLevel;
  memory(c, w_level_entry) = 0;
  memory(c, w_level_load_flags) = 0;
  memory(c, w_game_substate) = 0x0D;
  call_routine(c, set_up_level, Engine::interpreter);
  *reference = picture_of(c);
  if (memory(c, w_fade_hook_active)) {
    const std::vector<uint8_t> own = memory_bytes(c, w_vblank_saved_bytes, uint16_t(w_vblank_saved_bytes + 7));
    std::copy(own.begin(), own.end(), reference->vblank_code.begin() + 4);
  }
  qv_write8(c, 0xFF40, 0x00);
  map_rom_bank(c, kBank);
  call_routine(c, install_plain_vblank_handler, Engine::interpreter);
  for (int bank = 0; bank < 2; ++bank) {
    for (uint32_t a = 0x8000; a < 0xA000; ++a) {
      vram_bank_byte(c, bank, uint16_t(a)) = a >= 0x9800 && a < 0x9C00 ? kMapFill : kTrash;
    }
  }
  for (uint8_t& byte : c->ppu->bg_palette_ram) byte = kTrash;
  put(c, w_anim_tiles, {kTrash, kTrash});
  put(c, w_level_music, {kTrash, kTrash});
  memory(c, w_pause_state) = 1;
  memory(c, w_object_halt) = 2;
  memory(c, w_music_replaced) = 1;
  memory(c, w_fade_active) = 0;
  memory(c, w_wy_value) = 0x70;
  memory(c, w_wx_value) = 0x0F;
  qv_write8(c, 0xFF47, 0xA5);
}

// The reload gives back every tile, the status line, the level's VBlank code
// and song, and on the colour model the level's BG palette set; it leaves
// the BG map at 9800, the level map and the LCD as they are, play running
// (objects and pause cleared, the fade flagged) and the window where the
// status line puts it.
TEST(LevelGraphicsReload, RestoresThePictureTheLevelSetUpMade) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    LevelPicture reference;
    std::vector<uint8_t> level_map;
    QVContextPtr ctx = run_on_both_engines(model, restore_level_graphics, [&](QVContext* c) {
      after_another_screen(c, &reference);
      level_map.assign(c->eram + 0x2000, c->eram + 0x8000);
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(model_name(model));
    const LevelPicture restored = picture_of(c);
    EXPECT_EQ(restored.tiles, reference.tiles);
    if (is_colour(model)) {
      EXPECT_EQ(restored.shared_tiles_bank_1, reference.shared_tiles_bank_1);
    }
    EXPECT_EQ(restored.status_line, reference.status_line);
    EXPECT_EQ(restored.vblank_code, reference.vblank_code);
    EXPECT_EQ(restored.song, reference.song);
    EXPECT_EQ(vram_bytes(c, 0, 0x9800, 0x9C00), std::vector<uint8_t>(0x400, kMapFill));
    EXPECT_EQ(std::vector<uint8_t>(c->eram + 0x2000, c->eram + 0x8000), level_map);
    EXPECT_EQ(qv_read8(c, 0xFF40) & 0x80, 0) << "the LCD stays off";
    expect_bytes(c, {{w_pause_state, 0}, {w_object_halt, 0}, {w_music_replaced, 0}, {w_fade_active, 1}});
    EXPECT_EQ(restored.wy, reference.wy);
    EXPECT_EQ(restored.wx, reference.wx);
    EXPECT_EQ(qv_read8(c, 0xFF4A), reference.wy);
    EXPECT_EQ(qv_read8(c, 0xFF4B), reference.wx);
    if (is_colour(model)) {
      const uint8_t set = memory(c, w_level_palette_set);
      EXPECT_EQ(std::vector<uint8_t>(c->ppu->bg_palette_ram, c->ppu->bg_palette_ram + 64),
                rom_bytes_of(0x1C, uint16_t(0x4D06 + 64 * set), 64));
    } else {
      EXPECT_EQ(qv_read8(c, 0xFF47), 0xA5) << "no Super Quorvel: the palettes come from the caller's fade";
    }
  }
}

// The animated tiles' page comes back only with their delay set: on the
// colour model page 2 of bank 0B into the buffer at C200.
TEST(LevelGraphicsReload, AnimatedTilesOnlyWithTheirDelay) {
  for (const uint8_t delay : {0, 4}) {
    LevelPicture reference;
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, restore_level_graphics, [&](QVContext* c) {
      after_another_screen(c, &reference);
      memory(c, w_anim_tiles_delay) = delay;
      memory(c, w_anim_tiles_page) = 2;
    });
    const std::vector<uint8_t> buffer = memory_bytes(ctx.get(), w_anim_tiles, uint16_t(w_anim_tiles + 0x100));
    if (delay) {
      EXPECT_EQ(buffer, rom_bytes_of(0x0B, 0x6A00, 0x100));
    } else {
      EXPECT_EQ(buffer[0], kTrash);
      EXPECT_EQ(buffer[1], kTrash);
    }
  }
}

}  // namespace
