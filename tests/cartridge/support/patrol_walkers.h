#pragma once
// The walkers of types 0x2B-0x2D of bank 32, which share one state machine:
// what differs between them in its common states, and a walker of either
// type in a state, for the object kinds' harness.

#include <vector>

#include "object_kind_updates.h"

namespace patrol {

using kinds::Obj;

// A frame facing left and the one facing right.
struct FramePair {
  int left, right;
};

struct Walker {
  const char* name;
  uint8_t type;
  uint16_t init, main;
  uint8_t box_left, box_right;
  uint8_t standing_right;  // the standing frame facing right (0 facing left)
  FramePair pushed, flung, knocked;
  uint8_t period;  // of the two-frame animation of its reactions
  std::vector<std::pair<int, int>> rest_writes;  // the rest's set-up besides its state, frame and count
  uint8_t after_rest;  // the state the rest ends in
};

inline const std::vector<Walker>& walkers() {
  static const std::vector<Walker> all = {
      {"0x2B", 0x2B, rusher_init, rusher, 0xF9, 6, 2, {0, 2}, {8, 0x0A}, {8, 0x0A}, 9, {{kinds::kTimer, 7}}, 0x01},
      {"0x2C", 0x2C, lobber_init, lobber, 0xF8, 7, 8, {5, 0x0D}, {6, 0x0E}, {6, 0x0E}, 0x0A,
       {{kinds::kProps, 0xD3}}, 0x01},
      {"0x2D", 0x2D, tosser_init, tosser, 0xF9, 6, 4, {9, 0x0B}, {9, 0x0B}, {8, 0x0A}, 0x0C,
       {{kinds::kWork, 4}, {kinds::kTimer, 4}}, 0x2B},
  };
  return all;
}

constexpr uint8_t kTimerBefore = 0x10;  // the animation's timer, far from its end

// The walker in `state` on the fixtures' floor at X 0100, facing by
// `counter_flags`, far from the player on the screen, its props with bits 6
// and 7 set and a kind of 0x23 so that a written kind shows, then `bytes`.
inline Obj walker_in(const Walker& w, uint8_t state, uint8_t counter_flags = 0x01,
                     std::initializer_list<std::pair<int, int>> bytes = {}) {
  using namespace kinds;
  const Obj obj = with(object(w.type, w.main),
                       {{kProps, 0xE3}, {kBoxTop, 0xE9}, {kBoxBottom, 0}, {kBoxLeft, w.box_left},
                        {kBoxRight, w.box_right}, {kFrame, 0x00}, {kTimer, kTimerBefore},
                        {kCounterFlags, counter_flags}, {kState, state}, {kPrestep, 0}, {kScreenY, 0x50},
                        {kScreenX, 0xB0}});
  return with(obj, bytes);
}

}  // namespace patrol
