// Scene 2's closing sections from fixture state on both engines: each step's
// calls in their order (no player figure, no follower of actor 3), and the
// first states of the three scripts with their commands and actor 3.

#include <vector>

#include "support/calls.h"
#include "support/closing_section_frames.h"

namespace {

// The slot in RAM and the address its far call reaches in bank 13. Bank 16 has a routine of its
// own at 6A8F, the closing screen's loader, so this number means the movers only while bank 13 is
// mapped.
constexpr uint16_t kMoverSnippet = w_farcall_snippets, kBank13Movers = 0x6A8F;
constexpr uint16_t kTimeline1 = 0x721C, kTimeline2 = 0x73DC, kTimeline3 = 0x74D9, kTimeline4 = 0x75F1;
constexpr uint16_t kBandAt48 = 0x6C4F, kBandDrift = 0x6CF1, kBandAt1D = 0x6C78, kScrollTo60 = 0x6BFC;
constexpr uint16_t kActor3ByPlayer = 0x47E6;

TEST(SceneSequencerScene2Closing, StepsRunTheirRoutinesInOrder) {
  struct StepCalls {
    uint16_t step;
    std::vector<uint16_t> in_order;
  };
  // Appends the tail that all four steps share. The snippet comes before the bank 13 routine
  // because the copy in RAM is what calls it, and the section end comes last.
  const auto then_movers = [](std::vector<uint16_t> first) {
    first.insert(first.end(), {kMoverSnippet, kBank13Movers, scene_actor4_loops, scene_actor5_loops,
                               end_scene_section});
    return first;
  };
  // Indexed by section, counted from 0. Section 1 sets its band before its timeline runs, while
  // the other three run the timeline first; section 4 also loops actor 3 before the movers.
  const StepCalls steps[] = {
      {scene2_closing_section_1, then_movers({kBandAt48, kTimeline1, scene2_closing_script_1})},
      {scene2_closing_section_2, then_movers({kTimeline2, kBandDrift, scene2_closing_movers_script})},
      {scene2_closing_section_3, then_movers({kTimeline3, kBandAt1D, scene2_closing_movers_script})},
      {scene2_closing_section_4, then_movers({kTimeline4, kScrollTo60, scene2_closing_script_4, scene_actor3_loop})},
  };
  for (uint8_t section = 0; section < 4; ++section) {
    const StepCalls& s = steps[section];
    SCOPED_TRACE(testing::Message() << "section " << int(section) + 1);
    Machines m(QV_TEST_COLOUR);
    // The two routines that must stay out are stopped at as well, so that a call of either would
    // show as reached.
    std::vector<uint16_t> stops = s.in_order;
    stops.insert(stops.end(), {run_scene_player, kActor3ByPlayer});
    const StoppedCall call = call_on_both(m, s.step, [&](QVContext* c) { closing_frame(c, 2, section); }, stops);
    // Cycle counts must rise strictly from stop to stop: 100, 250, 400 passes, 100, 400, 250 fails
    // at the third.
    uint64_t previous = 0;
    for (const uint16_t at : s.in_order) {
      EXPECT_GT(call.at(at).cycles, previous) << std::hex << at << " out of order";
      previous = call.at(at).cycles;
    }
    for (const Stop& stop : call.stops) {
      if (stop.address == run_scene_player || stop.address == kActor3ByPlayer) {
        EXPECT_FALSE(stop.reached) << std::hex << stop.address;
      }
    }
    expect_rom_code_translated(m.dispatched.get());
  }
}

// Each script's first frame: the movers idle (the last
// script leaves them and places actor 3 instead), the command sent, the next
// state. Actor 3's loop starts from position $10 in the last script.
TEST(SceneSequencerScene2Closing, ScriptsStartWithTheirCommands) {
  struct Case {
    uint16_t script;
    uint8_t state;
    uint16_t sender, command;
    uint8_t movers;
  };
  // A last value of 0 means the script must clear both mover states; 5 is the value put in below,
  // so script 4 must leave them alone.
  for (const Case& k : {Case{scene2_closing_script_1, 0, send_xqv_command_c, 0x17, 0},
                        Case{scene2_closing_movers_script, 0, send_xqv_command_b, 0x03, 0},
                        Case{scene2_closing_script_4, 0, send_xqv_command_c, 0x18, 5}}) {
    SCOPED_TRACE(testing::Message() << std::hex << "script " << k.script);
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(m, k.script, [&](QVContext* c) {
      closing_frame(c, 2, 0);
      // Writes state and timer together, as the timer is the byte after the state. It starts at 30
      // so that its reset to 0 can be seen.
      put(c, w_script_state, {k.state, 0x30});
      memory(c, w_actor4_mover_state) = 5;
      memory(c, w_actor5_mover_state) = 5;
    }, {k.sender});
    QVContext* c = m.dispatched.get();
    const uint16_t bc = call.at(k.sender).bc;
    // One sender takes its command in B, the other in C: a BC of 03xx gives 03, one of xx17 gives
    // 17.
    EXPECT_EQ(k.sender == send_xqv_command_b ? bc >> 8 : bc & 0xFF, k.command);
    expect_bytes(c, {{w_script_state, 1}, {w_script_timer, 0}, {w_actor4_mover_state, k.movers},
                     {w_actor5_mover_state, k.movers}});
    if (k.script == scene2_closing_script_4) expect_bytes(c, {{w_scene_actor_3, 0x64}, {w_scene_actor_3 + 1, 0x94}});
  }
  // A single frame in state 0C must move on to 0D and write 10 and 1 to bytes 5 and 6 of actor 3's
  // record, byte 6 being the actor's state.
  Machines m(QV_TEST_COLOUR);
  call_on_both(m, scene2_closing_script_4, [](QVContext* c) {
    closing_frame(c, 2, 3);
    put(c, w_script_state, {0x0C, 0x30});
  }, {});
  expect_bytes(m.dispatched.get(), {{w_script_state, 0x0D}, {w_scene_actor_3 + 5, 0x10}, {w_scene_actor_3 + 6, 1}});
}

}  // namespace
