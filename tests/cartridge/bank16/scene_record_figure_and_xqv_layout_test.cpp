// Where the record figure's hook and the scenes' Super Quorvel commands stand:
// the entries the home bank's far call, the first-screen loader and the
// scripts reach, the dispatch tables word for word, the command of each
// screen, the jumps to the home bank's senders and the scripts' calls of the
// senders with their commands.

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x16;
constexpr uint8_t kLoadB = 0x06, kLoadC = 0x0E, kJr = 0x18, kJp = 0xC3, kCall = 0xCD;

TEST(SceneRecordFigureAndXqvLayout, EntriesAndTables) {
  expect_labels_at(kBank, {{0x42E7, record_figure_hook},
                           {0x42FC, record_figure_set_up},
                           {0x431C, record_figure_animate},
                           {0x4325, place_record_figure},
                           {0x4337, scene_actor_frame_sound},
                           {0x7A3D, send_screen_xqv_command},
                           {0x7AAC, send_xqv_command_b},
                           {0x7AB4, send_xqv_command_c},
                           {0x7ABC, scene_fade_out}});
  expect_instruction_starts(kBank, 0x42DE, {0x42E7});
  expect_dispatch_tables(kBank, 0x4337, {{0x42E7, 0x42F8, {0x42FC, 0x431C}}});
  expect_dispatch_tables(kBank, 0x7ABC, {
      {0x7A3D, 0x7A46, {0x7A52, 0x7A5A, 0x7A62, 0x7A6C, 0x7A76, 0x7A78}},
      {0x7A52, 0x7A56, {0x7A84, 0x7A8C}},
      {0x7A5A, 0x7A5E, {0x7A90, 0x7A94}},
      {0x7A62, 0x7A66, {0x7A88, 0x7A80, 0x7A88}},
      {0x7A6C, 0x7A70, {0x7A9C, 0x7AA0, 0x7A94}},
      {0x7A78, 0x7A7C, {0x7AA4, 0x7AA8}},
  });
  expect_fixed_operands(kBank, {
      {0x42FC, 0x4300, 0xCD, 0x43A2, "actor 3's standard setter"},
      {0x431C, 0x431F, 0xCD, 0x4389, "actor 3's routine"},
      {0x431C, 0x4322, kJp, 0x1A1D, "the unused entries blanked"},
      {0x7A76, 0x7A76, kJr, 0x7A98, "scene 5's one command"},
      {0x7AAC, 0x7AB1, kJp, 0x312A, "the first set's sender"},
      {0x7AB4, 0x7AB9, kJp, 0x3144, "the second set's sender"},
  });
}

// Each screen's command: the number in B (first set) or C (second set), then
// a jump behind the sender's adapter test.
TEST(SceneRecordFigureAndXqvLayout, ScreenCommands) {
  struct Command {
    uint16_t entry;
    uint8_t load, number;
  };
  const Command commands[] = {
      {0x7A80, kLoadB, 0x03}, {0x7A84, kLoadB, 0x0B}, {0x7A88, kLoadB, 0x0A}, {0x7A8C, kLoadC, 0x01},
      {0x7A90, kLoadC, 0x06}, {0x7A94, kLoadC, 0x0F}, {0x7A98, kLoadC, 0x10}, {0x7A9C, kLoadC, 0x13},
      {0x7AA0, kLoadC, 0x14}, {0x7AA4, kLoadC, 0x15}, {0x7AA8, kLoadC, 0x16},
  };
  for (const Command& t : commands) {
    const uint16_t behind_test = t.load == kLoadB ? 0x7AB0 : 0x7AB8;
    expect_fixed_operands(kBank, {{t.entry, t.entry, t.load, t.number, "the command"},
                                  {t.entry, uint16_t(t.entry + 2), kJr, behind_test, "the send"}});
  }
  expect_instruction_starts(kBank, 0x7AAC, {0x7AB0});
  expect_instruction_starts(kBank, 0x7AB4, {0x7AB8});
}

// Each caller of the senders loads its command at the address the game fixes
// (on the straight run from the start of its routine) and calls the sender
// of its set right after.
TEST(SceneRecordFigureAndXqvLayout, CommandCallers) {
  struct Caller {
    uint16_t routine, at;
    uint8_t load, number;
  };
  const Caller callers[] = {
      {0x513F, 0x5149, kLoadC, 0x17}, {0x51C2, 0x51CA, kLoadB, 0x03}, {0x5321, 0x532B, kLoadC, 0x18},
      {0x5698, 0x569F, kLoadC, 0x17}, {0x56D5, 0x56DC, kLoadB, 0x03}, {0x570C, 0x5714, kLoadC, 0x18},
      {0x5AE7, 0x5AE7, kLoadB, 0x03}, {0x5F23, 0x5F37, kLoadC, 0x17}, {0x5F23, 0x5F3E, kLoadB, 0x03},
      {0x5FE3, 0x5FFB, kLoadC, 0x18}, {0x785D, 0x7878, kLoadB, 0x0C},
  };
  for (const Caller& k : callers) {
    SCOPED_TRACE(testing::Message() << std::hex << "caller " << k.at);
    const uint16_t sender = k.load == kLoadB ? 0x7AAC : 0x7AB4;
    expect_fixed_operands(kBank, {{k.routine, k.at, k.load, k.number, "the command"},
                                  {k.routine, uint16_t(k.at + 2), kCall, sender, "the sender of its set"}});
  }
}

}  // namespace
