// Scene 5's section played frame by frame from fixture states on both
// engines, as its step of the step list runs it: whole from its screen's
// placing to its end; and from one script state up to a later one: the tile changes, the end of the shake and the four rises; the
// descent of actors 6 and 0 with their effects; the three motion programmes;
// the player figure's jump and its animations; and the shakes' pairing.

#include <tuple>
#include <utility>
#include <vector>

#include "support/scene_play.h"

namespace {

constexpr uint8_t kSectionStep = 0x06;
constexpr int kMostFrames = 1000;
// Bytes of an actor record: its y, x and state.
constexpr int kY = 0, kX = 1, kState = 6;

// What a frame of the section left.
struct SectionFrame {
  uint8_t state;
  std::vector<uint8_t> queue;
  uint8_t shake, scroll_x, scroll_y, sfx_mute;
  uint8_t movers[7];  // actors 0-6
  uint8_t actor_state[10];
  uint8_t actor0_y, actor6_y, actor6_x;
  uint8_t figure_y, figure_x, player_anim, player_anim_timer, player_motion;
  int effect;
};

constexpr uint16_t kRecords[10] = {w_scene_actor_0, w_scene_actor_1, w_scene_actor_2, w_scene_actor_3,
                                   w_scene_actor_4, w_scene_actor_5, w_scene_actor_6, w_scene_actor_7,
                                   w_scene_actor_8, w_scene_actor_9};

SectionFrame section_frame(QVContext* c) {
  SectionFrame f{memory(c, w_script_state), memory_bytes(c, w_vram_queue, w_vram_queue + 14), memory(c, w_shake_flags),
                 memory(c, h_scroll_x), memory(c, h_scroll_y), memory(c, w_actor_sfx_mute), {}, {},
                 memory(c, w_scene_actor_0 + kY), memory(c, w_scene_actor_6 + kY), memory(c, w_scene_actor_6 + kX),
                 memory(c, w_player_screen_y), memory(c, w_player_screen_x), memory(c, w_scene_player_anim),
                 memory(c, w_scene_player_anim_timer), memory(c, w_player_motion), requested_sound_effect(c)};
  for (int i = 0; i < 7; ++i) f.movers[i] = memory(c, uint16_t(w_actor0_mover_state + i));
  for (int i = 0; i < 10; ++i) f.actor_state[i] = memory(c, uint16_t(kRecords[i] + kState));
  return f;
}

// The frames of the section from script state `from` until the script
// reaches `to`, after the screen's load and `fixture`.
struct SectionRun {
  ScriptStepFrames steps;
  std::vector<SectionFrame> frames;
  int played = 0;

  const SectionFrame& at(int frame) const { return frames[size_t(frame - 1)]; }
  const SectionFrame& end_of(int state) const { return at(steps.advanced_on(state)); }
  const SectionFrame& before_end_of(int state) const { return at(steps.advanced_on(state) - 1); }
};

SectionRun play_section(Machines& m, uint8_t from, uint8_t to, const std::function<void(QVContext*)>& fixture) {
  SectionRun run;
  run.steps.note(from, 1);
  run.played = play_scene_frames_while(
      m, scene5_section, kSectionStep, kMostFrames,
      [&](QVContext* c) {
        map_rom_bank(c, 0x16);
        for (uint16_t a = w_scene_request; a < kScreenWorkEnd; ++a) memory(c, a) = 0;
        memory(c, w_scene_busy) = 1;
        memory(c, w_script_state) = from;
        fixture(c);
      },
      [&](QVContext* c, int frame) {
        run.steps.note(memory(c, w_script_state), frame + 1);
        run.frames.push_back(section_frame(c));
      },
      [=](QVContext* c) { return memory(c, w_script_state) != to; });
  EXPECT_LT(run.played, kMostFrames) << "the script reaches state " << int(to);
  EXPECT_EQ(memory(m.dispatched.get(), w_game_substate), kSectionStep) << "the section goes on";
  return run;
}

// The section whole from its screen's placing: the shake from entry 1 to
// entry 10, actors 9, 8 and 7 shown and later hidden, the two tile lists,
// the four rises, the descent with effect $C9 on the eight frames at y $18
// in $3C moves and $0C moves more, the three motion programmes, the jump of
// $39 frames 48 lines up and $39 right, the animations; then the step ends.
TEST(Scene5Section, PlaysWholeFromItsPlacingToItsEnd) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model == QV_TEST_COLOUR ? "colour" : "monochrome");
    Machines m(model);
    SectionRun run;
    run.played = play_scene_step(
        m, scene5_section, kSectionStep, kMostFrames * 4,
        [](QVContext* c) {
          map_rom_bank(c, 0x16);
          for (uint16_t a = w_scene_request; a < kScreenWorkEnd; ++a) memory(c, a) = 0;
          memory(c, w_scene_busy) = 1;
          memory(c, w_scene_select) = 5;
          memory(c, h_scroll_x) = 0;
          memory(c, h_scroll_y) = 0xE0;
          put(c, w_player_screen_y, {0x70, 0x28});
          const std::tuple<int, uint8_t, uint8_t> placing[] = {
              {7, 0x5C, 0x30}, {8, 0x60, 0x40}, {9, 0x64, 0x38}, {0, 0x78, 0x30}, {1, 0x78, 0x40},
              {2, 0x78, 0x30}, {6, 0x88, 0x38}, {3, 0x70, 0x38}, {4, 0x70, 0x28}, {5, 0x70, 0x30}};
          for (const auto& [actor, y, x] : placing) put(c, kRecords[actor], {y, x});
        },
        [&](QVContext* c, int frame) {
          run.steps.note(memory(c, w_script_state), frame + 1);
          run.frames.push_back(section_frame(c));
        });
    const ScriptStepFrames& s = run.steps;
    ASSERT_EQ(run.played, s.first[33]) << "the script's end ends the step in its frame";
    for (int state = 1; state <= 33; ++state) ASSERT_GT(s.first[state], s.first[state - 1]) << state;
    EXPECT_EQ(s.advanced_on(0), 0x40);
    for (const auto& [state, length] :
         {std::pair{2, 0x20}, std::pair{3, 0x0A}, std::pair{4, 0x08}, std::pair{5, 0x0A}, std::pair{6, 0x40},
          std::pair{8, 0x20}, std::pair{10, 0x1E}, std::pair{11, 0x3C}, std::pair{12, 0x18}, std::pair{13, 0x10},
          std::pair{14, 0x10}, std::pair{16, 0x20}, std::pair{18, 0x20}, std::pair{22, 0x5A}, std::pair{23, 0x18}, std::pair{24, 0x28}, std::pair{26, 0x1E}, std::pair{27, 0x39},
          std::pair{28, 0x3C}, std::pair{32, 0x40}}) {
      EXPECT_EQ(s.length(state), length) << "state " << state;
    }

    EXPECT_EQ(run.end_of(1).shake & 3, 3);
    for (int f = s.first[2]; f <= s.advanced_on(9); ++f) ASSERT_EQ(run.at(f).shake & 3, 3) << "frame " << f;
    EXPECT_EQ(run.end_of(10).shake, 0);
    EXPECT_EQ(run.end_of(10).scroll_x, 0);
    EXPECT_EQ(run.end_of(10).scroll_y, 0xE0);
    for (const auto& [state, actor] : {std::pair{3, 9}, std::pair{4, 8}, std::pair{5, 7}})
      EXPECT_EQ(run.end_of(state).actor_state[actor], 1) << "actor " << actor;
    for (const int actor : {7, 8, 9}) EXPECT_EQ(run.end_of(17).actor_state[actor], 0) << "actor " << actor;
    EXPECT_EQ(run.end_of(7).queue[0], 1);
    EXPECT_EQ(run.end_of(9).queue[0], 1);
    for (const auto& [state, actor] : {std::pair{11, 6}, std::pair{12, 0}, std::pair{13, 1}, std::pair{14, 2}})
      EXPECT_NE(run.end_of(state).movers[actor], 0) << "actor " << actor << " rises";

    int descent_sounds = 0;
    for (int f = s.first[20]; f <= s.advanced_on(20); ++f) descent_sounds += run.at(f).effect == 0xC9;
    EXPECT_EQ(descent_sounds, 8);
    // The descent moves on every 4th frame of the frame count, so its frames
    // depend on where the count stands; its moves do not.
    EXPECT_EQ(run.end_of(19).actor6_y, 0x08);
    EXPECT_EQ(run.end_of(19).actor0_y, 0xF8);
    EXPECT_EQ(run.end_of(20).actor6_y, 0x44);
    EXPECT_EQ(run.end_of(20).actor0_y, 0x34);
    EXPECT_EQ(run.end_of(21).actor0_y, 0x40);

    for (const auto& [state, actor] : {std::pair{22, 3}, std::pair{23, 4}, std::pair{24, 5}})
      EXPECT_EQ(run.end_of(state).actor_state[actor], 1) << "actor " << actor;
    const SectionFrame& landed = run.end_of(27);
    EXPECT_EQ(landed.figure_y, 0x70 - 48);
    EXPECT_EQ(landed.figure_x, 0x28 + 0x39);
    EXPECT_EQ(landed.effect, 0x11);
    EXPECT_EQ(run.end_of(28).player_anim, 0x0B);
    EXPECT_EQ(run.end_of(30).player_anim, 0x32);

    expect_bytes(m.dispatched.get(), {{w_game_substate, kSectionStep + 1}, {w_scene_busy, 0}, {w_script_state, 0}});
  }
}

// The two tile lists $20 frames apart, the shake off after $1E more frames
// with the view at x 0, y $E0, then actors 6, 0, 1 and 2 rise after $3C,
// $18, $10 and $10 frames, each with effect $5E, and the script goes on the
// frame after actor 2's rise has ended.
TEST(Scene5Section, TilesChangeTheShakeStopsAndFourActorsRise) {
  Machines m(QV_TEST_COLOUR);
  const SectionRun run = play_section(m, 7, 16, [](QVContext* c) {
    memory(c, w_shake_flags) = 3;
    memory(c, h_scroll_x) = 1;
    memory(c, h_scroll_y) = 0x8F;
    for (int i = 0; i < 7; ++i) put(c, kRecords[i], {0x40, 0x50, 0, 0, 0, 0, 0});
  });
  const std::vector<uint8_t> list1 = {1, 0x99, 0x24, 0x1F, 0x99, 0x25, 0x1F, 0x99, 0x26, 0x1F, 0x99, 0x27, 0x1F, 0x80};
  const std::vector<uint8_t> list2 = {1, 0x99, 0x04, 0xFF, 0x99, 0x05, 0xFF, 0x99, 0x06, 0xFF, 0x99, 0x07, 0xFF, 0x80};
  EXPECT_EQ(run.steps.advanced_on(7), 1);
  EXPECT_EQ(run.end_of(7).queue, list1);
  EXPECT_EQ(run.steps.length(8), 0x20);
  EXPECT_EQ(run.end_of(9).queue, list2);
  EXPECT_EQ(run.steps.length(10), 0x1E);
  EXPECT_EQ(run.before_end_of(10).shake, 3);
  const SectionFrame& still = run.end_of(10);
  EXPECT_EQ(still.shake, 0);
  EXPECT_EQ(still.scroll_x, 0);
  EXPECT_EQ(still.scroll_y, 0xE0);

  struct Rise {
    int state, frames, actor;
    uint8_t start;
  };
  for (const Rise& r : {Rise{11, 0x3C, 6, 1}, Rise{12, 0x18, 0, 7}, Rise{13, 0x10, 1, 7}, Rise{14, 0x10, 2, 7}}) {
    SCOPED_TRACE(testing::Message() << "state " << r.state);
    EXPECT_EQ(run.steps.length(r.state), r.frames);
    EXPECT_EQ(run.before_end_of(r.state).movers[r.actor], 0);
    EXPECT_EQ(run.end_of(r.state).movers[r.actor], r.start);
    EXPECT_EQ(run.end_of(r.state).actor_state[r.actor], 3);
    EXPECT_EQ(run.end_of(r.state).effect, 0x5E);
  }
  EXPECT_EQ(run.before_end_of(11).sfx_mute, 0);
  EXPECT_EQ(run.end_of(11).sfx_mute, 1) << "the effect of actors 7-9 silenced from the first rise";
  // The machines run after the script: it goes on the frame after the rise ended.
  EXPECT_NE(run.at(run.steps.advanced_on(15) - 2).movers[2], 0);
  EXPECT_EQ(run.before_end_of(15).movers[2], 0);
}

// Actor 6 from y $08 and actor 0 from $F8 come down one every 4th frame:
// effect $C9 on each of the four frames each of them is at y $18; actor 6
// hidden at $44 after 240 frames with actor 0 at $34, which goes on $0C
// moves to $40 and is hidden there.
TEST(Scene5Section, TheDescentSoundsOnEveryFrameAtY18) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model == QV_TEST_COLOUR ? "colour" : "monochrome");
    Machines m(model);
    const SectionRun run = play_section(m, 20, 22, [](QVContext* c) {
      memory(c, w_actor_sfx_mute) = 1;
      put(c, w_scene_actor_6, {0x08, 0x40, 0, 0, 0, 8, 2});
      put(c, w_scene_actor_0, {0xF8, 0x48, 0, 0, 0, 8, 2});
    });
    int actor6_at_18 = 0, actor0_at_18 = 0;
    for (int f = 1; f <= run.steps.advanced_on(20); ++f) {
      SCOPED_TRACE(testing::Message() << "frame " << f);
      const SectionFrame& s = run.at(f);
      const bool at_18 = s.actor0_y == 0x18 || s.actor6_y == 0x18;
      actor6_at_18 += s.actor6_y == 0x18;
      actor0_at_18 += s.actor0_y == 0x18;
      EXPECT_EQ(s.effect, at_18 ? 0xC9 : -1);
    }
    EXPECT_EQ(actor6_at_18, 4);
    EXPECT_EQ(actor0_at_18, 4);
    EXPECT_EQ(run.steps.length(20), 240);
    const SectionFrame& six_down = run.end_of(20);
    EXPECT_EQ(six_down.actor6_y, 0x44);
    EXPECT_EQ(six_down.actor6_x, 0x40 - 240 / 8);
    EXPECT_EQ(six_down.actor_state[6], 0);
    EXPECT_EQ(six_down.actor0_y, 0x34);
    EXPECT_EQ(six_down.actor_state[0], 2);
    EXPECT_EQ(run.steps.length(21), 0x0C * 4);
    EXPECT_EQ(run.end_of(21).actor0_y, 0x40);
    EXPECT_EQ(run.end_of(21).actor_state[0], 0);
  }
}

// Actors 3, 4 and 5 start their motion programmes after $5A, $18 and $28
// frames, each in state 1 with effect $1A, and the script goes on the frame
// after actor 5's programme has ended.
TEST(Scene5Section, ThreeActorsRunTheirMotionProgrammes) {
  Machines m(QV_TEST_COLOUR);
  const SectionRun run = play_section(m, 22, 26, [](QVContext* c) {
    for (const uint16_t record : {w_scene_actor_3, w_scene_actor_4, w_scene_actor_5})
      put(c, record, {0x40, 0x20, 0, 0, 0, 0, 0});
  });
  struct Start {
    int state, frames, actor;
  };
  for (const Start& s : {Start{22, 0x5A, 3}, Start{23, 0x18, 4}, Start{24, 0x28, 5}}) {
    SCOPED_TRACE(testing::Message() << "state " << s.state);
    EXPECT_EQ(run.steps.length(s.state), s.frames);
    EXPECT_EQ(run.before_end_of(s.state).movers[s.actor], 0);
    EXPECT_NE(run.end_of(s.state).movers[s.actor], 0) << "its programme runs from that frame";
    EXPECT_EQ(run.end_of(s.state).actor_state[s.actor], 1);
    EXPECT_EQ(run.end_of(s.state).effect, 0x1A);
  }
  // The machines run after the script: it goes on the frame after the programme ended.
  EXPECT_NE(run.at(run.steps.advanced_on(25) - 2).movers[5], 0);
  EXPECT_EQ(run.before_end_of(25).movers[5], 0);
}

// After $1E frames the figure crouches (animation 5) with effect $5E; the
// jump takes $39 frames, one pixel right each, and lands 48 lines higher with
// effect $11 and animation 1; $3C frames later animation $0B, and the script
// goes on once it has passed to its follow-up.
TEST(Scene5Section, ThePlayerFigureJumpsUpAndRight) {
  Machines m(QV_TEST_COLOUR);
  constexpr uint8_t kY0 = 0x60, kX0 = 0x40;
  const SectionRun run = play_section(m, 26, 30, [](QVContext* c) {
    memory(c, w_player_screen_y) = kY0;
    memory(c, w_player_screen_x) = kX0;
  });
  EXPECT_EQ(run.steps.length(26), 0x1E);
  const SectionFrame& crouch = run.end_of(26);
  EXPECT_EQ(crouch.player_anim, 5);
  EXPECT_EQ(crouch.player_motion, 0x39);
  EXPECT_EQ(crouch.effect, 0x5E);
  EXPECT_EQ(run.steps.length(27), 0x39);
  const SectionFrame& landed = run.end_of(27);
  EXPECT_EQ(landed.figure_y, kY0 - 48);
  EXPECT_EQ(landed.figure_x, kX0 + 0x39);
  EXPECT_EQ(landed.player_anim, 1);
  EXPECT_EQ(landed.effect, 0x11);
  for (int f = run.steps.first[27]; f < run.steps.advanced_on(27); ++f) ASSERT_EQ(run.at(f).effect, -1) << f;
  EXPECT_EQ(run.steps.length(28), 0x3C);
  EXPECT_EQ(run.end_of(28).player_anim, 0x0B);
  EXPECT_EQ(run.end_of(29).player_anim_timer, 0);
}

// The vertical shake runs only on frames the horizontal one runs and does
// not wrap to phase 0: with bit 1 alone the view's y stays; with both bits
// it moves.
TEST(Scene5Section, TheVerticalShakeRunsOnlyWithTheHorizontalOne) {
  for (const uint8_t flags : {uint8_t(2), uint8_t(3)}) {
    SCOPED_TRACE(testing::Message() << "flags " << int(flags));
    Machines m(QV_TEST_COLOUR);
    const SectionRun run = play_section(m, 0, 1, [=](QVContext* c) {
      memory(c, w_shake_flags) = flags;
      memory(c, h_scroll_y) = 0x80;
    });
    bool moved = false;
    for (const SectionFrame& f : run.frames) moved |= f.scroll_y != 0x80;
    EXPECT_EQ(moved, flags == 3);
  }
}

}  // namespace
