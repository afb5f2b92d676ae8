// The closing sections shared by scenes 1, 3, 5 and 6 from fixture state on
// both engines: each step's calls in their order, the three object scripts
// following the cues their timelines post, the scripts played through, and
// the mover commands.

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "support/calls.h"
#include "support/closing_script_play.h"
#include "support/closing_section_frames.h"
#include "support/code_layout.h"
#include "support/fixtures.h"
#include "support/scene_play.h"
#include "support/scene_screens.h"

namespace {

constexpr uint8_t kBank = 0x16;
constexpr uint16_t kMoverSnippet = w_farcall_snippets;
constexpr uint16_t kBank13Movers = 0x6A8F;
// The neighbouring routines the steps call: the timelines, the raster
// machines and the drift, and the attachments of the player figure and
// actor 3.
constexpr uint16_t kTimeline1 = 0x721C, kTimeline2 = 0x73DC, kTimeline3 = 0x74D9, kTimeline4 = 0x75F1;
constexpr uint16_t kSplitBandMachine = 0x6C4F, kBandDrift = 0x6CF1, kBandScrollMachine = 0x6BFC;
constexpr uint16_t kActor3ByPlayer = 0x47E6, kPlayerOnActor2 = 0x486B, kActor3OnActor2 = 0x4891;

// One step's routines in the order it must reach them, and those it must not.
struct StepCalls {
  uint16_t step;
  uint8_t scene, section;
  std::vector<uint16_t> in_order, never;
};

TEST(SceneClosingSections, StepsRunTheirRoutinesInOrder) {
  const std::vector<uint16_t> figures_and_end = {run_scene_player, kActor3ByPlayer, kMoverSnippet,
                                                 kBank13Movers, scene_actor4_loops, scene_actor5_loops,
                                                 end_scene_section};
  const auto then = [](std::vector<uint16_t> first, const std::vector<uint16_t>& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
  };
  const StepCalls steps[] = {
      {closing_section_1, 1, 0, then({kTimeline1, kSplitBandMachine, run_closing_walk_script},
                                     figures_and_end), {}},
      {closing_section_2, 1, 1,
       {kTimeline2, kBandDrift, run_closing_carrier_script, scene_actor2_loops_2f,
        kPlayerOnActor2, kActor3OnActor2, end_scene_section},
       {kMoverSnippet, scene_actor4_loops, scene_actor5_loops}},
      {scene1_closing_section_3, 1, 2, then({kTimeline3, kSplitBandMachine, run_closing_walk_script},
                                            figures_and_end), {}},
      {closing_section_4, 1, 3, then({kTimeline4, kBandScrollMachine, run_closing_last_script,
                                      run_scene6_closing_walker}, figures_and_end),
       {run_scene_walker, scene_actor6_scene6}},
      {closing_section_4, 6, 3, then({kTimeline4, kBandScrollMachine, run_closing_last_script,
                                      run_scene_walker, scene_actor6_scene6}, figures_and_end), {}},
  };
  for (const StepCalls& s : steps) {
    SCOPED_TRACE(testing::Message() << std::hex << "step " << s.step << " scene " << int(s.scene));
    Machines m(QV_TEST_COLOUR);
    std::vector<uint16_t> stops = s.in_order;
    stops.insert(stops.end(), s.never.begin(), s.never.end());
    const StoppedCall call = call_on_both(m, s.step, [&](QVContext* c) { closing_frame(c, s.scene, s.section); }, stops);
    uint64_t previous = 0;
    for (const uint16_t at : s.in_order) {
      const Stop& stop = call.at(at);
      EXPECT_GT(stop.cycles, previous) << std::hex << at << " out of order";
      previous = stop.cycles;
    }
    // The snippet runs the movers with bank 13 mapped.
    if (std::count(s.in_order.begin(), s.in_order.end(), kBank13Movers)) {
      EXPECT_EQ(call.at(kBank13Movers).rom_bank, 0x13);
    }
    for (const uint16_t at : s.never) {
      for (const Stop& stop : call.stops) {
        if (stop.address == at) {
          EXPECT_FALSE(stop.reached) << std::hex << at;
        }
      }
    }
    expect_rom_code_translated(m.dispatched.get());
  }
}

// The script state after one frame of its head with a cue posted.
struct CueCase {
  uint16_t script;
  uint8_t section, state, cue, next_state;
  uint8_t movers = 0;  // both movers' state afterwards
};

// Each cue wait against the cue its section's timeline posts before the
// awaited one and against its own: section 1 posts 1, 2, 3, 0; section 2 1,
// 2, 3, 0; section 3 1, 2, 8, 3, 0; section 4 1, 2, 7, 9, 5, 3, 6, 0, and its
// raster machine posts 4 after cue 7.
TEST(SceneClosingSections, ScriptsFollowTheirSectionsCues) {
  const uint16_t walk = run_closing_walk_script, carrier = run_closing_carrier_script,
                 last = run_closing_last_script;
  const CueCase cases[] = {
      {walk, 0, 1, 1, 1},          {walk, 0, 1, 2, 2},          {walk, 0, 4, 2, 4},
      {walk, 0, 4, 3, 5},          {walk, 0, 5, 3, 6},          {walk, 0, 7, 0, 7},
      {carrier, 1, 1, 0, 1},       {carrier, 1, 1, 1, 2},       {carrier, 1, 10, 0, 10},
      {walk, 2, 1, 1, 1},          {walk, 2, 1, 2, 2},          {walk, 2, 4, 8, 4},
      {walk, 2, 4, 3, 5},          {walk, 2, 5, 3, 5},          {walk, 2, 5, 0, 6, 0x11},
      {last, 3, 0x01, 0, 0x01},    {last, 3, 0x01, 1, 0x02},    {last, 3, 0x05, 7, 0x05},
      {last, 3, 0x05, 4, 0x06},    {last, 3, 0x08, 4, 0x08},    {last, 3, 0x08, 9, 0x09},
      {last, 3, 0x0B, 9, 0x0B},    {last, 3, 0x0B, 5, 0x0C},    {last, 3, 0x11, 5, 0x11},
      {last, 3, 0x11, 3, 0x12},    {last, 3, 0x13, 0, 0x13},
  };
  for (const CueCase& k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "script " << k.script << " section " << int(k.section) << " state "
                                    << int(k.state) << " cue " << int(k.cue));
    Machines m(QV_TEST_MONOCHROME);
    call_on_both(m, k.script, [&](QVContext* c) {
      closing_frame(c, 1, k.section);
      memory(c, w_scene_cue) = k.cue;
      put(c, w_script_state, {k.state, 0x10});
      put(c, w_player_screen_y, {0x48, 0x80});
    }, {});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, w_script_state), k.next_state);
    expect_bytes(c, {{w_actor4_mover_state, k.movers}, {w_actor5_mover_state, k.movers}});
    expect_rom_code_translated(c);
  }
}

// What the scripts' checks read when each state's first frame begins.
const std::vector<uint16_t> kScriptBytes = {w_player_screen_y,    w_player_screen_x,     w_scene_actor_2,
                                            w_scene_actor_2 + 1,  w_scene_actor_2 + 6,   w_actor2_motion_count,
                                            w_actor4_mover_state, w_actor5_mover_state};

// Sections 1 and 3: placed at ($48, $C0), the figure waits for cue 2, walks
// left every 4th frame to x $50, waits for cue 3, and in section 3 for cue 0
// to start both movers on $11, then walks on until x has wrapped to $F0.
TEST(SceneClosingSections, WalkScriptLeadsThePlayerFigureOutToTheLeft) {
  for (const int section : {0, 2}) {
    SCOPED_TRACE(testing::Message() << "section " << section);
    std::map<uint8_t, uint8_t> cues = {{1, 2}, {4, 3}};
    if (section == 2) cues[5] = 0;
    ScriptPlay run(closing_frame, run_closing_walk_script, 1, uint8_t(section), cues, kScriptBytes);
    on_both(run.m, [](QVContext* c) { memory(c, w_scene_cue) = 1; });
    run.run_to(7);
    const ScriptStepFrames& f = run.steps;
    EXPECT_EQ(run.bc_of(send_xqv_command_c, 0) & 0xFF, 0x17);
    EXPECT_EQ(run.at_start(1, w_player_screen_y), 0x48);
    EXPECT_EQ(run.at_start(1, w_player_screen_x), 0xC0);
    EXPECT_EQ(f.length(1), 3) << "cue 1 does not end the wait for cue 2";
    EXPECT_EQ(run.bc_of(set_scene_actor3_stills, 2), 0x0100);
    EXPECT_EQ(run.bc_of(start_player_animation, 2), 0x2308);
    expect_bytes(run.c(), {{w_actor3_follow, 1}, {w_player_sfx_mute, 1}});
    EXPECT_EQ(f.length(3), paced_frames(f.first[3], 0xC0 - 0x50, 4));
    EXPECT_EQ(run.at_start(4, w_player_screen_x), 0x50);
    EXPECT_EQ(f.length(4), 3);
    EXPECT_EQ(f.length(5), section == 2 ? 3 : 1);
    EXPECT_EQ(run.at_start(6, w_actor4_mover_state), section == 2 ? 0x11 : 0);
    EXPECT_EQ(run.at_start(6, w_actor5_mover_state), section == 2 ? 0x11 : 0);
    EXPECT_EQ(f.length(6), paced_frames(f.first[6], uint8_t(run.at_start(6, w_player_screen_x) - 0xF0), 4));
    EXPECT_EQ(run.bc_of(start_player_animation, 6), 0x0000);
    for (int i = 0; i < 40; ++i) run.play_frame();
    expect_bytes(run.c(), {{w_script_state, 7}, {w_player_screen_x, 0xF0}});
  }
}

int8_t table_sum(uint16_t table, int entries) {
  int sum = 0;
  for (int i = 0; i < entries; ++i) sum += int8_t(rom_byte(kBank, uint32_t(table + i)));
  return int8_t(sum);
}

// Section 2: actor 2 at ($78, $C0) takes the figure and actor 3 on board after
// cue 1 and $78 frames, glides left every 16th frame to x $A0, runs its
// three motion tables ($18, $30, $30 steps, one each 16th frame of the
// state, one pixel left with each) around a glide to $40, and leaves to the
// left until x reads $F0.
TEST(SceneClosingSections, CarrierScriptFliesItsTablesBetweenGlides) {
  ScriptPlay run(closing_frame, run_closing_carrier_script, 1, 1, {{1, 1}}, kScriptBytes);
  run.run_to(10);
  const ScriptStepFrames& f = run.steps;
  EXPECT_EQ(run.bc_of(send_xqv_command_b, 0) >> 8, 3);
  EXPECT_EQ(run.at_start(1, w_scene_actor_2), 0x78);
  EXPECT_EQ(run.at_start(1, w_scene_actor_2 + 1), 0xC0);
  EXPECT_EQ(f.length(1), 3);
  EXPECT_EQ(f.length(2), 0x78);
  EXPECT_EQ(run.bc_of(set_scene_actor2_loops_2f, 3), 0x0108);
  EXPECT_EQ(run.bc_of(set_scene_actor3_stills, 3), 0x0100);
  EXPECT_EQ(run.bc_of(start_player_animation, 3), 0x3000);
  expect_bytes(run.c(), {{w_actor3_follow, 1}, {w_player_rides_actor2, 1}});
  EXPECT_EQ(f.length(4), paced_frames(f.first[4], 0x20, 16));
  struct Table {
    uint8_t state;
    uint16_t table;
    int steps;
  };
  for (const Table& t : {Table{5, closing_carrier_descend_steps, 0x18}, Table{6, closing_carrier_rise_steps, 0x30},
                         Table{8, closing_carrier_last_steps, 0x30}}) {
    SCOPED_TRACE(int(t.state));
    EXPECT_EQ(run.at_start(t.state, w_actor2_motion_count), t.steps);
    EXPECT_EQ(f.length(t.state), 16 * t.steps) << "a step in the state's 16th frame and every 16th after";
    EXPECT_EQ(run.at_start(t.state + 1, w_scene_actor_2),
              uint8_t(run.at_start(t.state, w_scene_actor_2) + table_sum(t.table, t.steps)));
    EXPECT_EQ(run.at_start(t.state + 1, w_scene_actor_2 + 1),
              uint8_t(run.at_start(t.state, w_scene_actor_2 + 1) - t.steps));
    EXPECT_EQ(run.at_start(t.state + 1, w_scene_actor_2 + 6), 1) << "outside scene 6 actor 2 keeps its state";
  }
  EXPECT_EQ(run.at_start(7, w_scene_actor_2 + 1), 0xA0 - 0x18 - 0x30);
  EXPECT_EQ(run.at_start(8, w_scene_actor_2 + 1), 0x40);
  EXPECT_EQ(run.at_start(10, w_scene_actor_2 + 1), 0xF0);
  EXPECT_EQ(f.length(9), paced_frames(f.first[9], 0x20, 16)) << "from x $10 to $F0";
}

// Section 4: placed at ($78, $E0), the movers start programme 1 after cue 1
// and $F0 + $78 frames, again $78 frames after cue 4, $11 $78 frames after
// cue 9; on cue 5 the figure walks right every frame to x $68 with actor 3,
// poses after $78 frames, stands once the one-shot pose has chained, $20
// frames later, and on cue 3 the movers start $14.
TEST(SceneClosingSections, LastScriptStartsTheMoversAndPosesTheFigure) {
  ScriptPlay run(closing_frame, run_closing_last_script, 1, 3, {{0x01, 1}, {0x05, 4}, {0x08, 9}, {0x0B, 5}, {0x11, 3}},
                 kScriptBytes);
  run.hook = [](QVContext* c, uint8_t state, int in_state) {
    // The movers end each programme before the next command.
    if (state == 0x04 || state == 0x07 || state == 0x0A || state == 0x12) {
      put(c, w_actor4_mover_state, {0, 0});
    }
    // The pose plays for five frames, then chains to its follower.
    if (state == 0x0F) memory(c, w_scene_player_anim_timer) = in_state < 6 ? 5 : 0;
  };
  run.run_to(0x13);
  const ScriptStepFrames& f = run.steps;
  EXPECT_EQ(run.bc_of(send_xqv_command_c, 0) & 0xFF, 0x18);
  EXPECT_EQ(run.at_start(1, w_player_screen_y), 0x78);
  EXPECT_EQ(run.at_start(1, w_player_screen_x), 0xE0);
  for (const int wait : {0x01, 0x05, 0x08, 0x0B, 0x11}) EXPECT_EQ(f.length(wait), 3) << wait;
  EXPECT_EQ(f.length(0x02), 0xF0);
  for (const int wait : {0x03, 0x06, 0x09}) EXPECT_EQ(f.length(wait), 0x78) << wait;
  struct Command {
    uint8_t state, programme;
  };
  for (const Command& k : {Command{0x04, 1}, Command{0x07, 1}, Command{0x0A, 0x11}, Command{0x12, 0x14}}) {
    EXPECT_EQ(f.length(k.state), 1);
    EXPECT_EQ(run.at_start(k.state + 1, w_actor4_mover_state), k.programme) << int(k.state);
    EXPECT_EQ(run.at_start(k.state + 1, w_actor5_mover_state), k.programme) << int(k.state);
  }
  EXPECT_EQ(run.bc_of(set_scene_actor3_stills, 0x0C), 0x0100);
  EXPECT_EQ(run.bc_of(start_player_animation, 0x0C), 0x2208);
  EXPECT_EQ(f.length(0x0D), 0x88) << "from x $E0 to $68";
  EXPECT_EQ(run.bc_of(start_player_animation, 0x0D), 0x2000);
  EXPECT_EQ(f.length(0x0E), 0x78);
  EXPECT_EQ(run.bc_of(start_player_animation, 0x0E), 0x2804);
  EXPECT_EQ(f.length(0x0F), 6) << "waits while the pose plays";
  EXPECT_EQ(f.length(0x10), 0x20);
  EXPECT_EQ(run.bc_of(start_player_animation, 0x10), 0x0000);
  expect_bytes(run.c(), {{w_actor3_follow, 2}, {w_player_sfx_mute, 1}, {w_actor6_mover_state, 0},
                         {w_player_screen_x, 0x68}});
}

// One frame of a script head from state STATE with the fixture; the state
// after it and the BC with which it reached the stop, if it did.
struct OneFrame {
  uint16_t head;
  uint8_t scene, state, timer, tick;
  std::function<void(QVContext*)> fixture;
  uint8_t next_state;
  std::vector<ByteAt> bytes;
  uint16_t stop = 0, stop_bc = 0;
};

// Scene 6's branches, the walks' unsigned and exact x tests, and the table
// states acting only on every 16th frame of their timer.
TEST(SceneClosingSections, ScriptStatesBranchOnSceneAndCoordinates) {
  const auto x_at = [](uint8_t x) { return [x](QVContext* c) { memory(c, w_player_screen_x) = x; }; };
  const auto actor2_ending = [](QVContext* c) {
    put(c, w_actor2_motion_count, {1, 0x40, 0x80});
    memory(c, w_scene_actor_2 + 6) = 1;
  };
  const OneFrame cases[] = {
      {run_closing_walk_script, 6, 2, 0, 0, {}, 3, {{w_actor3_follow, 1}}, start_player_animation, 0x2908},
      {run_closing_walk_script, 1, 3, 0, 4, x_at(0x51), 4, {{w_player_screen_x, 0x50}}},
      {run_closing_walk_script, 1, 3, 0, 5, x_at(0x51), 3, {{w_player_screen_x, 0x51}}},
      {run_closing_walk_script, 1, 3, 0, 5, x_at(0x00), 4, {{w_player_screen_x, 0x00}}},
      {run_closing_walk_script, 1, 3, 0, 5, x_at(0x81), 3, {{w_player_screen_x, 0x81}}},
      {run_closing_walk_script, 1, 6, 0, 4, x_at(0xF1), 7, {{w_player_screen_x, 0xF0}}},
      {run_closing_walk_script, 1, 6, 0, 5, x_at(0xF1), 6, {{w_player_screen_x, 0xF1}}},
      {run_closing_walk_script, 1, 6, 0, 4, x_at(0xF0), 6, {{w_player_screen_x, 0xEF}}},
      {run_closing_carrier_script, 1, 5, 0x0E, 0, actor2_ending, 5, {{w_actor2_motion_count, 1}}},
      {run_closing_carrier_script, 1, 5, 0x0F, 0, actor2_ending, 6,
       {{w_actor2_motion_count, 0x30}, {w_scene_actor_2 + 1, 0x7F}, {w_scene_actor_2 + 6, 1}}},
      {run_closing_carrier_script, 6, 5, 0x0F, 0, actor2_ending, 6,
       {{w_actor2_motion_count, 0x30}, {w_scene_actor_2 + 6, 2}, {w_scene_actor_2 + 5, 8}},
       set_scene_actor2_loops_2f, 0x0208},
      {run_closing_carrier_script, 6, 6, 0x0F, 0, actor2_ending, 7,
       {{w_actor2_motion_count, 0x30}, {w_scene_actor_2 + 6, 1}, {w_scene_actor_2 + 5, 8}},
       set_scene_actor2_loops_2f, 0x0108},
      {run_closing_last_script, 1, 0x10, 0x1F, 0, {}, 0x11, {{w_actor6_mover_state, 0}}},
      {run_closing_last_script, 6, 0x10, 0x1E, 0, {}, 0x10, {{w_actor6_mover_state, 0}}},
      {run_closing_last_script, 6, 0x10, 0x1F, 0, {}, 0x11, {{w_actor6_mover_state, 3}},
       start_player_animation, 0x0000},
  };
  for (const OneFrame& k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "script " << k.head << " scene " << int(k.scene) << " state "
                                    << int(k.state) << " timer " << int(k.timer));
    Machines m(QV_TEST_COLOUR);
    std::vector<uint16_t> stops;
    if (k.stop) stops.push_back(k.stop);
    const StoppedCall call = call_on_both(m, k.head, [&](QVContext* c) {
      closing_frame(c, k.scene, 0);
      put(c, w_script_state, {k.state, k.timer});
      memory(c, h_frame_tick) = k.tick;
      if (k.fixture) k.fixture(c);
    }, stops);
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, w_script_state), k.next_state);
    expect_bytes(c, k.bytes);
    if (k.stop) {
      EXPECT_EQ(call.at(k.stop).bc, k.stop_bc);
    }
    expect_rom_code_translated(c);
  }
}

// The mover commands start their movers' programmes; the waits pass only once
// their mover is idle.
TEST(SceneClosingSections, MoverCommandsStartAndAwaitTheMovers) {
  struct Command {
    uint16_t entry;
    uint8_t mover_a, mover_b;  // before
    uint8_t next_state, after_a, after_b;
  };
  const Command commands[] = {
      {start_both_movers_1, 0, 0, 5, 1, 1},         {start_mover_a_11, 0, 7, 5, 0x11, 7},
      {start_both_movers_11, 0, 0, 5, 0x11, 0x11},  {start_both_movers_14, 0, 0, 5, 0x14, 0x14},
      {wait_mover_a_idle, 1, 0, 4, 1, 0},           {wait_mover_a_idle, 0, 1, 5, 0, 1},
      {wait_mover_b_idle, 0, 0x11, 4, 0, 0x11},     {wait_mover_b_idle, 0x11, 0, 5, 0x11, 0},
  };
  for (const Command& k : commands) {
    SCOPED_TRACE(testing::Message() << std::hex << k.entry << " " << int(k.mover_a) << " " << int(k.mover_b));
    Machines m(QV_TEST_MONOCHROME);
    call_on_both(m, k.entry, [&](QVContext* c) {
      closing_frame(c, 1, 0);
      put(c, w_script_state, {4, 0x33});
      put(c, w_actor4_mover_state, {k.mover_a, k.mover_b});
    }, {});
    QVContext* c = m.dispatched.get();
    expect_bytes(c, {{w_script_state, k.next_state}, {w_script_timer, uint8_t(k.next_state == 5 ? 0 : 0x33)},
                     {w_actor4_mover_state, k.after_a}, {w_actor5_mover_state, k.after_b}});
    expect_rom_code_translated(c);
  }
}

}  // namespace
