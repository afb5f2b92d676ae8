// Scene 3's and scene 4's own closing sections from fixture state on both
// engines: each step's calls in their order, the scripts played through with
// their cues, the branches on w_scene_section and w_scene_select, the
// bobbing pair and the jump back of section 4.

#include <map>
#include <vector>

#include "support/calls.h"
#include "support/closing_script_play.h"
#include "support/code_layout.h"
#include "support/fixtures.h"
#include "support/scene_play.h"
#include "support/scene_screens.h"

namespace {

constexpr uint8_t kBank = 0x16;
constexpr uint16_t kMoverSnippet = w_farcall_snippets;

// A frame of a closing section of scene SCENE, section SECTION (0-3): bank 16
// mapped, WRAM bank 1, the section running, the movers' far call in RAM as
// the closing screen's loader leaves it, no sound requested.
void closing_frame(QVContext* c, uint8_t scene, uint8_t section) {
  map_rom_bank(c, kBank);
  qv_write8(c, 0xFF70, 1);
  put(c, h_sfx_request, {0xFF, 0x00});
  memory(c, w_scene_select) = scene;
  memory(c, w_scene_section) = section;
  memory(c, w_scene_busy) = 1;
  const std::vector<uint8_t> snippet = rom_bytes_of(kBank, motion_snippet, 20);
  for (size_t i = 0; i < snippet.size(); ++i) memory(c, uint16_t(kMoverSnippet + i)) = snippet[i];
}

TEST(SceneClosingSections3And4, StepsRunTheirRoutinesInOrder) {
  struct StepCalls {
    uint16_t step;
    uint8_t scene, section;
    std::vector<uint16_t> in_order, never;
  };
  const std::vector<uint16_t> scene3_end = {run_scene_player, hold_actor3_by_player, kMoverSnippet, end_scene_section};
  const std::vector<uint16_t> scene4_end = {kMoverSnippet, end_scene_section};
  const auto then = [](std::vector<uint16_t> first, const std::vector<uint16_t>& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
  };
  const StepCalls steps[] = {
      {scene3_closing_section_1, 3, 0, then({0x721C, run_scene3_rise_script}, scene3_end), {}},
      {scene3_closing_section_2, 3, 1, then({0x73DC, 0x6CA1, run_scene3_climb_script}, scene3_end), {}},
      {shared_closing_section_3, 5, 2, then({0x74D9, 0x6C78, run_scene3_crossing_script}, scene3_end), {}},
      {scene4_closing_section_1, 4, 0,
       then({0x721C, 0x6CFF, run_scene4_bob_script, scene4_bob_pair, 0x4737, 0x474F}, scene4_end),
       {run_scene_player}},
      {scene4_closing_section_2, 4, 1, then({0x73DC, 0x6CC8, run_scene4_bob_script, scene4_bob_pair}, scene4_end),
       {run_scene_player}},
      {scene4_closing_section_3, 4, 2, then({0x74D9, 0x6C4F, run_scene4_bob_script, scene4_bob_pair}, scene4_end),
       {run_scene_player}},
      {scene4_closing_section_4, 4, 3,
       then({0x75F1, 0x6BBE, run_scene4_walkers_script, 0x453C, 0x459F, 0x45A9}, scene4_end),
       {run_scene_player, scene4_bob_pair}},
  };
  for (const StepCalls& s : steps) {
    SCOPED_TRACE(testing::Message() << std::hex << "step " << s.step);
    Machines m(QV_TEST_COLOUR);
    std::vector<uint16_t> stops = s.in_order;
    stops.insert(stops.end(), s.never.begin(), s.never.end());
    const StoppedCall call = call_on_both(m, s.step, [&](QVContext* c) { closing_frame(c, s.scene, s.section); }, stops);
    uint64_t previous = 0;
    for (const uint16_t at : s.in_order) {
      EXPECT_GT(call.at(at).cycles, previous) << std::hex << at << " out of order";
      previous = call.at(at).cycles;
    }
    for (const Stop& stop : call.stops) {
      for (const uint16_t at : s.never) {
        if (stop.address == at) {
          EXPECT_FALSE(stop.reached) << std::hex << at;
        }
      }
    }
    expect_rom_code_translated(m.dispatched.get());
  }
}

const std::vector<uint16_t> kPlayerAndScroll = {w_player_screen_y, w_player_screen_x, w_raster_main_scy_src,
                                                w_actor4_mover_state, w_actor5_mover_state};

// Section 1: placed at ($40, $C0) with command 3, the figure takes its object
// after cue 2 and $F0 frames, walks left to x $50, the view's source sinks
// every 8th frame below $39, then the figure rises every 8th frame to y 0.
TEST(SceneClosingSections3And4, Scene3FirstSectionRisesToTheTopEdge) {
  ScriptPlay run(closing_frame, run_scene3_rise_script, 3, 0, {{1, 2}}, kPlayerAndScroll);
  on_both(run.m, [](QVContext* c) { memory(c, w_raster_main_scy_src) = 0x48; });
  run.run_to(7);
  const ScriptStepFrames& f = run.steps;
  EXPECT_EQ(run.bc_of(send_xqv_command_b, 0) >> 8, 3);
  EXPECT_EQ(run.at_start(1, w_player_screen_y), 0x40);
  EXPECT_EQ(run.at_start(1, w_player_screen_x), 0xC0);
  EXPECT_EQ(f.length(1), 3);
  EXPECT_EQ(f.length(2), 0xF0);
  EXPECT_EQ(run.bc_of(set_scene_actor3_stills, 3), 0x0100);
  EXPECT_EQ(run.bc_of(start_player_animation, 3), 0x1C04);
  expect_bytes(run.c(), {{w_actor3_follow, 3}, {w_player_screen_y, 0}, {w_raster_main_scy_src, 0x38}});
  EXPECT_EQ(run.at_start(5, w_player_screen_x), 0x50);
  EXPECT_EQ(f.length(5), paced_frames(f.first[5], 0x48 - 0x38, 8));
  EXPECT_EQ(run.at_start(6, w_player_screen_y), 0x40);
}

// Section 2: placed at ($B0, $50), no command; after cue 1 and $78 frames the
// view's source sinks to exactly $C0, after $F0 frames the
// figure takes its object and climbs below $61, $3C frames later the band
// layout 4, on cue 3 the walk off to the left ends at x $F0.
TEST(SceneClosingSections3And4, Scene3SecondSectionClimbsAndWalksOff) {
  ScriptPlay run(closing_frame, run_scene3_climb_script, 3, 1, {{1, 1}, {9, 3}}, kPlayerAndScroll);
  on_both(run.m, [](QVContext* c) { memory(c, w_raster_main_scy_src) = 0xC4; });
  run.run_to(11);
  const ScriptStepFrames& f = run.steps;
  EXPECT_EQ(run.bc_of(send_xqv_command_b, 0), -1);
  EXPECT_EQ(run.bc_of(send_xqv_command_c, 0), -1);
  EXPECT_EQ(run.at_start(1, w_player_screen_y), 0xB0);
  EXPECT_EQ(run.at_start(1, w_player_screen_x), 0x50);
  EXPECT_EQ(f.length(2), 0x78);
  EXPECT_EQ(run.at_start(4, w_raster_main_scy_src), 0xC0);
  EXPECT_EQ(f.length(4), 0xF0);
  EXPECT_EQ(run.bc_of(start_player_animation, 5), 0x1C04);
  EXPECT_EQ(run.at_start(7, w_player_screen_y), 0x60);
  EXPECT_EQ(f.length(7), 0x3C);
  EXPECT_EQ(memory(run.c(), w_raster_band_mode), 4);
  EXPECT_EQ(f.length(9), 3);
  EXPECT_EQ(run.bc_of(start_player_animation, 10), 0x0000);
  EXPECT_EQ(memory(run.c(), w_player_screen_x), 0xF0);
}

// Section 3 of scenes 3 and 5: placed at x $C0, y $30 or 24 lower in scene 5,
// with command 3; after cue 2 the figure takes its object and walks left; on
// cue 0 after cue 3 mover B starts $11, in scene 5 mover A too.
TEST(SceneClosingSections3And4, SharedThirdSectionDiffersByScene) {
  for (const uint8_t scene : {3, 5}) {
    SCOPED_TRACE(int(scene));
    ScriptPlay run(closing_frame, run_scene3_crossing_script, scene, 2, {{1, 2}, {4, 3}, {5, 0}}, kPlayerAndScroll);
    run.run_to(7);
    EXPECT_EQ(run.bc_of(send_xqv_command_b, 0) >> 8, 3);
    EXPECT_EQ(run.at_start(1, w_player_screen_y), scene == 5 ? 0x48 : 0x30);
    EXPECT_EQ(run.at_start(1, w_player_screen_x), 0xC0);
    EXPECT_EQ(run.bc_of(start_player_animation, 2), 0x1C04);
    EXPECT_EQ(run.at_start(4, w_player_screen_x), 0x50);
    EXPECT_EQ(run.steps.length(5), 3) << "cue 3 does not start the movers";
    EXPECT_EQ(run.at_start(6, w_actor5_mover_state), 0x11);
    EXPECT_EQ(run.at_start(6, w_actor4_mover_state), scene == 5 ? 0x11 : 0);
    EXPECT_EQ(memory(run.c(), w_player_screen_x), 0xF0);
  }
}

// The bobbing pair on one frame: the offset of the cycle's step only on every
// 8th frame, added to actor 3's y and taken from actor 6's; actor 6 takes
// actor 3's x every frame.
TEST(SceneClosingSections3And4, BobbingPairMovesEveryEighthFrame) {
  struct Bob {
    uint8_t tick, count;
  };
  for (const Bob& k : {Bob{8, 0x00}, Bob{0x10, 0x13}, Bob{0x18, 0xFF}, Bob{9, 0x06}, Bob{0x0F, 0x0C}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(k.tick) << " " << int(k.count));
    Machines m(QV_TEST_MONOCHROME);
    call_on_both(m, scene4_bob_pair, [&](QVContext* c) {
      closing_frame(c, 4, 0);
      memory(c, h_frame_tick) = k.tick;
      memory(c, w_actor3_motion_count) = k.count;
      put(c, w_scene_actor_3, {0x56, 0x77});
      put(c, w_scene_actor_6, {0x68, 0x20});
    }, {});
    const bool moves = (k.tick & 7) == 0;
    const int8_t offset = moves ? int8_t(rom_byte(kBank, uint32_t(scene4_bob_offsets + (k.count & 0x0F)))) : 0;
    expect_bytes(m.dispatched.get(), {{w_actor3_motion_count, uint8_t(k.count + (moves ? 1 : 0))},
                                      {w_scene_actor_3, uint8_t(0x56 + offset)},
                                      {w_scene_actor_6, uint8_t(0x68 - offset)},
                                      {w_scene_actor_6 + 1, 0x77}});
    expect_rom_code_translated(m.dispatched.get());
  }
}

const std::vector<uint16_t> kBobbers = {w_scene_actor_3, w_scene_actor_3 + 1, w_scene_actor_6,
                                        w_actor4_mover_state, w_actor5_mover_state};

// The shared script of sections 1 to 3 by w_scene_section: the command, the
// start height, the partner, the early movers and the wait for cue 0.
TEST(SceneClosingSections3And4, BobScriptDiffersOnlyBySection) {
  for (const uint8_t section : {0, 1, 2}) {
    SCOPED_TRACE(int(section));
    std::map<uint8_t, uint8_t> cues = {{1, 2}, {6, 3}};
    if (section) cues[7] = 0;
    ScriptPlay run(closing_frame, run_scene4_bob_script, 4, section, cues, kBobbers);
    run.run_to(9);
    const ScriptStepFrames& f = run.steps;
    EXPECT_EQ(run.bc_of(send_xqv_command_c, 0) & 0xFF, section == 2 ? 0x17 : 0xFF);
    EXPECT_EQ(run.bc_of(send_xqv_command_b, 0) >> 8, section == 2 ? -1 : 3);
    EXPECT_EQ(run.at_start(1, w_scene_actor_3), section == 1 ? 0x7E : 0x56);
    EXPECT_EQ(run.at_start(1, w_scene_actor_3 + 1), 0xC0);
    EXPECT_EQ(run.at_start(1, w_scene_actor_6), 0x68);
    EXPECT_EQ(run.bc_of(set_scene_actor3_scene4, 2), 0x0100);
    EXPECT_EQ(run.bc_of(set_scene_actor6_scene4, 2), section == 0 ? 0x0100 : -1);
    EXPECT_EQ(run.at_start(4, w_scene_actor_3 + 1), 0x58);
    EXPECT_EQ(f.length(4), 0x78);
    EXPECT_EQ(run.at_start(6, w_actor4_mover_state), section == 2 ? 1 : 0);
    EXPECT_EQ(run.at_start(6, w_actor5_mover_state), section == 2 ? 1 : 0);
    EXPECT_EQ(f.length(7), section ? 3 : 1);
    EXPECT_EQ(run.at_start(8, w_actor4_mover_state), section ? 0x11 : 0);
    EXPECT_EQ(run.at_start(8, w_actor5_mover_state), section ? 0x11 : 0);
    EXPECT_EQ(memory(run.c(), w_scene_actor_3 + 1), 0xF0);
  }
}

const std::vector<uint16_t> kWalkers = {w_scene_actor_0 + 1, w_scene_actor_1 + 1, w_scene_actor_2,
                                        w_scene_actor_2 + 1, w_actor4_mover_state, w_actor5_mover_state};

// Section 4: the pair walks in through the wrap of x and stops with actor 1
// at $48 (actor 0 $18 further right), walks on out at $C0; the third figure
// walks to $A8, jumps 36 frames and 36 pixels back, lands after $10 frames
// and walks out at $C0.
TEST(SceneClosingSections3And4, WalkersScriptWalksAndJumpsBack) {
  ScriptPlay run(closing_frame, run_scene4_walkers_script, 4, 3, {{1, 1}, {5, 4}, {18, 3}}, kWalkers);
  run.run_to(26);
  const ScriptStepFrames& f = run.steps;
  EXPECT_EQ(run.bc_of(send_xqv_command_c, 0) & 0xFF, 0x18);
  EXPECT_EQ(run.at_start(1, w_scene_actor_2), 0x88);
  EXPECT_EQ(run.at_start(1, w_scene_actor_0 + 1), 0xF0);
  EXPECT_EQ(run.at_start(1, w_scene_actor_1 + 1), 0xD8);
  EXPECT_EQ(run.at_start(5, w_actor4_mover_state), 0x11);
  EXPECT_EQ(run.at_start(9, w_actor4_mover_state), 1);
  EXPECT_EQ(run.at_start(9, w_actor5_mover_state), 1);
  EXPECT_EQ(run.bc_of(set_scene_actor0_walker_2f, 11), 0x0508);
  EXPECT_EQ(run.bc_of(set_scene_actor1_walker_2f, 11), 0x0508);
  EXPECT_EQ(run.at_start(13, w_scene_actor_1 + 1), 0x48);
  EXPECT_EQ(run.at_start(13, w_scene_actor_0 + 1), 0x60);
  EXPECT_EQ(run.bc_of(set_scene_actor1_walker_2f, 12), 0x0400);
  EXPECT_EQ(run.at_start(16, w_scene_actor_1 + 1), 0xC0);
  EXPECT_EQ(run.bc_of(set_scene_actor0_walker_2f, 15), 0x0000);
  EXPECT_EQ(run.at_start(18, w_actor4_mover_state), 0x11);
  EXPECT_EQ(run.bc_of(set_scene_actor2_walker_2f, 19), 0x0708);
  EXPECT_EQ(run.at_start(21, w_scene_actor_2 + 1), 0xA8);
  EXPECT_EQ(run.bc_of(set_scene_actor2_walker_2f, 20), 0x0600);
  EXPECT_EQ(f.length(21), 36);
  EXPECT_EQ(run.at_start(22, w_scene_actor_2 + 1), 0xA8 - 36);
  EXPECT_EQ(run.at_start(22, w_scene_actor_2), 0x88) << "the jump lands where it rose";
  EXPECT_EQ(f.length(22), 0x10);
  EXPECT_EQ(run.bc_of(set_scene_actor2_walker_2f, 22), 0x0400);
  EXPECT_EQ(run.bc_of(set_scene_actor2_walker_2f, 25), 0x0000);
  EXPECT_EQ(memory(run.c(), w_scene_actor_2 + 1), 0xC0);
}

}  // namespace
