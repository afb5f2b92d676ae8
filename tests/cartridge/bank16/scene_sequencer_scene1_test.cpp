// Scene 1's two sections played frame by frame from fixture state on both
// engines, as their steps of the step list run them: the shaking upward
// scroll, and the figures' starts, rises, disappearances with the background
// patches, the player figure's walks and the descents; then the trail
// drawer's copies from fixture state.

#include <vector>

#include "support/scene_play.h"
#include "support/shadow_oam.h"

namespace {

constexpr uint8_t kSection1Step = 0x06, kSection2Step = 0x0C;
constexpr int kMostFrames = 2000;
constexpr uint8_t kBehind = 0x80;
// Bytes of an actor record: its attribute XOR and its state.
constexpr int kAttr = 3, kState = 6;

// What a frame of section 1 left.
struct ShakeFrame {
  uint8_t state, scroll_y, scroll_x, phase_x;
  int effect;
};

// Section 1 from the screen's start at scroll y $90: waits of $40, the
// shakes on with the view one up and right, another $40, the scroll up to
// $E2 on even frames while the view shakes, $78 more frames, and the end
// with the next screen selected and all sound stopped.
TEST(SceneSequencerScene1, SectionOneShakesTheViewWhileItScrollsUpToE2) {
  Machines m(QV_TEST_COLOUR);
  constexpr uint8_t kStartX = 0x10;
  ScriptStepFrames steps;
  std::vector<ShakeFrame> frames;
  const int played = play_scene_step(
      m, scene1_section_1, kSection1Step, kMostFrames,
      [](QVContext* c) {
        scene_screen_loaded(c);
        memory(c, h_scroll_y) = 0x90;
        memory(c, h_scroll_x) = kStartX;
      },
      [&](QVContext* c, int frame) {
        steps.note(memory(c, w_script_state), frame + 1);
        frames.push_back({memory(c, w_script_state), memory(c, h_scroll_y), memory(c, h_scroll_x),
                          memory(c, w_shake_phase_x), requested_sound_effect(c)});
      });
  QVContext* c = m.dispatched.get();
  const auto at = [&](int frame) { return frames[size_t(frame - 1)]; };

  EXPECT_EQ(steps.advanced_on(0), 0x40);
  EXPECT_EQ(steps.length(1), 1);
  EXPECT_EQ(steps.length(2), 0x40);
  EXPECT_EQ(steps.length(4), 0x78);
  EXPECT_EQ(played, steps.first[5]) << "the script's end ends the section in its frame";
  EXPECT_EQ(at(steps.advanced_on(3)).scroll_y, 0xE2) << "the scroll stops where it reads $E2";
  EXPECT_EQ(at(steps.first[1]).scroll_y, 0x8F);
  EXPECT_EQ(memory(c, w_shake_flags), 3) << "both shakes run to the end";

  // Every 4th frame the view's x shakes about its start, with effect $22 but
  // when the step leaves phase 0 (the last frame stops all sound).
  bool left = false, right = false;
  for (int f = steps.first[1]; f < played; ++f) {
    SCOPED_TRACE(testing::Message() << "frame " << f);
    const ShakeFrame s = at(f);
    ASSERT_GE(s.scroll_x, kStartX);
    ASSERT_LE(s.scroll_x, kStartX + 2);
    left |= s.scroll_x == kStartX;
    right |= s.scroll_x == kStartX + 2;
    const bool stepped = f > steps.first[1] && f % 4 == 0;
    EXPECT_EQ(s.effect, stepped && s.phase_x != 1 ? 0x22 : -1);
  }
  EXPECT_TRUE(left && right);
  for (int f = 1; f < steps.first[1]; ++f) ASSERT_EQ(at(f).effect, -1) << "no shake before state 1";

  expect_bytes(c, {{w_game_substate, kSection1Step + 1}, {w_screen_step, 1}, {w_scene_busy, 0},
                   {w_script_state, 0}, {w_sound_stopped, 1}, {w_anim_tiles_delay, 0}});
}

// What a frame of section 2 left.
struct StageFrame {
  uint8_t figure_x, player_anim;
  uint8_t actor0[7], actor6[7];
  uint8_t state1, state3, state7, state8, state9;
  std::vector<uint8_t> queue;
  int effect;
};

uint8_t state_of(QVContext* c, uint16_t record) { return memory(c, uint16_t(record + kState)); }

StageFrame stage_frame(QVContext* c) {
  StageFrame f{memory(c, w_player_screen_x), memory(c, w_scene_player_anim), {}, {},
               state_of(c, w_scene_actor_1), state_of(c, w_scene_actor_3), state_of(c, w_scene_actor_7),
               state_of(c, w_scene_actor_8), state_of(c, w_scene_actor_9),
               memory_bytes(c, w_vram_queue, w_vram_queue + 14), requested_sound_effect(c)};
  for (int i = 0; i < 7; ++i) {
    f.actor0[i] = memory(c, uint16_t(w_scene_actor_0 + i));
    f.actor6[i] = memory(c, uint16_t(w_scene_actor_6 + i));
  }
  return f;
}

// Section 2 on each model from its screen's placing: actors 1, 9, 8 and 7
// start after $40, $0A, $08 and $0A frames; actors 6 and 0 rise from y $20
// and $30 (behind the background from y $18 on the monochrome model only)
// and vanish when actor 0 reads $08; actors 1 and 7, then 8 and 9 vanish as
// the patch lists are queued; the player figure walks from x $20 round to
// $B8 in 52 frames and later on to $38 in 64; actors 6 and 0 come down from
// y $08 and $F8, in front again with effect $C9, and vanish at $54 and $50.
TEST(SceneSequencerScene1, SectionTwoPlaysItsFiguresToTheEnd) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model == QV_TEST_COLOUR ? "colour" : "monochrome");
    Machines m(model);
    ScriptStepFrames steps;
    std::vector<StageFrame> frames;
    const int played = play_scene_step(
        m, scene1_section_2, kSection2Step, kMostFrames,
        [](QVContext* c) {
          scene_screen_loaded(c);
          memory(c, w_screen_step) = 1;
          memory(c, w_actor3_follow) = 1;
          put(c, w_scene_actor_1, {0x40, 0x30, 0, 0, 0, 0, 0});
          put(c, w_scene_actor_7, {0x40, 0x50, 0, 0, 0, 0, 0});
          put(c, w_scene_actor_8, {0x40, 0x70, 0, 0, 0, 0, 0});
          put(c, w_scene_actor_9, {0x40, 0x90, 0, 0, 0, 0, 0});
        },
        [&](QVContext* c, int frame) {
          steps.note(memory(c, w_script_state), frame + 1);
          frames.push_back(stage_frame(c));
        });
    QVContext* c = m.dispatched.get();
    const auto end_of = [&](int state) { return frames[size_t(steps.advanced_on(state) - 1)]; };
    ASSERT_EQ(played, steps.first[0x17]) << "the script's end ends the section in its frame";
    for (int state = 1; state <= 0x17; ++state) ASSERT_GT(steps.first[state], steps.first[state - 1]) << state;

    // The starts, each on the last frame of its wait.
    EXPECT_EQ(steps.advanced_on(0), 0x40);
    struct Start {
      int state, frames;
      uint8_t StageFrame::*actor;
    };
    for (const Start& s : {Start{1, 1, &StageFrame::state1}, Start{2, 0x0A, &StageFrame::state9},
                           Start{3, 0x08, &StageFrame::state8}, Start{4, 0x0A, &StageFrame::state7}}) {
      EXPECT_EQ(steps.length(s.state), s.frames) << "state " << s.state;
      EXPECT_EQ(frames[size_t(steps.advanced_on(s.state) - 2)].*s.actor, 0) << "state " << s.state;
      EXPECT_EQ(end_of(s.state).*s.actor, 1) << "state " << s.state;
    }

    // The rise: both 40 up, every 4th frame, then hidden.
    const StageFrame risen = end_of(7);
    const uint8_t behind = model == QV_TEST_MONOCHROME ? kBehind : 0;
    EXPECT_EQ(risen.actor0[0], 0x08);
    EXPECT_EQ(risen.actor6[0], 0xF8);
    EXPECT_EQ(risen.actor0[kState] | risen.actor6[kState], 0);
    EXPECT_EQ(risen.actor0[kAttr] & kBehind, behind);
    EXPECT_EQ(risen.actor6[kAttr] & kBehind, behind);
    EXPECT_EQ(steps.length(8), 0x20);

    // The disappearances two at a time, each with its patch list queued.
    const StageFrame first_pair = end_of(9), second_pair = end_of(0x0B);
    EXPECT_EQ(first_pair.state1 | first_pair.state7, 0);
    EXPECT_EQ(first_pair.state8 & first_pair.state9, 1);
    const std::vector<uint8_t> list1 = {1, 0x98, 0x9A, 0x0E, 0x98, 0x9B, 0x0E, 0x98, 0xBA, 0x30, 0x98, 0xBB, 0x31, 0x80};
    const std::vector<uint8_t> list2 = {1, 0x98, 0xBA, 0x0E, 0x98, 0xBB, 0x0E, 0x98, 0xDA, 0x30, 0x98, 0xDB, 0x31, 0x80};
    EXPECT_EQ(first_pair.queue, list1);
    EXPECT_EQ(second_pair.state8 | second_pair.state9, 0);
    EXPECT_EQ(second_pair.queue, list2);

    // The walks: out through x 0 round to $B8, then in to $38.
    EXPECT_EQ(frames[size_t(steps.first[0x0E] - 2)].figure_x, 0x20);
    EXPECT_EQ(end_of(0x0D).state3, 1) << "actor 3 held from the walk's start";
    EXPECT_EQ(steps.length(0x0E), 52);
    EXPECT_EQ(end_of(0x0E).figure_x, 0xB8);
    EXPECT_EQ(end_of(0x0E).player_anim, 0x21) << "standing";
    EXPECT_EQ(steps.length(0x15), 64);
    EXPECT_EQ(end_of(0x15).figure_x, 0x38);
    EXPECT_EQ(end_of(0x15).player_anim | end_of(0x15).state3, 0) << "the figure and actor 3 gone";

    // The descents: in front again on the way, hidden at their heights.
    const StageFrame six_down = end_of(0x11), zero_down = end_of(0x12);
    EXPECT_EQ(six_down.actor6[0], 0x54);
    EXPECT_EQ(six_down.actor6[kState], 0);
    EXPECT_EQ(six_down.actor0[kState], 2) << "actor 0 goes on down";
    EXPECT_EQ(zero_down.actor0[0], 0x50);
    EXPECT_EQ(zero_down.actor0[kState], 0);
    EXPECT_EQ((six_down.actor6[kAttr] | zero_down.actor0[kAttr]) & kBehind, 0);
    int c9 = 0;
    for (int f = steps.first[0x11]; f <= steps.advanced_on(0x11); ++f) c9 += frames[size_t(f - 1)].effect == 0xC9;
    EXPECT_GT(c9, 0) << "effect $C9 as they come to the front";

    expect_bytes(c, {{w_game_substate, kSection2Step + 1}, {w_screen_step, 1}, {w_scene_busy, 0},
                     {w_script_state, 0}, {w_sound_stopped, 0}, {w_anim_tiles_delay, 0}});
  }
}

// The shadow OAM's entries that a call wrote, as drawn.
std::vector<OamEntry> drawn_entries(QVContext* c) {
  std::vector<OamEntry> entries;
  for (uint16_t at = w_shadow_oam; at < w_shadow_oam + 0xA0; at = uint16_t(at + 4)) {
    if (memory(c, at) == kUntouched) continue;
    entries.push_back({memory(c, at), memory(c, uint16_t(at + 1)), memory(c, uint16_t(at + 2)),
                       memory(c, uint16_t(at + 3))});
  }
  return entries;
}

// The trail drawer in each state of actor 0, its loops stepped to their
// first frame: in states 1 and 2 the actor and two copies of that frame at
// the states' offsets, its place kept; in state 3 the actor alone (its frame
// of bank 2F), in state 0 nothing.
TEST(SceneSequencerScene1, TheTrailDrawerDrawsTwoCopiesInStatesOneAndTwo) {
  struct Case {
    uint8_t state;
    size_t sprites;
    int dy1, dx1, dy2, dx2;
  };
  const auto loop_frame = [](uint16_t sequence) { return frame_entries_of(0x14, 0x5F89, rom_byte(0x14, sequence)); };
  const size_t loop_1 = loop_frame(0x56FA).size(), loop_2 = loop_frame(0x5702).size();
  ASSERT_GT(loop_1 * loop_2, 0u);
  for (const Case& k : {Case{0, 0, 0, 0, 0, 0}, Case{1, 3 * loop_1, 5, -8, -11, -12},
                        Case{2, 3 * loop_2, 4, -4, -4, -3}, Case{3, frame_entries_of(0x2F, 0x40F1, 6).size(), 0, 0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "state " << int(k.state));
    // The monochrome model fills the shadow OAM upwards from the index.
    Machines m(QV_TEST_MONOCHROME);
    call_on_both(m, draw_actor0_with_trail, [&](QVContext* c) {
      map_rom_bank(c, 0x16);
      qv_write8(c, 0xFF70, 1);
      preset_shadow_oam(c);
      memory(c, w_oam_fill_index) = 0;
      memory(c, h_scroll_y) = 0;
      memory(c, h_scroll_x) = 0;
      put(c, w_scene_actor_0, {0x50, 0x60, 0, 0, 1, 2, k.state});
    }, {});
    QVContext* c = m.dispatched.get();
    expect_rom_code_translated(c);
    EXPECT_EQ(memory(c, w_scene_actor_0), 0x50);
    EXPECT_EQ(memory(c, w_scene_actor_0 + 1), 0x60);
    const std::vector<OamEntry> drawn = drawn_entries(c);
    ASSERT_EQ(drawn.size(), k.sprites);
    if (k.state != 1 && k.state != 2) continue;
    const size_t n = drawn.size() / 3;
    for (size_t i = 0; i < n; ++i) {
      const OamEntry &actor = drawn[i], &first = drawn[n + i], &second = drawn[2 * n + i];
      EXPECT_EQ(first[0], uint8_t(actor[0] + k.dy1));
      EXPECT_EQ(first[1], uint8_t(actor[1] + k.dx1));
      EXPECT_EQ(second[0], uint8_t(actor[0] + k.dy2));
      EXPECT_EQ(second[1], uint8_t(actor[1] + k.dx2));
      EXPECT_EQ(first[2], actor[2]) << "the current frame";
      EXPECT_EQ(second[2], actor[2]);
    }
  }
}

}  // namespace
