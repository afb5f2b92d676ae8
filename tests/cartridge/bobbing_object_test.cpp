// The up-and-down object of type 0x43: its two starts, the phases that count
// only the frames of their tick parity, and the sound at the lowest point
// while in the window; each update entered as the slot loop enters it.

#include <algorithm>

#include "support/template_spawn.h"

namespace {

using namespace kinds;

constexpr uint16_t kUpTemplate = bobbing_object_up_template.address,
                   kDownTemplate = bobbing_object_down_template.address;

// What the runs of one frame tick after another showed: the Y after each and
// the frames whose run requested the sound.
struct Track {
  std::vector<uint16_t> y;
  std::vector<int> sounds;
};

// The init's run (tick `first_tick`), then `frames` runs with the tick
// going up from the next value; FFAB holds 0x5A throughout.
Track track(Updates& u, uint8_t first_tick, int frames) {
  u.run(kReturnMarker, [&](QVContext* c) { memory(c, h_frame_tick) = first_tick; });
  Track t;
  for (int frame = 1; frame <= frames; ++frame) {
    const Obj& obj = u.run(kReturnMarker, [&](QVContext* c) {
      memory(c, h_frame_tick) = uint8_t(first_tick + frame);
      put(c, h_sfx_request, {0x5A, 0x00});
    });
    t.y.push_back(y_position(obj));
    if (u.sound() == 0x7B) t.sounds.push_back(frame);
    EXPECT_EQ(u.byte(h_sfx_request), 0x5A) << "only the effect byte is written";
  }
  return t;
}

// Each init: its phase, the box's bottom and sides, the phase's count, out
// of this frame's contact and of the object-against-object contact; the
// frame and the box's top stay the template's.
TEST(BobbingObject, InitsSetTheirPhaseAndBox) {
  struct Case {
    uint16_t level_template, phase;
    uint8_t bottom;
  };
  for (const Case t : {Case{kDownTemplate, bobbing_object_down, 0xFC}, {kUpTemplate, bobbing_object_up, 0x10}}) {
    const Obj spawned = spawned_from_template(t.level_template, 0x0100);
    TranslatedUpdates u(spawned);
    EXPECT_EQ(u.run(), with(spawned, {{kHandler, t.phase & 0xFF}, {kHandler + 1, t.phase >> 8},
                                      {kFlags, kInUse | 0x08}, {kBoxBottom, t.bottom}, {kBoxLeft, 0xEB},
                                      {kBoxRight, 0x14}, {slot_offset(h_obj_countdown), 0x20}, {kPrestep, 0x81}}));
  }
}

// From 3E:4665 at Y 0100, the first frame's tick odd: up to 00E1 in 31 odd
// frames (the high byte borrowing at once), the turn on the 32nd, then down
// to 0100 on the even frames, where only that turn requests the sound.
TEST(BobbingObject, UpwardStartRisesThenSinksAndSoundsAtTheBottom) {
  TranslatedUpdates u(spawned_from_template(kUpTemplate, 0x0100));
  const Track t = track(u, 0x00, 128);
  EXPECT_EQ(t.y[0], 0x00FF) << "a borrow on the first step";
  EXPECT_EQ(*std::min_element(t.y.begin(), t.y.end()), 0x00E1);
  EXPECT_EQ(t.y[60], 0x00E1) << "the 31st odd frame";
  EXPECT_EQ(t.y[123], 0x0100) << "back on the 31st even frame after the turn";
  EXPECT_EQ(t.sounds, std::vector<int>{126}) << "only the turn at the lowest point";
  EXPECT_EQ(t.y[126], 0x00FF) << "up again on the next odd frame";
  EXPECT_EQ(handler_of(u.obj()), bobbing_object_up);
}

// From 3E:466F at Y 0100, the first run after the init on an odd tick does
// not count; down to 011F, the sound on the run that turns it there, up to
// 0100 and down again without a sound; outside the window the lowest turn is
// silent too.
TEST(BobbingObject, DownwardStartSoundsOnlyInsideTheWindow) {
  for (const uint8_t flags : {kInUse, uint8_t(0x01)}) {
    SCOPED_TRACE(flags == kInUse ? "inside the window" : "outside");
    TranslatedUpdates u(with(spawned_from_template(kDownTemplate, 0x0100), {{kFlags, flags}}));
    const Track t = track(u, 0x00, 130);
    EXPECT_EQ(t.y[0], 0x0100) << "an odd tick first";
    EXPECT_EQ(t.y[1], 0x0101);
    EXPECT_EQ(*std::max_element(t.y.begin(), t.y.end()), 0x011F);
    EXPECT_EQ(t.y[124], 0x0100) << "up on 31 odd frames";
    EXPECT_EQ(t.y[127], 0x0101) << "down again after the silent turn at the top";
    EXPECT_EQ(t.sounds, flags == kInUse ? std::vector<int>{64} : std::vector<int>{});
  }
}

}  // namespace
