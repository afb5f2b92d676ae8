// The routing of the generated dispatch tables for the player's control: the
// function that each listed cartridge address of a bank is dispatched to, read
// from the generated sources of the per-page dispatch functions.

#include <gtest/gtest.h>

#include "support/generated_units.h"

namespace {

struct Routing {
  int bank;
  int first, last;  // the addresses, each dispatched to
  const char* function;
};

const Routing kRoutings[] = {
    // Movement and services of bank 05. The band change up: the routine's
    // entry and RET, and the addresses past its operand byte 4266.
    {0x05, 0x4264, 0x4264, "func_05_4264"},
    {0x05, 0x426B, 0x427C, "func_05_4266"},
    {0x05, 0x427F, 0x427F, "func_05_427f"},
    // The state table: its start's bytes with the state region, the
    // translations of the table's bytes (40EA has none) and the jump to the
    // soft reset after it.
    {0x05, 0x409C, 0x40A2, "func_05_409b"},
    {0x05, 0x40CB, 0x40CB, "func_05_40cb"},
    {0x05, 0x40D2, 0x40D2, "func_05_40d2"},
    {0x05, 0x40EA, 0x40EA, ""},
    {0x05, 0x40EB, 0x40EB, "func_05_40eb"},
    {0x05, 0x40F0, 0x40F0, "func_05_40f0"},
    {0x05, 0x40FA, 0x40FA, "func_05_40fa"},
    {0x05, 0x4100, 0x4100, "func_05_4100"},
    {0x05, 0x4107, 0x4107, "func_05_4107"},
    {0x05, 0x4108, 0x4108, "func_05_4108"},
    // The instruction starts where a stream from an operand byte meets the
    // states' code again.
    {0x05, 0x4231, 0x4231, "func_05_4230"},
    {0x05, 0x4234, 0x4234, "func_05_4230"},
    {0x05, 0x443F, 0x443F, "func_05_443e"},
    {0x05, 0x4442, 0x4442, "func_05_443e"},
    {0x05, 0x457E, 0x457E, "func_05_457d"},
    {0x05, 0x4581, 0x4581, "func_05_457d"},
    {0x05, 0x4605, 0x4605, "func_05_4604"},
    {0x05, 0x4608, 0x4608, "func_05_4604"},
    {0x05, 0x4949, 0x4949, "func_05_4948"},
    {0x05, 0x494B, 0x494B, "func_05_494a"},
    {0x05, 0x494D, 0x494D, "func_05_494a"},
    {0x05, 0x4C05, 0x4C05, "func_05_4c04"},
    {0x05, 0x4C08, 0x4C08, "func_05_4c04"},
    {0x05, 0x4E99, 0x4E99, "func_05_4e98"},
    {0x05, 0x4E9C, 0x4E9C, "func_05_4e98"},
    {0x05, 0x4F3C, 0x4F3C, "func_05_4f3a"},
    {0x05, 0x4F3E, 0x4F3E, "func_05_4f3d"},
    {0x05, 0x4F41, 0x4F41, "func_05_4f3d"},
    // The turn-and-step routines; their copy of the left step stays with the
    // state region.
    {0x05, 0x624A, 0x624A, "func_05_624a"},
    {0x05, 0x6A2E, 0x6A2E, "func_05_6a2e"},
    {0x05, 0x6A47, 0x6A47, "func_05_6a47"},
    {0x05, 0x6A48, 0x6A4D, "func_05_6a48"},
    {0x05, 0x6A4E, 0x6A6A, "func_05_6a4e"},
    {0x05, 0x6A6B, 0x6A6B, "func_05_6a6b"},
    {0x05, 0x6A6C, 0x6A6C, "func_05_6a6c"},
    {0x05, 0x6255, 0x6255, "func_05_6255"},
    {0x05, 0x57A1, 0x57A1, "func_05_57a1"},
    {0x05, 0x57AE, 0x57AE, "func_05_57ae"},
    {0x05, 0x57B7, 0x57B7, "func_05_57b7"},
    // The sounds, the footstep's body decoding from 6F8A.
    {0x05, 0x6F8F, 0x6F8F, "func_05_6f8f"},
    {0x05, 0x6FAD, 0x6FAD, "func_05_6fad"},
    {0x05, 0x6FB6, 0x6FB6, "func_05_6fb6"},
    {0x05, 0x6FDC, 0x6FDC, "func_05_6fdc"},
    {0x05, 0x6FEA, 0x6FEA, "func_05_6fea"},
    // The position steps: the second translations from operand bytes, and
    // where they meet the real instructions, the bodies.
    {0x05, 0x75ED, 0x75ED, "func_05_75ed"},
    {0x05, 0x75F4, 0x75F4, "func_05_75f4"},
    {0x05, 0x7621, 0x7621, "func_05_7621"},
    {0x05, 0x7622, 0x7622, "func_05_7622"},
    {0x05, 0x7625, 0x7625, "func_05_7622"},
    {0x05, 0x7638, 0x7638, "func_05_7638"},
    {0x05, 0x7639, 0x7639, "func_05_7639"},
    {0x05, 0x763C, 0x763C, "func_05_7639"},
    {0x05, 0x7649, 0x7649, "func_05_7649"},
    {0x05, 0x7671, 0x7671, "func_05_7671"},
    // The band of the player's Y, the shake with its state 0x22 and the
    // flashing, whose body begins on the displacement at 78AF.
    {0x05, 0x77CA, 0x77CA, "func_05_77ca"},
    {0x05, 0x77D2, 0x77D2, "func_05_77d2"},
    {0x05, 0x77ED, 0x77ED, "func_05_77ed"},
    {0x05, 0x7842, 0x7842, "func_05_7842"},
    {0x05, 0x7843, 0x7843, "func_05_7841"},
    {0x05, 0x7847, 0x7847, "func_05_7841"},
    {0x05, 0x78AF, 0x78AF, "func_05_78af"},
    {0x05, 0x78B0, 0x78B0, "func_05_78b0"},
    // The step tables' bytes decoded as instructions.
    {0x05, 0x7AEA, 0x7AEA, "func_05_7aea"},
    {0x05, 0x7B01, 0x7B01, "func_05_7b01"},
    {0x05, 0x7B12, 0x7B12, "func_05_7b12"},
    {0x05, 0x7B13, 0x7B13, "func_05_7b13"},
    // The animation steps: a body named on a table or operand byte holds its
    // routine's entry, the address past the name runs the body's decode.
    {0x05, 0x7049, 0x7049, "func_05_7049"},
    {0x05, 0x70C1, 0x70C1, "func_05_70c0"},
    {0x05, 0x70C8, 0x70C8, "func_05_70c8"},
    {0x05, 0x7309, 0x7309, "func_05_7308"},
    {0x05, 0x733C, 0x733C, "func_05_733c"},
    {0x05, 0x7368, 0x7368, "func_05_7368"},
    {0x05, 0x7394, 0x7394, "func_05_7393"},
    {0x05, 0x739B, 0x739B, "func_05_739b"},
    {0x05, 0x7527, 0x7527, "func_05_7526"},
    {0x05, 0x755F, 0x755F, "func_05_755e"},
    {0x05, 0x7563, 0x7563, "func_05_7563"},
    // The exit's countdown, the level's end, the entry of state 0x16 and the
    // bobbing: their entries on operand bytes take the addresses after them.
    {0x05, 0x490C, 0x4911, "func_05_490c"},
    {0x05, 0x4913, 0x4920, "func_05_4912"},
    {0x05, 0x4923, 0x4930, "func_05_4921"},
    {0x05, 0x4931, 0x4931, "func_05_4931"},
    {0x05, 0x4939, 0x4941, "func_05_4939"},
    {0x05, 0x4944, 0x4945, "func_05_4942"},
    {0x05, 0x41A9, 0x41A9, "func_05_41a9"},
    {0x05, 0x41AE, 0x41AE, "func_05_41ae"},
    {0x05, 0x4280, 0x4280, "func_05_4280"},
    {0x05, 0x4285, 0x42B3, "func_05_4281"},
    {0x05, 0x42C4, 0x42CA, "func_05_42c3"},
    {0x05, 0x42F3, 0x42F3, "func_05_42f3"},
    {0x05, 0x5018, 0x5018, "func_05_5018"},
    {0x05, 0x501A, 0x502C, "func_05_5019"},
    {0x05, 0x502E, 0x5037, "func_05_502d"},
    {0x05, 0x5083, 0x5083, "func_05_5083"},
    {0x05, 0x5086, 0x509B, "func_05_5084"},
    {0x05, 0x50DE, 0x50E9, "func_05_50cd"},
    {0x05, 0x5108, 0x5115, "func_05_5106"},
    {0x05, 0x511A, 0x511A, "func_05_5116"},
    {0x05, 0x511D, 0x511F, "func_05_511b"},
    {0x05, 0x5122, 0x5122, "func_05_511b"},
    // 5120 and 5121, inside the level end's last instruction, are entries of
    // the state region, which translates its bytes from there.
    {0x05, 0x5120, 0x5120, "func_05_5120"},
    {0x05, 0x5121, 0x5121, "func_05_5121"},
    // The waiting states of bank 24.
    {0x24, 0x40DF, 0x40DF, "func_24_40df"},
    {0x24, 0x4120, 0x4120, "func_24_411c"},
    {0x24, 0x4157, 0x4157, "func_24_4153"},
    {0x24, 0x4173, 0x4173, "func_24_4173"},
    {0x24, 0x4195, 0x4195, "func_24_4195"},
    {0x24, 0x41AE, 0x41AE, "func_24_41ae"},
    {0x24, 0x41B8, 0x41CB, "func_24_41b8"},
    // The held and release states and the held-by-object sequence of bank
    // 24: state 0x8B in the body that begins on 45DE's last byte, the
    // sequence's entry through the vector, state 0xAD in the body that begins
    // on the hop table.
    {0x24, 0x45EE, 0x45EE, "func_24_45ee"},
    {0x24, 0x4E49, 0x4E49, "func_24_4e49"},
    {0x24, 0x5090, 0x5090, "func_24_5090"},
    // The timed forms of bank 24: the tile swap's vector 4C54 goes to the entry
    // on the operand byte before it, the handlers and far entries to their own.
    {0x24, 0x4C54, 0x4C54, "func_24_4c4d"},
    {0x24, 0x47E1, 0x47E1, "func_24_47e1"},
    {0x24, 0x465A, 0x465A, "func_24_465a"},
    {0x24, 0x4813, 0x4813, "func_24_4813"},
    {0x24, 0x4CB1, 0x4CB1, "func_24_4cb1"},
    // The throws' poses, the holds of an object and the special floors'
    // handlers, each in a translation of its own (two of them from the last
    // operand byte of the jump before), the funcs on operand bytes; the
    // pushes, the carries and their side steps.
    {0x05, 0x557A, 0x557A, "func_05_557a"},
    {0x05, 0x5591, 0x5591, "func_05_5591"},
    {0x05, 0x5592, 0x5592, "func_05_5592"},
    {0x05, 0x55DB, 0x55DB, "func_05_55db"},
    {0x05, 0x560B, 0x560B, "func_05_560b"},
    {0x05, 0x566F, 0x566F, "func_05_566f"},
    {0x05, 0x581E, 0x581E, "func_05_581e"},
    {0x05, 0x5B6C, 0x5B6C, "func_05_5b6c"},
    {0x05, 0x5D4B, 0x5D4B, "func_05_5d4b"},
    {0x05, 0x5D89, 0x5D89, "func_05_5d89"},
    {0x05, 0x5D8A, 0x5D8A, "func_05_5d8a"},
    {0x05, 0x5E10, 0x5E10, "func_05_5e10"},
    {0x05, 0x5E68, 0x5E68, "func_05_5e68"},
    {0x05, 0x5EAE, 0x5EAE, "func_05_5eae"},
    {0x05, 0x769E, 0x769E, "func_05_769e"},
    {0x05, 0x7748, 0x7748, "func_05_7748"},
    {0x05, 0x7756, 0x7756, "func_05_7756"},
    {0x05, 0x795A, 0x795A, "func_05_795a"},
    {0x05, 0x79C9, 0x79C9, "func_05_79c9"},
    {0x05, 0x79CE, 0x79CE, "func_05_79ce"},
    {0x05, 0x7A02, 0x7A02, "func_05_7a02"},
    {0x05, 0x7A36, 0x7A36, "func_05_7a36"},
    // States 0x83-0x88 of bank 24: the entries and handlers, the handlers of
    // states 0x86-0x88 in the body of state 0x84, and the operand of the
    // frame's load in the entry of state 0x85 decoded as DEC B.
    {0x24, 0x41CC, 0x41CC, "func_24_41cc"},
    {0x24, 0x41FE, 0x41FE, "func_24_41fe"},
    {0x24, 0x4251, 0x4251, "func_24_4251"},
    {0x24, 0x42F6, 0x42F6, "func_24_42f6"},
    {0x24, 0x4329, 0x4329, "func_24_4329"},
    {0x24, 0x432E, 0x432E, "func_24_432e"},
    {0x24, 0x440C, 0x440C, "func_24_440c"},
    {0x24, 0x4450, 0x4450, "func_24_4450"},
    {0x24, 0x448B, 0x448B, "func_24_448b"},
    {0x24, 0x450C, 0x450C, "func_24_450c"},
    // Bank 20's level collision: the probes' entries, the clear-and-return that
    // nothing reaches, the mode entries, the dispatch, the wall queries' region
    // from the jump's last byte, the level set-up, the result tails after the
    // unreached jump's operands; the first and last table blocks' two
    // instructions.
    {0x20, 0x4000, 0x4000, "func_20_4000"},
    {0x20, 0x4011, 0x4011, "func_20_4011"},
    {0x20, 0x4087, 0x4088, "func_20_4087"},
    {0x20, 0x4089, 0x4089, "func_20_4089"},
    {0x20, 0x4186, 0x4186, "func_20_4186"},
    {0x20, 0x454E, 0x454E, "func_20_454e"},
    {0x20, 0x457A, 0x457A, "func_20_457a"},
    {0x20, 0x459B, 0x459B, "func_20_459b"},
    {0x20, 0x460E, 0x460E, "func_20_460e"},
    {0x20, 0x4698, 0x4698, "func_20_4698"},
    {0x20, 0x46C6, 0x46C6, "func_20_46c6"},
    {0x20, 0x46D9, 0x46D9, "func_20_46d9"},
    {0x20, 0x46EB, 0x46EB, "func_20_46eb"},
    {0x20, 0x46F9, 0x46F9, "func_20_46f9"},
    {0x20, 0x470B, 0x470B, "func_20_470b"},
    {0x20, 0x4719, 0x4719, "func_20_4719"},
    {0x20, 0x4727, 0x4727, "func_20_4727"},
    {0x20, 0x4731, 0x4731, "func_20_4731"},
    {0x20, 0x473A, 0x473A, "func_20_473a"},
    {0x20, 0x473B, 0x473B, "func_20_473b"},
    {0x20, 0x474B, 0x474B, "func_20_474b"},
    {0x20, 0x4763, 0x4763, "func_20_4763"},
    {0x20, 0x4778, 0x4778, "func_20_4778"},
    {0x20, 0x4794, 0x4794, "func_20_4794"},
    {0x20, 0x47A8, 0x47A8, ""},
    {0x20, 0x47A9, 0x47AA, "func_20_47a9"},
    {0x20, 0x47AB, 0x47AB, "func_20_47ab"},
    {0x20, 0x47BC, 0x47BC, "func_20_47bc"},
    {0x20, 0x47ED, 0x47ED, "func_20_47ed"},
    {0x20, 0x5766, 0x5767, "func_20_5766"},
    {0x20, 0x6D92, 0x6D93, "func_20_6d92"},
};

TEST(PlayerDispatchRouting, AddressesGoToTheFunctionsThatHoldThem) {
  for (const Routing& routing : kRoutings) {
    for (int address = routing.first; address <= routing.last; ++address) {
      const std::string function = dispatched_function(routing.bank, address);
      // An address inside an instruction has no row of its own.
      if (function.empty() && address != routing.first) continue;
      EXPECT_EQ(function, routing.function) << std::hex << routing.bank << ":" << address;
    }
  }
}

}  // namespace
