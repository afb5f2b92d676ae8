#pragma once
// The scene actors' routines in tests: what a state shows (a fixed frame, or
// a sequence of bank 14 that loops or plays once), one call on both engines
// with the draws of bank 14's two drawing routines noted, and the record a
// state's step leaves.

#include <functional>
#include <vector>

#include "calls.h"
#include "code_layout.h"
#include "fixtures.h"

enum class Shows { frame, loop, once };

// A state of a routine: the record it runs on, the frame table it loads, what
// it shows (a frame, or a sequence's address and length in bytes) and whether
// it draws from bank 2F.
struct ActorState {
  uint16_t routine, record, table;
  uint8_t state;
  Shows shows;
  uint16_t frame_or_sequence;
  uint8_t length;
  bool bank_2f;
};

constexpr bool k2F = true;

inline ActorState frame_state(uint16_t routine, uint16_t record, uint16_t table, uint8_t state, uint8_t frame,
                              bool bank_2f = false) {
  return {routine, record, table, state, Shows::frame, frame, 0, bank_2f};
}
inline ActorState loop_state(uint16_t routine, uint16_t record, uint16_t table, uint8_t state, uint16_t sequence,
                             uint8_t length, bool bank_2f = false) {
  return {routine, record, table, state, Shows::loop, sequence, length, bank_2f};
}
inline ActorState once_state(uint16_t routine, uint16_t record, uint16_t table, uint8_t state, uint16_t sequence,
                             uint8_t length, bool bank_2f = false) {
  return {routine, record, table, state, Shows::once, sequence, length, bank_2f};
}

// The frame and attribute byte no routine writes.
constexpr uint8_t kUntouchedByte = 0x5A;

// An actor record: Y $40, X $50, the frame, attribute $5A, timer, sequence
// position and state.
inline void put_record(QVContext* c, uint16_t record, uint8_t frame, uint8_t timer, uint8_t position,
                       uint8_t state) {
  put(c, record, {0x40, 0x50, frame, kUntouchedByte, timer, position, state});
}

// The fixture and one call of `routine` on both engines, stopping at bank
// 14's two drawing routines (`stop_offset` bytes into each, where their entry
// addresses are also instruction starts of the calling bank).
struct ActorRoutineCall {
  StoppedCall call;
  bool drew_from_14 = false, drew_from_2f = false;
};

inline ActorRoutineCall call_actor_routine(Machines& m, uint16_t routine, const std::function<void(QVContext*)>& fixture,
                                           uint16_t stop_offset = 0) {
  ActorRoutineCall out;
  out.call = call_on_both(m, routine, fixture,
                          {uint16_t(draw_actor_bank_14 + stop_offset), uint16_t(draw_actor_bank_2f + stop_offset)});
  out.drew_from_14 = out.call.stops[0].reached && out.call.stops[0].rom_bank == 0x14;
  out.drew_from_2f = out.call.stops[1].reached && out.call.stops[1].rom_bank == 0x14;
  expect_rom_code_translated(m.dispatched.get());
  return out;
}

// Fixed frames from frame $5A; loops from the pair at offset 2 (timer 1,
// position 2), so that the step takes the first pair and restarts the
// sequence at its length; one-shots from their start (timer 1, position the
// length), so that the step takes the last pair. On `model`, from the frame
// `scene_frame` prepares; the stops as call_actor_routine's.
inline void expect_state_shown(const ActorState& s, int model, const std::function<void(QVContext*)>& scene_frame,
                               uint16_t stop_offset = 0) {
  SCOPED_TRACE(testing::Message() << std::hex << "routine " << s.routine << " state " << int(s.state));
  Machines m(model);
  const uint8_t position = s.shows == Shows::loop ? 2 : s.shows == Shows::once ? s.length : 0;
  const ActorRoutineCall call = call_actor_routine(
      m, s.routine,
      [&](QVContext* c) {
        scene_frame(c);
        put_record(c, s.record, kUntouchedByte, 1, position, s.state);
      },
      stop_offset);
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(memory(c, w_actor) << 8 | memory(c, w_actor + 1), s.table);
  EXPECT_EQ(memory(c, w_actor_record) << 8 | memory(c, w_actor_record + 1), s.record);
  EXPECT_EQ(call.drew_from_2f, s.bank_2f);
  EXPECT_EQ(call.drew_from_14, !s.bank_2f);
  std::vector<uint8_t> expected = {0x40, 0x50, 0, kUntouchedByte, 1, position, s.state};
  const auto byte = [](uint32_t address) { return rom_byte(0x14, address); };
  switch (s.shows) {
    case Shows::frame:
      expected[2] = uint8_t(s.frame_or_sequence);
      break;
    case Shows::loop:
      expected[2] = byte(s.frame_or_sequence);
      expected[4] = byte(s.frame_or_sequence + 1u);
      expected[5] = s.length;
      break;
    case Shows::once:
      expected[2] = byte(s.frame_or_sequence + s.length - 2u);
      expected[4] = byte(s.frame_or_sequence + s.length - 1u);
      expected[5] = uint8_t(s.length - 2);
      break;
  }
  EXPECT_EQ(memory_bytes(c, s.record, uint16_t(s.record + 7)), expected);
}
