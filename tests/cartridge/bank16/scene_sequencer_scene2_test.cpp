// Scene 2's own sections played frame by frame from fixture state on both
// engines, as their steps of the step list run them: the rises and descents,
// the scroll, actor 4's wobble, fall, bounce and exit with their sounds; the
// player figure's two animations with their exact waits; then the sound
// request, the scroll's end test and the fall's landing from fixture state.

#include <vector>

#include "support/calls.h"
#include "support/scene_play.h"

namespace {

constexpr uint8_t kSection1Step = 0x06, kSection2Step = 0x0C;
constexpr int kMostFrames = 3000;
constexpr uint8_t kBehind = 0x80;
// Bytes of an actor record.
constexpr int kX = 1, kAttr = 3, kTimer = 4, kState = 6;

// What a frame of section 1 left.
struct StageFrame {
  uint8_t actor0[7], actor3[7], actor4[7], actor6[7];
  uint8_t scroll_x, count;
  int effect;
};

StageFrame stage_frame(QVContext* c) {
  StageFrame f{};
  for (int i = 0; i < 7; ++i) {
    f.actor0[i] = memory(c, uint16_t(w_scene_actor_0 + i));
    f.actor3[i] = memory(c, uint16_t(w_scene_actor_3 + i));
    f.actor4[i] = memory(c, uint16_t(w_scene_actor_4 + i));
    f.actor6[i] = memory(c, uint16_t(w_scene_actor_6 + i));
  }
  f.scroll_x = memory(c, h_scroll_x);
  f.count = memory(c, w_actor4_motion_count);
  f.effect = requested_sound_effect(c);
  return f;
}

// The frames of [first, last] on which EFFECT was requested.
std::vector<int> requests_of(const std::vector<StageFrame>& frames, int effect, int first, int last) {
  std::vector<int> at;
  for (int f = first; f <= last; ++f) {
    if (frames[size_t(f - 1)].effect == effect) at.push_back(f);
  }
  return at;
}

// Section 1 on each model from its screen's placing: actor 6 rises, actor 3
// answers with effect $07 until its animation ends, actor 0 rises after $10
// frames with another answer, both vanish when actor 0 reads y $F8; after
// $3C frames both come down from above, in front again with effect $C9, to
// y $54 and $50; the view scrolls to $60; actor 4 wobbles with effect $22
// every 16 frames, falls to exactly y $55 with effect $46, bounces back to
// $55 and leaves right with effect $0B every 12 frames, hidden at x $20.
TEST(SceneSequencerScene2, SectionOnePlaysItsFiguresToTheEnd) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model == QV_TEST_COLOUR ? "colour" : "monochrome");
    Machines m(model);
    ScriptStepFrames steps;
    std::vector<StageFrame> frames;
    const int played = play_scene_step(
        m, scene2_section_1, kSection1Step, kMostFrames,
        [](QVContext* c) {
          scene_screen_loaded(c);
          put(c, w_scene_actor_6, {0x30, 0x80, 0, kBehind, 0, 0, 0});
          put(c, w_scene_actor_0, {0x34, 0x84, 0, kBehind, 0, 0, 0});
          put(c, w_scene_actor_3, {0x38, 0x80, 0, 0, 0, 0, 0});
          put(c, w_scene_actor_4, {0x38, 0xD0, 0, 0x10, 1, 0, 1});
          memory(c, h_scroll_y) = 0xE0;
          memory(c, h_scroll_x) = 0;
        },
        [&](QVContext* c, int frame) {
          steps.note(memory(c, w_script_state), frame + 1);
          frames.push_back(stage_frame(c));
        });
    QVContext* c = m.dispatched.get();
    const auto at = [&](int frame) { return frames[size_t(frame - 1)]; };
    const auto end_of = [&](int state) { return at(steps.advanced_on(state)); };
    ASSERT_EQ(played, steps.first[0x11]) << "the script's end ends the section in its frame";
    for (int state = 1; state <= 0x11; ++state) ASSERT_GT(steps.first[state], steps.first[state - 1]) << state;

    // The rises: the answer's wait ends on the frame actor 3's timer reads 0.
    EXPECT_EQ(steps.advanced_on(0), 0x40);
    EXPECT_EQ(end_of(1).effect, 0x07);
    EXPECT_EQ(end_of(1).actor6[kState] & end_of(1).actor3[kState], 1);
    EXPECT_EQ(end_of(2).actor3[kTimer], 0);
    EXPECT_EQ(steps.length(3), 0x10);
    EXPECT_EQ(end_of(3).effect, 0x07);
    EXPECT_EQ(end_of(3).actor0[kState], 1);
    EXPECT_EQ(end_of(4).actor0[0], 0xF8);
    EXPECT_EQ(end_of(4).actor0[kState] | end_of(4).actor6[kState], 0);
    EXPECT_EQ(steps.length(5), 0x3C);

    // The descents, in front of the background on both models.
    EXPECT_EQ(end_of(7).actor6[0], 0x54);
    EXPECT_EQ(end_of(7).actor6[kState], 0);
    EXPECT_EQ(end_of(8).actor0[0], 0x50);
    EXPECT_EQ(end_of(8).actor0[kState], 0);
    EXPECT_EQ((end_of(7).actor6[kAttr] | end_of(8).actor0[kAttr]) & kBehind, 0);
    // Effect $C9 on each of the four frames that each actor holds its height.
    EXPECT_EQ(requests_of(frames, 0xC9, steps.first[7], steps.advanced_on(8)).size(), 8u);

    // The scroll, then the wobble between $CF and $D1.
    EXPECT_EQ(end_of(0x0A).scroll_x, 0x60);
    EXPECT_EQ(steps.length(0x0C), 0x40);
    EXPECT_EQ(requests_of(frames, 0x22, steps.first[0x0C], steps.advanced_on(0x0C)).size(), 4u);
    bool left = false, right = false;
    for (int f = steps.first[0x0C]; f < steps.advanced_on(0x0C); ++f) {
      left |= at(f).actor4[kX] == 0xCF;
      right |= at(f).actor4[kX] == 0xD1;
    }
    EXPECT_TRUE(left && right);
    EXPECT_EQ(end_of(0x0C).actor4[kX], 0xD0);

    // The fall lands on exactly $55, the bounce returns there.
    EXPECT_EQ(end_of(0x0D).actor4[0], 0x55);
    EXPECT_EQ(end_of(0x0D).effect, 0x46);
    EXPECT_EQ(end_of(0x0D).count, 0x1C);
    EXPECT_EQ(steps.length(0x0E), 0x1C);
    EXPECT_EQ(end_of(0x0E).actor4[0], 0x55);
    EXPECT_EQ(end_of(0x0E).actor4[kState], 2);

    // The exit: x wraps round to $20, the sound every 12 frames.
    EXPECT_EQ(end_of(0x0F).actor4[kX], 0x20);
    EXPECT_EQ(end_of(0x0F).actor4[kState], 0);
    const std::vector<int> exits = requests_of(frames, 0x0B, steps.first[0x0F], steps.advanced_on(0x0F));
    ASSERT_GT(exits.size(), 2u);
    for (size_t i = 1; i < exits.size(); ++i) EXPECT_EQ(exits[i] - exits[i - 1], 0x0C);

    expect_bytes(c, {{w_game_substate, kSection1Step + 1}, {w_screen_step, 1}, {w_scene_busy, 0},
                     {w_script_state, 0}, {w_sound_stopped, 1}});
  }
}

// Section 2: $40 frames, the figure's animation $2A on frame $5A, then waits
// of exactly $B4 and $78 frames, and the end without a change of screen.
TEST(SceneSequencerScene2, SectionTwoWaitsExactlyOutItsTimes) {
  Machines m(QV_TEST_COLOUR);
  ScriptStepFrames steps;
  std::vector<uint8_t> anims;
  const int played = play_scene_step(
      m, scene2_section_2, kSection2Step, kMostFrames,
      [](QVContext* c) {
        scene_screen_loaded(c);
        memory(c, w_screen_step) = 1;
        put(c, w_player_screen_y, {0x38, 0x58});
      },
      [&](QVContext* c, int frame) {
        steps.note(memory(c, w_script_state), frame + 1);
        anims.push_back(memory(c, w_scene_player_anim));
      });
  EXPECT_EQ(steps.advanced_on(0), 0x40);
  for (const auto& [state, frames] : {std::pair{1, 0x5A}, std::pair{2, 0xB4}, std::pair{3, 0x78}}) {
    EXPECT_EQ(steps.length(state), frames) << "state " << state;
  }
  EXPECT_EQ(anims[size_t(steps.advanced_on(1) - 1)], 0x2A);
  EXPECT_EQ(played, steps.first[4]);
  expect_bytes(m.dispatched.get(), {{w_game_substate, kSection2Step + 1}, {w_screen_step, 1},
                                    {w_sound_stopped, 0}});
}

// The repeated request: at once from 0 or while the count still reads B - 1
// or more after the decrement, the count then restarted at B - 1.
TEST(SceneSequencerScene2, TheSoundRequestRepeatsEveryPeriod) {
  struct Case {
    uint8_t counter, period, left;
    bool requested;
  };
  for (const Case& k : {Case{0, 0x10, 0x0F, true}, Case{5, 0x10, 4, false}, Case{1, 0x0C, 0, false},
                        Case{0x0C, 0x0C, 0x0B, true}, Case{0x0F, 0x0C, 0x0B, true},
                        Case{0x0B, 0x0C, 0x0A, false}}) {
    SCOPED_TRACE(testing::Message() << std::hex << "counter " << int(k.counter) << " period " << int(k.period));
    Machines m(QV_TEST_COLOUR);
    call_on_both(m, request_sound_every, [&](QVContext* c) {
      map_rom_bank(c, 0x16);
      qv_write8(c, 0xFF70, 1);
      put(c, h_sfx_request, {0xEE, 0xEE});
      memory(c, w_actor4_sound_timer) = k.counter;
      c->h = uint8_t(w_actor4_sound_timer >> 8);
      c->l = uint8_t(w_actor4_sound_timer);
      c->d = 0;
      c->e = 0x0B;
      c->b = k.period;
    }, {});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, w_actor4_sound_timer), k.left);
    EXPECT_EQ(memory(c, h_sfx_request), k.requested ? 0 : 0xEE);
    EXPECT_EQ(memory(c, uint16_t(h_sfx_request + 1)), k.requested ? 0x0B : 0xEE);
  }
}

// One frame of a script state from fixture state at tick TICK.
void state_frame(Machines& m, uint16_t state, uint8_t tick, const std::function<void(QVContext*)>& fixture) {
  call_on_both(m, state, [&](QVContext* c) {
    map_rom_bank(c, 0x16);
    qv_write8(c, 0xFF70, 1);
    put(c, h_sfx_request, {0xEE, 0xEE});
    put(c, w_script_state, {0x0A, 0x20});
    memory(c, h_frame_tick) = tick;
    fixture(c);
  }, {});
}

// The scroll moves on even frames only, and the end test compares what the
// mover returns: on odd frames that is the odd tick, so a scroll already at
// $60 is not seen there and the view goes on past it.
TEST(SceneSequencerScene2, TheScrollEndsOnlyOnTheFrameItReachesSixty) {
  struct Case {
    uint8_t tick, scroll, scroll_after;
    bool ends;
  };
  for (const Case& k : {Case{1, 0x5F, 0x5F, false}, Case{2, 0x5F, 0x60, true}, Case{0x61, 0x60, 0x60, false},
                        Case{4, 0x60, 0x61, false}}) {
    SCOPED_TRACE(testing::Message() << std::hex << "tick " << int(k.tick) << " scroll " << int(k.scroll));
    Machines m(QV_TEST_COLOUR);
    state_frame(m, scene2_scroll_to_60, k.tick, [&](QVContext* c) { memory(c, h_scroll_x) = k.scroll; });
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, h_scroll_x), k.scroll_after);
    EXPECT_EQ(memory(c, w_script_state), k.ends ? 0x0B : 0x0A);
  }
}

// The fall moves y down by count / 8 (at most 4) and lands once y is $55 or
// more (unsigned), setting it back to exactly $55.
TEST(SceneSequencerScene2, TheFallLandsOnExactlyFiftyFive) {
  struct Case {
    uint8_t y, count, y_after;
    bool lands;
  };
  for (const Case& k : {Case{0x50, 0x00, 0x50, false}, Case{0x52, 0x10, 0x54, false}, Case{0x54, 0x08, 0x55, true},
                        Case{0x53, 0x28, 0x55, true}, Case{0xF0, 0x00, 0x55, true}}) {
    SCOPED_TRACE(testing::Message() << std::hex << "y " << int(k.y) << " count " << int(k.count));
    Machines m(QV_TEST_COLOUR);
    state_frame(m, scene2_fall_actor4, 2, [&](QVContext* c) {
      memory(c, w_actor4_motion_count) = k.count;
      put(c, w_scene_actor_4, {k.y, 0xE0});
    });
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, w_scene_actor_4), k.y_after);
    EXPECT_EQ(memory(c, w_scene_actor_4 + 1), 0xE1);
    EXPECT_EQ(memory(c, w_script_state), k.lands ? 0x0B : 0x0A);
    EXPECT_EQ(memory(c, w_actor4_motion_count), k.lands ? 0x1C : k.count + 1);
    EXPECT_EQ(requested_sound_effect(c), k.lands ? 0x46 : -1);
  }
}

}  // namespace
