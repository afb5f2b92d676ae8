// The screen graphics loaders of banks 11, 12 and 15 as the image lays them
// out: the units that translate each bank's real code and the instruction
// starts of each, the bytes and instructions that other code fixes, and the
// graphics data that the loaders read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/code_layout.h"
#include "support/generated_units.h"
#include "support/screen_graphics.h"

namespace {

struct Span {
  uint16_t first, last;
};

// A unit ("body" or "func" at its address) and the real instructions it holds.
struct Unit {
  const char* kind;
  uint16_t address;
  std::vector<Span> spans;
  int starts;
};

struct BankUnits {
  int bank;
  std::vector<Unit> units;
  int starts;
};

const std::vector<BankUnits> kBanks = {
    {0x11,
     {{"body", 0x4000, {{0x4000, 0x4003}, {0x400A, 0x400D}, {0x4026, 0x4033}}, 10},
      {"body", 0x4032, {{0x4034, 0x4037}, {0x4046, 0x4072}, {0x407C, 0x407F}, {0x4086, 0x40AA}, {0x40AF, 0x40D5},
                        {0x40E0, 0x40F4}, {0x411D, 0x412E}, {0x4137, 0x4140}, {0x4145, 0x417D}, {0x4188, 0x4190},
                        {0x41D3, 0x41DF}, {0x41E6, 0x41FE}, {0x4205, 0x4219}, {0x4223, 0x4235}, {0x423A, 0x424B},
                        {0x4290, 0x429E}, {0x42A5, 0x42EB}, {0x4308, 0x432D}, {0x4340, 0x435B}, {0x4364, 0x4383},
                        {0x438A, 0x439B}, {0x43B4, 0x43CF}}, 204},
      {"body", 0x4071, {{0x4073, 0x407B}, {0x40F5, 0x4107}, {0x410E, 0x411C}, {0x421A, 0x4222}, {0x429F, 0x42A4},
                        {0x42EC, 0x4307}}, 31},
      {"body", 0x40D5, {{0x40D6, 0x40D9}}, 2},
      {"body", 0x412F, {{0x412F, 0x4132}}, 2},
      {"body", 0x417E, {{0x417E, 0x4181}}, 2},
      {"body", 0x4191, {{0x4191, 0x41A1}}, 7},
      {"func", 0x41A2, {{0x41A2, 0x41A6}}, 3},
      {"body", 0x41AC, {{0x41B3, 0x41B6}}, 2},
      {"body", 0x41B8, {{0x41BB, 0x41CA}}, 6},
      {"body", 0x41CB, {{0x41CB, 0x41CE}}, 2},
      {"body", 0x424C, {{0x424C, 0x4253}, {0x4260, 0x4266}}, 7},
      {"body", 0x4267, {{0x4267, 0x426D}}, 3},
      {"body", 0x426E, {{0x426E, 0x4274}}, 3},
      {"body", 0x4275, {{0x4275, 0x427E}}, 4},
      {"body", 0x427F, {{0x427F, 0x4285}}, 3},
      {"body", 0x4286, {{0x4286, 0x428F}}, 4},
      {"body", 0x432E, {{0x432E, 0x433F}}, 7},
      {"body", 0x435B, {{0x435C, 0x4360}}, 2},
      {"func", 0x4360, {{0x4361, 0x4363}}, 1},
      {"func", 0x4384, {{0x4384, 0x4389}}, 2},
      {"func", 0x439C, {{0x439C, 0x43A1}}, 2},
      {"body", 0x43A0, {{0x43A2, 0x43A7}}, 2},
      {"body", 0x43A6, {{0x43A8, 0x43AD}}, 2},
      {"func", 0x43AE, {{0x43AE, 0x43B3}}, 2},
      {"func", 0x43D0, {{0x43D0, 0x43D5}}, 2},
      {"body", 0x43D4, {{0x43D6, 0x43DB}}, 2},
      {"body", 0x43DB, {{0x43DC, 0x43E1}}, 2},
      {"body", 0x43E0, {{0x43E2, 0x43E7}}, 2},
      {"body", 0x752D, {{0x752F, 0x7576}}, 46}},
     369},
    {0x12,
     {{"body", 0x4000, {{0x4000, 0x4003}}, 2},
      {"body", 0x400B, {{0x400E, 0x4011}, {0x402A, 0x403B}, {0x404A, 0x404D}, {0x4054, 0x4057}, {0x405F, 0x4062}}, 16},
      {"body", 0x405C, {{0x405C, 0x405E}, {0x4083, 0x4088}, {0x40BE, 0x40C1}, {0x40C8, 0x40CA}, {0x4117, 0x4222},
                        {0x422B, 0x422D}, {0x4234, 0x430F}}, 171},
      {"body", 0x4064, {{0x4069, 0x406C}, {0x4073, 0x4076}, {0x407B, 0x407E}}, 6},
      {"body", 0x4087, {{0x4089, 0x408C}, {0x4093, 0x4097}, {0x40A4, 0x40A7}, {0x40AC, 0x40AF}, {0x40B4, 0x40B7}}, 11},
      {"body", 0x40CB, {{0x40CB, 0x40CE}}, 2},
      {"body", 0x40D0, {{0x40D3, 0x40D7}, {0x40E4, 0x40E7}}, 5},
      {"body", 0x40EB, {{0x40EC, 0x40FB}}, 6},
      {"body", 0x40FC, {{0x40FC, 0x4116}}, 10},
      {"func", 0x422C, {{0x422E, 0x4233}}, 2},
      {"body", 0x430E, {{0x4310, 0x4334}}, 18},
      {"body", 0x4335, {{0x4335, 0x4359}}, 18},
      {"body", 0x435A, {{0x435A, 0x4390}}, 30},
      {"body", 0x4391, {{0x4391, 0x439C}}, 7}},
     304},
    {0x15,
     {{"body", 0x4000, {{0x4000, 0x400B}, {0x4010, 0x4022}}, 13},
      {"body", 0x4023, {{0x4023, 0x4035}}, 8},
      {"body", 0x4036, {{0x4036, 0x4041}}, 5}},
     26},
};

// The function that a dispatch row names belongs to the unit: the unit itself,
// or one of its entry functions.
bool dispatched_into(int bank, int address, const Unit& unit) {
  const std::string name = dispatched_function(bank, address);
  const std::string unit_name = generated_function_name(unit.kind, bank, unit.address);
  if (std::string(unit.kind) == "func") return name == unit_name;
  return name.rfind("func_", 0) == 0 &&
         forwarders_of_region(bank, unit_name).count(uint16_t(std::stoi(name.substr(8), nullptr, 16)));
}

// Every real instruction of the three banks has its case in the unit listed,
// which the dispatcher enters for it; the instruction starts add up to each
// unit's and each bank's count.
TEST(ScreenGraphicsLayout, EachRealInstructionDispatchesToItsUnit) {
  for (const BankUnits& bank : kBanks) {
    int bank_starts = 0;
    for (const Unit& unit : bank.units) {
      SCOPED_TRACE(generated_function_name(unit.kind, bank.bank, unit.address));
      int starts = 0;
      for (const Span& span : unit.spans) {
        for (uint32_t at = span.first; at <= span.last; at = decode_to(bank.bank, at, at + 1)) {
          EXPECT_TRUE(dispatched_into(bank.bank, int(at), unit)) << std::hex << at << ": "
                                                                  << dispatched_function(bank.bank, int(at));
          ++starts;
        }
        EXPECT_EQ(decode_to(bank.bank, span.first, uint32_t(span.last) + 1), uint32_t(span.last) + 1)
            << "a span ends with an instruction, at " << std::hex << span.last;
      }
      EXPECT_EQ(starts, unit.starts);
      bank_starts += starts;
    }
    EXPECT_EQ(bank_starts, bank.starts) << std::hex << bank.bank;
  }
  EXPECT_EQ(kBanks[0].units.size(), 30u);
  EXPECT_EQ(kBanks[1].units.size(), 14u);
  EXPECT_EQ(kBanks[2].units.size(), 3u);
}

// The bytes the units' entry decodes rely on, and the never-entered decode
// of a map into 9800 between a jump and its target.
TEST(ScreenGraphicsLayout, FixedBytes) {
  expect_rom_bytes(0x11, {{0x4031, {0xC3, 0x5A, 0x01, 0xFA, 0x02, 0xD0, 0xEF}}});
  expect_rom_bytes(0x12, {{0x4223, {0x01, 0x00, 0x98, 0xCD, 0x94, 0x1F, 0x18, 0x00}}});
  expect_rom_bytes(0x11, {{0x752D, {0x7B, 0x00}}});
}

// The instructions other code names: the loads' tail jumps into the home
// bank's decoders and far calls, the entries of the far calls and of the
// base tiles, and the call of the map loader in the counter screens' loader.
TEST(ScreenGraphicsLayout, InstructionsOtherCodeNames) {
  constexpr uint8_t kJp = 0xC3, kCall = 0xCD;
  expect_fixed_operands(0x11, {{0x42EC, 0x42F1, kJp, 0x3C8A, "9000-94FF from bank 0C"},
                               {0x4308, 0x430D, kJp, 0x3C9D, "9500-97FF from bank 0C"},
                               {0x432E, 0x4333, kJp, 0x3C8A, "9000-94FF from bank 03"},
                               {0x4340, 0x4345, kJp, 0x3C9D, "9500-97FF from bank 03"},
                               {0x435C, 0x4361, kJp, 0x3C8A, "9000-94FF from bank 3B"},
                               {0x4384, 0x4387, kJp, 0x18A5, "8A00-8BFF"},
                               {0x439C, 0x439F, kJp, 0x17BD, "8C00-8DFF"},
                               {0x43A2, 0x43A5, kJp, 0x3717, "8C00-8DFF from bank 10"},
                               {0x43A8, 0x43AB, kJp, 0x3717, "8C00-8DFF from bank 10"},
                               {0x43AE, 0x43B1, kJp, 0x3717, "8C00-8DFF from bank 10"},
                               {0x43D0, 0x43D3, kJp, 0x1919, "8E00-8FFF"},
                               {0x43D6, 0x43D9, kJp, 0x372B, "8E00-8FFF from bank 3D"},
                               {0x43DC, 0x43DF, kJp, 0x372B, "8E00-8FFF from bank 3D"},
                               {0x43E2, 0x43E5, kJp, 0x372B, "8E00-8FFF from bank 3D"},
                               {0x4191, 0x4198, kJp, 0x1FD4, "the base tiles"},
                               {0x424C, 0x424C, kCall, 0x3E02, "the full tile set"}});
  expect_fixed_operands(0x15, {{0x4000, 0x4005, kCall, 0x3C52, "the maps of family 3"}});
  expect_fixed_operands(0x12, {{0x4391, 0x4399, kCall, 0x309F, "the BG palette set"}});
  expect_fixed_instructions({{0x4000, 0x4000, 0xFA, "the tile sets' entry", 0x11},
                             {0x4000, 0x4003, 0xEF, "the family table's rst", 0x11},
                             {0x4191, 0x4195, 0xEA, "the tile-set select", 0x11},
                             {0x419B, 0x419B, 0x3E, "the alternate base tiles", 0x11},
                             {0x752F, 0x752F, 0xFA, "the scene tile updates", 0x11},
                             {0x4000, 0x4000, 0xFA, "the maps' entry", 0x12},
                             {0x4000, 0x4003, 0xEF, "the family table's rst", 0x12},
                             {0x4000, 0x4000, 0x3E, "the counter screens' entry", 0x15}});
  EXPECT_EQ(rom_word(0x11, 0x4004), 0x400A);
  EXPECT_EQ(rom_word(0x12, 0x4004), 0x400E);
  EXPECT_EQ(rom_word(0x15, 0x400C), 0x4010);
  EXPECT_EQ(rom_word(0x15, 0x400E), 0x4023);
}

// The entries as the sources name them.
TEST(ScreenGraphicsLayout, EntriesAtTheirAddresses) {
  expect_labels_at(0x11, {{0x4000, load_screen_tile_sets}, {0x400A, family_0_tile_sets}, {0x4191, load_base_tiles},
                          {0x419B, load_alternate_base_tiles}, {0x41A2, family_1_tile_sets},
                          {0x424C, family_2_tile_sets}, {0x4364, decode_from_this_bank},
                          {0x752F, queue_scene_tile_update}, {0x7577, scene_6_revealed_tiles},
                          {0x7777, scene_6_revealed_tiles_monochrome}});
  expect_labels_at(0x12, {{0x4000, load_screen_maps_and_palettes}, {0x40EC, counter_screen_0_maps},
                          {0x40FC, counter_screen_1_maps}, {0x410C, window_screen_maps},
                          {0x4223, decode_map_9800}, {0x422B, load_shared_map_9c00}, {0x4310, load_maps_9800},
                          {0x4335, load_maps_9c00}, {0x435A, load_bg_and_obj_palettes},
                          {0x4374, load_bg_palette_block}, {0x4383, copy_to_bg_palettes}, {0x438D, copy_to_obj_palettes},
                          {0x4391, load_bg_palette_entry}});
  expect_labels_at(0x15, {{0x4000, load_counter_screen_graphics}, {0x4036, decode_tiles_8000}});
}

// A plain stream and what it writes: exactly its block, and it ends before
// the next data that the code names.
struct PlainStream {
  int bank;
  uint16_t address;
  size_t size;
  uint16_t next;
};

TEST(ScreenGraphicsData, PlainTileSetsFillExactlyTheirBlock) {
  const std::vector<PlainStream> streams = {
      {0x11, 0x43E8, 512, 0x4562}, {0x11, 0x4562, 512, 0x46E0}, {0x11, 0x46E0, 512, 0x48A1},
      {0x11, 0x48A1, 512, 0x4A0F}, {0x11, 0x4B90, 512, 0x4D56}, {0x11, 0x4D56, 512, 0x4EFD},
      {0x11, 0x4EFD, 512, 0x50BB}, {0x11, 0x5224, 512, 0x534A}, {0x11, 0x534A, 512, 0x54B5},
      {0x11, 0x54B5, 512, 0x5636}, {0x11, 0x5636, 512, 0x57A3}, {0x11, 0x57A3, 512, 0x58CF},
      {0x11, 0x59A8, 2048, 0x60EA}, {0x11, 0x60EA, 2048, 0x6583}, {0x11, 0x6583, 6144, 0x752D},
      // The counter screens' four sets lie back to back.
      {0x15, 0x4042, 6144, 0x5361}, {0x15, 0x5361, 2560, 0x5D35}, {0x15, 0x5D35, 6144, 0x7294},
      {0x15, 0x7294, 2560, 0x7C26}};
  for (const PlainStream& s : streams) {
    const DecodedStream decoded = decode_stream(s.bank, s.address);
    EXPECT_EQ(decoded.bytes.size(), s.size) << std::hex << s.bank << ":" << s.address;
    EXPECT_LE(decoded.end, s.next) << std::hex << s.bank << ":" << s.address;
    if (s.bank == 0x15) {
      EXPECT_EQ(decoded.end, s.next) << "back to back, " << std::hex << s.address;
    }
  }
}

// A two-plane stream writes more than its window: the decoder stops where the
// window is full, before the stream's end.
TEST(ScreenGraphicsData, TwoPlaneTileSetsRunOnPastTheirWindow) {
  struct TwoPlaneStream {
    int bank;
    uint16_t address;
    size_t window;
  };
  const std::vector<TwoPlaneStream> streams = {
      {0x11, 0x4A0F, 512},  {0x11, 0x50BB, 512},  {0x11, 0x58CF, 512},  {0x10, 0x4000, 512},  {0x10, 0x54BC, 512},
      {0x10, 0x43CA, 512},  {0x3D, 0x4563, 512},  {0x3D, 0x4D70, 512},  {0x3D, 0x6396, 512},  {0x0C, 0x4FB6, 1280},
      {0x0C, 0x48EC, 1280}, {0x0C, 0x5DCB, 1280}, {0x0C, 0x6BAF, 1280}, {0x0C, 0x6515, 1280}, {0x03, 0x541E, 1280},
      {0x03, 0x4CCC, 1280}, {0x03, 0x5B80, 1280}, {0x3B, 0x4000, 1280}, {0x0C, 0x53DF, 768},  {0x0C, 0x4D35, 768},
      {0x0C, 0x5909, 768},  {0x0C, 0x5680, 768},  {0x0C, 0x627C, 768},  {0x0C, 0x7040, 768},  {0x0C, 0x699E, 768},
      {0x03, 0x7128, 768},  {0x03, 0x58C7, 768},  {0x03, 0x5155, 768},  {0x03, 0x5FC1, 768},  {0x03, 0x66FC, 768}};
  for (const TwoPlaneStream& s : streams) {
    EXPECT_GT(decode_stream(s.bank, s.address).bytes.size(), s.window) << std::hex << s.bank << ":" << s.address;
  }
}

// Each map stream writes one whole BG map area and ends before the next named
// data; four have the sizes that the monochrome model's maps rely on.
TEST(ScreenGraphicsData, MapsFillOneAreaAndEndBeforeTheNextData) {
  const std::vector<uint16_t> named = {
      0x439D, 0x44AA, 0x451A, 0x4628, 0x468A, 0x475D, 0x4782, 0x48AB, 0x493B, 0x4A01, 0x4A18, 0x4C0E, 0x4C99,
      0x4D7F, 0x4E0E, 0x4F1C, 0x4F6F, 0x5031, 0x5048, 0x55C8, 0x5647, 0x5691, 0x57B9, 0x5814, 0x58DD, 0x5969,
      0x5A0F, 0x5A40, 0x5B03, 0x5B46, 0x5BF4, 0x5C29, 0x5CFB, 0x5D56, 0x5E22, 0x5E81, 0x5F58, 0x5FA7, 0x6079,
      0x60F8, 0x61CC, 0x627B, 0x63F2, 0x6453, 0x64F0, 0x654C, 0x664F, 0x66D2, 0x678E, 0x67C5, 0x6894, 0x68D5,
      0x6AD9, 0x6B37, 0x6D12, 0x6D73, 0x6D86, 0x6F25, 0x7072, 0x7172, 0x7349, 0x749B, 0x759B, 0x76DF, 0x77C7};
  for (size_t i = 0; i + 1 < named.size(); ++i) {
    if (named[i] == 0x5048 || named[i] == 0x7072 || named[i] == 0x749B) continue;  // palette blocks
    const DecodedStream map = decode_stream(0x12, named[i]);
    EXPECT_EQ(map.bytes.size(), 1024u) << std::hex << named[i];
    EXPECT_LE(map.end, named[i + 1]) << std::hex << named[i];
  }
  for (const auto& [address, size] : std::vector<std::pair<uint16_t, uint16_t>>{
           {0x5691, 296}, {0x5A40, 195}, {0x5B46, 174}, {0x627B, 375}}) {
    EXPECT_EQ(decode_stream(0x12, address).end - address, size) << std::hex << address;
  }
  EXPECT_EQ(decode_stream(0x12, 0x6D73).end, 0x6D86) << "the shared map fills 6D73-6D85";
}

// Behind the data of each bank only zero bytes.
TEST(ScreenGraphicsData, ZeroBytesBehindTheData) {
  for (const auto& [bank, first] : std::vector<std::pair<int, uint32_t>>{{0x11, 0x792E}, {0x12, 0x77C7}, {0x15, 0x7C26}}) {
    for (uint32_t a = first; a < 0x8000; ++a) ASSERT_EQ(rom_byte(bank, a), 0) << std::hex << bank << ":" << a;
  }
}

}  // namespace
