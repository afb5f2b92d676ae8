/*
 * Checks the colours behind the PPU: what a reset leaves in the framebuffers and palette RAM of
 * each model, how a colour index resolves without a context, and how a cartridge header leads to
 * compatibility palettes. That last path has two steps, compat_palette_id from header to id and
 * compat_load_palettes from id to palette RAM. It runs first on made-up tables whose values show
 * where they came from, then on the system tables.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ppu/compat_colourisation.h"
#include "machine/machine.h"
#include "support/ppu_fixture.h"

namespace {

constexpr uint16_t kShades555[4] = {0x67DC, 0x32EE, 0x2A66, 0x0841};

// A palette takes 8 bytes and a colour two, low byte first: palette 1, colour 2 is at bytes 12 and
// 13.
uint16_t palette_word(const uint8_t* ram, int palette, int colour) {
  return static_cast<uint16_t>(ram[palette * 8 + colour * 2] | ram[palette * 8 + colour * 2 + 1] << 8);
}

TEST(PpuPalettes, ResetFillsPerModel) {
  struct Expected {
    TestModel model;
    uint16_t colour;
    uint32_t argb;
  };
  for (const Expected& want : {Expected{TestModel::monochrome, 0x67DC, 0xFFE0F8D0},
                               Expected{TestModel::compatibility, 0x67DC, 0xFFE0F8D0},
                               Expected{TestModel::true_colour, 0x7FFF, 0xFFFFFFFF}}) {
    QVContextPtr ctx = make_context(want.model);
    QVPpu* ppu = ctx->ppu;
    // One pixel and the first colour of palette 5 are dirtied beforehand, so that a reset which
    // left old contents would fail below.
    ppu->framebuffer[5] = 2;
    ppu->bg_palette_ram[40] = 0x11;
    qv_context_reset(ctx.get(), true);
    for (int i = 0; i < QV_SCREEN_PIXELS; ++i) {
      ASSERT_EQ(ppu->framebuffer[i], 0) << model_name(want.model);
      ASSERT_EQ(ppu->color_framebuffer[i], want.colour) << model_name(want.model);
      ASSERT_EQ(ppu->rgb_framebuffer[i], want.argb) << model_name(want.model);
    }
    for (int palette = 0; palette < 8; ++palette) {
      for (int c = 0; c < 4; ++c) {
        uint16_t bg = 0;
        uint16_t obj = 0;
        if (want.model == TestModel::true_colour) {
          bg = obj = 0x7FFF;
        } else if (want.model == TestModel::compatibility) {
          bg = palette == 0 ? kShades555[c] : 0;
          obj = palette < 2 ? kShades555[c] : 0;
        }
        EXPECT_EQ(palette_word(ppu->bg_palette_ram, palette, c), bg) << model_name(want.model) << " " << palette;
        EXPECT_EQ(palette_word(ppu->obj_palette_ram, palette, c), obj) << model_name(want.model) << " " << palette;
      }
    }
  }
}

TEST(PpuPalettes, ResolutionWithoutAContextUsesTheShades) {
  QVPpu ppu_storage;
  QVPpu* ppu = &ppu_storage;
  ppu_init(ppu);
  EXPECT_EQ(ppu->dma, 0xFF);
  EXPECT_EQ(ppu->opri, 1);
  for (uint8_t index = 0; index < 4; ++index) {
    // 0x1B reverses the four indices and 0xE4 keeps them; the palette numbers 5 and 1 make no
    // difference to the result.
    EXPECT_EQ(resolve_bg_color(ppu, nullptr, 5, index, 0x1B), kShades555[3 - index]);
    EXPECT_EQ(resolve_obj_color(ppu, nullptr, 1, index, 0xE4), kShades555[index]);
  }
}

// A lookup table of 70 title checksums: entry i holds checksum 100 + i, except
// that checksum 200 appears at entries 10, 66 and 68, and checksum 201 only at
// 67 and 69 (told apart by the fourth letters 'C' and 'E'). Ids are entry + 0x80 (bit 7 is
// ignored); combination k uses words 4k, 4k + 4 and 4k + 8.
struct TestTables {
  std::vector<uint8_t> checksums, letters, ids, combos;
  std::vector<uint16_t> words;
  QVCompatTables view() const { return {checksums, letters, ids, combos, words}; }
};

TestTables make_test_tables() {
  TestTables t;
  for (int i = 0; i < 70; ++i) {
    // Checksums run from 100 to 169, clear of the 200 and 201 placed below and of the 250 that
    // must find nothing.
    t.checksums.push_back(static_cast<uint8_t>(100 + i));
    t.ids.push_back(static_cast<uint8_t>(0x80 + i % 20));
  }
  t.checksums[10] = t.checksums[66] = t.checksums[68] = 200;
  t.checksums[67] = t.checksums[69] = 201;
  t.letters = {'A', 'B', 'C', 'D', 'E'};  // entries 65-69
  for (int k = 0; k < 20; ++k) {
    for (int j = 0; j < 3; ++j) t.combos.push_back(static_cast<uint8_t>(4 * k + 4 * j));
  }
  // The highest combination, 19, starts its last palette at word 84, so 88 words are just enough.
  for (int w = 0; w < 88; ++w) t.words.push_back(static_cast<uint16_t>(0x1000 + w));
  return t;
}

std::vector<uint8_t> make_header(uint8_t old_licensee, const char* new_licensee, uint8_t checksum, char fourth) {
  std::vector<uint8_t> rom(0x150, 0);
  rom[0x14B] = old_licensee;
  rom[0x144] = static_cast<uint8_t>(new_licensee[0]);
  rom[0x145] = static_cast<uint8_t>(new_licensee[1]);
  rom[0x137] = static_cast<uint8_t>(fourth);
  // The other title bytes are zero, so this byte and the fourth letter alone make the sum. It
  // wraps as a byte: 0x46 with 'X' stores 0xEE, and 0xEE + 0x58 is 0x146.
  rom[0x134] = static_cast<uint8_t>(checksum - fourth);
  return rom;
}

TEST(CompatColourisation, LookupRules) {
  const TestTables tables = make_test_tables();
  const QVCompatTables view = tables.view();
  // An old licensee of 0x33 defers to the two-character code, which must then be 01. The old
  // licensee byte is at 0x14B, so 0x14C is the smallest size that finds an entry. Checksum 200
  // stops at entry 10, which needs no letter, while 201 first occurs at entry 67 and needs a
  // matching fourth letter.
  const struct {
    const char* name;
    uint8_t old_licensee;
    const char* new_licensee;
    uint8_t checksum;
    char fourth;
    uint64_t size;
    uint8_t id;
  } cases[] = {
      {"entry_3", 0x01, "00", 103, 'Q', 0x150, 3},
      {"new_licensee_01", 0x33, "01", 103, 'Q', 0x150, 3},
      {"new_licensee_other", 0x33, "02", 103, 'Q', 0x150, 0},
      {"other_licensee", 0x02, "01", 103, 'Q', 0x150, 0},
      {"header_too_short", 0x01, "00", 103, 'Q', 0x14B, 0},
      {"header_just_long_enough", 0x01, "00", 103, 'Q', 0x14C, 3},
      {"no_entry", 0x01, "00", 250, 'Q', 0x150, 0},
      {"first_entry_wins", 0x01, "00", 200, 'C', 0x150, 10},
      {"late_entry_needs_letter", 0x01, "00", 201, 'Q', 0x150, 0},
      {"late_entry_letter_c", 0x01, "00", 201, 'C', 0x150, 67 % 20},
      {"late_entry_letter_e", 0x01, "00", 201, 'E', 0x150, 69 % 20},
  };
  for (const auto& c : cases) {
    const std::vector<uint8_t> rom = make_header(c.old_licensee, c.new_licensee, c.checksum, c.fourth);
    EXPECT_EQ(compat_palette_id(&view, rom.data(), c.size), c.id) << c.name;
  }
  EXPECT_EQ(compat_palette_id(&view, nullptr, 0), 0);
}

TEST(CompatColourisation, LoadsTheCombinationIntoPaletteRam) {
  const TestTables tables = make_test_tables();
  const QVCompatTables view = tables.view();
  QVPpu ppu_storage{};
  // Id 20 is past the 20 combinations and falls back to combination 0. Combination 5 uses words
  // 20, 24 and 28, so object palette 0 begins with 0x1014, object palette 1 with 0x1018 and the
  // background with 0x101C.
  for (const auto& [id, combo] : {std::pair{5, 5}, std::pair{19, 19}, std::pair{20, 0}}) {
    compat_load_palettes(&ppu_storage, &view, static_cast<uint8_t>(id));
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(palette_word(ppu_storage.obj_palette_ram, 0, c), 0x1000 + 4 * combo + c) << id;
      EXPECT_EQ(palette_word(ppu_storage.obj_palette_ram, 1, c), 0x1000 + 4 * combo + 4 + c) << id;
      EXPECT_EQ(palette_word(ppu_storage.bg_palette_ram, 0, c), 0x1000 + 4 * combo + 8 + c) << id;
    }
  }
}

// The shipped tables colour every cartridge with the monochrome shades.
TEST(CompatColourisation, SystemTablesGiveTheShades) {
  const std::vector<uint8_t> rom = make_header(0x01, "00", 0x46, 'X');
  EXPECT_EQ(compat_palette_id(&compat_system_tables, rom.data(), rom.size()), 0);
  QVPpu ppu_storage{};
  // Id 0 is also the answer when no entry matches, so its combination has to hold usable shades.
  compat_load_palettes(&ppu_storage, &compat_system_tables, 0);
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(palette_word(ppu_storage.bg_palette_ram, 0, c), kShades555[c]);
    EXPECT_EQ(palette_word(ppu_storage.obj_palette_ram, 1, c), kShades555[c]);
  }
}

}  // namespace
