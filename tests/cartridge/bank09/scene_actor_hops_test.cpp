// The scene actors' X nudges and the hop machines of the first three actors,
// from fixture states on both engines: each nudge's byte, HL and A on even
// and odd ticks; each hop kind frame by frame along its curve (read from the
// image), with the poses, the end position and frame, and one landing sound.

#include <optional>
#include <utility>
#include <vector>

#include "support/code_layout.h"
#include "support/fixtures.h"

namespace {

constexpr uint8_t kBank = 0x09;
constexpr uint8_t kSfxHopLanded = 0xC3;

void scene_fixture(QVContext* c) {
  map_rom_bank(c, kBank);
  qv_write8(c, 0xFF70, 1);
  put(c, h_sfx_request, {0xEE, 0xEE});
}

// One nudge: the byte it changes from 0x80 with h_frame_tick `tick`, its
// value after, and A after (nullopt: A kept at the fixture's 0xEE).
struct NudgeCase {
  uint16_t entry;
  uint16_t byte;
  uint8_t tick;
  uint8_t after;
  std::optional<uint8_t> a;
};

TEST(SceneActorNudges, MoveTheirByteAndLeaveHlAndA) {
  const uint16_t x1 = w_scene_actor1 + 1, x2 = w_scene_actor2 + 1, x3 = w_scene_actor3 + 1, x7 = w_scene_actor7 + 1;
  const uint16_t any = w_scene_actor8 + 1;  // the byte at HL, given by the caller
  const NudgeCase cases[] = {
      {move_actor7_left, x7, 1, 0x7F, 0x7F},
      {move_actor7_right_slowly, x7, 0, 0x81, 0x81},
      {move_actor7_right_slowly, x7, 1, 0x80, 0x80},
      {move_actor7_right, x7, 1, 0x81, 0x81},
      {move_actor7_right_keep_a, x7, 1, 0x81, std::nullopt},
      {move_actor1_left, x1, 1, 0x7F, 0x7F},
      {move_actor2_left, x2, 1, 0x7F, 0x7F},
      {move_actor3_left, x3, 1, 0x7F, 0x7F},
      {move_actor1_left_slowly, x1, 2, 0x7F, 0x7F},
      {move_actor2_left_slowly, x2, 2, 0x7F, 0x7F},
      {move_actor3_left_slowly, x3, 2, 0x7F, 0x7F},
      {move_actor3_left_slowly, x3, 3, 0x80, 0x80},
      {decrement_on_even_tick, any, 0, 0x7F, 0x7F},
      {decrement_on_even_tick, any, 1, 0x80, 0x80},
      {move_actor1_left_slowest, x1, 4, 0x7F, 0x7F},
      {move_actor1_left_slowest, x1, 2, 0x80, 0x80},
      {move_actor1_left_fast, x1, 1, 0x7E, 0x7E},
      {move_actor1_right, x1, 1, 0x81, 0x81},
      {move_actor2_right, x2, 1, 0x81, 0x81},
      {move_actor3_right, x3, 1, 0x81, 0x81},
      {move_actor1_right_slowly, x1, 0, 0x81, 0x81},
      {move_actor2_right_slowly, x2, 0, 0x81, 0x81},
      {move_actor3_right_slowly, x3, 0, 0x81, 0x81},
      {move_actor1_right_slowly, x1, 1, 0x80, 0x80},
      {increment_on_even_tick, any, 0, 0x81, 0x81},
      {increment_byte, any, 1, 0x81, std::nullopt},
  };
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    for (const NudgeCase& t : cases) {
      SCOPED_TRACE(testing::Message() << std::hex << t.entry << " tick " << int(t.tick) << " model " << model);
      QVContextPtr ctx = run_on_both_engines(model, t.entry, [&](QVContext* c) {
        scene_fixture(c);
        for (const uint16_t x : {x1, x2, x3, x7, any}) memory(c, x) = 0x80;
        memory(c, h_frame_tick) = t.tick;
        c->a = 0xEE;
        qv_set_hl(c, t.byte == any ? any : 0);
      });
      QVContext* c = ctx.get();
      EXPECT_EQ(memory(c, t.byte), t.after);
      for (const uint16_t x : {x1, x2, x3, x7, any}) {
        if (x == t.byte) continue;
        EXPECT_EQ(memory(c, x), 0x80) << "untouched " << std::hex << x;
      }
      EXPECT_EQ(qv_hl(c), t.byte);
      EXPECT_EQ(c->a, t.a.value_or(0xEE));
    }
  }
}

// The first three actors' records, hop bytes and machines.
struct HopActor {
  uint16_t record, hop, machine;
};
const HopActor kActors[3] = {{w_scene_actor1, w_actor_hop_1, run_actor1_hop},
                             {w_scene_actor2, w_actor_hop_2, run_actor2_hop},
                             {w_scene_actor3, w_actor_hop_3, run_actor3_hop}};

constexpr uint8_t kStartY = 0x58, kStartX = 0x50, kStartState = 0x3C;

// A hop run frame by frame, one machine call a frame while the hop byte is
// not 0, on both engines: Y and X after each frame, the frames at which the
// state byte changed with the state then, and the landing requests.
struct HopRun {
  std::vector<std::pair<int, int>> positions;  // (dy, dx) from the start after each frame
  std::vector<std::pair<int, int>> poses;      // (frame, state); frame 0 is the start frame
  int landing_requests = 0;
  uint8_t counter_after = 0xFF;
};

HopRun run_hop(int model, const HopActor& actor, uint8_t hop_byte, std::optional<uint8_t> counter = std::nullopt) {
  QVContextPtr interpreted = started_cartridge(model), dispatched = started_cartridge(model);
  HopRun run;
  for (QVContext* c : {interpreted.get(), dispatched.get()}) {
    const Engine engine = c == interpreted.get() ? Engine::interpreter : Engine::dispatcher;
    scene_fixture(c);
    put(c, actor.record, {kStartY, kStartX, 0, 0, 0x5A, 0x5A, kStartState});
    if (counter) memory(c, uint16_t(actor.record - 1)) = *counter;
    memory(c, actor.hop) = hop_byte;
    HopRun here;
    uint8_t state = kStartState;
    for (int frame = 0; memory(c, actor.hop) != 0 && frame < 100; ++frame) {
      put(c, h_sfx_request, {0xEE, 0xEE});
      call_routine(c, actor.machine, engine);
      if (memory(c, h_sfx_request) == 0 && memory(c, h_sfx_request + 1) == kSfxHopLanded) ++here.landing_requests;
      const uint8_t now = memory(c, uint16_t(actor.record + 6));
      if (now != state) here.poses.push_back({frame, now});
      state = now;
      here.positions.push_back({int8_t(memory(c, actor.record) - kStartY), int8_t(memory(c, actor.record + 1) - kStartX)});
    }
    here.counter_after = memory(c, uint16_t(actor.record - 1));
    run = here;
  }
  EXPECT_TRUE(same_machine(interpreted.get(), dispatched.get())) << "translated and interpreted runs differ";
  return run;
}

// Where each hop kind ends (X, Y from the start, frames after the start
// frame) and the curve it follows (its end and the steps it starts with).
struct HopCase {
  int actor;  // 1-3
  uint8_t hop_byte;
  int dx, dy, frames;
  uint16_t curve_end;
  int steps;
  std::vector<std::pair<int, int>> poses;
};

TEST(SceneActorHops, EachKindFollowsItsCurveToItsEnd) {
  const uint16_t small = 0x4E59, twice = 0x4E65, high = 0x4E85, down = 0x4EC8;
  const std::vector<std::pair<int, int>> none;
  const HopCase cases[] = {
      {1, 1, 0, 0, 24, small, 0x18, none},
      {1, 3, -24, 0, 24, small, 0x18, none},
      {1, 5, 24, 0, 24, small, 0x18, none},
      {1, 7, 0, 0, 24, small, 0x18, {{0, 9}, {12, 8}, {24, 1}}},
      {1, 9, 0, 0, 24, small, 0x18, {{0, 8}, {12, 9}, {24, 5}}},
      {1, 11, 0, 0, 24, small, 0x18, {{0, 8}, {12, 9}, {24, 5}}},
      {1, 13, 0, 0, 32, high, 0x20, none},
      {1, 15, -32, 0, 32, high, 0x20, none},
      {1, 17, 45, 48, 45, down, 0x2D, none},
      {2, 1, 0, 0, 24, small, 0x18, none},
      {2, 3, -24, 0, 24, small, 0x18, none},
      {2, 5, 24, 0, 24, small, 0x18, none},
      {2, 7, 0, 0, 28, small, 0x1C, {{4, 9}, {16, 8}, {28, 1}}},
      {2, 9, 0, 0, 28, small, 0x1C, {{4, 8}, {16, 9}, {28, 5}}},
      {2, 11, 0, 0, 24, small, 0x18, {{0, 8}, {12, 9}, {24, 5}}},
      {2, 13, 0, 0, 32, high, 0x20, none},
      {2, 15, -32, 0, 32, high, 0x20, none},
      {2, 17, 45, 48, 45, down, 0x2D, none},
      {3, 1, 0, 0, 24, small, 0x18, none},
      {3, 3, -24, 0, 24, small, 0x18, none},
      {3, 5, -36, 0, 36, twice, 0x24, none},
      {3, 7, 0, 0, 24, small, 0x18, {{0, 9}, {12, 8}, {24, 1}}},
      {3, 9, 0, 0, 24, small, 0x18, {{0, 8}, {12, 9}, {24, 5}}},
      {3, 11, 0, 0, 32, high, 0x20, none},
      {3, 13, -32, 0, 32, high, 0x20, none},
      {3, 15, 45, 48, 45, down, 0x2D, none},
      {3, 17, 24, 0, 24, small, 0x18, none},
  };
  for (const HopCase& t : cases) {
    SCOPED_TRACE(testing::Message() << "actor " << t.actor << " hop " << int(t.hop_byte));
    const HopRun run = run_hop(t.actor == 2 ? QV_TEST_MONOCHROME : QV_TEST_COLOUR, kActors[t.actor - 1], t.hop_byte);
    ASSERT_EQ(int(run.positions.size()), t.frames + 1) << "the start frame and one frame a step";
    EXPECT_EQ(run.positions[0], std::make_pair(0, 0)) << "the start frame moves nothing";
    const int x_step = t.dx / t.frames;
    int y = 0;
    for (int step = 1; step <= t.frames; ++step) {
      y += int8_t(rom_byte(kBank, uint32_t(t.curve_end - t.steps + step - 1)));
      EXPECT_EQ(run.positions[size_t(step)], std::make_pair(y, x_step * step)) << "step " << step;
    }
    EXPECT_EQ(run.positions.back(), std::make_pair(t.dy, t.dx));
    EXPECT_EQ(run.poses, t.poses);
    EXPECT_EQ(run.landing_requests, 1);
    EXPECT_EQ(run.counter_after, 0);
  }
}

// An even hop byte written directly moves at once with the counter the
// caller set: five steps from the 8-pixel curve's fifth-last byte.
TEST(SceneActorHops, AnEvenHopByteMovesWithTheCounterBeforeTheRecord) {
  const HopRun run = run_hop(QV_TEST_COLOUR, kActors[0], 4, 5);
  ASSERT_EQ(run.positions.size(), 5u);
  int y = 0;
  for (uint16_t a = 0x4E54; a < 0x4E59; ++a) y += int8_t(rom_byte(kBank, a));
  EXPECT_EQ(run.positions.back(), std::make_pair(y, -5));
  EXPECT_EQ(run.landing_requests, 1);
}

}  // namespace
