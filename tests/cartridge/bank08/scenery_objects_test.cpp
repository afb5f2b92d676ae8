// The tune object of type 0 (template 3E:4291, initialiser 08:7A7F, handler
// 08:7A99): its start, its cycle of frames from the pairs at 08:7AE5 and its
// music switch; and the code layout of both scenery objects.

#include "support/calls.h"
#include "support/code_layout.h"

namespace {

constexpr uint8_t kInView = 0x02;

void run_object(Machines& m, uint16_t entry, const std::function<void(QVContext*)>& fixture) {
  call_on_both(m, entry, [&](QVContext* c) {
    map_rom_bank(c, 0x08);
    fixture(c);
  }, {});
  expect_rom_code_translated(m.dispatched.get());
}

TEST(TuneObject, InitialiserStartsTheCycleAndTheHandler) {
  Machines m(QV_TEST_COLOUR);
  run_object(m, tune_object_start, [](QVContext* c) {
    put(c, h_obj, {0x03});
    put(c, h_obj_timer, {0x5A, 0x5A});
    memory(c, h_obj_prestep) = 0;
  });
  QVContext* c = m.dispatched.get();
  expect_bytes(c, {{h_obj, 0x0B}, {h_obj_timer, 1}, {h_obj_work, 12}, {h_obj_prestep, 0x81},
                   {h_obj_handler, 0x99}, {uint16_t(h_obj_handler + 1), 0x7A}});
}

// From the initialiser's 12 and 1 the handler shows frames 0, 1, 2, 3, 2, 1
// for 6 updates each and starts again at the 37th; the position runs 10, 8,
// ... 0 and then 12 again.
TEST(TuneObject, FramesCycleEverySixUpdates) {
  Machines m(QV_TEST_MONOCHROME);
  for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
    put(c, h_obj_timer, {1, 12});
    memory(c, h_obj_frame) = 0x5A;
    memory(c, w_progress_flags) = 1;  // the animation alone
  }
  const uint8_t frames[] = {0, 1, 2, 3, 2, 1, 0};
  const uint8_t positions[] = {10, 8, 6, 4, 2, 12, 10};
  for (int update = 1; update <= 37; ++update) {
    SCOPED_TRACE(update);
    run_object(m, tune_object, [](QVContext*) {});
    QVContext* c = m.dispatched.get();
    const int pair = (update - 1) / 6;
    EXPECT_EQ(memory(c, h_obj_frame), frames[pair]);
    EXPECT_EQ(memory(c, h_obj_timer), 6 - (update - 1) % 6);
    EXPECT_EQ(memory(c, h_obj_work), positions[pair]);
    EXPECT_EQ(memory(c, h_obj_prestep), 0x81);
  }
}

// The switch acts only while no progress flag is set, before the animation and
// whether or not the frame changes: inside the display window it asks for song
// 011F once, outside it gives back the level's song whoever asked for the
// other one.
TEST(TuneObject, MusicSwitchFollowsTheDisplayWindow) {
  struct Case {
    const char* what;
    uint8_t progress, flags, replaced;
    uint16_t request;
    uint8_t replaced_after;
  };
  const Case cases[] = {{"comes into view", 0, kInView, 0, 0x011F, 1},
                        {"in view, song on", 0, kInView, 1, 0x5A5A, 1},
                        {"out of view, song on", 0, 0, 1, 0x0112, 0},
                        {"out of view, level music", 0, 0, 0, 0x5A5A, 0},
                        {"progress flag, in view", 0x04, kInView, 0, 0x5A5A, 0},
                        {"progress flag, out of view", 0x04, 0, 1, 0x5A5A, 1}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    for (const uint8_t timer : {uint8_t(3), uint8_t(1)}) {
      Machines m(QV_TEST_COLOUR);
      run_object(m, tune_object, [&](QVContext* c) {
        put(c, h_obj, {t.flags});
        put(c, h_obj_timer, {timer, 6});
        memory(c, w_progress_flags) = t.progress;
        memory(c, w_music_replaced) = t.replaced;
        put(c, w_music_request, {0x5A, 0x5A});
        put(c, w_level_music, {0x01, 0x12});
        memory(c, w_alt_tileset_active) = 0;
      });
      QVContext* c = m.dispatched.get();
      EXPECT_EQ(memory(c, w_music_request) << 8 | memory(c, w_music_request + 1), t.request);
      EXPECT_EQ(memory(c, w_music_replaced), t.replaced_after);
      EXPECT_EQ(memory(c, h_obj_timer), timer == 3 ? 2 : 6) << "the animation goes on";
      EXPECT_EQ(memory(c, h_obj_prestep), 0x81);
    }
  }
}

// The pairs (frame, updates), read from the last; the return from the music
// restore at 7AAF, the tail's translation from its operand byte 7ADA, the
// still sprite object's first instruction (7AF1-7AF3) before the rest of its
// body and its handler, whose return's translation starts on the operand 7B01.
TEST(SceneryObjects, AnimationPairsAndLayout) {
  const uint8_t pairs[] = {1, 6, 2, 6, 3, 6, 2, 6, 1, 6, 0, 6};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(rom_byte(0x08, 0x7AE5u + i), pairs[i]) << i;
  expect_fixed_operands(0x08, {{tune_object, 0x7AAC, 0xCD, 0x268E, "the music restore"}});
  expect_straight_runs(0x08, {{tune_object_start, {tune_object}, {}},
                              {tune_object, {0x7AAF, 0x7ADB, 0x7AE4}, {0x7ADA}},
                              {0x7AF1, {0x7AF4, 0x7AFE, 0x7B02}, {0x7AF2, 0x7AF3, 0x7B01}}});
  EXPECT_EQ(rom_byte(0x08, 0x7AE4), 0xC9) << "the tune object's handler ends at 7AE4";
  EXPECT_EQ(rom_byte(0x08, 0x7B02), 0xC9) << "the still sprite object's at 7B02";
}

}  // namespace
