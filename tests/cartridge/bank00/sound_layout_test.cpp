// Where the sound interface and the driver start, as callers in other banks
// and the driver's own tables rely on, and the bytes that are fixed.

#include "support/code_layout.h"

namespace {

struct Fixed {
  uint16_t label;
  int bank;
  uint16_t address;
  const char* fixed_by;
};

TEST(SoundLayout, EntriesLieWhereCallersReachThem) {
  const Fixed entries[] = {
      {sound_frame, 0, 0x122E, "the main loop's call"},
      {stop_all_sound, 0, 0x1273, "the soft reset, level exits and screens"},
      {restart_level_song, 0, 0x128F, "level set-up and screens"},
      {sound_init, 0, 0x3F00, "the warm start"},
      {sound_update, 0, 0x3F06, "the stop and screens of bank 13"},
      {sound_start_effect, 0, 0x3F0C, "the per-frame service"},
      {sound_stop_effects, 0, 0x3F1E, "stop all sound"},
      {sound_pause_music, 0, 0x3F24, "stop all sound"},
      {sound_command, 0, 0x3F36, "the pause screen, bank 13"},
      {sound_play_music, 0, 0x3F48, "the per-frame service and the resume"},
      {sound_call_guard, 0, 0x3F62, "the stubs"},
      {driver_start_up, 0x18, 0x4000, "the start-up stub"},
      {driver_frame_update, 0x18, 0x407A, "the frame-update stub"},
      {driver_command, 0x18, 0x448E, "the command stub"},
      {command_table, 0x18, 0x44AC, "the dispatch's jump through it"},
      {command_volume_scale, 0x18, 0x4989, "command 2's handler"},
  };
  for (const Fixed& e : entries) EXPECT_EQ(e.label, e.address) << std::hex << e.address << ": " << e.fixed_by;
}

// Each stub calls its guard and jumps to its driver entry.
TEST(SoundLayout, StubsCallTheirGuardAndJumpIntoTheDriver) {
  struct Stub {
    uint16_t address, guard, entry;
  };
  const Stub stubs[] = {{0x3F00, 0x3F4E, 0x4000}, {0x3F06, 0x3F75, 0x407A}, {0x3F0C, 0x3F62, 0x41B8},
                        {0x3F12, 0x3F62, 0x427F}, {0x3F18, 0x3F62, 0x42B8}, {0x3F1E, 0x3F62, 0x43C7},
                        {0x3F24, 0x3F62, 0x4414}, {0x3F2A, 0x3F62, 0x42E4}, {0x3F30, 0x3F62, 0x4436},
                        {0x3F36, 0x3F62, 0x448E}, {0x3F3C, 0x3F62, 0x4517}, {0x3F42, 0x3F62, 0x4447},
                        {0x3F48, 0x3F62, 0x42CE}};
  for (const Stub& s : stubs) {
    expect_rom_bytes(0, {{s.address, {0xCD, uint8_t(s.guard), uint8_t(s.guard >> 8), 0xC3, uint8_t(s.entry),
                                      uint8_t(s.entry >> 8)}}});
  }
  EXPECT_EQ(map_sound_bank, 0x3F4E);
  EXPECT_EQ(map_caller_bank, 0x3F5D);
  EXPECT_EQ(sound_update_guard, 0x3F75);
  EXPECT_EQ(sound_exit, 0x3F8D);
  EXPECT_EQ(sound_read_byte, 0x3FAA);
  EXPECT_EQ(sound_read_word, 0x3FB5);
}

// The resume's store of C635 and its return, the store inside the sound
// loader that a translation decodes from, the lone return and the zeros
// around the stubs, the query and command tables.
TEST(SoundLayout, FixedBytesAndTables) {
  expect_rom_bytes(0, {{0x12A9, {0x35, 0xC6, 0xC9}}, {0x3E7E, {0xC9}}, {0x3FC3, std::vector<uint8_t>(0x3D, 0)},
                       {0x3E7F, std::vector<uint8_t>(0x81, 0)}});
  expect_rom_bytes(0x18, {{0x4328, {0xCD, 0x2A, 0xEA}},
                          {0x4486, {0x40, 0xCD, 0x7C, 0xCD, 0xB8, 0xCD, 0xF4, 0xCD}},
                          {0x44AC, {0x5B, 0x48, 0x82, 0x48, 0x89, 0x49, 0xA4, 0x49, 0xD3, 0x49, 0x4A, 0x49,
                                    0x0F, 0x4A}}});
  EXPECT_EQ(rom_byte(0x18, 0x44AB), 0xEF) << "the jump through the table that follows";
  EXPECT_TRUE(starts_instruction(0x4436, 0x4441, 0x18)) << "the status's swap";
  EXPECT_TRUE(starts_instruction(0x4302, 0x432D, 0x18)) << "the loader after its stores";
}

}  // namespace
