// Scene 6's steps from fixture state on both engines: the first screen's
// walk, jump, cell change and rise of actor 0 played through; the second
// screen's drop of actor 3 caught on its landing; and the third closing
// section's calls, its colour request per model and its end, which cuts off
// what its script and the walker have not finished.

#include <algorithm>
#include <utility>
#include <vector>

#include "support/calls.h"
#include "support/code_layout.h"
#include "support/fixtures.h"
#include "support/scene_play.h"
#include "support/scene_screens.h"

namespace {

constexpr uint8_t kBank = 0x16;
constexpr uint8_t kFirstScreenStep = 0x06, kSecondScreenStep = 0x0C, kClosingSection3Step = 0x16;
constexpr int kMostFrames = 3000;
constexpr uint8_t kStartX = 0xE8, kStartY = 0x60, kActor0Y = 0x50;
constexpr int kState = 6;
constexpr uint16_t kTimeline3 = 0x74D9, kSplitBandMachine = 0x6C4F;

// Bank 16 mapped, the work area cleared as a screen load leaves it, with the
// jump machine's far call in RAM, the figure at the left edge and actor 0 at
// its placing.
void screen_loaded(QVContext* c) {
  map_rom_bank(c, kBank);
  for (uint16_t a = w_scene_request; a < kScreenWorkEnd; ++a) memory(c, a) = 0;
  const std::vector<uint8_t> snippet = rom_bytes_of(kBank, jump_machine_snippet, 20);
  for (size_t i = 0; i < snippet.size(); ++i) memory(c, uint16_t(w_farcall_snippets + i)) = snippet[i];
  memory(c, w_scene_busy) = 1;
  memory(c, w_scene_select) = 6;
  memory(c, w_player_screen_x) = kStartX;
  memory(c, w_player_screen_y) = kStartY;
  memory(c, w_scene_actor_0) = kActor0Y;
  memory(c, h_scroll_y) = 0xE0;
}

// What a frame of a screen left.
struct SceneFrame {
  uint8_t state, x, y, motion, jump, actor0_y, actor3_mover, shake;
  std::vector<uint8_t> queue;
  int effect;
};

SceneFrame scene_frame(QVContext* c) {
  return {memory(c, w_script_state), memory(c, w_player_screen_x), memory(c, w_player_screen_y),
          memory(c, w_player_motion), memory(c, w_player_jump_state), memory(c, w_scene_actor_0),
          memory(c, w_actor3_mover_state), memory(c, w_shake_flags),
          memory_bytes(c, w_vram_queue, w_vram_queue + 14), requested_sound_effect(c)};
}

struct PlayedScreen {
  int played;
  ScriptStepFrames steps;
  std::vector<SceneFrame> frames;
  const SceneFrame& at(int frame) const { return frames[size_t(frame - 1)]; }
};

PlayedScreen play_screen(Machines& m, uint16_t step, uint8_t substate) {
  PlayedScreen p;
  p.played = play_scene_step(m, step, substate, kMostFrames, screen_loaded, [&](QVContext* c, int frame) {
    p.steps.note(memory(c, w_script_state), frame + 1);
    p.frames.push_back(scene_frame(c));
  });
  return p;
}

std::vector<uint8_t> queued(uint16_t list) {
  std::vector<uint8_t> bytes = rom_bytes_of(kBank, list, 13);
  bytes.insert(bytes.begin(), 1);
  return bytes;
}

// The jump's half-way entry acts on the first of the two frames at count
// $10: the count the frame before read $10, the one before that did not;
// the cells of LIST are queued then.
void expect_jump_top_reached_once(const PlayedScreen& p, int entry, uint16_t list) {
  const int acted = p.steps.advanced_on(entry);
  EXPECT_EQ(p.at(acted - 1).motion, 0x10);
  EXPECT_NE(p.at(acted - 2).motion, 0x10);
  EXPECT_EQ(p.at(acted).queue, queued(list));
  EXPECT_EQ(p.at(acted).effect, 0x5D);
}

// The first screen: the walk from x $E8 wraps to $28 in 32 frames, the jump
// lasts 64 frames and lands at its start height, its top changes the cells,
// shows actor 0 and jolts the view; actor 0 rises from y $50 to $20 one
// pixel every 8 frames with sound $45 every 4th, the figure walks on to $78
// in 40 frames, and the section ends with the next screen selected.
TEST(SceneSixthScene, FirstScreenWalksJumpsAndRaisesActor0) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model == QV_TEST_COLOUR ? "colour" : "monochrome");
    Machines m(model);
    const PlayedScreen p = play_screen(m, scene6_section_1, kFirstScreenStep);
    const ScriptStepFrames& s = p.steps;
    EXPECT_EQ(s.length(2), 32);
    EXPECT_EQ(p.at(s.advanced_on(2)).x, 0x28);
    EXPECT_EQ(s.length(12), 40);
    EXPECT_EQ(p.at(s.advanced_on(12)).x, 0x78);

    expect_jump_top_reached_once(p, 5, scene6_cells_open);
    EXPECT_EQ(p.at(s.advanced_on(5)).shake, 0x10);
    EXPECT_EQ(std::count_if(p.frames.begin(), p.frames.end(), [](const SceneFrame& f) { return f.motion == 0x10; }),
              2) << "the count holds half-way for two frames";
    EXPECT_EQ(p.at(s.advanced_on(6)).y, kStartY);

    // The rise: $30 moves of 8 frames, sound $45 on its first frame and
    // every 4th after.
    EXPECT_EQ(s.length(9), 0x30 * 8);
    EXPECT_EQ(p.at(s.first[9]).shake & 0x02, 0x02) << "the vertical shake runs";
    for (int f = s.first[9]; f < s.first[10]; f += 4) ASSERT_EQ(p.at(f).effect, 0x45) << "frame " << f;
    EXPECT_EQ(p.at(s.advanced_on(9)).actor0_y, 0x20);

    QVContext* c = m.dispatched.get();
    EXPECT_EQ(p.played, s.first[17]);
    expect_bytes(c, {{w_game_substate, kFirstScreenStep + 1}, {w_screen_step, 1}, {w_shake_flags, 0},
                     {h_scroll_y, 0xE0}, {h_scroll_x, 0}, {w_scene_busy, 0}, {w_script_state, 0}});
  }
}

// The second screen: the same walk and jump with the other cells and both
// shakes; actor 3's landing value $0A, set by its machine for one call, is
// caught the frame after; the bounce's end puts the view back, and the
// figure jumps again before the section ends.
TEST(SceneSixthScene, SecondScreenCatchesActor3sLanding) {
  Machines m(QV_TEST_COLOUR);
  const PlayedScreen p = play_screen(m, scene6_section_2, kSecondScreenStep);
  const ScriptStepFrames& s = p.steps;
  EXPECT_EQ(s.length(2), 32);
  expect_jump_top_reached_once(p, 5, scene6_cells_closed);
  EXPECT_EQ(p.at(s.first[7]).shake, 0x03);
  EXPECT_EQ(p.at(s.first[10]).shake, 0) << "the shakes end at entry 9";

  const int landed = s.advanced_on(12);
  EXPECT_EQ(p.at(landed - 1).actor3_mover, 0x0A);
  EXPECT_NE(p.at(landed - 2).actor3_mover, 0x0A);
  EXPECT_EQ(p.at(landed).shake & 0x10, 0x10);
  EXPECT_EQ(p.at(s.advanced_on(13) - 1).actor3_mover, 0);
  EXPECT_EQ(s.length(14), 0x3C);
  EXPECT_EQ(p.at(s.advanced_on(15)).y, kStartY) << "the second jump lands where it began";

  QVContext* c = m.dispatched.get();
  EXPECT_EQ(p.played, s.first[22]);
  expect_bytes(c, {{w_game_substate, kSecondScreenStep + 1}, {w_scene_busy, 0}, {w_script_state, 0}});
}

// A frame of the third closing section with the script at STATE.
void closing_frame(QVContext* c, uint8_t state) {
  map_rom_bank(c, kBank);
  qv_write8(c, 0xFF70, 1);
  memory(c, w_scene_select) = 6;
  memory(c, w_scene_section) = 2;
  memory(c, w_game_substate) = kClosingSection3Step;
  memory(c, w_scene_busy) = 1;
  memory(c, w_script_state) = state;
  memory(c, w_script_timer) = 0;
  memory(c, w_kqv_effect) = 0;
  const std::vector<uint8_t> snippet = rom_bytes_of(kBank, motion_snippet, 20);
  for (size_t i = 0; i < snippet.size(); ++i) memory(c, uint16_t(w_farcall_snippets + i)) = snippet[i];
}

TEST(SceneSixthScene, ClosingSectionThreeRunsItsRoutinesInOrder) {
  Machines m(QV_TEST_COLOUR);
  const std::vector<uint16_t> order = {kTimeline3, kSplitBandMachine, scene6_closing_script,
                                       run_scene6_closing_walker, closing_section_figures, end_scene_section};
  const StoppedCall call = call_on_both(m, scene6_closing_section_3, [](QVContext* c) { closing_frame(c, 0); }, order);
  uint64_t previous = 0;
  for (const uint16_t at : order) {
    EXPECT_GT(call.at(at).cycles, previous) << std::hex << at << " out of order";
    previous = call.at(at).cycles;
  }
  expect_rom_code_translated(m.dispatched.get());
}

// On the colour model the script's second state requests the colour effect;
// on the monochrome model it only moves on.
TEST(SceneSixthScene, ClosingColoursOnTheColourModelOnly) {
  for (const auto& [model, effect] : {std::pair{QV_TEST_COLOUR, true}, std::pair{QV_TEST_MONOCHROME, false}}) {
    SCOPED_TRACE(model == QV_TEST_COLOUR ? "colour" : "monochrome");
    Machines m(model);
    const StoppedCall call =
        call_on_both(m, scene6_closing_script, [](QVContext* c) { closing_frame(c, 1); }, {run_colour_effect});
    EXPECT_EQ(call.stops[0].reached, effect);
    EXPECT_EQ(memory(m.dispatched.get(), w_script_state), 2);
  }
}

// The section ends by its timeline alone. While the timeline's window closes
// (its last step but one), the figure's walk left (script state 4) and
// actor 6's walk (walker state 2) go on; the end step clears w_scene_busy
// and in the same frame the section end cuts both off unfinished, so that
// actor 6 is no longer drawn, and takes the next step.
TEST(SceneSixthScene, ClosingSectionThreeEndsByItsTimelineCuttingOffTheWalks) {
  constexpr uint8_t kLastTimelineStep = 50, kScriptWalkingLeft = 4, kWalkerWalkingLeft = 2;
  constexpr uint16_t kActor6State = w_scene_actor_6 + 6;
  Machines m(QV_TEST_COLOUR);
  on_both(m, [](QVContext* c) {
    closing_frame(c, kScriptWalkingLeft);
    memory(c, w_player_screen_x) = 0xC0;
    put(c, w_timeline_step, {kLastTimelineStep - 1, 0});
    memory(c, w_actor6_mover_state) = kWalkerWalkingLeft;
    put(c, w_scene_actor_6, {0x58, 0x80});
    memory(c, kActor6State) = 3;
  });
  QVContext* c = m.dispatched.get();
  int frames = 0;
  const auto play_frame = [&] {
    ++frames;
    call_on_both(m, scene6_closing_section_3, [&](QVContext* x) { memory(x, h_frame_tick) = uint8_t(frames); }, {});
  };
  while (memory(c, w_timeline_step) != kLastTimelineStep && frames < 0x100) {
    play_frame();
    expect_bytes(c, {{w_game_substate, kClosingSection3Step}, {w_scene_busy, 1}, {w_script_state, kScriptWalkingLeft},
                     {w_actor6_mover_state, kWalkerWalkingLeft}, {kActor6State, 3}});
  }
  ASSERT_EQ(memory(c, w_timeline_step), kLastTimelineStep);
  EXPECT_GT(memory(c, w_player_screen_x), 0x51) << "the figure has not reached the end of its walk";
  EXPECT_NE(memory(c, uint16_t(w_scene_actor_6 + 1)), 0xF0) << "actor 6 has not reached the end of its walk";

  play_frame();
  expect_bytes(c, {{w_game_substate, kClosingSection3Step + 1}, {w_scene_busy, 0}, {w_scene_section, 3},
                   {w_script_state, 0}, {w_actor6_mover_state, 0}, {kActor6State, 0}, {w_timeline_step, 0}});
  expect_rom_code_translated(c);
}

}  // namespace
