// The frame steps of the scene sprite records: records 0 and 1 every eighth
// frame, the cursor of record 2 and its long cycle when the level's bit is
// set; each call on both engines, runs of calls compared frame by frame.

#include <vector>

#include "support/code_layout.h"
#include "support/fixtures.h"

namespace {

constexpr uint8_t kBank = 0x21;
constexpr uint16_t kFrame0 = 0xCBC4, kCounter0 = 0xCBC6, kFrame1 = 0xCBCC, kCounter1 = 0xCBCE;
constexpr uint16_t kFrame2 = 0xCBD4, kCounter2 = 0xCBD7;

void records_fixture(QVContext* c) {
  map_rom_bank(c, kBank);
  qv_write8(c, 0xFF70, 1);
  for (uint16_t a = w_scene_sprites; a < w_scene_sprites + 0x18; ++a) memory(c, a) = 0x5A;
  put(c, h_sfx_request, {0xEE, 0xEE});
}

// Only a frame counter of 0 or 4 modulo 8 steps a record, 0 record 0 and 4
// record 1; the counter goes round 0-3 and picks the frame from 07 08 07 09.
// Through the home bank's stub from bank 27, whose bank is mapped again after.
TEST(SceneRecordAnimation, RecordsZeroAndOneStepOnTheirFrames) {
  EXPECT_EQ(rom_bytes_of(kBank, scene_record_frames, 4), (std::vector<uint8_t>{0x07, 0x08, 0x07, 0x09}));
  struct Case {
    uint8_t frame_counter, counter;
    bool record_0, record_1;
    uint8_t counter_after, frame_after;
  };
  const Case cases[] = {{0x00, 0, true, false, 1, 0x08},  {0x08, 1, true, false, 2, 0x07},
                        {0xF8, 2, true, false, 3, 0x09},  {0x10, 3, true, false, 0, 0x07},
                        {0x04, 0, false, true, 1, 0x08},  {0x0C, 3, false, true, 0, 0x07}};
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, step_scene_sprite_animation, [&](QVContext* c) {
      records_fixture(c);
      map_rom_bank(c, 0x27);
      memory(c, w_frame_counter) = t.frame_counter;
      put(c, kFrame0, {0x07, 0x5A, t.counter});
      put(c, kFrame1, {0x07, 0x5A, t.counter});
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << int(t.frame_counter) << " counter " << int(t.counter));
    EXPECT_EQ(memory(c, kCounter0), t.record_0 ? t.counter_after : t.counter);
    EXPECT_EQ(memory(c, kFrame0), t.record_0 ? t.frame_after : 0x07);
    EXPECT_EQ(memory(c, kCounter1), t.record_1 ? t.counter_after : t.counter);
    EXPECT_EQ(memory(c, kFrame1), t.record_1 ? t.frame_after : 0x07);
    EXPECT_EQ(memory(c, h_rom_bank), 0x27);
  }
  for (uint8_t quiet : {1, 2, 3, 5, 6, 7}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, step_scene_record_frames, [&](QVContext* c) {
      records_fixture(c);
      memory(c, w_frame_counter) = quiet;
    });
    EXPECT_EQ(memory_bytes(ctx.get(), w_scene_sprites, uint16_t(w_scene_sprites + 0x10)), std::vector<uint8_t>(0x10, 0x5A))
        << int(quiet);
  }
}

struct FrameOfRecord2 {
  uint8_t frame, counter;
  int sound;
  bool operator==(const FrameOfRecord2&) const = default;
};

// `calls` calls of `routine`, one a frame from frame $0B and counter
// `counter`, on `engine`: record 2 and the sound requested after each.
std::vector<FrameOfRecord2> record_2_frames(uint16_t routine, uint8_t bit_set, uint8_t counter, int calls,
                                            Engine engine) {
  QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
  QVContext* c = ctx.get();
  records_fixture(c);
  memory(c, w_level_bit1_set) = bit_set;
  memory(c, kFrame2) = 0x0B;
  memory(c, kCounter2) = counter;
  std::vector<FrameOfRecord2> frames;
  for (int i = 0; i < calls; ++i) {
    put(c, h_sfx_request, {0xEE, 0xEE});
    c->ime = 0;
    call_routine(c, routine, engine);
    frames.push_back({memory(c, kFrame2), memory(c, kCounter2), requested_sound_effect(c)});
  }
  if (engine == Engine::dispatcher) expect_rom_code_translated(c);
  return frames;
}

std::vector<FrameOfRecord2> on_both_engines(uint16_t routine, uint8_t bit_set, uint8_t counter, int calls) {
  const std::vector<FrameOfRecord2> dispatched = record_2_frames(routine, bit_set, counter, calls, Engine::dispatcher);
  EXPECT_EQ(dispatched, record_2_frames(routine, bit_set, counter, calls, Engine::interpreter));
  return dispatched;
}

// Without the level's bit the cursor shows 0B for six frames and 13 for six,
// its counter never past 12, and requests no sound.
TEST(SceneRecordAnimation, CursorAlternatesEverySixFrames) {
  const std::vector<FrameOfRecord2> frames = on_both_engines(step_cursor_record_frame, 0, 0, 36);
  for (int i = 0; i < 36; ++i) {
    const int shown = i + 1;  // frames since the start, the call's own included
    SCOPED_TRACE(i);
    EXPECT_EQ(frames[i].frame, shown % 12 >= 6 ? 0x13 : 0x0B);
    EXPECT_EQ(frames[i].counter, shown % 12);
    EXPECT_EQ(frames[i].sound, -1);
  }
}

// With the level's bit set the cursor takes the 108-frame cycle: 0B for 96
// frames, then 0C, 0D and 0E for four each, sound D8 at the change to 0C
// only; the cycle alone does the same. A counter left past the cycle's end
// starts it again.
TEST(SceneRecordAnimation, LongCycleOfRecord2) {
  for (const uint16_t routine : Addresses{step_cursor_record_frame, step_record_2_cycle}) {
    const std::vector<FrameOfRecord2> frames = on_both_engines(routine, 1, 0, 216);
    for (int i = 0; i < 216; ++i) {
      const int in_cycle = (i + 1) % 108;
      const uint8_t frame = in_cycle >= 96 ? uint8_t(0x0C + (in_cycle - 96) / 4) : 0x0B;
      SCOPED_TRACE(testing::Message() << std::hex << routine << std::dec << " call " << i);
      EXPECT_EQ(frames[i].frame, frame);
      EXPECT_EQ(frames[i].counter, in_cycle);
      EXPECT_EQ(frames[i].sound, in_cycle == 96 ? 0xD8 : -1);
    }
  }
  const std::vector<FrameOfRecord2> stale = on_both_engines(step_record_2_cycle, 1, 0x90, 1);
  EXPECT_EQ(stale[0], (FrameOfRecord2{0x0B, 0, -1}));
}

}  // namespace
