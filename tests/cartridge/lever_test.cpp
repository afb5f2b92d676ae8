// Type 0x0E, the lever of bank 30: its init, the music it keeps in the
// window, the strikes that swing it or are refused, the swing to the right
// that ends the level and spawns the two sparkles, the swing back, and the
// sparkles' frames and life; each update entered as the slot loop enters it
// and checked where it returns.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint16_t kSlots = w_object_slots;
constexpr uint8_t kNoTarget = 0x08, kInWindow = 0x02, kOutsideTheWindow = 0x01;

// The level going on with the level's song playing, no slot in use.
void level_going_on(QVContext* c) {
  free_slots(c);
  memory(c, w_progress_flags) = 0;
  memory(c, w_music_replaced) = 0;
  put(c, w_music_request, {0x00, 0x00});
  put(c, w_step_timer, {0x00, 0x00});
}

// A lever after its init at Y 0080, X 0100, outside the window, in STATE at
// FRAME with the box of its rest at frame 0.
Obj lever_in(uint8_t state, uint8_t frame) {
  return with(object(0x0E, lever), {{kFlags, kOutsideTheWindow | kNoTarget}, {kProps, 0x31}, {kBoxTop, 0xEB}, {kBoxBottom, 0xFB},
                                    {kBoxLeft, 0xE9}, {kBoxRight, 0xF2}, {kFrame, frame}, {kState, state},
                                    {kPrestep, 0}, {kY, 0x80}, {kY + 1, 0x00}});
}

Obj with_box(const Obj& obj, uint8_t top, uint8_t bottom, uint8_t left, uint8_t right) {
  return with(obj, {{kBoxTop, top}, {kBoxBottom, bottom}, {kBoxLeft, left}, {kBoxRight, right}});
}

TEST(Lever, InitSetsItsRestBoxAndIsNeverStruck) {
  const Obj spawned = with(object(0x0E, lever_init), {{kBoxTop, 0xEB}, {kBoxBottom, 0}, {kState, 0}});
  Updates u(spawned, level_going_on);
  EXPECT_EQ(u.run(), with(spawned, {{kPrestep, 0x81}, {kHandler, lever & 0xFF}, {kHandler + 1, lever >> 8},
                                    {kBoxRight, 0xF2}, {kBoxLeft, 0xE9}, {kBoxBottom, 0xFB},
                                    {kFlags, kInUse | kNoTarget}}));
}

// While the level goes on, the lever in the window replaces the level's
// song with song 0x011F once; outside it gives the level's song back,
// whoever replaced it; once the level ends it leaves the music alone.
TEST(Lever, KeepsItsSongInTheWindowWhileTheLevelGoesOn) {
  struct Case {
    const char* what;
    uint8_t flags, progress, replaced;
    std::array<uint8_t, 2> request;
    uint8_t replaced_after;
  };
  const Case cases[] = {
      {"in the window", kInWindow, 0, 0, {0x01, 0x1F}, 1},
      {"in the window, replaced", kInWindow, 0, 1, {0x00, 0x00}, 1},
      {"outside, replaced", 0, 0, 1, {0x02, 0x34}, 0},
      {"outside", 0, 0, 0, {0x00, 0x00}, 0},
      {"in the window, the level ending", kInWindow, 0x11, 0, {0x00, 0x00}, 0},
      {"outside, the level ending", 0, 0x01, 1, {0x00, 0x00}, 1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    const Obj before = with(lever_in(0, 0), {{kFlags, kOutsideTheWindow | kNoTarget | t.flags}});
    Updates u(before, [&](QVContext* c) {
      level_going_on(c);
      memory(c, w_progress_flags) = t.progress;
      memory(c, w_music_replaced) = t.replaced;
      put(c, w_level_music, {0x02, 0x34});
      memory(c, w_alt_tileset_active) = 0;
    });
    EXPECT_EQ(u.run(), before);
    EXPECT_EQ(u.byte(w_music_request), t.request[0]);
    EXPECT_EQ(u.byte(w_music_request + 1), t.request[1]);
    EXPECT_EQ(u.byte(w_music_replaced), t.replaced_after);
  }
}

// A strike from its left at frame 2, from its right at frame 0, and any
// state it does not know end in state 0 and change nothing else.
TEST(Lever, RefusesAStrikeTowardsTheSideItRestsAt) {
  for (const auto& [state, frame] : std::vector<std::pair<uint8_t, uint8_t>>{{0x04, 2}, {0x05, 0}, {0x12, 0}, {0x2D, 2}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(state) << " at frame " << int(frame));
    Updates u(lever_in(state, frame), level_going_on);
    EXPECT_EQ(u.run(), with(lever_in(0, frame), {}));
  }
}

// A swing: the strike's update sets it up (frame 1, its swinging box, 8
// updates), sound 0x75 on the fifth step, the rest on the eighth. To the
// right it ends the level: sound 0x74, the music stopped, w_progress_flags
// 0x11 and a wait of 0x0172, and the two sparkles 32 pixels below it.
TEST(Lever, SwingToTheRightEndsTheLevelWithTwoSparkles) {
  struct Case {
    uint8_t state, from_frame, to_frame;
    std::array<uint8_t, 4> rest_box;
    bool ends_the_level;
  };
  for (const Case t : {Case{0x04, 0, 2, {0xEB, 0xFB, 0x0C, 0x15}, true}, {0x05, 2, 0, {0xEB, 0xFB, 0xE9, 0xF2}, false}}) {
    SCOPED_TRACE(testing::Message() << "state " << int(t.state));
    Updates u(lever_in(t.state, t.from_frame), level_going_on);
    EXPECT_EQ(u.run(), with_box(with(lever_in(t.state + 0x30, 1), {{slot_offset(h_obj_countdown), 8}}), 0xE0, 0xF7, 0xFC, 0x03));
    for (int step = 1; step <= 8; ++step) {
      u.on_both([](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
      const Obj& obj = u.run();
      if (step < 8) {
        EXPECT_EQ(obj[kFrame], 1) << step;
        EXPECT_EQ(u.sound(), step == 5 ? 0x75 : 0) << step;
      }
    }
    const auto& box = t.rest_box;
    EXPECT_EQ(u.obj(), with_box(with(lever_in(0, t.to_frame), {{slot_offset(h_obj_countdown), 0}}), box[0], box[1], box[2], box[3]));
    EXPECT_EQ(u.sound(), t.ends_the_level ? 0x74 : 0);
    EXPECT_EQ(u.byte(w_music_request), t.ends_the_level ? 0xFF : 0x00);
    EXPECT_EQ(u.byte(w_progress_flags), t.ends_the_level ? 0x11 : 0x00);
    EXPECT_EQ(u.word(w_step_timer), t.ends_the_level ? 0x0172 : 0);
    for (int slot = 0; slot < 2; ++slot) {
      const uint16_t at = uint16_t(kSlots + slot * 32);
      EXPECT_EQ(u.byte(at + kFlags), t.ends_the_level ? 0x41 : 0x00) << slot;
      if (!t.ends_the_level) continue;
      EXPECT_EQ(u.byte(at + kType), 0x0F);
      EXPECT_EQ(u.word(at + kY), 0x00A0);
      EXPECT_EQ(u.word(at + kX), slot == 0 ? 0x00F8 : 0x0119);
      EXPECT_EQ(u.word(at + kHandler), lever_sparkle);
    }
  }
}

// A sparkle shows its table's frames from the last pair (a cycle of 31
// updates, sound 0x45 with each frame 8) for 103 updates and frees its slot
// in the 104th without a new frame.
TEST(Lever, SparklesAnimateAndLeave) {
  const Obj spawned = with(object(0x0F, lever_sparkle), {{kFlags, 0x41}, {kFrame, 0}, {kTimer, 1}, {kWork, 0x16},
                                                          {slot_offset(h_obj_countdown), 0x68}, {kPrestep, 0}});
  Updates u(spawned);
  std::vector<uint8_t> cycle;
  int sounds = 0;
  for (int update = 1; update <= 103; ++update) {
    u.on_both([](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
    const uint8_t timer = update == 1 ? spawned[kTimer] : u.obj()[kTimer];
    const Obj& obj = u.run();
    ASSERT_EQ(obj[kFlags], 0x41 | kNoTarget) << update;
    ASSERT_EQ(obj[kPrestep], 0x81);
    if (update <= 31) cycle.push_back(obj[kFrame]);
    if (u.sound() == 0x45) {
      ++sounds;
      EXPECT_EQ(obj[kFrame], 8);
      EXPECT_EQ(timer, 1);
    }
  }
  const std::vector<uint8_t> expected = {8, 8, 8, 8, 7, 7, 6, 6, 8, 8, 8, 8, 5, 5, 5, 5,
                                         4, 4, 3, 3, 8, 8, 8, 8, 2, 2, 2, 1, 1, 0, 0};
  EXPECT_EQ(cycle, expected);
  EXPECT_EQ(u.obj()[kFrame], 8);
  EXPECT_EQ(sounds, 3 * 3 + 2);
  const Obj& gone = u.run();
  EXPECT_EQ(gone[kFlags], 0);
  EXPECT_EQ(gone[kFrame], 8);
}

}  // namespace
