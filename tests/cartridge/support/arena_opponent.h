#pragma once
// The arena opponent of type 0x39 (template 3E:45D9) as its tests find it:
// spawned from its template, or in its fight at a substate, with the player
// below it in the normal form.

#include "object_kind_updates.h"

namespace arena {

using namespace kinds;

// The counter flags from the template: strength 5, kept far from the camera,
// facing left; kRight the facing bit.
constexpr uint8_t kStrength5 = 0x15, kRight = 0x80;

// The player's screen line in the fight's fixtures: below the patrol's line.
constexpr uint8_t kPlayerBelow = 0x90;

// As the level's spawn leaves it from its template.
inline Obj spawned() {
  return with(object(0x39, arena_opponent_init),
              {{kSubstate, 0}, {kProps, 0xA8}, {kBoxTop, 0xD8}, {kBoxBottom, 0}, {kFrame, 0}, {kAttr, 0x05},
               {kFrameTable, 0xC7}, {kFrameTable + 1, 0x5A}, {kCounterFlags, kStrength5}, {kState, 0}, {kPrestep, 0}});
}

// At HANDLER after the pause: its fighting box, the frame cycle's counts
// (its timer 3 to go), speed 1, the bob from its start, at Y 0x0058 on
// screen line 0x58 and column 0x50.
inline Obj at(uint16_t handler, std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = with(spawned(), {{kHandler, handler & 0xFF}, {kHandler + 1, handler >> 8}, {kBoxBottom, 0xF9},
                                   {kBoxLeft, 0xFB}, {kBoxRight, 0x04}, {kTimer, 3}, {kWork, 3}, {slot_offset(h_obj_countdown), 0},
                                   {slot_offset(h_obj_speed), 1}, {slot_offset(h_obj_motion_index), 0}, {kY, 0x58}, {kY + 1, 0}, {kScreenY, 0x58},
                                   {kScreenX, 0x50}});
  return with(obj, bytes);
}

// In the main handler at SUBSTATE.
inline Obj fighting(uint8_t substate, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(at(arena_opponent_fight, {{kSubstate, substate}}), bytes);
}

// The player below the object in the normal form, the view locked, nothing
// requested.
inline void fight_fixture(QVContext* c) {
  memory(c, w_player_screen_y) = kPlayerBelow;
  memory(c, w_alt_tileset_active) = 0;
  memory(c, w_scroll_locked) = 1;
  memory(c, w_arena_final_hit) = 0;
  memory(c, h_frame_tick) = 1;
  free_slots(c);
}

// Before an update: the screen line that the object pass would give its Y
// (the camera at the top of the level).
inline void screen_line_from_y(QVContext* c) { memory(c, h_obj + kScreenY) = memory(c, h_obj + kY); }

}  // namespace arena
