// The animation and bob steps of the pairs, droppers and falling blocks of
// bank 31, each called alone as their handlers call them: the three table
// animations with their sound, the fast half of the pair's, the three-frame
// cycle and the bob along its row.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint8_t kOnBlock = 0x20;  // flags: the player stands on the object

Obj animated(std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(object(0x12, 0x535F), {{kFrame, 0x08}, {kTimer, 1}, {kWork, 6}, {slot_offset(h_obj_countdown), 0}, {slot_offset(h_obj_motion_index), 0},
                                          {kY, 0x40}, {kY + 1, 0x01}}),
              bytes);
}

// The steps that address h_obj through L alone are entered with H = 0xFF.
const Obj& call_in_hram(Updates& u, uint16_t step) {
  u.on_both([](QVContext* c) {
    c->h = 0xFF;
    c->l = 0x80;
  });
  return u.call(step, 0);
}

// The frame shown after each of `calls` calls, and the calls that requested
// sound 0x4E (the request cleared after each).
struct Shown {
  std::vector<uint8_t> frames;
  std::vector<int> sounds;
};

Shown run_step(Updates& u, uint16_t step, int calls, bool in_hram = true) {
  Shown shown;
  for (int i = 0; i < calls; ++i) {
    shown.frames.push_back((in_hram ? call_in_hram(u, step) : u.call(step, 0))[kFrame]);
    if (u.sound() == 0x4E) shown.sounds.push_back(i);
    u.on_both([](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
  }
  return shown;
}

std::vector<uint8_t> held(std::initializer_list<std::pair<uint8_t, int>> frames) {
  std::vector<uint8_t> shown;
  for (const auto& [frame, updates] : frames) shown.insert(shown.end(), size_t(updates), frame);
  return shown;
}

// From the callers' set-up the pairs play from the last to the first: the
// first frame, the second, the third (with the sound), and again; the pair's
// fast half while the player stands on it.
TEST(PairAnimationSteps, TableAnimationsPlayTheirPairs) {
  struct Case {
    const char* what;
    uint16_t step;
    uint8_t flags;
    std::vector<uint8_t> frames;
    std::vector<int> sounds;
  };
  const std::vector<Case> cases = {
      {"falling block", block_frames_step, kInUse, held({{0x0F, 6}, {0x10, 4}, {0x11, 6}, {0x0F, 1}}), {10}},
      {"dropper", hover_frames_step, kInUse | kOnBlock, held({{0x08, 6}, {0x09, 4}, {0x0A, 6}, {0x08, 1}}), {10}},
      {"pair", pair_frames_step, kInUse, held({{0x08, 6}, {0x09, 4}, {0x0A, 6}, {0x08, 1}}), {10}},
      {"pair, player on it", pair_frames_step, kInUse | kOnBlock, held({{0x08, 4}, {0x09, 2}, {0x0A, 4}, {0x08, 1}}),
       {6}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    Updates u(animated({{kFlags, t.flags}}));
    const Shown shown = run_step(u, t.step, int(t.frames.size()));
    EXPECT_EQ(shown.frames, t.frames);
    EXPECT_EQ(shown.sounds, t.sounds);
  }
}

// No sound outside the window, nor over a request already made; the high
// byte of the request is never written.
TEST(PairAnimationSteps, SoundOnlyInTheWindowAndUnrequested) {
  struct Case {
    const char* what;
    uint8_t flags, pending, expected;
  };
  for (const Case t : {Case{"outside the window", 0x01, 0x00, 0x00}, {"a sound requested", kInUse, 0x12, 0x12},
                       {"in the window", kInUse, 0x00, 0x4E}}) {
    SCOPED_TRACE(t.what);
    for (const uint16_t step : std::initializer_list<uint16_t>{block_frames_step, hover_frames_step, pair_frames_step}) {
      Updates u(animated({{kFlags, t.flags}, {kWork, 2}}), [&](QVContext* c) { put(c, h_sfx_request, {0x77, t.pending}); });
      call_in_hram(u, step);
      EXPECT_EQ(u.sound(), t.expected);
      EXPECT_EQ(u.byte(h_sfx_request), 0x77);
    }
  }
}

// The fast half taken from the next step on without a restart of the count:
// the frame order stays.
TEST(PairAnimationSteps, FastHalfSwitchesAtTheNextStep) {
  Updates u(animated());
  EXPECT_EQ(run_step(u, pair_frames_step, 7).frames, held({{0x08, 6}, {0x09, 1}}));
  u.on_both([](QVContext* c) { memory(c, h_obj + kFlags) = kInUse | kOnBlock; });
  EXPECT_EQ(run_step(u, pair_frames_step, 7).frames, held({{0x09, 3}, {0x0A, 4}}));
}

// From frame f: f + 1, f + 2, f, four calls each, the sound on the step back
// in the window only.
TEST(PairAnimationSteps, ThreeFrameCycle) {
  for (const uint8_t flags : {kInUse, uint8_t(0x01)}) {
    Updates u(animated({{kFlags, flags}, {kFrame, 0x0C}, {kTimer, 4}, {kWork, 3}}));
    const Shown shown = run_step(u, three_frame_cycle, 13, false);
    EXPECT_EQ(shown.frames, held({{0x0C, 3}, {0x0D, 4}, {0x0E, 4}, {0x0C, 2}}));
    EXPECT_EQ(shown.sounds, flags == kInUse ? std::vector<int>{11} : std::vector<int>{});
  }
}

// The bob from index 0: 5 pixels down over 9 calls, a pause, 5 up, a pause,
// twice; the marker call takes step 0, restarts at 1 and counts a pass in
// h_obj_work + 1 (0 wraps to 0xFF). Later passes take 63 calls.
TEST(PairAnimationSteps, BobTwiceDownAndUpAPass) {
  std::vector<int> pass(63, 0);
  for (int i = 7; i <= 15; i += 2) pass[size_t(i)] = pass[size_t(i + 32)] = 1;
  for (int i = 22; i <= 30; i += 2) pass[size_t(i)] = pass[size_t(i + 32)] = -1;
  Updates u(animated({{kY, 0x00}, {kY + 1, 0x01}}));
  std::vector<int> moves;
  int y = 0x0100;
  for (int call = 0; call < 64 + 63; ++call) {
    const Obj& obj = u.call(bob_step, 0);
    const int now = obj[kY] | obj[kY + 1] << 8;
    moves.push_back(now - y);
    y = now;
    if (call == 63) {
      EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], 1);
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0xFF);
    }
  }
  std::vector<int> expected = pass;
  expected.push_back(0);
  expected.insert(expected.end(), pass.begin() + 1, pass.end());
  expected.push_back(0);
  EXPECT_EQ(moves, expected);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 0xFE);
  EXPECT_EQ(y, 0x0100);
}

}  // namespace
