// Where the scene actors' machines, the state setters, the hop machine and the
// scroll routines of bank 09 lie: the entries other code calls, the forms
// that fix them (a machine's state table right after its load and dispatch,
// the setters on their grid) and the hop curves' shapes.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x09;
constexpr uint8_t kLoadBC = 0x01, kLoadDE = 0x11, kLoadHL = 0x21, kCall = 0xCD, kJump = 0xC3, kLoadAFromNN = 0xFA;
constexpr uint8_t kStoreANN = 0xEA, kRst28 = 0xEF, kReturn = 0xC9;
constexpr uint16_t kHiddenActor = 0x4420, kSetState = 0x47ED;

struct Machine {
  uint16_t entry, record, frame_table;
  bool has_table;
};

// Every machine loads its record (BC) with its frame table (DE) through
// 00:3CFE and reads the state; a machine with a table dispatches at once, the
// table 13 bytes after the entry, entry 0 the lone return of 09:4420 (but
// for actor 2's machine of bank 2F, whose state 0 shows a frame).
TEST(SceneActorsLayout, MachinesLoadTheirRecordAndDispatch) {
  const Machine machines[] = {
      {0x42C1, w_scene_actor4, 0x5D7F, true}, {0x42E1, w_scene_actor8, 0x6938, true},
      {0x430F, w_player_actor, 0x5CC9, true}, {0x4325, w_scene_actor1, 0x5C6E, true},
      {0x4341, w_scene_actor2, 0x5C6E, true}, {0x4358, w_scene_actor4, 0x5CC9, true},
      {0x4379, w_scene_actor3, 0x5CC9, true}, {0x4390, w_scene_actor4, 0x5B96, true},
      {0x43AF, w_scene_actor1, 0x5B01, false}, {0x43C1, w_scene_actor2, 0x5B01, false},
      {0x43D4, w_scene_actor7, 0x4FE4, true}, {0x4405, w_scene_actor1, 0x578E, true},
      {0x4456, w_scene_actor4, 0x578E, true}, {0x447D, w_scene_actor5, 0x578E, true},
      {0x449B, w_scene_actor1, 0x44D0, true}, {0x44D5, w_scene_actor2, 0x472B, true},
      {0x44F0, w_scene_actor3, 0x472B, true}, {0x4525, w_scene_actor3, 0x578E, false},
      {0x4543, w_scene_actor7, 0x589C, true}, {0x45FC, w_scene_actor1, 0x40F1, true},
      {0x46EE, w_scene_actor2, 0x40F1, true}, {0x471B, w_scene_actor3, 0x40F1, true},
      {0x4788, w_scene_actor4, 0x40F1, true}};
  for (const Machine& m : machines) {
    SCOPED_TRACE(testing::Message() << std::hex << m.entry);
    expect_fixed_operands(kBank, {{m.entry, m.entry, kLoadBC, m.record, "the record"},
                                  {m.entry, uint16_t(m.entry + 3), kLoadDE, m.frame_table, "the frame table"},
                                  {m.entry, uint16_t(m.entry + 6), kCall, 0x3CFE, "the record loaded"}});
    // The lone loop of actor 3 reads the second step-sound lock instead.
    const uint16_t read = m.entry == 0x4525 ? uint16_t(w_actor_sfx_lock2) : uint16_t(w_actor_state);
    expect_fixed_operands(kBank, {{m.entry, uint16_t(m.entry + 9), kLoadAFromNN, read, "its state"}});
    if (!m.has_table) continue;
    expect_fixed_instructions({{m.entry, uint16_t(m.entry + 12), kRst28, "the state dispatch"}}, kBank);
    EXPECT_EQ(rom_word(kBank, m.entry + 13u), m.entry == 0x44D5 ? rom_word(kBank, 0x44E2) : kHiddenActor);
  }
  EXPECT_EQ(rom_byte(kBank, kHiddenActor), kReturn);
}

// The machines of a second or third record set BC and go on into the first
// one's load; the shared routines and the lone 2F one-shot where the game
// fixes them.
TEST(SceneActorsLayout, SharedEntriesAndRoutines) {
  const struct {
    uint16_t entry, record;
  } second_records[] = {{0x436F, w_scene_actor5}, {0x4374, w_scene_actor6}, {0x4451, w_scene_actor2},
                        {0x479E, w_scene_actor5}, {0x47A3, w_scene_actor6}};
  for (const auto& s : second_records) {
    expect_fixed_operands(kBank, {{s.entry, s.entry, kLoadBC, s.record, "the record"}});
  }
  expect_fixed_operands(kBank, {{0x42B5, 0x42B5, kStoreANN, w_actor_frame, "the frame"},
                                {0x42B5, 0x42B8, kJump, 0x3D12, "drawn from bank 14"},
                                {0x42BB, 0x42BB, kStoreANN, w_actor_frame, "the frame"},
                                {0x42BB, 0x42BE, kJump, 0x3D26, "drawn from bank 2F"},
                                {rom_word(kBank, 0x44E4), 0x44ED, kJump, 0x3D76, "actor 2's one-shot of bank 2F"}});
  expect_instruction_starts(kBank, 0x42A1, {0x42B5, 0x42BB, 0x42C1});
}

// The setters lie on a 6-byte grid from 09:47AE, each HL = its record's
// state byte and a jump into 09:47ED; 09:47EA runs into it, 09:4828 calls it
// and takes 12 bytes; the fall follows at 09:485E.
TEST(SceneActorsLayout, SettersOnTheirGrid) {
  const uint16_t setters[][2] = {
      {0x47AE, w_scene_actor1}, {0x47B4, w_scene_actor2}, {0x47BA, w_scene_actor4}, {0x47CC, w_scene_actor3},
      {0x47D2, w_scene_actor4}, {0x47E4, w_scene_actor7}, {0x47F8, w_scene_actor2}, {0x47FE, w_scene_actor4},
      {0x4804, w_scene_actor5}, {0x480A, w_scene_actor1}, {0x4810, w_scene_actor4}, {0x4816, w_scene_actor2},
      {0x481C, w_scene_actor3}, {0x4822, w_scene_actor3}, {0x4834, w_scene_actor7}, {0x483A, w_scene_actor1},
      {0x4840, w_scene_actor2}, {0x4846, w_scene_actor3}, {0x484C, w_scene_actor4}, {0x4852, w_scene_actor5},
      {0x4858, w_scene_actor6}};
  for (const auto& [entry, record] : setters) {
    expect_fixed_operands(kBank, {{0x47AE, entry, kLoadHL, uint16_t(record + 6), "the state byte"},
                                  {0x47AE, uint16_t(entry + 3), kJump, kSetState, "into the setter"}});
  }
  expect_fixed_operands(kBank, {{0x47AE, 0x47EA, kLoadHL, uint16_t(w_scene_actor1 + 6), "the state byte"},
                                {0x47AE, 0x4828, kLoadHL, uint16_t(w_scene_actor8 + 6), "actor 8's state byte"},
                                {0x47AE, 0x482B, kCall, kSetState, "the setter called"}});
  expect_instruction_starts(kBank, 0x47AE, {0x47ED, 0x4834, 0x485E});
}

// Every frame a machine shows, fixed or in its sequences, has its entry in the
// frame table: the figure's standing or stepping frame.
TEST(SceneActorsLayout, FrameTablesHoldTheFramesShown) {
  const struct {
    int bank;
    uint16_t table;
    uint8_t highest_frame;
  } tables[] = {{0x14, 0x578E, 0x0F}, {0x14, 0x589C, 0x1B}, {0x14, 0x5CC9, 0x11}, {0x14, 0x5C6E, 2},
                {0x14, 0x5B96, 3},    {0x14, 0x5B01, 1},    {0x14, 0x5D7F, 2},    {0x2F, 0x40F1, 0x0E},
                {0x2F, 0x44D0, 4}};
  for (const auto& t : tables) {
    for (int frame = 0; frame <= t.highest_frame; ++frame) {
      EXPECT_EQ(rom_word(t.bank, t.table + 2u * frame), rom_word(t.bank, t.table + 2u * (frame % 2)))
          << std::hex << t.bank << ":" << t.table << " frame " << frame;
    }
  }
}

// The hop machine dispatches on w_player_hop - 1 through its table five bytes
// on; the nudges, shakes and moves start where their callers call them.
TEST(ScenePlayerHopLayout, HopTableAndRoutineStarts) {
  expect_fixed_instructions({{0x4967, 0x496B, kRst28, "the hop dispatch"}}, kBank);
  const uint16_t steps[] = {0x497C, 0x498E, 0x49A9, 0x49B0, 0x49D8, 0x49DF, 0x4A14, 0x4A24};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(rom_word(kBank, 0x496C + 2u * i), steps[i]) << i;
  expect_straight_runs(kBank, {{0x4886, {0x4892, 0x489E, 0x48A3, 0x48B0, 0x48BC, 0x48C2}, {}},
                               {0x48F9, {0x48F9}, {}},
                               {0x4922, {0x4941, 0x4948, 0x494F, 0x495B, 0x4967}, {}}});
  expect_fixed_operands(kBank, {{0x4A24, 0x4A24, kLoadDE, 0x4A8B, "kind 4's curve end"},
                                {0x4A24, 0x4A29, kCall, 0x4129, "the player figure's motion"}});
}

int sum_of(uint16_t first, uint16_t last) {
  const std::vector<uint8_t> bytes = rom_bytes_of(kBank, first, size_t(last - first + 1));
  return std::accumulate(bytes.begin(), bytes.end(), 0, [](int sum, uint8_t b) { return sum + int8_t(b); });
}

// The height a curve reaches above its start, its steps in the order played.
int peak_of(const std::vector<uint8_t>& steps) {
  int y = 0, peak = 0;
  for (const uint8_t s : steps) peak = std::min(peak, y += int8_t(s));
  return -peak;
}

// Kind 1 rises 23 pixels; kind 2's jump and kind 3's smaller second jump
// return to their height, the second one ending in four still steps; kind 4
// lands 22 pixels lower after 48 steps and bounces back to that height after
// 64 and 72; the shakes' offsets sum to 0.
TEST(ScenePlayerHopLayout, CurvesHaveTheirShapes) {
  EXPECT_EQ(sum_of(0x4ABF, 0x4ACE), -23);
  EXPECT_EQ(sum_of(0x4A9F, 0x4ABE), 0);
  EXPECT_EQ(sum_of(0x4A8B, 0x4A9E), 0);
  EXPECT_EQ(rom_bytes_of(kBank, 0x4A8B, 4), std::vector<uint8_t>(4, 0));
  std::vector<uint8_t> first = rom_bytes_of(kBank, 0x4A9F, 32), second = rom_bytes_of(kBank, 0x4A8B, 20);
  EXPECT_GT(peak_of({first.rbegin(), first.rend()}), peak_of({second.rbegin(), second.rend()}));
  for (const uint16_t landing : {48, 64, 72}) EXPECT_EQ(sum_of(0x4A43, uint16_t(0x4A43 + landing - 1)), 22) << landing;
  EXPECT_EQ(sum_of(0x48F5, 0x48F8), 0);
  EXPECT_EQ(sum_of(0x491E, 0x4921), 0);
}

}  // namespace
