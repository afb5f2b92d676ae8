// The actors of the screens outside the level: a record loaded into w_actor,
// drawn from bank 14 or bank 2F and stored back, and the five steppers that
// play its sequence, looping or once to state 0 or B.

#include "support/screen_actors.h"

namespace {

constexpr uint16_t kRecord = w_actor_slot_1;  // slot 1 of the scene actors
constexpr uint16_t kSequence = w_saved_tiles;  // a sequence in RAM (over the saved tiles), read like bank 14's
constexpr uint16_t kFrameTable = 0x5D7F; // one of bank 14's actor tables

// The pairs (2, 6), (1, 4), (0, 6): frame 0 is shown first, frame 2 last.
void write_example_sequence(QVContext* c) {
  const uint8_t pairs[] = {2, 6, 1, 4, 0, 6};
  for (int i = 0; i < 6; ++i) memory(c, uint16_t(kSequence + i)) = pairs[i];
}

// The record: at (0x50, 0x40), state 1, index 6, timer 1.
void write_record(QVContext* c, uint8_t state = 1, uint8_t index = 6, uint8_t timer = 1) {
  const uint8_t bytes[] = {0x50, 0x40, 0, 0, timer, index, state};
  for (int i = 0; i < 7; ++i) memory(c, uint16_t(kRecord + i)) = bytes[i];
}

// Each step call: the record loaded, then stepped; the frames shown, call by call.
std::vector<int> frames_of_calls(ScreenActors& a, uint16_t stepper, int calls, uint8_t b) {
  std::vector<int> frames;
  for (int i = 0; i < calls; ++i) {
    a.call(load_actor, kRecord, kFrameTable);
    a.call(stepper, uint16_t(b << 8), kSequence);
    frames.push_back(memory(a.c(), uint16_t(kRecord + 2)));
  }
  return frames;
}

std::vector<int> repeated(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<int> out;
  for (const auto& [frame, count] : runs) out.insert(out.end(), count, frame);
  return out;
}

TEST(ActorSteppers, TheLoopShowsEachPairForItsDurationAndStartsAgain) {
  for (const uint16_t stepper : {uint16_t(loop_actor), uint16_t(loop_actor_from_bank_2f)}) {
    ScreenActors a(QV_TEST_COLOUR);
    a.set([](QVContext* c) {
      write_example_sequence(c);
      write_record(c);
    });
    EXPECT_EQ(frames_of_calls(a, stepper, 18, 6), repeated({{0, 6}, {1, 4}, {2, 6}, {0, 2}})) << std::hex << stepper;
  }
}

// Played once, the last frame stays for all its calls and the state changes
// on the last of them, with timer and index 0.
TEST(ActorSteppers, PlayedOnceTheStateChangesOnTheLastCallOfTheLastPair) {
  struct Case {
    uint16_t stepper;
    uint8_t b, state_after;
  };
  for (const Case& t : {Case{play_actor_once, 0, 0}, Case{play_actor_once_to_state_b, 3, 3},
                        Case{play_actor_once_from_bank_2f, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.stepper);
    ScreenActors a(QV_TEST_COLOUR);
    a.set([](QVContext* c) {
      write_example_sequence(c);
      write_record(c);
    });
    EXPECT_EQ(frames_of_calls(a, t.stepper, 15, t.b), repeated({{0, 6}, {1, 4}, {2, 5}}));
    EXPECT_EQ(memory(a.c(), uint16_t(kRecord + 6)), 1) << "the state before the last call";
    frames_of_calls(a, t.stepper, 1, t.b);
    EXPECT_EQ(memory(a.c(), uint16_t(kRecord + 2)), 2) << "the last frame drawn on its last call";
    EXPECT_EQ(memory(a.c(), uint16_t(kRecord + 4)), 0);
    EXPECT_EQ(memory(a.c(), uint16_t(kRecord + 5)), 0);
    EXPECT_EQ(memory(a.c(), uint16_t(kRecord + 6)), t.state_after);
  }
}

// A pair of duration 0 stays for 256 calls; a looping sequence of one pair
// keeps its frame; a one-shot entered at index 2 plays only its last pair.
TEST(ActorSteppers, EdgesOfTheSequence) {
  ScreenActors a(QV_TEST_COLOUR);
  a.set([](QVContext* c) {
    memory(c, kSequence) = 5;
    memory(c, kSequence + 1) = 0;
    write_record(c, 1, 2, 1);
  });
  const std::vector<int> frames = frames_of_calls(a, loop_actor, 257, 2);
  EXPECT_EQ(frames, std::vector<int>(257, 5));
  EXPECT_EQ(memory(a.c(), uint16_t(kRecord + 4)), 0) << "the 257th call takes the pair again";
  frames_of_calls(a, loop_actor, 255, 2);
  EXPECT_EQ(memory(a.c(), uint16_t(kRecord + 4)), 1) << "256 calls for the pair of duration 0";

  ScreenActors once(QV_TEST_COLOUR);
  once.set([](QVContext* c) {
    write_example_sequence(c);
    write_record(c, 1, 2, 1);
  });
  EXPECT_EQ(frames_of_calls(once, play_actor_once, 6, 0), std::vector<int>(6, 2));
  EXPECT_EQ(memory(once.c(), uint16_t(kRecord + 6)), 0);
}

// The load keeps both addresses high byte first; the draw puts the sprites
// at the record's coordinates less the camera (modulo 256) and the store-back
// writes all seven bytes, a state the screen changed included.
TEST(ActorRecords, LoadDrawAndStoreBack) {
  ScreenActors a(QV_TEST_MONOCHROME);
  a.set([](QVContext* c) {
    write_record(c, 2, 0, 0);
    memory(c, h_scroll_y) = 0x60;
    memory(c, h_scroll_x) = 0x10;
    memory(c, w_oam_fill_index) = 0;
  });
  a.call(load_actor, kRecord, kFrameTable);
  QVContext* c = a.c();
  EXPECT_EQ(memory(c, w_actor_frame_table), 0x5D);
  EXPECT_EQ(memory(c, w_actor_frame_table + 1), 0x7F);
  EXPECT_EQ(memory(c, w_actor_record), 0xD1);
  EXPECT_EQ(memory(c, w_actor_record + 1), 0x0C);
  EXPECT_EQ(memory(c, w_actor_state), 2);
  a.set([](QVContext* m) { memory(m, w_actor_state) = 9; });
  a.call(draw_actor);
  EXPECT_EQ(memory(c, uint16_t(kRecord + 6)), 9);
  // Frame 0 of the table: two sprites 16 lines above the origin.
  const uint16_t frame = rom_word(0x14, kFrameTable);
  EXPECT_EQ(memory(c, w_oam_fill_index), 4 * frame_sprites(0x14, kFrameTable, 0));
  EXPECT_EQ(memory(c, w_shadow_oam), uint8_t(0x50 - 0x60 + int8_t(rom_byte(0x14, frame))));
  EXPECT_EQ(memory(c, w_shadow_oam + 1), uint8_t(0x40 - 0x10 + int8_t(rom_byte(0x14, frame + 1))));
}

// The colour model fills the shadow OAM downward, across actors; bank 2F's
// draw reads its table and frames there, and bank 14 is mapped again when it
// returns to its far call.
TEST(ActorRecords, TheColourModelsIndexRetreatsAcrossActorsAndBank2FIsMappedAround) {
  constexpr uint16_t kBank2FTable = 0x472B;
  constexpr uint16_t kFarCallReturn = 0x3D26 + 13;
  ScreenActors a(QV_TEST_COLOUR);
  a.set([](QVContext* c) {
    write_record(c, 2, 0, 0);
    memory(c, w_oam_fill_index) = 0xA0;
  });
  a.call(load_actor, kRecord, kFrameTable);
  a.call(draw_actor);
  EXPECT_EQ(memory(a.c(), w_oam_fill_index), 0xA0 - 4 * frame_sprites(0x14, kFrameTable, 0));
  a.call(load_actor, kRecord, kBank2FTable);
  const StoppedCall call = a.call(draw_actor_from_bank_2f, 0, 0, {kFarCallReturn});
  EXPECT_EQ(memory(a.c(), w_oam_fill_index), 0xA0 - 4 * frame_sprites(0x14, kFrameTable, 0) - 4 * frame_sprites(0x2F, kBank2FTable, 0));
  EXPECT_EQ(call.at(kFarCallReturn).rom_bank, 0x14);
}

}  // namespace
