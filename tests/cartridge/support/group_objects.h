#pragma once
// What the tests of the group (the leader of type 0x42, its walker and
// their children) share: the screen X that the slot loop would give an
// object before its update, and the children that an update left in the
// object slots.

#include "object_kind_updates.h"

namespace kinds {

// The slot loop's screen X with the view at 0: X's low byte + 8. Set before
// each update, as the slot loop does.
inline void screen_x_from_x(QVContext* c) {
  memory(c, uint16_t(h_obj + kScreenX)) = uint8_t(memory(c, uint16_t(h_obj + kX)) + 8);
}

// The first object slot in use whose type is `type` (a child the updates
// spawned; every slot is free at the start).
inline Obj slot_of_type(Updates& u, uint8_t type) {
  Obj slot{};
  for (int index = 0; index < 8; ++index) {
    const uint16_t base = uint16_t(w_object_slots + 32 * index);
    if (!(u.byte(base) & 1) || u.byte(uint16_t(base + kType)) != type) continue;
    for (size_t i = 0; i < slot.size(); ++i) slot[i] = u.byte(uint16_t(base + i));
    return slot;
  }
  ADD_FAILURE() << "no slot of type " << int(type);
  return slot;
}

// The number of object slots in use.
inline int slots_in_use(Updates& u) {
  int count = 0;
  for (int index = 0; index < 8; ++index) count += u.byte(uint16_t(w_object_slots + 32 * index)) & 1;
  return count;
}

// The slot's bytes that the spawn writes, compared with `expected`.
inline void expect_spawned_fields(const Obj& slot, const Obj& expected) {
  for (int offset = 0; offset < 32; ++offset) {
    if (offset == 14 || offset == 15 || offset == kContactSides) continue;  // not written by the spawn
    EXPECT_EQ(slot[size_t(offset)], expected[size_t(offset)]) << "slot byte " << offset;
  }
}

// 130 updates of a child that jumps round the dance of 34:4080 from START:
// out of the contact pass and no target in every one, FRAMES[(update - 1)
// % 10] shown, sound 0xA9 with the first frame of each ten (updates 1, 11,
// ..., 121), the jumps (-16, +16), (0, -32), (+24, 0), (0, +32), (-16, -16),
// (+8, 0) in updates 11, 21, ..., 121, twice round, back where it began.
inline void expect_dance_for_130_updates(Updates& u, const Obj& start, const std::array<uint8_t, 10>& frames) {
  const int steps[6][2] = {{-16, 16}, {0, -32}, {24, 0}, {0, 32}, {-16, -16}, {8, 0}};
  int y = y_of(start), x = x_of(start);
  for (int run = 1; run <= 130; ++run) {
    const Obj& obj = u.run(kReturnMarker, [](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
    if (run % 10 == 1 && run > 1) {
      const int* step = steps[(run / 10 - 1) % 6];
      y += step[0];
      x += step[1];
    }
    ASSERT_EQ(obj[kFlags], 0x4B) << "run " << run;
    EXPECT_EQ(obj[kPrestep], 0x81);
    EXPECT_EQ(obj[kFrame], frames[size_t(run - 1) % 10]) << "run " << run;
    EXPECT_EQ(u.sound(), (run - 1) % 10 == 0 ? 0xA9 : 0) << "run " << run;
    EXPECT_EQ(y_of(obj), y) << "run " << run;
    EXPECT_EQ(x_of(obj), x) << "run " << run;
  }
  EXPECT_EQ(y, y_of(start));
  EXPECT_EQ(x, x_of(start));
}

}  // namespace kinds
