// Where the full tile-set loader of bank 51 stands: its 27 bytes from 67BD in
// the order of its steps, the call of 00:1783 at 67D4, the monochrome set
// right behind it, and the translated unit.

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

// Pins the loader's bytes, labels and translated region to fixed addresses, so a shifted or
// reordered instruction shows up as a mismatch.
constexpr uint8_t kBank = 0x51;
constexpr uint8_t LDH_FROM = 0xF0, AND_A = 0xA7, JR_Z = 0x28, LD_HL = 0x21, LD_BC = 0x01, LD_A = 0x3E, LD_TO = 0xEA,
                  CALL = 0xCD, RET = 0xC9;

TEST(FullTileSetLoaderLayout, LoaderInItsOrder) {
  // The second label is also the loader's end: 67BD + 1B (27 bytes) = 67D8, the address the
  // monochrome path loads into HL.
  expect_labels_at(kBank, {{0x67BD, load_model_full_tile_set}, {0x67D8, full_tile_set_monochrome}});
  // The jump is listed by its target, not its raw byte: a displacement of 0F from the next
  // instruction at 67C2 gives 67D1.
  expect_fixed_operands(kBank, {
                                   {0x67BD, 0x67BD, LDH_FROM, 0xFE, "h_kqv_flag"},
                                   {0x67BD, 0x67C0, JR_Z, 0x67D1, "the monochrome model"},
                                   {0x67BD, 0x67C2, LD_HL, 0x6583, "bank 11's plain stream"},
                                   {0x67BD, 0x67C5, LD_BC, 0x8000, "from 8000"},
                                   {0x67BD, 0x67C8, LD_A, 0x11, "bank 11"},
                                   {0x67BD, 0x67CA, LD_TO, w_load_bank, "w_load_bank"},
                                   {0x67BD, 0x67CD, CALL, 0x2BCC, "the colour set decoded"},
                                   {0x67BD, 0x67D1, LD_HL, 0x67D8, "the two-plane stream behind the loader"},
                                   {0x67BD, 0x67D4, CALL, 0x1783, "into 8000-97FF"},
                               });
  // These one-byte instructions have no operand and fill the gaps at 67BF, 67D0 and 67D7; with the
  // table above, all 27 bytes are covered.
  expect_fixed_instructions({{0x67BD, 0x67BF, AND_A, "the flag tested for non-zero"},
                             {0x67BD, 0x67D0, RET, "the colour model's return"},
                             {0x67BD, 0x67D7, RET, "the monochrome model's return, the 27th byte"}},
                            kBank);
}

TEST(FullTileSetLoaderLayout, TranslatedUnit) {
  // The inner addresses are the two calls, the RET after each, and 67D1, where the monochrome
  // branch lands.
  expect_translated_regions(kBank, {{"body", 0x67BD, {0x67CD, 0x67D0, 0x67D1, 0x67D4, 0x67D7}}});
}

}  // namespace
