// The level-end trigger of types 0x4A and 0x4B and the child it leaves when
// struck: its start, the alarm song, the idle pairs, the strike with its
// child and flight, and the child's 36 updates to the level's end; each
// update entered as the slot loop enters it and checked where it returns.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint16_t kLevelSong = 0x0107;

Obj trigger(uint8_t type = 0x4A, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(object(type, level_end_trigger), {{kProps, 0xB1}, {kBoxTop, 0xE0}, {kBoxBottom, 0}, {kFrame, 0},
                                                      {kAttr, 6}, {kFrameTable, 0xFC}, {kFrameTable + 1, 0x6A},
                                                      {kCounterFlags, 1}, {kState, 0}, {kPrestep, 0},
                                                      {kBoxLeft, 0xE9}, {kBoxRight, 6}, {slot_offset(h_obj_motion_index), 0},
                                                      {slot_offset(h_obj_speed), 1}, {slot_offset(h_obj_countdown), 0x20}, {kWork, 0x0C},
                                                      {kTimer, 1}}),
              bytes);
}

// The level's song known, no temporary song playing.
void level_song(QVContext* c) {
  memory(c, w_alt_tileset_active) = 0;
  put(c, w_level_music, {kLevelSong >> 8, kLevelSong & 0xFF});
  put(c, w_music_request, {0, 0});
  memory(c, w_music_replaced) = 0;
  memory(c, w_progress_flags) = 0;
  free_slots(c);
}

uint16_t song_requested(Updates& u) { return uint16_t(u.byte(w_music_request) << 8 | u.byte(w_music_request + 1)); }

// The template's handler: the main handler installed, the idle pairs from
// their end, the flight's counts, the box's sides; h_obj_work + 2 kept.
TEST(LevelEndTrigger, FirstUpdateSetsItUp) {
  const Obj spawned = with(object(0x4A, level_end_trigger_init), {{kProps, 0xB1}, {kState, 0}, {kPrestep, 0}});
  TranslatedUpdates u(spawned, level_song);
  EXPECT_EQ(u.run(), with(spawned, {{kHandler, level_end_trigger & 0xFF}, {kHandler + 1, level_end_trigger >> 8},
                                    {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 1}, {slot_offset(h_obj_countdown), 0x20}, {kWork, 0x0C},
                                    {kTimer, 1}, {kBoxRight, 6}, {kBoxLeft, 0xE9}}));
  EXPECT_EQ(song_requested(u), 0) << "the first update leaves the song alone";
}

// Inside the window with no temporary song: the alarm song once; with one
// playing, none; outside with one playing the level's song back; while the
// level ends, nothing either way.
TEST(LevelEndTrigger, AlarmSongWhileInTheWindow) {
  struct Case {
    const char* what;
    uint8_t flags, replaced, progress;
    uint16_t song;
    uint8_t replaced_after;
  };
  for (const Case t : {Case{"inside", kInUse, 0, 0, 0x011F, 1},
                       {"inside, another song playing", kInUse, 1, 0, 0, 1},
                       {"outside, a song playing", 0x01, 1, 0, kLevelSong, 0},
                       {"outside, none playing", 0x01, 0, 0, 0, 0},
                       {"inside, the level ending", kInUse, 0, 1, 0, 0},
                       {"outside, the level ending", 0x01, 1, 1, 0, 1}}) {
    SCOPED_TRACE(t.what);
    TranslatedUpdates u(trigger(0x4A, {{kFlags, t.flags}}), [&](QVContext* c) {
      level_song(c);
      memory(c, w_music_replaced) = t.replaced;
      memory(c, w_progress_flags) = t.progress;
    });
    u.run();
    EXPECT_EQ(song_requested(u), t.song);
    EXPECT_EQ(u.byte(w_music_replaced), t.replaced_after);
    u.on_both([](QVContext* c) { put(c, w_music_request, {0, 0}); });
    u.run();
    EXPECT_EQ(song_requested(u), 0) << "not again";
  }
}

// Idle: frames 0, 9, 10, 11, 10, 9, eight updates each, a cycle of 48; a
// state it does not know is cleared and the idle step runs in that update.
TEST(LevelEndTrigger, IdlePairsAndUnknownStates) {
  TranslatedUpdates u(trigger(), level_song);
  const uint8_t cycle[6] = {0x00, 0x09, 0x0A, 0x0B, 0x0A, 0x09};
  for (int update = 0; update < 96; ++update) {
    EXPECT_EQ(u.run()[kFrame], cycle[(update / 8) % 6]) << "update " << update + 1;
  }
  TranslatedUpdates unknown(trigger(0x4A, {{kState, 0x07}, {kTimer, 1}, {kWork, 2}}), level_song);
  const Obj& obj = unknown.run();
  EXPECT_EQ(obj[kState], 0);
  EXPECT_EQ(obj[kFrame], 0x09) << "the first pair";
  EXPECT_EQ(obj[kWork], 0x0C);
}

// The slot of the first child in use after the trigger's own (none other is).
Obj spawned_child(Updates& u) {
  Obj child;
  for (int slot = 0; slot < 8; ++slot) {
    const uint16_t base = uint16_t(w_object_slots + 32 * slot);
    if (!(u.byte(base) & 1)) continue;
    for (size_t i = 0; i < child.size(); ++i) child[i] = u.byte(uint16_t(base + i));
    return child;
  }
  ADD_FAILURE() << "no child";
  return child;
}

// Struck from either side: in that update the flight's counts, frame 0 and
// sound 7, the state of its flight, and the child of its type at its place,
// as the child's template gives it; the trigger does not move yet.
TEST(LevelEndTrigger, StrikeLeavesTheChildOfItsType) {
  struct Case {
    uint8_t type, state, flight, child_type;
  };
  for (const Case t : {Case{0x4A, 0x04, 0x34, 0x40}, {0x4A, 0x05, 0x35, 0x40}, {0x4B, 0x04, 0x34, 0x41}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.type) << " state " << int(t.state));
    const Obj before = trigger(t.type, {{kState, t.state}, {kWork, 4}, {kTimer, 3}, {kFrame, 0x0A}});
    TranslatedUpdates u(before, level_song);
    EXPECT_EQ(u.run(), with(before, {{kState, t.flight}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 1}, {slot_offset(h_obj_countdown), 0x20},
                                     {kWork, 9}, {kTimer, 4}, {kFrame, 0}}));
    EXPECT_EQ(u.sound(), 0x07);
    const Obj child = spawned_child(u);
    const Obj expected = with(before, {{kFlags, 0x41}, {kMapRef, 0}, {kMapRef + 1, 0}, {kType, t.child_type},
                                       {kSubstate, 0}, {kProps, 0x1C}, {kBoxTop, 0}, {kBoxBottom, 0},
                                       {kBoxLeft, 0}, {kBoxRight, 0}, {kFrame, 0x08}, {kAttr, 0x07},
                                       {kFrameTable, 0x93}, {kFrameTable + 1, 0x49}, {kTimer, 4}, {kWork, 9},
                                       {slot_offset(h_obj_countdown), 0x24}, {kWork + 2, 0}, {slot_offset(h_obj_speed), 0}, {slot_offset(h_obj_motion_index), 0},
                                       {kCounterFlags, 0}, {kState, 0}, {kPrestep, 0},
                                       {kHandler, level_end_child & 0xFF}, {kHandler + 1, level_end_child >> 8}});
    for (const int offset : {kFlags, kMapRef, kMapRef + 1, kY, kY + 1, kX, kX + 1, kType, kSubstate, kProps,
                             kBoxTop, kBoxBottom, kBoxLeft, kBoxRight, kFrame, kAttr, kFrameTable, kFrameTable + 1,
                             kTimer, kWork, kWork + 1, kWork + 2, kWork + 3, kWork + 4, kCounterFlags, kState,
                             kPrestep, kHandler, kHandler + 1}) {
      EXPECT_EQ(child[size_t(offset)], expected[size_t(offset)]) << "slot byte " << offset;
    }
  }
}

// The flight away from the player: one pixel sideways an update, 20 pixels up
// after 9 updates, back at its height after 24, 49 below after 31; frames 1
// to 7 for four updates each; out of the contact pass; the slot freed in the
// 32nd update without a move.
TEST(LevelEndTrigger, FlightArcsAwayAndFreesTheSlot) {
  for (const uint8_t state : {uint8_t(0x05), uint8_t(0x04)}) {
    SCOPED_TRACE(int(state));
    TranslatedUpdates u(trigger(0x4A, {{kState, state}}), level_song);
    const Obj start = u.run();
    const int y0 = start[kY] | start[kY + 1] << 8, x0 = x_of(start);
    const int side = state == 0x05 ? -1 : 1;
    for (int update = 1; update <= 31; ++update) {
      const Obj& obj = u.run();
      const int dy = (obj[kY] | obj[kY + 1] << 8) - y0;
      EXPECT_EQ(x_of(obj) - x0, side * update) << "update " << update;
      if (update >= 9 && update <= 11) {
        EXPECT_EQ(dy, -20) << "update " << update;
      }
      if (update == 24) {
        EXPECT_EQ(dy, 0);
      }
      if (update == 31) {
        EXPECT_EQ(dy, 49);
      }
      EXPECT_EQ(obj[kFrame], update / 4) << "update " << update;
      EXPECT_EQ(obj[kPrestep], 0x81);
      EXPECT_NE(obj[kFlags], 0);
    }
    const Obj before_last = u.obj();
    const Obj& freed = u.run();
    EXPECT_EQ(freed[kFlags], 0);
    EXPECT_EQ(x_of(freed), x_of(before_last));
  }
}

// Struck with every slot in use: no child, so nothing ends the level through
// it; the flight runs as usual.
TEST(LevelEndTrigger, StrikeWithoutAFreeSlotLeavesNoChild) {
  std::array<std::array<uint8_t, 32>, 8> slots{};
  TranslatedUpdates u(trigger(0x4A, {{kState, 0x04}}), [&](QVContext* c) {
    level_song(c);
    for (int slot = 0; slot < 8; ++slot) memory(c, uint16_t(w_object_slots + 32 * slot)) = 0x01;
  });
  for (int slot = 0; slot < 8; ++slot)
    for (size_t i = 0; i < 32; ++i) slots[size_t(slot)][i] = u.byte(uint16_t(w_object_slots + 32 * slot + i));
  EXPECT_EQ(u.run()[kState], 0x34);
  for (int slot = 0; slot < 8; ++slot)
    for (size_t i = 0; i < 32; ++i)
      EXPECT_EQ(u.byte(uint16_t(w_object_slots + 32 * slot + i)), slots[size_t(slot)][i]) << slot << ":" << i;
  for (int update = 0; update < 40; ++update) u.run();
  EXPECT_EQ(u.byte(w_progress_flags), 0);
}

// The child, as the strike leaves it: out of the contact pass and drawn every
// other update; frames 8 up to 0x10 (one higher every fourth update), 0x11 in
// the 36th with w_progress_flags 1 from type 0x40 or 2 from 0x41, untouched
// before; then 0x12, 0x13 and 0x11 again, eight updates each, sound 0x50 each
// time 0x11 comes back; the level's end never written again.
TEST(LevelEndChild, EndsTheLevelInItsThirtySixthUpdate) {
  for (const auto& [type, progress] : {std::pair<uint8_t, uint8_t>{0x40, 1}, {0x41, 2}}) {
    SCOPED_TRACE(int(type));
    const Obj child = with(object(type, level_end_child),
                           {{kFlags, 0x41}, {kProps, 0x1C}, {kFrame, 0x08}, {kAttr, 0x07}, {kTimer, 4}, {kWork, 9},
                            {slot_offset(h_obj_countdown), 0x24}, {kWork + 2, 0}, {slot_offset(h_obj_speed), 0}, {slot_offset(h_obj_motion_index), 0}, {kState, 0},
                            {kPrestep, 0}, {kBoxTop, 0}, {kBoxBottom, 0}, {kBoxLeft, 0}, {kBoxRight, 0}});
    TranslatedUpdates u(child, [](QVContext* c) { memory(c, w_progress_flags) = 0; });
    for (int update = 1; update <= 108; ++update) {
      const Obj& obj = u.run();
      SCOPED_TRACE(update);
      EXPECT_EQ(obj[kPrestep], 0x81);
      EXPECT_EQ(obj[kFlags] & 0x10, update % 2 ? 0x10 : 0);
      EXPECT_EQ(x_of(obj), x_of(child));
      if (update < 36) {
        EXPECT_EQ(obj[kFrame], 0x08 + update / 4);
        EXPECT_EQ(u.byte(w_progress_flags), 0);
      } else {
        const uint8_t cycle[3] = {0x11, 0x12, 0x13};
        EXPECT_EQ(obj[kFrame], cycle[((update - 36) / 8) % 3]);
        EXPECT_EQ(u.sound(), update > 36 && (update - 36) % 24 == 0 ? 0x50 : 0);
        EXPECT_EQ(u.byte(w_progress_flags), update == 36 ? progress : 0x80);
      }
      u.on_both([](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
      if (update == 36) u.on_both([](QVContext* c) { memory(c, w_progress_flags) = 0x80; });
    }
    EXPECT_EQ(u.byte(w_progress_flags), 0x80) << "written once";
  }
}

}  // namespace
