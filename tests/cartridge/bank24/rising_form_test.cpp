// The rising form's states 0xC4-0xC7 of bank 24, a frame at a time through
// the state dispatcher, in the open above the floor of player_level.h.

#include "support/form_frames.h"

namespace {

using namespace player;

constexpr uint16_t kEnterStart = 0x591C;
constexpr uint16_t kRiseY = 0x0080;

std::function<void(QVContext*)> in_rising_state(uint8_t state, uint8_t facing = 1, uint8_t frame = 6) {
  return [=](QVContext* c) {
    put_position(c, kRiseY, kStartX);
    memory(c, w_player_facing) = facing;
    memory(c, w_player_state) = state;
    put(c, w_player_anim_table, {0x64, 0x3C});
    put(c, w_player_anim_counter, {0, 0});
    memory(c, w_player_frame) = frame;
    memory(c, w_alt_tileset_active) = 1;
  };
}

// The entry: sound 0x2B, or 0x91 with the other entry flag; the box, the
// table, the attribute by model and frame 0 or 4.
TEST(RisingForm, TheEntryOfStateC4) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const uint8_t facing : {0, 1}) {
      for (const uint8_t alt : {0, 1}) {
        SCOPED_TRACE(testing::Message() << name_of_model(model) << " facing " << int(facing) << " flag " << int(alt));
        const std::vector<ByteAt> written = {
            {w_player_state, 0xC4},     {w_player_hitbox, 0xE5},   {uint16_t(w_player_hitbox + 1), 0xFF},
                                             {uint16_t(w_player_hitbox + 2), 0xF7},
            {uint16_t(w_player_hitbox + 3), 0x09},         {w_player_anim_table, 0x64},           {kTableLow, 0x3C},
            {w_player_anim_counter, 0},     {kAnimTick, 0},    {w_player_attr, uint8_t(colour_model(model) ? 4 : 0)},
            {w_player_frame, uint8_t(facing ? 4 : 0)},     {h_sfx_request, 0},
                                                              {0xFFAC, uint8_t(alt ? 0x91 : 0x2B)}};
        QVContextPtr ctx = run_on_both_engines(model, kEnterStart, [&](QVContext* c) {
          map_rom_bank(c, 0x24);
          memory(c, w_player_facing) = facing;
          memory(c, w_alt_entry_flag) = alt;
          preset_bytes(c, written);
        });
        expect_bytes(ctx.get(), written);
      }
    }
  }
}

// The start lasts 40 frames and shows 0, 1, 2 (4, 5, 6 facing right); the
// rise then begins with frame 2 (6).
TEST(RisingForm, TheStartLasts40FramesThenTheRiseBegins) {
  for (const uint8_t facing : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "facing " << int(facing));
    FormFrames run(in_rising_state(0xC4, facing, facing ? 4 : 0));
    std::vector<uint8_t> frames = {run.at(w_player_frame)};
    int count = 0;
    while (run.at(w_player_state) == 0xC4 && count < 50) {
      run.frame();
      ++count;
      if (run.at(w_player_state) == 0xC4 && run.at(w_player_frame) != frames.back())
        frames.push_back(run.at(w_player_frame));
    }
    EXPECT_EQ(count, 40);
    EXPECT_EQ(frames, facing ? std::vector<uint8_t>({4, 5, 6}) : std::vector<uint8_t>({0, 1, 2}));
    EXPECT_EQ(run.at(w_player_state), 0xC5);
    EXPECT_EQ(run.at(w_player_frame), facing ? 6 : 2);
    EXPECT_EQ(y_of(run.c()), kRiseY) << "no rise while starting";
  }
}

// The rise: a pixel on every even tick; the held facing direction steps a
// pixel a frame, a blocked side does not; the opposite direction, or both,
// turns for ten frames that keep rising without steering.
TEST(RisingForm, RisingSteeringAndTheTurn) {
  struct Case {
    const char* what;
    uint8_t held;
    bool wall;
    int moved;
  };
  for (const Case& t : {Case{"nothing held", 0, false, 0}, Case{"Right", kRight, false, 10},
                        Case{"Right against a wall", kRight, true, 0}}) {
    SCOPED_TRACE(t.what);
    FormFrames run([&](QVContext* c) {
      in_rising_state(0xC5)(c);
      if (t.wall) {
        for (int row = 3; row < 9; ++row) block(c, row, 0x11) = kSolid;
        put_position(c, kRiseY, 0x0108);
      }
    });
    const uint16_t x = x_of(run.c());
    for (int frame = 0; frame < 10; ++frame) run.frame(t.held);
    EXPECT_EQ(run.at(w_player_state), 0xC5);
    EXPECT_EQ(y_of(run.c()), kRiseY - 5);
    EXPECT_EQ(x_of(run.c()), x + t.moved);
  }
  for (const uint8_t held : {kLeft, uint8_t(kLeft | kRight)}) {
    SCOPED_TRACE(testing::Message() << "held " << int(held));
    FormFrames run(in_rising_state(0xC5));
    run.frame(held);
    ASSERT_EQ(run.at(w_player_state), 0xC6);
    EXPECT_EQ(run.at(w_player_facing), 0);
    EXPECT_EQ(run.at(w_player_frame), 8);
    EXPECT_EQ(x_of(run.c()), kStartX);
    EXPECT_EQ(run.frames_in(0xC6, 20, kRight), 10) << "no steering in the turn";
    EXPECT_EQ(run.at(w_player_state), 0xC5);
    EXPECT_EQ(run.at(w_player_frame), 2);
    EXPECT_EQ(x_of(run.c()), kStartX);
    EXPECT_EQ(y_of(run.c()), kRiseY - 5) << "eleven frames, five of them on even ticks";
  }
}

// A block above ends the rise at once (sound 0x2D, no sideways step); the end
// does not move the player, and after 64 frames it turns round and hands over
// to player control's fall through state 0x98 with the new facing's frame.
TEST(RisingForm, TheHeadAgainstABlockEndsTheForm) {
  FormFrames run([](QVContext* c) {
    in_rising_state(0xC5)(c);
    for (int column = 0; column < 32; ++column) block(c, (kRiseY - 0x20) / 16, column) = kSolid;
  });
  run.frame(kRight);
  ASSERT_EQ(run.at(w_player_state), 0xC7);
  EXPECT_EQ(run.sound(), 0x2D);
  EXPECT_EQ(run.at(w_player_frame), 6);
  EXPECT_EQ(x_of(run.c()), kStartX);
  const uint16_t y = y_of(run.c());
  EXPECT_EQ(run.frames_in(0xC7, 80, kRight), 64);
  EXPECT_EQ(y_of(run.c()), y);
  EXPECT_EQ(x_of(run.c()), kStartX);
  EXPECT_EQ(run.at(w_player_state), 0x98);
  EXPECT_EQ(word_at(run.c(), w_player_next_routine), 0x2925);
  EXPECT_EQ(run.at(w_player_flash_timer), 0x10);
  EXPECT_EQ(run.at(w_alt_tileset_active), 0);
  EXPECT_EQ(run.at(w_player_facing), 0);
  EXPECT_EQ(run.at(w_player_frame), 2) << "the frame of the new facing, left";
}

}  // namespace
