// Object type 0x30 of bank 33, the player lift: the first update of either
// kind, the child hung on the player's side, the start of the lift, the
// release 32 pixels above, the rest until it leaves the window, the defeat
// and the knock-away, and the child that rises with the player.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint16_t kSlots = w_object_slots;
constexpr uint16_t kChildSlot = kSlots + 0x40;  // slot 2, the lift itself in none

// The lift of KIND (0 or $80) in STATE, its child hung, the player on its
// left.
Obj lift_in(uint8_t state, uint8_t kind = 0, std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = with(object(0x30, player_lift),
                       {{kSubstate, kind}, {kProps, 0x10}, {kBoxTop, 0xEA}, {kBoxBottom, 0}, {kBoxLeft, 0xFB},
                        {kBoxRight, 0x04}, {kFrame, 0}, {kAttr, 5}, {kTimer, 8}, {kCounterFlags, 0x01},
                        {kState, state}, {kPrestep, 0}, {kScreenY, 0x40}, {kScreenX, kPlayer}});
  return with(obj, bytes);
}

// A child of KIND at slot address SLOT with screen Y SCREEN_Y, the lift's
// identifier pair unless another is given.
void put_child(QVContext* c, uint16_t slot, uint8_t kind, uint8_t screen_y, uint8_t flags = 0x41,
               uint8_t map_low = 0xB4) {
  for (int i = 0; i < 32; ++i) memory(c, uint16_t(slot + i)) = 0;
  put(c, slot, {flags, map_low, 0xBF});
  memory(c, uint16_t(slot + kType)) = 0x30;
  memory(c, uint16_t(slot + kSubstate)) = kind;
  memory(c, uint16_t(slot + kScreenY)) = screen_y;
}

// Every slot cleared, so that spawns find room and a slot shows every byte.
void clear_slots(QVContext* c) {
  for (int i = 0; i < 0x100; ++i) memory(c, uint16_t(kSlots + i)) = 0;
}

std::vector<uint8_t> slot_at(Updates& u, uint16_t slot) {
  std::vector<uint8_t> bytes;
  for (int i = 0; i < 32; ++i) bytes.push_back(u.byte(uint16_t(slot + i)));
  return bytes;
}

uint16_t player_y(Updates& u) { return uint16_t(u.byte(w_player_y) << 8 | u.byte(w_player_y + 1)); }

// Either entry stores its kind and hides the lift for this update; the first
// kind's entry runs in the interpreter.
TEST(PlayerLiftObject, FirstUpdateInitialisesEitherKind) {
  for (const auto& [entry, kind] : {std::pair{uint16_t(player_lift_init), 0x00}, {second_player_lift_init, 0x80}}) {
    SCOPED_TRACE(kind);
    const Obj spawned = with(lift_in(0, 0x00), {{kHandler, entry & 0xFF}, {kHandler + 1, entry >> 8},
                                                {kBoxLeft, 0x77}, {kBoxRight, 0x77}, {kTimer, 0x77}});
    Updates u(spawned);
    EXPECT_EQ(u.run(), with(spawned, {{kSubstate, kind}, {kPrestep, 0x81}, {kFlags, kInUse | 0x10},
                                      {kHandler, player_lift_first_frame & 0xFF},
                                      {kHandler + 1, player_lift_first_frame >> 8}, {kBoxLeft, 0xFB},
                                      {kBoxRight, 0x04}, {kTimer, 8}}));
  }
}

// The second update shows the lift and hangs the child from the record of
// its kind and the player's side: 96 or 80 pixels below, its box on that
// side. A tie is the left; across the screen's wrap a lift at 0xE0 has a
// player at 0x10 on its right.
TEST(PlayerLiftObject, SecondUpdateHangsTheChildOnThePlayersSide) {
  struct Case {
    const char* what;
    uint8_t kind, lift_x, player_x;
    bool right;
  };
  for (const Case t : {Case{"tie", 0x00, 0x50, 0x50, false}, {"player right", 0x00, 0x50, 0x51, true},
                       {"wrap", 0x00, 0xE0, 0x10, true}, {"second kind, left", 0x80, 0x50, 0x20, false},
                       {"second kind, right", 0x80, 0x50, 0x90, true}}) {
    SCOPED_TRACE(t.what);
    const Obj before = with(lift_in(0, t.kind, {{kScreenX, t.lift_x}, {kFrame, 5}}),
                            {{kFlags, kInUse | 0x10}, {kHandler, player_lift_first_frame & 0xFF},
                             {kHandler + 1, player_lift_first_frame >> 8}});
    Updates u(before, [&](QVContext* c) {
      clear_slots(c);
      memory(c, w_player_screen_x) = t.player_x;
    });
    EXPECT_EQ(u.run(), with(before, {{kFlags, kInUse}, {kHandler, player_lift & 0xFF}, {kHandler + 1, player_lift >> 8},
                                     {kCounterFlags, t.right ? 0x81 : 0x01}, {kFrame, t.right ? 2 : 0}}));
    const uint16_t y = t.kind ? 0x00F0 : 0x0100;
    EXPECT_EQ(slot_at(u, kSlots),
              (std::vector<uint8_t>{0x41, 0xB4, 0xBF, uint8_t(y), uint8_t(y >> 8), 0x00, 0x01, 0x30, t.kind,
                                    uint8_t(t.kind ? 0x2D : 0x2C), 0xF4, 0xFB, uint8_t(t.right ? 0x0C : 0xEC),
                                    uint8_t(t.right ? 0x13 : 0xF3), 0, 0, uint8_t(t.right ? 9 : 8), 3, 0x97, 0x69,
                                    0, 0, 1, 0, 0, 0, uint8_t(t.right ? 0x80 : 0x00), 0, 0, 0,
                                    uint8_t(player_lift_child), uint8_t(player_lift_child >> 8)}))
        << "the child's slot";
  }
}

// Waiting, the frame toggles every 8 updates; a hanging player on a child of
// its kind (bit 7 of w_player_link_phase) starts the lift with the frame of
// the player's side; of another kind, or none, it waits on.
TEST(PlayerLiftObject, AHangingPlayerOfItsKindStartsTheLift) {
  struct Case {
    uint8_t kind, link, counter_flags;
    bool lifts;
    uint8_t frame;
  };
  for (const Case t : {Case{0x00, 0x00, 0x01, false, 1}, {0x00, 0x01, 0x01, true, 4}, {0x00, 0x01, 0x81, true, 5},
                       {0x00, 0x81, 0x01, false, 1}, {0x80, 0x81, 0x81, true, 5}, {0x80, 0x01, 0x01, false, 1}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.kind) << " " << int(t.link) << " " << int(t.counter_flags));
    Updates u(lift_in(0, t.kind, {{kTimer, 1}, {kCounterFlags, t.counter_flags}}),
              [&](QVContext* c) { memory(c, w_player_link_phase) = t.link; });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.lifts ? 0x2D : 0x00);
    EXPECT_EQ(obj[kFrame], t.frame);
    EXPECT_EQ(obj[kTimer], 8);
  }
}

// Lifting, the first slot that holds its child decides: at the lift's
// screen Y - 0x20 the child is freed, the player let go and the lift rests
// with the frame of the player's side; one pixel short it lifts on. A slot of
// another object or without the child bit is passed over; a second child
// after a first that is short is not looked at.
TEST(PlayerLiftObject, ReleasesThePlayer32PixelsAbove) {
  struct Case {
    const char* what;
    std::function<void(QVContext*)> slots;
    uint16_t freed;
  };
  const auto child_at = [](uint16_t slot, uint8_t screen_y) {
    return [=](QVContext* c) { put_child(c, slot, 0, screen_y); };
  };
  for (const Case& t : {Case{"at the top", child_at(kChildSlot, 0x20), kChildSlot},
                        {"a pixel short", child_at(kChildSlot, 0x21), 0},
                        {"after other objects",
                         [](QVContext* c) {
                           put_child(c, kSlots, 0, 0x20, 0x41, 0xB5);
                           put_child(c, kSlots + 0x20, 0, 0x20, 0x01);
                           put_child(c, kSlots + 0xE0, 0, 0x20);
                         },
                         kSlots + 0xE0},
                        {"only the first child",
                         [](QVContext* c) {
                           put_child(c, kSlots + 0x20, 0, 0x21);
                           put_child(c, kChildSlot, 0, 0x20);
                         },
                         0}}) {
    SCOPED_TRACE(t.what);
    Updates u(lift_in(0x2D, 0, {{kFrame, 5}, {kCounterFlags, 0x81}}), [&](QVContext* c) {
      clear_slots(c);
      t.slots(c);
      memory(c, w_player_link_phase) = 0x01;
    });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.freed ? 0x2E : 0x2D);
    EXPECT_EQ(obj[kFrame], t.freed ? 2 : 5);
    EXPECT_EQ(u.byte(w_player_link_phase), t.freed ? 0 : 1);
    if (t.freed) {
      EXPECT_EQ(u.byte(t.freed), 0);
    }
  }
}

// Spent, the lift rests while in the window (h_obj_flags bit 1) and hangs a
// new child in the first update outside it.
TEST(PlayerLiftObject, RestsUntilOutOfTheWindow) {
  Updates u(lift_in(0x2E, 0, {{kTimer, 1}, {kFrame, 0}}), clear_slots);
  EXPECT_EQ(u.run()[kFrame], 1) << "the toggle with the rest's reload";
  EXPECT_EQ(u.obj()[kTimer], 0x10);
  EXPECT_EQ(u.byte(kSlots), 0);
  u.on_both([](QVContext* c) { memory(c, h_obj + kFlags) = 0x01; });
  const Obj& obj = u.run();
  EXPECT_EQ(obj[kState], 0);
  EXPECT_EQ(obj[kFrame], 0);
  EXPECT_EQ(u.byte(kSlots), 0x41) << "a new child";
}

// Struck: 0x0A frees the child and goes on in the shared defeat with the
// defeat's animation as the handler; any other code frees it, lets the
// player go and knocks the lift away from the blow, 2 pixels a frame along
// the shared arc, odd codes to the left.
TEST(PlayerLiftObject, StruckItFreesItsChild) {
  struct Case {
    uint8_t code;
    uint16_t stop, handler;
    std::vector<std::pair<int, int>> writes;
  };
  for (const Case& t : {Case{0x0A, defeat_object, defeat_step_marking_map, {}},
                        {0x03, kReturnMarker, drift_left, {{slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_motion_index), 0}, {kFrame, 7}}},
                        {0x02, kReturnMarker, drift_right, {{slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_motion_index), 0}, {kFrame, 7}}},
                        {0x0B, kReturnMarker, drift_left, {{slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_motion_index), 0}, {kFrame, 7}}}}) {
    SCOPED_TRACE(t.code);
    const Obj before = lift_in(t.code, 0, {{kCounterFlags, 0x81}, {kFrame, 5}});
    Updates u(before, [](QVContext* c) {
      clear_slots(c);
      put_child(c, kChildSlot, 0, 0x30);
      memory(c, w_player_link_phase) = 0x01;
    });
    Obj expected = with(before, {{kHandler, t.handler & 0xFF}, {kHandler + 1, t.handler >> 8}});
    for (const auto& [offset, value] : t.writes) expected[size_t(offset)] = uint8_t(value);
    EXPECT_EQ(u.run(t.stop), expected);
    EXPECT_EQ(u.byte(kChildSlot), 0);
    EXPECT_EQ(u.byte(w_player_link_phase), t.code == 0x0A ? 1 : 0);
  }
}

// The child, never struck, rises with a hanging player of its kind: a pixel
// a frame for both (its Y borrowing across the byte), the sound 0x78 when the
// frame tick's low three bits are 0; otherwise it keeps still.
TEST(PlayerLiftObject, TheChildRisesWithAHangingPlayerOfItsKind) {
  struct Case {
    uint8_t kind, link, tick;
    bool rises;
    uint8_t sound;
  };
  for (const Case t : {Case{0x00, 0x01, 0x08, true, 0x78}, {0x00, 0x01, 0x09, true, 0}, {0x80, 0x81, 0x10, true, 0x78},
                       {0x00, 0x00, 0x08, false, 0}, {0x00, 0x81, 0x08, false, 0}, {0x80, 0x01, 0x08, false, 0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.kind) << " " << int(t.link) << " " << int(t.tick));
    const Obj before = with(object(0x30, player_lift_child), {{kFlags, 0x41}, {kSubstate, t.kind}, {kY, 0x00},
                                                              {kY + 1, 0x01}});
    Updates u(before, [&](QVContext* c) {
      memory(c, w_player_link_phase) = t.link;
      memory(c, h_frame_tick) = t.tick;
      put(c, w_player_y, {0x01, 0x00});
    });
    EXPECT_EQ(u.run(), with(before, {{kFlags, 0x49}, {kY, t.rises ? 0xFF : 0x00}, {kY + 1, t.rises ? 0x00 : 0x01}}));
    EXPECT_EQ(player_y(u), t.rises ? 0x00FF : 0x0100);
    EXPECT_EQ(u.sound(), t.sound);
  }
}

// Two children of the player's kind on the screen lift him 2 pixels a frame,
// each a pixel in its own update; a child of the other kind adds nothing.
TEST(PlayerLiftObject, TwoMatchingChildrenLiftThePlayerTwoPixelsAFrame) {
  const auto child = [](uint8_t kind) {
    return with(object(0x30, player_lift_child), {{kFlags, 0x41}, {kSubstate, kind}});
  };
  Updates u(child(0), [](QVContext* c) {
    memory(c, w_player_link_phase) = 0x01;
    put(c, w_player_y, {0x00, 0x80});
  });
  std::vector<uint16_t> ys;
  for (int frame = 0; frame < 3; ++frame) {
    for (const uint8_t kind : {uint8_t(0x00), uint8_t(0x80), uint8_t(0x00)}) {
      const Obj update = child(kind);
      u.on_both([&](QVContext* c) {
        for (size_t i = 0; i < update.size(); ++i) memory(c, uint16_t(h_obj + i)) = update[i];
      });
      u.run();
    }
    ys.push_back(player_y(u));
  }
  EXPECT_EQ(ys, (std::vector<uint16_t>{0x007E, 0x007C, 0x007A}));
}

}  // namespace
