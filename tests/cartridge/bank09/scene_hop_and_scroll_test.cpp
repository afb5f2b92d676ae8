// The scene screens' player hop, scroll nudges, shakes and jolt of bank 09:
// each routine called once a frame on both engines from fixture state, with
// h_frame_tick counting the frames.

#include <cstdint>
#include <vector>

#include "support/calls.h"
#include "support/code_layout.h"
#include "support/fixtures.h"
#include "support/scene_screens.h"

namespace {

constexpr uint8_t kNoRequest = 0xEE;
constexpr uint16_t kHopMachine = 0x4967;

void scene_frame(QVContext* c) {
  map_rom_bank(c, 0x09);
  qv_write8(c, 0xFF70, 1);
  put(c, h_sfx_request, {kNoRequest, kNoRequest});
}

int sound_of(QVContext* c) { return memory(c, h_sfx_request + 1) == kNoRequest ? -1 : requested_sound_effect(c); }

// One frame's call of `routine` on both machines at frame tick `tick`, no sound
// requested before it; the sound it requested.
int call_at_tick(Machines& m, uint16_t routine, uint8_t tick) {
  on_both(m, [&](QVContext* c) {
    memory(c, h_frame_tick) = tick;
    put(c, h_sfx_request, {kNoRequest, kNoRequest});
  });
  call_again_on_both(m, routine);
  return sound_of(m.dispatched.get());
}

struct HopFrame {
  uint8_t y, x, hop, counter;
  int sound;
};

constexpr uint8_t kStartY = 0x60, kStartX = 0x80;

// The hop started with `start` from Y $60, X $80 at frame tick 0, one call a
// frame until the machine clears w_player_hop.
std::vector<HopFrame> run_hop(uint8_t start) {
  Machines m(QV_TEST_COLOUR);
  on_both(m, [&](QVContext* c) {
    scene_frame(c);
    memory(c, w_player_hop) = start;
    memory(c, w_player_screen_y) = kStartY;
    memory(c, w_player_screen_x) = kStartX;
  });
  std::vector<HopFrame> frames;
  for (int tick = 0; tick < 200; ++tick) {
    const int sound = call_at_tick(m, kHopMachine, uint8_t(tick));
    QVContext* c = m.dispatched.get();
    frames.push_back({memory(c, w_player_screen_y), memory(c, w_player_screen_x), memory(c, w_player_hop),
                      memory(c, w_player_hop_counter), sound});
    if (frames.back().hop == 0) break;
  }
  expect_rom_code_translated(m.dispatched.get());
  return frames;
}

std::vector<int> sounds_of(const std::vector<HopFrame>& frames) {
  std::vector<int> sounds;
  for (const HopFrame& f : frames) {
    if (f.sound >= 0) sounds.push_back(f.sound);
  }
  return sounds;
}

// A start value sets up only: the counter, the running value and the jump
// sound; the moves follow, every frame (kinds 1 and 4) or on even ticks
// (kinds 2 and 3), and the last one clears w_player_hop.
TEST(ScenePlayerHop, EachKindEndsWhereItsCurveLeadsWithItsSounds) {
  const struct {
    uint8_t start, running, counter;
    int moves, calls;
    int dy, dx;
    std::vector<int> sounds;
  } kinds[] = {
      {1, 2, 0x10, 16, 17, -23, 0, {0x01}},
      {3, 4, 0x20, 32, 65, 0, 0, {0x01, 0x11}},
      {5, 6, 0x34, 52, 105, 0, 0, {0x01, 0x01, 0x11}},
      {7, 8, 0x48, 72, 73, 22, -72, {0x1A, 0x03, 0x03, 0x03}},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(int(k.start));
    const std::vector<HopFrame> frames = run_hop(k.start);
    ASSERT_EQ(frames.size(), size_t(k.calls));
    EXPECT_EQ(frames[0].y, kStartY);
    EXPECT_EQ(frames[0].hop, k.running);
    EXPECT_EQ(frames[0].counter, k.counter);
    EXPECT_EQ(frames.back().y, uint8_t(kStartY + k.dy));
    EXPECT_EQ(frames.back().x, uint8_t(kStartX + k.dx));
    EXPECT_EQ(frames.back().counter, 0);
    EXPECT_EQ(sounds_of(frames), k.sounds);
  }
}

// Kind 3's second jump starts with a jump sound on the move that leaves $14
// steps; kind 4 lands 22 pixels lower after 48, 64 and 72 moves, each landing
// with sound $03, moving one pixel left a frame.
TEST(ScenePlayerHop, LandingsOfTheLongHops) {
  const std::vector<HopFrame> double_jump = run_hop(5);
  int second_jumps = 0;
  for (size_t i = 1; i < double_jump.size(); ++i) {
    if (double_jump[i].sound != 0x01) continue;
    ++second_jumps;
    EXPECT_EQ(double_jump[i].counter, 0x14);
    EXPECT_EQ(double_jump[i - 1].counter, 0x15);
  }
  EXPECT_EQ(second_jumps, 1);
  const std::vector<HopFrame> fall = run_hop(7);
  for (int move = 1; move <= 72; ++move) {
    SCOPED_TRACE(move);
    const HopFrame& f = fall[size_t(move)];
    EXPECT_EQ(f.x, uint8_t(kStartX - move));
    const bool landing = move == 48 || move == 64 || move == 72;
    EXPECT_EQ(f.sound, landing ? 0x03 : -1);
    if (landing) {
      EXPECT_EQ(f.y, uint8_t(kStartY + 22));
    }
  }
}

// A start value written in mid-hop starts the hop again with a fresh counter.
TEST(ScenePlayerHop, StartValueInMidHopRestarts) {
  Machines m(QV_TEST_MONOCHROME);
  on_both(m, [](QVContext* c) {
    scene_frame(c);
    memory(c, w_player_hop) = 3;
  });
  for (int tick = 0; tick < 20; ++tick) call_at_tick(m, kHopMachine, uint8_t(tick));
  EXPECT_EQ(memory(m.dispatched.get(), w_player_hop_counter), 0x20 - 9) << "nine moves on the even ticks 2-18";
  on_both(m, [](QVContext* c) { memory(c, w_player_hop) = 3; });
  EXPECT_EQ(call_at_tick(m, kHopMachine, 20), 0x01);
  EXPECT_EQ(memory(m.dispatched.get(), w_player_hop_counter), 0x20);
  EXPECT_EQ(memory(m.dispatched.get(), w_player_hop), 4);
}

// The nudges: the byte they move on even and on odd ticks (8-bit, wrapping),
// HL left at it and, where they return it, A = its value.
TEST(SceneScrollNudges, MoveTheirByteOnTheirTicks) {
  const struct {
    uint16_t routine, address;
    int even_step, odd_step;
    bool returns_value;
  } nudges[] = {
      {0x4886, h_scroll_x, -1, 0, true},        {0x4892, h_scroll_x, 1, 0, true},
      {0x489E, h_scroll_x, 1, 1, false},        {0x48A3, h_scroll_y, -1, 0, false},
      {0x48B0, h_scroll_y, 1, 0, true},         {0x48BC, h_scroll_x, 2, 2, false},
      {0x4941, w_player_screen_x, -2, -2, true}, {0x4948, w_player_screen_x, 2, 2, true},
      {0x494F, w_player_screen_x, 1, 0, true},  {0x495B, w_player_screen_x, -1, 0, true},
  };
  for (const auto& n : nudges) {
    for (const uint8_t tick : {uint8_t(2), uint8_t(3)}) {
      SCOPED_TRACE(testing::Message() << std::hex << n.routine << " tick " << int(tick));
      QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, n.routine, [&](QVContext* c) {
        scene_frame(c);
        memory(c, h_frame_tick) = tick;
        memory(c, n.address) = 0xFF;
        c->a = 0x77;
      });
      QVContext* c = ctx.get();
      const uint8_t moved = uint8_t(0xFF + (tick % 2 == 0 ? n.even_step : n.odd_step));
      EXPECT_EQ(memory(c, n.address), moved);
      EXPECT_EQ(qv_hl(c), n.address);
      if (n.returns_value) {
        EXPECT_EQ(c->a, moved);
      } else if (n.routine == 0x489E) {
        EXPECT_EQ(c->a, 0x77) << "A unchanged";
      }
    }
  }
}

// A shake steps every `period` frames while its bit is set: the scroll moves
// by the phase's offset, the phase goes round 0-3, and after four steps the
// scroll is back; the horizontal one rumbles on phases 1-3.
TEST(SceneScrollShakes, ShakesGoRoundTheirPhases) {
  const struct {
    uint16_t routine, table, scroll, phase;
    uint8_t flag;
    int period;
    bool rumbles;
  } shakes[] = {{0x48C2, 0x48F5, h_scroll_x, w_shake_phase_x, 0x01, 4, true},
                {0x48F9, 0x491E, h_scroll_y, w_shake_phase_y, 0x02, 8, false}};
  for (const auto& s : shakes) {
    SCOPED_TRACE(testing::Message() << std::hex << s.routine);
    Machines m(QV_TEST_COLOUR);
    on_both(m, [&](QVContext* c) {
      scene_frame(c);
      memory(c, w_shake_flags) = s.flag;
      memory(c, s.phase) = 0;
      memory(c, s.scroll) = 0x30;
    });
    uint8_t scroll = 0x30;
    for (int tick = 0; tick < 4 * s.period; ++tick) {
      SCOPED_TRACE(tick);
      const uint8_t phase = uint8_t(tick / s.period % 4);
      const bool steps = tick % s.period == 0;
      const int sound = call_at_tick(m, s.routine, uint8_t(tick));
      if (steps) scroll = uint8_t(scroll + int8_t(rom_byte(0x09, s.table + phase)));
      QVContext* c = m.dispatched.get();
      EXPECT_EQ(memory(c, s.scroll), scroll);
      EXPECT_EQ(memory(c, s.phase), uint8_t((phase + 1) % 4));
      EXPECT_EQ(sound, steps && s.rumbles && phase != 0 ? 0x22 : -1);
    }
    EXPECT_EQ(scroll, 0x30);
    on_both(m, [](QVContext* c) { memory(c, w_shake_flags) = 0xFC; });
    call_at_tick(m, s.routine, 0);
    EXPECT_EQ(memory(m.dispatched.get(), s.scroll), 0x30) << "the shake's bit is clear";
  }
}

// The jolt moves the picture down and up four times over 32 frames, then
// clears every shake switch; the scroll ends where it started.
TEST(SceneScrollShakes, JoltEndsWhereItStartedAndSwitchesShakesOff) {
  Machines m(QV_TEST_MONOCHROME);
  on_both(m, [](QVContext* c) {
    scene_frame(c);
    memory(c, w_shake_flags) = 0x13;
    memory(c, w_shake_phase_x) = 0;
    memory(c, h_scroll_y) = 0x20;
  });
  for (int tick = 0; tick < 36; ++tick) {
    SCOPED_TRACE(tick);
    call_at_tick(m, 0x4922, uint8_t(tick));
    QVContext* c = m.dispatched.get();
    const int steps = tick / 4 + 1;
    EXPECT_EQ(memory(c, h_scroll_y), steps % 2 == 1 && steps < 9 ? 0x21 : 0x20);
    EXPECT_EQ(memory(c, w_shake_flags), steps < 9 ? 0x13 : 0);
  }
  expect_rom_code_translated(m.dispatched.get());
}

}  // namespace
