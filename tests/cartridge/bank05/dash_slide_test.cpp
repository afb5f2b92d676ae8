// The dash slide (state 0x20): its pace, and the ways it ends.

#include "support/code_layout.h"
#include "support/player_level.h"

namespace {

using namespace player;

constexpr uint8_t kLeftToTheStop = 0xFF;

TEST(DashSlide, InstructionsStartWhereTheCartridgeReliesOnThem) {
  expect_fixed_instructions({{0x52EC, 0x52F7, 0xCA, "jp z,6C13", 5}, {0x52EC, 0x5373, 0xC3, "jp 6C1E", 5}});
}

void sliding(QVContext* c) {
  stand_on_floor(c);
  memory(c, w_player_state) = 0x20;
  memory(c, w_player_anim_counter) = 0;
  memory(c, w_player_crouch) = 1;
  memory(c, w_player_hitbox) = 0xF1;
}

std::function<void(QVContext*)> frame_input(uint8_t held, uint8_t pressed, int tick) {
  return [=](QVContext* c) {
    buttons(held, pressed)(c);
    memory(c, h_frame_tick) = uint8_t(tick);
  };
}

// Unhindered: 19 frames of 2 pixels, 16 of 1, 1 on the odd ticks of frames
// 36-39, 56 pixels with the tick advancing every frame; the 40th frame stands
// him up.
TEST(DashSlide, SlidesFiftySixPixelsInFortyFrames) {
  Frames f(QV_TEST_COLOUR, sliding);
  std::vector<int> moves;
  for (int frame = 0; frame < 60 && memory(f.c(), w_player_state) == 0x20; ++frame) {
    const uint16_t before = x_of(f.c());
    f.run(frame_input(0, 0, frame));
    moves.push_back(x_of(f.c()) - before);
  }
  std::vector<int> expected(19, 2);
  expected.insert(expected.end(), 16, 1);
  for (const int move : {1, 0, 1, 0, 0}) expected.push_back(move);
  EXPECT_EQ(moves, expected);
  EXPECT_EQ(memory(f.c(), w_player_state), 0x00);
  EXPECT_EQ(memory(f.c(), w_player_hitbox), 0xE5);
  expect_rom_code_translated(f.c());
}

// The frame's first tests: A jumps unless a ceiling is low (the frame ends,
// the low box kept), no ground falls, a slope rolls; a wall ends the slide at
// once, standing, or low with Down held or under a ceiling.
TEST(DashSlide, EndsByButtonsGroundAndWalls) {
  struct Case {
    const char* name;
    uint8_t held, pressed;
    bool ceiling, floor, slope, wall;
    uint16_t stop;        // the routine the frame must reach, or 0
    uint8_t state_after;  // kLeftToTheStop: the state is the routine's to set
    uint8_t box_top_after;
    int x_moved;
  } const cases[] = {
      {"A", kA, kA, false, true, false, false, 0x6C1E, 0x1F, 0xE5, 0},
      {"A under a ceiling", kA, kA, true, true, false, false, 0, 0x20, 0xF1, 0},
      {"no ground", 0, 0, false, false, false, false, 0x6C13, 0x1F, 0xE5, 0},
      {"a slope", 0, 0, false, true, true, false, 0x4AAC, 0x11, 0xF1, 0},
      {"a wall", 0, 0, false, true, false, true, 0x0F2F, 0x00, 0xE5, 0},
      {"a wall, Down held", kDown, 0, false, true, false, true, 0x6A85, kLeftToTheStop, 0xF1, 0},
      {"a wall under a ceiling", 0, 0, true, true, false, true, 0x6A85, kLeftToTheStop, 0xF1, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_MONOCHROME, [&](QVContext* c) {
      sliding(c);
      if (t.ceiling) {
        block(c, kFloorRow - 2, kStartX / 16) = kSolid;  // above the low box, in the tall one
      }
      if (!t.floor) {
        for (int column = 0; column < 32; ++column) block(c, kFloorRow, column) = kLevelAir;
      }
      memory(c, w_slope_kind) = t.slope;
      if (t.wall) {
        block(c, kFloorRow - 1, kStartX / 16 + 1) = kSolid;
      }
      put_position(c, kFloorY, uint16_t(kStartX + 8));
    });
    const StoppedCall call = f.run(frame_input(t.held, t.pressed, 1), {t.stop ? t.stop : uint16_t(0x0001)});
    if (t.stop) {
      EXPECT_TRUE(call.at(t.stop).reached);
    }
    if (t.state_after != kLeftToTheStop) {
      EXPECT_EQ(memory(f.c(), w_player_state), t.state_after);
    }
    if (t.state_after != 0x1F) {
      EXPECT_EQ(memory(f.c(), w_player_hitbox), t.box_top_after);
    }
    EXPECT_EQ(int(x_of(f.c())) - (kStartX + 8), t.x_moved);
  }
}

}  // namespace
