// Object type 0x04, the alarm object of bank 30, and its child (kind 5879):
// the alarm song it plays in the window, its idle with its sound, the reach
// in which the player sets off its alarm, the alarm's frames and sounds, the
// set-up of its events with the child it leaves, and the child's life; each
// update entered as the slot loop enters it and checked where it returns or
// reaches the shared behaviour it goes on in.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint16_t kInit = alarm_object_init, kMain = alarm_object, kChild = alarm_child;
constexpr uint16_t kPauseFloor = check_ground_else_11, kSlideLeft = slide_left_step, kSlideRight = slide_right_step,
                   kStunFloor = check_ground_else_12, kRise = rise_step, kLiftRight = keep_at_player_right,
                   kLiftLeft = keep_at_player_left, kHoldRight = hold_above_player_right,
                   kHoldLeft = hold_above_player_left, kDropFall = fall_to_state_0f, kFall = fall_on_signed_arc,
                   kDefeatWithoutPuff = set_up_defeat;
constexpr uint8_t kLevelSongHigh = 0x01, kLevelSongLow = 0x07;

Obj alarm_object(uint8_t state, uint8_t counter_flags = 0x01) {
  return with(object(0x04, kMain), {{kProps, 0x90}, {kBoxTop, 0xEB}, {kFrame, 2}, {kFrameTable, 0xD0},
                                    {kFrameTable + 1, 0x44}, {kTimer, 0x10}, {kCounterFlags, counter_flags},
                                    {kState, state}, {kPrestep, 0}, {kScreenY, 0x80}, {kScreenX, 0x80}});
}

// The music as the level left it: its song, not replaced, not ended; the
// player at X 0400, far away.
void level_music(QVContext* c) {
  memory(c, w_music_replaced) = 0;
  memory(c, w_progress_flags) = 0;
  put(c, w_music_request, {0x00, 0x00});
  put(c, w_level_music, {kLevelSongHigh, kLevelSongLow});
  memory(c, w_alt_tileset_active) = 0;
  put(c, w_player_x, {0x04, 0x00});
}

std::vector<uint8_t> music_request(Updates& u) { return {u.byte(w_music_request), u.byte(w_music_request + 1)}; }

// The first update: the initialiser installs the main handler and runs on
// into it: the alarm song in the window, then the reset (state 0x30, frame 2,
// contact kind 0x10), the pre-step byte left as it was.
TEST(AlarmObject, FirstUpdateInitialisesPlaysTheSongAndResets) {
  const Obj spawned = with(alarm_object(0), {{kHandler, kInit & 0xFF}, {kHandler + 1, kInit >> 8}, {kFrame, 2}});
  Updates u(spawned, level_music);
  EXPECT_EQ(u.run(), with(spawned, {{kHandler, kMain & 0xFF}, {kHandler + 1, kMain >> 8}, {kState, 0x30},
                                    {slot_offset(h_obj_motion_index), 0}, {kFrame, 2}}));
  EXPECT_EQ(music_request(u), (std::vector<uint8_t>{0x01, 0x1F}));
  EXPECT_EQ(u.byte(w_music_replaced), 1);
}

// The alarm song while the music is not ended: started once in the window,
// the level's song given back outside it; nothing once it is ended.
TEST(AlarmObject, AlarmSongByTheWindow) {
  struct Case {
    const char* what;
    bool in_window;
    uint8_t replaced, progress;
    std::vector<uint8_t> request;
    uint8_t replaced_after;
  };
  const Case cases[] = {
      {"in, not replaced", true, 0, 0, {0x01, 0x1F}, 1},
      {"in, replaced", true, 1, 0, {0x00, 0x00}, 1},
      {"out, replaced", false, 1, 0, {kLevelSongHigh, kLevelSongLow}, 0},
      {"out, not replaced", false, 0, 0, {0x00, 0x00}, 0},
      {"in, ended", true, 0, 0x81, {0x00, 0x00}, 0},
      {"out, ended", false, 1, 1, {0x00, 0x00}, 1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    Updates u(with(alarm_object(0x0B), {{kFlags, t.in_window ? kInUse : 0x01}}), [&](QVContext* c) {
      level_music(c);
      memory(c, w_music_replaced) = t.replaced;
      memory(c, w_progress_flags) = t.progress;
    });
    u.run();
    EXPECT_EQ(music_request(u), t.request);
    EXPECT_EQ(u.byte(w_music_replaced), t.replaced_after);
  }
}

// The idle with the player far: its set-up's update flips frame 2 to 3
// without a sound; sound effect 0x41 comes 30 updates later with frame 2,
// then every 60; the floor is tested on every update.
TEST(AlarmObject, IdlesWithASoundEverySixtyFrames) {
  Updates u(alarm_object(0x01), level_music);
  std::vector<int> sounds;
  for (int update = 1; update <= 100; ++update) {
    u.on_both([](QVContext* c) { memory(c, h_sfx_request + 1) = 0; });
    const Obj& obj = u.run();
    if (update == 1) {
      EXPECT_EQ(obj, with(alarm_object(0x01), {{kState, 0x31}, {kFrame, 3}, {slot_offset(h_obj_countdown), 1}, {kTimer, 0x1E},
                                               {kBoxRight, 7}, {kBoxLeft, 0xF8}, {kProps, 0xD0}}));
    }
    if (u.sound() != 0) {
      EXPECT_EQ(u.sound(), 0x41);
      EXPECT_EQ(obj[kFrame], 2);
      sounds.push_back(update);
    }
  }
  EXPECT_EQ(sounds, (std::vector<int>{31, 91}));
}

// The player near: across, the 16-bit X's within 0x2F (the object 256 pixels
// left of him counts as 0, 256 right as far), 40 pixels up or down at most
// (the screen Y difference 0x28 far, 0xD8 near); with the idle's countdown at
// its last update the alarm is set (0x2A) and work byte 2 notes his side
// (1 when the object is left of him; for equal low bytes a page apart, 0 but
// 1 when both are 0); far, the countdown is 1 again.
TEST(AlarmObject, PlayerNearByItsDistances) {
  struct Case {
    uint16_t object_x, player_x;
    uint8_t dy;
    bool near;
    uint8_t side;
  };
  const Case cases[] = {
      {0x0100, 0x0100, 0x00, true, 0},  {0x0100, 0x012F, 0x00, true, 1},  {0x0100, 0x0130, 0x00, false, 0},
      {0x0130, 0x0101, 0x00, true, 0},  {0x0131, 0x0101, 0x00, false, 0}, {0x0100, 0x00D1, 0x00, true, 0},
      {0x0100, 0x00D0, 0x00, false, 0}, {0x00D1, 0x0100, 0x00, true, 1},  {0x00D0, 0x0100, 0x00, false, 0},
      {0x0100, 0x0200, 0x00, true, 1},  {0x0180, 0x0280, 0x00, true, 0},  {0x0180, 0x0080, 0x00, false, 0},
      {0x0100, 0x0300, 0x00, false, 0}, {0x0100, 0x0100, 0x27, true, 0},  {0x0100, 0x0100, 0x28, false, 0},
      {0x0100, 0x0100, 0xD8, true, 0},  {0x0100, 0x0100, 0xD7, false, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "object " << t.object_x << " player " << t.player_x << " dy "
                                    << int(t.dy));
    const Obj before = with(alarm_object(0x31), {{kX, t.object_x & 0xFF}, {kX + 1, t.object_x >> 8}, {slot_offset(h_obj_countdown), 1},
                                                 {slot_offset(h_alarm_player_side), 0x77}, {kTimer, 0x1E}});
    Updates u(before, [&](QVContext* c) {
      level_music(c);
      put(c, w_player_x, {uint8_t(t.player_x >> 8), uint8_t(t.player_x)});
      memory(c, w_player_screen_y) = uint8_t(0x80 - t.dy);
    });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.near ? 0x2A : 0x31);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], t.near ? 0 : 1);
    EXPECT_EQ(obj[slot_offset(h_alarm_player_side)], t.near ? t.side : 0x77);
  }
}

// The player near on every update from the idle's set-up: the alarm is set on
// the 7th update, the set-up's counted; the alarm then shows frames 0 and 1,
// 5 updates each, sound effect 0x40 at every return to frame 0, and on its
// 180th update, which flips nothing, the idle comes back (0x01).
TEST(AlarmObject, SoundsItsAlarmFor180Updates) {
  Updates u(alarm_object(0x01), [](QVContext* c) {
    level_music(c);
    put(c, w_player_x, {0x01, 0x10});
    memory(c, w_player_screen_y) = 0x80;
  });
  for (int update = 1; update < 7; ++update) EXPECT_EQ(u.run()[kState], 0x31) << update;
  EXPECT_EQ(u.run()[kState], 0x2A);
  std::vector<int> sounds, flips;
  uint8_t frame = 0;
  for (int update = 1; update <= 180; ++update) {
    u.on_both([](QVContext* c) { memory(c, h_sfx_request + 1) = 0; });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], update < 180 ? 0x5A : 0x01);
    if (obj[kFrame] != frame) flips.push_back(update);
    frame = obj[kFrame];
    if (u.sound() != 0) {
      EXPECT_EQ(u.sound(), 0x40);
      EXPECT_EQ(frame, 0);
      sounds.push_back(update);
    }
  }
  EXPECT_EQ(flips.size(), 35u);
  EXPECT_EQ(flips.front(), 5);
  EXPECT_EQ(flips.back(), 175);
  EXPECT_EQ(sounds.size(), 17u);
  EXPECT_EQ(sounds.front(), 10);
}

// The shaking ground keeps it in the pause's set-up and step with frame 2,
// probing no floor, from the idle, the alarm and the pause alike.
TEST(AlarmObject, ShakingGroundKeepsItPausing) {
  for (const uint8_t state : {uint8_t(0x31), uint8_t(0x5A), uint8_t(0x43), uint8_t(0x13)}) {
    SCOPED_TRACE(int(state));
    Updates u(with(alarm_object(state), {{kFrame, 1}, {slot_offset(h_obj_countdown), 9}}), [](QVContext* c) {
      level_music(c);
      memory(c, w_effect_timer) = 0x10;
    });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], 0x13);
    EXPECT_EQ(obj[kFrame], state == 0x13 ? 2 : 1);
  }
}

// The set-up of the events (held: the player facing left for 0x18, right for
// 0x19): frame 3 when bumped and 4 for the others but the lifts, stun, hop
// and falls, which keep the frame they find.
TEST(AlarmObject, EventsSetUpTheirStates) {
  const auto hop = [](uint8_t state) {
    return std::vector<std::pair<int, int>>{{kPrestep, 0x8F}, {kState, state}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2},
                                            {slot_offset(h_obj_countdown), 4},   {kTimer, 1}};
  };
  expect_event_set_ups(alarm_object, {
      {0x02, 3, 3, {{kState, 0x32}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}}, kReturnMarker},
      {0x03, 3, 3, {{kState, 0x33}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}}, kReturnMarker},
      {0x04, 4, 4, {{kState, 0x34}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 3}, {kPrestep, 0x81}}, kReturnMarker, true},
      {0x05, 4, 4, {{kState, 0x35}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 3}, {kPrestep, 0x81}}, kReturnMarker, true},
      {0x06, -1, -1, {{kState, 0x36}, {slot_offset(h_obj_next_row), 0x10}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_row_frames), 1}, {kTimer, 0x0F}}, kLiftRight},
      {0x07, -1, -1, {{kState, 0x37}, {slot_offset(h_obj_next_row), 0x30}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_row_frames), 1}, {kTimer, 0x0F}}, kLiftLeft},
      {0x08, 4, 4, hop(0x38), kReturnMarker},
      {0x09, 4, 4, hop(0x39), kReturnMarker},
      {0x0F, -1, -1, {{kState, 0x3F}, {slot_offset(h_obj_countdown), 0x63}, {kProps, 0x80}, {kFlags, kInUse}, {kTimer, 0x0F}}, kStunFloor},
      {0x10, -1, -1, {{kState, 0x40}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 6}, {kTimer, 0x0F}}, kRise},
      {0x11, -1, -1, {{kState, 0x41}, {slot_offset(h_obj_motion_index), 0}, {kTimer, 0x0F}}, kFall},
      {0x12, -1, -1, {{kPrestep, 0x9F}, {kState, 0x42}, {slot_offset(h_obj_motion_index), 0}, {kProps, 0x80}, {kTimer, 0x0F}}, kDropFall},
      {0x13, 2, 2, {{kState, 0x43}, {slot_offset(h_obj_countdown), 0x13}, {kTimer, 1}}, kPauseFloor},
      {0x14, 4, 4, {{kState, 0x44}, {slot_offset(h_obj_motion_index), 0}, {kProps, 0x80}}, kReturnMarker},
      {0x15, 4, 4, {{kState, 0x45}, {slot_offset(h_obj_motion_index), 0}, {kProps, 0x80}}, kReturnMarker},
      {0x16, 4, 4, {{kState, 0x46}, {kProps, 0x80}}, kSlideLeft},
      {0x17, 4, 4, {{kState, 0x47}, {kProps, 0x80}}, kSlideRight},
      {0x18, 5, 5, {{kState, 0x48}, {kTimer, 0x10}}, kHoldLeft},
      {0x19, 5, 5, {{kState, 0x49}, {kTimer, 0x10}}, kHoldRight},
      {0x28, 4, 4, plus(hop(0x39), {{kFlags, kInUse | 0x08}}), kReturnMarker},
      {0x29, 4, 4, plus(hop(0x38), {{kFlags, kInUse | 0x08}}), kReturnMarker},
      {0x0A, -1, -1, {}, kDefeatWithoutPuff},
  }, [](QVContext* c) {
    level_music(c);
    memory(c, w_progress_flags) = 1;
  });
}

// Flung off or defeated it leaves its child at its place in the first free
// slot; struck by a thrown object it does not.
TEST(AlarmObject, FlungOffOrDefeatedItLeavesItsChild) {
  for (const auto& [code, stop] : {std::pair{0x04, kReturnMarker}, {0x05, kReturnMarker}, {0x0A, kDefeatWithoutPuff},
                                   {0x28, kReturnMarker}}) {
    SCOPED_TRACE(code);
    Updates u(alarm_object(uint8_t(code)), [](QVContext* c) {
      level_music(c);
      memory(c, w_object_slots) = 0;
    });
    u.run(stop);
    const bool leaves_child = code != 0x28;
    EXPECT_EQ(u.byte(w_object_slots), leaves_child ? 0x41 : 0x00);
    if (leaves_child) {
      EXPECT_EQ(std::vector<uint8_t>({u.byte(w_object_slots + kY), u.byte(w_object_slots + kX),
                                      u.byte(w_object_slots + kX + 1), u.byte(w_object_slots + kType),
                                      u.byte(w_object_slots + slot_offset(h_obj_countdown))}),
                (std::vector<uint8_t>{0xA0, 0x00, 0x01, 0x04, 0x35}));
      EXPECT_EQ(u.word(w_object_slots + kHandler), kChild);
    }
  }
}

// The child from its template: out of the contact pass and never struck on
// every update; frames 6-0x0C of the parent's table for 5, 6, 7, 8, 9, 9, 9
// updates; sound effect 0x69 on its 4th update, w_progress_flags exactly 1 on
// its 34th, its slot freed on its 54th.
TEST(AlarmChild, LivesFiftyThreeUpdates) {
  const Obj spawned = with(object(0x04, kChild), {{kFlags, 0x41}, {kProps, 0x10}, {kBoxTop, 0}, {kBoxBottom, 0},
                                                  {kBoxLeft, 0}, {kBoxRight, 0}, {kFrame, 7}, {kTimer, 1},
                                                  {kWork, 0x0E}, {slot_offset(h_obj_countdown), 0x35}, {kCounterFlags, 0},
                                                  {kState, 0}, {kPrestep, 0}});
  Updates u(spawned, [](QVContext* c) { memory(c, w_progress_flags) = 0x80; });
  std::vector<std::pair<int, int>> frames;
  for (int update = 1; update <= 53; ++update) {
    u.on_both([](QVContext* c) { memory(c, h_sfx_request + 1) = 0; });
    const Obj& obj = u.run();
    SCOPED_TRACE(update);
    EXPECT_EQ(obj[kFlags], 0x49);
    EXPECT_EQ(obj[kPrestep], 0x81);
    EXPECT_EQ(u.sound(), update == 4 ? 0x69 : 0);
    EXPECT_EQ(u.byte(w_progress_flags), update < 34 ? 0x80 : 0x01);
    if (frames.empty() || frames.back().second != obj[kFrame]) frames.push_back({update, obj[kFrame]});
  }
  EXPECT_EQ(frames, (std::vector<std::pair<int, int>>{{1, 6}, {6, 7}, {12, 8}, {19, 9}, {27, 0x0A}, {36, 0x0B},
                                                      {45, 0x0C}}));
  EXPECT_EQ(u.run()[kFlags], 0x00) << "the 54th update frees the slot";
}

}  // namespace
