// Where the channel output, the note envelope and their register writes
// start, as the frame update, the note events and the envelope's own jumps
// reach them; the instrument table and the wave patterns after the driver.

#include "support/code_layout.h"

namespace {

struct Fixed {
  uint16_t label;
  uint16_t address;
  const char* reached_by;
};

TEST(ChannelOutputLayout, RoutinesLieWhereTheirCallersReachThem) {
  const Fixed routines[] = {
      {effect_gate_step, 0x4C09, "the frame update's effect ticks"},
      {music_gate_step, 0x4C1B, "the frame update's music ticks"},
      {release_request, 0x4C3C, "the gate steps and the note-off"},
      {channel_output, 0x4C54, "the frame update, once a frame"},
      {note_start_envelope, 0x4CAB, "a pending note start"},
      {release_start, 0x4CCF, "a pending release"},
      {envelope_attack, 0x4CEE, "the attack phase"},
      {decay_start, 0x4D13, "the attack's end and an instant attack"},
      {envelope_decay, 0x4D42, "the decay and sustain phase"},
      {envelope_release, 0x4D7B, "the release phase"},
      {end_of_note, 0x4D94, "every phase's end"},
      {envelope_tail, 0x4DC9, "the tail phase"},
      {free_channel, 0x4DD0, "the envelope's end, an owner that stopped"},
      {exit_without_envelope, 0x4DDD, "the ramps the sound unit runs itself"},
      {exit_writing_envelope, 0x4DEE, "the phase boundaries"},
      {exit_with_writes, 0x4DF6, "the holds"},
      {sustain_level_zero, 0x4E13, "the decay"},
      {env_target_peak, 0x4E1F, "the note start and the attack"},
      {env_target_sustain, 0x4E44, "the decay start and the decay"},
      {wave_level_change, 0x4E74, "the volume steps"},
      {note_start_registers, 0x4E8B, "the channel output's note start"},
      {frequency_write, 0x4F0A, "the frame's writes"},
      {panning_write, 0x4F82, "the frame's writes"},
      {envelope_write, 0x4FCA, "the frame's writes"},
      {silence, 0x5007, "the note start and the freeing of a channel"},
      {instrument_table, 0x50FB, "the instrument command and the drums"},
      {wave_patterns, 0x538F, "the wave channel's note start"},
  };
  // The label is what other tests use to call a routine or read a table, so a wrong one fails here
  // with its address in hex and its callers, not as an obscure failure elsewhere.
  for (const Fixed& r : routines) EXPECT_EQ(r.label, r.address) << std::hex << r.address << ": " << r.reached_by;
}

// The entries that begin on operand bytes: the sustain test's ADD and AND
// (4E19, 4E1D), the length enable's AND 40 (4F54 = 40) and the wave start's
// LD A,80 (5001).
TEST(ChannelOutputLayout, OperandsThatEntriesBeginOn) {
  // An entry at 4E19 runs the ADD's operand 0C as an instruction, and one at 4E1D runs the AND's
  // operand F0. Changing such a constant therefore changes what the other entry executes.
  expect_fixed_operands(0x18, {{0x4E13, 0x4E18, 0xC6, 0x0C, "the sustain test's ADD"},
                               {0x4E13, 0x4E1C, 0xE6, 0xF0, "the sustain test's AND"},
                               {0x4F0A, 0x4F53, 0xE6, 0x40, "the frequency write's length enable"},
                               {0x4FCA, 0x5000, 0x3E, 0x80, "the wave channel's start"}});
  // F0 is a two-byte load, so the entry at 4E1D swallows the byte at 4E1E and meets the normal
  // decode again at 4E1F, the start of env_target_peak.
  expect_instruction_starts(0x18, 0x4E13, {0x4E1E, 0x4E1F});
  expect_instruction_starts(0x18, 0x4FCA, {0x5007});
  EXPECT_EQ(rom_byte(0x18, 0x4F54), 0x40);
}

// The five instrument bytes and the drum pitch of entry k at 50FB + 6k.
struct Instrument {
  // The fields stand in ROM order because instrument() fills them by position. In the two envelope
  // bytes the high nibble is the attack rate or sustain level, the low nibble the decay or release
  // rate.
  uint8_t voice, hw_length, sweep, attack_decay, sustain_release, drum_pitch;
};

// There is no range check on k. The tests use 0 to 109: 110 entries of 6 bytes take 294 hex bytes,
// so the table ends at 538F, where the wave patterns start, and k = 110 would read pattern data.
Instrument instrument(int k) {
  const std::vector<uint8_t> b = rom_bytes_of(0x18, uint16_t(instrument_table + 6 * k), 6);
  return {b[0], b[1], b[2], b[3], b[4], b[5]};
}

// The voice byte selects the kind of sound by range: 10 to 3F is a wave voice whose pattern is
// voice - 10, so 18 plays pattern 8; 40 and above is noise, and lower values are pulse voices.
bool wave(const Instrument& i) { return i.voice >= 0x10 && i.voice < 0x40; }
bool noise(const Instrument& i) { return i.voice >= 0x40; }
// For F6 the high nibble gives 15 and the low one 6.
int rate(uint8_t nibble_pair, bool high) { return high ? nibble_pair >> 4 : nibble_pair & 0x0F; }

TEST(ChannelOutputLayout, InstrumentGroups) {
  for (int k = 0; k < 40; ++k) EXPECT_EQ(instrument(k).drum_pitch, 0x3C) << k;
  EXPECT_EQ(instrument(0).voice, 0x18) << "a wave instrument of pattern 8";
  for (int k = 1; k < 20; ++k) EXPECT_LE(instrument(k).voice, 2) << k;
  for (int k = 20; k < 30; ++k) EXPECT_TRUE(instrument(k).voice >= 0x08 && instrument(k).voice <= 0x0A) << k;
  for (int k = 30; k < 40; ++k) {
    EXPECT_TRUE(instrument(k).voice >= 0x10 && instrument(k).voice <= 0x18) << k;
    EXPECT_EQ(instrument(k).attack_decay, 0xF6) << k;
    EXPECT_EQ(instrument(k).sustain_release, 0x24) << k;
  }
  const Instrument first = instrument(1);
  EXPECT_EQ(first.voice, 0x00);
  EXPECT_EQ(first.attack_decay, 0xFB);
  EXPECT_EQ(first.sustain_release, 0x28);

  for (int k = 40; k < 50; ++k) EXPECT_TRUE(noise(instrument(k))) << k;
  // Three drums sample the noise group: bit 0 of the voice selects the 7-step or 15-step noise,
  // and each drum has its own pitch instead of the 3C shared by entries 0 to 39.
  const Instrument drum = instrument(40), slow = instrument(41), long_drum = instrument(49);
  EXPECT_EQ(drum.voice & 1, 1) << "7-step noise";
  EXPECT_EQ(drum.hw_length, 10);
  // Attack and decay rates of 14 and 15 both count as instant, so the test accepts either.
  EXPECT_TRUE(rate(drum.attack_decay, true) >= 14 && rate(drum.attack_decay, false) >= 14) << "instant";
  EXPECT_EQ(drum.drum_pitch, 0x31);
  EXPECT_EQ(slow.voice & 1, 1);
  EXPECT_EQ(rate(slow.attack_decay, false), 0) << "the slowest decay";
  EXPECT_EQ(rate(slow.sustain_release, true), 1) << "to sustain level 1";
  EXPECT_EQ(slow.drum_pitch, 0x4F);
  EXPECT_EQ(long_drum.voice & 1, 0) << "15-step noise";
  EXPECT_EQ(long_drum.hw_length, 0x24);
  EXPECT_EQ(long_drum.drum_pitch, 0x4F);

  for (int k = 50; k < 70; ++k) EXPECT_TRUE(instrument(k).voice < 0x08 && instrument(k).sweep != 0) << k;
  EXPECT_EQ(instrument(50).voice, 0x02);
  EXPECT_EQ(instrument(50).sweep, 0x15);
  // The pairs go into a set because the test asks whether an envelope occurs among entries 70 to
  // 89, not which entry has it.
  std::set<std::pair<int, int>> envelopes;
  for (int k = 70; k < 90; ++k) {
    const Instrument i = instrument(k);
    EXPECT_LT(i.voice, 0x10) << k;
    envelopes.insert({i.attack_decay, i.sustain_release});
    if (k == 79 || k == 89) {
      EXPECT_TRUE(i.voice < 0x08 && i.sweep != 0) << k;
    }
  }
  for (const auto& envelope : {std::pair{0xFA, 0x4C}, {0xFC, 0x0C}, {0xCF, 0xFA}}) {
    EXPECT_TRUE(envelopes.count(envelope)) << std::hex << envelope.first;
  }

  // Scans all 110 entries, so the expected set also states what is unused: no instrument plays
  // pattern 9, although its shape is checked below.
  std::set<int> wave_patterns_played;
  for (int k = 0; k < 110; ++k) {
    if (wave(instrument(k))) wave_patterns_played.insert(instrument(k).voice - 0x10);
  }
  EXPECT_EQ(wave_patterns_played, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10}));
  for (int k = 90; k <= 100; ++k) EXPECT_TRUE(wave(instrument(k))) << k;
  std::set<int> noise_widths;
  for (int k = 101; k < 110; ++k) {
    EXPECT_TRUE(noise(instrument(k))) << k;
    noise_widths.insert(instrument(k).voice & 1);
  }
  // Two distinct values of bit 0 mean that both noise widths occur among entries 101 to 109.
  EXPECT_EQ(noise_widths.size(), 2u);
}

// The 32 samples of pattern w, the high nibble of each byte first.
std::vector<int> samples(int w) {
  std::vector<int> out;
  // The wave channel plays the high nibble first, so a byte F0 becomes 15, 0; 16 bytes give 32
  // samples.
  for (const uint8_t b : rom_bytes_of(0x18, uint16_t(wave_patterns + 16 * w), 16)) {
    out.push_back(b >> 4);
    out.push_back(b & 0x0F);
  }
  return out;
}

// For full = 8, samples 0 to 7 are 15, samples 8 to 16 are 0, and samples 17 to 31 fall from 15 to
// 1. The ramp is written last, so a full above 17 would have its end overwritten.
std::vector<int> pulse_then_ramp(int full) {
  std::vector<int> s(32, 0);
  std::fill(s.begin(), s.begin() + full, 15);
  for (int i = 0; i < 15; ++i) s[size_t(17 + i)] = 15 - i;
  return s;
}

TEST(ChannelOutputLayout, WavePatternShapes) {
  // Each pair is a pattern and its count of high samples out of 32: 4, 8, 12 and 16 give pulses of
  // 12.5, 25, 37.5 and 50 percent.
  for (const auto& [w, full] : std::vector<std::pair<int, int>>{{4, 4}, {5, 8}, {6, 12}, {7, 16}}) {
    std::vector<int> pulse(32, 0);
    std::fill(pulse.begin(), pulse.begin() + full, 15);
    EXPECT_EQ(samples(w), pulse) << w;
  }
  EXPECT_EQ(samples(8), pulse_then_ramp(8));
  EXPECT_EQ(samples(9), pulse_then_ramp(4));
  // Pattern 10 starts at 538F + A0 = 542F, and the sound table ten bytes later at 5439. The
  // pattern's last six bytes are thus the table's first six; being zero, they make its last 12
  // samples 0, and editing them would change the waveform.
  EXPECT_EQ(wave_patterns + 16 * 10 + 10, sound_table) << "pattern 10 ends on the sound table's first entry";
  EXPECT_EQ(rom_bytes_of(0x18, sound_table, 6), std::vector<uint8_t>(6, 0));
}

}  // namespace
