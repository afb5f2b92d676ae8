// The scene player: an animation set (14:4375) and stepped once a frame
// (14:40C1), drawn with the level player's metasprites of bank 04; the
// played-once chains and the sound cues.

#include "support/screen_actors.h"

namespace {

constexpr int kBank = 0x14;

struct Figure : ScreenActors {
  explicit Figure(int model = QV_TEST_COLOUR) : ScreenActors(model) {
    set([](QVContext* c) {
      memory(c, w_player_screen_y) = 0x40;
      memory(c, w_player_screen_x) = 0x50;
      memory(c, w_oam_fill_index) = 0xA0;
    });
  }
  void start(uint8_t animation, uint8_t index) { call(set_up_scene_player, uint16_t(animation << 8 | index)); }
  // One frame's step; the sound request it made (0 when none).
  int step() {
    set([](QVContext* c) {
      memory(c, h_sfx_request) = 0;
      memory(c, h_sfx_request + 1) = 0;
    });
    call(run_scene_player);
    return memory(c(), h_sfx_request) << 8 | memory(c(), h_sfx_request + 1);
  }
  uint8_t frame() { return memory(c(), w_player_frame); }
  uint16_t table() { return uint16_t(memory(c(), w_player_anim_table) << 8 | memory(c(), w_player_anim_table + 1)); }
};

// Started with its length, a looping animation takes the pair at the highest
// offset on the first step: frame 0x80 is never drawn.
TEST(ScenePlayerAnimation, TheFirstStepTakesTheHighestPair) {
  Figure f;
  f.start(0x09, 8);
  EXPECT_EQ(f.frame(), 0x80);
  EXPECT_EQ(memory(f.c(), w_scene_player_anim_timer), 1);
  f.step();
  EXPECT_EQ(f.frame(), rom_byte(kBank, 0x546E + 6));
  EXPECT_EQ(memory(f.c(), w_scene_player_anim_timer), rom_byte(kBank, 0x546E + 7));
  EXPECT_EQ(memory(f.c(), w_oam_fill_index), 0xA0 - 4 * frame_sprites(0x04, 0x42FD, f.frame()));
}

// The frame table by the animation's range, high byte first; below 0x19 by
// the model.
TEST(ScenePlayerAnimation, TheFrameTableFollowsTheRangeAndTheModel) {
  struct Case {
    int model;
    uint8_t animation;
    uint16_t table;
  };
  const Case cases[] = {{QV_TEST_COLOUR, 0x00, 0x42FD}, {QV_TEST_MONOCHROME, 0x18, 0x42BD}, {QV_TEST_COLOUR, 0x19, 0x4DCB},
                        {QV_TEST_COLOUR, 0x1F, 0x4DCB}, {QV_TEST_COLOUR, 0x20, 0x4689}, {QV_TEST_COLOUR, 0x29, 0x4689},
                        {QV_TEST_COLOUR, 0x2A, 0x54F9}, {QV_TEST_COLOUR, 0x30, 0x4A7D}, {QV_TEST_COLOUR, 0x31, 0x4A7D},
                        {QV_TEST_COLOUR, 0x32, 0x5269}, {QV_TEST_COLOUR, 0x34, 0x5269}};
  for (const Case& t : cases) {
    Figure f(t.model);
    f.start(t.animation, 0);
    EXPECT_EQ(f.table(), t.table) << std::hex << int(t.animation);
    EXPECT_EQ(memory(f.c(), w_scene_player_anim_timer), 0);
  }
}

// A fixed animation draws its frame on every step, timer and index staying
// 0; animation 0 draws nothing and changes nothing.
TEST(ScenePlayerAnimation, FixedFramesAndTheHiddenFigure) {
  Figure f;
  f.start(0x31, 0);
  for (int i = 0; i < 3; ++i) f.step();
  EXPECT_EQ(f.frame(), 0x0C);
  EXPECT_EQ(memory(f.c(), w_scene_player_anim_timer), 0);
  EXPECT_EQ(memory(f.c(), w_scene_player_anim_index), 0);
  EXPECT_EQ(memory(f.c(), w_oam_fill_index), 0xA0 - 3 * 4 * frame_sprites(0x04, 0x4A7D, 0x0C));
  Figure hidden;
  hidden.start(0x00, 0);
  hidden.step();
  EXPECT_EQ(hidden.frame(), 0x80);
  EXPECT_EQ(memory(hidden.c(), w_oam_fill_index), 0xA0);
}

// Animation 0x11 from index 4 plays the two pairs of 14:5488, hands over to
// 0x0C (two pairs of 14:5498), which ends in frame 0x00 of animation 0x02;
// each hand-over draws the next animation in the same call.
TEST(ScenePlayerAnimation, PlayedOnceTheChainHandsOverInTheSameCall) {
  Figure f;
  f.start(0x11, 4);
  const int first = rom_byte(kBank, 0x5488 + 3), second = rom_byte(kBank, 0x5488 + 1);
  int calls = 0;
  for (; calls < first; ++calls) f.step();
  EXPECT_EQ(f.frame(), rom_byte(kBank, 0x5488 + 2));
  for (int i = 0; i < second - 1; ++i, ++calls) f.step();
  EXPECT_EQ(memory(f.c(), w_scene_player_anim), 0x11) << "the last pair is drawn on one call fewer";
  f.step();
  EXPECT_EQ(memory(f.c(), w_scene_player_anim), 0x0C);
  EXPECT_EQ(f.frame(), rom_byte(kBank, 0x5498 + 2)) << "0x0C's first pair, in the hand-over call";
  for (int i = 0; i < rom_byte(kBank, 0x5498 + 3) + rom_byte(kBank, 0x5498 + 1) - 1; ++i) f.step();
  EXPECT_EQ(memory(f.c(), w_scene_player_anim), 0x02);
  EXPECT_EQ(f.frame(), 0x00);
}

// Animation 0x19 requests effect 0x08 as frames 0x06 and 0x04 end, on the
// call that takes the next pair, only while the quiet flag is 0.
TEST(ScenePlayerAnimation, TheWalkSoundsAtTheEndsOfItsTwoFramesUnlessQuiet) {
  for (const uint8_t quiet : {0, 1}) {
    Figure f;
    f.set([&](QVContext* c) { memory(c, w_scene_player_quiet) = quiet; });
    f.start(0x19, 8);
    int period = 0;
    for (int offset = 0; offset < 8; offset += 2) period += rom_byte(kBank, 0x54AC + offset + 1);
    std::vector<uint8_t> ended;
    uint8_t shown = 0x80;
    for (int call = 0; call < 2 * period + 1; ++call) {
      const int request = f.step();
      if (request != 0) {
        EXPECT_EQ(request, 0x0008);
        ended.push_back(shown);
      }
      shown = f.frame();
    }
    const std::vector<uint8_t> expected = quiet ? std::vector<uint8_t>{} : std::vector<uint8_t>{0x06, 0x04, 0x06, 0x04};
    EXPECT_EQ(ended, expected) << "quiet " << int(quiet);
  }
}

// Animation 0x33's cue names frame 0x80: it sounds on the call that hands
// over from 0x32 to it.
TEST(ScenePlayerAnimation, TheHandOverTo0x33Sounds) {
  Figure f;
  f.start(0x32, 2);
  int request = 0;
  for (int call = 0; call < 256 && memory(f.c(), w_scene_player_anim) == 0x32; ++call) request = f.step();
  EXPECT_EQ(memory(f.c(), w_scene_player_anim), 0x33);
  EXPECT_EQ(request, 0x0016);
}

}  // namespace
