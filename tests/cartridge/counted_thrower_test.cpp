// The type 0x0F kind 4DC6 of bank 30, the counted thrower: each one defeated
// or knocked away counts once in w_defeat_count, with sound effect 0xD6 on
// its next update; the fourth ends the level's music for good; at three the
// uncounted ones play the alarm song in the window. Each update entered as
// the slot loop enters it.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint16_t kInit = counted_thrower_init, kMain = counted_thrower;
constexpr uint16_t kDefeatWithoutPuff = set_up_defeat, kVanishing = defeat_step, kDriftRight = drift_right,
                   kDriftLeft = drift_left;

Obj counted_thrower(uint8_t state, uint8_t counter_flags = 0x01) {
  return with(object(0x0F, kMain), {{kProps, 0x91}, {kBoxTop, 0xEE}, {kFrame, 0}, {kCounterFlags, counter_flags},
                                    {kState, state}, {kPrestep, 0}, {kScreenY, 0x80}, {kScreenX, 0x80}});
}

// The level's song, which the alarm song replaces.
constexpr uint8_t kLevelSongHigh = 0x01, kLevelSongLow = 0x07;

void counts_and_songs(QVContext* c, uint8_t count, uint8_t progress, uint8_t replaced) {
  memory(c, w_defeat_count) = count;
  memory(c, w_progress_flags) = progress;
  memory(c, w_music_replaced) = replaced;
  put(c, w_music_request, {0x00, 0x00});
  put(c, w_level_music, {kLevelSongHigh, kLevelSongLow});
  memory(c, w_alt_tileset_active) = 0;  // the level's own song comes back
}

// The same first update of the thrower: hidden, out of the contact pass, its
// main handler installed.
TEST(CountedThrower, InitialiserAsTheThrowers) { expect_hidden_start(counted_thrower(0), kInit, kMain); }

// Each counting code: the knock-aways' flight without puffs (speed 3 for a
// contact, 2 for a thrown object; work byte 2 not written) or the defeat
// without its puff (then its vanishing, 0x3A), the object marked counted
// and the count raised; the
// fourth count sets w_progress_flags in that update, a fifth does not write
// it; the next update requests sound effect 0xD6 once, the one after none.
TEST(CountedThrower, CountsOnceAndSoundsOnTheNextUpdate) {
  struct Case {
    uint8_t code, state;
    int speed;  // -1: the defeat
    uint16_t stop, next_stop;
  };
  const Case cases[] = {{0x04, 0x34, 3, kReturnMarker, kDriftRight}, {0x05, 0x35, 3, kReturnMarker, kDriftLeft},
                        {0x28, 0x35, 2, kReturnMarker, kDriftLeft},  {0x29, 0x34, 2, kReturnMarker, kDriftRight},
                        {0x0A, 0x3A, -1, kDefeatWithoutPuff, kVanishing}};
  for (const Case& t : cases) {
    for (const uint8_t count : {uint8_t(3), uint8_t(4)}) {
      for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
        SCOPED_TRACE(testing::Message() << "code " << std::hex << int(t.code) << " count " << int(count) << " facing "
                                        << int(facing));
        const Obj before = with(counted_thrower(t.code, facing), {{slot_offset(h_obj_drops), 0x33}});
        Updates u(before, [&](QVContext* c) { counts_and_songs(c, count, 0, 0); });
        const Obj& obj = u.run(t.stop);
        EXPECT_EQ(u.byte(w_defeat_count), count + 1);
        EXPECT_EQ(u.byte(w_progress_flags), count == 3 ? 1 : 0);
        EXPECT_EQ(obj[kCounterFlags] & 0x40, 0x40) << "counted";
        EXPECT_EQ(u.sound(), 0);
        if (t.speed > 0) {
          EXPECT_EQ(obj, with(before, {{kState, t.state}, {kCounterFlags, (facing & 0x80) | 0x40},
                                       {kFrame, facing & 0x80 ? 0x0C : 0x0A}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), t.speed},
                                       {kPrestep, 0x81}}));
        }
        u.on_both([&](QVContext* c) { memory(c, h_obj + kState) = t.state; });
        EXPECT_EQ(u.run(t.next_stop)[kCounterFlags] & 0x40, 0);
        EXPECT_EQ(u.sound(), 0xD6);
        u.on_both([](QVContext* c) { memory(c, h_sfx_request + 1) = 0; });
        u.run(t.next_stop);
        EXPECT_EQ(u.sound(), 0);
      }
    }
  }
}

// With three counted and the music not ended, an uncounted one in the window
// starts the alarm song once (w_music_replaced guards it) and one outside
// gives the level's song back; a counted one, another count or ended music
// leave the music alone.
TEST(CountedThrower, AlarmSongAtTheThirdCount) {
  struct Case {
    const char* what;
    uint8_t count, progress, replaced, counter_flags;
    bool in_window;
    std::vector<uint8_t> request;
    uint8_t replaced_after;
  };
  const Case cases[] = {
      {"in the window", 3, 0, 0, 0x01, true, {0x01, 0x1F}, 1},
      {"in the window, already replaced", 3, 0, 1, 0x01, true, {0x00, 0x00}, 1},
      {"outside, replaced", 3, 0, 1, 0x01, false, {kLevelSongHigh, kLevelSongLow}, 0},
      {"outside, not replaced", 3, 0, 0, 0x01, false, {0x00, 0x00}, 0},
      {"counted itself", 3, 0, 0, 0x00, true, {0x00, 0x00}, 0},
      {"two counted", 2, 0, 0, 0x01, true, {0x00, 0x00}, 0},
      {"music ended", 3, 1, 0, 0x01, true, {0x00, 0x00}, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    Updates u(with(counted_thrower(0x0D, t.counter_flags), {{kFlags, t.in_window ? kInUse : 0x01}}),
              [&](QVContext* c) { counts_and_songs(c, t.count, t.progress, t.replaced); });
    u.run();
    EXPECT_EQ(std::vector<uint8_t>({u.byte(w_music_request), u.byte(w_music_request + 1)}), t.request);
    EXPECT_EQ(u.byte(w_music_replaced), t.replaced_after);
  }
}

}  // namespace
