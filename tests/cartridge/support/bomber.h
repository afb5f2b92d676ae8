#pragma once
// The bomber of type 0x3F as its tests find it: spawned from its template, or
// in a phase, and the routines of others that its updates end in or call:
// the flash step and the marks, whose arrival ends an update here, and, for
// the knock-back that goes on after its flash, the least the flash step does
// (out of the contact pass, H = 0xFF for the caller, no flash off every fourth
// tick).

#include <functional>
#include <vector>

#include "object_kind_updates.h"

namespace bomber {

using namespace kinds;

// Other work's routines and records (bank 33, and the records in bank 3E).
constexpr uint16_t kFlashStep = 0x7832, kFirstPhaseMarks = 0x7854, kSecondPhaseMarks = 0x78CC, kDefeat = 0x7E0C;
constexpr uint16_t kDebrisLeft = 0x4CE1, kDebrisRight = 0x4CF6, kBombRight = 0x49B2, kBombLeft = 0x49C9;

// The counter flags at spawn: strength 7, kept far from the camera, facing
// left; kRight the facing bit.
constexpr uint8_t kStrength7 = 0x17, kRight = 0x80;

// As the level's spawn leaves it from its template.
inline Obj spawned() {
  return with(object(0x3F, bomber_init),
              {{kSubstate, 0}, {kProps, 0x9E}, {kBoxTop, 0xE0}, {kBoxBottom, 0}, {kFrame, 0x1A}, {kAttr, 0x06},
               {kFrameTable, 0x00}, {kFrameTable + 1, 0x6C}, {kCounterFlags, kStrength7}, {kState, 0}, {kPrestep, 0}});
}

// At HANDLER with the box its set-up gives, its timer 4, and no pause.
inline Obj at(uint16_t handler, std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = with(spawned(), {{kHandler, handler & 0xFF}, {kHandler + 1, handler >> 8}, {kBoxBottom, 6},
                                   {kBoxLeft, 0xF8}, {kBoxRight, 7}, {kTimer, 4}, {slot_offset(h_obj_countdown), 0}, {slot_offset(h_bomber_offset), 0},
                                   {slot_offset(h_obj_motion_index), 0}});
  return with(obj, bytes);
}

// The player in the arena (w_level_kind 1), no tick of the flash or hum,
// every slot free.
inline void arena(QVContext* c) {
  memory(c, w_level_kind) = 1;
  memory(c, w_scroll_locked) = 1;
  memory(c, h_frame_tick) = 1;
  memory(c, w_boss_counter_copy) = 0;
  free_slots(c);
}

// An update that goes on after ROUTINE, which others build: at its arrival
// `least` does what the update needs of it and it returns; the update then
// runs to the slot loop.
inline Obj run_past(Updates& u, uint16_t routine, const std::function<void(QVContext*)>& least = [](QVContext*) {}) {
  u.run(routine);
  std::vector<Obj> ends;
  u.on_both([&](QVContext* c) {
    least(c);
    c->pc = uint16_t(memory(c, c->sp) | memory(c, uint16_t(c->sp + 1)) << 8);
    c->sp = uint16_t(c->sp + 2);
    run_on_until(c, kReturnMarker, c == u.c() ? Engine::dispatcher : Engine::interpreter);
    Obj obj;
    for (size_t i = 0; i < obj.size(); ++i) obj[i] = memory(c, uint16_t(h_obj + i));
    ends.push_back(obj);
  });
  EXPECT_EQ(ends[0], ends[1]) << "translated and interpreted runs differ";
  return ends[1];
}

// The same past the flash step: out of the contact pass, H = 0xFF for its
// caller, and no flash on the fixtures' ticks.
inline Obj run_past_flash(Updates& u) {
  return run_past(u, kFlashStep, [](QVContext* c) {
    memory(c, h_obj_prestep) = 0x81;
    c->h = 0xFF;
  });
}

}  // namespace bomber
