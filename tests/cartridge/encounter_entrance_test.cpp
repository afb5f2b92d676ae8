// The encounter's set-up and entrance (type 0x36) from its template: the
// wait for the camera stop, hidden and untouchable, that holds the player
// and swaps the level's song for its own; then 30 frames, the drop-in to the
// ground, 30, 57 of landing poses with their sound, 192 of the entrance
// sequence with its sound, and the hand-over to the main handler in the
// launch phase facing the player; the parked handler.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

// From the template 3E:456B, high above the fixtures' floor, left of the
// player.
Obj from_template() {
  return with(object(0x36, encounter_init),
              {{kSubstate, 0}, {kProps, 0xAF}, {kBoxTop, 0xE0}, {kBoxBottom, 0}, {kFrame, 0}, {kAttr, 0},
               {kFrameTable, 0x8A}, {kFrameTable + 1, 0x4F}, {kCounterFlags, 0x14}, {kState, 0}, {kPrestep, 0},
               {kY, 0x50}, {kScreenX, kPlayer - 0x20}, {kFlags, kInUse}});
}

void stop_not_reached(QVContext* c) {
  memory(c, w_scroll_stop_reached) = 0;
  put(c, w_level_music, {0x01, 0x23});  // high byte first
  memory(c, w_player_hold) = 0;
  memory(c, w_encounter_hud_off) = 1;
}

// Each update: out of the contact pass, the sound byte cleared first.
const Obj& update(Updates& u) {
  u.on_both([](QVContext* c) {
    memory(c, h_obj + kPrestep) = 0;
    memory(c, h_sfx_request + 1) = 0;
  });
  const Obj& obj = u.run();
  EXPECT_EQ(obj[kPrestep], 0x81);
  return obj;
}

// Until the stop it hides every frame; any value of the flag then holds the
// player with that value, saves the song low byte first and asks for 0x0117.
TEST(EncounterEntrance, WaitsForTheCameraStop) {
  TranslatedUpdates u(from_template(), stop_not_reached);
  for (int call = 0; call < 3; ++call) {
    u.on_both([](QVContext* c) { memory(c, h_obj + kFlags) = kInUse; });
    const Obj& obj = update(u);
    EXPECT_EQ(obj[kFlags], kInUse | 0x10);
    EXPECT_EQ(handler_of(obj), encounter_init);
  }
  EXPECT_EQ(u.byte(w_music_request), 0);
  u.on_both([](QVContext* c) { memory(c, w_scroll_stop_reached) = 2; });
  const Obj& obj = update(u);
  EXPECT_EQ(handler_of(obj), encounter_entrance_delay);
  EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x1E);
  EXPECT_EQ(u.byte(w_player_hold), 2);
  EXPECT_EQ(u.byte(w_saved_level_music), 0x23);
  EXPECT_EQ(u.byte(w_saved_level_music + 1), 0x01);
  EXPECT_EQ(u.byte(w_music_request) << 8 | u.byte(w_music_request + 1), 0x0117);
  EXPECT_EQ(u.byte(w_level_music) << 8 | u.byte(w_level_music + 1), 0x0117);
}

// The calls (1 = the first) of `count` updates that request `sound`; the
// frames shown after each.
struct Stretch {
  std::vector<int> sound_calls, frames;
};

Stretch run_stretch(Updates& u, int count, uint8_t sound) {
  Stretch s;
  for (int call = 1; call <= count; ++call) {
    s.frames.push_back(update(u)[kFrame]);
    if (u.sound() == sound) s.sound_calls.push_back(call);
  }
  return s;
}

// After the stop: 30 calls, the drop-in (a pixel left a call, frames 0 and 1
// by 16 calls, the fall table's steps), 30 on frame 1, 57 of landing poses
// (0x8B on calls 10, 29 and 48), 192 of the sequence (0x8C on 60, 69, 78, 87
// and 96); then the player is let go, the meter shown, and the main handler
// runs the launch phase facing right, toward the player.
TEST(EncounterEntrance, PlaysItsEntranceAfterTheStop) {
  TranslatedUpdates u(from_template(), [](QVContext* c) {
    stop_not_reached(c);
    memory(c, w_scroll_stop_reached) = 1;
  });
  update(u);
  for (int call = 1; call <= 30; ++call) {
    const Obj& obj = update(u);
    ASSERT_EQ((obj[kFlags] & 0x10) != 0, call < 30) << call;
  }
  EXPECT_EQ(handler_of(u.obj()), encounter_drop_in);
  EXPECT_EQ(u.obj()[kBoxLeft], 0xF8);
  EXPECT_EQ(u.obj()[kBoxRight], 0x07);
  EXPECT_EQ(u.obj()[kTimer], 0x10);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_motion_index)], 0);

  std::vector<int> ys, frames;
  int drops = 0;
  while (handler_of(u.obj()) == encounter_drop_in) {
    ASSERT_LT(++drops, 40) << "no landing";
    const Obj& obj = update(u);
    ys.push_back(obj[kY]);
    frames.push_back(obj[kFrame]);
  }
  EXPECT_EQ((std::vector<int>(ys.begin(), ys.begin() + 3)), (std::vector<int>{0x51, 0x52, 0x54}));
  EXPECT_EQ(frames[14], 0);
  EXPECT_EQ(frames[15], 1) << "the 16th call flips the frame";
  EXPECT_EQ(x_of(u.obj()), 0x0100 - drops);
  EXPECT_EQ(u.obj()[kY] | u.obj()[kY + 1] << 8, 0x00A0) << "on the floor";
  EXPECT_EQ(u.obj()[kFrame], 1);
  EXPECT_EQ(u.obj()[kProps], 0xAF | 0x40);
  EXPECT_EQ(handler_of(u.obj()), encounter_landing_pause);

  const Stretch pause = run_stretch(u, 30, 0);
  EXPECT_EQ(pause.frames, std::vector<int>(30, 1));
  EXPECT_EQ(handler_of(u.obj()), encounter_landing_loop);

  const Stretch loop = run_stretch(u, 57, 0x8B);
  EXPECT_EQ(loop.sound_calls, (std::vector<int>{10, 29, 48}));
  EXPECT_EQ((std::vector<int>(loop.frames.begin(), loop.frames.begin() + 20)),
            (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 2}));
  EXPECT_EQ(loop.frames.back(), 4) << "the 57th call only switches";
  EXPECT_EQ(handler_of(u.obj()), encounter_entrance_sequence);

  const Stretch sequence = run_stretch(u, 191, 0x8C);
  EXPECT_EQ(sequence.sound_calls, (std::vector<int>{60, 69, 78, 87, 96}));
  EXPECT_EQ(std::vector<int>(sequence.frames.begin(), sequence.frames.begin() + 40), std::vector<int>(40, 1));
  EXPECT_EQ(sequence.frames.back(), 9);
  EXPECT_EQ(u.byte(w_player_hold), 1) << "held through the 191st call";

  const Obj& obj = update(u);
  EXPECT_EQ(handler_of(obj), encounter_main);
  EXPECT_EQ(u.byte(w_player_hold), 0);
  EXPECT_EQ(u.byte(w_encounter_hud_off), 0);
  EXPECT_EQ(obj[slot_offset(h_encounter_turn)], 0);
  EXPECT_EQ(obj[kSubstate], 3);
  EXPECT_EQ(obj[kWork], 6);
  EXPECT_EQ(obj[kTimer], 1);
  EXPECT_EQ(obj[kCounterFlags], 0x94) << "facing right, toward the player";
}

// Over a column without ground (the fixtures' floor ends at column 31) the
// drop-in never lands: after the fall table's 45 pixels in 15 calls it falls
// 4 a call for ever, carrying into Y's high byte, its index held at the end
// mark, a pixel left a call.
TEST(EncounterEntrance, ADropInWithoutGroundFallsForEver) {
  const Obj dropping = with(from_template(), {{kHandler, encounter_drop_in & 0xFF}, {kHandler + 1, encounter_drop_in >> 8},
                                              {kX, 0x00}, {kX + 1, 0x03}, {kTimer, 0x10}, {slot_offset(h_obj_motion_index), 0}});
  TranslatedUpdates u(dropping);
  const int fall_table[15] = {1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4};
  int y = 0x50;
  for (int call = 1; call <= 100; ++call) {
    const Obj& obj = update(u);
    y += call <= 15 ? fall_table[call - 1] : 4;
    ASSERT_EQ(obj[kY] | obj[kY + 1] << 8, y) << "call " << call;
    ASSERT_EQ(handler_of(obj), encounter_drop_in) << "call " << call;
  }
  EXPECT_EQ(y, 0x50 + 45 + 85 * 4);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_motion_index)], 15);
  EXPECT_EQ(x_of(u.obj()), 0x0300 - 100);
}

// The launch set-up's side test on the two screen X moved by 0x2A, which
// wrap: right of the player or level with him it faces left.
TEST(EncounterEntrance, TheHandOverFacesThePlayer) {
  struct Case {
    uint8_t screen_x, player_x, counter_flags;
  };
  for (const Case t : {Case{0x30, 0x50, 0x94}, {0x50, 0x50, 0x14}, {0x70, 0x50, 0x14}, {0xE0, 0x20, 0x94}}) {
    SCOPED_TRACE(int(t.screen_x));
    Updates u(with(from_template(), {{kHandler, encounter_entrance_sequence & 0xFF},
                                     {kHandler + 1, encounter_entrance_sequence >> 8},
                                     {kTimer, 1}, {kWork, 0}, {kCounterFlags, 0x94}, {kScreenX, t.screen_x}}),
              [&](QVContext* c) { memory(c, w_player_screen_x) = t.player_x; });
    EXPECT_EQ(u.run()[kCounterFlags], t.counter_flags);
  }
}

// Parked, it only stays out of the contact pass; the interpreter runs its
// first instruction.
TEST(EncounterEntrance, ParkedItDoesNothing) {
  const Obj parked = with(from_template(), {{kHandler, encounter_parked & 0xFF}, {kHandler + 1, encounter_parked >> 8}});
  Updates u(parked);
  EXPECT_EQ(u.run(), with(parked, {{kPrestep, 0x81}}));
}

}  // namespace
