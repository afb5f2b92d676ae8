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

// The Y position.
inline uint16_t y_of(const Obj& obj) { return word_of(obj, kY); }

// The slot's bytes that the spawn writes, compared with `expected`.
inline void expect_spawned_fields(const Obj& slot, const Obj& expected) {
  for (int offset = 0; offset < 32; ++offset) {
    if (offset == 14 || offset == 15 || offset == kContactSides) continue;  // not written by the spawn
    EXPECT_EQ(slot[size_t(offset)], expected[size_t(offset)]) << "slot byte " << offset;
  }
}

}  // namespace kinds
