// The level's pushes on the player (05:769E and its fade) and the blocks that
// carry him (05:795A at his body, 05:7A36 underfoot, with their steps), each
// called on both engines with bank 05 mapped.

#include "support/code_layout.h"
#include "support/player_level.h"

namespace {

using namespace player;

// The player on the floor in open space, no push, no fade, no carry.
void open_floor(QVContext* c) {
  stand_on_floor(c);
  put(c, w_push_last, {0, 0});
  memory(c, w_push_request) = 0;
  memory(c, w_swim_blocked) = 0;
  memory(c, w_player_charge_timer) = 0;
  memory(c, w_player_crouch) = 0;
  memory(c, w_player_state_counter) = 0x55;
  memory(c, w_joy_held) = 0;
}

struct Move {
  int dx, dy;
  bool operator==(const Move&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Move& m) { return os << "(" << m.dx << "," << m.dy << ")"; }

// One call of `address` after `each`; the player's move.
Move call_once(Machines& m, uint16_t address, const std::function<void(QVContext*)>& each) {
  QVContext* c = m.dispatched.get();
  const uint16_t x = x_of(c), y = y_of(c);
  call_on_both(m, address, each, {});
  return {int(x_of(c)) - int(x), int(y_of(c)) - int(y)};
}

std::function<void(QVContext*)> request(uint8_t bits) {
  return [=](QVContext* c) { memory(c, w_push_request) = bits; };
}

// A push right for four calls, then none: 3 pixels each, nothing in the
// fifth (the fade starts at 0xF1), then 2 pixels in each of 15 calls with
// the fade's count going down to 0x11, and then 0.
TEST(Pushes, APushThenItsFade) {
  Machines m(QV_TEST_COLOUR);
  for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) open_floor(c);
  for (int call = 0; call < 4; ++call) {
    EXPECT_EQ(call_once(m, push_player, request(1)), (Move{3, 0}));
    EXPECT_EQ(memory(m.dispatched.get(), w_push_last), 1);
    EXPECT_EQ(memory(m.dispatched.get(), w_push_request), 0) << "the served bit is cleared";
  }
  EXPECT_EQ(call_once(m, push_player, request(0)), (Move{0, 0}));
  EXPECT_EQ(memory(m.dispatched.get(), w_push_fade), 0xF1);
  EXPECT_EQ(memory(m.dispatched.get(), w_push_last), 0);
  for (int call = 0; call < 15; ++call) {
    EXPECT_EQ(call_once(m, push_player, request(0)), (Move{2, 0})) << "fading call " << call;
    EXPECT_EQ(memory(m.dispatched.get(), w_push_fade), call < 14 ? 0xE1 - 0x10 * call : 0);
  }
  EXPECT_EQ(call_once(m, push_player, request(0)), (Move{0, 0}));
}

// Turns, blocks, walls and double requests, call by call.
TEST(Pushes, TurnsBlocksAndWalls) {
  struct Call {
    uint8_t request, block;
    Move move;
    uint8_t fade_after, last_after;
  };
  struct Case {
    const char* name;
    bool wall_right;
    std::vector<Call> calls;
  } const cases[] = {
      {"right then up: the fade of the turn moves from the next call on",
       false,
       {{1, 0, {3, 0}, 0, 1}, {4, 0, {0, -3}, 0xF1, 4}, {4, 0, {2, -3}, 0xE1, 4}}},
      {"right while blocked: kept and cleared, its fade cancelled at once",
       false,
       {{1, 0x10, {0, 0}, 0, 1}, {0, 0x10, {0, 0}, 0xF1, 0}, {0, 0x10, {0, 0}, 0, 0}}},
      {"a fade that meets a wall stops without a move", true, {{1, 0, {0, 0}, 0, 1}, {0, 0, {0, 0}, 0xF1, 0}, {0, 0, {0, 0}, 0, 0}}},
      {"two bits in one request: the lowest first, one a call",
       false,
       {{5, 0, {3, 0}, 0, 5}, {0xFF, 0, {0, -3}, 0xF5, 4}}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Machines m(QV_TEST_MONOCHROME);
    for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
      open_floor(c);
      if (t.wall_right) block(c, kFloorRow - 1, 16) = kSolid;
    }
    for (const Call& call : t.calls) {
      const Move move = call_once(m, push_player, [&](QVContext* c) {
        // 0xFF: the request the previous call left.
        if (call.request != 0xFF) memory(c, w_push_request) = call.request;
        memory(c, w_swim_blocked) = call.block;
      });
      EXPECT_EQ(move, call.move);
      EXPECT_EQ(memory(m.dispatched.get(), w_push_fade), call.fade_after);
      EXPECT_EQ(memory(m.dispatched.get(), w_push_last), call.last_after);
    }
  }
}

// The carry of `code` blocks: at the body (row 9, his body 4 pixels above
// the feet) or as the floor (row 10), in their level. The player is in the
// current's family already, so that the current's behaviour starts no state
// of it.
void carried_by(QVContext* c, uint8_t code) {
  open_floor(c);
  memory(c, w_player_carried) = 1;
  const bool underfoot = code == kConveyorLeft || code == kConveyorRight;
  use_level_tile_table(c, underfoot ? kConveyorLevel : kCurrentLevel);
  for (int column = 4; column < 28; ++column) block(c, underfoot ? kFloorRow : kFloorRow - 1, column) = code;
}

// Speeds of both carries by input, carried left and right (the mirror image):
// frames 0-3 of w_frame_counter.
TEST(Carries, SpeedsByInput) {
  struct Case {
    const char* name;
    uint8_t held, timer, facing;
    std::vector<int> moves;  // carried left; carried right negates them
    uint8_t counter;         // w_player_state_counter after (0x55: untouched)
  } const cases[] = {{"idle", 0, 0, 0, {-1, -1, -1, -1}, 0x55},
                     {"walking with the carry", kLeft, 0, 0, {-2, -3, -2, -3}, 0x13},
                     {"both sides held walk with it", kLeft | kRight, 0, 0, {-2, -3, -2, -3}, 0x13},
                     {"walking against it", kRight, 0, 0, {1, 0, 1, 0}, 3},
                     {"forward action facing with it", 0, 0x20, 0, {-2, -3, -2, -3}, 0x13},
                     {"forward action facing against it", kRight, 0x20, 1, {2, 2, 2, 2}, 0x55}};
  for (const uint16_t routine : {carry_at_body, carry_underfoot}) {
    for (const bool left : {true, false}) {
      for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << routine << (left ? " left: " : " right: ") << t.name);
        const auto mirror = [&](uint8_t held) {
          return left ? held : uint8_t((held & kLeft ? kRight : 0) | (held & kRight ? kLeft : 0));
        };
        Machines m(QV_TEST_COLOUR);
        for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
          const uint8_t code = routine == carry_at_body ? (left ? kCurrentLeft : kCurrentRight)
                                                       : (left ? kConveyorLeft : kConveyorRight);
          carried_by(c, code);
          memory(c, w_player_charge_timer) = t.timer;
          memory(c, w_player_facing) = left ? t.facing : 1 - t.facing;
        }
        std::vector<int> moves;
        for (uint8_t frame = 0; frame < 4; ++frame) {
          const Move move = call_once(m, routine, [&](QVContext* c) {
            memory(c, w_joy_held) = mirror(t.held);
            memory(c, w_frame_counter) = frame;
          });
          moves.push_back(left ? move.dx : -move.dx);
        }
        EXPECT_EQ(moves, t.moves);
        EXPECT_EQ(memory(m.dispatched.get(), w_player_state_counter), t.counter);
        EXPECT_EQ(memory(m.dispatched.get(), routine == carry_at_body ? w_current_dir : w_ground_drift), left ? 2 : 1);
      }
    }
  }
}

// Walls, the crouch underfoot, the rebound, no carry.
TEST(Carries, WallsCrouchAndRebound) {
  struct Case {
    const char* name;
    uint16_t routine;
    uint8_t code, held, timer, facing, crouch, frame;
    int wall_column;  // -1: none
    int dx;                  // the rebound (99) moves as 00:2466 does
    uint8_t counter, state;  // 0xFF: the state as it was
  } const cases[] = {
      {"idle against a wall", carry_at_body, kCurrentLeft, 0, 0, 0, 0, 0, 15, 0, 0x55, 0xFF},
      {"with the carry against a wall: the pace is set first", carry_at_body, kCurrentLeft, kLeft, 0, 0, 0, 0, 15, 0,
       0x13, 0xFF},
      {"against the carry on an odd frame", carry_at_body, kCurrentRight, kLeft, 0, 0, 0, 1, -1, 0, 3, 0xFF},
      {"crouched, the other side held", carry_underfoot, kConveyorLeft, kRight, 0, 0, 1, 0, -1, 0, 0x55, 0xFF},
      {"crouched, idle", carry_underfoot, kConveyorLeft, 0, 0, 0, 1, 0, -1, -1, 0x55, 0xFF},
      {"forward action into a wall rebounds", carry_underfoot, kConveyorLeft, 0, 0x20, 1, 0, 0, 17, 99, 0x55, 0x1E},
      {"the body's carry never rebounds", carry_at_body, kCurrentLeft, 0, 0x20, 1, 0, 0, 17, 0, 0x55, 0xFF},
      {"no carry", carry_at_body, kSolid, kLeft, 0, 0, 0, 0, -1, 0, 0x55, 0xFF},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Machines m(QV_TEST_MONOCHROME);
    for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
      carried_by(c, t.code == kSolid ? kLevelAir : t.code);
      if (t.wall_column >= 0) block(c, kFloorRow - 1, t.wall_column) = kSolid;
      // The wall probes look at X - 8 and X + 8: column 15 from X 0100,
      // column 17 from X 0108.
      if (t.wall_column == 17) put_position(c, kFloorY, 0x0108);
      memory(c, w_player_charge_timer) = t.timer;
      memory(c, w_player_facing) = t.facing;
      memory(c, w_player_crouch) = t.crouch;
      memory(c, w_player_state) = 0x3D;
    }
    const Move move = call_once(m, t.routine, [&](QVContext* c) {
      memory(c, w_joy_held) = t.held;
      memory(c, w_frame_counter) = t.frame;
    });
    QVContext* c = m.dispatched.get();
    if (t.dx != 99) {
      EXPECT_EQ(move.dx, t.dx);
    }
    EXPECT_EQ(memory(c, w_player_state_counter), t.counter);
    EXPECT_EQ(memory(c, w_player_state), t.state == 0xFF ? 0x3D : t.state);
    if (t.state == 0x1E) {
      EXPECT_EQ(memory(c, w_player_facing), 0) << "turned about";
      EXPECT_EQ(memory(c, 0xFFAC), 0x03) << "sound effect 3";
    }
    if (t.code == kSolid) {
      EXPECT_EQ(memory(c, w_current_dir), 0);
    }
  }
}

// The pushes in a swimming state: a current block where its body query looks
// (4 pixels above the feet) is served in the state's frame, sideways 3
// pixels.
TEST(Pushes, TheBlocksPushTheSwimmingPlayer) {
  struct Case {
    uint8_t bit;
    int dx;
  } const cases[] = {{1, 3}, {2, -3}, {4, 0}, {8, 0}};
  for (const Case& t : cases) {
    SCOPED_TRACE(int(t.bit));
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      open_floor(c);
      const CurrentInWater blocks = use_current_in_water(c, t.bit);
      for (int row = 1; row < kFloorRow; ++row) {
        for (int column = 1; column < 31; ++column) block(c, row, column) = blocks.water;
      }
      put_position(c, 0x0080, kStartX);
      block(c, 0x7C / 16, kStartX / 16) = blocks.current;
      memory(c, w_player_state) = 0x17;
    });
    const uint16_t x = x_of(f.c());
    f.run(buttons(0));
    EXPECT_EQ(memory(f.c(), w_push_last), t.bit);
    EXPECT_EQ(int(x_of(f.c())) - int(x), t.dx);
  }
}

}  // namespace
