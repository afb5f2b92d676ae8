// The heavy blocks of bank 30: the shared countdown and slide moves, the type
// 0x09 block and the sinking block (type 0x07, kind 6319): the fall by its
// table, the landing with or without its thud, the knock-away and the slide
// with its decay and walls, the rest check on its edges, and the sinking
// block's platforms, sinking and song; each update entered as the slot loop
// enters it and checked where it returns.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;
using player::kWater;

constexpr uint16_t kChild = w_object_slots;  // the first free slot
constexpr uint8_t kThud = 0x46, kSlideSound = 0x45;

Obj at(Obj obj, uint16_t y, uint16_t x) {
  return with(obj, {{kY, y & 0xFF}, {kY + 1, y >> 8}, {kX, x & 0xFF}, {kX + 1, x >> 8}});
}

// The countdown's first flip comes on the call that brings the timer from 1
// to 0, which reloads it from A (entered as a handler, the low byte of its
// address, which the handler entry leaves in A); from 0 it takes 256 calls.
// The moves are exact 16-bit steps by the speed in h_obj_work + 3, 0
// included.
TEST(SharedMoves, CountdownFlipsTheFrameAndMovesCarry) {
  struct Count {
    uint8_t timer;
    int calls_to_flip;
  };
  for (const Count t : {Count{1, 1}, {0, 256}, {5, 5}}) {
    SCOPED_TRACE(int(t.timer));
    Updates u(with(object(0x09, count_down_and_flip_frame), {{kTimer, t.timer}, {kFrame, 0x06}}));
    for (int call = 1; call < t.calls_to_flip; ++call) ASSERT_EQ(u.run()[kFrame], 0x06);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kFrame], 0x07);
    EXPECT_EQ(obj[kTimer], count_down_and_flip_frame & 0xFF);
  }
  struct Move {
    uint16_t handler, x;
    uint8_t speed;
    uint16_t x_after;
  };
  for (const Move t : {Move{move_left_by_speed, 0x0100, 2, 0x00FE}, {move_right_by_speed, 0x01FF, 2, 0x0201},
                       {move_left_by_speed, 0x0123, 0, 0x0123}, {move_right_by_speed, 0x0123, 0, 0x0123}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.x << " by " << int(t.speed));
    Updates u(with(at(object(0x09, t.handler), 0x00A0, t.x), {{slot_offset(h_obj_speed), t.speed}}));
    EXPECT_EQ(x_of(u.run()), t.x_after);
  }
}

// A type 0x09 block (HANDLER 30:620B) or a sinking block at rest, at X 0x0108
// on the fixtures' floor.
Obj heavy_block_in(uint8_t state, uint16_t handler = heavy_block) {
  const bool sinking = handler == sinking_block;
  return with(object(sinking ? 0x07 : 0x09, handler),
              {{kProps, 0x81}, {kBoxTop, sinking ? 0xE2 : 0xE7}, {kBoxBottom, 0}, {kBoxLeft, sinking ? 0xF1 : 0xF4},
               {kBoxRight, sinking ? 0x0E : 0x0B}, {kFrame, 0}, {kAttr, 0x07}, {kCounterFlags, 0x01},
               {kState, state}, {kSubstate, 0}, {kPrestep, 0}, {kX, 0x08}, {kFlags, kInUse | 0x08}});
}

// The initialisers: out of the contact pass, the main handler, the box's
// sides, never struck; the sinking block also clears w_music_replaced.
TEST(HeavyBlocks, InitialisersInstallTheMainHandler) {
  struct Case {
    uint16_t init, main;
    uint8_t left, right;
  };
  for (const Case t : {Case{heavy_block_init, heavy_block, 0xF4, 0x0B}, {sinking_block_init, sinking_block, 0xF1, 0x0E}}) {
    const Obj before = with(object(0x09, t.init), {{kState, 0}});
    Updates u(before, [](QVContext* c) { memory(c, w_music_replaced) = 1; });
    EXPECT_EQ(u.run(), with(before, {{kPrestep, 0x81}, {kHandler, t.main & 0xFF}, {kHandler + 1, t.main >> 8},
                                     {kBoxLeft, t.left}, {kBoxRight, t.right}, {kFlags, kInUse | 0x08}}));
    EXPECT_EQ(u.byte(w_music_replaced), t.init == sinking_block_init ? 0 : 1);
  }
}

// The fall from a rest's end (state 0): 12 updates still, then 1-6 and 8
// pixels an update (the end mark repeats 8); landing on the floor at Y 00A0
// rests it. A block placed in mid-air (substate 0) lands silently; one that
// began its fall from a rest (substate 1) lands with the thud and starts the
// ground's shake when it was not running.
TEST(HeavyBlocks, FallByTheTableAndLand) {
  for (const uint16_t handler : {uint16_t(heavy_block), uint16_t(sinking_block)}) {
    for (const uint8_t substate : {uint8_t(0), uint8_t(1)}) {
      for (const uint8_t shake : {uint8_t(0), uint8_t(5)}) {
        SCOPED_TRACE(testing::Message() << std::hex << handler << " substate " << int(substate) << " shake "
                                        << int(shake));
        Updates u(with(at(heavy_block_in(0x00, handler), 0x0010, 0x0108), {{kSubstate, substate}}),
                  [&](QVContext* c) { memory(c, w_effect_timer) = shake; });
        uint16_t y = 0x0010;
        const int steps[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6};
        for (const int step : steps) {
          y = uint16_t(y + step);
          const Obj& obj = u.run();
          ASSERT_EQ(y_of(obj), y);
          ASSERT_EQ(obj[kState], 0x30);
        }
        while (y + 8 < 0x00A0) {
          y = uint16_t(y + 8);
          ASSERT_EQ(y_of(u.run()), y);
        }
        const Obj& landed = u.run();
        EXPECT_EQ(y_of(landed), 0x00A0);
        EXPECT_EQ(landed[kState], 0x01);
        EXPECT_EQ(u.sound(), substate ? kThud : 0);
        EXPECT_EQ(u.byte(w_effect_timer), substate && !shake ? 0x20 : shake);
      }
    }
  }
}

// Knocked away (0x04 right, 0x05 left): the slide's state, frame 0 or 2,
// speed 2, its sound every 4 updates; the slide from the next update.
TEST(HeavyBlocks, KnockAwaySetsUpTheSlide) {
  for (const uint16_t handler : {uint16_t(heavy_block), uint16_t(sinking_block)}) {
    for (const uint8_t code : {uint8_t(0x04), uint8_t(0x05)}) {
      const Obj before = heavy_block_in(code, handler);
      Updates u(before);
      EXPECT_EQ(u.run(), with(before, {{kState, code + 0x30}, {kFrame, code == 4 ? 0 : 2}, {slot_offset(h_obj_speed), 2},
                                       {kTimer, 4}}));
    }
  }
}

// A slide with one tick an update: 2 pixels an update until the first tick
// whose low three bits are 0, then 1; it ends on the update its speed reaches
// 0, with frame 0. A wall right beside it (X + 0x0B / 0x0E to the right, X -
// 0x0C / 0x0F to the left, 4 pixels up) ends it on the first update without
// moving.
TEST(HeavyBlocks, SlideDecaysAndStopsAtWalls) {
  struct Case {
    uint16_t handler;
    uint8_t state;
    int wall_column;  // -1: none
    uint8_t first_tick;
    uint16_t x_after;
    int updates;
  };
  const Case cases[] = {
      {heavy_block, 0x34, -1, 1, 0x0108 + 2 * 7 + 8, 16}, {heavy_block, 0x35, -1, 1, 0x0108 - 2 * 7 - 8, 16},
      {heavy_block, 0x34, -1, 0, 0x0108 + 8, 9},          {sinking_block, 0x34, -1, 1, 0x0108 + 2 * 7 + 8, 16},
      {heavy_block, 0x34, 0x11, 1, 0x0108, 1},            {heavy_block, 0x35, 0x0F, 1, 0x0108, 1},
      {sinking_block, 0x34, 0x11, 1, 0x0108, 1},          {sinking_block, 0x35, 0x0F, 1, 0x0108, 1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.handler << " state " << int(t.state) << " wall "
                                    << t.wall_column << " tick " << int(t.first_tick));
    Obj before = with(heavy_block_in(t.state, t.handler), {{slot_offset(h_obj_speed), 2}, {kTimer, 4}, {kFrame, t.state == 0x34 ? 0 : 2}});
    if (t.handler == sinking_block && t.wall_column == 0x0F) before = at(before, 0x00A0, 0x010E);
    const uint16_t start = x_of(before);
    Updates u(before, [&](QVContext* c) {
      memory(c, h_frame_tick) = uint8_t(t.first_tick - 1);  // each update advances it first
      if (t.wall_column >= 0) block(c, kFloorRow - 1, t.wall_column) = kSolid;
    });
    int updates = 0;
    Obj obj;
    do {
      obj = u.run(kReturnMarker, [](QVContext* c) { ++memory(c, h_frame_tick); });
      ++updates;
    } while (obj[kState] == t.state && updates < 40);
    EXPECT_EQ(updates, t.updates);
    EXPECT_EQ(x_of(obj), t.wall_column >= 0 ? start : t.x_after);
    EXPECT_EQ(obj[kState], 0x01);
    EXPECT_EQ(obj[kFrame], 0);
  }
}

// The rest check: the centre's floor sets Y (a slope, 0x10, holds it); an
// edge over a floor holds it; with neither edge held it falls next, from
// now on with the thud (substate 1). The type 0x09 block's edges lie 0x0A
// left and 9 right of its X, the sinking block's 0x0C and 0x0B.
TEST(HeavyBlocks, RestHoldsWhileAnEdgeIsOverAFloor) {
  struct Case {
    uint16_t handler, x;
    bool falls;
  };
  // The floor ends after column 16 (X 0x010F): the left edge is over it while
  // X - 0x0A (0x0C) is below 0x0110.
  for (const Case t : {Case{heavy_block, 0x0119, false}, {heavy_block, 0x011A, true}, {sinking_block, 0x011B, false},
                       {sinking_block, 0x011C, true}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.handler << " at " << t.x);
    const Obj before = at(heavy_block_in(0x01, t.handler), 0x00A0, t.x);
    Updates u(before, [](QVContext* c) {
      for (int column = 17; column < 32; ++column) block(c, kFloorRow, column) = kLevelAir;
    });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.falls ? 0x00 : 0x01);
    EXPECT_EQ(obj[kSubstate], t.falls ? 1 : 0);
  }
}

// The sinking block falling into water: sound 0x6F, the level's music ended
// for good, the splash (kind 64E0) spawned at its position, state 0x48; then
// a pixel an update and at the floor it rests without the thud. With every
// slot in use the sinking starts all the same.
TEST(SinkingBlock, SinksIntoWaterWithASplash) {
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full);
    const Obj before = with(at(heavy_block_in(0x30, sinking_block), 0x0090, 0x0108), {{kSubstate, 1}, {slot_offset(h_obj_motion_index), 20},
                                                                                     {slot_offset(h_sinking_block_sinking), 0}});
    Updates u(before, [&](QVContext* c) {
      block(c, kFloorRow - 1, 16) = kWater;
      if (full) {
        for (int slot = 0; slot < 8; ++slot) memory(c, uint16_t(w_object_slots + 32 * slot)) = 0x01;
      }
    });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], 0x48);
    EXPECT_EQ(obj[slot_offset(h_sinking_block_sinking)], 1);
    EXPECT_EQ(u.sound(), 0x6F);
    EXPECT_EQ(u.byte(w_progress_flags), 1);
    if (!full) {
      EXPECT_EQ(u.byte(kChild), 0x41);
      EXPECT_EQ(u.byte(kChild + kType), 0x08);
      EXPECT_EQ(u.word(kChild + kHandler), sink_splash);
    } else {
      EXPECT_EQ(u.byte(kChild), 0x01);
    }
    uint16_t y = y_of(obj);
    while (true) {
      const Obj& next = u.run(kReturnMarker, [](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
      if (next[kState] != 0x48) break;
      ASSERT_EQ(y_of(next), ++y);
    }
    EXPECT_EQ(u.obj()[kState], 0x01);
    EXPECT_EQ(y_of(u.obj()), 0x00A0);
    EXPECT_EQ(u.sound(), 0) << "no thud after a sinking";
  }
}

// Blocks solid from above only (the fixtures' platform, code 40) hold the heavy
// block but not the sinking block: it falls through one and falls from a
// rest whose edges lie on them.
TEST(SinkingBlock, PlatformsDoNotHoldIt) {
  constexpr uint8_t kPlatform = 0x40;
  const auto platforms_under = [&](QVContext* c) {
    for (int column = 0; column < 32; ++column) block(c, kFloorRow, column) = kPlatform;
    for (int column = 0; column < 32; ++column) block(c, kFloorRow + 2, column) = kSolid;
  };
  for (const uint16_t handler : {uint16_t(heavy_block), uint16_t(sinking_block)}) {
    SCOPED_TRACE(testing::Message() << std::hex << handler);
    const bool sinking = handler == sinking_block;
    Updates rest(at(heavy_block_in(0x01, handler), 0x00A0, 0x0108), platforms_under);
    EXPECT_EQ(rest.run()[kState], sinking ? 0x00 : 0x01);
    Updates fall(with(at(heavy_block_in(0x30, handler), 0x009C, 0x0108), {{slot_offset(h_obj_motion_index), 20}, {slot_offset(h_sinking_block_sinking), 0}}),
                 platforms_under);
    const Obj& obj = fall.run();
    EXPECT_EQ(obj[kState], sinking ? 0x30 : 0x01);
    EXPECT_EQ(y_of(obj), sinking ? 0x00A4 : 0x00A0);
  }
}

// The song: in the window the alarm song replaces the level's once; out of
// it the level's song is asked again; once the music is ended for good
// (w_progress_flags) nothing changes.
TEST(SinkingBlock, PlaysItsSongWhileInTheWindow) {
  struct Case {
    bool in_window;
    uint8_t progress, replaced;
    uint16_t request;
    uint8_t replaced_after;
  };
  for (const Case t : {Case{true, 0, 0, 0x011F, 1}, {true, 0, 1, 0x0000, 1}, {false, 0, 0, 0x0000, 0},
                       {true, 1, 0, 0x0000, 0}}) {
    SCOPED_TRACE(testing::Message() << t.in_window << int(t.progress) << int(t.replaced));
    Updates u(with(heavy_block_in(0x01, sinking_block), {{kFlags, t.in_window ? kInUse | 0x08 : 0x09}}),
              [&](QVContext* c) {
                memory(c, w_progress_flags) = t.progress;
                memory(c, w_music_replaced) = t.replaced;
                put(c, w_music_request, {0, 0});
              });
    u.run();
    EXPECT_EQ(u.byte(w_music_request) << 8 | u.byte(w_music_request + 1), t.request);
    EXPECT_EQ(u.byte(w_music_replaced), t.replaced_after);
  }
}

}  // namespace
