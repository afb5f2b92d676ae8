// Object type 0x22, the player carrier of bank 32: dormant until a state or
// the strong shake wakes it, its opening and rise, waiting facing the player,
// the attachment above him, the carrying by the d-pad with the probes at the
// player, blocked ways that turn back or thud, and floating away.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint8_t kPlayerScreen = 0x50;

// The carrier with `handler`, in `state`, its first update run.
Obj carrier(uint16_t handler, uint8_t state = 0, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(object(0x22, handler), {{kProps, 0xDC}, {kBoxTop, 0xE8}, {kBoxBottom, 0xFB}, {kBoxLeft, 0xF9},
                                           {kBoxRight, 0x06}, {kFrame, 0x06}, {kTimer, 0x20}, {kWork, 8},
                                           {kCounterFlags, 0x01}, {kState, state}, {kPrestep, 0}, {kSubstate, 0}}),
              bytes);
}

TEST(PlayerCarrier, FirstUpdateSetsTheBoxAndSleeps) {
  const Obj spawned = with(object(0x22, carrier_start), {{kState, 0}, {kPrestep, 0}});
  Updates u(spawned);
  EXPECT_EQ(u.run(), with(spawned, {{kHandler, carrier_dormant & 0xFF}, {kHandler + 1, carrier_dormant >> 8},
                                    {kBoxRight, 0x06}, {kBoxLeft, 0xF9}, {kBoxBottom, 0xFB}, {kTimer, 0x20}}));
}

// Dormant with the shake below 0x10 it only toggles; at 0x10 it sets state
// 0x0B and wakes on the next update: odd code, frames 2, 1, 0 of the first
// opening table; an even code takes frames 5, 4, 3. The 20th update after
// waking starts the rise without animating.
TEST(PlayerCarrier, TheStrongShakeWakesItForItsOpening) {
  Updates calm(carrier(carrier_dormant, 0, {{kTimer, 1}}), [](QVContext* c) { memory(c, w_effect_timer) = 0x0F; });
  EXPECT_EQ(calm.run(), carrier(carrier_dormant, 0, {{kTimer, 0x20}, {kFrame, 0x07}}));

  struct Case {
    uint8_t code;
    std::vector<uint8_t> frames;
  };
  for (const Case& t : std::vector<Case>{{0x00, {2, 1, 0}}, {0x0C, {5, 4, 3}}}) {
    SCOPED_TRACE(int(t.code));
    Updates u(carrier(carrier_dormant, t.code), [](QVContext* c) { memory(c, w_effect_timer) = 0x10; });
    if (t.code == 0) {
      EXPECT_EQ(u.run()[kState], 0x0B);
    }
    const Obj& woken = u.run();
    EXPECT_EQ(woken, carrier(carrier_opening, 0, {{kCounterFlags, t.code == 0 ? 0x01 : 0x81}, {slot_offset(h_obj_countdown), 0x14},
                                                 {kWork, 6}, {kTimer, 1}}));
    EXPECT_EQ(u.sound(), 0x58);
    std::vector<uint8_t> frames;
    for (int update = 1; update <= 19; ++update) {
      const uint8_t frame = u.run()[kFrame];
      if (frames.empty() || frames.back() != frame) frames.push_back(frame);
    }
    EXPECT_EQ(frames, t.frames);
    const Obj opened = u.obj();
    EXPECT_EQ(u.run(), with(opened, {{slot_offset(h_obj_countdown), 0x32}, {kWork, 8}, {kTimer, 1}, {kHandler, carrier_rise & 0xFF},
                                      {kHandler + 1, carrier_rise >> 8}}));
  }
}

// The rise: 50 updates, a pixel up on each odd tick; on the 51st the contact
// kind 0x25 with bits 6 and 7 kept, and the wait.
TEST(PlayerCarrier, RisesFiftyUpdatesThenWaits) {
  Updates u(carrier(carrier_rise, 0, {{slot_offset(h_obj_countdown), 0x32}, {kTimer, 1}}));
  for (int update = 1; update <= 50; ++update) {
    u.run(kReturnMarker, [&](QVContext* c) { memory(c, h_frame_tick) = uint8_t(update); });
  }
  EXPECT_EQ(y_of(u.obj()), 0x00A0 - 25);
  EXPECT_EQ(u.obj()[kProps], 0xDC);
  const Obj& waiting = u.run();
  EXPECT_EQ(waiting[kProps], 0xE5);
  EXPECT_EQ(handler_of(waiting), carrier_waiting);
}

// Waiting it faces the player by the plain screen X; a state attaches it 24
// pixels above him, 4 to his left facing left (X wraps to FFFE at 0002) or 3
// to his right.
TEST(PlayerCarrier, WaitsFacingThePlayerThenAttachesAboveHim) {
  for (const uint8_t screen_x : {uint8_t(kPlayerScreen - 1), kPlayerScreen}) {
    Updates u(carrier(carrier_waiting, 0, {{kScreenX, screen_x}}));
    EXPECT_EQ(u.run()[kCounterFlags], screen_x < kPlayerScreen ? 0x81 : 0x01);
  }
  struct Case {
    uint8_t facing;
    uint16_t player_x, x;
  };
  for (const Case t : {Case{0, 0x0002, uint16_t(-2)}, {1, 0x0100, 0x0103}}) {
    const Obj before = carrier(carrier_waiting, 0x05);
    Updates u(before, [&](QVContext* c) {
      player::put_position(c, 0x0110, t.player_x);
      memory(c, w_player_facing) = t.facing;
    });
    EXPECT_EQ(u.run(), with(before, {{kState, 0}, {kHandler, carrier_carrying & 0xFF}, {kHandler + 1, carrier_carrying >> 8},
                                     {kWork, 8}, {kTimer, 1}, {kY, 0xF8}, {kY + 1, 0x00}, {kX, t.x & 0xFF},
                                     {kX + 1, t.x >> 8}}));
  }
}

// Carrying the player who stands on the fixtures' floor (a wall below him,
// free above and at his sides): a press chooses the way without a move, Down
// first; a held way moves every update, a released one on even ticks; a
// blocked way turns back, or thuds every 32 ticks while held.
TEST(PlayerCarrier, CarriesThePlayerByTheDpad) {
  struct Case {
    const char* what;
    uint8_t substate, held, pressed, tick;
    uint8_t substate_after;
    int dy, dx;  // the carrier's and the player's move
    uint8_t counter_flags, sound;
  };
  for (const Case t : {Case{"press Down and Right", 0x00, 0x90, 0x90, 1, 0x90, 0, 0, 0x01, 0},
                       {"Down first, blocked, released", 0x90, 0x00, 0x00, 0, 0x40, 0, 0, 0x01, 0},
                       {"Down held against the floor", 0x80, 0x80, 0x00, 0x20, 0x80, 0, 0, 0x01, 0x03},
                       {"no thud between", 0x80, 0x80, 0x00, 0x21, 0x80, 0, 0, 0x01, 0},
                       {"Up held, odd tick", 0x40, 0x40, 0x00, 1, 0x40, -1, 0, 0x01, 0},
                       {"Up released, odd tick", 0x40, 0x00, 0x00, 1, 0x40, 0, 0, 0x01, 0},
                       {"Up released, even tick", 0x40, 0x00, 0x00, 2, 0x40, -1, 0, 0x01, 0},
                       {"Right held", 0x10, 0x10, 0x00, 1, 0x10, 0, 1, 0x81, 0},
                       {"Left held", 0x20, 0x20, 0x00, 1, 0x20, 0, -1, 0x01, 0}}) {
    SCOPED_TRACE(t.what);
    const Obj before = carrier(carrier_carrying, 0, {{kSubstate, t.substate}, {kY, 0x88}, {kTimer, 5},
                                                     {kCounterFlags, t.substate == 0x20 ? 0x81 : 0x01}});
    Updates u(before, [&](QVContext* c) {
      player::stand_on_floor(c);
      put(c, h_sfx_request, {0, 0});
      memory(c, w_alt_tileset_active) = 1;
      memory(c, w_joy_held) = t.held;
      memory(c, w_joy_pressed) = t.pressed;
      memory(c, h_frame_tick) = t.tick;
    });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kSubstate], t.substate_after);
    EXPECT_EQ(obj[kPrestep], 0x81);
    EXPECT_EQ(y_of(obj), 0x0088 + t.dy);
    EXPECT_EQ(x_of(obj), 0x0100 + t.dx);
    EXPECT_EQ(player::y_of(u.c()), player::kFloorY + t.dy);
    EXPECT_EQ(player::x_of(u.c()), player::kStartX + t.dx);
    EXPECT_EQ(obj[kCounterFlags], t.counter_flags);
    EXPECT_EQ(u.sound(), t.sound);
  }
}

// The animation while carrying: pairs of 6 updates, of 4 while a direction is
// held; the round's end requests 0x4F.
TEST(PlayerCarrier, AnimatesFasterWhileADirectionIsHeld) {
  for (const uint8_t held : {uint8_t(0x00), uint8_t(0x40)}) {
    Updates u(carrier(carrier_carrying, 0, {{kTimer, 1}, {kWork, 2}}), [&](QVContext* c) {
      memory(c, w_alt_tileset_active) = 1;
      memory(c, w_joy_held) = held;
      memory(c, w_joy_pressed) = 0;
    });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kFrame], 0) << "the first pair";
    EXPECT_EQ(obj[kTimer], held ? 4 : 6);
    EXPECT_EQ(obj[kWork], 8);
    EXPECT_EQ(u.sound(), 0x4F);
  }
}

// The carrying ends with the alternative tile set: state 1 at once, then it
// floats 2 pixels an update, out of the contact pass, leaving the player.
TEST(PlayerCarrier, FloatsAwayWhenTheCarryingEnds) {
  Updates u(carrier(carrier_carrying, 0, {{kSubstate, 0x40}, {kY, 0x01}, {kY + 1, 0x01}}),
            [](QVContext* c) { memory(c, w_alt_tileset_active) = 0; });
  EXPECT_EQ(u.run()[kState], 1);
  EXPECT_EQ(y_of(u.obj()), 0x0101);
  const Obj& obj = u.run();
  EXPECT_EQ(y_of(obj), 0x00FF);
  EXPECT_EQ(obj[kPrestep], 0x81);
  EXPECT_EQ(y_of(u.run()), 0x00FD);
}

}  // namespace
