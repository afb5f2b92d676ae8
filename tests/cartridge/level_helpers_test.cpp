// The level-entry set-up, the metasprites of position records, the objects'
// update and the d-pad auto-repeat.

#include "support/calls.h"

namespace {

constexpr uint16_t kSetUpEntry = 0x1528;
constexpr uint16_t kLevel = 0xD510, kEntry = 0xC620, kTilesetRequest = 0xC6DE, kTileset = 0xD539;
constexpr uint8_t kCallerBank = 0x07;

// The stand-in's level entries (bank 0A): level 0 has an entry with animated
// tiles, one at the area limits and an empty slot; level 1 one entry.
struct EntryCase {
  int model;
  uint8_t level, entry, request, tileset_before;
  std::vector<ByteAt> expected;
};

TEST(LevelEntry, ReadsTheRecordIntoTheAreaVariables) {
  const EntryCase cases[] = {
      {QV_TEST_COLOUR, 0, 0, 0, 0,
       {{0xC673, 0x10}, {0xC675, 0}, {0xC674, 3}, {0xC676, 0}, {0xC677, 10}, {0xC678, 0}, {0xD536, 0x70},
        {0xD537, 0x58}, {0xD538, 0x58}, {0xC602, 4}, {0xC64C, 5}, {0xC630, 8}, {0xC631, 0x02}, {0xC632, 0},
        {0xC633, 0}, {kTileset, 0}, {kTilesetRequest, 0}, {0xC67A, 0xD0}, {0xC67B, 0xA0}, {0xC67C, 0xB0},
        {0xC67D, 0xFF}}},
      // Requested: the tile set is the byte after the animated tiles' page.
      {QV_TEST_MONOCHROME, 0, 0, 1, 0, {{kTileset, 3}, {kTilesetRequest, 0}, {0xC64C, 0x5A}, {0xC631, 0x02}}},
      // No animated tiles: no page byte, so the tile set follows the delay;
      // bottom 6 and right 10 wrap to 0 and stand for 0xFF.
      {QV_TEST_COLOUR, 0, 1, 1, 0,
       {{0xC673, 0x10}, {0xC675, 1}, {0xC674, 6}, {0xC676, 2}, {0xC677, 10}, {0xC630, 0}, {0xC631, 0x5A},
        {0xC632, 0x5A}, {kTileset, 7}, {0xC67A, 0xFF}, {0xC67B, 0xB0}, {0xC67C, 0xC0}, {0xC67D, 0xFF}}},
      // Not requested: the tile set kept from before.
      {QV_TEST_COLOUR, 1, 0, 0, 6, {{0xC673, 0x00}, {0xC602, 2}, {kTileset, 6}, {kTilesetRequest, 0}}},
  };
  for (const EntryCase& t : cases) {
    QVContextPtr ctx = run_on_both_engines(t.model, kSetUpEntry, [&](QVContext* c) {
      preset_bytes(c, t.expected);
      memory(c, kLevel) = t.level;
      memory(c, kEntry) = t.entry;
      memory(c, kTilesetRequest) = t.request;
      memory(c, kTileset) = t.tileset_before;
      memory(c, 0xFFA4) = kCallerBank;
      qv_write8(c, 0x2100, kCallerBank);
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << "level " << int(t.level) << " entry " << int(t.entry));
    expect_bytes(c, t.expected);
    EXPECT_EQ(c->rom_bank, kCallerBank);
  }
}

TEST(LevelEntry, AnEmptySlotRestartsTheGame) {
  for (const Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    QVContextPtr ctx = make_cartridge_context(QV_TEST_COLOUR);
    QVContext* c = ctx.get();
    run_to_main_loop(c);
    memory(c, kLevel) = 0;
    memory(c, kEntry) = 2;
    memory(c, 0xC6F1) = 3;
    push_word(c, kReturnMarker);
    run_until(c, kSetUpEntry, 0x015A, engine);
    run_on_until(c, kMainLoop, engine);
    EXPECT_EQ(memory(c, 0xC6F1), 0) << "game state";
    EXPECT_EQ(memory(c, 0xC612), 1) << "soft reset lock";
  }
}

// The record's last byte at D802: X at D801, and Y where the low byte alone
// steps back from D800, at D8FF.
TEST(PositionSprite, FrameXAndYOfTheRecordThenTheDraw) {
  struct Case {
    uint16_t entry;
    uint8_t attr;
    uint16_t far_call;  // of the draw, which leaves BC as it draws
  };
  for (const Case& t : {Case{0x1611, 0x01, 0x1625}, Case{0x1639, 0x77, 0x1648}}) {
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(
        m, t.entry,
        [](QVContext* c) {
          put(c, 0xD7FF, {0x10, 0x20, 0x30, 0x40});
          memory(c, 0xD8FF) = 0x50;
          put(c, 0xC681, {0, 0, 0, 0x77});
          c->b = 0xD8;
          c->c = 0x02;
        },
        {t.far_call});
    expect_bytes(m.dispatched.get(), {{0xC681, 0x50}, {0xC682, 0x30}, {0xC683, 0x40}, {0xC684, t.attr}});
    EXPECT_EQ(call.at(t.far_call).bc, 0xD8FF);
  }
}

TEST(ObjectUpdate, SkippedWhileTheObjectsAreHalted) {
  for (const uint8_t halt : {0, 1, 2}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, 0x165C, [&](QVContext* c) {
      memory(c, 0xC689) = 5;
      memory(c, 0xC623) = halt;
      c->sp = 0xCFF0;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, 0xC689), 0);
    // The far call leaves A = the caller's bank; the halted return leaves A = 2.
    EXPECT_EQ(c->a, halt == 2 ? 2 : 1) << int(halt);
  }
}

// Frame by frame: the joypad read's held and newly pressed bytes, then the
// auto-repeat; returns the frames in which `direction` counts as pressed.
std::vector<int> repeated_frames(Engine engine, const std::vector<std::pair<uint8_t, uint8_t>>& input,
                                 uint8_t direction, QVContextPtr* out) {
  QVContextPtr ctx = make_cartridge_context(QV_TEST_COLOUR);
  QVContext* c = ctx.get();
  run_to_main_loop(c);
  c->ime = 0;
  c->sp = 0xCFF0;
  memory(c, 0xC62A) = 0;
  std::vector<int> frames;
  for (size_t frame = 0; frame < input.size(); ++frame) {
    memory(c, 0xC60B) = input[frame].first;
    memory(c, 0xC60C) = input[frame].second;
    call_routine(c, 0x16CD, engine);
    if (memory(c, 0xC60C) & direction) frames.push_back(int(frame));
  }
  *out = std::move(ctx);
  return frames;
}

TEST(DpadRepeat, AfterSixteenFramesThenEveryEight) {
  constexpr uint8_t kRight = 0x10, kLeft = 0x20;
  std::vector<std::pair<uint8_t, uint8_t>> right_held(40, {kRight, 0});
  right_held[0].second = kRight;
  // Left pressed in frame 26 with Right still held restarts the delay.
  std::vector<std::pair<uint8_t, uint8_t>> left_too = right_held;
  for (size_t f = 26; f < left_too.size(); ++f) left_too[f].first = kRight | kLeft;
  left_too[26].second = kLeft;
  QVContextPtr interpreted, dispatched;
  EXPECT_EQ(repeated_frames(Engine::dispatcher, right_held, kRight, &dispatched), (std::vector<int>{0, 16, 24, 32}));
  repeated_frames(Engine::interpreter, right_held, kRight, &interpreted);
  EXPECT_EQ(qv_machine_hash(interpreted.get()), qv_machine_hash(dispatched.get()));
  EXPECT_EQ(repeated_frames(Engine::dispatcher, left_too, kRight, &dispatched), (std::vector<int>{0, 16, 24}));
  EXPECT_EQ(repeated_frames(Engine::dispatcher, left_too, kLeft, &dispatched), (std::vector<int>{26}));
  // Buttons are not repeated, nor are they kept from the joypad read.
  std::vector<std::pair<uint8_t, uint8_t>> buttons(20, {0x01, 0});
  EXPECT_EQ(repeated_frames(Engine::dispatcher, buttons, 0x01, &dispatched), (std::vector<int>{}));
}

}  // namespace
