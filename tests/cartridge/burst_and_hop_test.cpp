// The short-lived children of type 0x46: the burst that the thrown child
// and bank 30's walking child leave, and the hopping effect that the
// defeated type-0x44 object releases; each update entered as the slot loop
// enters it, on both engines, nothing of the bank left to the interpreter.

#include "support/thrown_child.h"

namespace {

using namespace kinds;

// A child of type 0x46 as RECORD (type onwards) leaves it, in the window.
Obj effect_from(const std::vector<uint8_t>& record) {
  return with(child_from_record(record, 0x0080, 0x0100), {{kFlags, 0x43}});
}

// The burst: frame 0x0A for 5 runs with sound 0xA9 in the first, then 0x0B,
// 0x0C, 0x0D and 0x0C for 4 runs each, in place, never a target of the
// other objects' strikes, the window not tested; the 21st run frees it.
TEST(BurstEffect, PlaysItsFramesOnceAndGoesAfter21Runs) {
  for (const uint8_t flags : {0x43, 0x41}) {
    SCOPED_TRACE(int(flags));
    const Obj spawned = with(effect_from(burst_effect_record()), {{kFlags, flags}});
    TranslatedUpdates u(spawned);
    const std::vector<uint8_t> frames = {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0B, 0x0B, 0x0B, 0x0B, 0x0C,
                                         0x0C, 0x0C, 0x0C, 0x0D, 0x0D, 0x0D, 0x0D, 0x0C, 0x0C, 0x0C};
    for (int run = 1; run <= 20; ++run) {
      const Obj& obj = u.run(kReturnMarker, [](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
      ASSERT_EQ(obj[kFlags], flags | 0x08) << "run " << run;
      EXPECT_EQ(obj[kFrame], frames[size_t(run - 1)]) << "run " << run;
      EXPECT_EQ(u.sound(), run == 1 ? 0xA9 : 0) << "run " << run;
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x15 - run);
      EXPECT_EQ(y_of(obj), 0x0080);
      EXPECT_EQ(x_of(obj), 0x0100);
    }
    EXPECT_EQ(u.run()[kFlags], 0) << "the 21st run";
  }
}

// The hopping effect as its record 3E:4B22 leaves it.
Obj hopping_effect_spawned() {
  return effect_from({0x46, 0x00, 0x14, 0xEB, 0x05, 0xF3, 0x0C, 0x0A, 0x06, 0xDB, 0x76, 0x01, 0x0A, 0x83, 0x0B,
                      0x80, 0x40, 0x00, 0x00, uint8_t(hopping_effect.address),
                      uint8_t(hopping_effect.address >> 8)});
}

// Out of the contact pass and no target every run; frames 0x0A, 0x0B, 0x0C,
// 0x0D, 0x0C two runs each, sound 0xA9 with each 0x0A (runs 1, 11, ...,
// 121); the dance's jumps (-16, +16), (0, -32), (+24, 0), (0, +32),
// (-16, -16), (+8, 0) in runs 11, 21, ..., 121, twice round; the 131st run,
// back where it began, shows 0x0A with its sound a fourteenth time and
// frees the slot without a jump.
TEST(HoppingEffect, DancesRoundSixPlacesAndGoesAfter131Runs) {
  const Obj start = hopping_effect_spawned();
  TranslatedUpdates u(start);
  expect_dance_for_130_updates(u, start, {0x0A, 0x0A, 0x0B, 0x0B, 0x0C, 0x0C, 0x0D, 0x0D, 0x0C, 0x0C});
  const Obj& freed = u.run(kReturnMarker, [](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
  EXPECT_EQ(freed[kFlags], 0);
  EXPECT_EQ(freed[kFrame], 0x0A);
  EXPECT_EQ(u.sound(), 0xA9) << "the fourteenth";
  EXPECT_EQ(y_of(freed), y_of(start));
  EXPECT_EQ(x_of(freed), x_of(start));
}

// The frame stepper alone: the offsets 9, 7, 5, 3, 1 and 9 again, each step
// once its duration runs out; sound 0xA9 only with frame 0x0A.
TEST(BurstEffect, FrameStepperTakesThePairsFromTheLast) {
  TranslatedUpdates u(with(effect_from(burst_effect_record()), {{kTimer, 1}, {kWork, 0x0A}}));
  const std::vector<std::pair<uint8_t, uint8_t>> shown = {{0x0A, 5}, {0x0B, 4}, {0x0C, 4}, {0x0D, 4}, {0x0C, 4}, {0x0A, 5}};
  const std::vector<uint8_t> index_after = {8, 6, 4, 2, 0x0A, 8};
  for (size_t step = 0; step < shown.size(); ++step) {
    u.on_both([](QVContext* c) {
      memory(c, uint16_t(h_obj + kTimer)) = 1;
      put(c, h_sfx_request, {0, 0});
    });
    const Obj& obj = u.call(frame_pairs_with_sound, 0x0A, burst_effect_frames);
    EXPECT_EQ(obj[kFrame], shown[step].first) << step;
    EXPECT_EQ(obj[kTimer], shown[step].second) << step;
    EXPECT_EQ(obj[kWork], index_after[step]) << step;
    EXPECT_EQ(u.sound(), shown[step].first == 0x0A ? 0xA9 : 0) << step;
  }
}

}  // namespace
