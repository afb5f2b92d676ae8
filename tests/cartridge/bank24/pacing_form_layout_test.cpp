// Where the pacing form's code of bank 24 (24:5116-54D8) starts its
// instructions: the calls that the home bank's trampolines list as their
// callers, the tail routines' call sites, the entries the form's states and
// other banks reach; the translations that begin on operand bytes; and the
// functions the dispatch tables name for them.

#include "support/code_layout.h"
#include "support/generated_units.h"

namespace {

constexpr int kBank = 0x24;

// Each routine of the form starts where its callers and the state table enter
// it, on one straight run from 5117 or 5317, and each call listed is made
// there.
TEST(PacingFormLayout, CallsAndEntriesStartWhereOthersFixThem) {
  expect_fixed_operands(kBank, {
      {0x5117, 0x5117, 0xCD, 0x68C5, "state 0xB0's walk cycle"},
      {0x5117, 0x5298, 0xCD, 0x6DD9, "state 0xB1's sound repeat"},
      {0x5117, 0x529B, 0xCD, 0x68C5, "state 0xB1's walk cycle"},
      {0x5117, 0x5231, 0xCD, 0x2A90, "the walk step left"},
      {0x5117, 0x523D, 0xCD, 0x2AA4, "the walk step right"},
      {0x5117, 0x52C3, 0xC3, 0x5249, "the pause's turn into state 0xB0"},
      {0x5317, 0x5317, 0xCD, 0x692B, "state 0xB3's flutter"},
      {0x5317, 0x532A, 0xCD, 0x0D73, "state 0xB3's head probe"},
      {0x5317, 0x53A1, 0xC3, 0x5249, "state 0xB3's landing"},
      {0x5317, 0x53A9, 0xCD, 0x2939, "state 0xB3's steering"},
      {0x5317, 0x53D3, 0xCD, 0x6D71, "the release's start of the second sprite"},
      {0x5317, 0x53FC, 0xCA, 0x5249, "the end of state 0xB4"},
      {0x5317, 0x543B, 0xCD, 0x6DB9, "the second sprite's move left"},
      {0x5317, 0x5441, 0xCD, 0x6DC9, "the second sprite's move right"},
      {0x5317, 0x544A, 0xCD, 0x692B, "state 0xB5's flutter"},
      {0x5317, 0x54C1, 0xC3, 0x5249, "state 0xB5's landing"},
      {0x5317, 0x54C9, 0xCD, 0x294D, "state 0xB5's step"},
  });
  // The handlers, the routines and entries of states 0xB0-0xB5, the far entry
  // of the bounce, the air states' tails and landings, the second sprite's
  // update and its parts.
  expect_instruction_starts(kBank, 0x5117,
                            {0x5124, 0x5169, 0x5188, 0x518F, 0x51BE, 0x51CA, 0x51FA, 0x5208, 0x5241, 0x5249, 0x5298,
                             0x52A8, 0x52BB, 0x52C6, 0x52DD, 0x5317});
  expect_instruction_starts(kBank, 0x5317,
                            {0x533C, 0x5376, 0x53A4, 0x53B9, 0x5400, 0x5412, 0x5427, 0x544A, 0x545C, 0x5496, 0x54C4,
                             0x54D9});
  // The jump that ends the routine before the form, whose last byte 5116 the
  // handler's region begins on.
  expect_fixed_instructions({{0x50D4, 0x5114, 0xC3, "the jump before state 0xB0's handler"}}, kBank);
}

// Each frame's store that a translation of its own holds a second time
// follows a load of the frame whose operand begins that translation: LD A,4
// (INC B) in the entries of states 0xB0, 0xB1, 0xB3 and 0xB4, LD A,10 (LD
// A,(BC)) in the release; the regions that begin on 5116 and 54C3 fall in
// step too.
TEST(PacingFormLayout, TranslationsFromOperandBytesFallInStep) {
  struct FrameLoad {
    uint16_t load;
    uint8_t frame;
  };
  for (const FrameLoad& f : {FrameLoad{0x51B8, 4}, {0x51F4, 4}, {0x5292, 4}, {0x5311, 4}, {0x53F2, 10}}) {
    SCOPED_TRACE(testing::Message() << std::hex << f.load);
    EXPECT_TRUE(starts_instruction(f.load < 0x5317 ? 0x5117 : 0x5317, f.load, kBank));
    EXPECT_EQ(std::vector<uint8_t>({rom_byte(kBank, f.load), rom_byte(kBank, f.load + 1), rom_byte(kBank, f.load + 2),
                                    rom_byte(kBank, f.load + 3), rom_byte(kBank, f.load + 4), rom_byte(kBank, f.load + 5)}),
              std::vector<uint8_t>({0x3E, f.frame, 0xEA, 0x4A, 0xC7, 0xC9}));
  }
  expect_fall_back_in_step(kBank, {{0x5114, 0x5116}, {0x51B8, 0x51B9}, {0x51F4, 0x51F5}, {0x5292, 0x5293},
                                   {0x5311, 0x5312}, {0x53F2, 0x53F3}, {0x54C1, 0x54C3}});
}

struct Routing {
  uint16_t first, last;  // each instruction start between them dispatched to `function`
  const char* function;
};

// The entry functions of the form's regions and the translations of their own,
// as the dispatch tables name them.
TEST(PacingFormLayout, DispatchRowsNameTheFormsFunctions) {
  const Routing routings[] = {
      {0x5116, 0x5116, "func_24_5116"}, {0x5117, 0x5123, "func_24_5117"}, {0x5124, 0x51B8, "func_24_5124"},
      {0x51BA, 0x51BA, "func_24_51b9"}, {0x51BD, 0x51BD, "func_24_51b9"}, {0x51BE, 0x51F4, "func_24_5124"},
      {0x51F6, 0x51F6, "func_24_51f5"}, {0x51F9, 0x51F9, "func_24_51f5"}, {0x51FA, 0x5206, "func_24_51fa"},
      {0x5208, 0x5248, "func_24_5208"}, {0x5249, 0x5292, "func_24_5249"}, {0x5294, 0x5294, "func_24_5293"},
      {0x5297, 0x5297, "func_24_5293"}, {0x5298, 0x52A7, "func_24_5298"}, {0x52A8, 0x52C3, "func_24_52a8"},
      {0x52C6, 0x52DC, "func_24_52c6"}, {0x52DD, 0x5311, "func_24_52dd"}, {0x5313, 0x5313, "func_24_5312"},
      {0x5316, 0x5316, "func_24_5312"}, {0x5317, 0x53A1, "func_24_5317"}, {0x53A4, 0x53B8, "func_24_53a4"},
      {0x53B9, 0x53F2, "func_24_53b9"}, {0x53F4, 0x53F4, "func_24_53f3"}, {0x53F7, 0x53F7, "func_24_53f3"},
      {0x53F8, 0x53FF, "func_24_53b9"}, {0x5400, 0x5411, "func_24_5400"}, {0x5412, 0x5426, "func_24_5412"},
      {0x5427, 0x5449, "func_24_5427"}, {0x544A, 0x54C1, "func_24_544a"}, {0x54C3, 0x54C3, "func_24_54c3"},
      {0x54C4, 0x54D8, "func_24_54c4"},
  };
  for (const Routing& r : routings) {
    const uint16_t from = r.first < 0x5117 ? r.first : r.first < 0x5317 ? 0x5117 : 0x5317;
    for (uint32_t at = r.first; at <= r.last; ++at) {
      if (at != r.first && !starts_instruction(from, uint16_t(at), kBank)) continue;
      if (rom_byte(kBank, at) == 0x00 && at != r.first) continue;  // the gaps before the landings
      EXPECT_EQ(dispatched_function(kBank, int(at)), r.function) << std::hex << "24:" << at;
    }
  }
}

}  // namespace
