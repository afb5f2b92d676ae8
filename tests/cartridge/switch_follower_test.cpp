// The type-0x42 object that follows the level's switch state: its start,
// the shown loop with its sound, the transitions that hide and show it and
// the hidden state; each update entered as the slot loop enters it, with the
// pre-step code turned back to 0 before it as the pre-step does.

#include "support/template_spawn.h"

namespace {

using namespace kinds;

constexpr uint16_t kTemplate = switch_follower_template.address;
constexpr uint8_t kHidden = 0x10;  // flags: drawing suppressed

// The object from its template after its first run, with switch state
// `state`; FFAB holds 0x5A.
struct Follower {
  explicit Follower(uint8_t state)
      : u(spawned_from_template(kTemplate, 0x0100), [=](QVContext* c) {
          memory(c, w_switch_state) = state;
          put(c, h_sfx_request, {0x5A, 0x00});
        }) {
    u.run();
  }
  // One run: the pre-step code back at 0 and no sound requested first.
  const Obj& run() {
    const Obj& obj = u.run(kReturnMarker, [](QVContext* c) {
      memory(c, h_obj + kPrestep) = 0;
      memory(c, h_sfx_request + 1) = 0;
    });
    EXPECT_EQ(obj[kPrestep], 0x81) << "out of the contact passes";
    return obj;
  }
  void set_switch(uint8_t state) {
    u.on_both([=](QVContext* c) { memory(c, w_switch_state) = state; });
  }
  TranslatedUpdates u;
};

// Spawned with the switch state 0: shown, the loop started at the
// template's frame; with any other value: hidden at once.
TEST(SwitchFollower, StartsShownOrHidden) {
  for (const uint8_t state : {0, 1, 2}) {
    SCOPED_TRACE(int(state));
    const Obj spawned = spawned_from_template(kTemplate, 0x0100);
    TranslatedUpdates u(spawned, [=](QVContext* c) { memory(c, w_switch_state) = state; });
    const Obj expected = state == 0 ? with(spawned, {{kHandler, switch_follower_shown & 0xFF},
                                                     {kHandler + 1, switch_follower_shown >> 8},
                                                     {kWork, 4}, {kTimer, 4}, {kPrestep, 0x81}})
                                    : with(spawned, {{kHandler, switch_follower_hidden & 0xFF},
                                                     {kHandler + 1, switch_follower_hidden >> 8},
                                                     {kFlags, kInUse | kHidden}, {kPrestep, 0x81}});
    EXPECT_EQ(u.run(), expected);
  }
}

// Shown: frames 4, 5, 6, 7 for four runs each, back to 4 on every 16th run
// with sound effect 0x50 (FFAB written 0), over two turns of the loop.
TEST(SwitchFollower, ShownLoopsWithItsSound) {
  Follower f(0);
  for (int run = 1; run <= 32; ++run) {
    const Obj& obj = f.run();
    EXPECT_EQ(obj[kFrame], 4 + (run / 4) % 4) << "run " << run;
    EXPECT_EQ(f.u.sound(), run % 16 == 0 ? 0x50 : 0) << "run " << run;
    if (run % 16 == 0) {
      EXPECT_EQ(f.u.byte(h_sfx_request), 0x00);
    }
  }
}

// The frames of a transition's 32 runs after its set-up run (frame 8), the
// last of which only switches the state.
constexpr uint8_t transition_frame(int run) { return uint8_t(8 + (run / 4) % 4); }

// Runs 1-31 of a transition: its frames, sound 0x51 on the 16th only, still
// drawn; the 32nd installs `next`.
void expect_transition(Follower& f, uint16_t next) {
  for (int run = 1; run <= 31; ++run) {
    const Obj& obj = f.run();
    EXPECT_EQ(obj[kFrame], transition_frame(run)) << "run " << run;
    EXPECT_EQ(f.u.sound(), run == 16 ? 0x51 : 0) << "run " << run;
    EXPECT_FALSE(obj[kFlags] & kHidden) << "run " << run;
  }
  const Obj& last = f.run();
  EXPECT_EQ(handler_of(last), next);
  EXPECT_EQ(f.u.sound(), 0);
}

// The switch set on the run where the loop wraps: its sound and the hiding
// transition from frame 8 in that run; hidden after 32 runs at frame 11;
// nothing while hidden; the switch back to 0 shows it from frame 8 on, and
// after 32 runs the loop runs again from frame 4.
TEST(SwitchFollower, HidesAndShowsWithTheSwitch) {
  Follower f(0);
  for (int run = 1; run < 16; ++run) f.run();
  f.set_switch(1);
  const Obj hiding = f.run();
  EXPECT_EQ(f.u.sound(), 0x50) << "the loop's step came first";
  EXPECT_EQ(handler_of(hiding), switch_follower_hiding);
  EXPECT_EQ(hiding[kFrame], 8);
  EXPECT_EQ(hiding[slot_offset(h_obj_countdown)], 0x20);
  EXPECT_EQ(hiding[kWork], 4);
  EXPECT_EQ(hiding[kTimer], 4);
  expect_transition(f, switch_follower_hidden);
  EXPECT_EQ(f.u.obj()[kFlags] & kHidden, kHidden);
  EXPECT_EQ(f.u.obj()[kFrame], 11);
  for (int run = 0; run < 20; ++run) {
    EXPECT_EQ(handler_of(f.run()), switch_follower_hidden);
    EXPECT_EQ(f.u.sound(), 0);
  }
  f.set_switch(0);
  const Obj showing = f.run();
  EXPECT_EQ(handler_of(showing), switch_follower_showing);
  EXPECT_EQ(showing[kFrame], 8);
  EXPECT_FALSE(showing[kFlags] & kHidden);
  expect_transition(f, switch_follower_shown);
  EXPECT_EQ(f.u.obj()[kFrame], 4);
  EXPECT_EQ(f.u.obj()[kWork], 4);
  EXPECT_EQ(f.u.obj()[kTimer], 4);
  EXPECT_EQ(f.run()[kFrame], 4);
}

// A switch back to 0 during the hiding transition is seen only after it: the
// object hides for one run, then shows again.
TEST(SwitchFollower, TransitionIgnoresTheSwitch) {
  Follower f(0);
  f.set_switch(1);
  f.run();
  f.set_switch(0);
  expect_transition(f, switch_follower_hidden);
  EXPECT_EQ(f.u.obj()[kFlags] & kHidden, kHidden);
  EXPECT_EQ(handler_of(f.run()), switch_follower_showing);
}

}  // namespace
