// Where the sequence player's routines start, as the frame update, the
// handler tables and other banks' translations rely on, and the tables' words.

#include "support/code_layout.h"

namespace {

struct Fixed {
  uint16_t label;
  uint16_t address;
  const char* what;
};

TEST(SequencePlayerLayout, RoutinesStartWhereTheyAreReached) {
  const Fixed entries[] = {
      {track_refresh, 0x4545, "the frame update's refresh"},
      {track_step, 0x4557, "the frame update's track step"},
      {event_read, 0x4582, "every command's return"},
      {end_of_track, 0x45C2, "0xB1 and the codes that end a track"},
      {track_modulation, 0x45CD, "the step's modulation"},
      {output_values, 0x468B, "the output values"},
      {sequence_command_table, 0x472A, "the event read's handler table"},
      {extended_command, 0x4768, "0xCD"},
      {extended_command_table, 0x4780, "0xCD's handler table"},
      {wait_event, 0x4798, "the wait and the no-op"},
      {call_event, 0x47B9, "0xB3"},
      {jump_event, 0x47DD, "0xB2"},
      {return_event, 0x47E5, "0xB4"},
      {loop_event, 0x4807, "0xB5"},
      {tempo_command, 0x4825, "0xBC"},
      {instrument_command, 0x4890, "0xBE"},
      {instrument_address, 0x48CB, "the instrument's entry"},
      {bend_amount, 0x48EF, "0xC1 and 0xC2"},
      {held_note, 0x4A69, "0xCE"},
      {note_event, 0x4A6D, "the notes 0xD0-0xFF"},
      {note_start, 0x4AC1, "the note start"},
      {note_off, 0x4BA6, "0xCF and its guard"},
  };
  for (const Fixed& e : entries) EXPECT_EQ(e.label, e.address) << std::hex << e.address << ": " << e.what;
  // The track step runs on into the event read, the event read into its
  // jump through the table; the note-off ends in the jump at 4C06 whose
  // operand another translation starts on.
  EXPECT_TRUE(starts_instruction(0x4557, 0x4582, 0x18));
  EXPECT_TRUE(starts_instruction(0x4582, 0x45C2, 0x18));
  expect_rom_bytes(0x18, {{0x4C06, {0xC3, 0x82, 0x45}}});
  EXPECT_TRUE(starts_instruction(0x4C05, 0x4C06, 0x18));
}

// The command table holds for each code 0xB1-0xCF its handler; the codes
// that end a track and the extended sub-commands 0x00, 0x08 and 0x09 name the
// end of track.
TEST(SequencePlayerLayout, HandlerTablesNameTheirHandlers) {
  const uint16_t commands[31] = {
      0x45C2, 0x47DD, 0x47B9, 0x47E5, 0x4807, 0x45C2, 0x45C2, 0x45C2, 0x45C2, 0x45C2, 0x45C2,
      0x4825, transpose_command, 0x4890, volume_command, pan_command, bend_command, bend_range_command,
      lfo_speed_command, lfo_delay_command, lfo_depth_command, lfo_target_command, 0x45C2, 0x45C2,
      fine_tune_command, unread_byte_command, 0x45C2, 0x45C2, 0x4768, 0x4A69, 0x4BA6};
  for (int code = 0; code < 31; ++code) {
    EXPECT_EQ(rom_word(0x18, uint32_t(0x472A + 2 * code)), commands[code]) << std::hex << 0xB1 + code;
  }
  const uint16_t extended[12] = {0x45C2, voice_command, attack_rate_command, decay_rate_command,
                                 sustain_level_command, release_rate_command, tail_level_command,
                                 tail_length_command, 0x45C2, 0x45C2, hw_length_command, sweep_command};
  for (int sub = 0; sub < 12; ++sub) {
    EXPECT_EQ(rom_word(0x18, uint32_t(0x4780 + 2 * sub)), extended[sub]) << std::hex << sub;
  }
}

}  // namespace
