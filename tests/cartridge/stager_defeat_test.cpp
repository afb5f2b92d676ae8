// The type-0x44 object's defeat: the flash's end with one count left, the
// 120 calls of waiting, the flight toward the nearer side of the screen with
// the type-0x47 object released, and that object's wait and hop; each
// update entered through 34:4000 as the slot loop enters it, on both
// engines.

#include <algorithm>

#include "support/stager_object.h"

namespace {

using namespace kinds;

// The records of the type-0x47 object (3E:4D89 moving toward decreasing X,
// 3E:4D9E toward increasing X).
const std::vector<uint8_t> kLeftwardRelease = {0x47, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x02, 0x92, 0x74,
                                               0x07, 0x00, 0x1E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x41, 0x57};
const std::vector<uint8_t> kRightwardRelease = {0x47, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x02, 0x92, 0x74,
                                                0x07, 0x00, 0x1E, 0x00, 0x00, 0x00, 0x80, 0x00, 0x41, 0x57};

// The flash's last call with one count left: attribute 5, the count
// cleared (the walking direction kept), the flight's speed 2 from its first
// row, 120 calls of waiting, and the hopping effect released from 3E:4B22;
// the object stays out of the contact pass.
TEST(StagerDefeat, TheLastFlashEndsInTheDefeat) {
  const Obj flashing = stager_in_phase_two({{kSubstate, 2}, {slot_offset(h_obj_countdown), 1}, {kTimer, 5}, {kFrame, 0x0D},
                                            {kCounterFlags, 0x81}, {kAttr, 0x10}, {kFlags, kInUse | 0x08},
                                            {slot_offset(h_obj_speed), 0x55}, {slot_offset(h_obj_motion_index), 0x55}});
  TranslatedUpdates u(flashing, in_the_encounter);
  EXPECT_EQ(u.run(spawn_child_object_at_offset),
            with(flashing, {{kHandler, stager_defeated & 0xFF}, {kHandler + 1, stager_defeated >> 8},
                            {kCounterFlags, 0x80}, {slot_offset(h_obj_countdown), 0x78}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_motion_index), 0}, {kAttr, 5},
                            {kTimer, 4}, {kPrestep, 0x81}}));
  EXPECT_EQ(u.c()->b << 8 | u.c()->c, hopping_effect_template.address);
}

// The wait: out of the contact pass, the flash's frames every 16 calls; in
// the 120th frame 0x10, the flight of bank 08 toward increasing X from
// screen X 0x58 on (the type-0x47 object from 3E:4D89 released at the
// object's place, moving the other way) and toward decreasing X below it
// (3E:4D9E). The flight then moves it 2 pixels sideways and, on the second
// table, 4 pixels up.
TEST(StagerDefeat, WaitsThenFliesTowardTheNearerSideAndReleases) {
  struct Case {
    uint8_t screen_x;
    uint16_t flight;
    const std::vector<uint8_t>* record;
    uint16_t x_after_flight_step;
  };
  for (const Case& t : {Case{0x58, drift_right, &kLeftwardRelease, 0x0102},
                        {0x57, drift_left, &kRightwardRelease, 0x00FE}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.screen_x));
    const Obj waiting = with(stager_in_phase_two({{kScreenX, t.screen_x}, {slot_offset(h_obj_countdown), 0x78}, {kTimer, 0x10},
                                                  {kFrame, 0x0C}, {kCounterFlags, 0x80}, {slot_offset(h_obj_speed), 2},
                                                  {slot_offset(h_obj_motion_index), 0}, {kFlags, kInUse | 0x08}}),
                             {{kHandler, stager_defeated & 0xFF}, {kHandler + 1, stager_defeated >> 8}});
    TranslatedUpdates u(waiting, in_the_encounter);
    for (int run = 1; run < 120; ++run) {
      const Obj& obj = u.run(kReturnMarker, [](QVContext* c) { memory(c, uint16_t(h_obj + kPrestep)) = 0; });
      ASSERT_EQ(obj[kFrame], 0x0C | (run / 16 & 1)) << "run " << run;
      EXPECT_EQ(obj[kPrestep], 0x81);
      EXPECT_EQ(handler_of(obj), stager_defeated);
    }
    EXPECT_EQ(slots_in_use(u), 0);
    const Obj& flying = u.run();
    EXPECT_EQ(flying[kFrame], 0x10);
    EXPECT_EQ(handler_of(flying), t.flight);
    EXPECT_EQ(x_of(flying), 0x0100) << "released before the first flight step";
    EXPECT_EQ(slots_in_use(u), 1);
    expect_spawned_fields(slot_of_type(u, 0x47), child_from_record(*t.record, 0x00A0, 0x0100));
    const Obj& stepped = u.run();
    EXPECT_EQ(x_of(stepped), t.x_after_flight_step);
    EXPECT_EQ(y_of(stepped), 0x009C);
  }
}

// The type-0x47 object: out of every contact in each call, frames 0x0E/0x0F
// every 7 calls; 29 calls of waiting, then in the 30th sound 0xD0 and the
// first step of the hop of 34:4050: up 8 pixels in four calls, still for
// twelve, then down ever faster to 3 pixels a call from the 26th step on,
// and a pixel a call sideways the record's way.
TEST(StagerRelease, WaitsThirtyCallsThenHopsSideways) {
  const int hop[] = {-3, -2, -2, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3};
  for (const auto* record : {&kLeftwardRelease, &kRightwardRelease}) {
    const int sideways = record == &kLeftwardRelease ? -1 : 1;
    SCOPED_TRACE(sideways);
    const Obj released = child_from_record(*record, 0x0080, 0x0100);
    TranslatedUpdates u(released, in_the_encounter);
    for (int run = 1; run < 30; ++run) {
      const Obj& obj = u.run(kReturnMarker, [](QVContext* c) {
        no_sound_yet(c);
        memory(c, uint16_t(h_obj + kPrestep)) = 0;
        memory(c, uint16_t(h_obj + kFlags)) = 0x41;
      });
      ASSERT_EQ(y_of(obj), 0x0080) << "run " << run;
      EXPECT_EQ(x_of(obj), 0x0100);
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 30 - run);
      EXPECT_EQ(obj[kFrame], 0x0E | (run / 7 & 1)) << "run " << run;
      EXPECT_EQ(obj[kPrestep], 0x81);
      EXPECT_EQ(obj[kFlags], 0x49);
      EXPECT_EQ(u.sound(), 0);
    }
    int y = 0x0080, x = 0x0100;
    for (int step = 0; step < 40; ++step) {
      y += hop[step < 31 ? step : 30];
      x += sideways;
      const Obj& obj = u.run(kReturnMarker, no_sound_yet);
      ASSERT_EQ(y_of(obj), y) << "step " << step;
      EXPECT_EQ(x_of(obj), x);
      EXPECT_EQ(u.sound(), step == 0 ? 0xD0 : 0) << "step " << step;
      EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], std::min(step + 1, 31));
    }
  }
}

}  // namespace
