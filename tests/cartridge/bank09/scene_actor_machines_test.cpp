// The scene actors' machines of bank 09: each loads its record with its frame
// table, shows its state's fixed frame or steps its sequence and draws it from
// bank 14 or 2F; state 0 hides the actor. Step sounds on given frames, the two
// locks that keep actors walking together from sounding one step twice, the
// state setters and the accelerating fall. Every call on both engines.

#include <algorithm>
#include <functional>
#include <vector>

#include "support/actor_states.h"
#include "support/scene_screens.h"

namespace {

constexpr uint8_t kSceneBank = 0x09;
constexpr uint8_t kNoRequest = 0xEE;

// A scene frame's memory as the machines find it: bank 09 mapped, WRAM bank 1,
// both step-sound locks free and no sound requested.
void scene_frame(QVContext* c) {
  map_rom_bank(c, kSceneBank);
  qv_write8(c, 0xFF70, 1);
  memory(c, w_actor_sfx_lock) = 0;
  memory(c, w_actor_sfx_lock2) = 0;
  put(c, h_sfx_request, {kNoRequest, kNoRequest});
}

int sound_of(QVContext* c) { return memory(c, h_sfx_request + 1) == kNoRequest ? -1 : requested_sound_effect(c); }

ActorRoutineCall call_machine(Machines& m, uint16_t machine, const std::function<void(QVContext*)>& fixture) {
  return call_actor_routine(m, machine, fixture);
}

void expect_state_shown(const ActorState& s) { ::expect_state_shown(s, QV_TEST_COLOUR, scene_frame); }

TEST(SceneActorMachines, SmallMachinesShowTheirStates) {
  const ActorState states[] = {
      frame_state(0x42C1, w_scene_actor4, 0x5D7F, 1, 0),
      frame_state(0x42C1, w_scene_actor4, 0x5D7F, 3, 2),
      loop_state(0x42E1, w_scene_actor8, 0x6938, 1, 0x56CA, 0x10),
      frame_state(0x430F, w_player_actor, 0x5CC9, 1, 0x11),
      frame_state(0x4325, w_scene_actor1, 0x5C6E, 1, 0),
      frame_state(0x4325, w_scene_actor1, 0x5C6E, 2, 1),
      once_state(0x4341, w_scene_actor2, 0x5C6E, 1, 0x5638, 6),
      once_state(0x4358, w_scene_actor4, 0x5CC9, 1, 0x563E, 0x18),
      once_state(0x436F, w_scene_actor5, 0x5CC9, 1, 0x563E, 0x18),
      once_state(0x4374, w_scene_actor6, 0x5CC9, 1, 0x563E, 0x18),
      once_state(0x4379, w_scene_actor3, 0x5CC9, 1, 0x5658, 8),
      frame_state(0x4390, w_scene_actor4, 0x5B96, 1, 0),
      loop_state(0x4390, w_scene_actor4, 0x5B96, 2, 0x5628, 0x10),
      frame_state(0x43AF, w_scene_actor1, 0x5B01, 1, 0),
      frame_state(0x43AF, w_scene_actor1, 0x5B01, 7, 0),
      frame_state(0x43C1, w_scene_actor2, 0x5B01, 9, 1),
      frame_state(0x43D4, w_scene_actor7, 0x4FE4, 1, 4, k2F),
      loop_state(0x43D4, w_scene_actor7, 0x4FE4, 2, 0x55AE, 6, k2F),
      loop_state(0x43D4, w_scene_actor7, 0x4FE4, 3, 0x55B4, 4, k2F),
      frame_state(0x43D4, w_scene_actor7, 0x4FE4, 4, 2, k2F),
      loop_state(0x4405, w_scene_actor1, 0x578E, 1, 0x55B8, 6),
      loop_state(0x4405, w_scene_actor1, 0x578E, 2, 0x55BE, 6),
      loop_state(0x4405, w_scene_actor1, 0x578E, 3, 0x55C4, 0x0C),
      loop_state(0x4405, w_scene_actor1, 0x578E, 4, 0x55D0, 0x0C),
      loop_state(0x4405, w_scene_actor1, 0x578E, 5, 0x55E4, 6),
      loop_state(0x4451, w_scene_actor2, 0x578E, 6, 0x55EA, 6),
      loop_state(0x4456, w_scene_actor4, 0x578E, 1, 0x55DC, 4),
      loop_state(0x447D, w_scene_actor5, 0x578E, 1, 0x55E0, 4),
      frame_state(0x449B, w_scene_actor1, 0x44D0, 1, 2, k2F),
      frame_state(0x449B, w_scene_actor1, 0x44D0, 2, 4, k2F),
      loop_state(0x449B, w_scene_actor1, 0x44D0, 3, 0x5588, 4, k2F),
      loop_state(0x449B, w_scene_actor1, 0x44D0, 4, 0x558C, 4, k2F),
      frame_state(0x44D5, w_scene_actor2, 0x472B, 0, 0, k2F),
      once_state(0x44D5, w_scene_actor2, 0x472B, 1, 0x5590, 6, k2F),
      loop_state(0x44F0, w_scene_actor3, 0x472B, 1, 0x5596, 8, k2F),
      loop_state(0x44F0, w_scene_actor3, 0x472B, 2, 0x559E, 8, k2F),
      loop_state(0x4525, w_scene_actor3, 0x578E, 0, 0x55A6, 4),
      loop_state(0x4525, w_scene_actor3, 0x578E, 5, 0x55A6, 4),
      frame_state(0x4788, w_scene_actor4, 0x40F1, 1, 0x0E, k2F),
      frame_state(0x479E, w_scene_actor5, 0x40F1, 1, 0x0E, k2F),
      frame_state(0x47A3, w_scene_actor6, 0x40F1, 1, 0x0E, k2F),
  };
  for (const ActorState& s : states) expect_state_shown(s);
}

TEST(SceneActorMachines, FigureMachineShowsItsNineteenStates) {
  const uint16_t figure = 0x4543, table = 0x589C;
  const uint8_t frames[][2] = {{1, 0},     {2, 1},     {3, 2},     {4, 3},    {14, 0x19},
                               {15, 0x1A}, {16, 0x14}, {17, 0x15}, {18, 4}};
  for (const auto& [state, frame] : frames) expect_state_shown(frame_state(figure, w_scene_actor7, table, state, frame));
  const struct {
    uint8_t state;
    uint16_t sequence;
    uint8_t length;
  } loops[] = {{5, 0x55F0, 8},  {6, 0x55F8, 8},  {7, 0x5600, 4},  {8, 0x5604, 4},  {9, 0x5608, 4},
               {10, 0x560C, 4}, {11, 0x5610, 8}, {12, 0x5618, 8}, {13, 0x5620, 8}};
  for (const auto& l : loops) expect_state_shown(loop_state(figure, w_scene_actor7, table, l.state, l.sequence, l.length));
}

// The three walkers show the same frames and loops in their sixteen states.
TEST(SceneActorMachines, WalkersShareFramesAndLoops) {
  const uint8_t frames[][2] = {{1, 0}, {5, 3}, {8, 1}, {9, 4}, {10, 2}, {11, 5}, {12, 6}, {13, 7}};
  const uint8_t loops[][2] = {{2, 0x48}, {3, 0x50}, {4, 0x58}, {6, 0x60}, {7, 0x68}, {14, 0x70}, {15, 0x78}};
  const uint16_t walkers[][2] = {{0x45FC, w_scene_actor1}, {0x46EE, w_scene_actor2}, {0x471B, w_scene_actor3}};
  for (const auto& [walker, record] : walkers) {
    for (const auto& [state, frame] : frames) expect_state_shown(frame_state(walker, record, 0x40F1, state, frame, k2F));
    for (const auto& [state, low] : loops) {
      expect_state_shown(loop_state(walker, record, 0x40F1, state, uint16_t(0x5500 | low), 8, k2F));
    }
  }
}

// State 0 neither draws an actor nor writes its record back; only actor 2's
// machine of bank 2F and actor 3's lone loop draw it all the same.
TEST(SceneActorMachines, StateZeroHidesTheActor) {
  const uint16_t hiding[][2] = {
      {0x42C1, w_scene_actor4}, {0x42E1, w_scene_actor8}, {0x430F, w_player_actor}, {0x4325, w_scene_actor1},
      {0x4341, w_scene_actor2}, {0x4358, w_scene_actor4}, {0x436F, w_scene_actor5}, {0x4374, w_scene_actor6},
      {0x4379, w_scene_actor3}, {0x4390, w_scene_actor4}, {0x43AF, w_scene_actor1}, {0x43C1, w_scene_actor2},
      {0x43D4, w_scene_actor7}, {0x4405, w_scene_actor1}, {0x4451, w_scene_actor2}, {0x4456, w_scene_actor4},
      {0x447D, w_scene_actor5}, {0x449B, w_scene_actor1}, {0x44F0, w_scene_actor3}, {0x4543, w_scene_actor7},
      {0x45FC, w_scene_actor1}, {0x46EE, w_scene_actor2}, {0x471B, w_scene_actor3}, {0x4788, w_scene_actor4},
      {0x479E, w_scene_actor5}, {0x47A3, w_scene_actor6}};
  for (const auto& [machine, record] : hiding) {
    SCOPED_TRACE(testing::Message() << std::hex << machine);
    Machines m(QV_TEST_MONOCHROME);
    const ActorRoutineCall call = call_machine(m, machine, [&](QVContext* c) {
      scene_frame(c);
      put_record(c, record, 0x5A, 1, 2, 0);
      put(c, uint16_t(record - 1), {0x77});
    });
    QVContext* c = m.dispatched.get();
    EXPECT_FALSE(call.drew_from_14 || call.drew_from_2f);
    EXPECT_EQ(memory_bytes(c, uint16_t(record - 1), uint16_t(record + 7)),
              (std::vector<uint8_t>{0x77, 0x40, 0x50, 0x5A, 0x5A, 1, 2, 0}));
    EXPECT_EQ(memory(c, w_actor_sfx_lock2), 0);
  }
}

// A one-shot ends on the call whose timer, counted down, reads 1 with the
// counter at 0: drawn in that call, state and timer 0, hidden from the next.
TEST(SceneActorMachines, OneShotEndsHidden) {
  Machines m(QV_TEST_COLOUR);
  const ActorRoutineCall last = call_machine(m, 0x4341, [](QVContext* c) {
    scene_frame(c);
    put_record(c, w_scene_actor2, 3, 2, 0, 1);
  });
  EXPECT_TRUE(last.drew_from_14);
  EXPECT_EQ(memory_bytes(m.dispatched.get(), w_scene_actor2, uint16_t(w_scene_actor2 + 7)),
            (std::vector<uint8_t>{0x40, 0x50, 3, 0x5A, 0, 0, 0}));
  const ActorRoutineCall after = call_machine(m, 0x4341, [](QVContext*) {});
  EXPECT_FALSE(after.drew_from_14);
}

// The effect that a state requests as a given frame ends (timer 1), and the
// locks that a state sets.
struct StepSound {
  uint16_t machine, record;
  uint8_t state, frame, timer, counter;
  uint8_t lock, lock2;  // as the frame finds them
  int sound;
  uint8_t lock_after, lock2_after;
};

TEST(SceneActorMachines, StepSoundsOnTheirFrames) {
  const StepSound cases[] = {
      {0x4543, w_scene_actor7, 5, 4, 1, 4, 0, 0, 0xC2, 0, 0},
      {0x4543, w_scene_actor7, 5, 6, 1, 4, 0, 0, 0xC2, 0, 0},
      {0x4543, w_scene_actor7, 5, 5, 1, 4, 0, 0, -1, 0, 0},
      {0x4543, w_scene_actor7, 5, 4, 2, 4, 0, 0, -1, 0, 0},
      {0x4543, w_scene_actor7, 6, 8, 1, 4, 0, 0, 0xC2, 0, 0},
      {0x4543, w_scene_actor7, 6, 0x0A, 1, 4, 0, 0, 0xC2, 0, 0},
      {0x449B, w_scene_actor1, 3, 3, 1, 4, 0, 0, 0x41, 0, 0},
      {0x44F0, w_scene_actor3, 1, 8, 1, 4, 0, 0, 0x52, 0, 0},
      {0x44F0, w_scene_actor3, 2, 4, 1, 4, 0, 0, 0x50, 0, 0},
      {0x44F0, w_scene_actor3, 2, 8, 1, 4, 0, 0, -1, 0, 0},
      {0x4456, w_scene_actor4, 1, 0x0B, 1, 4, 0, 0, 0x40, 0, 1},
      {0x4456, w_scene_actor4, 1, 0x0F, 1, 4, 0, 0, -1, 0, 1},
      {0x447D, w_scene_actor5, 1, 0x0B, 1, 4, 0, 0, -1, 0, 1},
      {0x4525, w_scene_actor3, 3, 0x0F, 1, 4, 0, 0, 0x50, 0, 0},
      {0x4525, w_scene_actor3, 3, 0x0F, 1, 4, 0, 1, -1, 0, 1},
      {0x45FC, w_scene_actor1, 2, 1, 1, 4, 0, 0, 0xC1, 1, 0},
      {0x45FC, w_scene_actor1, 3, 2, 1, 4, 0, 0, 0xC1, 1, 0},
      {0x45FC, w_scene_actor1, 6, 4, 1, 4, 0, 0, 0xC1, 1, 0},
      {0x45FC, w_scene_actor1, 7, 5, 1, 4, 0, 0, 0xC1, 1, 0},
      {0x45FC, w_scene_actor1, 14, 2, 1, 4, 0, 0, 0xC1, 1, 0},
      {0x45FC, w_scene_actor1, 15, 5, 1, 4, 1, 0, 0xC1, 1, 0},
      {0x45FC, w_scene_actor1, 2, 3, 1, 4, 0, 0, -1, 1, 0},
      {0x45FC, w_scene_actor1, 4, 1, 1, 4, 0, 0, -1, 0, 0},
      {0x46EE, w_scene_actor2, 2, 1, 1, 4, 0, 0, -1, 0, 0},
      {0x471B, w_scene_actor3, 2, 2, 1, 4, 0, 0, 0xC1, 0, 0},
      {0x471B, w_scene_actor3, 6, 4, 1, 4, 0, 0, 0xC1, 0, 0},
      {0x471B, w_scene_actor3, 14, 1, 1, 4, 0, 0, 0xC1, 0, 0},
      {0x471B, w_scene_actor3, 15, 5, 1, 4, 0, 0, 0xC1, 0, 0},
      {0x471B, w_scene_actor3, 15, 5, 1, 4, 1, 0, -1, 1, 0},
      {0x471B, w_scene_actor3, 3, 1, 1, 4, 0, 0, -1, 0, 0},
      {0x471B, w_scene_actor3, 7, 4, 1, 4, 0, 0, -1, 0, 0},
      // Actor 8's loop: timer + counter - 1 = $10 as loaded.
      {0x42E1, w_scene_actor8, 1, 0, 1, 0x10, 0, 0, 0xD8, 0, 0},
      {0x42E1, w_scene_actor8, 1, 0, 3, 0x0E, 0, 0, 0xD8, 0, 0},
      {0x42E1, w_scene_actor8, 1, 0, 1, 0x0E, 0, 0, -1, 0, 0},
  };
  for (const StepSound& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.machine << " state " << int(t.state) << " frame "
                                    << int(t.frame) << " timer " << int(t.timer));
    Machines m(QV_TEST_COLOUR);
    call_machine(m, t.machine, [&](QVContext* c) {
      scene_frame(c);
      memory(c, w_actor_sfx_lock) = t.lock;
      memory(c, w_actor_sfx_lock2) = t.lock2;
      put_record(c, t.record, t.frame, t.timer, t.counter, t.state);
    });
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(sound_of(c), t.sound);
    EXPECT_EQ(memory(c, w_actor_sfx_lock), t.lock_after);
    EXPECT_EQ(memory(c, w_actor_sfx_lock2), t.lock2_after);
  }
}

// Two actors walking together in one frame: the first machine called takes the
// step sound; walker 3 and the lone walker then stay silent, while in the other
// order both request it.
TEST(SceneActorMachines, ActorsWalkingTogetherSoundOneStep) {
  struct Walker {
    uint16_t machine, record;
    uint8_t state, frame;
  };
  const Walker walker1{0x45FC, w_scene_actor1, 2, 1}, walker3{0x471B, w_scene_actor3, 2, 1};
  const Walker actor4{0x4456, w_scene_actor4, 1, 0x0F}, lone{0x4525, w_scene_actor3, 1, 0x0F};
  const struct {
    Walker first, second;
    int first_sound, second_sound;
  } pairs[] = {{walker1, walker3, 0xC1, -1},
               {walker3, walker1, 0xC1, 0xC1},
               {actor4, lone, -1, -1},
               {lone, actor4, 0x50, -1}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(testing::Message() << std::hex << p.first.machine << " then " << p.second.machine);
    Machines m(QV_TEST_MONOCHROME);
    on_both(m, [&](QVContext* c) {
      scene_frame(c);
      for (const Walker& w : {p.first, p.second}) put_record(c, w.record, w.frame, 1, 4, w.state);
    });
    std::vector<int> sounds;
    for (const Walker& w : {p.first, p.second}) {
      call_machine(m, w.machine, [](QVContext* c) { put(c, h_sfx_request, {kNoRequest, kNoRequest}); });
      sounds.push_back(sound_of(m.dispatched.get()));
    }
    EXPECT_EQ(sounds, (std::vector<int>{p.first_sound, p.second_sound}));
  }
}

// Every setter gives its record the state B and the sequence counter C, with a
// frame timer of 1 when C is not 0; it leaves HL at the timer and A = the
// timer. Actor 8's setter also shows frame $1E.
TEST(SceneActorSetters, SetTheStateOfTheirRecord) {
  const uint16_t setters[][2] = {
      {0x47AE, w_scene_actor1}, {0x47EA, w_scene_actor1}, {0x480A, w_scene_actor1}, {0x483A, w_scene_actor1},
      {0x47B4, w_scene_actor2}, {0x47F8, w_scene_actor2}, {0x4816, w_scene_actor2}, {0x4840, w_scene_actor2},
      {0x47CC, w_scene_actor3}, {0x481C, w_scene_actor3}, {0x4822, w_scene_actor3}, {0x4846, w_scene_actor3},
      {0x47BA, w_scene_actor4}, {0x47D2, w_scene_actor4}, {0x47FE, w_scene_actor4}, {0x4810, w_scene_actor4},
      {0x484C, w_scene_actor4}, {0x4804, w_scene_actor5}, {0x4852, w_scene_actor5}, {0x4858, w_scene_actor6},
      {0x47E4, w_scene_actor7}, {0x4834, w_scene_actor7}, {0x4828, w_scene_actor8}};
  const uint8_t starts[][3] = {{2, 8, 1}, {5, 0, 0}, {1, 0, 0}, {0x0F, 0xFF, 1}};  // B, C, timer
  for (const auto& [setter, record] : setters) {
    for (const auto& [state, counter, timer] : starts) {
      SCOPED_TRACE(testing::Message() << std::hex << setter << " B " << int(state) << " C " << int(counter));
      QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, setter, [&](QVContext* c) {
        scene_frame(c);
        put(c, record, {0x40, 0x50, 0x33, 0x5A, 0x77, 0x77, 0x77});
        c->b = state;
        c->c = counter;
      });
      QVContext* c = ctx.get();
      const uint8_t frame = record == w_scene_actor8 ? 0x1E : 0x33;
      EXPECT_EQ(memory_bytes(c, record, uint16_t(record + 7)),
                (std::vector<uint8_t>{0x40, 0x50, frame, 0x5A, timer, counter, state}));
      if (record != w_scene_actor8) {
        EXPECT_EQ(qv_hl(c), record + 4);
        EXPECT_EQ(c->a, timer);
      }
    }
  }
}

// From a cleared counter the fall adds 0 for 8 calls, then 1, 2 and 3 for 8
// calls each, then 4; the counter wraps after 256 calls and the steps start
// again. HL stays at Y, A is the new Y.
TEST(SceneActorSetters, FallAcceleratesFromItsCounter) {
  Machines m(QV_TEST_COLOUR);
  on_both(m, [](QVContext* c) {
    scene_frame(c);
    put(c, uint16_t(w_scene_actor3 - 1), {0, 0x10});
  });
  uint8_t y = 0x10;
  for (int n = 0; n < 260; ++n) {
    SCOPED_TRACE(n + 1);
    on_both(m, [](QVContext* c) { qv_set_hl(c, w_scene_actor3); });
    call_again_on_both(m, 0x485E);
    y = uint8_t(y + std::min((n % 256) / 8, 4));
    QVContext* c = m.dispatched.get();
    ASSERT_EQ(memory(c, w_scene_actor3), y);
    EXPECT_EQ(c->a, y);
    EXPECT_EQ(qv_hl(c), w_scene_actor3);
    EXPECT_EQ(memory(c, uint16_t(w_scene_actor3 - 1)), uint8_t(n + 1));
  }
  expect_rom_code_translated(m.dispatched.get());
}

}  // namespace
