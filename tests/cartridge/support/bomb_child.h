#pragma once
// The bomb child of type 0x3F as its records spawn it, beside its parent:
// the parent's slot (type 0x3F, its counter flags in w_boss_counter_copy as
// the parent keeps them) and the bomb's working copy.

#include "object_kind_updates.h"

namespace bombs {

using namespace kinds;

constexpr uint16_t kParentSlot = w_object_slots;

// The bomb in h_obj at `handler`, the records' bytes, screen position
// (0x30, 0x80), then `bytes`.
inline Obj bomb_child(uint16_t handler, std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = with(object(0x30, handler),
                       {{kFlags, 0x43}, {kSubstate, 0}, {kProps, 0x9F}, {kBoxTop, 0xF1}, {kBoxBottom, 0xFE},
                        {kBoxLeft, 0xF9}, {kBoxRight, 0x06}, {kFrame, 0x0C}, {kAttr, 0x05}, {kFrameTable, 0x00},
                        {kFrameTable + 1, 0x6C}, {kTimer, 0}, {kWork, 0}, {slot_offset(h_obj_countdown), 0x50}, {slot_offset(h_bomb_aim_x), 0},
                        {slot_offset(h_obj_x_index), 0}, {slot_offset(h_obj_motion_index), 0}, {kCounterFlags, 0}, {kState, 0}, {kPrestep, 0},
                        {kScreenY, 0x30}, {kScreenX, 0x80}});
  return with(obj, bytes);
}

// The parent of type 0x3F in the first slot with strength `strength` (its
// template's counter flags 0x17, lowered by its hits), the other slots free
// (`full`: every slot in use, so that no child finds room).
inline std::function<void(QVContext*)> parent_of_strength(int strength, bool full = false) {
  return [=](QVContext* c) {
    free_slots(c);
    for (int slot = 0; full && slot < 8; ++slot) memory(c, uint16_t(w_object_slots + slot * 32)) = 0x01;
    const uint8_t counter_flags = uint8_t(0x10 | strength);
    memory(c, kParentSlot + kFlags) = 0x03;
    memory(c, kParentSlot + kType) = 0x3F;
    memory(c, kParentSlot + kCounterFlags) = counter_flags;
    memory(c, w_boss_counter_copy) = counter_flags;
  };
}

}  // namespace bombs
