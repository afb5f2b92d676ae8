// The rightward carrier of type 0x48 from its template's spawn: its init,
// the waiting frames, the start when the player stands on it, the ride right
// a pixel every second frame with the player, the stop at a block ahead of
// its right edge, the 45 frames' wait and the sinking that never ends; each
// run entered as the slot loop enters it, on both engines.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint8_t kStoodOn = 0x20;

// The player at (0080, `x`) with his standing box, so that his right side's
// probe looks 8 pixels right of him.
void player_at(QVContext* c, uint8_t x) {
  put(c, w_player_y, {0x00, 0x80});
  put(c, w_player_x, {0x00, x});
  put(c, w_player_hitbox, {0xE5, 0xFF, 0xF7, 0x09});
}

// The carrier from 3E:4557 after its init, with `handler`, at (00A0, 0100)
// on the fixtures' floor.
Obj carrier(uint16_t handler, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(object(0x48, handler), {{kProps, 0x05}, {kBoxTop, 0xEF}, {kBoxBottom, 0xFD}, {kBoxLeft, 0xF6},
                                           {kBoxRight, 0x09}, {kFrame, 0x06}, {kAttr, 0x06}, {kTimer, 1},
                                           {kWork, 8}, {slot_offset(h_obj_countdown), 0}, {kCounterFlags, 0x81}, {kState, 0},
                                           {kPrestep, 0}, {kSubstate, 0}}),
              bytes);
}

// The frame shown in each of `runs` runs, frame tick counted up from 0 and
// the player standing on it in every run when `stood_on`.
std::vector<uint8_t> frames_of(Updates& u, int runs, bool stood_on = false) {
  std::vector<uint8_t> frames;
  for (int run = 0; run < runs; ++run) {
    frames.push_back(u.run(kReturnMarker, [&](QVContext* c) {
      memory(c, h_frame_tick) = uint8_t(memory(c, h_frame_tick) + 1);
      if (stood_on) memory(c, h_obj) |= kStoodOn;
    })[kFrame]);
  }
  return frames;
}

// `frame` for `count` runs, appended.
void shown(std::vector<uint8_t>& frames, uint8_t frame, int count) { frames.insert(frames.end(), size_t(count), frame); }

// The first run: the waiting handler, the pair table's count and its first
// step at the next run, the box.
TEST(RightwardCarrier, InitSetsTheBoxAndTheWaitingFrames) {
  const Obj spawned = with(object(0x48, rightward_carrier_init),
                           {{kProps, 0x05}, {kBoxTop, 0xEF}, {kBoxBottom, 0}, {kFrame, 0x06}, {kAttr, 0x06},
                            {kCounterFlags, 0x81}, {kState, 0}, {kPrestep, 0}, {kSubstate, 0}});
  TranslatedUpdates u(spawned);
  EXPECT_EQ(u.run(), with(spawned, {{kHandler, rightward_carrier_waiting & 0xFF},
                                    {kHandler + 1, rightward_carrier_waiting >> 8}, {kWork, 8}, {kTimer, 1},
                                    {kBoxBottom, 0xFD}, {kBoxLeft, 0xF6}, {kBoxRight, 0x09}}));
}

// Waiting: frames 0x06 (20 runs), 0x07 (14), 0x08 (20), 0x07 (14) and
// again, the table's numbers shown 6 higher; without bit 7 of the counter
// flags as stored.
TEST(RightwardCarrier, WaitsWithItsFourPairs) {
  for (const uint8_t counter_flags : {0x81, 0x01}) {
    SCOPED_TRACE(int(counter_flags));
    const uint8_t up = counter_flags & 0x80 ? 6 : 0;
    TranslatedUpdates u(carrier(rightward_carrier_waiting, {{kCounterFlags, counter_flags}}));
    std::vector<uint8_t> expected;
    for (int round = 0; round < 2; ++round) {
      shown(expected, uint8_t(0 + up), 20);
      shown(expected, uint8_t(1 + up), 14);
      shown(expected, uint8_t(2 + up), 20);
      shown(expected, uint8_t(1 + up), 14);
    }
    EXPECT_EQ(frames_of(u, int(expected.size())), expected);
    EXPECT_EQ(u.sound(), 0);
  }
}

// The run that finds the player on it: its frame step, then the moving
// handler with its frames from the next run, the flag consumed, sound 0x86.
TEST(RightwardCarrier, StartsWhenThePlayerStandsOnIt) {
  TranslatedUpdates u(carrier(rightward_carrier_waiting, {{kFlags, kInUse | kStoodOn}}));
  EXPECT_EQ(u.run(), carrier(rightward_carrier_moving, {{kWork, 6}, {kTimer, 1}}));
  EXPECT_EQ(u.sound(), 0x86);
}

// Moving: a pixel right on even frame ticks while the block 4 pixels up and
// 9 right is free, the player with it on the ticks that consume his
// standing; frames 0x06 (4 runs), 0x09 (8), 0x0A (4), sound 0x64 as 0x0A
// begins (the stored frame 4). At the wall (row 9, column 0x11: X 0110-011F)
// it stays and waits 45 frames going on with those frames, sound 0x62 in the
// last, which has no frame step; then it sinks a pixel a frame for good, out
// of the contact pass, frames 0x06 and 0x0B four runs each, sound 0x62 on
// every sixteenth frame tick.
TEST(RightwardCarrier, RidesRightWithThePlayerToAWallWaitsAndSinks) {
  TranslatedUpdates u(carrier(rightward_carrier_moving, {{kWork, 6}, {kTimer, 1}}), [](QVContext* c) {
    player::block(c, 9, 0x11) = player::kSolid;
    player_at(c, 0x60);
  });
  uint8_t tick = 0xFF;
  const auto next_frame = [&tick](QVContext* c) {
    memory(c, h_frame_tick) = tick;
    memory(c, h_obj) |= kStoodOn;
    put(c, h_sfx_request, {0, 0});
  };
  std::vector<uint8_t> frames, expected;
  for (int run = 1; run <= 15; ++run) {
    const uint16_t player_x = u.big_endian_word(w_player_x);
    ++tick;
    const Obj& obj = u.run(kReturnMarker, next_frame);
    frames.push_back(obj[kFrame]);
    const bool moves = tick % 2 == 0 && run < 15;
    ASSERT_EQ(x_of(obj), 0x0100 + std::min((run + 1) / 2, 7)) << "run " << run;
    ASSERT_EQ(u.big_endian_word(w_player_x), player_x + (moves ? 1 : 0)) << "run " << run;
    ASSERT_EQ(u.sound(), run == 13 ? 0x64 : 0) << "run " << run;
  }
  shown(expected, 0x06, 4);
  shown(expected, 0x09, 8);
  shown(expected, 0x0A, 3);
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(handler_of(u.obj()), rightward_carrier_sinking) << "stopped at the wall";
  EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 45);
  for (int run = 1; run < 45; ++run) {
    ++tick;
    ASSERT_EQ(u.run(kReturnMarker, next_frame)[slot_offset(h_obj_countdown)], 45 - run);
  }
  const Obj waited = with(u.obj(), {{slot_offset(h_obj_countdown), 0}, {kWork, 4}, {kTimer, 1}});
  ++tick;
  EXPECT_EQ(u.run(kReturnMarker, next_frame), waited) << "the same frame";
  EXPECT_EQ(u.sound(), 0x62);
  EXPECT_EQ(x_of(u.obj()), 0x0107);
  frames.clear();
  expected.clear();
  for (int run = 1; run <= 24; ++run) {
    ++tick;
    const Obj& obj = u.run(kReturnMarker, next_frame);
    frames.push_back(obj[kFrame]);
    ASSERT_EQ(word_of(obj, kY), 0x00A0 + run);
    ASSERT_EQ(obj[kPrestep], 0x81);
    ASSERT_EQ(u.sound(), (tick & 0x0F) == 0 ? 0x62 : 0) << "tick " << int(tick);
  }
  for (int i = 0; i < 3; ++i) {
    shown(expected, 0x06, 4);
    shown(expected, 0x0B, 4);
  }
  EXPECT_EQ(frames, expected);
}

// The player's right side blocked (a wall beside him): the carrier moves,
// he stays.
TEST(RightwardCarrier, LeavesThePlayerWhoseRightSideIsBlocked) {
  TranslatedUpdates u(carrier(rightward_carrier_moving, {{kWork, 6}, {kTimer, 1}, {kFlags, kInUse | kStoodOn}}),
                      [](QVContext* c) {
                        player_at(c, 0x68);
                        for (int row = 5; row <= 9; ++row) player::block(c, row, 7) = player::kSolid;
                        memory(c, h_frame_tick) = 0;
                      });
  EXPECT_EQ(x_of(u.run()), 0x0101);
  EXPECT_EQ(u.big_endian_word(w_player_x), 0x0068);
  EXPECT_EQ(u.obj()[kFlags], kInUse) << "his standing consumed";
}

// Sinking outside the window: no sound, no frame step, still a pixel down.
TEST(RightwardCarrier, SinksOutsideTheWindowSilently) {
  const Obj sinking = carrier(rightward_carrier_sinking, {{kFlags, 0x01}, {kWork, 4}, {kTimer, 1}});
  TranslatedUpdates u(sinking, [](QVContext* c) { memory(c, h_frame_tick) = 0x10; });
  EXPECT_EQ(u.run(), with(sinking, {{kY, 0xA1}, {kPrestep, 0x81}}));
  EXPECT_EQ(u.sound(), 0);
}

}  // namespace
