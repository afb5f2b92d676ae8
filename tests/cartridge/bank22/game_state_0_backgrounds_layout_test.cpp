// Where game state 0's background loaders and their data stand in banks 22
// and 3F: the routines' spans and the calls other pieces name, every stream
// at its address with its stored and decoded size, and the translated units.

#include <vector>

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

constexpr uint8_t kBank = 0x22;
constexpr uint8_t CALL = 0xCD, RET = 0xC9;

TEST(GameState0BackgroundsLayout, LoadersAtTheirAddresses) {
  expect_labels_at(kBank, {{0x427D, load_title_backgrounds}, {0x42E9, load_intro_backgrounds}});
  expect_fixed_instructions({{0x427D, 0x42E8, RET, "loader A's last byte"},
                             {0x42E9, 0x4360, RET, "loader B's last byte"}},
                            kBank);
  expect_fixed_operands(kBank, {{0x42E9, 0x4302, CALL, 0x0568, "the 9800 map through the far-call decoder"},
                                {0x42E9, 0x430B, CALL, 0x0568, "the 9C00 map through the far-call decoder"},
                                {0x5D9C, 0x5DC1, CALL, 0x106A, "the unreached bytes' call of the drawer"}});
}

// Each run-length stream ends where the next place begins and decodes to its
// window: the tile sets to 8000-97FF, every map to 32 x 32 cells.
TEST(GameState0BackgroundsLayout, StreamsFillTheirPlaces) {
  struct Stream {
    int bank;
    uint16_t first, last;
    size_t decoded;
  };
  const Stream streams[] = {
      {0x22, 0x43E1, 0x56A3, 0x1800}, {0x22, 0x56A4, 0x57A6, 0x400}, {0x22, 0x57A7, 0x5841, 0x400},
      {0x22, 0x5B42, 0x5C31, 0x400},  {0x22, 0x5C32, 0x5CDB, 0x400}, {0x22, 0x5CDC, 0x5D25, 0x400},
      {0x22, 0x5D26, 0x5D4A, 0x400},  {0x22, 0x5D4B, 0x5D80, 0x400}, {0x22, 0x5D81, 0x5D9B, 0x400},
      {0x3F, 0x4230, 0x54CE, 0x1800}, {0x3F, 0x54CF, 0x55BE, 0x400}, {0x3F, 0x55BF, 0x5608, 0x400},
      {0x3F, 0x5609, 0x5638, 0x400},  {0x3F, 0x5639, 0x5730, 0x400},
  };
  for (const Stream& s : streams) {
    const DecodedStream d = decode_stream(s.bank, s.first);
    EXPECT_EQ(d.end, s.last + 1) << std::hex << s.bank << ":" << s.first;
    EXPECT_EQ(d.bytes.size(), s.decoded) << std::hex << s.bank << ":" << s.first;
  }
}

// Every entry stub forwards to its loader's unit; those on operand bytes
// fall back in step at the instructions the dispatcher resumes.
TEST(GameState0BackgroundsLayout, TranslatedUnits) {
  const std::vector<uint16_t> a_stubs = {0x427E, 0x4282, 0x428F, 0x4290, 0x4298, 0x4299, 0x42A1,
                                         0x42A3, 0x42B0, 0x42B1, 0x42BD, 0x42C6, 0x42C7, 0x42D2,
                                         0x42DB, 0x42DC, 0x42E1, 0x42E2, 0x42E7};
  const std::vector<uint16_t> b_stubs = {0x42EA, 0x42FB, 0x4304, 0x430D, 0x430F, 0x431C, 0x431D, 0x4329, 0x4332,
                                         0x4333, 0x433E, 0x4347, 0x4348, 0x434D, 0x4353, 0x4354, 0x4360};
  expect_translated_regions(kBank, {{"body", 0x427D, a_stubs}, {"body", 0x42E9, b_stubs}});
  for (const auto& [from, stubs] : {std::pair{uint16_t(0x427D), a_stubs}, std::pair{uint16_t(0x42E9), b_stubs}}) {
    for (const uint16_t stub : stubs) {
      if (!starts_instruction(from, stub, kBank)) expect_fall_back_in_step(kBank, {{from, stub}});
    }
  }
}

}  // namespace
