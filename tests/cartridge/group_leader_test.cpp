// The group leader (type 0x42) from its template's handler: the wait for the
// view's stop, the entrance with the walker's spawn, the wait that holds the
// player, the group's phases, the strike and the strike that ends the level,
// and its pop-up child; each update entered as the slot loop enters it, on
// both engines.

#include "support/code_layout.h"
#include "support/group_objects.h"

namespace {

using namespace kinds;

constexpr uint8_t kIdleFrame = 0x12;

// The leader with HANDLER at screen X 0x58 + 8 = X 0x0058 (the fixtures' view
// at 0), its template's fields, idle.
Obj leader(uint16_t handler, std::initializer_list<std::pair<int, int>> bytes = {}) {
  Obj obj = with(object(0x42, handler), {{kProps, 0x9C}, {kBoxTop, 0xF0}, {kBoxBottom, 0}, {kBoxLeft, 0xF4},
                                         {kBoxRight, 0x0B}, {kFrame, kIdleFrame}, {kAttr, 0},
                                         {kCounterFlags, 0x01}, {kState, 0}, {kPrestep, 0x81}, {kSubstate, 0},
                                         {kX, 0x50}, {kX + 1, 0}, {kScreenX, 0x58}, {slot_offset(h_obj_countdown), 0x96}});
  return with(obj, bytes);
}

// Every slot free and the group's phase set.
std::function<void(QVContext*)> in_phase(uint8_t phase, uint8_t target_x = 0) {
  return [=](QVContext* c) {
    free_slots(c);
    memory(c, w_group_phase) = phase;
    memory(c, w_group_target_x) = target_x;
  };
}

// The records of the leader's dropped child and of its struck sequence's
// child (bank 3E, after their offsets).
const std::vector<uint8_t> kDroppedChildRecord = {0x46, 0x00, 0x14, 0xFD, 0x02, 0xFD, 0x02, 0x10, 0x01, 0xE5, 0x6F,
                                                  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x81, 0x52};
const std::vector<uint8_t> kStruckChildRecord = {0x47, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00, 0x11, 0x07, 0xE5, 0x6F,
                                                 0x01, 0x08, 0x83, 0x0B, 0x80, 0x40, 0x00, 0x00, 0x26, 0x53};

// A child of the leader from RECORD at (y, x), with the leader's map reference.
Obj leaders_child(const std::vector<uint8_t>& record, const Obj& leader_now, uint16_t y, uint16_t x) {
  Obj child = child_from_record(record, y, x);
  child[kMapRef] = leader_now[kMapRef];
  child[kMapRef + 1] = leader_now[kMapRef + 1];
  return child;
}

void clear_sound(QVContext* c) { put(c, h_sfx_request, {0, 0}); }

// Before an update that moves: the slot loop's screen X, no sound yet.
void next_update(QVContext* c) {
  screen_x_from_x(c);
  clear_sound(c);
}

// Until the view stops, only out of the contact pass; then the player held,
// the group's song and the entrance with the box's sides, in that update.
TEST(GroupLeader, WaitsForTheViewToStop) {
  const Obj spawned = with(object(0x42, group_leader_init), {{kProps, 0x9C}, {kPrestep, 0}, {kState, 0}});
  TranslatedUpdates u(spawned, [](QVContext* c) {
    memory(c, w_camera_stop_reached) = 0;
    memory(c, w_player_hold) = 0;
    put(c, w_music_request, {0, 0});
  });
  for (int update = 0; update < 3; ++update) EXPECT_EQ(u.run(), with(spawned, {{kPrestep, 0x81}}));
  EXPECT_EQ(u.byte(w_player_hold), 0);
  EXPECT_EQ(u.big_endian_word(w_music_request), 0);

  u.on_both([](QVContext* c) { memory(c, w_camera_stop_reached) = 1; });
  EXPECT_EQ(u.run(), with(spawned, {{kPrestep, 0x81}, {kBoxLeft, 0xF4}, {kBoxRight, 0x0B},
                                    {kHandler, group_leader_entrance & 0xFF},
                                    {kHandler + 1, group_leader_entrance >> 8}}));
  EXPECT_EQ(u.byte(w_player_hold), 1);
  EXPECT_EQ(u.big_endian_word(w_music_request), 0x0119);
}

// From screen X 0xA5 a pixel to the left an update, the slide's sound on the
// updates that read 0xA0, 0x80 and 0x60; the update that reads 0x58 moves
// nothing, spawns the walker 44 pixels below and 120 to the right and starts
// the wait.
TEST(GroupLeader, SlidesInAndBringsTheWalker) {
  const Obj start = leader(group_leader_entrance, {{kX, 0xA5 - 8}, {kScreenX, 0xA5}, {kFrame, 0x14}});
  TranslatedUpdates u(start, in_phase(0));
  std::vector<int> sounds;
  for (int update = 0; handler_of(u.obj()) != group_leader_wait && update < 0x60; ++update) {
    const uint16_t x = x_of(u.obj()[kHandler] ? u.obj() : start);
    const Obj& obj = u.run(kReturnMarker, next_update);
    if (u.sound()) sounds.push_back(obj[kScreenX]);
    if (handler_of(obj) != group_leader_wait) {
      EXPECT_EQ(x_of(obj), x - 1);
    }
  }
  EXPECT_EQ(sounds, (std::vector<int>{0xA0, 0x80, 0x60}));
  for (const int screen_x : sounds) EXPECT_NE(screen_x, 0x58);
  const Obj& waiting = u.obj();
  EXPECT_EQ(waiting[kScreenX], 0x58);
  EXPECT_EQ(x_of(waiting), 0x0050) << "no move on the update that reads 0x58";
  EXPECT_EQ(waiting[slot_offset(h_obj_countdown)], 0x6E);
  EXPECT_EQ(waiting[kTimer], 8);
  EXPECT_EQ(waiting[kFrame], 0x14);
  const std::vector<uint8_t> walker_record = {0x41, 0x00, 0x9C, 0xE7, 0x00, 0xF0, 0x0F, 0x06, 0x06, 0xE5, 0x6F,
                                              0x05, 0x00, 0x28, 0xFF, 0xFF, 0x00, 0x04, 0x00, 0x5C, 0x4B};
  expect_spawned_fields(slot_of_type(u, 0x41),
                        leaders_child(walker_record, waiting, uint16_t(y_of(waiting) + 0x2C), 0x0050 + 0x78));
}

// The wait: frames 0x14/0x15 every 8 updates while the count of 0x6E runs;
// the update that ends it lets the player go, sets phase 0, frame 0x12 and
// the main handler.
TEST(GroupLeader, HoldsThePlayerThroughItsWait) {
  TranslatedUpdates u(leader(group_leader_wait, {{slot_offset(h_obj_countdown), 0x6E}, {kTimer, 8}, {kFrame, 0x14}}), [](QVContext* c) {
    memory(c, w_player_hold) = 1;
    memory(c, w_group_phase) = 1;
  });
  for (int update = 1; update < 0x6E; ++update) {
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kFrame], 0x14 | (update / 8 & 1)) << "update " << update;
    ASSERT_EQ(handler_of(obj), group_leader_wait);
  }
  EXPECT_EQ(u.byte(w_player_hold), 1);
  const Obj& main = u.run();
  EXPECT_EQ(handler_of(main), group_leader);
  EXPECT_EQ(main[kFrame], kIdleFrame);
  EXPECT_EQ(main[slot_offset(h_obj_countdown)], 0x96);
  EXPECT_EQ(u.byte(w_player_hold), 0);
  EXPECT_EQ(u.byte(w_group_phase), 0);
}

// Idle in phases 0-3 and above 5: the phase's frame pair with the frame's
// bit 0 kept, flipped on the timer's run-out with the phase's reload; codes
// of light strikers and of the player's touch dropped.
TEST(GroupLeader, ShowsTheGroupsPhase) {
  struct Case {
    uint8_t phase, state, frame, timer, frame_after, timer_after;
  };
  for (const Case t : {Case{0, 0x00, 0x15, 3, 0x12, 3}, {1, 0x00, 0x19, 3, 0x15, 2}, {1, 0x0B, 0x18, 1, 0x15, 8},
                       {2, 0x08, 0x14, 3, 0x12, 2}, {2, 0x0E, 0x15, 1, 0x12, 8}, {3, 0x09, 0x15, 3, 0x17, 2},
                       {3, 0x0C, 0x15, 1, 0x16, 0x0D}, {6, 0x0D, 0x19, 3, 0x19, 3}}) {
    SCOPED_TRACE(testing::Message() << "phase " << int(t.phase) << " state " << std::hex << int(t.state));
    const Obj before = leader(group_leader, {{kState, t.state}, {kFrame, t.frame}, {kTimer, t.timer}});
    TranslatedUpdates u(before, in_phase(t.phase));
    EXPECT_EQ(u.run(), with(before, {{kState, 0}, {kFrame, t.frame_after}, {kTimer, t.timer_after}}));
    EXPECT_EQ(slots_in_use(u), 0);
  }
}

// Phase 4: a pixel an update towards the noted column, frame 0x12; the
// update that reads it strikes without moving: frame 0x18, its sound and the
// strike child 48 pixels below. The strike's frames 0x18/0x19 flip every 6
// updates; its 60th update ends it in phase 0.
TEST(GroupLeader, WalksToTheNotedColumnAndStrikes) {
  TranslatedUpdates u(leader(group_leader, {{kFrame, 0x13}}), in_phase(4, 0x60));
  for (int update = 1; update <= 8; ++update) {
    const Obj& obj = u.run(kReturnMarker, next_update);
    EXPECT_EQ(x_of(obj), 0x0050 + update);
    EXPECT_EQ(obj[kFrame], kIdleFrame);
    EXPECT_EQ(obj[kSubstate], 0);
  }
  const Obj& striking = u.run(kReturnMarker, next_update);
  EXPECT_EQ(x_of(striking), 0x0058);
  EXPECT_EQ(striking[kSubstate], 1);
  EXPECT_EQ(striking[kFrame], 0x18);
  EXPECT_EQ(striking[slot_offset(h_obj_countdown)], 0x3C);
  EXPECT_EQ(striking[kTimer], 6);
  EXPECT_EQ(u.sound(), 0x73);
  const std::vector<uint8_t> strike_record = {0x45, 0x00, 0x14, 0xE2, 0x0F, 0xFD, 0x02, 0x1C, 0x01, 0xE5, 0x6F,
                                              0x06, 0x00, 0x3C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x5C, 0x52};
  expect_spawned_fields(slot_of_type(u, 0x45),
                        leaders_child(strike_record, striking, uint16_t(y_of(striking) + 0x30), 0x0058));

  for (int update = 1; update < 0x3C; ++update) {
    const Obj& obj = u.run();
    ASSERT_EQ(obj[kSubstate], 1) << "update " << update;
    EXPECT_EQ(obj[kFrame], 0x18 | (update / 6 & 1)) << "update " << update;
  }
  const Obj& done = u.run();
  EXPECT_EQ(done[kSubstate], 0);
  EXPECT_EQ(done[slot_offset(h_obj_countdown)], 0x96);
  EXPECT_EQ(u.byte(w_group_phase), 0);
  EXPECT_EQ(x_of(done), 0x0058);
}

// The walker's stun (phase 5) during a strike ends it in the next update:
// idle with frame 0x12 and the count 0x96, the phase left at 5.
TEST(GroupLeader, StunOfTheWalkerEndsTheStrike) {
  const Obj before = leader(group_leader, {{kSubstate, 1}, {kFrame, 0x19}, {slot_offset(h_obj_countdown), 0x20}, {kTimer, 1}});
  TranslatedUpdates u(before, in_phase(5));
  EXPECT_EQ(u.run(), with(before, {{kSubstate, 0}, {kFrame, kIdleFrame}, {slot_offset(h_obj_countdown), 0x96}}));
  EXPECT_EQ(u.byte(w_group_phase), 5);
}

// Phase 5 from the idle count 0x96: the first dropped child 12 pixels below
// in the 50th update with its sound, then every 200; pacing to the left down
// to screen X 0x21, turned at 0x20 without a move, then to the right up to
// 0x8F and turned at 0x90.
TEST(GroupLeader, PacesAndDropsChildrenWhileTheWalkerIsStunned) {
  TranslatedUpdates u(leader(group_leader, {{kX, 0x28}, {kScreenX, 0x30}}), in_phase(5));
  std::vector<int> drops, turns;
  int update = 0;
  while (drops.size() < 3 && update < 1000) {
    ++update;
    const Obj before = u.obj()[kType] ? u.obj() : leader(group_leader, {{kX, 0x28}, {kScreenX, 0x30}});
    const Obj& obj = u.run(kReturnMarker, [](QVContext* c) {
      next_update(c);
      for (int slot = 0; slot < 8; ++slot) memory(c, uint16_t(w_object_slots + 32 * slot)) = 0;
    });
    EXPECT_EQ(obj[kFrame], kIdleFrame);
    if (u.sound() == 0x61) {
      drops.push_back(update);
      expect_spawned_fields(slot_of_type(u, 0x46),
                            leaders_child(kDroppedChildRecord, obj, uint16_t(y_of(obj) + 0x0C), x_of(before)));
    }
    if ((obj[kCounterFlags] ^ before[kCounterFlags]) & 0x80) {
      turns.push_back(uint8_t(x_of(before) + 8));
      EXPECT_EQ(x_of(obj), x_of(before)) << "no move on the turn";
    } else {
      EXPECT_EQ(x_of(obj), x_of(before) + (obj[kCounterFlags] & 0x80 ? 1 : -1)) << "update " << update;
    }
  }
  EXPECT_EQ(drops, (std::vector<int>{50, 250, 450}));
  ASSERT_GE(turns.size(), 3u);
  EXPECT_EQ(turns[0], 0x20);
  EXPECT_EQ(turns[1], 0x90);
  EXPECT_EQ(turns[2], 0x20);
}

// Struck by a heavy striker: in that update the struck handler of its side,
// frame 0x1B, the counter nibble cleared, the flight's speed 2 and arc 0, the
// count 0xB4, the level's end (0x32, 570 frames) and the pop-up child at the
// leader's place.
TEST(GroupLeader, StrikeEndsTheLevel) {
  for (const auto& [state, handler] : {std::pair<uint8_t, uint16_t>{0x28, group_leader_struck_left},
                                       {0x29, group_leader_struck_right}}) {
    SCOPED_TRACE(int(state));
    const Obj before = leader(group_leader, {{kState, state}, {kCounterFlags, 0x87}, {kSubstate, 1}});
    TranslatedUpdates u(before, [](QVContext* c) {
      in_phase(4, 0x20)(c);
      memory(c, w_progress_flags) = 0;
      put(c, w_step_timer, {0, 0});
    });
    EXPECT_EQ(u.run(), with(before, {{kHandler, handler & 0xFF}, {kHandler + 1, handler >> 8}, {kFrame, 0x1B},
                                     {kCounterFlags, 0x80}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0xB4}}));
    EXPECT_EQ(u.byte(w_progress_flags), 0x32);
    EXPECT_EQ(u.byte(w_step_timer), 0x3A);
    EXPECT_EQ(u.byte(w_step_timer + 1), 0x02);
    const std::vector<uint8_t> popup_record = {0x44, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x1A, 0x00, 0xE5, 0x6F,
                                               0x00, 0x00, 0xA0, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE5, 0x49};
    expect_spawned_fields(slot_of_type(u, 0x44), child_from_record(popup_record, y_of(before), x_of(before)));
  }
}

// After the strike: the attribute turned on every fourth frame tick while the
// count read is above 0x78 (0x00/0x10 on the colour model, bit 4 on the
// monochrome one); at 0x78 attribute 0 and the type-0x47 child one pixel to
// the left; standing still below it; at 0 the shared flight of its side, on
// every update from then on.
TEST(GroupLeader, FlashesLeavesItsChildAndIsKnockedAway) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model);
    const Obj struck = leader(group_leader_struck_left, {{slot_offset(h_obj_countdown), 0xB4}, {kFrame, 0x1B}, {kAttr, 0},
                                                         {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_motion_index), 0}});
    TranslatedUpdates u(struck, in_phase(0), model);
    int flips = 0;
    uint8_t tick = 0;
    for (int count = 0xB4; count > 0; --count) {
      const uint8_t attr = u.obj()[kType] ? u.obj()[kAttr] : 0;
      ++tick;
      const Obj& obj = u.run(kReturnMarker, [&](QVContext* c) { memory(c, h_frame_tick) = tick; });
      ASSERT_EQ(obj[slot_offset(h_obj_countdown)], count - 1);
      EXPECT_EQ(x_of(obj), x_of(struck));
      if (count > 0x78) {
        const bool flips_now = (tick & 3) == 0;
        EXPECT_EQ(obj[kAttr], flips_now ? attr ^ 0x10 : attr) << "count " << count;
        flips += flips_now;
      } else {
        EXPECT_EQ(obj[kAttr], 0) << "count " << count;
      }
      EXPECT_EQ(slots_in_use(u), count > 0x78 ? 0 : 1) << "count " << count;
    }
    EXPECT_EQ(flips, 15);
    expect_spawned_fields(slot_of_type(u, 0x47),
                          leaders_child(kStruckChildRecord, struck, y_of(struck), uint16_t(x_of(struck) - 1)));
    for (int update = 0; update < 2; ++update) u.run(drift_left);
  }
  TranslatedUpdates right(leader(group_leader_struck_right, {{slot_offset(h_obj_countdown), 0}}), in_phase(0));
  right.run(drift_right);
}

// The pop-up child: 159 updates with frame 0x1A in place; the 160th shows
// frame 0x1F with its sound and hops up by 3, then 2, 2 and 1; it stands for
// 12 updates and sinks by 1 six times, by 2 three times, then by 3.
TEST(GroupLeaderPopup, WaitsThenHopsAndSinks) {
  const Obj spawned = with(object(0x44, group_leader_popup), {{kFlags, 0x41}, {kFrame, 0x1A}, {slot_offset(h_obj_countdown), 0xA0},
                                                             {slot_offset(h_obj_motion_index), 0}, {kPrestep, 0}});
  TranslatedUpdates u(spawned);
  for (int update = 1; update <= 159; ++update) {
    EXPECT_EQ(u.run(kReturnMarker, clear_sound), with(spawned, {{kFlags, 0x49}, {kPrestep, 0x81},
                                                                {slot_offset(h_obj_countdown), 0xA0 - update}}));
  }
  std::vector<int> steps;
  uint16_t y = y_of(spawned);
  for (int update = 160; update < 160 + 29; ++update) {
    const Obj& obj = u.run(kReturnMarker, clear_sound);
    if (update == 160) {
      EXPECT_EQ(obj[kFrame], 0x1F);
      EXPECT_EQ(u.sound(), 0xD0);
    } else {
      EXPECT_EQ(u.sound(), 0);
    }
    steps.push_back(int16_t(y_of(obj) - y));
    y = y_of(obj);
  }
  std::vector<int> expected = {-3, -2, -2, -1};
  expected.insert(expected.end(), 12, 0);
  expected.insert(expected.end(), 6, 1);
  expected.insert(expected.end(), 3, 2);
  expected.insert(expected.end(), 4, 3);
  EXPECT_EQ(steps, expected);
}

}  // namespace
