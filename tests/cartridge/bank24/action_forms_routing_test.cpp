// The translated functions of the player's forms in bank 24: each region's
// entry functions, exactly, and the function that each listed address is
// dispatched to, read from the generated sources. Each form's block lists its
// own regions and rows.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/generated_units.h"

namespace {

// A region and every entry function that forwards to it (its own among them).
struct RegionEntries {
  const char* region;
  std::set<uint16_t> entries;
};

const RegionEntries kRegions[] = {
    // The shared tail routines: each region's routine entry, and the generic
    // entry set's functions on table bytes, operand bytes and instructions.
    {"body_24_68c1", {0x68C1, 0x68C3, 0x68C5, 0x68CD, 0x68E0, 0x68F6}},
    {"body_24_68fe", {0x68FE, 0x690D, 0x690E, 0x690F, 0x691C, 0x6921, 0x692B, 0x693E, 0x6951, 0x6959, 0x695A,
                      0x695E, 0x6960}},
    {"body_24_6968", {0x6968, 0x6969, 0x696A, 0x696B, 0x696C, 0x696D, 0x696E, 0x6989, 0x6997}},
    {"body_24_699f", {0x699F, 0x69A0, 0x69A7, 0x69AF, 0x69C2}},
    {"body_24_69e0", {0x69E0, 0x69E3, 0x69E4, 0x69E8, 0x6A15}},
    {"body_24_6a1c", {0x6A1C, 0x6A1F, 0x6A21, 0x6A27, 0x6A2D, 0x6A2E, 0x6A4E, 0x6A4F, 0x6A59}},
    {"body_24_6a61", {0x6A61, 0x6A62, 0x6A64, 0x6A68, 0x6A6C}},
    {"body_24_6a85", {0x6A85, 0x6A8C, 0x6AB1}},
    {"body_24_6ab9", {0x6AB9, 0x6ABA, 0x6ABD, 0x6AC2, 0x6AC7, 0x6ACD, 0x6AE0}},
    {"body_24_6af2", {0x6AF2, 0x6AF6, 0x6AFB, 0x6AFC, 0x6B0E, 0x6B20, 0x6B21}},
    {"body_24_6b2b", {0x6B2B, 0x6B2E, 0x6B31, 0x6B36, 0x6B39, 0x6B3E, 0x6B41, 0x6B66}},
    {"body_24_6b72", {0x6B72, 0x6B78, 0x6B7A, 0x6B7B, 0x6B7E}},
    {"body_24_6baf", {0x6BAF, 0x6BB2, 0x6BB7, 0x6BBF, 0x6BCD}},
    {"body_24_6be2", {0x6BE2, 0x6BE3, 0x6BE7, 0x6BF6, 0x6C13, 0x6C15}},
    {"body_24_6c1d", {0x6C1D, 0x6C1E, 0x6C1F, 0x6C21, 0x6C28, 0x6C3E, 0x6C4F}},
    {"body_24_6c57", {0x6C57, 0x6C58, 0x6C5B, 0x6C60, 0x6C65, 0x6C79}},
    {"body_24_6c8d", {0x6C8D, 0x6C8E, 0x6C94, 0x6C9C, 0x6CCA, 0x6CCD}},
    {"body_24_6cd2", {0x6CD2, 0x6CD3, 0x6CD4, 0x6CD6, 0x6CFC}},
    {"body_24_6d04", {0x6D04, 0x6D06, 0x6D07, 0x6D08, 0x6D31}},
    {"body_24_6d39", {0x6D39, 0x6D3A, 0x6D3B, 0x6D48, 0x6D63}},
    {"body_24_6d6b", {0x6D6B, 0x6D6C, 0x6D6E, 0x6D71, 0x6D76, 0x6D82, 0x6D84, 0x6DA9}},
    {"body_24_6db9", {0x6DB9, 0x6DBF}},
    {"body_24_6dc9", {0x6DC9, 0x6DCD}},
    {"body_24_6dd9", {0x6DD9, 0x6DDA}},
    // The still form.
    {"body_24_54d9", {0x54D9}},
    {"body_24_5525", {0x5525}},
};

TEST(ActionFormsRouting, EachRegionHasExactlyItsEntryFunctions) {
  for (const RegionEntries& r : kRegions) {
    EXPECT_EQ(forwarders_of_region(0x24, r.region), r.entries) << r.region;
  }
}

// Every entry function in 24:68C1-6DEF is one the tails' regions list: their
// 24 routine entries and the 117 others; 6DB6 has its own translation.
TEST(ActionFormsRouting, TheTailRoutinesHaveTheirTwentyFourEntriesAndOneHundredSeventeenOthers) {
  const auto in_tails = [](uint16_t address) { return address >= 0x68C1 && address <= 0x6DEF; };
  std::set<uint16_t> listed, defined;
  for (const RegionEntries& r : kRegions) {
    for (const uint16_t address : r.entries) {
      if (in_tails(address)) listed.insert(address);
    }
  }
  for (const uint16_t address : generated_functions_of_bank(0x24, " {")) {
    if (in_tails(address) && address != 0x6DB6) defined.insert(address);
  }
  EXPECT_EQ(defined, listed);
  EXPECT_EQ(listed.size(), 24u + 117u);
  EXPECT_EQ(generated_functions_of_bank(0x24, " {").count(0x6DB6), 1u) << "the stand-alone translation from 6DB6";
}

struct Routing {
  int first, last;  // bank-24 addresses, each dispatched to
  const char* function;
};

const Routing kRoutings[] = {
    // The tails: an instruction resumes in the forwarder at or below it; the
    // store and the return after 6DB6 in its own translation.
    {0x68C8, 0x68C8, "func_24_68c5"},
    {0x68E3, 0x68E3, "func_24_68e0"},
    {0x6D86, 0x6D86, "func_24_6d84"},
    {0x6DB4, 0x6DB4, "func_24_6da9"},
    {0x6DB7, 0x6DB8, "func_24_6db6"},
    {0x6DEF, 0x6DEF, "func_24_6dda"},
    // The still form.
    {0x54DB, 0x54DB, "func_24_54d9"},
    {0x555D, 0x555D, "func_24_5525"},
};

TEST(ActionFormsRouting, EachAddressIsDispatchedToItsFunction) {
  for (const Routing& r : kRoutings) {
    for (int address = r.first; address <= r.last; ++address) {
      EXPECT_EQ(dispatched_function(0x24, address), r.function) << std::hex << "24:" << address;
    }
  }
}

}  // namespace
