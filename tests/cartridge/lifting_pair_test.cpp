// Type 0x12 of bank 31, the lifting pair's upper part: the init that spawns
// the lower block (or finds one), the 60-update wait, the descent to 29
// pixels above the block on the screen, the lift that sets the block rising
// and carries the caught player up 35 pixels, the hover on the alternate
// tile set, the fly-off of unknown states and the hand-offs to the shared
// drifts and puff; each update entered as the slot loop enters it.

#include "support/pair_reactions.h"

namespace {

using namespace kinds;

constexpr uint16_t kBlockSlot = w_object_slots + 2 * 32;
constexpr uint8_t kOnBlock = 0x20;

uint16_t player_y(Updates& u) { return uint16_t(u.byte(w_player_y) << 8 | u.byte(w_player_y + 1)); }

Obj pair_in(uint8_t state, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(object(0x12, lifting_pair), {{kProps, 0x10}, {kBoxTop, 0xEE}, {kBoxBottom, 0xF9}, {kBoxLeft, 0xF3},
                                                {kBoxRight, 0xFC}, {kScreenY, 0x40}, {kFrame, 0x08}, {kAttr, 5},
                                                {kCounterFlags, 1}, {kState, state}, {kPrestep, 0}, {kTimer, 1},
                                                {kWork, 6}, {slot_offset(h_obj_countdown), 0}, {slot_offset(h_obj_motion_index), 0}}),
              bytes);
}

// Every slot free, the normal tile set (or the alternate one), no catch, the
// player at Y 0x0090, and then `more`.
std::function<void(QVContext*)> scene(bool alternate = false, const std::function<void(QVContext*)>& more = {}) {
  return [=](QVContext* c) {
    free_slots(c);
    memory(c, w_alt_tileset_active) = alternate;
    memory(c, w_player_grab_phase) = 0;
    put(c, w_player_y, {0x00, 0x90});
    if (more) more(c);
  };
}

// The lower block in slot 2 with the pair's map reference, its screen Y.
std::function<void(QVContext*)> block_at_screen_y(uint8_t screen_y) {
  return [=](QVContext* c) {
    put(c, kBlockSlot, {0x43, 0xB4, 0xBF});
    memory(c, kBlockSlot + kScreenY) = screen_y;
    put(c, kBlockSlot + kBoxLeft, {0xEF, 0x00});
    memory(c, kBlockSlot + kFrame) = 1;
    memory(c, kBlockSlot + kState) = 0x2E;
  };
}

// Without a block it spawns one 28 pixels below from its record and, on the
// normal tile set, passes through the hover into the wait in the same update.
TEST(LiftingPair, InitSpawnsTheBlockAndWaits) {
  const Obj spawned = with(object(0x12, lifting_pair_init),
                           {{kProps, 0x10}, {kBoxTop, 0xEE}, {kBoxBottom, 0}, {kFrame, 8}, {kState, 0}, {kPrestep, 0},
                            {kFlags, kInUse | kOnBlock}});
  Updates u(spawned, scene());
  EXPECT_EQ(u.run(), with(spawned, {{kHandler, lifting_pair & 0xFF}, {kHandler + 1, lifting_pair >> 8},
                                    {kState, 0x2E}, {slot_offset(h_obj_motion_index), 0}, {kBoxBottom, 0xF9}, {kBoxLeft, 0xF3},
                                    {kBoxRight, 0xFC}, {slot_offset(h_obj_countdown), 0x3C}, {kWork, 6}, {kTimer, 1}, {kFrame, 0x0B},
                                    {kFlags, kInUse}}));
  std::vector<uint8_t> block;
  for (int slot = 0; slot < 8; ++slot) {
    if (u.byte(uint16_t(w_object_slots + slot * 32)) == 0x41) {
      for (int i = 0; i < 32; ++i) block.push_back(u.byte(uint16_t(w_object_slots + slot * 32 + i)));
    }
  }
  ASSERT_EQ(block.size(), 32u) << "one block";
  EXPECT_EQ(std::vector<uint8_t>(block.begin() + 1, block.begin() + 14),
            (std::vector<uint8_t>{0xB4, 0xBF, 0xBC, 0x00, 0x00, 0x01, 0x13, 0x00, 0x8A, 0x00, 0x1B, 0xEE, 0x01}));
  EXPECT_EQ(block[kFrame], 0);
  EXPECT_EQ(block[kAttr], 6);
  EXPECT_EQ(block[kState], 0);
  EXPECT_EQ(block[kHandler] | block[kHandler + 1] << 8, lifted_block);
}

// On the alternate tile set it stays hovering: the animation's first pair and
// the bob's first step in the same update. With a live block already it
// spawns none and comes down to it at once.
TEST(LiftingPair, InitHoversOrFindsItsBlock) {
  const Obj spawned = with(object(0x12, lifting_pair_init), {{kFrame, 8}, {kState, 0}, {slot_offset(h_obj_countdown), 0x77}});
  Updates hovering(spawned, scene(true));
  const Obj& obj = hovering.run();
  EXPECT_EQ(obj[kState], 0x30);
  EXPECT_EQ(obj[kFrame], 0x08);
  EXPECT_EQ(obj[kTimer], 6);
  EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], 1);
  EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0);

  Updates found(spawned, scene(false, block_at_screen_y(0x60)));
  const Obj& descending = found.run();
  EXPECT_EQ(descending[kState], 0x2D);
  EXPECT_EQ(descending[slot_offset(h_obj_countdown)], 0x28);
  EXPECT_EQ(descending[kFrame], 8) << "the template's frame until the first animation step";
  int blocks = 0;
  for (int slot = 0; slot < 8; ++slot) blocks += (found.byte(uint16_t(w_object_slots + slot * 32)) & 0x41) == 0x41;
  EXPECT_EQ(blocks, 1);
}

// 60 updates of waiting with frame 0x0B, nothing moving; then the descent.
TEST(LiftingPair, WaitsSixtyUpdates) {
  const Obj waiting = pair_in(0x2E, {{slot_offset(h_obj_countdown), 0x3C}, {kFrame, 0x0B}});
  Updates u(waiting, scene());
  EXPECT_EQ(u.run_times(59), with(waiting, {{slot_offset(h_obj_countdown), 1}}));
  EXPECT_EQ(u.run(), with(waiting, {{slot_offset(h_obj_countdown), 0x28}, {kWork, 6}, {kTimer, 1}, {kState, 0x2D}}));
}

// The descent compares the block's stored screen Y less 29 with its own,
// 8 bits: a pixel down an update until they are equal, whatever the distance;
// then the 40-update count; without a block it waits.
TEST(LiftingPair, DescendsUntil29PixelsAboveTheBlock) {
  struct Case {
    const char* what;
    std::function<void(QVContext*)> block;
    uint16_t y_after;
    uint8_t count_after;
  };
  for (const Case& t : {Case{"29 pixels above", block_at_screen_y(0x40 + 0x1D), 0x00A0, 0x27},
                        {"30 pixels above", block_at_screen_y(0x40 + 0x1E), 0x00A1, 0x28},
                        {"below the block", block_at_screen_y(0x30), 0x00A1, 0x28},
                        {"no block", [](QVContext*) {}, 0x00A0, 0x28}}) {
    SCOPED_TRACE(t.what);
    Updates u(pair_in(0x2D, {{slot_offset(h_obj_countdown), 0x28}, {kY, 0xA0}}), scene(false, t.block));
    const Obj& obj = u.run();
    EXPECT_EQ(y_of(obj), t.y_after);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], t.count_after);
    EXPECT_EQ(obj[kState], 0x2D);
  }
}

// At the end of the count the block is set rising: its state 0x2F, its count
// 0x25, its box a pixel wider on each side, frame 0; the pair rises too.
TEST(LiftingPair, LiftsItsBlock) {
  Updates u(pair_in(0x2D, {{slot_offset(h_obj_countdown), 1}}), scene(false, block_at_screen_y(0x40 + 0x1D)));
  const Obj& obj = u.run();
  EXPECT_EQ(obj[kState], 0x2F);
  EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x24);
  EXPECT_EQ(u.byte(kBlockSlot + kState), 0x2F);
  EXPECT_EQ(u.byte(kBlockSlot + slot_offset(h_obj_countdown)), 0x25);
  EXPECT_EQ(u.byte(kBlockSlot + kBoxLeft), 0xEE);
  EXPECT_EQ(u.byte(kBlockSlot + kBoxRight), 0x01);
  EXPECT_EQ(u.byte(kBlockSlot + kFrame), 0);
}

// 35 pixels up in 36 updates, the caught player with it; then hovering, the
// catch ended even when there was none.
TEST(LiftingPair, RisesCarryingTheCaughtPlayer) {
  for (const uint8_t phase : {0, 1}) {
    SCOPED_TRACE(int(phase));
    Updates u(pair_in(0x2F, {{slot_offset(h_obj_countdown), 0x24}, {kY, 0xA0}}),
              scene(false, [&](QVContext* c) { memory(c, w_player_grab_phase) = phase; }));
    int updates = 0;
    while (u.run()[kState] == 0x2F) ASSERT_LT(++updates, 40);
    EXPECT_EQ(updates + 1, 36);
    EXPECT_EQ(y_of(u.obj()), 0x00A0 - 35);
    EXPECT_EQ(player_y(u), phase ? 0x0090 - 35 : 0x0090);
    EXPECT_EQ(u.byte(w_player_grab_phase), 0);
    EXPECT_EQ(u.obj()[slot_offset(h_obj_motion_index)], 0);
    EXPECT_EQ(u.obj()[kState], 0x30);
  }
}

// While the player stands on the block it rises on even ticks only.
TEST(LiftingPair, RisesEveryOtherUpdateWithThePlayerOnTheBlock) {
  for (const uint8_t tick : {0, 1}) {
    Updates u(pair_in(0x2F, {{slot_offset(h_obj_countdown), 0x10}, {kY, 0xA0}, {kFlags, kInUse | kOnBlock}}),
              scene(false, [&](QVContext* c) { memory(c, h_frame_tick) = tick; }));
    const Obj& obj = u.run();
    EXPECT_EQ(y_of(obj), tick ? 0x00A0 : 0x009F) << int(tick);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], tick ? 0x10 : 0x0F);
  }
}

// Any state it does not know: the fly-off, out of the contact pass, the
// upward row from its start (4 pixels first), contact kind 0x10, sound 0x57
// on the second update, stored over a pending request and outside the window.
TEST(LiftingPair, UnknownStatesFlyOff) {
  Updates u(pair_in(0x12, {{kProps, 0xCB}, {kY, 0xA0}, {kFlags, 0x01}}),
            scene(false, [](QVContext* c) { put(c, h_sfx_request, {0, 0x12}); }));
  const Obj& first = u.run();
  EXPECT_EQ(first[kState], 0x5C);
  EXPECT_EQ(first[kProps], 0xD0);
  EXPECT_EQ(first[kPrestep], 0x81);
  EXPECT_EQ(first[kFrame], 0x0C);
  EXPECT_EQ(y_of(first), 0x009C);
  EXPECT_EQ(first[slot_offset(h_obj_countdown)], 1);
  EXPECT_EQ(u.sound(), 0x12);
  EXPECT_EQ(y_of(u.run()), 0x0098);
  EXPECT_EQ(u.sound(), 0x57);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 0);
}

// Knocked: the shared drifts at speed 3 from the next update; defeated: the
// shared puff in the same update.
TEST(LiftingPair, ReactionsHandItToTheSharedBehaviours) {
  expect_pair_reactions([](uint8_t state) { return pair_in(state); }, scene());
}

}  // namespace
