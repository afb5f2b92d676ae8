// Object type 0x3F, the bomber, from its spawn to its patrol: the wait for
// the lock, the hold of the player with its song and its strength published,
// the walk in to the middle column with its engine's sound, the three bobs
// looking at the player, and the sink to the patrol line facing the player.

#include "support/bomber.h"
#include "support/lock_wait.h"

namespace {

using namespace bomber;

// Before the lock it only keeps out of the contact pass; at the lock it holds
// the player with the lock's value, sets its box, publishes its counter
// flags and asks for its song 0x0119, once.
TEST(Bomber, WaitsForTheLockThenHoldsThePlayerWithItsSong) {
  TranslatedUpdates u(spawned(), [](QVContext* c) {
    arena(c);
    before_the_lock(c);
  });
  expect_waits_for_the_lock(u, spawned(),
                            with(spawned(), {{kPrestep, 0x81}, {kHandler, bomber_walk_in & 0xFF},
                                             {kHandler + 1, bomber_walk_in >> 8}, {kBoxBottom, 6},
                                             {kBoxLeft, 0xF8}, {kBoxRight, 7}}),
                            0x0119);
  EXPECT_EQ(u.byte(w_boss_counter_copy), kStrength7);
}

// A pixel left an update, the engine sounding at every screen X whose low
// five bits are 0, until screen X 0x58: then the player is let go and the
// bob begins looking ahead.
TEST(Bomber, WalksInToTheMiddleColumnAndLetsThePlayerGo) {
  TranslatedUpdates u(at(bomber_walk_in, {{kScreenX, 0xA1}, {slot_offset(h_obj_countdown), 0x77}, {slot_offset(h_bomber_offset), 0x77}, {slot_offset(h_obj_motion_index), 0x77}}),
                      [](QVContext* c) {
                        arena(c);
                        memory(c, w_player_hold) = 1;
                      });
  std::vector<int> sounded;
  uint8_t screen_x = 0xA1;
  for (int update = 0;; ++update) {
    ASSERT_LT(update, 80);
    u.on_both([screen_x](QVContext* c) {
      put(c, h_sfx_request, {0, 0});
      memory(c, h_obj + kScreenX) = screen_x;
    });
    const Obj& obj = u.run();
    if (u.sound() == 0xA7) sounded.push_back(screen_x);
    screen_x = uint8_t(obj[kX] + 0xA1);
    if (handler_of(obj) == bomber_entrance_bob) {
      EXPECT_EQ(x_of(obj), 0x0100 - (0xA1 - 0x58));
      EXPECT_EQ(obj[kFrame], 0x1B);
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 2);
      EXPECT_EQ(obj[slot_offset(h_bomber_offset)], 0);
      EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], 0);
      EXPECT_EQ(obj[kPrestep], 0x81);
      break;
    }
    EXPECT_EQ(u.byte(w_player_hold), 1);
  }
  EXPECT_EQ(u.byte(w_player_hold), 0);
  EXPECT_EQ(sounded, (std::vector<int>{0xA0, 0x80, 0x60}));
}

// Three bobs of 31 updates (up 4 pixels and back), 93 updates of movement,
// then the update that finds the end marker hands over without moving: frame
// 2, timer 4, a pause of 1 for the patrol.
TEST(Bomber, BobsThreeTimesThenStartsTheFirstPhase) {
  TranslatedUpdates u(at(bomber_entrance_bob, {{slot_offset(h_obj_countdown), 2}, {kFrame, 0x1B}, {kTimer, 0x77}}), arena);
  std::vector<int> ys;
  for (int update = 1; update <= 93; ++update) {
    const Obj& obj = u.run();
    ASSERT_EQ(handler_of(obj), bomber_entrance_bob) << update;
    ys.push_back(word_of(obj, kY));
  }
  for (const int pass : {0, 31, 62}) {
    EXPECT_EQ(ys[size_t(pass + 7)], 0x00A0 - 4) << pass;
    EXPECT_EQ(ys[size_t(pass + 30)], 0x00A0) << pass;
  }
  const Obj& handed_over = u.run();
  EXPECT_EQ(word_of(handed_over, kY), 0x00A0);
  EXPECT_EQ(handler_of(handed_over), bomber_first_phase);
  EXPECT_EQ(handed_over[kFrame], 2);
  EXPECT_EQ(handed_over[kTimer], 4);
  EXPECT_EQ(handed_over[slot_offset(h_obj_countdown)], 1);
  EXPECT_EQ(handed_over[slot_offset(h_obj_motion_index)], 0);
}

// It looks left below the player's screen X 0x41, right from 0x70 (its
// facing bit with it), ahead between with the bit kept.
TEST(Bomber, LooksAtThePlayerWhileItBobs) {
  struct Case {
    uint8_t player_x, counter_flags, frame, counter_flags_after;
  };
  for (const Case& t : {Case{0x40, kStrength7 | kRight, 0x1A, kStrength7}, Case{0x41, kStrength7, 0x1B, kStrength7},
                        Case{0x6F, kStrength7 | kRight, 0x1B, kStrength7 | kRight},
                        Case{0x70, kStrength7, 0x1C, kStrength7 | kRight}}) {
    SCOPED_TRACE(int(t.player_x));
    TranslatedUpdates u(at(bomber_entrance_bob, {{slot_offset(h_obj_countdown), 2}, {kCounterFlags, t.counter_flags}}),
                        [&t](QVContext* c) {
                          arena(c);
                          memory(c, w_player_screen_x) = t.player_x;
                        });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kFrame], t.frame);
    EXPECT_EQ(obj[kCounterFlags], t.counter_flags_after);
  }
}

// A pixel down an update with the frames 2 and 3 toggling every 4 updates
// and the hum on every fourth tick, to screen Y 0x74; there it patrols,
// facing the player (right only when its screen X + 0x2A is below the
// player's), its table from the start.
TEST(Bomber, SinksToThePatrolLineAndFacesThePlayer) {
  struct Case {
    uint8_t player_x, counter_flags_after, frame;
  };
  for (const Case& t : {Case{0x59, kStrength7 | kRight, 4}, Case{0x58, kStrength7, 0}, Case{0x20, kStrength7, 0}}) {
    SCOPED_TRACE(int(t.player_x));
    TranslatedUpdates u(at(bomber_first_phase, {{kFrame, 2}, {slot_offset(h_obj_countdown), 1}, {slot_offset(h_obj_motion_index), 0x33}, {kScreenX, 0x58}}),
                        [&t](QVContext* c) {
                          arena(c);
                          memory(c, w_player_screen_x) = t.player_x;
                        });
    std::vector<int> hums;
    for (int update = 1; update <= 0x74 - 0x70; ++update) {
      u.on_both([update](QVContext* c) {
        put(c, h_sfx_request, {0, 0});
        memory(c, h_frame_tick) = uint8_t(update);
        memory(c, h_obj + kScreenY) = uint8_t(memory(c, h_obj + kY) - 0xA0 + 0x70);
      });
      const Obj& obj = u.run();
      if (u.sound() == 0x22) hums.push_back(update);
      EXPECT_EQ(obj[kSubstate], 0) << update;
      EXPECT_EQ(obj[kFrame], update < 4 ? 2 : 3) << update;
    }
    EXPECT_EQ(hums, (std::vector<int>{4}));
    EXPECT_EQ(word_of(u.obj(), kY), 0x00A4);
    u.on_both([](QVContext* c) { memory(c, h_obj + kScreenY) = 0x74; });
    const Obj& obj = u.run();
    EXPECT_EQ(word_of(obj, kY), 0x00A4);
    EXPECT_EQ(obj[kSubstate], 1);
    EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], 0);
    EXPECT_EQ(obj[kCounterFlags], t.counter_flags_after);
    EXPECT_EQ(obj[kFrame], t.frame);
    EXPECT_EQ(obj[kPrestep], 0) << "touchable";
  }
}

}  // namespace
