#pragma once
// Channel records as a note event leaves them and the tracks that own them,
// for fixtures of the channel output.

#include "apu/apu.h"
#include "sound_writes.h"

namespace sound_channels {

// Channel record fields.
constexpr uint16_t kState = 0x00, kGate = 0x07, kEnvTarget = 0x10, kEnvReg = 0x11, kEnvClock = 0x12,
                   kTriggerByte = 0x13;

constexpr uint16_t kNr12 = 0xFF12, kNr14 = 0xFF14, kNr22 = 0xFF17, kNr24 = 0xFF19, kNr51 = 0xFF25;

// A running track whose next event is far away: its output values as the
// track step last left them.
struct Owner {
  int record = 4;  // track record 0-7: effect slots, then music slots
  uint8_t flags = 0xC0;
  uint8_t volume = 0xFF, tail_level = 0, tail_length = 0, pan = 0;
  uint16_t pitch = 0;
};

inline void place_owner(QVContext* c, const Owner& o) {
  const uint16_t t = track_record(o.record);
  memory(c, t) = o.flags;
  memory(c, t + 0x01) = 0xFF;  // wait
  memory(c, t + 0x22) = 0xFF;  // LFO target: none
  put(c, t + 0x26, {o.tail_level, o.tail_length});
  put(c, t + 0x2C, {uint8_t(o.pitch), uint8_t(o.pitch >> 8), o.pan, o.volume});
}

// A note of `owner` on hardware channel `channel` (1-4), start pending.
struct Note {
  int channel = 1;
  int owner = 4;
  uint8_t state = 0xF0;
  uint8_t velocity = 0xFF, gate = 0;
  uint8_t voice = 0x02, hw_length = 0, sweep = 0, attack_decay = 0xFF, sustain_release = 0xFF;
  uint8_t pitch_note = 0x45;
};

// The byte at `offset` of hardware channel `channel`'s record (1-4).
inline uint16_t channel_byte(int channel, uint16_t offset = 0) {
  return uint16_t(channel_record(channel - 1) + offset);
}

inline uint16_t channel_of(const Note& n) { return channel_byte(n.channel); }

inline void place_note(QVContext* c, const Note& n) {
  const uint16_t track = track_record(n.owner);
  const uint8_t owner_code = uint8_t(n.owner < 4 ? 0x84 - n.owner : 8 - n.owner);
  const uint8_t priority = n.owner < 4 ? 0xC8 : 0x64;
  put(c, channel_of(n), {n.state, priority, owner_code, n.pitch_note, uint8_t(track), uint8_t(track >> 8),
                         n.velocity, n.gate, n.voice, n.hw_length, n.sweep, n.attack_decay, n.sustain_release, 0,
                         n.pitch_note});
}

// The channel walk and the owner as the channel output leaves them, for a
// call of one of its register writes alone.
inline void select_channel(QVContext* c, int channel, int owner_record) {
  map_rom_bank(c, 0x18);
  put_word(c, w_sound_chan_ptr, channel_record(channel - 1));
  memory(c, w_sound_chan_reg) = uint8_t(0x12 + 5 * (channel - 1));
  put_word(c, w_sound_track_ptr, track_record(owner_record));
}

// The last value written to `address`, or -1.
inline int last_write(const std::vector<SoundWrite>& writes, uint16_t address) {
  int value = -1;
  for (const SoundWrite& w : writes) {
    if (w.address == address) value = w.value;
  }
  return value;
}

inline int writes_to(const std::vector<SoundWrite>& writes, uint16_t address) {
  int count = 0;
  for (const SoundWrite& w : writes) count += w.address == address;
  return count;
}

}  // namespace sound_channels
