// What stands where other code relies on it among bank 14's actors: the
// entries that the far calls and the screens reach, the tables and data
// that other banks name, and the bytes the translation's units begin on.

#include <map>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x14;
constexpr uint8_t kCall = 0xCD, kJump = 0xC3, kJr = 0x18;

// The entries of the home bank's far calls (pieces 03, 22-24), the tables
// and routines that the scene screens and the sequencer name (pieces 23, 24),
// and the palette blocks that the colour effects queue.
TEST(Bank14ActorsLayout, EntriesAndDataStandWhereOtherPiecesFixThem) {
  const std::map<uint16_t, Label> labels = {
      {0x4000, step_actor_looping},         {0x401D, step_actor_looping_2f},
      {0x403A, step_actor_once},            {0x4060, step_actor_once_to_state_b},
      {0x4087, step_actor_once_2f},         {0x40C1, run_scene_player_frame},
      {0x4375, set_scene_player_anim},      {0x43C9, draw_actor_bank_14},
      {0x43DB, draw_actor_bank_2f},         {0x4411, load_actor_record},
      {0x442B, store_actor},                {0x4A58, set_up_scene_10_actors},
      {0x4BBB, place_scene_actor},          {0x4C8B, scene_10_palette_numbers},
      {0x71C6, write_obj_palettes},         {0x71CA, write_bg_palettes},
      {0x71D4, load_initial_obj_palettes},  {0x71DE, load_default_obj_palettes},
      {0x7217, load_scene_obj_palettes},    {0x722F, load_scene_obj_palette_2},
      {0x7240, load_second_form_obj_palettes}, {0x7259, load_obj_palettes_6_7},
      {0x7265, load_obj_palettes_5_7},      {0x7271, set_actor_palette_numbers},
      {0x72A2, set_scene_player_palette},   {0x7504, queued_obj_palette_5},
      {0x76D4, obj_palette_4_steps},        {0x76F4, bg_palette_0_steps},
      {0x7714, obj_palette_2_steps},        {0x578E, actor_frames_1},
      {0x589C, actor_frames_2},             {0x5B01, actor_frames_3},
      {0x5B96, actor_frames_4},             {0x5C6E, actor_frames_5},
      {0x5C8C, actor_frames_6},             {0x5CC9, actor_frames_7},
      {0x5D7F, actor_frames_8},             {0x5F89, actor_frames_9},
      {0x6195, actor_frames_10},            {0x630C, actor_frames_11},
      {0x63B0, actor_frames_12},            {0x63F2, actor_frames_13},
      {0x6428, actor_frames_14},            {0x684B, card_frames},
      {0x6938, actor_frames_16},            {0x6CA0, actor_frames_17},
      {0x6D0D, actor_frames_18},            {0x6D29, actor_frames_19},
  };
  expect_labels_at(kBank, labels);
  // The rst $28 table of the 53 animations right after 14:40C1's dispatch,
  // and the placement records of scene 10 at 14:4AA4.
  EXPECT_EQ(rom_bytes_of(kBank, 0x40C1, 4), (std::vector<uint8_t>{0xFA, 0xF7, 0xD0, 0xEF}));
  EXPECT_EQ(rom_word(kBank, 0x40C5), 0x412F) << "animation 0: the return";
  EXPECT_EQ(rom_word(kBank, 0x40C5 + 2 * 0x34), 0x4326) << "animation 0x34";
  EXPECT_EQ(rom_bytes_of(kBank, 0x4AA4, 6), (std::vector<uint8_t>{0x56, 0xD1, 0x00, 0x00, 0xF8, 0x50}))
      << "scene 10's first placement: slot 7, state 0, X F8, Y 50";
  // The actors' sequences that the screens name start on pairs.
  for (const uint16_t sequence : {0x5560, 0x5578, 0x5580, 0x55B8, 0x5660, 0x5692, 0x5786}) {
    EXPECT_EQ((sequence - 0x5548) % 2, 0) << std::hex << sequence;
  }
}

TEST(Bank14ActorsLayout, CallsAndJumpsOthersRelyOn) {
  expect_fixed_operands(kBank, {
      {0x43DB, 0x43E5, kCall, 0x3CEB, "the draw from bank 2F through the far call with the bank in B"},
      {0x43C9, 0x43D1, kCall, 0x04CE, "the draw from bank 14"},
      {0x4350, 0x4372, kJump, 0x40C1, "the hand-over runs the next animation at once"},
      {0x4411, 0x4434, kJr, 0x4422, "the store-back's copy"},
  });
}

// The bytes that the translation's units begin on or decode as their own:
// the one-shot's jump whose operand reads as RET NZ, 2F one-shot's last jump
// whose operand starts the sound cue's unit, the fixed frames' last jump, and
// the two one-shot entries whose sequence bytes read as a call and a jump to
// 00:0154.
TEST(Bank14ActorsLayout, BytesTheUnitsBeginOn) {
  EXPECT_EQ(rom_bytes_of(kBank, 0x4051, 2), (std::vector<uint8_t>{kJr, 0xC0}));
  EXPECT_EQ(rom_byte(kBank, 0x40AB), kJr);
  EXPECT_EQ(rom_byte(kBank, 0x414A), kJr);
  EXPECT_EQ(rom_bytes_of(kBank, 0x4274, 3), (std::vector<uint8_t>{0xD4, 0x54, 0x01}));
  EXPECT_EQ(rom_bytes_of(kBank, 0x427D, 3), (std::vector<uint8_t>{0xDA, 0x54, 0x01}));
  EXPECT_TRUE(starts_instruction(0x4087, 0x40AB, kBank));
  EXPECT_FALSE(starts_instruction(0x4087, 0x40AA, kBank));
  EXPECT_FALSE(starts_instruction(0x403A, 0x4058, kBank));
}

}  // namespace
