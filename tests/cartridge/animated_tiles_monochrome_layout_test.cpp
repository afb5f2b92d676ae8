// Where the monochrome model's animated tile page loader stands in bank 4B:
// 4000-401D, the two copies through 00:1ACD in the order of its steps, the
// page table it reads, and its translated unit.

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

constexpr uint8_t kBank = 0x4B;
constexpr uint8_t LD_DE = 0x11, LD_B = 0x06, CALL = 0xCD, LD_HL = 0x21, RET = 0xC9;

// The page's address first (4000-4009), then the page into w_anim_tiles and
// its first 64 bytes into 9000; the return is the span's last byte.
TEST(AnimatedTilesMonochromeLayout, LoaderInItsOrder) {
  expect_fixed_operands(kBank, {
                                   {0x4000, 0x400A, LD_DE, w_anim_tiles, "w_anim_tiles"},
                                   {0x4000, 0x400D, LD_B, 0x00, "256 bytes"},
                                   {0x4000, 0x400F, CALL, 0x1ACD, "the page copied"},
                                   {0x4000, 0x4012, LD_HL, w_anim_tiles, "from w_anim_tiles"},
                                   {0x4000, 0x4015, LD_DE, 0x9000, "to the tiles at 9000"},
                                   {0x4000, 0x4018, LD_B, 0x40, "one frame"},
                                   {0x4000, 0x401A, CALL, 0x1ACD, "the first frame shown"},
                               });
  expect_fixed_instructions({{0x4000, 0x401D, RET, "the loader's return"}}, kBank);
  expect_labels_at(kBank, {{0x4000, load_anim_tiles_page_monochrome}, {0x6800, anim_tile_pages_monochrome}});
}

TEST(AnimatedTilesMonochromeLayout, TranslatedUnit) { expect_translated_regions(kBank, {{"body", 0x4000, {}}}); }

}  // namespace
