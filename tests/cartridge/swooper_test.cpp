// Object type 0x26, the swooper of bank 32: the wait for the camera's stop,
// the introduction that holds the player, the rise, the choice of the next
// action, the swoops along the tables of its health, the hovers with the
// lifting hover's effect, and the turn to the player.

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "support/code_layout.h"
#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint8_t kHome = 0x90;    // a screen X right of the player

std::pair<int, int> handler_byte(int half, uint16_t handler) {
  return {kHandler + half, half ? handler >> 8 : handler & 0xFF};
}

// The swooper as its template spawns it, at full health (7) facing left,
// its screen position right of the player and below screen Y 0x40, its
// update at `handler`.
Obj swooper_at(uint16_t handler, uint8_t counter_flags = 0x17) {
  return with(object(0x26, handler), {{kProps, 0xA7}, {kBoxTop, 0xDE}, {kFrame, 0}, {kAttr, 5},
                                      {kFrameTable, 0xFF}, {kFrameTable + 1, 0x4A}, {kCounterFlags, counter_flags},
                                      {kState, 0}, {kPrestep, 0}, {kSubstate, 0}, {kScreenY, 0x60},
                                      {kScreenX, kHome}});
}

// The pre-step byte and the sound request cleared before every update, as
// the slot loop's pre-step turns $81 into 0.
void fresh_update(QVContext* c) {
  memory(c, h_obj + kPrestep) = 0;
  memory(c, h_sfx_request + 1) = 0;
}

TEST(Swooper, WaitsForTheCameraStop) {
  const Obj waiting = swooper_at(swooper_start);
  Updates still(waiting);
  EXPECT_EQ(still.run(), with(waiting, {{kPrestep, 0x81}}));
  EXPECT_EQ(still.byte(w_player_hold), 0);

  Updates stopped(waiting, [](QVContext* c) { memory(c, w_camera_stop_flag) = 1; });
  EXPECT_EQ(stopped.run(), with(waiting, {{kPrestep, 0x81}, handler_byte(0, swooper_introduction),
                                          handler_byte(1, swooper_introduction), {kBoxRight, 7},
                                          {kBoxLeft, 0xF8}, {kBoxBottom, 0xFC}, {slot_offset(h_obj_countdown), 0}, {kWork, 0x2C},
                                          {kTimer, 1}}));
  EXPECT_EQ(stopped.byte(w_player_hold), 1);
}

// The introduction's pairs in the order they are shown, (frame, duration).
const std::vector<std::pair<uint8_t, int>> kIntroduction = {
    {0, 13}, {1, 13}, {0, 13}, {1, 13}, {0, 13}, {1, 13}, {0, 9}, {1, 9}, {0, 48}, {0, 8}, {2, 8},
    {0, 8},  {2, 8},  {0, 8},  {2, 8},  {0, 8},  {2, 8},  {0, 8}, {2, 8}, {0, 8},  {2, 8}, {2, 8}};

// From the camera's stop: 256 frames of the introduction's animation with
// its sounds, the song and 60 frames more with the player held, then 256
// frames of the rise with him free, and a swoop to the left at once.
TEST(Swooper, IntroductionHoldsThePlayerThenRises) {
  Updates u(swooper_at(swooper_start), [](QVContext* c) {
    memory(c, w_camera_stop_flag) = 1;
    memory(c, h_obj + kScreenY) = 0x40;  // at the rise's top: no climb
  });
  u.run(kReturnMarker, fresh_update);

  std::vector<uint8_t> frames;
  int low_sounds = 0, high_sounds = 0;
  for (int frame = 1; frame <= 256; ++frame) {
    const Obj& obj = u.run(kReturnMarker, fresh_update);
    low_sounds += u.sound() == 0x86;
    high_sounds += u.sound() == 0x88;
    if (frame < 256) {
      ASSERT_EQ(handler_of(obj), swooper_introduction) << frame;
      EXPECT_EQ(obj[kPrestep], 0x81);
      frames.push_back(obj[kFrame]);
    } else {
      EXPECT_EQ(handler_of(obj), swooper_pause);
      EXPECT_EQ(obj[kPrestep], 0) << "not re-armed in the phase's last frame";
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x3C);
      EXPECT_EQ(u.byte(w_music_request), 0x01);
      EXPECT_EQ(u.byte(w_music_request + 1), 0x16);
    }
  }
  std::vector<uint8_t> shown;
  for (const auto& [frame, duration] : kIntroduction) shown.insert(shown.end(), size_t(duration), frame);
  EXPECT_EQ(std::accumulate(kIntroduction.begin(), kIntroduction.end(), 0,
                            [](int sum, const auto& pair) { return sum + pair.second; }),
            248);
  EXPECT_EQ(std::vector<uint8_t>(frames.begin(), frames.begin() + 248), shown);
  EXPECT_EQ(low_sounds, 4);
  EXPECT_EQ(high_sounds, 7);

  const uint8_t held_frame = u.obj()[kFrame];
  for (int frame = 1; frame <= 60; ++frame) {
    EXPECT_EQ(u.byte(w_player_hold), 1) << frame;
    u.run(kReturnMarker, fresh_update);
  }
  EXPECT_EQ(u.byte(w_player_hold), 0);
  EXPECT_EQ(u.obj()[kFrame], held_frame);
  EXPECT_EQ(handler_of(u.obj()), swooper_rise);
  EXPECT_EQ(u.obj()[kWork], 8);
  EXPECT_EQ(u.obj()[kTimer], 1);

  u.run_times(255, fresh_update);
  EXPECT_EQ(handler_of(u.obj()), swooper_rise);
  const Obj& swooping = u.run(kReturnMarker, fresh_update);
  EXPECT_EQ(handler_of(swooping), swooper_cycle);
  EXPECT_EQ(swooping[kState], 0);
  EXPECT_EQ(swooping[slot_offset(h_swooper_offset)], 0);
  EXPECT_EQ(swooping[slot_offset(h_swooper_direction)], 0);
  EXPECT_EQ(swooping[slot_offset(h_obj_motion_index)], 0);
  EXPECT_EQ(swooping[slot_offset(h_obj_countdown)], 0x71);
  EXPECT_EQ(u.sound(), 0x89);
}

// The rise stops only at screen Y 0x40 exactly, a pixel every odd frame.
TEST(Swooper, RisesToScreenY40OnOddFrames) {
  struct Case {
    uint8_t screen_y, tick;
    int rise;
  };
  for (const Case t : {Case{0x41, 1, 1}, {0x41, 2, 0}, {0x40, 1, 0}, {0x3F, 1, 1}, {0x60, 3, 1}}) {
    const Obj rising = with(swooper_at(swooper_rise), {{kScreenY, t.screen_y}, {slot_offset(h_obj_countdown), 9}, {kWork, 8},
                                                       {kTimer, 5}, {kY, 0x00}, {kY + 1, 0x01}});
    Updates u(rising, [&](QVContext* c) { memory(c, h_frame_tick) = t.tick; });
    const Obj& obj = u.run();
    EXPECT_EQ(word_of(obj, kY), 0x100 - t.rise) << int(t.screen_y) << " " << int(t.tick);
    EXPECT_EQ(obj[kTimer], 4);
  }
}

// A full swoop at each health band: 112 steps to the left, 112 pixels and
// back to the starting height, at most 88, 89 or 90 pixels below it; the
// 113th frame ends it where it is; the way back right undoes it.
TEST(Swooper, SwoopsFollowTheTablesOfItsHealth) {
  struct Case {
    uint8_t health;
    int depth;
  };
  for (const Case t : {Case{7, 88}, {6, 88}, {5, 89}, {4, 89}, {3, 90}, {1, 90}}) {
    SCOPED_TRACE(int(t.health));
    const Obj start = with(swooper_at(swooper_cycle, uint8_t(0x10 | t.health)),
                           {{kState, 0}, {slot_offset(h_swooper_direction), 0}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 0x71}, {kWork, 0x20},
                            {kTimer, 1}, {slot_offset(h_swooper_offset), 0}});
    Updates u(start);
    int deepest = 0;
    for (int frame = 1; frame <= 112; ++frame) {
      const Obj& obj = u.run(kReturnMarker, fresh_update);
      EXPECT_EQ(obj[kPrestep], 0) << "touchable in a swoop";
      deepest = std::max(deepest, int(word_of(obj, kY)) - 0xA0);
    }
    EXPECT_EQ(deepest, t.depth);
    EXPECT_EQ(word_of(u.obj(), kY), 0xA0);
    EXPECT_EQ(x_of(u.obj()), 0x100 - 112);
    EXPECT_EQ(u.obj()[slot_offset(h_swooper_offset)], 112);
    const Obj& ended = u.run();
    EXPECT_EQ(x_of(ended), 0x100 - 112);
    EXPECT_EQ(ended[kState], 0x31);
    EXPECT_EQ(ended[slot_offset(h_obj_countdown)], 0x3C);

    Updates back(with(start, {{kState, 1}, {slot_offset(h_swooper_direction), 1}, {slot_offset(h_swooper_offset), 112}, {kCounterFlags, 0x90 | t.health},
                              {kScreenX, kPlayer - 0x30}}));
    back.run_times(112);
    EXPECT_EQ(x_of(back.obj()), 0x100 + 112);
    EXPECT_EQ(word_of(back.obj(), kY), 0xA0);
    EXPECT_EQ(back.obj()[slot_offset(h_swooper_offset)], 0);
  }
}

// The swoop tables as the swoops read them: drops summing to 0, sideways
// steps of 0-4 pixels summing to 112, each 112 bytes.
TEST(Swooper, SwoopTablesMeetTheirFigures) {
  for (const auto& [drop, sideways] : {std::pair{swoop_drop_strong, swoop_sideways_strong},
                                       {swoop_drop_hurt, swoop_sideways_hurt},
                                       {swoop_drop_weak, swoop_sideways_weak}}) {
    int height = 0, steps = 0;
    for (uint8_t step : rom_bytes_of(drop.bank, drop.address, 112)) height += int8_t(step);
    for (uint8_t step : rom_bytes_of(sideways.bank, sideways.address, 112)) {
      EXPECT_LE(step, 4);
      steps += step;
    }
    EXPECT_EQ(height, 0);
    EXPECT_EQ(steps, 112);
  }
}

// The hover's wait: 60 frames, then the choice if it is above the player;
// if not, the next test 256 frames later. From home it swoops left when he
// is on its left, from the far end right when he is on its right, and
// otherwise lifts him.
TEST(Swooper, HoverWaitChoosesTheNextAction) {
  struct Case {
    const char* what;
    uint8_t away, screen_x, screen_y;
    int state;  // -1: still waiting
  };
  for (const Case t : {Case{"home, he is left", 0, kHome, 0x40, 0},
                       {"home, he is right", 0, kPlayer - 0x20, 0x40, 0x2D},
                       {"far end, he is right", 112, kPlayer - 0x20, 0x40, 1},
                       {"far end, he is left", 112, kHome, 0x40, 0x2D},
                       {"level with him", 0, kHome, kPlayer, -1}}) {
    SCOPED_TRACE(t.what);
    const bool right = t.screen_x < kPlayer;
    const Obj waiting = with(swooper_at(swooper_cycle, right ? 0x97 : 0x17),
                             {{kState, 0x31}, {slot_offset(h_obj_countdown), 1}, {slot_offset(h_swooper_offset), t.away}, {kScreenX, t.screen_x},
                              {kScreenY, t.screen_y}, {kWork, 8}, {kTimer, 3}});
    Updates u(waiting);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kPrestep], 0x81);
    if (t.state < 0) {
      EXPECT_EQ(obj, with(waiting, {{kPrestep, 0x81}, {slot_offset(h_obj_countdown), 0}, {kTimer, 2}}));
    } else {
      EXPECT_EQ(obj[kState], t.state);
      EXPECT_EQ(obj[kWork], t.state == 0x2D ? 8 : 0x20);
      EXPECT_EQ(obj[kTimer], 1);
      EXPECT_EQ(u.sound(), t.state == 0x2D ? 0 : 0x89);
    }
  }
}

// The lifting hover: 90 frames at health 5 or more, 180 below; the player
// lifted in its 20th frame; at its end his lift is over and the hover waits.
TEST(Swooper, LiftingHoverLengthAndLift) {
  for (const auto& [health, length] : {std::pair{7, 90}, {5, 90}, {4, 180}}) {
    SCOPED_TRACE(health);
    const Obj lifting = with(swooper_at(swooper_cycle, uint8_t(0x10 | health)),
                             {{kState, 0x2D}, {slot_offset(h_obj_countdown), 0}, {kWork, 8}, {kTimer, 1}});
    Updates u(lifting, [](QVContext* c) {
      memory(c, w_player_initialised) = 0;
      memory(c, w_player_flash_phase) = 0;
    });
    const auto fill_from_top = [](QVContext* c) { memory(c, w_oam_fill_index) = 0xA0; };
    u.run_times(19, fill_from_top);
    EXPECT_EQ(u.byte(w_player_initialised), 0);
    u.run(kReturnMarker, fill_from_top);
    EXPECT_EQ(u.byte(w_player_initialised), 1);
    EXPECT_EQ(u.byte(w_player_state), 8);
    u.run_times(length - 21, fill_from_top);
    EXPECT_EQ(u.obj()[kState], 0x2D);
    const Obj& ended = u.run(kReturnMarker, fill_from_top);
    EXPECT_EQ(ended[kState], 0x31);
    EXPECT_EQ(ended[slot_offset(h_obj_countdown)], 0x3C);
    EXPECT_EQ(u.byte(w_player_initialised), 0);
  }
}

// The lifting hover's nine effect sprites for h_frame_tick TICK, (OAM Y,
// OAM X) in the order written: five from the Y base (TICK XOR FF) x 4 and
// the X base 28 (18 on odd ticks), four from the doubled Y base 8 further
// left; tile C8, attributes 17.
std::vector<std::pair<uint8_t, uint8_t>> effect_sprites(uint8_t tick) {
  const uint8_t e = tick & 1 ? 0x18 : 0x28, b = uint8_t((tick ^ 0xFF) * 4), b2 = uint8_t(b * 2);
  return {{b, e + 0x80},          {b + 0x30, e + 0x60},     {b + 0x60, e + 0x40},
          {b + 0x90, e + 0x20},   {b + 0xC0, e},            {b2 + 0xC0, e - 8 + 0x60},
          {b2 + 0x90, e - 8 + 0x40}, {b2 + 0x60, e - 8 + 0x20}, {b2 + 0x30, e - 8}};
}

// The first WRITTEN effect sprites from the fill index FROM: each in the
// four bytes below the last on the colour model, above it on the monochrome.
void expect_effect_sprites(QVContext* c, uint8_t tick, uint8_t from, bool colour, int written) {
  const auto sprites = effect_sprites(tick);
  for (int k = 0; k < written; ++k) {
    const uint16_t at = uint16_t(w_shadow_oam + (colour ? from - 4 * (k + 1) : from + 4 * k));
    EXPECT_EQ(memory_bytes(c, at, uint16_t(at + 4)),
              (std::vector<uint8_t>{sprites[size_t(k)].first, sprites[size_t(k)].second, 0xC8, 0x17}))
        << "sprite " << k + 1;
  }
}

// A lifting hover in its fourth frame, its animation pair not yet over.
Obj lifting_in_its_fourth_frame() {
  return with(swooper_at(swooper_cycle), {{kState, 0x2D}, {slot_offset(h_obj_countdown), 3}, {kWork, 8}, {kTimer, 4}});
}

// The nine sprites straight from the fill index: down on the colour model
// (A0 to 7C, 24 to 0), up on the monochrome one (0 to 24, 7C to A0).
TEST(Swooper, LiftingEffectFillsNineEntries) {
  struct Case {
    int model;
    uint8_t from, to;
  };
  for (const Case t : {Case{QV_TEST_COLOUR, 0xA0, 0x7C}, {QV_TEST_COLOUR, 0x24, 0x00},
                       {QV_TEST_MONOCHROME, 0x00, 0x24}, {QV_TEST_MONOCHROME, 0x7C, 0xA0}}) {
    SCOPED_TRACE(testing::Message() << t.model << " from " << int(t.from));
    for (const uint8_t tick : {uint8_t(0x00), uint8_t(0x35)}) {
      Updates u(
          lifting_in_its_fourth_frame(),
          [&](QVContext* c) {
            memory(c, h_frame_tick) = tick;
            memory(c, w_oam_fill_index) = t.from;
          },
          t.model);
      EXPECT_EQ(u.run()[kTimer], 3) << "the hover's animation after the sprites";
      EXPECT_EQ(u.byte(w_oam_fill_index), t.to);
      expect_effect_sprites(u.c(), tick, t.from, t.model == QV_TEST_COLOUR, 9);
    }
  }
}

// Without room for the nine, the translation writes the sprites that fit
// whole within CC00-CC9F and goes on with the hover's animation: none from
// the colour model's index 0 (the frame in which play resumes from a pause),
// two from its 8 and from the monochrome model's 98. The 128 bytes below the
// list and the 96 after it keep their pattern.
TEST(Swooper, TranslationWritesOnlyTheEffectSpritesThatFit) {
  struct Case {
    int model;
    uint8_t from, to;
  };
  for (const Case t : {Case{QV_TEST_COLOUR, 0x00, 0x00}, {QV_TEST_COLOUR, 0x08, 0x00},
                       {QV_TEST_MONOCHROME, 0x98, 0xA0}}) {
    SCOPED_TRACE(testing::Message() << t.model << " from " << int(t.from));
    const uint8_t tick = 0x35;
    const auto pattern = [](uint16_t at) { return uint8_t(at * 7 + 1); };
    QVContextPtr ctx = run_routine(t.model, swooper_cycle, Engine::dispatcher, [&](QVContext* c) {
      map_rom_bank(c, 0x32);
      const Obj obj = lifting_in_its_fourth_frame();
      for (size_t i = 0; i < obj.size(); ++i) memory(c, uint16_t(h_obj + i)) = obj[i];
      memory(c, w_player_screen_x) = kPlayer;
      memory(c, h_frame_tick) = tick;
      memory(c, w_oam_fill_index) = t.from;
      for (uint16_t at = w_shadow_oam - 0x80; at < w_shadow_oam + 0x100; ++at) memory(c, at) = pattern(at);
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, h_obj + kTimer), 3) << "the hover's animation after the sprites";
    EXPECT_EQ(memory(c, w_oam_fill_index), t.to);
    const int written = std::abs(int(t.to) - int(t.from)) / 4;
    expect_effect_sprites(c, tick, t.from, t.model == QV_TEST_COLOUR, written);
    for (uint16_t at = w_shadow_oam - 0x80; at < w_shadow_oam + 0x100; ++at) {
      const bool in_written = at >= w_shadow_oam + std::min(t.from, t.to) && at < w_shadow_oam + std::max(t.from, t.to);
      if (!in_written) {
        EXPECT_EQ(memory(c, at), pattern(at)) << std::hex << at;
      }
    }
  }
}

// The turn: the player crossing to its other side turns it with frame 9 and
// stops its animation for 7 frames; the swoop's direction stays.
TEST(Swooper, TurnsToThePlayerWithAPause) {
  const Obj swooping = with(swooper_at(swooper_cycle), {{kState, 0}, {slot_offset(h_swooper_direction), 0}, {slot_offset(h_obj_motion_index), 0},
                                                        {slot_offset(h_obj_countdown), 0x71}, {kWork, 0x20}, {kTimer, 1},
                                                        {slot_offset(h_swooper_offset), 0}, {kScreenX, kPlayer - 1}});
  Updates u(swooping);
  const Obj& turned = u.run();
  EXPECT_EQ(turned[kCounterFlags], 0x97);
  EXPECT_EQ(turned[kSubstate], 7);
  EXPECT_EQ(turned[kFrame], 9);
  EXPECT_EQ(turned[kTimer], 1) << "no animation step in the pause";
  u.run_times(6);
  EXPECT_EQ(u.obj()[kSubstate], 1);
  EXPECT_EQ(u.obj()[kFrame], 9);
  EXPECT_EQ(u.obj()[kState], 0);
  EXPECT_LT(x_of(u.obj()), 0x100) << "still to the left";
  u.run();
  EXPECT_EQ(u.obj()[kSubstate], 0);
  EXPECT_EQ(u.obj()[kFrame], 6) << "the swoop's animation facing right, in the pause's last frame";
}

}  // namespace
