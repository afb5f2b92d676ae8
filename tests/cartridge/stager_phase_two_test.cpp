// The type-0x44 object's second phase: its entry step and the show at the
// change, the state reaction (bumps, hits and the hit that ends the level),
// the hit flash, the throw of a type-0x46 object, the walk and the rush;
// each update entered through 34:4000 as the slot loop enters it, on both
// engines. Paths that go on into the first phase's fall-away step or type
// scan stop where they reach it.

#include "ppu/ppu.h"
#include "support/stager_object.h"

namespace {

using namespace kinds;

constexpr int kPalette5Colour1 = 5 * 8 + 2;  // object palette memory's byte

// The entry step marks the second phase in bit 7 of the contact kind and
// starts the show at frame 0x11; the show steps to 0x12, 0x13 and 0x14 in
// its 30th, 60th and 90th calls, each with sound 0xDD, and in the 119th
// hands over to the handler, walking (frame 6), its count left at 0.
TEST(StagerPhaseTwo, EntryStepThenTheShowAtTheChange) {
  const Obj flashed = with_handler(stager_in_phase_two({{kProps, 0x1C}, {kState, 0x29}, {kSubstate, 2}, {kFrame, 4}}),
                                   stager_phase_two_entry);
  TranslatedUpdates u(flashed, in_the_encounter);
  EXPECT_EQ(u.run(), with(with_handler(flashed, stager_show_at_change),
                          {{kProps, 0x9C}, {kState, 0}, {kSubstate, 0}, {slot_offset(h_obj_countdown), 0x77}, {kWork, 4},
                           {kTimer, 0x1E}, {kFrame, 0x11}}));
  for (int run = 1; run <= 118; ++run) {
    const Obj& obj = u.run(kReturnMarker, no_sound_yet);
    ASSERT_EQ(obj[kFrame], 0x11 + (run >= 30) + (run >= 60) + (run >= 90)) << "run " << run;
    EXPECT_EQ(u.sound(), run % 30 == 0 ? 0xDD : 0) << "run " << run;
    EXPECT_EQ(handler_of(obj), stager_show_at_change);
  }
  const Obj& shown = u.run();
  EXPECT_EQ(handler_of(shown), stager_phase_two);
  EXPECT_EQ(shown[kFrame], 6);
  EXPECT_EQ(shown[kTimer], 0x0A);
  EXPECT_EQ(shown[slot_offset(h_obj_countdown)], 0);
  EXPECT_EQ(shown[kWork], 1);
  // The first walk then lasts 256 calls.
  EXPECT_EQ(u.run()[slot_offset(h_obj_countdown)], 0xFF);
}

// A hit (0x28 or 0x29) costs a count, published at once, and starts the
// flash with its sound; the call ends there. The hit that leaves two counts
// turns palette 5's colours 1-3 red on the colour model only; the one that
// leaves one count requests the level's end with its timer.
TEST(StagerPhaseTwo, HitsCountDownAndTheSecondEndsTheLevel) {
  struct Case {
    int model;
    uint8_t code, counter_flags;
    uint8_t progress;
    uint16_t timer;
    std::vector<uint8_t> colours;  // empty: palette untouched
  };
  for (const Case& t : {Case{QV_TEST_COLOUR, 0x28, 0x03, 0, 0x5A5A, {0x1F, 0x00, 0x10, 0x00, 0x00, 0x00}},
                        {QV_TEST_MONOCHROME, 0x28, 0x03, 0, 0x5A5A, {}},
                        {QV_TEST_COLOUR, 0x29, 0x82, 0x32, 0x0294, {}},
                        {QV_TEST_MONOCHROME, 0x29, 0x82, 0x32, 0x0294, {}}}) {
    SCOPED_TRACE(testing::Message() << t.model << " " << std::hex << int(t.code) << " " << int(t.counter_flags));
    const Obj before = stager_in_phase_two({{kState, t.code}, {kCounterFlags, t.counter_flags}});
    TranslatedUpdates u(before, [](QVContext* c) {
      in_the_encounter(c);
      for (uint8_t& byte : c->ppu->obj_palette_ram) byte = 0x5A;
    }, t.model);
    EXPECT_EQ(u.run(), with(before, {{kState, 0}, {kCounterFlags, t.counter_flags - 1}, {kSubstate, 2},
                                     {slot_offset(h_obj_countdown), 0x46}, {kTimer, 0x10}, {kFrame, 0x0C}, {kPrestep, 0x81}}));
    EXPECT_EQ(u.byte(w_hits_left), (t.counter_flags - 1) & 0x0F);
    EXPECT_EQ(u.sound(), 0xB3);
    EXPECT_EQ(u.byte(w_progress_flags), t.progress);
    EXPECT_EQ(u.word(w_step_timer), t.timer);
    std::vector<uint8_t> palettes(64, 0x5A);
    std::copy(t.colours.begin(), t.colours.end(), palettes.begin() + kPalette5Colour1);
    const auto& ram = u.c()->ppu->obj_palette_ram;
    EXPECT_EQ(std::vector<uint8_t>(ram, ram + 64), palettes);
  }
}

// Any code other than 0x08, 0x09, 0x28 and 0x29 is cleared without a
// reaction, and the walk goes on in the same call.
TEST(StagerPhaseTwo, OtherCodesAreClearedAndTheWalkGoesOn) {
  for (const uint8_t code : {0x00, 0x01, 0x0A, 0x2A, 0x38, 0x58}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(code));
    const Obj before = stager_in_phase_two({{kState, code}});
    TranslatedUpdates u(before, in_the_encounter);
    EXPECT_EQ(u.run(), with(before, {{kState, 0}, {slot_offset(h_obj_countdown), 0x4F}, {kTimer, 9}, {kX, 0xFF}, {kX + 1, 0x00},
                                     {kPrestep, 0x81}}));
  }
}

// A bump starts a rush toward increasing X (0x08) or decreasing X (0x09),
// whatever the walk's direction, also out of a flash, whose attribute it
// keeps; the first step of 3 pixels comes in the same call. At or beyond
// its edge the rush ends at once: the object turns, walks 120 calls and is
// open to contact again.
TEST(StagerPhaseTwo, ABumpStartsARushTowardItsSide) {
  struct Case {
    uint8_t code, counter_flags, screen_x;
    uint16_t x_after;
    uint8_t counter_flags_after;
    bool ended;
  };
  for (const Case& t : {Case{0x08, 0x03, 0x80, 0x0103, 0x83, false}, {0x09, 0x83, 0x80, 0x00FD, 0x03, false},
                        {0x08, 0x03, 0x98, 0x0100, 0x03, true}, {0x09, 0x83, 0x17, 0x0100, 0x83, true}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.code) << " at " << int(t.screen_x));
    const Obj before = stager_in_phase_two({{kState, t.code}, {kCounterFlags, t.counter_flags},
                                            {kScreenX, t.screen_x}, {kSubstate, 2}, {kAttr, 0x10},
                                            {slot_offset(h_obj_countdown), 0x30}, {kFrame, 0x0D}, {kFlags, kInUse | 0x08}});
    TranslatedUpdates u(before, in_the_encounter);
    Obj expected = with(before, {{kState, 0}, {kCounterFlags, t.counter_flags_after}, {kSubstate, 3},
                                 {kTimer, 9}, {kFrame, 6}, {kX, t.x_after & 0xFF}, {kX + 1, t.x_after >> 8},
                                 {kPrestep, 0x81}});
    if (t.ended) expected = with(expected, {{kSubstate, 0}, {slot_offset(h_obj_countdown), 0x78}, {kFlags, kInUse}});
    EXPECT_EQ(u.run(), expected);
    EXPECT_EQ(u.byte(w_rush_signal), 1);
  }
}

// The rush goes on 3 pixels a call until the screen X reaches 0x98, then
// turns and walks back.
TEST(StagerPhaseTwo, TheRushRunsToTheEdgeOfTheWalkingRange) {
  const Obj rushing = stager_in_phase_two({{kSubstate, 3}, {kCounterFlags, 0x83}, {kX, 0x88}, {kX + 1, 0x00},
                                           {kFlags, kInUse | 0x08}});
  TranslatedUpdates u(rushing, in_the_encounter);
  for (const uint16_t x : {0x008B, 0x008E, 0x0091}) {
    const Obj& obj = u.run(kReturnMarker, screen_x_from_x);
    ASSERT_EQ(x_of(obj), x);
    EXPECT_EQ(obj[kSubstate], 3);
  }
  const Obj& ended = u.run(kReturnMarker, screen_x_from_x);
  EXPECT_EQ(x_of(ended), 0x0091);
  EXPECT_EQ(ended[kCounterFlags], 0x03);
  EXPECT_EQ(ended[kSubstate], 0);
  EXPECT_EQ(ended[slot_offset(h_obj_countdown)], 0x78);
  EXPECT_EQ(ended[kFlags], kInUse);
}

// The hit flash: frames 0x0C/0x0D every 16 calls, the attribute turned with
// sound 0xB3 in the calls where the count is a multiple of 4 (17 times from
// 0x44 down), 70 calls; with two counts left it walks again for 120 calls,
// open to contact, its attribute 5.
TEST(StagerPhaseTwo, TheHitFlashLastsSeventyCalls) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model);
    const uint8_t other = model == QV_TEST_COLOUR ? 0x10 : 0x15;
    const Obj flashing = stager_in_phase_two({{kSubstate, 2}, {slot_offset(h_obj_countdown), 0x46}, {kTimer, 0x10}, {kFrame, 0x0C},
                                              {kCounterFlags, 0x02}, {kFlags, kInUse | 0x08}});
    TranslatedUpdates u(flashing, in_the_encounter, model);
    uint8_t attr = 5;
    int sounds = 0;
    for (int run = 1; run < 70; ++run) {
      const uint8_t count = uint8_t(0x47 - run);
      const Obj& obj = u.run(kReturnMarker, no_sound_yet);
      if (count % 4 == 0) attr = attr == 5 ? other : 5;
      sounds += u.sound() == 0xB3;
      ASSERT_EQ(obj[kAttr], attr) << "run " << run;
      EXPECT_EQ(u.sound(), count % 4 == 0 ? 0xB3 : 0) << "run " << run;
      EXPECT_EQ(obj[kFrame], 0x0C | (run / 16 & 1)) << "run " << run;
      EXPECT_EQ(obj[kSubstate], 2);
    }
    EXPECT_EQ(sounds, 17);
    const Obj& ended = u.run();
    EXPECT_EQ(ended[kAttr], 5);
    EXPECT_EQ(ended[kSubstate], 0);
    EXPECT_EQ(ended[slot_offset(h_obj_countdown)], 0x78);
    EXPECT_EQ(ended[kTimer], 0x0A);
    EXPECT_EQ(ended[kFrame], 6);
    EXPECT_EQ(ended[kFlags], kInUse);
  }
}

// The throw: frames 8/9 (right half of the screen) or 0x0A/0x0B every 6
// calls; in the 31st the rush signal cleared, sound 0xB1 and the type-0x46
// object thrown the frames' way from its record (3E:4AAF toward decreasing
// X, 3E:4AC6 toward increasing X).
TEST(StagerPhaseTwo, ThrowsInTheThirtyFirstCall) {
  for (const auto& [frame, record] : {std::pair{0x08, int(thrown_child_left_template.address)}, {0x0A, int(thrown_child_right_template.address)}}) {
    SCOPED_TRACE(frame);
    const Obj throwing = stager_in_phase_two({{kSubstate, 1}, {slot_offset(h_obj_countdown), 0x28}, {kTimer, 6}, {kFrame, frame}});
    TranslatedUpdates u(throwing, [](QVContext* c) {
      in_the_encounter(c);
      memory(c, w_rush_signal) = 1;
    });
    for (int run = 1; run <= 30; ++run) {
      const Obj& obj = u.run(kReturnMarker, no_sound_yet);
      ASSERT_EQ(obj[slot_offset(h_obj_countdown)], 0x28 - run);
      EXPECT_EQ(obj[kFrame], frame | (run / 6 & 1)) << "run " << run;
      EXPECT_EQ(u.sound(), 0);
    }
    const Obj& thrown = u.run(spawn_child_object_at_offset, no_sound_yet);
    EXPECT_EQ(thrown[slot_offset(h_obj_countdown)], 9);
    EXPECT_EQ(u.sound(), 0xB1);
    EXPECT_EQ(u.byte(w_rush_signal), 0);
    EXPECT_EQ(u.c()->b << 8 | u.c()->c, record);
  }
}

// The throw's last nine calls after the spawn: in the 40th the walk again,
// for (DIV & 0x7F) + 60 calls.
TEST(StagerPhaseTwo, TheThrowEndsInItsFortiethCall) {
  TranslatedUpdates u(stager_in_phase_two({{kSubstate, 1}, {slot_offset(h_obj_countdown), 9}, {kTimer, 6}, {kFrame, 9}}),
                      in_the_encounter);
  for (int run = 32; run < 40; ++run) ASSERT_EQ(u.run()[kSubstate], 1) << "run " << run;
  const Obj& walking = u.run();
  EXPECT_EQ(walking[kSubstate], 0);
  EXPECT_EQ(walking[kTimer], 0x0A);
  EXPECT_EQ(walking[kFrame], 6);
  EXPECT_GE(walking[slot_offset(h_obj_countdown)], 0x3C);
  EXPECT_LE(walking[slot_offset(h_obj_countdown)], 0x3C + 0x7F);
}

// The walk: a pixel a call, turning at screen X below 0x18 going toward
// decreasing X and at 0x98 or more going toward increasing X, without a
// step in that call.
TEST(StagerPhaseTwo, WalksBetweenItsBounds) {
  struct Case {
    uint8_t counter_flags, screen_x;
    uint16_t x_after;
    uint8_t counter_flags_after;
  };
  for (const Case& t : {Case{0x03, 0x18, 0x00FF, 0x03}, {0x03, 0x17, 0x0100, 0x83},
                        {0x83, 0x97, 0x0101, 0x83}, {0x83, 0x98, 0x0100, 0x03}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.counter_flags) << " at " << int(t.screen_x));
    const Obj before = stager_in_phase_two({{kCounterFlags, t.counter_flags}, {kScreenX, t.screen_x}});
    TranslatedUpdates u(before, in_the_encounter);
    EXPECT_EQ(u.run(), with(before, {{slot_offset(h_obj_countdown), 0x4F}, {kTimer, 9}, {kX, t.x_after & 0xFF}, {kX + 1, t.x_after >> 8},
                                     {kCounterFlags, t.counter_flags_after}, {kPrestep, 0x81}}));
  }
}

// When the walk's count runs out the throw check asks the type scan for any
// type-0x46 object with 40 more calls of walking set: with one in the slots
// it walks on; without, the throw starts (timer 6), its frames 0x0A in the
// left half of the screen and 8 in the right.
TEST(StagerPhaseTwo, TheWalksEndThrowsUnlessAThrownObjectIsAbout) {
  struct Case {
    bool thrown_object_about;
    uint8_t screen_x, substate, timer, frame;
  };
  for (const Case& t : {Case{true, 0x40, 0, 0x0A, 6}, Case{false, 0x40, 1, 6, 0x0A}, Case{false, 0x60, 1, 6, 8}}) {
    SCOPED_TRACE(testing::Message() << t.thrown_object_about << " " << int(t.screen_x));
    const Obj before = stager_in_phase_two({{slot_offset(h_obj_countdown), 1}, {kScreenX, t.screen_x}, {kTimer, 0x0A}, {kFrame, 6}});
    TranslatedUpdates u(before, [&](QVContext* c) {
      in_the_encounter(c);
      if (t.thrown_object_about) {
        memory(c, uint16_t(w_object_slots + 3 * 32)) = 0x41;
        memory(c, uint16_t(w_object_slots + 3 * 32 + kType)) = 0x46;
      }
    });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x28);
    EXPECT_EQ(obj[kSubstate], t.substate);
    EXPECT_EQ(obj[kTimer], t.timer);
    EXPECT_EQ(obj[kFrame], t.frame);
    EXPECT_EQ(x_of(obj), 0x0100) << "no step in that call";
  }
}

// While the level's kind is 0 the fall-away step takes the call before any
// state is read.
TEST(StagerPhaseTwo, FallsAwayWhileTheLevelKindIsZero) {
  const Obj before = stager_in_phase_two({{kState, 0x28}});
  TranslatedUpdates u(before, [](QVContext* c) {
    in_the_encounter(c);
    memory(c, w_level_kind) = 0;
  });
  EXPECT_EQ(u.run(stager_fall_away), with(before, {{kPrestep, 0x81}}));
}

}  // namespace
