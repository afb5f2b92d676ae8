// The bomb child of type 0x3F: its descent into the arena, the window check
// and the run it picks by its parent's strength; the sway run, the hunt
// (aim, glide, drop with its thud and quake, wait, rise and aim again), the
// 255-frame fuse with its flashing and its end, the explosion by a hit and
// the vanishing after both.

#include "support/bomb_child.h"

namespace {

using namespace bombs;

// 79 frames a pixel down, then the main handler; no state routine meanwhile.
TEST(BombChildDescent, SinksSeventyNinePixelsThenTakesTheMainHandler) {
  TranslatedUpdates u(bomb_child(bomb_descent, {{kY, 0x40}, {kState, 0x08}}), parent_of_strength(7));
  for (int frame = 1; frame <= 79; ++frame) {
    const Obj& obj = u.run();
    ASSERT_EQ(y_of(obj), 0x40 + frame) << frame;
    ASSERT_EQ(handler_of(obj), bomb_descent) << frame;
  }
  const Obj& obj = u.run();
  EXPECT_EQ(y_of(obj), 0x40 + 79);
  EXPECT_EQ(handler_of(obj), bomb_main);
  EXPECT_EQ(obj[kState], 0x08) << "a code written during the descent waits";
}

// Outside the window the slot is freed before anything else, fuse or state.
TEST(BombChildMain, OutsideTheWindowTheSlotIsFreed) {
  const Obj before = bomb_child(bomb_main, {{kFlags, 0x41}, {kSubstate, 1}, {kState, 0x2B}});
  TranslatedUpdates u(before, parent_of_strength(7));
  EXPECT_EQ(u.run(), with(before, {{kFlags, 0}}));
  EXPECT_EQ(u.sound(), 0);
}

// Strength 3 or more: the sway run; below: the hunt; nothing else that frame.
TEST(BombChildMain, PicksItsRunByTheParentsStrength) {
  for (const auto& [strength, state] : std::vector<std::pair<int, int>>{{7, 0x2A}, {4, 0x2A}, {3, 0x2A}, {2, 0x2B},
                                                                        {1, 0x2B}}) {
    SCOPED_TRACE(strength);
    const Obj before = bomb_child(bomb_main);
    TranslatedUpdates u(before, parent_of_strength(strength));
    EXPECT_EQ(u.run(), with(before, {{kState, state}}));
  }
}

// The sway's set-up: the drop speed selector 0 at strength 4 exactly.
TEST(BombChildSway, SetUpHoldsTheSelectorAtStrengthFour) {
  const Obj before = bomb_child(bomb_main, {{kState, 0x2A}, {slot_offset(h_obj_x_index), 9}, {slot_offset(h_bomb_drop_speed), 0x55}});
  TranslatedUpdates u(before, parent_of_strength(4));
  EXPECT_EQ(u.run(), with(before, {{kState, 0x5A}, {slot_offset(h_obj_countdown), 0x48}, {slot_offset(h_obj_x_index), 0}, {slot_offset(h_bomb_drop_speed), 0}, {kTimer, 9}}));
  TranslatedUpdates other(before, parent_of_strength(5));
  const Obj& obj = other.run();
  EXPECT_EQ(obj[kState], 0x5A);
  EXPECT_EQ(obj[slot_offset(h_obj_x_index)], 0);
  EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x48);
}

// 40 frames hovering, 32 dropping by the selector (2 pixels below 0x39, 1
// below 0xA3, else 1 on odd frame ticks and 2 on even ones) while it sways
// along its table (8 pixels over the table, then 3 a frame), then only
// sideways; the frame toggles every 9 frames, the tick sounding on every
// second toggle.
TEST(BombChildSway, HoversDropsAndSwaysOff) {
  struct Case {
    uint8_t selector, counter_flags;
    int drop, sway;
  };
  for (const Case t : {Case{0x00, 0x00, 64, 5}, Case{0x38, 0x80, 64, -5}, Case{0x39, 0x00, 32, 5},
                       Case{0xA3, 0x00, 48, 5}}) {
    SCOPED_TRACE(int(t.selector));
    TranslatedUpdates u(bomb_child(bomb_main, {{kState, 0x5A}, {slot_offset(h_obj_countdown), 0x48}, {slot_offset(h_bomb_drop_speed), t.selector}, {kTimer, 9},
                                         {kCounterFlags, t.counter_flags}, {kY, 0x40}}),
                        parent_of_strength(7));
    std::vector<int> toggles, ticks;
    uint8_t frame = 0x0C;
    for (int update = 1; update <= 72; ++update) {
      const Obj& obj = u.run(kReturnMarker, [&](QVContext* c) {
        quiet(c);
        memory(c, h_frame_tick) = uint8_t(update);
      });
      if (update <= 40) {
        ASSERT_EQ(y_of(obj), 0x40) << update;
        ASSERT_EQ(x_of(obj), 0x0100) << update;
      }
      if (obj[kFrame] != frame) toggles.push_back(update);
      if (u.sound() == 0xAB) ticks.push_back(update);
      frame = obj[kFrame];
    }
    EXPECT_EQ(y_of(u.obj()), 0x40 + t.drop);
    EXPECT_EQ(x_of(u.obj()), 0x0100 + t.sway);
    EXPECT_EQ(toggles, (std::vector<int>{9, 18, 27, 36, 45, 54, 63, 72}));
    EXPECT_EQ(ticks, (std::vector<int>{9, 27, 45, 63}));
    const Obj& after = u.run();
    EXPECT_EQ(y_of(after), 0x40 + t.drop);
    EXPECT_EQ(x_of(after), 0x0100 + t.sway + (t.counter_flags ? 3 : -3));
  }
}

// The aim takes the player's screen X and faces him.
TEST(BombChildHunt, AimsAtThePlayer) {
  for (const auto& [screen_x, counter_flags] : std::vector<std::pair<int, int>>{{0x20, 0x80}, {0x50, 0x00},
                                                                                {0x80, 0x00}}) {
    SCOPED_TRACE(screen_x);
    const Obj before = bomb_child(bomb_main, {{kState, 0x2B}, {kScreenX, screen_x}, {kCounterFlags, 0x80 - counter_flags},
                                        {slot_offset(h_obj_x_index), 0x0B}});
    TranslatedUpdates u(before, parent_of_strength(2));
    EXPECT_EQ(u.run(), with(before, {{kState, 0x5B}, {kTimer, 9}, {slot_offset(h_bomb_aim_x), kPlayer},
                                     {kCounterFlags, counter_flags}}));
    EXPECT_EQ(u.sound(), 0xAA);
  }
}

// The first glide accelerates along its table and ends above the aim (the
// low two bits ignored), starting the drop from the top of its table.
TEST(BombChildHunt, GlidesToTheAimThenDrops) {
  TranslatedUpdates u(bomb_child(bomb_main, {{kState, 0x5B}, {slot_offset(h_bomb_aim_x), 0x52}, {kCounterFlags, 0x80}, {kTimer, 9},
                                       {slot_offset(h_obj_motion_index), 0x33}}),
                      parent_of_strength(2));
  const auto screen_x = [&](QVContext* c) {
    memory(c, h_obj + kScreenX) = uint8_t(0x20 + memory(c, h_obj + kX));
  };
  const std::vector<int> moved = {0, 0, 0, 0, 1, 2, 4, 6, 9, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48};
  for (size_t update = 0; update < moved.size(); ++update) {
    const Obj& obj = u.run(kReturnMarker, screen_x);
    ASSERT_EQ(obj[kState], 0x5B) << update;
    ASSERT_EQ(x_of(obj), 0x0100 + moved[update]) << update;
  }
  const Obj& obj = u.run(kReturnMarker, screen_x);
  EXPECT_EQ(obj[kState], 0x2D);
  EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], 0);
  EXPECT_EQ(x_of(obj), 0x0100 + 48);
}

// 25 frames hanging, then ever faster down to the floor, where it lands on
// the floor's top with its thud, starting the quake only when none runs.
TEST(BombChildHunt, DropsAndLandsWithAThud) {
  for (const uint8_t quake : {uint8_t(0), uint8_t(5)}) {
    SCOPED_TRACE(int(quake));
    TranslatedUpdates u(bomb_child(bomb_main, {{kState, 0x2D}, {kY, 0x98}, {kTimer, 9}}), [&](QVContext* c) {
      parent_of_strength(2)(c);
      memory(c, w_effect_timer) = quake;
    });
    const std::vector<int> ys = {0x99, 0x9B, 0x9E, 0xA2};
    for (int update = 1; update <= 25; ++update) ASSERT_EQ(y_of(u.run(kReturnMarker, quiet)), 0x98) << update;
    for (const int y : ys) ASSERT_EQ(y_of(u.run(kReturnMarker, quiet)), y);
    const Obj& obj = u.run(kReturnMarker, quiet);
    EXPECT_EQ(y_of(obj), 0xA0);
    EXPECT_EQ(obj[kState], 0x2E);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x3C);
    EXPECT_EQ(u.sound(), 0x46);
    EXPECT_EQ(u.byte(w_effect_timer), quake ? quake : 0x20);
  }
}

// 60 frames on the ground, then 2 pixels a frame up to the band of screen
// lines 0x58-0x59, where it aims again in the same frame.
TEST(BombChildHunt, WaitsRisesAndAimsAgain) {
  for (const int floor_line : {0x5C, 0x5D}) {
    SCOPED_TRACE(floor_line);
    TranslatedUpdates u(bomb_child(bomb_main, {{kState, 0x2E}, {slot_offset(h_obj_countdown), 0x3C}, {kTimer, 9}, {kScreenX, 0x20}}),
                        parent_of_strength(2));
    const auto screen_y = [&](QVContext* c) {
      quiet(c);
      memory(c, h_obj + kScreenY) = uint8_t(memory(c, h_obj + kY) - 0xA0 + floor_line);
    };
    for (int update = 1; update <= 60; ++update) ASSERT_EQ(y_of(u.run(kReturnMarker, screen_y)), 0xA0) << update;
    EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 0);
    EXPECT_EQ(y_of(u.run(kReturnMarker, screen_y)), 0x9E);
    EXPECT_EQ(y_of(u.run(kReturnMarker, screen_y)), 0x9C);
    const Obj& obj = u.run(kReturnMarker, screen_y);
    EXPECT_EQ(y_of(obj), 0x9C);
    EXPECT_EQ(obj[kState], 0x5B);
    EXPECT_EQ(obj[slot_offset(h_bomb_aim_x)], kPlayer);
    EXPECT_EQ(u.sound(), 0xAA);
  }
}

// A lit fuse: 136 quiet frames, 118 flashing (the colour model's palette 5
// and 0x10 in turn, the monochrome's bit 4, each with the sound 0xA8 on
// every fourth frame tick; the frame toggled when the timer runs out, then
// every 6 frames), and on the 255th the end: out of the contact pass,
// vanishing, the player's carry let go, no state routine. With every slot
// in use no blast child is spawned.
TEST(BombChildFuse, BurnsFlashesAndEnds) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model);
    const Obj before = bomb_child(bomb_main, {{kState, 0x31}, {kSubstate, 0xFF}, {kTimer, 9}});
    TranslatedUpdates u(before, [](QVContext* c) {
      parent_of_strength(7, true)(c);
      memory(c, h_player_submode) = 2;
    }, model);
    std::vector<int> flashes, toggles;
    uint8_t attr = 0x05, frame = 0x0C;
    for (int update = 1; update <= 254; ++update) {
      const Obj& obj = u.run(kReturnMarker, [&](QVContext* c) {
        quiet(c);
        memory(c, h_frame_tick) = uint8_t(update - 1);
      });
      ASSERT_EQ(obj[kSubstate], 0xFF - update);
      if (obj[kAttr] != attr) {
        flashes.push_back(update);
        EXPECT_EQ(obj[kAttr], attr == 0x05 ? (model == QV_TEST_COLOUR ? 0x10 : 0x15) : 0x05);
        EXPECT_EQ(u.sound(), 0xA8);
      } else {
        ASSERT_EQ(u.sound(), 0) << update;
      }
      if (obj[kFrame] != frame) toggles.push_back(update);
      attr = obj[kAttr];
      frame = obj[kFrame];
    }
    ASSERT_FALSE(flashes.empty());
    EXPECT_EQ(flashes.front(), 137) << "the frame tick 136, a multiple of 4";
    EXPECT_EQ(flashes.size(), 30u);
    ASSERT_FALSE(toggles.empty());
    EXPECT_EQ(toggles.front(), 137 + 8);
    EXPECT_EQ(toggles[1] - toggles[0], 6);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kSubstate], 0);
    EXPECT_EQ(obj[kState], 0x58);
    EXPECT_EQ(obj[kPrestep], 0x81);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x10);
    EXPECT_EQ(u.byte(h_player_submode), 0);
  }
}

// A hit by a thrown object, or its own throw into a heavy one: the player's
// carry kept; then 16 frames still drawn and out of the contact pass, and
// the slot freed. With every slot in use no blast child is spawned.
TEST(BombChildExplosion, ExplodesAndVanishes) {
  for (const uint8_t code : {uint8_t(0x28), uint8_t(0x29)}) {
    SCOPED_TRACE(int(code));
    const Obj before = bomb_child(bomb_main, {{kState, code}, {kY, 0x60}});
    TranslatedUpdates u(before, [](QVContext* c) {
      parent_of_strength(1, true)(c);
      memory(c, h_player_submode) = 2;
    });
    EXPECT_EQ(u.run(), with(before, {{kState, 0x58}, {kPrestep, 0x81}, {slot_offset(h_obj_countdown), 0x10}}));
    EXPECT_EQ(u.byte(h_player_submode), 2);
    for (int frame = 1; frame <= 15; ++frame) {
      const Obj& obj = u.run(kReturnMarker, [](QVContext* c) { memory(c, h_obj + kPrestep) = 0; });
      ASSERT_EQ(obj[kFlags], 0x43) << frame;
      ASSERT_EQ(obj[kPrestep], 0x81) << frame;
      ASSERT_EQ(y_of(obj), 0x60);
    }
    EXPECT_EQ(u.run()[kFlags], 0);
  }
}

}  // namespace
