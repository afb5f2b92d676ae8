// Object type 0x38, the lifting flyer: hidden until the view locks, then the
// hold of the player, the 255-frame wait and its song, the walk in to screen
// column 0x79, the landing frames, the rise; in the fight the side bumps,
// the hits and hurts with the copies they leave, the catch, the lift to the
// ceiling and the sinking away that never comes back; the copies' blinking;
// the defeat's start, flight, spin and fall-away.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint16_t kSlots = w_object_slots;

// As the level's spawn leaves it from its template.
Obj spawned_flyer() {
  return with(object(0x38, lifting_flyer_init),
              {{kSubstate, 0}, {kProps, 0xB0}, {kBoxTop, 0xE0}, {kBoxBottom, 0}, {kFrame, 0x16}, {kAttr, 0x05},
               {kFrameTable, 0x58}, {kFrameTable + 1, 0x53}, {kCounterFlags, 0x14}, {kState, 0}, {kPrestep, 0}});
}

// The flyer at HANDLER with the box and the counts its set-up gives.
Obj flyer_at(uint16_t handler, std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = with(spawned_flyer(), {{kHandler, handler & 0xFF}, {kHandler + 1, handler >> 8}, {kBoxBottom, 0xF9},
                                         {kBoxLeft, 0xF4}, {kBoxRight, 0x0B}, {kPrestep, 0x81}});
  return with(obj, bytes);
}

// Flying left and up at speed 1 in the middle of its rectangle, frames 4-7.
Obj flying(std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(flyer_at(lifting_flyer_fight, {{kFrame, 0x05}, {kTimer, 0x0A}, {kWork, 3}, {slot_offset(h_obj_countdown), 0},
                                             {slot_offset(h_lifting_flyer_fast), 0}, {slot_offset(h_obj_speed), 1}, {slot_offset(h_lifting_flyer_base_frame), 4}, {kPrestep, 0},
                                             {kScreenX, 0x50}, {kScreenY, 0x60}}),
              bytes);
}

void lock_view(QVContext* c) {
  memory(c, w_scroll_locked) = 1;
  memory(c, w_player_hold) = 0;
  put(c, w_music_request, {0, 0});
}

// Before the lock it hides and keeps out of the contact pass on every
// update, touching nothing else; at the lock it holds the player, sets its
// box, the wait and the walk's first toggle, shows itself and steps 8
// pixels right (carrying into X's high byte).
TEST(LiftingFlyer, WaitsHiddenForTheLockThenSetsUp) {
  TranslatedUpdates before(spawned_flyer(), [](QVContext* c) { memory(c, w_scroll_locked) = 0; });
  for (int frame = 1; frame <= 3; ++frame) {
    before.on_both([](QVContext* c) { memory(c, h_obj + kPrestep) = 0; });
    EXPECT_EQ(before.run(), with(spawned_flyer(), {{kPrestep, 0x81}, {kFlags, kInUse | 0x10}})) << frame;
  }
  for (const uint16_t x : {0x0100, 0x01FC}) {
    SCOPED_TRACE(x);
    TranslatedUpdates u(with(spawned_flyer(), {{kX, x & 0xFF}, {kX + 1, x >> 8}}), lock_view);
    EXPECT_EQ(u.run(), with(spawned_flyer(), {{kPrestep, 0x81}, {kHandler, lifting_flyer_walk & 0xFF},
                                              {kHandler + 1, lifting_flyer_walk >> 8}, {kBoxBottom, 0xF9},
                                              {kBoxLeft, 0xF4}, {kBoxRight, 0x0B}, {slot_offset(h_obj_countdown), 0xFF},
                                              {kTimer, 0x0B}, {kX, (x + 8) & 0xFF}, {kX + 1, (x + 8) >> 8}}));
    EXPECT_EQ(u.byte(w_player_hold), 1);
  }
}

// The entrance from the set-up: 255 frames of waiting with the timer left
// alone, the song 0x0118 on the 255th, then the walk: the first frame toggle
// (with the step sound) on the walk's 11th frame and every 16th after, a
// pixel left on odd ticks, until screen column 0x79 exactly hands over to
// the landing.
TEST(LiftingFlyer, WalksInToColumnSeventyNineAfterTheSong) {
  constexpr uint8_t kStartColumn = 0x91;
  TranslatedUpdates u(flyer_at(lifting_flyer_walk, {{slot_offset(h_obj_countdown), 0xFF}, {kTimer, 0x0B}, {kScreenX, kStartColumn}}),
                      lock_view);
  int tick = 0;
  auto frame_of_tick = [&tick](QVContext* c) {
    quiet(c);
    memory(c, h_frame_tick) = uint8_t(tick);
    memory(c, h_obj + kScreenX) = uint8_t(memory(c, h_obj + kX) + kStartColumn);
  };
  for (int frame = 1; frame <= 255; ++frame, ++tick) {
    const Obj& obj = u.run(kReturnMarker, frame_of_tick);
    ASSERT_EQ(obj[kTimer], 0x0B) << frame;
    ASSERT_EQ(u.byte(w_music_request), frame == 255 ? 0x01 : 0x00) << frame;
    ASSERT_EQ(u.byte(w_music_request + 1), frame == 255 ? 0x18 : 0x00) << frame;
  }
  std::vector<int> toggles;
  int walk_frame = 0;
  while (handler_of(u.obj()) == lifting_flyer_walk && walk_frame < 200) {
    ++walk_frame;
    const uint8_t frame_before = u.obj()[kFrame];
    const Obj& obj = u.run(kReturnMarker, frame_of_tick);
    ++tick;
    if (obj[kFrame] != frame_before) {
      toggles.push_back(walk_frame);
      EXPECT_EQ(u.sound(), 0x86) << walk_frame;
    }
  }
  EXPECT_EQ(toggles.front(), 11);
  for (size_t i = 1; i < toggles.size(); ++i) EXPECT_EQ(toggles[i] - toggles[i - 1], 16);
  EXPECT_EQ(x_of(u.obj()), 0x0100 - (kStartColumn - 0x79));
  EXPECT_EQ(handler_of(u.obj()), lifting_flyer_landing);
  EXPECT_EQ(u.obj()[kWork], 6);
  EXPECT_EQ(u.obj()[kTimer], 1);
}

// The landing from the walk's hand-over: its first step at once, frame 0x14
// for 32 frames, 0x15 for 9 with the sound 0x91 as it shows, 0x00 for 9,
// then the player let go and the rise set up.
TEST(LiftingFlyer, LandsThroughItsThreeFramesThenLetsThePlayerGo) {
  TranslatedUpdates u(flyer_at(lifting_flyer_landing, {{kWork, 6}, {kTimer, 1}}),
                      [](QVContext* c) { memory(c, w_player_hold) = 1; });
  std::vector<int> frames;
  for (int frame = 1; frame <= 50; ++frame) {
    u.on_both(quiet);
    const Obj& obj = u.run();
    frames.push_back(obj[kFrame]);
    ASSERT_EQ(u.sound(), frame == 33 ? 0x91 : 0) << frame;
    ASSERT_EQ(handler_of(obj), lifting_flyer_landing) << frame;
  }
  std::vector<int> expected(32, 0x14);
  expected.insert(expected.end(), 9, 0x15);
  expected.insert(expected.end(), 9, 0x00);
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(u.byte(w_player_hold), 1);
  const Obj& obj = u.run();
  EXPECT_EQ(handler_of(obj), lifting_flyer_rise);
  EXPECT_EQ(std::vector<int>(obj.begin() + kWork, obj.begin() + kWork + 4), (std::vector<int>{4, 0x64, 0, 1}));
  EXPECT_EQ(obj[kTimer], 0x0A);
  EXPECT_EQ(obj[kFrame], 0x00);
  EXPECT_EQ(u.byte(w_player_hold), 0);
}

// At its fight line (screen line 0x60) it cycles frames 0-3 for 100 frames,
// then picks its way from the divider and the tick: the direction bits are
// only ever set, the hit count stays 4, the frame group follows bit 7.
TEST(LiftingFlyer, WaitsAHundredFramesAtTheLineThenSetsOff) {
  for (const uint8_t tick : {0x00, 0x40, 0x80, 0xC0}) {
    SCOPED_TRACE(int(tick));
    TranslatedUpdates u(flyer_at(lifting_flyer_rise, {{kFrame, 0}, {kTimer, 0x0A}, {kWork, 4}, {slot_offset(h_obj_countdown), 0x64},
                                                      {slot_offset(h_lifting_flyer_fast), 0}, {slot_offset(h_obj_speed), 1}, {kScreenY, 0x60}}),
                        [tick](QVContext* c) { memory(c, h_frame_tick) = tick; });
    for (int frame = 1; frame < 100; ++frame) ASSERT_EQ(handler_of(u.run()), lifting_flyer_rise) << frame;
    EXPECT_EQ(u.obj()[kFrame], 1);  // 0, 1, 2, 3, 0, ... every 10 frames
    const Obj& obj = u.run();
    EXPECT_EQ(handler_of(obj), lifting_flyer_fight);
    EXPECT_EQ(obj[kWork], 4);
    EXPECT_EQ(obj[kTimer], 0x0A);
    EXPECT_EQ(obj[kCounterFlags] & 0x3F, 0x14);
    EXPECT_EQ(obj[kFrame], obj[kCounterFlags] & 0x80 ? 0x08 : 0x04);
    EXPECT_EQ(y_of(obj), 0x00A0);
  }
}

// A side bump reverses (bits 7 and 6 both) only a flyer moving toward the
// player; either code is cleared.
TEST(LiftingFlyer, SideBumpsTurnItOnlyTowardThePlayer) {
  struct Case {
    uint8_t state, flags, after;
  };
  for (const Case t : {Case{4, 0x14, 0xD4}, {4, 0x94, 0x94}, {5, 0x94, 0x54}, {5, 0x14, 0x14}, {4, 0x54, 0x94}}) {
    SCOPED_TRACE(testing::Message() << int(t.state) << " " << std::hex << int(t.flags));
    TranslatedUpdates u(flying({{kState, t.state}, {kCounterFlags, t.flags}}));
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], 0);
    EXPECT_EQ(obj[kCounterFlags], t.after);
    EXPECT_EQ(x_of(obj), 0x0100);
  }
}

// A hit: the hurt state with its frame from the frame's group, a hit less
// (never below 1), speed 2 for 180 frames after the 70-frame hurt, shown;
// state 0x0A also sounds.
TEST(LiftingFlyer, AHitStartsTheHurt) {
  struct Case {
    uint8_t state, frame, hits, hurt_frame, hits_after, sound;
  };
  for (const Case t : {Case{8, 0x05, 0x14, 0x0E, 0x13, 0}, {9, 0x02, 0x13, 0x0C, 0x12, 0},
                       {0x0A, 0x0B, 0x12, 0x10, 0x11, 0x15}, {0x2C, 0x09, 0x11, 0x10, 0x11, 0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.state) << " " << int(t.frame));
    TranslatedUpdates u(flying({{kState, t.state}, {kFrame, t.frame}, {kCounterFlags, t.hits},
                                {kFlags, kInUse | 0x10}}));
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], 0x38);
    EXPECT_EQ(obj[kFrame], t.hurt_frame);
    EXPECT_EQ(obj[slot_offset(h_lifting_flyer_base_frame)], t.frame);
    EXPECT_EQ(obj[kCounterFlags], t.hits_after);
    EXPECT_EQ(std::vector<int>(obj.begin() + kWork + 1, obj.begin() + kWork + 4), (std::vector<int>{0x46, 0xB4, 2}));
    EXPECT_EQ(obj[kTimer], 8);
    EXPECT_EQ(obj[kFlags], kInUse);
    EXPECT_EQ(u.sound(), t.sound);
  }
}

// The hurt: 70 frames out of the contact pass, the frame's bit 0 every 8;
// the attribute flashes (colour: 5 and 0x10; monochrome: bit 4 turned) on
// the frames its count is a multiple of 4 from 0x44 to 0x2C and is 5 again
// at 0x28; at its end the sound 0x90, the saved frame, flight again, and a
// copy of type 0x3A after the first hit (three left), 0x3B after the second.
TEST(LiftingFlyer, TheHurtFlashesAndLeavesACopy) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    for (const auto& [hits, copy_type] : {std::pair{0x13, 0x3A}, {0x12, 0x3B}, {0x14, 0x00}}) {
      SCOPED_TRACE(testing::Message() << model << " " << std::hex << hits);
      Obj before = flying({{kState, 0x38}, {kFrame, 0x0E}, {slot_offset(h_lifting_flyer_base_frame), 0x06}, {kCounterFlags, hits},
                           {slot_offset(h_obj_countdown), 0x46}, {kTimer, 8}, {kAttr, 0x05}});
      TranslatedUpdates u(before, free_slots, model);
      std::vector<int> flashes;
      for (int frame = 1; frame <= 70; ++frame) {
        u.on_both(quiet);
        const Obj& obj = u.run();
        ASSERT_EQ(obj[kPrestep], 0x81) << frame;
        if (obj[kAttr] != before[kAttr]) flashes.push_back(before[slot_offset(h_obj_countdown)]);
        ASSERT_EQ(u.sound(), frame == 70 ? 0x90 : 0) << frame;
        before = obj;
      }
      std::vector<int> expected;
      for (int count = 0x44; count >= 0x2C; count -= 4) expected.push_back(count);
      expected.push_back(0x28);
      EXPECT_EQ(flashes, expected);
      const Obj& obj = u.obj();
      EXPECT_EQ(obj[kAttr], 0x05);
      EXPECT_EQ(obj[kState], 0);
      EXPECT_EQ(obj[kFrame], 0x06);
      EXPECT_EQ(u.byte(kSlots) != 0, copy_type != 0);
      if (copy_type != 0) {
        EXPECT_EQ(u.byte(kSlots + kType), copy_type);
        EXPECT_EQ(u.byte(kSlots), 0x41);
        EXPECT_EQ(u.word(kSlots + kHandler), lifting_flyer_fight);
        EXPECT_EQ(u.byte(kSlots + kX + 1) << 8 | u.byte(kSlots + kX), 0x0100);
      }
    }
  }
}

// The last hurt (one hit left) starts the defeat: the level's end marked
// with 0x32 and the timer 0x030C, the frame by the facing, up, speed 1.
TEST(LiftingFlyer, TheLastHurtMarksTheFightWon) {
  for (const auto& [flags, frame] : {std::pair{0x51, 0x1C}, {0xD1, 0x1E}}) {
    SCOPED_TRACE(flags);
    TranslatedUpdates u(flying({{kState, 0x38}, {kCounterFlags, flags}, {slot_offset(h_obj_countdown), 1}, {kSubstate, 0x11}}),
                        [](QVContext* c) {
                          memory(c, w_progress_flags) = 0;
                          put(c, w_step_timer, {0, 0});
                        });
    const Obj& obj = u.run();
    EXPECT_EQ(u.byte(w_progress_flags), 0x32);
    EXPECT_EQ(u.word(w_step_timer), 0x030C);
    EXPECT_EQ(handler_of(obj), lifting_flyer_defeat);
    EXPECT_EQ(obj[kFrame], frame);
    EXPECT_EQ(obj[kCounterFlags], flags & 0xBF);
    EXPECT_EQ(obj[slot_offset(h_obj_speed)], 1);
    EXPECT_EQ(obj[kTimer], 1);
    EXPECT_EQ(obj[kSubstate], 0);
    EXPECT_EQ(u.sound(), 0x90);
  }
}

// The catch: onto the player (his position high byte first), holding frame
// 0x12, shown; 60 frames of holding with the step sound on every odd frame
// of the toggle and the sound 0x90 on the last; at the ceiling (the block
// 32 pixels above) it lets go: contact kind 0x14, the contact pass again,
// 50 frames to hover and the sinking handler.
TEST(LiftingFlyer, CatchesHoldsAndLetsGoAtTheCeiling) {
  TranslatedUpdates u(flying({{kSubstate, 1}, {kFlags, kInUse | 0x10}}), [](QVContext* c) {
    put(c, w_player_y, {0x00, 0xA0, 0x01, 0x20});
    memory(c, w_contact_suspend) = 0x13;
    player::block(c, 8, 0x12) = player::kSolid;
  });
  const Obj& caught = u.run();
  EXPECT_EQ(caught[kSubstate], 0x11);
  EXPECT_EQ(y_of(caught), 0x00A0);
  EXPECT_EQ(x_of(caught), 0x0120);
  EXPECT_EQ(caught[slot_offset(h_obj_countdown)], 0x3C);
  EXPECT_EQ(caught[kTimer], 6);
  EXPECT_EQ(caught[kFrame], 0x12);
  EXPECT_EQ(caught[kFlags], kInUse);
  for (int frame = 1; frame <= 60; ++frame) {
    u.on_both(quiet);
    const Obj& obj = u.run();
    ASSERT_EQ(obj[kFrame], 0x12 | (frame / 6) % 2) << frame;
    ASSERT_EQ(u.sound(), frame == 60 ? 0x90 : frame % 12 == 6 ? 0x86 : 0) << frame;
  }
  const Obj& let_go = u.run();
  EXPECT_EQ(let_go[kProps], 0x94);
  EXPECT_EQ(let_go[slot_offset(h_obj_countdown)], 0x32);
  EXPECT_EQ(handler_of(let_go), lifting_flyer_sinking);
  EXPECT_EQ(u.byte(w_contact_suspend), 0);
  EXPECT_EQ(y_of(let_go), 0x00A0);
}

// After the lift it never returns to the fight: whatever state or substate
// a contact leaves, it stays in the sinking handler with state 0x48 (kept
// drawn outside the window) while it hovers 50 frames, and frees its slot
// off the screen's right (column 0xD0 on) or on its top line.
TEST(LiftingFlyer, AfterTheLiftItNeverFightsAgain) {
  TranslatedUpdates u(with(flying({{kProps, 0x94}, {slot_offset(h_obj_countdown), 0x32}}),
                           {{kHandler, lifting_flyer_sinking & 0xFF}, {kHandler + 1, lifting_flyer_sinking >> 8}}));
  const uint8_t codes[] = {4, 5, 8, 0x0A, 0x38, 0};
  for (int frame = 1; frame <= 50; ++frame) {
    u.on_both([&](QVContext* c) {
      quiet(c);
      memory(c, h_obj + kState) = codes[frame % 6];
      memory(c, h_obj + kSubstate) = frame % 2;
    });
    const Obj& obj = u.run();
    ASSERT_EQ(handler_of(obj), lifting_flyer_sinking) << frame;
    ASSERT_EQ(obj[kState], 0x48) << frame;
    ASSERT_EQ(obj[kPrestep], 0x81) << frame;
    ASSERT_EQ(u.sound(), frame == 50 ? 0x90 : 0) << frame;
    ASSERT_EQ(y_of(obj), 0x00A0) << frame;
  }
  struct Case {
    uint8_t screen_x, screen_y;
    bool freed;
  };
  for (const Case t : {Case{0xCF, 0x01, false}, {0xD0, 0x60, true}, {0x50, 0x00, true}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.screen_x) << " " << int(t.screen_y));
    TranslatedUpdates v(with(flying({{kScreenX, t.screen_x}, {kScreenY, t.screen_y}, {slot_offset(h_obj_countdown), 5}}),
                             {{kHandler, lifting_flyer_sinking & 0xFF}, {kHandler + 1, lifting_flyer_sinking >> 8}}));
    EXPECT_EQ(v.run()[kFlags], t.freed ? 0 : kInUse);
  }
}

// The copies: out of the contact pass, freed by a catch or the defeat (the
// update goes on, and its blink turns bit 4 of the freed slot's flags);
// after the blink a copy of type 0x3A shows on even ticks, one of type 0x3B
// on odd ticks. The level object is left alone.
TEST(LiftingFlyer, TheCopiesBlinkOnTheirOwnTicksAndLeaveWithTheFight) {
  struct Case {
    uint8_t type, tick, suspend, progress, flags_after;
  };
  for (const Case t : {Case{0x3A, 0, 0, 0, 0x43}, {0x3A, 1, 0, 0, 0x53}, {0x3B, 0, 0, 0, 0x53},
                       {0x3B, 1, 0, 0, 0x43}, {0x3A, 0, 0x13, 0, 0x10}, {0x3B, 1, 0, 0x32, 0x10}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.type) << " " << int(t.tick));
    TranslatedUpdates u(flying({{kType, t.type}, {kFlags, 0x43}, {kCounterFlags, 0x00}, {slot_offset(h_lifting_flyer_base_frame), 0}}),
                        [&t](QVContext* c) {
                          memory(c, h_frame_tick) = t.tick;
                          memory(c, w_contact_suspend) = t.suspend;
                          memory(c, w_progress_flags) = t.progress;
                        });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kFlags], t.flags_after);
    EXPECT_EQ(obj[kPrestep], 0x81);
  }
  TranslatedUpdates level_object(flying(), [](QVContext* c) { memory(c, w_contact_suspend) = 0x13; });
  const Obj& obj = level_object.run();
  EXPECT_EQ(obj[kFlags], kInUse);
  EXPECT_EQ(obj[kPrestep], 0);
}

// The flight bounces off its rectangle's edges: the side edges force the
// direction inward with the base frame of the new way, frame 0 for 12
// frames and the sound; the top and bottom only turn bit 6, with the sound.
TEST(LiftingFlyer, BouncesOffTheEdgesOfItsRectangle) {
  struct Case {
    uint8_t screen_x, screen_y, flags, flags_after, base, sound;
  };
  for (const Case t : {Case{0x94, 0x60, 0x94, 0x14, 4, 0x20}, {0x93, 0x60, 0x94, 0x94, 4, 0},
                       {0x1A, 0x60, 0x14, 0x94, 8, 0x20}, {0x1B, 0x60, 0x14, 0x14, 4, 0},
                       {0x50, 0x98, 0x54, 0x14, 4, 0x20}, {0x50, 0x37, 0x14, 0x54, 4, 0x20},
                       {0x50, 0x38, 0x14, 0x14, 4, 0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.screen_x) << " " << int(t.screen_y));
    TranslatedUpdates u(flying({{kScreenX, t.screen_x}, {kScreenY, t.screen_y}, {kCounterFlags, t.flags}}));
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kCounterFlags], t.flags_after);
    EXPECT_EQ(obj[slot_offset(h_lifting_flyer_base_frame)], t.base);
    EXPECT_EQ(u.sound(), t.sound);
    const bool side = t.screen_x == 0x94 || t.screen_x == 0x1A;
    EXPECT_EQ(obj[kFrame], side ? 0 : 0x05);
    EXPECT_EQ(obj[kTimer], side ? 0x0C : 0x09);
    EXPECT_EQ(x_of(obj), t.flags_after & 0x80 ? 0x0101 : 0x00FF);
    EXPECT_EQ(y_of(obj), t.flags_after & 0x40 ? 0x00A1 : 0x009F);
  }
}

// The defeat's flight: the first frame already toggles; the speed rises on
// the frames its count becomes 0xC0, 0x80 and 0x40; after 255 frames of
// flight it stops and starts the spin (frames 0x24-0x27, 43 frames), then 60 frames of
// 0x16/0x17, the sound 0xD0 and the fall-away of the screen's nearer half.
TEST(LiftingFlyer, TheDefeatFliesSpinsAndFallsAway) {
  for (const auto& [screen_x, fall] : {std::pair{uint8_t(0x58), uint16_t(drift_left)}, {0x57, drift_right}}) {
    SCOPED_TRACE(int(screen_x));
    TranslatedUpdates u(flyer_at(lifting_flyer_defeat, {{kState, 0x38}, {kFrame, 0x1C}, {kCounterFlags, 0x11},
                                                        {slot_offset(h_obj_countdown), 0}, {slot_offset(h_obj_speed), 1}, {kTimer, 1}, {kSubstate, 0},
                                                        {kScreenX, screen_x}, {kScreenY, 0x60}}));
    EXPECT_EQ(u.run()[kFrame], 0x1D);
    std::vector<int> speed_ups;
    for (int frame = 2; frame <= 256; ++frame) {
      u.on_both(quiet);
      const uint8_t speed = u.obj()[slot_offset(h_obj_speed)];
      u.on_both([screen_x = screen_x](QVContext* c) {
        memory(c, h_obj + kScreenX) = screen_x;
        memory(c, h_obj + kScreenY) = 0x60;
      });
      const Obj& obj = u.run();
      if (obj[slot_offset(h_obj_speed)] != speed) speed_ups.push_back(frame);
      ASSERT_EQ(obj[kSubstate], frame == 256 ? 1 : 0) << frame;
    }
    EXPECT_EQ(speed_ups, (std::vector<int>{64, 128, 192}));
    const Obj spun = u.obj();
    EXPECT_EQ(spun[kFrame], 0x24);
    EXPECT_EQ(spun[slot_offset(h_obj_countdown)], 0x2B);
    EXPECT_EQ(spun[kTimer], 0x0B);
    EXPECT_EQ(u.sound(), 0x2D);
    for (int frame = 1; frame <= 43; ++frame) ASSERT_EQ(u.run()[kSubstate], frame == 43 ? 2 : 1) << frame;
    EXPECT_EQ(u.obj()[kFrame], 0x16);
    for (int frame = 1; frame <= 60; ++frame) {
      u.on_both(quiet);
      const Obj& obj = u.run();
      ASSERT_EQ(handler_of(obj), frame == 60 ? fall : lifting_flyer_defeat) << frame;
    }
    EXPECT_EQ(u.sound(), 0xD0);
    EXPECT_EQ(u.obj()[kFrame], 0x14);
    EXPECT_EQ(u.obj()[slot_offset(h_obj_speed)], 3);
    EXPECT_EQ(u.obj()[slot_offset(h_obj_motion_index)], 0);
  }
}

// Below its fight line it rises a pixel a frame; a flyer above the line
// goes on rising.
TEST(LiftingFlyer, RisesAPixelAFrameUntilItsLine) {
  for (const uint8_t screen_y : {0x61, 0x5F}) {
    TranslatedUpdates u(flyer_at(lifting_flyer_rise, {{kFrame, 0}, {kTimer, 0x0A}, {kWork, 4}, {slot_offset(h_obj_countdown), 0x64},
                                                      {kScreenY, screen_y}}));
    const Obj& obj = u.run();
    EXPECT_EQ(y_of(obj), 0x009F) << int(screen_y);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x64);
    EXPECT_EQ(handler_of(obj), lifting_flyer_rise);
  }
}

// The lift: with the point 32 pixels above free, the player and the flyer
// go up a pixel together.
TEST(LiftingFlyer, LiftsThePlayerAPixelAFrame) {
  TranslatedUpdates u(flying({{kSubstate, 0x11}, {slot_offset(h_obj_countdown), 0}, {kTimer, 6}, {kFrame, 0x12}}),
                      [](QVContext* c) { put(c, w_player_y, {0x00, 0xA0, 0x01, 0x00}); });
  for (int frame = 1; frame <= 3; ++frame) {
    const Obj& obj = u.run();
    EXPECT_EQ(y_of(obj), 0x00A0 - frame);
    EXPECT_EQ(u.byte(w_player_y) << 8 | u.byte(w_player_y + 1), 0x00A0 - frame);
    EXPECT_EQ(handler_of(obj), lifting_flyer_fight);
  }
}

// After hovering it sinks a pixel a frame.
TEST(LiftingFlyer, SinksAPixelAFrameAfterHovering) {
  TranslatedUpdates u(with(flying({{kProps, 0x94}, {slot_offset(h_obj_countdown), 0}}),
                           {{kHandler, lifting_flyer_sinking & 0xFF}, {kHandler + 1, lifting_flyer_sinking >> 8}}));
  for (int frame = 1; frame <= 3; ++frame) EXPECT_EQ(y_of(u.run()), 0x00A0 + frame);
}

}  // namespace
