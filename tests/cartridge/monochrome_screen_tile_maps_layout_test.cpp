// The monochrome model's tile-map loader of bank 52 as the image lays it out:
// its rst $28 tables word for word, the map loaders and their two tails, the
// instructions other code names, the units that translate it, and the 27 maps
// back to back behind it.

#include <gtest/gtest.h>

#include <vector>

#include "support/code_layout.h"
#include "support/translated_regions.h"
#include "support/unit_stubs.h"

namespace {

constexpr int kBank = 0x52;
constexpr uint8_t kLdA = 0xFA, kLdHl = 0x21, kLdBc = 0x01, kJr = 0x18, kJp = 0xC3, kCall = 0xCD, kRet = 0xC9;
constexpr uint16_t kBank52Tail = 0x4178, kBank12Tail = 0x419B;

// The tables, each right behind the rst $28 of its dispatcher; the tests
// below decode each step's instructions from the step itself.
TEST(MonochromeScreenTileMapsLayout, DispatchTables) {
  expect_dispatch_tables(
      kBank, 0x4000,
      {{0x4000, 0x4004, {0x400E, 0x4093, 0x40D3, 0x40E4, 0x40FB}},
       {0x400E, 0x4012,
        {0x402A, 0x4038, 0x404A, 0x4054, 0x405C, 0x405F, 0x4069, 0x4073, 0x407B, 0x4086, 0x4083, 0x4089}},
       {0x4038, 0x403C, {0x4105, 0x4191, 0x410A, 0x4105, 0x4123, 0x4105, 0x410F}},
       {0x404A, 0x404E, {0x4191, 0x4105, 0x412D}},
       {0x4054, 0x4058, {0x4114, 0x4137}},
       {0x405F, 0x4063, {0x4132, 0x4146, 0x4141}},
       {0x4069, 0x406D, {0x410F, 0x411E, 0x4119}},
       {0x4073, 0x4077, {0x4191, 0x418C}},
       {0x407B, 0x407F, {0x4128, 0x4187}},
       {0x4089, 0x408D, {0x4146, 0x415F, 0x4146}},
       {0x4093, 0x4098, {0x40A4, 0x40AC, 0x40B4, 0x40BE, 0x40C8, 0x40CB}},
       {0x40A4, 0x40A8, {0x4146, 0x4132}},
       {0x40AC, 0x40B0, {0x4150, 0x410F}},
       {0x40B4, 0x40B8, {0x4187, 0x4128, 0x4187}},
       {0x40BE, 0x40C2, {0x4155, 0x415A, 0x410F}},
       {0x40CB, 0x40CF, {0x4164, 0x4169}},
       {0x40D3, 0x40D8, {0x416E, 0x416E, 0x4173, 0x416E, 0x416E, 0x416E}},
       {0x40E4, 0x40E8, {0x40EC, 0x40F6}}});
}

// The selectors each dispatcher reads, and the jumps of the states and the
// scene with one screen.
TEST(MonochromeScreenTileMapsLayout, SelectorsAndSingleScreenJumps) {
  expect_fixed_operands(kBank, {{0x4000, 0x4000, kLdA, w_screen_family, "w_screen_family"},
                                {0x400E, 0x400E, kLdA, 0xD000, "w_screen_state"},
                                {0x4093, 0x4093, kLdA, w_scene_select, "w_scene_select, family 1"},
                                {0x40D3, 0x40D3, kLdA, w_scene_select, "w_scene_select, family 2"},
                                {0x40E4, 0x40E4, kLdA, w_screen_mode, "w_screen_mode"},
                                {0x405C, 0x405C, kJp, 0x413C, "sub-mode 4"},
                                {0x4083, 0x4083, kJp, 0x4196, "sub-mode 10"},
                                {0x4086, 0x4086, kJp, 0x414B, "sub-mode 9"},
                                {0x40C8, 0x40C8, kJp, 0x413C, "scene 5"}});
  expect_rom_bytes(kBank, {{0x4096, {0x3D, 0xEF}}, {0x40D6, {0x3D, 0xEF}}});
  for (const uint16_t step_head : {0x4038, 0x404A, 0x4054, 0x405F, 0x4069, 0x4073, 0x407B, 0x4089, 0x40A4, 0x40AC,
                                   0x40B4, 0x40BE, 0x40CB}) {
    expect_fixed_operands(kBank, {{step_head, step_head, kLdA, w_screen_step, "w_screen_step"}});
  }
}

// Each loader loads HL with its map and jumps to its tail.
TEST(MonochromeScreenTileMapsLayout, MapLoaders) {
  struct Loader {
    uint16_t entry, map;
  };
  const std::vector<Loader> bank_52 = {
      {0x4105, 0x41A8}, {0x410A, 0x4B28}, {0x410F, 0x4BAA}, {0x4114, 0x4C73}, {0x4119, 0x42B5}, {0x411E, 0x43C3},
      {0x4123, 0x4D19}, {0x4128, 0x4496}, {0x412D, 0x4DEB}, {0x4132, 0x45C7}, {0x4137, 0x4EB0}, {0x413C, 0x4F87},
      {0x4141, 0x505B}, {0x4146, 0x468D}, {0x414B, 0x486F}, {0x4150, 0x4958}, {0x4155, 0x512F}, {0x415A, 0x51CC},
      {0x415F, 0x4A66}, {0x4164, 0x52CF}, {0x4169, 0x538B}, {0x416E, 0x545A}, {0x4173, 0x5650}};
  const std::vector<Loader> bank_12 = {{0x4187, 0x5691}, {0x418C, 0x5A40}, {0x4191, 0x5B46}, {0x4196, 0x627B}};
  for (const auto& [loaders, tail] : {std::pair{bank_52, kBank52Tail}, std::pair{bank_12, kBank12Tail}}) {
    for (const Loader& l : loaders) {
      expect_fixed_operands(kBank, {{0x40FB, l.entry, kLdHl, l.map, "the loader's map"},
                                    {0x40FB, uint16_t(l.entry + 3), kJr, tail, "the loader's tail"}});
    }
  }
}

// The two tails, the shared map's decode they both end in, and the counter
// and window screens' decodes.
TEST(MonochromeScreenTileMapsLayout, DecodesIntoTheMapAreas) {
  expect_fixed_operands(kBank, {{0x40FB, 0x4178, kLdBc, 0x9800, "bank 52's map into 9800"},
                                {0x40FB, 0x417B, kCall, 0x1F94, "its decode"},
                                {0x40FB, 0x417E, kLdHl, 0x57FD, "the shared map"},
                                {0x40FB, 0x4181, kLdBc, 0x9C00, "into 9C00"},
                                {0x40FB, 0x4184, kJp, 0x1F94, "its decode"},
                                {0x40FB, 0x419B, 0x3E, 0x12, "bank 12"},
                                {0x40FB, 0x419D, 0xEA, w_load_bank, "in w_load_bank"},
                                {0x40FB, 0x41A0, kLdBc, 0x9800, "bank 12's map into 9800"},
                                {0x40FB, 0x41A3, kCall, 0x2BCC, "its decode"},
                                {0x40FB, 0x41A6, kJr, 0x417E, "then the shared map"},
                                {0x40EC, 0x40EC, kLdHl, 0x5810, "counter screen 0's map"},
                                {0x40EC, 0x40EF, kLdBc, 0x9800, "into 9800"},
                                {0x40EC, 0x40F2, kCall, 0x1F94, "its decode"},
                                {0x40EC, 0x40F6, kLdHl, 0x59AD, "counter screen 1's map"},
                                {0x40EC, 0x40F9, kJr, 0x40EF, "the same decode"},
                                {0x40FB, 0x40FB, kLdHl, 0x5B85, "the window screen's map"},
                                {0x40FB, 0x40FE, kLdBc, 0x9C00, "into 9C00"},
                                {0x40FB, 0x4101, kCall, 0x1F94, "its decode"}});
  expect_fixed_instructions({{0x40EC, 0x40F5, kRet, "counter screen 0 returns"},
                             {0x40FB, 0x4104, kRet, "the window screen returns"}},
                            kBank);
}

// Sub-mode 0's trap: w_joy_held read again until it is B and Start alone,
// then the warm start.
TEST(MonochromeScreenTileMapsLayout, SubMode0Trap) {
  expect_fixed_operands(kBank, {{0x402A, 0x402E, kLdA, w_joy_held, "w_joy_held"},
                                {0x402A, 0x4031, 0xFE, 0x0A, "B and Start alone"},
                                {0x402A, 0x4033, 0x20, 0x402A, "read again"},
                                {0x402A, 0x4035, kJp, 0x015A, "the warm start"}});
}

// The units: each entry forwards to the unit that holds it; the decode from
// inside the load of 9C00 is a unit of its own.
TEST(MonochromeScreenTileMapsLayout, TranslatedUnits) {
  expect_translated_regions(
      kBank, {{"body", 0x4000, {0x4001, 0x4002}},
              {"body", 0x400B, {0x400E, 0x402A, 0x4038, 0x404A, 0x4054}},
              {"body", 0x405C, {0x405F, 0x4069, 0x4073, 0x407B, 0x4083, 0x4086, 0x4089, 0x4093, 0x40A4, 0x40AC,
                                0x40B4, 0x40BE, 0x40C8, 0x40FB, 0x4105, 0x410A, 0x410F, 0x4114, 0x4119, 0x411E,
                                0x4123, 0x4128, 0x412D, 0x4132, 0x4137, 0x413C, 0x4141, 0x4146, 0x414B, 0x4150,
                                0x4155, 0x415A, 0x415F, 0x4164, 0x4169, 0x416E, 0x4173, 0x4187, 0x418C, 0x4191,
                                0x4196}},
              {"body", 0x40CB, {0x40D3, 0x40E4}},
              {"body", 0x40E9, {0x40EC, 0x40F6}},
              {"func", 0x4183, {}}});
  expect_fall_back_in_step(kBank, {{0x4181, 0x4183}});
  expect_dispatched_to(kBank, {{0x4178, 0x4186, "func_52_4173"}});
}

// The 27 maps lie back to back from 52:41A8 to 52:5C9F, each a stream of one
// whole BG map that ends where the next begins; 52:57FD takes 19 bytes.
TEST(MonochromeScreenTileMapsLayout, MapsBackToBack) {
  const std::vector<uint16_t> maps = {0x41A8, 0x42B5, 0x43C3, 0x4496, 0x45C7, 0x468D, 0x486F, 0x4958, 0x4A66,
                                      0x4B28, 0x4BAA, 0x4C73, 0x4D19, 0x4DEB, 0x4EB0, 0x4F87, 0x505B, 0x512F,
                                      0x51CC, 0x52CF, 0x538B, 0x545A, 0x5650, 0x57FD, 0x5810, 0x59AD, 0x5B85};
  for (size_t i = 0; i < maps.size(); ++i) {
    const DecodedStream stream = decode_stream(kBank, maps[i]);
    EXPECT_EQ(stream.bytes.size(), 1024u) << std::hex << maps[i];
    EXPECT_EQ(stream.end, i + 1 < maps.size() ? maps[i + 1] : 0x5CA0) << std::hex << maps[i];
  }
  EXPECT_EQ(decode_stream(kBank, 0x57FD).end - 0x57FD, 19);
  for (const uint16_t bank_12_map : {0x5691, 0x5A40, 0x5B46, 0x627B}) {
    EXPECT_EQ(decode_stream(0x12, bank_12_map).bytes.size(), 1024u) << std::hex << bank_12_map;
  }
}

}  // namespace
