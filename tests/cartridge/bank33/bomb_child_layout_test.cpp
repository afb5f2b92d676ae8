// What stands where other code relies on it for the bomb child of type 0x3F
// in bank 33: its handlers and reactions at the addresses its state table
// and records name, the calls and jumps into the bank's shared steps, the
// state table, motion tables and spawn records byte for byte, the units and
// entry stubs that the dispatch reaches, and its frames.

#include <map>
#include <string>

#include "support/code_layout.h"
#include "support/unit_stubs.h"
#include "support/generated_units.h"

namespace {

constexpr int kBank = 0x33;
constexpr uint8_t kCall = 0xCD, kJump = 0xC3, kJumpNz = 0xC2, kJumpZ = 0xCA;

TEST(BombChildLayout, HandlersStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x7962, bomb_descent},          {0x7972, bomb_release},
      {0x7975, bomb_fuse_end},         {0x798C, bomb_main},
      {0x7A8C, bomb_aim},              {0x7AAB, bomb_gliding},
      {0x7AD3, bomb_drop},             {0x7B0B, bomb_on_the_ground},
      {0x7B23, bomb_sway_set_up},      {0x7B48, bomb_swaying},
      {0x7B7D, bomb_choose_run},       {0x7B8F, bomb_settle},
      {0x7BC0, bomb_rest},             {0x7BC1, bomb_exploded},
      {0x7BD5, bomb_vanishing},        {0x7BE2, bomb_knocked_out_right},
      {0x7BEA, bomb_knocked_out_left}, {0x7BFE, bomb_stunned_right},
      {0x7C08, bomb_stunned_left},     {0x7C10, bomb_stunned},
      {0x7C29, bomb_stunned_away},     {0x7C3F, bomb_hop_set_up},
      {0x7C4B, bomb_hop},              {0x7C4E, bomb_fall_turn_left},
      {0x7C58, bomb_fall_turn_right},  {0x7C62, bomb_slide_left_set_up},
      {0x7C66, bomb_slide_left},       {0x7C73, bomb_slide_right_set_up},
      {0x7C77, bomb_slide_right},      {0x7C84, bomb_lifted_right},
      {0x7C94, bomb_lift_right},       {0x7C97, bomb_lifted_left},
      {0x7CA7, bomb_lift_left},        {0x7CAA, bomb_carried_left_set_up},
      {0x7CB3, bomb_carried_left},     {0x7CBC, bomb_carried_right_set_up},
      {0x7CC5, bomb_carried_right},    {0x7CCE, bomb_thrown_high_left},
      {0x7CE0, bomb_thrown_high_right}, {0x7CF2, bomb_thrown_left},
      {0x7D04, bomb_thrown_right},     {0x7E7E, bomb_animation},
      {0x42A0, bomb_sway},             {0x42C0, bomb_sway_mirrored},
      {0x4300, bomb_glide},            {0x4310, bomb_glide_mirrored}};
  expect_labels_at(kBank, labels);
  EXPECT_EQ(bomber_bomb_right_record.address, 0x49B2);
  EXPECT_EQ(bomber_bomb_left_record.address, 0x49C9);
}

// The calls and jumps into the bank's shared steps that the bank's table of
// callers lists in this range, the landing's boundaries, the state dispatch
// and the instructions the units' ends fall on.
TEST(BombChildLayout, CallsAndJumpsStandWhereOthersFixThem) {
  expect_fixed_operands(kBank, {
      {0x7962, 0x7966, kJumpNz, 0x44E5, "the descent"},
      {0x7AAB, 0x7AC2, kJumpZ, 0x455C, "the glide"},
      {0x7AAB, 0x7AC8, kJump, 0x455C, "the mirrored glide"},
      {0x7AD3, 0x7AEE, kJump, 0x453B, "the drop"},
      {0x7B0B, 0x7B20, kJump, 0x44F7, "the rise"},
      {0x7B48, 0x7B64, kCall, 0x4501, "the sway's fast drop"},
      {0x7B48, 0x7B69, kCall, 0x44E5, "the sway's slow drop"},
      {0x7B48, 0x7B74, kJumpZ, 0x455C, "the sway"},
      {0x7B48, 0x7B7A, kJump, 0x455C, "the mirrored sway"},
      {0x7C3F, 0x7C4B, kJump, 0x3A85, "the hop"},
      {0x7C84, 0x7C94, kJump, 0x3A51, "the lift on the right"},
      {0x7C97, 0x7CA7, kJump, 0x3A5E, "the lift on the left"},
  });
  expect_instruction_starts(kBank, 0x798C, {0x79C6, 0x79C9, 0x79CF, 0x79D1});
  expect_instruction_starts(kBank, 0x7AF1, {0x7AF6, 0x7B02, 0x7B04});
  expect_instruction_starts(kBank, 0x7C4E, {0x7C53, 0x7C54, 0x7C55, 0x7C56, 0x7C57});
  expect_instruction_starts(kBank, 0x7C66, {0x7C72});
  expect_instruction_starts(kBank, 0x7CF2, {0x7D03});
  EXPECT_EQ(rom_byte(kBank, 0x79D1), 0xEF) << "the state dispatch's rst 28";
}

// The state table: 93 words after the dispatch, the knock-outs' fall-away
// arcs among them.
TEST(BombChildLayout, StateTableHoldsTheGamesTargets) {
  std::vector<uint16_t> expected(93, 0x7B8F);
  const std::map<int, uint16_t> others = {
      {0x00, 0x7B7D}, {0x04, 0x7BE2}, {0x05, 0x7BEA}, {0x06, 0x7C84}, {0x07, 0x7C97}, {0x08, 0x7BFE},
      {0x09, 0x7C08}, {0x0A, 0x7C29}, {0x12, 0x7C3F}, {0x14, 0x7C4E}, {0x15, 0x7C58}, {0x16, 0x7C62},
      {0x17, 0x7C73}, {0x18, 0x7CAA}, {0x19, 0x7CBC}, {0x20, 0x38CB}, {0x21, 0x38E5}, {0x22, 0x38FF},
      {0x23, 0x3919}, {0x24, 0x3933}, {0x25, 0x394D}, {0x26, 0x3967}, {0x27, 0x3974}, {0x28, 0x7BC1},
      {0x29, 0x7BC1}, {0x2A, 0x7B23}, {0x2B, 0x7A8C}, {0x2D, 0x7AD3}, {0x2E, 0x7B0B}, {0x31, 0x7BC0},
      {0x34, 0x3A44}, {0x35, 0x3A2A}, {0x36, 0x7C94}, {0x37, 0x7CA7}, {0x38, 0x3926}, {0x39, 0x390C},
      {0x42, 0x7C4B}, {0x44, 0x39DC}, {0x45, 0x39E9}, {0x46, 0x7C66}, {0x47, 0x7C77}, {0x48, 0x7CB3},
      {0x49, 0x7CC5}, {0x4A, 0x3A92}, {0x4B, 0x3A9F}, {0x4C, 0x7CCE}, {0x4D, 0x7CE0}, {0x4E, 0x7CF2},
      {0x4F, 0x7D04}, {0x50, 0x38D8}, {0x51, 0x38F2}, {0x52, 0x390C}, {0x53, 0x3926}, {0x54, 0x3940},
      {0x55, 0x395A}, {0x56, 0x39DC}, {0x57, 0x39E9}, {0x58, 0x7BD5}, {0x5A, 0x7B48}, {0x5B, 0x7AAB}};
  for (const auto& [code, target] : others) expected[size_t(code)] = target;
  for (int code = 0; code < 93; ++code) {
    EXPECT_EQ(rom_word(kBank, 0x79D2u + 2u * code), expected[size_t(code)]) << std::hex << code;
  }
}

TEST(BombChildLayout, MotionTablesAndRecordsHoldTheGamesBytes) {
  expect_rom_bytes(kBank, {{0x42A0, {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0xFF, 0xFF,
                                     0xFF, 0xFF, 0xFF, 0xFE, 0xFE, 0xFE, 0xFE, 0xFD, 0x80}},
                           {0x42C0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFF,
                                     0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 0x80}},
                           {0x4300, {0, 0, 0, 0, 0xFF, 0xFF, 0xFE, 0xFE, 0xFD, 0xFD, 0xFC, 0x80}},
                           {0x4310, {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 0x80}}});
  expect_rom_bytes(0x3E, {{0x49B2, {0xD0, 0x30, 0x30, 0x00, 0x9F, 0xF1, 0xFE, 0xF9, 0x06, 0x0C, 0x05, 0x00,
                                    0x6C, 0x00, 0x00, 0x50, 0x00, 0x00, 0x00, 0x00, 0x00, 0x62, 0x79}},
                          {0x49C9, {0xD0, 0xD0, 0x30, 0x00, 0x9F, 0xF1, 0xFE, 0xF9, 0x06, 0x0C, 0x05, 0x00,
                                    0x6C, 0x00, 0x00, 0x50, 0x00, 0x00, 0x00, 0x80, 0x00, 0x62, 0x79}}});
}

// The units and functions that start on an operand byte fall back in step
// at once, on the instructions whose addresses they serve.
TEST(BombChildLayout, UnitsOnOperandBytesFallBackInStep) {
  expect_fall_back_in_step(kBank, {{0x79CF, 0x79D0}, {0x7AF1, 0x7AF5}, {0x7B00, 0x7B01}, {0x7B02, 0x7B03},
                                   {0x7B6C, 0x7B7B}, {0x7C10, 0x7C19}, {0x7C29, 0x7C3E}, {0x7C4E, 0x7C52},
                                   {0x7C66, 0x7C6F}, {0x7CC5, 0x7CCD}});
}

TEST(BombChildLayout, EveryStubReachesItsUnit) {
  const std::vector<UnitStubs> units = {
      {"body_33_44b5", {0x7962, 0x7A0E, 0x7A12, 0x7A14, 0x7A2D, 0x7A32, 0x7A6F, 0x7A8C, 0x7A8D, 0x7AD3, 0x7AD4,
                        0x7AE2, 0x7AEA, 0x7B0A, 0x7B0B, 0x7B12, 0x7B13, 0x7B14, 0x7B18}},
      {"body_33_455c", {0x7AAB, 0x7AAC, 0x7AC3, 0x7AC9, 0x7ACC, 0x7ACD, 0x7B48, 0x7B49, 0x7B5F, 0x7B69, 0x7B6A,
                        0x7B6B, 0x7B6F, 0x7B71}},
      {"body_33_7972", {0x7972, 0x7975, 0x797E, 0x798C, 0x79B7, 0x79C5, 0x79C6, 0x79C9}},
      {"body_33_7b21", {0x7B21, 0x7B22, 0x7B23, 0x7B27, 0x7B2D, 0x7B2E, 0x7B32, 0x7B38, 0x7B41, 0x7B47}},
      {"body_33_7b7b", {0x7B7B, 0x7B7D, 0x7B8B}},
      {"body_33_7b8f", {0x7B8F, 0x7B90, 0x7BBA, 0x7BBD}},
      {"body_33_7bc1", {0x7BC1, 0x7BC2, 0x7BC3}},
      {"body_33_7bd5", {0x7BD5, 0x7BD6}},
      {"body_33_7be2", {0x7BE2, 0x7BE9, 0x7BEA, 0x7BEF}},
      {"body_33_7bfe", {0x7BFE, 0x7C02, 0x7C06, 0x7C08, 0x7C0C, 0x7C29, 0x7C2A}},
      {"body_33_7c3e", {0x7C3E, 0x7C3F, 0x7C43, 0x7C4B}},
      {"body_33_7c58", {0x7C58, 0x7C5C, 0x7C60}},
      {"body_33_7c62", {0x7C62, 0x7C63, 0x7C66}},
      {"body_33_7c73", {0x7C73, 0x7C74, 0x7C77}},
      {"body_33_7c84", {0x7C84, 0x7C88, 0x7C94}},
      {"body_33_7c97", {0x7C97, 0x7C9F, 0x7CA7}},
      {"body_33_7caa", {0x7CAA, 0x7CAB, 0x7CB3, 0x7CBC, 0x7CBD, 0x7CC3, 0x7CC5}},
      {"body_33_7ccd", {0x7CCD, 0x7CCE, 0x7CCF}},
      {"body_33_7ce0", {0x7CE0, 0x7CE2, 0x7CE7, 0x7CE8, 0x7CEA}},
      {"body_33_7cf2", {0x7CF2, 0x7CF3}},
      {"body_33_7d04", {0x7D04, 0x7D05, 0x7D06, 0x7D0C}},
      {"body_33_7e7e", {0x7E7E, 0x7E80, 0x7E83, 0x7E84, 0x7E85, 0x7E88, 0x7E89, 0x7E90}},
  };
  expect_stubs_reach_their_units(kBank, units);
  // The small functions take the rows of the instructions the larger units
  // leave.
  struct Served {
    int address;
    const char* function;
  };
  for (const Served& t : {Served{0x79D1, "func_33_79d0"}, Served{0x7AF6, "func_33_7af5"},
                          Served{0x7B02, "func_33_7b01"}, Served{0x7B04, "func_33_7b03"},
                          Served{0x7BC0, "func_33_7bc0"}, Served{0x7C4E, "func_33_7c4e"},
                          Served{0x7C53, "func_33_7c52"}, Served{0x7C57, "func_33_7c52"},
                          Served{0x7C72, "func_33_7c6f"}}) {
    EXPECT_EQ(dispatched_function(kBank, t.address), t.function) << std::hex << t.address;
  }
}

// Every instruction of the handlers, decoded from each of their starts, has
// a dispatch row: nothing of the range falls back to the interpreter.
TEST(BombChildLayout, EveryInstructionHasADispatchRow) {
  for (const auto& [first, last] : std::vector<std::pair<uint16_t, uint16_t>>{
           {0x7962, 0x79D1}, {0x7A8C, 0x7B22}, {0x7B23, 0x7B7C}, {0x7B7D, 0x7BD4}, {0x7BD5, 0x7D15},
           {0x7E7E, 0x7E92}}) {
    for (uint32_t at = first; at <= last; at = decode_to(kBank, at, at + 1)) {
      EXPECT_NE(dispatched_function(kBank, int(at)), "") << std::hex << at;
    }
  }
}

// Its frames 0x0C-0x0F in its parent's table, in both sprite banks, each a
// frame of its own entry.
TEST(BombChildLayout, EveryFrameItShowsIsASprite) {
  for (const int bank : {0x2F, 0x39}) {
    for (int frame = 0x0C; frame <= 0x0F; ++frame) {
      const uint16_t at = rom_word(bank, 0x6C00 + 2u * frame);
      EXPECT_GE(at, 0x7F00) << frame;
      EXPECT_EQ(rom_byte(bank, at + 8u), 0x80) << "a pair of sprites and the end, frame " << frame;
    }
  }
}

}  // namespace
