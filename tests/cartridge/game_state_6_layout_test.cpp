// What stands where other code relies on it for game state 6's screen: the
// routines of bank 25 at the addresses the game fixes, the call sites and
// the exit's jump that other banks name, the step, sequence, sweep and path
// tables, the sprite frames, the pictures of banks 25 and 65 at their sizes,
// the song's table entry, and the translated regions.

#include <map>

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

constexpr int kBank = 0x25;
constexpr int kMonochromeBank = 0x65;

TEST(GameState6Layout, RoutinesStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x4000, state6_screen},           {0x400E, state6_set_up},           {0x4165, state6_run},
      {0x420A, state6_exit},             {0x4214, move_state6_record_6},    {0x4239, move_state6_record_7},
      {0x425F, move_state6_record_8},    {0x4284, move_state6_record_9},    {0x42AA, star_path},
      {0x42FA, sweep_state6_record_2},   {0x4328, sweep_state6_record_3},   {0x4356, sweep_state6_record_4},
      {0x4384, sweep_state6_record_5},   {0x43B2, bird_sweep},              {0x43D2, step_state6_sequence},
      {0x4401, trophy_durations},        {0x4416, trophy_frames},           {0x442C, pace_state6_record_6},
      {0x4447, pace_state6_record_7},    {0x4462, pace_state6_record_8},    {0x447D, pace_state6_record_9},
      {0x4498, draw_state6_record_0},    {0x449D, blink_state6_record_1},   {0x44B4, draw_state6_record_2},
      {0x44BF, draw_state6_record_3},    {0x44CA, draw_state6_record_4},    {0x44D5, draw_state6_record_5},
      {0x44E0, draw_state6_record_6},    {0x44E5, draw_state6_record_7},    {0x44EA, draw_state6_record_8},
      {0x44EF, draw_state6_record_9},    {0x44F4, draw_state6_record},      {0x4519, load_state6_maps_and_palettes},
      {0x4544, load_state6_map_monochrome}, {0x4553, state6_sprite_frames}, {0x4714, state6_tiles},
      {0x5967, state6_tile_map},         {0x5B6F, state6_attribute_map},    {0x5C38, state6_bg_palettes},
      {0x5C78, state6_obj_palettes}};
  expect_labels_at(kBank, labels);
  expect_labels_at(kMonochromeBank, {{0x4000, state6_tiles_monochrome}, {0x4DA1, state6_tile_map_monochrome}});
}

// The call sites that other banks' code names, the exit's jump (25:4211),
// and the bytes that second translations begin on: the dispatcher's operand
// 4001, the set-up's operand 4089 (a RETI), the run step's 4208 and 420C, the
// sweep's 431A and 4326 and the common draw's 4517, each falling into step
// with the straight code.
TEST(GameState6Layout, CallSitesAndOperandBytesStandWhereOthersFixThem) {
  expect_fixed_operands(kBank, {{0x4000, 0x4000, 0xFA, w_game_substate, "w_game_substate"},
                                {0x400E, 0x4036, 0xCD, 0x08DB, "the monochrome tiles"},
                                {0x4544, 0x454F, 0xCD, 0x0568, "the monochrome map"},
                                {0x4165, 0x4211, 0xC3, 0x28F8, "the exit"}});
  EXPECT_EQ(rom_byte(kBank, 0x4003), 0xEF) << "rst $28 before the step table";
  EXPECT_EQ(rom_byte(kBank, 0x4089), 0xD9) << "the operand byte that decodes as RETI";
  expect_straight_runs(kBank, {{0x400E, {0x4088, 0x415C}, {0x4089}},
                               {0x4165, {0x420A, 0x420B, 0x4211}, {0x4208, 0x420C}},
                               {0x4001, {0x4004, 0x400E}, {}},
                               {0x4208, {0x420B}, {0x420A}},
                               {0x420C, {0x4210, 0x4211}, {}},
                               {0x42FA, {0x4324, 0x4327}, {0x431A, 0x4326}},
                               {0x431A, {0x4327}, {}},
                               {0x4326, {0x4328}, {}},
                               {0x44F4, {0x4515, 0x4518}, {0x4517}},
                               {0x4517, {0x4519}, {}}});
}

// The step table, record 0's 21 durations and frames, the sweep's 16 (X,
// frame) pairs and the path's 40 (Y, X) pairs: the stars' rectangle with the
// gap in its bottom edge between X 3C and 64.
TEST(GameState6Layout, TablesHoldTheScreensValues) {
  const uint16_t steps[5] = {0x3C23, 0x1B13, 0x400E, 0x1DB4, 0x4165};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rom_word(kBank, 0x4004u + 2 * i), steps[i]) << "step " << i;
  const uint8_t durations[21] = {21, 32, 21, 21, 21, 21, 48, 8, 8, 8, 8, 8, 8, 24, 8, 8, 8, 8, 8, 8, 48};
  const uint8_t frames[21] = {0, 1, 0, 1, 0, 1, 0, 2, 3, 2, 3, 2, 3, 0, 2, 3, 2, 3, 2, 3, 0};
  int cycle = 0;
  for (int i = 0; i < 21; ++i) {
    EXPECT_EQ(rom_byte(kBank, 0x4401u + i), durations[i]) << "phase " << i;
    EXPECT_EQ(rom_byte(kBank, 0x4416u + i), frames[i]) << "phase " << i;
    cycle += durations[i];
  }
  EXPECT_EQ(cycle, 353);
  const uint8_t sweep_x[12] = {0x1C, 0x24, 0x34, 0x3C, 0x48, 0x50, 0x5C, 0x64, 0x70, 0x78, 0x84, 0x8C};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(rom_byte(kBank, 0x43B2u + 2 * i), i < 12 ? sweep_x[i] : 0) << "phase " << i;
    EXPECT_EQ(rom_byte(kBank, 0x43B3u + 2 * i), i < 12 ? 4 + i : 0) << "phase " << i;
  }
  for (int i = 0; i < 40; ++i) {
    int y = 0x40, x = 0;
    if (i <= 5) x = 0x34 - 8 * i;
    else if (i <= 11) y = 0x38 - 8 * (i - 6), x = 0x0C;
    else if (i <= 28) y = 0x10, x = 0x14 + 8 * (i - 12);
    else if (i <= 34) y = 0x18 + 8 * (i - 29), x = 0x94;
    else x = 0x8C - 8 * (i - 35);
    EXPECT_EQ(rom_byte(kBank, 0x42AAu + 2 * i), y) << "index " << i;
    EXPECT_EQ(rom_byte(kBank, 0x42ABu + 2 * i), x) << "index " << i;
  }
}

// 19 frames in 4579-4703, one after another, each ended by 80 after the
// frame's number of objects: 16 for the trophy, 15 without its star, 2 for a
// bird, 1 for the leaving bird and a sparkle, 6 for the word.
TEST(GameState6Layout, SpriteFramesHoldTheirObjects) {
  const int objects[19] = {16, 16, 16, 15, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 6};
  uint16_t next = 0x4579;
  for (int frame = 0; frame < 19; ++frame) {
    EXPECT_EQ(rom_word(kBank, 0x4553u + 2 * frame), next) << "frame " << frame;
    for (int i = 0; i < objects[frame]; ++i) EXPECT_NE(rom_byte(kBank, next + 4u * i), 0x80) << "frame " << frame;
    next = uint16_t(next + 4 * objects[frame]);
    EXPECT_EQ(rom_byte(kBank, next), 0x80) << "frame " << frame;
    ++next;
  }
  EXPECT_EQ(next, 0x4704);
}

// The streams fill their destinations and end where the next data begins;
// bank 25 is zero behind the palettes up to the border data at 6780.
TEST(GameState6Layout, PicturesHaveTheirSizes) {
  struct Stream {
    int bank;
    uint16_t start, next;
    size_t output;
  };
  for (const Stream& s : {Stream{kBank, 0x4714, 0x5967, 0x1800}, Stream{kBank, 0x5967, 0x5B6F, 0x400},
                          Stream{kBank, 0x5B6F, 0x5C38, 0x400}, Stream{kMonochromeBank, 0x4DA1, 0x4FA9, 0x3F2}}) {
    const DecodedStream decoded = decode_stream(s.bank, s.start);
    EXPECT_EQ(decoded.bytes.size(), s.output) << std::hex << s.bank << ":" << s.start;
    EXPECT_EQ(decoded.end, s.next) << std::hex << s.bank << ":" << s.start;
  }
  const DecodedStream tiles = decode_stream(kMonochromeBank, 0x4000);
  EXPECT_GE(tiles.bytes.size(), 0x1800u) << "the two-plane stream fills 8000-97FF";
  EXPECT_EQ(tiles.end, 0x4D9D);
  for (uint32_t a = 0x5CB8; a <= 0x677F; ++a) ASSERT_EQ(rom_byte(kBank, a), 0) << std::hex << a;
}

// Song 0x135's entry at 18:5B77 names a header of its own in bank 1B with
// four tracks.
TEST(GameState6Layout, TheSongHasAHeaderInBank1B) {
  const uint16_t header = rom_word(0x18, 0x5B77);
  EXPECT_EQ(rom_byte(0x18, 0x5B79), 0x1B);
  EXPECT_EQ(rom_byte(0x18, 0x5B7C), 4) << "tracks";
  EXPECT_NE(header, 0x4000) << "not the silent songs' header";
  EXPECT_EQ(rom_byte(0x1B, header), 4);
  for (int track = 0; track < 4; ++track) {
    const uint16_t start = rom_word(0x1B, header + 2u + 2 * track);
    EXPECT_NE(rom_byte(0x1B, start), 0xB1) << "track " << track << " plays";
  }
}

TEST(GameState6Layout, RegionsHoldTheScreensEntries) {
  expect_translated_regions(kBank, {{"body", 0x4000, {}},
                                    {"body", 0x4001, {0x400E}},
                                    {"body", 0x4165, {}},
                                    {"func", 0x4208, {}},
                                    {"body", 0x420C, {0x4210}},
                                    {"func", 0x4089, {}},
                                    {"body", 0x4517, {0x4519}},
                                    {"body", 0x4544, {}},
                                    {"body", 0x4214, {0x4239}},
                                    {"body", 0x425F, {0x4284, 0x42FA}},
                                    {"func", 0x431A, {}},
                                    {"body", 0x4326, {0x4328}},
                                    {"body", 0x4356, {}},
                                    {"body", 0x4384, {}},
                                    {"body", 0x43D2, {}},
                                    {"body", 0x4401, {0x442C}},
                                    {"body", 0x4447, {}},
                                    {"body", 0x4462, {}},
                                    {"body", 0x447D, {}},
                                    {"body", 0x4498,
                                     {0x449D, 0x44B4, 0x44BF, 0x44CA, 0x44D5, 0x44E0, 0x44E5, 0x44EA, 0x44EF}}});
}

}  // namespace
