// Sub-mode 4 of the scene screens from its starting state on both engines:
// the scene played through its frame handler, frame by frame, with the
// lengths of the script's steps, its hops and the end of the scene.

#include <vector>

#include "support/scene_screens.h"

namespace {

constexpr uint8_t kBank = 0x09;
constexpr int kSteps = 37;

uint8_t x_of(QVContext* c, uint16_t record) { return memory(c, record + 1); }
uint8_t state_of(QVContext* c, uint16_t record) { return memory(c, record + 6); }

// The records as the screen initialisation's set-up of this scene leaves
// them: actor 7 walking in from X $F0, actors 1-3 hidden behind it, their
// loads shown and riding, the figure hidden at Y $40, X $E0.
void starting_state(QVContext* c) {
  qv_write8(c, 0xFF70, 1);
  run_in_bank_14(c, set_up_scene_4_actors);
  map_rom_bank(c, kBank);
  memory(c, w_game_substate) = 7;
  memory(c, w_scene_busy) = 1;
}

// What one frame of the handler left.
struct Frame {
  uint8_t script_state, timer, hop1, hop2, hop3;
  int effect;
};

// The scene played until the frame end leaves the scene step (at most `most`
// frames), h_frame_tick counting the frames from 0; the frames, and the
// first frame of each script step (step 0 begins at frame 1). With this phase
// the slow walk of step 14 begins on a frame that does not move, as the
// scene's figure of 208 frames has it (207 with the other phase).
struct PlayedScene {
  std::vector<Frame> frames;
  int begins[kSteps + 1] = {};
  int length(int step) const { return begins[step + 1] - begins[step]; }
  const Frame& at(int frame) const { return frames[size_t(frame - 1)]; }
};

PlayedScene play_scene(Machines& m, int most) {
  PlayedScene scene;
  scene.begins[0] = 1;
  on_both(m, starting_state);
  for (int frame = 1; frame <= most; ++frame) {
    on_both(m, [&](QVContext* c) {
      memory(c, h_frame_tick) = uint8_t(frame - 1);
      put(c, h_sfx_request, {0xFF, 0x00});
    });
    call_again_on_both(m, run_sub_mode4_scene);
    QVContext* c = m.dispatched.get();
    const Frame f{memory(c, w_script2_state), memory(c, w_script2_timer), memory(c, w_actor_hop_1),
                  memory(c, w_actor_hop_2),   memory(c, w_actor_hop_3),   requested_sound_effect(c)};
    scene.frames.push_back(f);
    const int step = memory(c, w_game_substate) == 7 ? f.script_state : kSteps;
    if (step > 0 && scene.begins[step] == 0) scene.begins[step] = frame + 1;
    if (step == kSteps) break;
  }
  return scene;
}

// The first frame from `from` on whose end `holds` is true, else 0.
template <typename Test>
int first_frame(const PlayedScene& scene, int from, Test holds) {
  for (int frame = from; frame <= int(scene.frames.size()); ++frame) {
    if (holds(scene.at(frame))) return frame;
  }
  return 0;
}

TEST(SceneSubMode4, SceneWalksPosesHopsAndPansInItsStepsFrames) {
  Machines m(QV_TEST_COLOUR);
  const PlayedScene scene = play_scene(m, 3000);
  QVContext* c = m.dispatched.get();
  ASSERT_NE(scene.begins[kSteps], 0) << "the scene ends";
  for (int step = 1; step <= kSteps; ++step) ASSERT_GT(scene.begins[step], scene.begins[step - 1]) << "step " << step;

  // Waits, the walk in from $F0 to $60, the steps that act at once, the walk
  // on to $88, the slow walk while actor 7 leaves and the pair's walk back in
  // from the left edge, the figure's crossing from $E0 by 2 to $B8 and the
  // pan from 0 to $60.
  struct Length {
    int step, frames;
  };
  const Length lengths[] = {{0, 64},  {1, 112}, {2, 32}, {3, 1},  {4, 64},  {5, 1},   {6, 128}, {7, 1},
                            {8, 64},  {9, 1},   {10, 32}, {11, 1}, {12, 40}, {13, 48}, {14, 208}, {17, 32},
                            {18, 1},  {20, 32}, {21, 1},  {23, 16}, {31, 16}, {32, 108}, {33, 64}, {34, 96},
                            {35, 64}, {36, 1}};
  for (const Length& l : lengths) EXPECT_EQ(scene.length(l.step), l.frames) << "step " << l.step;

  // Actor 3 hops back with sound $C8 as it comes 16 left of actor 2, and the
  // pause after each held hop counts from the first frame its machine is idle.
  const int hop_back = scene.begins[16] - 1;
  EXPECT_EQ(scene.at(hop_back).effect, 0xC8);
  EXPECT_EQ(first_frame(scene, 1, [](const Frame& f) { return f.effect == 0xC8; }), hop_back) << "the only request";
  struct Held {
    int step;
    uint8_t Frame::*hop;
  };
  for (const Held& h : {Held{16, &Frame::hop3}, Held{22, &Frame::hop2}, Held{26, &Frame::hop3}}) {
    SCOPED_TRACE(testing::Message() << "step " << h.step);
    const int idle = first_frame(scene, scene.begins[h.step], [&](const Frame& f) { return f.*h.hop == 0; });
    ASSERT_GT(idle, scene.begins[h.step]) << "the hop runs into the step";
    for (int frame = scene.begins[h.step]; frame <= idle; ++frame) EXPECT_EQ(scene.at(frame).timer, 0) << frame;
    EXPECT_EQ(scene.begins[h.step + 1] - 1, idle + 8);
  }

  // Step 23: actor 3's hop on the 8th frame, the pair's on the 16th while it
  // still runs.
  const int overlap = scene.begins[23];
  EXPECT_EQ(first_frame(scene, overlap, [](const Frame& f) { return f.hop3 != 0; }), overlap + 7);
  const Frame& last = scene.at(overlap + 15);
  EXPECT_NE(last.hop1, 0);
  EXPECT_NE(last.hop2, 0);
  EXPECT_NE(last.hop3, 0) << "the hops overlap";

  // The end: everyone walked out, the figure hidden at $B8, the pan done,
  // the script reset and the step list at the closing effect.
  EXPECT_EQ(memory(c, w_game_substate), 8);
  EXPECT_EQ(memory(c, w_scene_busy), 0);
  EXPECT_EQ(memory(c, w_script2_state), 0);
  EXPECT_EQ(memory(c, h_scroll_x), 0x60);
  EXPECT_EQ(memory(c, w_player_screen_x), 0xB8);
  EXPECT_EQ(memory(c, w_scene_player_anim), 0);
  for (const uint16_t record : {w_scene_actor1, w_scene_actor2, w_scene_actor3, w_scene_actor4, w_scene_actor5,
                                w_scene_actor6, w_scene_actor7}) {
    EXPECT_EQ(state_of(c, record), 0) << std::hex << record;
  }
  EXPECT_EQ(x_of(c, w_scene_actor3), 0xB8);
  expect_rom_code_translated(c);
}

}  // namespace
