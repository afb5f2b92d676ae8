// Sub-mode 1's entry and its scenes' frame steps: the entry runs the ambient
// sound only while it is on and dispatches the step; each fade and action
// step calls its fade or script, its actors and its frame end in order, the
// scripts and hops of scene 1 only while their bits and bytes are set; the
// routines that place and draw extra copies of actors 4 and 3 put them where
// they belong and leave the records' Y and X as they found them. Every call
// on both engines.

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <vector>

#include "support/calls.h"
#include "support/fixtures.h"
#include "support/shadow_oam.h"

namespace {

constexpr uint8_t kBank = 0x09;

// Both machines' fixture: bank 09 mapped, WRAM bank 1, no sound requested,
// then `more`.
std::function<void(QVContext*)> scene_fixture(const std::function<void(QVContext*)>& more) {
  return [more](QVContext* c) {
    map_rom_bank(c, kBank);
    qv_write8(c, 0xFF70, 1);
    put(c, h_sfx_request, {0xFF, 0x00});
    more(c);
  };
}

TEST(SceneOpeningSteps, EntryRunsTheAmbientSoundOnlyWhileItIsOn) {
  for (const uint8_t on : {0, 1}) {
    SCOPED_TRACE(int(on));
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(m, run_sub_mode_1, scene_fixture([&](QVContext* c) {
                                            memory(c, w_ambient_sfx_on) = on;
                                            memory(c, w_attract_mode) = 1;
                                            memory(c, w_game_substate) = 47;  // the 64-frame wait
                                            memory(c, w_scene_timer) = 5;
                                          }),
                                          {play_ambient_sound, wait_scene_64_frames});
    EXPECT_EQ(call.stops[0].reached, on == 1);
    EXPECT_TRUE(call.stops[1].reached);
    EXPECT_EQ(memory(m.dispatched.get(), w_scene_timer), 6) << "the wait counted its frame";
    expect_rom_code_translated(m.dispatched.get());
  }
}

// Each fade and action step with every condition met (hop bytes, follow
// byte, actors 3 and 4 shown, w_scene_busy non-zero so that no scene ends;
// scene 1 in its closing scripts): the routines it calls, in the order it
// calls them, ending with its frame end.
TEST(SceneOpeningSteps, FrameStepsCallTheirRoutinesInOrder) {
  struct Case {
    uint16_t step;
    std::vector<uint16_t> calls;
    uint8_t busy = 7;
  };
  const Case cases[] = {
      {0x5109, {0x557B, 0x561D, run_actor1_hop, run_actor2_hop, run_actor3_hop, 0x5141, 0x4061}, 4},
      {0x5166, {fade_out_to_dark, 0x5141, 0x4099}},
      {0x516F, {fade_in_from_black, 0x51AF, 0x4099}},
      {0x5178, {0x58ED, run_actor1_hop, run_scene_walker1, 0x5192, 0x51AF, 0x4061}},
      {0x51D7, {fade_in_from_black, run_scene_actor2_2f, 0x4099}},
      {0x51E0, {run_scene_actor3_2f, 0x57D8, run_actor1_hop, run_scene_walker1, run_scene_actor2_2f, 0x4061}},
      {0x51F6, {fade_out_to_dark, run_scene_actor2_2f, run_scene_actor3_2f, 0x4099}},
      {0x5202, {fade_in_from_black, 0x5214, 0x4099}},
      {0x520B, {0x59B9, 0x5214, 0x4061}},
      {0x523E, {fade_out_to_dark, 0x5214, 0x4099}},
      {0x5247, {0x5692, run_scene_actor1_2f, 0x4061}},
      {0x5250, {fade_out_to_dark, run_scene_actor1_2f, 0x4099}},
      {0x5259, {fade_in_from_black, 0x5214, 0x4099}},
      {0x5262, {0x59D2, 0x5214, 0x5272, 0x4061}},
      {0x5278, {fade_out_to_dark, 0x5214, 0x5272, 0x4099}},
      {0x5284, {fade_in_from_black, 0x5296, 0x4099}},
      {0x528D, {0x5A52, 0x5296, 0x407D}},
      {0x529C, {run_raster_sequence_back, 0x5296, 0x4099}},
      {0x5214, {run_scene_actor1_loops, run_scene_actor2_loops, 0x5222}},
      {0x5272, {run_scene_actor4_walk, run_scene_actor5_walk}},
      {0x5296, {run_scene_player, run_scene_actor4_walk}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.step);
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(m, t.step, scene_fixture([&](QVContext* c) {
                                            memory(c, w_scene_busy) = t.busy;
                                            put(c, w_actor_hop_1, {1, 1, 1});
                                            memory(c, w_actor_follow_1) = 1;
                                            memory(c, w_scene_actor3 + 6) = 1;
                                            memory(c, w_scene_actor4 + 6) = 1;
                                          }),
                                          t.calls);
    uint64_t last = 0;
    for (const Stop& stop : call.stops) {
      EXPECT_TRUE(stop.reached) << "never at " << std::hex << stop.address;
      EXPECT_GE(stop.cycles, last) << "out of order at " << std::hex << stop.address;
      last = stop.cycles;
    }
  }
}

// Scene 1's scripts run by the bits of w_scene_busy (0: the first phase, 1:
// the second script, 2: both closing scripts), the hops only while their
// bytes are set; its actor pass walks actors 1 and 2 only in the first phase
// and runs their second handlers only while those are switched on.
TEST(SceneOpeningSteps, SceneOneRunsWhatItsBitsAndBytesSwitchOn) {
  struct Case {
    uint16_t step;
    uint8_t busy, hop, alt;
    std::vector<uint16_t> reached, not_reached;
  };
  const Case cases[] = {
      {0x5109, 1, 0, 0, {0x53A4}, {0x5457, 0x557B, 0x561D, run_actor1_hop}},
      {0x5109, 2, 1, 0, {0x5457, run_actor1_hop}, {0x53A4, 0x557B, 0x561D}},
      {0x5109, 4, 0, 0, {0x557B, 0x561D}, {0x53A4, 0x5457, run_actor2_hop}},
      {0x5141, 1, 0, 0, {run_scene_walker1, run_scene_walker2, run_scene_walker3}, {run_scene_actor1_loops}},
      {0x5141, 2, 0, 1, {run_scene_walker3, run_scene_actor1_loops, run_scene_actor2_loops}, {run_scene_walker1}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.step << " busy " << int(t.busy));
    std::vector<uint16_t> stops = t.reached;
    stops.insert(stops.end(), t.not_reached.begin(), t.not_reached.end());
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call = call_on_both(m, t.step, scene_fixture([&](QVContext* c) {
                                            memory(c, w_scene_busy) = t.busy;
                                            put(c, w_actor_hop_1, {t.hop, t.hop, t.hop});
                                            memory(c, w_scene_alt_handlers) = t.alt;
                                          }),
                                          stops);
    for (size_t i = 0; i < stops.size(); ++i) {
      EXPECT_EQ(call.stops[i].reached, i < t.reached.size()) << std::hex << stops[i];
    }
  }
}

TEST(SceneOpeningSteps, ActorFourStandsOnActorOne) {
  struct Case {
    uint8_t frame, y, x, y4, x4;
  };
  const Case cases[] = {{0, 0x50, 0x40, 0x42, 0x48},
                        {3, 0x50, 0x40, 0x42, 0x48},
                        {1, 0x50, 0x40, 0x41, 0x48},
                        {5, 0x50, 0x40, 0x41, 0x48},
                        {2, 0x05, 0xFC, 0xF6, 0x04}};  // both wrap
  for (const Case& t : cases) {
    SCOPED_TRACE(int(t.frame));
    Machines m(QV_TEST_COLOUR);
    call_on_both(m, put_scene_actor4_on_actor1, scene_fixture([&](QVContext* c) {
                   put(c, w_scene_actor1, {t.y, t.x, t.frame});
                   put(c, w_scene_actor4, {0, 0});
                 }),
                 {});
    EXPECT_EQ(memory(m.dispatched.get(), w_scene_actor4), t.y4);
    EXPECT_EQ(memory(m.dispatched.get(), w_scene_actor4 + 1), t.x4);
  }
}

// The (Y, X) of the first entry of each of `groups` copies of a frame of
// `size` entries in the shadow OAM, in the order drawn.
std::vector<std::array<int, 2>> drawn_copies(QVContext* c, size_t size, size_t groups) {
  std::vector<std::array<int, 2>> copies;
  for (size_t g = 0; g < groups; ++g) {
    const uint16_t entry = uint16_t(w_shadow_oam + 4 * size * g);
    copies.push_back({memory(c, entry), memory(c, uint16_t(entry + 1))});
  }
  return copies;
}

// Actor 4 shown (state 1, bank 2F's frame $0E) drawn three times as a stack,
// at (Y, X), (Y, X - 16) and (Y - 14, X - 8), wrapping; actor 3 drawn at its
// place and at Y $58, X $F4, its sequence stepped twice. Both records keep
// their Y and X.
TEST(SceneOpeningSteps, ExtraCopiesStandWhereTheyBelongAndLeaveThePositions) {
  const size_t stack_size = frame_entries_of(0x2F, 0x40F1, 0x0E).size();
  ASSERT_GT(stack_size, 0u);
  for (const uint8_t x : {0x60, 0x08}) {
    SCOPED_TRACE(int(x));
    Machines m(QV_TEST_MONOCHROME);
    call_on_both(m, draw_scene_actor4_stack, scene_fixture([&](QVContext* c) {
                   preset_shadow_oam(c);
                   memory(c, w_oam_fill_index) = 0;
                   put(c, w_scene_actor4, {0x50, x, 0, 0, 0, 0, 1});
                 }),
                 {});
    QVContext* c = m.dispatched.get();
    const std::vector<std::array<int, 2>> copies = drawn_copies(c, stack_size, 3);
    EXPECT_EQ(copies[1][0], copies[0][0]);
    EXPECT_EQ(uint8_t(copies[0][1] - copies[1][1]), 16);
    EXPECT_EQ(uint8_t(copies[0][0] - copies[2][0]), 14);
    EXPECT_EQ(uint8_t(copies[0][1] - copies[2][1]), 8);
    EXPECT_EQ(memory(c, w_scene_actor4), 0x50);
    EXPECT_EQ(memory(c, w_scene_actor4 + 1), x);
  }

  // Actor 3's two draws against two updates at the two places.
  const auto actor3 = [](QVContext* c) {
    preset_shadow_oam(c);
    memory(c, w_oam_fill_index) = 0;
    memory(c, w_actor_sfx_lock2) = 1;
    put(c, w_scene_actor3, {0x30, 0x20, 0, 0, 1, 4, 1});
  };
  Machines twice(QV_TEST_MONOCHROME);
  call_on_both(twice, draw_scene_actor3_twice, scene_fixture(actor3), {});
  QVContextPtr apart = started_cartridge(QV_TEST_MONOCHROME);
  QVContext* a = apart.get();
  scene_fixture(actor3)(a);
  call_stopping(a, run_scene_actor3_walk, Engine::interpreter, {});
  put(a, w_scene_actor3, {0x58, 0xF4});
  call_stopping(a, run_scene_actor3_walk, Engine::interpreter, {});
  put(a, w_scene_actor3, {0x30, 0x20});
  QVContext* c = twice.dispatched.get();
  EXPECT_EQ(memory_bytes(c, w_scene_actor3, uint16_t(w_scene_actor3 + 7)),
            memory_bytes(a, w_scene_actor3, uint16_t(w_scene_actor3 + 7)));
  EXPECT_EQ(memory_bytes(c, w_shadow_oam, uint16_t(w_shadow_oam + 0xA0)),
            memory_bytes(a, w_shadow_oam, uint16_t(w_shadow_oam + 0xA0)));
  EXPECT_EQ(memory(c, w_scene_actor3), 0x30);
  EXPECT_EQ(memory(c, w_scene_actor3 + 1), 0x20);
}

TEST(SceneOpeningSteps, SoundLocksAreReleased) {
  Machines m(QV_TEST_COLOUR);
  call_on_both(m, clear_actor_sfx_locks, scene_fixture([](QVContext* c) {
                 memory(c, w_actor_sfx_lock) = 1;
                 memory(c, w_actor_sfx_lock2) = 1;
               }),
               {});
  EXPECT_EQ(memory(m.dispatched.get(), w_actor_sfx_lock), 0);
  EXPECT_EQ(memory(m.dispatched.get(), w_actor_sfx_lock2), 0);
}

}  // namespace
