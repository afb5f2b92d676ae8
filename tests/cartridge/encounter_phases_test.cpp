// The encounter's main handler and phases (type 0x36): the answers to the
// player's contacts, the park, the descent's landing and its pause by the
// hit count, the turns at the margins, the launch with its child, the grab
// and the carry's landing by the screen X, the end of a carry with the
// songs of the second and the third.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

// In the main handler on the fixtures' floor, facing left, 4 hits to go,
// the meter hidden; `substate` its phase.
Obj encounter_in(uint8_t substate, std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = with(object(0x36, encounter_main),
                       {{kSubstate, substate}, {kProps, 0xEF}, {kCounterFlags, 0x14}, {kState, 0}, {kPrestep, 0},
                        {kScreenX, kPlayer}, {kScreenY, kPlayer}, {kFrame, 0x0D}});
  return with(obj, bytes);
}

// The meter hidden, no link, no carries.
void calm_encounter(QVContext* c) {
  memory(c, w_encounter_hud_off) = 1;
  memory(c, w_encounter_link) = 0;
  memory(c, w_encounter_carries) = 0;
}

// States 4 and 5 jump away facing right and left; 8 and 9 hand it to the
// reaction handler, 0x0A with the sound 0x15; 2 and 3 grab; 1, 6, 7 and
// 0x0B are cleared and the phase (the ground pause here) runs.
TEST(EncounterPhases, AnswersThePlayersContacts) {
  for (const uint8_t state : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0x0A, 0x0B}) {
    SCOPED_TRACE(int(state));
    TranslatedUpdates u(encounter_in(1, {{kState, state}, {slot_offset(h_obj_countdown), 5}}), calm_encounter);
    const Obj& obj = u.run();
    if (state == 4 || state == 5) {
      EXPECT_EQ(obj[kCounterFlags], state == 4 ? 0x94 : 0x14);
      EXPECT_EQ(obj[kSubstate], 2);
      EXPECT_EQ(obj[slot_offset(h_obj_speed)], 3);
      EXPECT_EQ(obj[slot_offset(h_encounter_turn)], 1);
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 20);
      EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], 0);
      EXPECT_EQ(obj[kProps], 0xAF);
      EXPECT_EQ(obj[kState], 0);
    } else if (state >= 8 && state <= 0x0A) {
      EXPECT_EQ(handler_of(obj), encounter_reaction);
      EXPECT_EQ(obj[kFrame], 0x14);
      EXPECT_EQ(obj[kTimer], 20);
      EXPECT_EQ((std::vector<int>{obj[kBoxTop], obj[kBoxBottom], obj[kBoxLeft], obj[kBoxRight]}),
                (std::vector<int>{0xEA, 0xFD, 0xF6, 0x09}));
      EXPECT_EQ(obj[kProps], 0);
      EXPECT_EQ(obj[kSubstate], 0);
      EXPECT_EQ(obj[kState], state);
      EXPECT_EQ(u.sound(), state == 0x0A ? 0x15 : 0);
    } else if (state == 2 || state == 3) {
      EXPECT_EQ(obj[kSubstate], 7);
      EXPECT_EQ(u.sound(), 0x16);
      EXPECT_EQ(obj[kState], 0);
    } else {
      EXPECT_EQ(obj[kState], 0);
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 4) << "the pause ran";
    }
  }
}

// Link 5: only the handler changes, to the parked one.
TEST(EncounterPhases, LinkFiveParksIt) {
  const Obj before = encounter_in(2, {{kState, 4}});
  TranslatedUpdates u(before, [](QVContext* c) {
    calm_encounter(c);
    memory(c, w_encounter_link) = 5;
  });
  EXPECT_EQ(u.run(), with(before, {{kHandler, encounter_parked & 0xFF}, {kHandler + 1, encounter_parked >> 8}}));
}

// Phase 0 lands on the floor: phase 1, standing, its pause by the hit count
// (3: 17-20, 2: 7-10, else 27-30 frames); w2 set turns it round there.
TEST(EncounterPhases, TheDescentLandsAndPauses) {
  struct Case {
    uint8_t counter_flags, w2;
    int base;
    uint8_t counter_flags_after, frame;
  };
  for (const Case t : {Case{0x13, 0, 0x11, 0x13, 0x0D}, {0x12, 0, 0x07, 0x12, 0x0D}, {0x14, 0, 0x1B, 0x14, 0x0D},
                       {0x10, 1, 0x1B, 0x90, 0x10}}) {
    SCOPED_TRACE(int(t.counter_flags));
    TranslatedUpdates u(encounter_in(0, {{kCounterFlags, t.counter_flags}, {slot_offset(h_encounter_turn), t.w2}, {slot_offset(h_obj_speed), 2},
                                          {kY, 0xA4}, {kProps, 0xAF}}),
                        calm_encounter);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kSubstate], 1);
    EXPECT_EQ(word_of(obj, kY), 0x00A0);
    EXPECT_EQ(x_of(obj), 0x0100 - 2);
    EXPECT_EQ(obj[kProps], 0xEF);
    EXPECT_GE(obj[slot_offset(h_obj_countdown)], t.base);
    EXPECT_LE(obj[slot_offset(h_obj_countdown)], t.base + 3);
    EXPECT_EQ(obj[slot_offset(h_encounter_turn)], 0);
    EXPECT_EQ(obj[kCounterFlags], t.counter_flags_after);
    EXPECT_EQ(obj[kFrame], t.frame);
  }
}

// The margins: facing left it turns at screen X 0xEF, not at 0xF0 or 0xD5;
// facing right at 0xBF, not at 0xBE or 0xD6; a turn shows the jump's frame
// and does nothing else.
TEST(EncounterPhases, TurnsAtTheMargins) {
  struct Case {
    uint8_t counter_flags, screen_x;
    bool turns;
  };
  for (const Case t : {Case{0x14, 0xEF, true}, {0x14, 0xF0, false}, {0x14, 0xD5, false}, {0x94, 0xBF, true},
                       {0x94, 0xBE, false}, {0x94, 0xD6, false}}) {
    SCOPED_TRACE(int(t.screen_x));
    TranslatedUpdates u(encounter_in(0, {{kCounterFlags, t.counter_flags}, {kScreenX, t.screen_x}, {slot_offset(h_obj_speed), 2},
                                          {slot_offset(h_encounter_turn), 1}, {kY, 0x40}}),
                        calm_encounter);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kCounterFlags], t.turns ? t.counter_flags ^ 0x80 : t.counter_flags);
    EXPECT_EQ(x_of(obj), t.turns ? 0x0100 : t.counter_flags & 0x80 ? 0x0102 : 0x00FE);
    if (t.turns) {
      EXPECT_EQ(obj[kFrame], t.counter_flags & 0x80 ? 0x11 : 0x12);
      EXPECT_EQ(obj[slot_offset(h_encounter_turn)], 0);
      EXPECT_EQ(word_of(obj, kY), 0x0040);
    }
  }
}

// The launch from its set-up: frame 0x01 for 24 calls, 0x0C for 23 with the
// child and the sound 0x1A in the first, 0x0D for 16; then a jump.
TEST(EncounterPhases, LaunchesAChild) {
  TranslatedUpdates u(encounter_in(3, {{kWork, 6}, {kTimer, 1}}), [](QVContext* c) {
    calm_encounter(c);
    free_slots(c);
  });
  std::vector<int> frames;
  for (int call = 1; call <= 63; ++call) {
    u.on_both([](QVContext* c) { memory(c, h_sfx_request + 1) = 0; });
    frames.push_back(u.run()[kFrame]);
    ASSERT_EQ(u.sound(), call == 25 ? 0x1A : 0) << call;
    ASSERT_EQ(u.byte(w_object_slots) != 0, call >= 25) << call;
  }
  std::vector<int> poses(24, 0x01);
  poses.insert(poses.end(), 23, 0x0C);
  poses.insert(poses.end(), 16, 0x0D);
  EXPECT_EQ(frames, poses);
  EXPECT_EQ(handler_of(u.obj()), encounter_main);
  EXPECT_EQ(u.word(w_object_slots + kHandler), 0x5268);
  EXPECT_EQ(u.byte(w_object_slots + kY), 0xA0 - 30);
  u.on_both([](QVContext* c) { memory(c, h_sfx_request + 1) = 0; });
  EXPECT_EQ(u.run()[kSubstate], 2);
  EXPECT_EQ(u.sound(), 0x8D);
  EXPECT_EQ(u.obj()[kFrame], 0x11);
}

// The grab: at screen X 0x98 or below 0x18 only the link 1; else the carry
// drop with the player 28 above and 12 to the side of the screen's half.
TEST(EncounterPhases, GrabsThePlayer) {
  struct Case {
    uint8_t screen_x;
    bool grabs;
    uint8_t frame;
    uint16_t player_x;
  };
  for (const Case t : {Case{0x98, false, 0, 0}, {0x17, false, 0, 0}, {0x97, true, 0x16, 0x0100 + 12},
                       {0x18, true, 0x18, 0x0100 - 12}}) {
    SCOPED_TRACE(int(t.screen_x));
    // X low byte + 8 - scroll X is the screen X of the grab's own sum.
    TranslatedUpdates u(encounter_in(1, {{kState, 2}, {kScreenX, t.screen_x}, {kX, t.screen_x - 8}, {kY, 0x10}}),
                        [](QVContext* c) {
                          calm_encounter(c);
                          memory(c, h_scroll_x) = 0;
                        });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], 0);
    EXPECT_EQ(u.byte(w_encounter_link), t.grabs ? 0 : 1);
    EXPECT_EQ(obj[kSubstate], t.grabs ? 7 : 1);
    if (t.grabs) {
      EXPECT_EQ(obj[kFrame], t.frame);
      EXPECT_EQ(obj[slot_offset(h_obj_speed)], 1);
      EXPECT_EQ(u.big_endian_word(w_player_y), uint16_t(0x0010 - 28));
      EXPECT_EQ(u.big_endian_word(w_player_x), uint16_t((0x0100 | (t.screen_x - 8)) + (t.frame == 0x16 ? 12 : -12)));
    }
  }
}

// The carry's landing by its screen X: a hop right (w2 0), the leap right,
// a hop left (w2 1), a hop right (w2 1), the leap left, a hop left (w2 0).
TEST(EncounterPhases, TheCarryLandsTowardABand) {
  struct Case {
    uint8_t screen_x;
    bool leaps, right;
    uint8_t w2;
  };
  for (const Case t : {Case{0x27, false, true, 0}, {0x28, true, true, 0}, {0x2C, true, true, 0},
                       {0x2D, false, false, 1}, {0x57, false, false, 1}, {0x58, false, true, 1},
                       {0x82, false, true, 1}, {0x83, true, false, 0}, {0x87, true, false, 0},
                       {0x88, false, false, 0}}) {
    SCOPED_TRACE(int(t.screen_x));
    TranslatedUpdates u(encounter_in(7, {{kX, t.screen_x - 8}, {kY, 0xA2}, {slot_offset(h_obj_speed), 1}, {slot_offset(h_encounter_turn), 7}}),
                        [](QVContext* c) {
                          calm_encounter(c);
                          memory(c, h_scroll_x) = 0;
                        });
    const Obj& obj = u.run();
    EXPECT_EQ(word_of(obj, kY), 0x00A0);
    EXPECT_EQ(u.big_endian_word(w_player_y), 0x00A0 - 28);
    EXPECT_EQ(u.sound(), 0x20);
    EXPECT_EQ(obj[kSubstate], t.leaps ? 6 : 5);
    EXPECT_EQ((obj[kCounterFlags] & 0x80) != 0, t.right);
    EXPECT_EQ(obj[slot_offset(h_encounter_turn)], t.w2);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], t.leaps ? 24 : 3);
    EXPECT_EQ(obj[slot_offset(h_obj_speed)], t.leaps ? 2 : 1);
  }
}

// The last call of the leap ends the carry: the player set down at 0194,
// 0490, link 4, the sound 0x8F, the carry counted; the second makes song
// 0x0134 the level's, the third puts the saved song back without a request.
TEST(EncounterPhases, EndsTheCarry) {
  struct Case {
    uint8_t carries;
    uint16_t request, level_song;
  };
  for (const Case t : {Case{0, 0, 0x0117}, {1, 0x0134, 0x0134}, {2, 0, 0x0123}, {3, 0, 0x0117}}) {
    SCOPED_TRACE(int(t.carries));
    TranslatedUpdates u(encounter_in(6, {{slot_offset(h_obj_countdown), 1}, {kCounterFlags, 0x94}}), [&](QVContext* c) {
      calm_encounter(c);
      memory(c, w_encounter_carries) = t.carries;
      put(c, w_music_request, {0, 0});
      put(c, w_level_music, {0x01, 0x17});
      put(c, w_saved_level_music, {0x23, 0x01});  // low byte first
    });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kSubstate], 0);
    EXPECT_EQ(obj[kFrame], 0x19);
    EXPECT_EQ(u.byte(w_encounter_link), 4);
    EXPECT_EQ(u.big_endian_word(w_player_y), 0x0194);
    EXPECT_EQ(u.big_endian_word(w_player_x), 0x0490);
    EXPECT_EQ(u.sound(), 0x8F);
    EXPECT_EQ(u.byte(w_encounter_carries), t.carries + 1);
    EXPECT_EQ(u.big_endian_word(w_music_request), t.request);
    EXPECT_EQ(u.big_endian_word(w_level_music), t.level_song);
  }
}

}  // namespace
