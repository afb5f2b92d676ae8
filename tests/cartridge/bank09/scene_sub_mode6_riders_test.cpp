// Sub-mode 6's first two scenes: the figure placed on actor 2, and both
// scenes played through their frame handlers from the state their set-ups
// leave, on both engines.

#include <map>

#include "support/calls.h"
#include "support/fixtures.h"
#include "support/scene_screens.h"

namespace {

constexpr uint16_t kActor1X = w_scene_actor1 + 1;
constexpr uint16_t kActor2X = w_scene_actor2 + 1;

// The figure $1E above actor 2 on its frames 0 and 3, $1F on the others, and
// 6 to the right, both wrapping.
TEST(SceneSubMode6Riders, FigureSitsOnActor2ByItsFrame) {
  struct Case {
    uint8_t y, x, frame, figure_y, figure_x;
  };
  const Case cases[] = {{0x58, 0x52, 0, 0x3A, 0x58}, {0x58, 0x52, 3, 0x3A, 0x58}, {0x58, 0x52, 1, 0x39, 0x58},
                        {0x58, 0x52, 2, 0x39, 0x58}, {0x58, 0x52, 4, 0x39, 0x58}, {0x10, 0xFC, 0, 0xF2, 0x02}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << int(t.frame) << " Y " << int(t.y));
    Machines m(QV_TEST_COLOUR);
    prepare_scene_machines(m, [&](QVContext* c) {
      put(c, w_scene_actor2, {t.y, t.x, t.frame, 0x12, 3, 4, 5});
      memory(c, w_player_screen_y) = 0;
      memory(c, w_player_screen_x) = 0;
    });
    call_again_on_both(m, place_rider_on_actor2);
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, w_player_screen_y), t.figure_y);
    EXPECT_EQ(memory(c, w_player_screen_x), t.figure_x);
  }
}

// What a scene's frames showed: the frame each script step began in and the
// figure's and the actors' X bytes when it ended.
struct SceneRecord {
  std::map<int, int> began;
  std::map<int, uint8_t> actor1_x, actor2_x, figure_x;
};

// The scene set-up's state: the figure at (Y $38, FIGURE_X), actors 1 and 2
// at Y $58 and their X bytes in state STATE with sequence length LENGTH.
void set_up_rider_scene(QVContext* c, uint8_t figure_x, uint8_t x1, uint8_t x2, uint8_t state, uint8_t length,
                        uint8_t track) {
  memory(c, w_game_substate) = 7;
  memory(c, w_screen_step) = 0;
  memory(c, w_scene_busy) = 1;
  put(c, w_script2_state, {0, 0});
  put(c, w_player_hop, {0, 0, 0});
  memory(c, w_scene_track_flag) = track;
  put(c, w_player_actor, {0x38, figure_x, 0, 0, 0, 0, 0});
  memory(c, w_player_screen_y) = 0x38;
  memory(c, w_player_screen_x) = figure_x;
  put(c, w_scene_actor1 - 1, {0, 0x58, x1, 0, 0, length != 0, length, state});
  put(c, w_scene_actor2 - 1, {0, 0x58, x2, 0, 0, length != 0, length, state});
}

// Frames of HANDLER at ticks 1, 2, ... until the frame end leaves the scene;
// EACH_FRAME sees the state after every frame.
SceneRecord play_scene(Machines& m, uint16_t handler, const std::function<void(QVContext*, int)>& each_frame) {
  QVContext* c = m.dispatched.get();
  SceneRecord r;
  for (int frame = 1; memory(c, w_game_substate) == 7 && frame < 3000; ++frame) {
    const uint8_t step = memory(c, w_script2_state);
    if (!r.began.count(step)) r.began[step] = frame;
    on_both(m, [&](QVContext* each) { memory(each, h_frame_tick) = uint8_t(frame); });
    call_again_on_both(m, handler);
    if (memory(c, w_script2_state) != step) {
      r.actor1_x[step] = memory(c, kActor1X);
      r.actor2_x[step] = memory(c, kActor2X);
      r.figure_x[step] = memory(c, w_player_screen_x);
    }
    each_frame(c, frame);
    if (testing::Test::HasFailure()) break;
  }
  return r;
}

TEST(SceneSubMode6Riders, Scene1BringsTheCarrierBelowTheFigureAndCarriesItOut) {
  Machines m(QV_TEST_COLOUR);
  prepare_scene_machines(m, [](QVContext* c) { set_up_rider_scene(c, 0x58, 0xC0, 0xC0, 0, 0, 0); });
  QVContext* c = m.dispatched.get();
  int first_ride = 0;
  const SceneRecord r = play_scene(m, run_sub_mode6_scene1, [&](QVContext* each, int frame) {
    if (memory(each, w_scene_track_flag) == 0) {
      EXPECT_EQ(memory(each, w_player_screen_x), 0x58) << "the figure stands until it is picked up";
      EXPECT_EQ(memory(each, w_player_screen_y), 0x38);
    } else if (first_ride == 0) {
      first_ride = frame;
      EXPECT_EQ(memory(each, w_player_screen_x), 0x58) << "picked up where it stands";
    }
  });
  EXPECT_EQ(memory(c, w_game_substate), 8);
  EXPECT_EQ(memory(c, w_screen_step), 1);
  EXPECT_EQ(r.began.size(), 15u);
  EXPECT_EQ(r.began.at(1) - r.began.at(0), 0x80);
  EXPECT_EQ(r.began.at(3) - r.began.at(2), 0x40);
  EXPECT_EQ(r.actor1_x.at(4), 0xC0) << "actor 1 starts again off the edge";
  EXPECT_EQ(r.actor2_x.at(4), 0x90) << "actor 2 takes actor 1's place";
  EXPECT_EQ(r.actor2_x.at(7), 0x52);
  EXPECT_EQ(r.actor1_x.at(7), 0x82);
  EXPECT_EQ(r.actor1_x.at(8), 0x6A);
  EXPECT_EQ(first_ride, r.began.at(10));
  EXPECT_EQ(r.actor2_x.at(12), 0xB8);
  EXPECT_EQ(r.figure_x.at(12), 0xBE) << "carried out";
  EXPECT_EQ(memory(c, w_script2_state), 0);
}

// The figure rides in, and leaves actor 2 in the frame in which the script
// finds actor 1's hop counter at $0C: no placement then, the long jump set up
// from the place of the frame before.
TEST(SceneSubMode6Riders, Scene2LeapStartsAtTheTopOfActor1sHop) {
  Machines m(QV_TEST_COLOUR);
  prepare_scene_machines(m, [](QVContext* c) { set_up_rider_scene(c, 0xC6, 0xD8, 0xC0, 2, 8, 1); });
  QVContext* c = m.dispatched.get();
  uint8_t y_before = 0, x_before = 0, counter_before = 0;
  int leap = 0;
  const SceneRecord r = play_scene(m, run_sub_mode6_scene2, [&](QVContext* each, int frame) {
    if (leap == 0 && memory(each, w_script2_state) == 5) {
      leap = frame;
      EXPECT_EQ(counter_before, 0x0C) << "actor 1's hop counter as the script found it";
      EXPECT_EQ(memory(each, w_scene_track_flag), 0);
      EXPECT_EQ(memory(each, w_player_screen_y), y_before);
      EXPECT_EQ(memory(each, w_player_screen_x), x_before);
    }
    y_before = memory(each, w_player_screen_y);
    x_before = memory(each, w_player_screen_x);
    counter_before = memory(each, w_actor0_motion_count);
  });
  EXPECT_EQ(memory(c, w_game_substate), 8);
  EXPECT_EQ(memory(c, w_screen_step), 1);
  EXPECT_EQ(r.began.size(), 18u);
  EXPECT_EQ(r.actor2_x.at(1), 0x68);
  EXPECT_EQ(r.actor1_x.at(1), 0x80);
  EXPECT_EQ(r.figure_x.at(1), 0x6E) << "ridden in";
  EXPECT_NE(leap, 0);
  EXPECT_EQ(r.began.at(10) - r.began.at(9), 0x26);
  EXPECT_EQ(r.actor2_x.at(15), 0xB8);
}

}  // namespace
