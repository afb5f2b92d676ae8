// The stepped object of type 0x49: its start, the cycle of eight steps of
// its two step tables with the sound of the first step out, and the pause of
// the cycle outside the window; each update entered as the slot loop enters
// it.

#include "support/template_spawn.h"

namespace {

using namespace kinds;

constexpr uint16_t kDownTemplate = stepped_extender_down_template.address,
                   kUpTemplate = stepped_extender_up_template.address;

// A step: its frame, its runs and its box's top and bottom.
struct Step {
  uint8_t frame, runs, top, bottom;
};

// The steps in the order played, rest first.
const std::vector<Step> kDownSteps = {{0, 0x60, 0x00, 0x0C}, {1, 2, 0x08, 0x14}, {2, 2, 0x10, 0x1C},
                                      {3, 2, 0x18, 0x24},    {4, 0x50, 0x20, 0x2C}, {3, 6, 0x18, 0x24},
                                      {2, 6, 0x10, 0x1C},    {1, 6, 0x08, 0x14}};
const std::vector<Step> kUpSteps = {{5, 0x60, 0xF4, 0x00}, {6, 2, 0xEC, 0xF8}, {7, 2, 0xE4, 0xF0},
                                    {8, 2, 0xDC, 0xE8},    {9, 0x50, 0xD4, 0xE0}, {8, 6, 0xDC, 0xE8},
                                    {7, 6, 0xE4, 0xF0},    {6, 6, 0xEC, 0xF8}};

// The init: the main handler, the box's sides, out of the
// object-against-object contact, the rest step due at once; the template's
// frame and box top, a box bottom of 0 and no pre-step code kept.
TEST(SteppedExtender, InitMakesTheRestStepDue) {
  const Obj spawned = spawned_from_template(kDownTemplate, 0x0100);
  TranslatedUpdates u(spawned);
  EXPECT_EQ(u.run(), with(spawned, {{kHandler, stepped_extender & 0xFF}, {kHandler + 1, stepped_extender >> 8},
                                    {kFlags, kInUse | 0x08}, {kBoxRight, 0x02}, {kBoxLeft, 0xFD},
                                    {kWork, 0x1F}, {kTimer, 1}}));
}

// Two cycles of 200 runs inside the window from each template: each step at
// its run, frame and box from its table, sound 0x72 with the first step out
// only, the eighth step followed by the rest again.
TEST(SteppedExtender, CyclesThroughItsSteps) {
  for (const auto& [level_template, steps] :
       {std::pair{kDownTemplate, kDownSteps}, std::pair{kUpTemplate, kUpSteps}}) {
    SCOPED_TRACE(testing::Message() << std::hex << level_template);
    TranslatedUpdates u(spawned_from_template(level_template, 0x0100));
    u.run();
    int run = 0;
    for (int cycle = 0; cycle < 2; ++cycle) {
      for (size_t step = 0; step < steps.size(); ++step) {
        const Step& s = steps[step];
        for (int left = s.runs; left > 0; --left) {
          ++run;
          const Obj& obj = u.run(kReturnMarker, [](QVContext* c) { memory(c, h_sfx_request + 1) = 0; });
          ASSERT_EQ(obj[kFrame], s.frame) << "run " << run;
          ASSERT_EQ(obj[kBoxTop], s.top) << "run " << run;
          ASSERT_EQ(obj[kBoxBottom], s.bottom) << "run " << run;
          ASSERT_EQ(u.sound(), step == 1 && left == s.runs ? 0x72 : 0) << "run " << run;
        }
      }
    }
    EXPECT_EQ(run, 400);
  }
}

// Outside the window nothing counts: the template's frame and box top and a
// box bottom of 0 until the first run inside; a held step left and entered
// again goes on where it stopped.
TEST(SteppedExtender, PausesOutsideTheWindow) {
  TranslatedUpdates u(with(spawned_from_template(kDownTemplate, 0x0100), {{kFlags, 0x01}}));
  u.run();
  const Obj outside = u.run_times(50);
  EXPECT_EQ(outside[kFrame], 0);
  EXPECT_EQ(outside[kBoxBottom], 0);
  EXPECT_EQ(outside[kTimer], 1);
  const auto inside = [](QVContext* c) { memory(c, h_obj) |= 0x02; };
  const auto out = [](QVContext* c) { memory(c, h_obj) &= 0xFD; };
  u.run_times(96 + 6 + 40, inside);
  EXPECT_EQ(u.obj()[kFrame], 4) << "40 runs into the held step";
  u.run_times(300, out);
  EXPECT_EQ(u.obj()[kFrame], 4);
  EXPECT_EQ(u.run_times(40, inside)[kFrame], 4);
  EXPECT_EQ(u.run(kReturnMarker, inside)[kFrame], 3) << "the held step's 80 runs are up";
}

}  // namespace
