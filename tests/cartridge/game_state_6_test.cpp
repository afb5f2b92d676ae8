// Game state 6's screen from fixture states on both engines: the set-up's
// picture, records, fade targets and song; the run step's sprite records
// frame by frame (the trophy's timed sequence, the blinking word, the birds'
// sweeps, the stars' laps) and its exit on a new press after 255 run frames.

#include <array>
#include <functional>
#include <vector>

#include "support/screen_graphics.h"
#include "support/shadow_oam.h"
#include "support/sound_driver.h"

namespace {

const int kModels[] = {QV_TEST_MONOCHROME, QV_TEST_COLOUR};
constexpr uint8_t kBank = 0x25;
constexpr uint16_t kScreen = 0x4000;
constexpr uint16_t kFrameTable = 0x4553;
// The joypad bits of w_joy_pressed and w_joy_held.
constexpr uint8_t PAD_A = 0x01, PAD_B = 0x02, PAD_SELECT = 0x04, PAD_START = 0x08, kDirections = 0xF0;

struct Record {
  uint16_t address;
  uint8_t y, x, frame, attr, phase;
};

// The ten records as the set-up writes them (their counters 0).
const Record kInitial[10] = {
    {w_scene_sprites, 0x60, 0x50, 0x00, 0x00, 0x00}, {w_scene_sprites + 0x08, 0x72, 0x4A, 0x12, 0x03, 0x00},
    {w_scene_sprites + 0x10, 0x38, 0xFF, 0x04, 0x14, 0x0F}, {w_scene_sprites + 0x18, 0x38, 0xFF, 0x04, 0x02, 0x0E},
    {w_scene_sprites + 0x20, 0x38, 0xFF, 0x04, 0x02, 0x0D}, {w_scene_sprites + 0x28, 0x38, 0xFF, 0x04, 0x14, 0x0C},
    {w_scene_sprites + 0x30, 0x40, 0x34, 0x10, 0x01, 0x00}, {w_scene_sprites + 0x38, 0x40, 0x6C, 0x11, 0x01, 0x27},
    {w_scene_sprites2, 0x10, 0x54, 0x10, 0x01, 0x14}, {w_scene_sprites2 + 0x08, 0x10, 0x4C, 0x11, 0x01, 0x13}};

bool colour(QVContext* c) { return memory(c, h_kqv_flag) != 0; }

// Bank 25 mapped as the far call 00:06A9 maps it, WRAM bank 1 selected, then
// `fixture`.
std::function<void(QVContext*)> state6(const std::function<void(QVContext*)>& fixture) {
  return [fixture](QVContext* c) {
    map_rom_bank(c, kBank);
    qv_write8(c, 0xFF70, 1);
    memory(c, w_game_state) = 6;
    fixture(c);
  };
}

// The run step's sub-state with the records as the set-up leaves them, the
// soft reset locked, the request set and `timer` run frames to wait.
void run_step_state(QVContext* c, uint8_t timer) {
  for (const Record& r : kInitial) put(c, r.address, {0, r.y, 0, r.x, r.frame, r.attr, r.phase, 0});
  memory(c, w_game_substate) = 4;
  memory(c, w_step_timer) = timer;
  memory(c, w_soft_reset_lock) = 1;
  memory(c, w_state6_request) = 1;
  memory(c, w_oam_fill_index) = colour(c) ? 0xA0 : 0;
  put(c, w_level_music, {0x01, 0x35});
}

// The screen called once a frame, `frames` times, with `pressed` in
// w_joy_pressed before each call, on both engines; `after_call` sees each
// machine after each call (frame 1 first).
QVContextPtr run_screen_frames(int model, int frames, const std::function<void(QVContext*)>& fixture,
                               uint8_t pressed, const std::function<void(QVContext*, int)>& after_call) {
  QVContextPtr runs[2];
  const Engine engines[2] = {Engine::interpreter, Engine::dispatcher};
  for (int e = 0; e < 2; ++e) {
    runs[e] = started_cartridge(model);
    QVContext* c = runs[e].get();
    state6(fixture)(c);
    for (int frame = 1; frame <= frames; ++frame) {
      memory(c, w_joy_pressed) = pressed;
      push_word(c, kReturnMarker);
      run_until(c, kScreen, kReturnMarker, engines[e]);
      after_call(c, frame);
    }
  }
  EXPECT_TRUE(same_machine(runs[0].get(), runs[1].get())) << "translated and interpreted runs differ";
  expect_rom_code_translated(runs[1].get());
  return std::move(runs[1]);
}

TEST(GameState6, SetUpLaysOutThePictureTheRecordsAndTheSong) {
  for (const int model : kModels) {
    SCOPED_TRACE(model == QV_TEST_COLOUR ? "colour" : "monochrome");
    QVContextPtr ctx = run_on_both_engines(model, kScreen, state6([](QVContext* c) {
      memory(c, w_game_substate) = 2;
      memory(c, w_sound_stopped) = 1;
      for (const Record& r : kInitial) put(c, r.address, {0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A});
      put(c, w_fade_step, {0x5A});
      memory(c, w_anim_tiles_delay) = 5;
      memory(c, h_scroll_y) = memory(c, h_scroll_x) = 7;
      qv_write8(c, 0xFF42, 7);
      qv_write8(c, 0xFF43, 7);
      qv_write8(c, 0xFF47, 0x1B);
      qv_write8(c, 0xFF48, 0x2C);
      qv_write8(c, 0xFF49, 0x3D);
    }));
    QVContext* c = ctx.get();
    expect_rom_code_translated(c);
    const bool kqv = model == QV_TEST_COLOUR;
    expect_bytes(c, {{w_game_substate, 3},     {w_soft_reset_lock, 1}, {w_step_timer, 0xFF}, {w_level_music, 0x01},
                     {uint16_t(w_level_music + 1), 0x35}, {w_sound_stopped, 0}, {w_anim_tiles_delay, 0},
                     {w_fade_step, 0},         {w_fade_bgp, 0xD2},     {w_fade_obp0, 0xD2},  {w_fade_obp1, 0xE6},
                     {w_fade_active, 1},       {h_scroll_y, 0},        {h_scroll_x, 0},
                     {w_load_bank, uint8_t(kqv ? 0x25 : 0x65)}});
    // SCY, SCX, IE and LCDC.
    for (const ByteAt& r : std::vector<ByteAt>{{0xFF42, 0}, {0xFF43, 0}, {0xFFFF, 0x01}, {0xFF40, 0x87}}) {
      EXPECT_EQ(qv_read8(c, r.address), r.value) << std::hex << r.address;
    }
    EXPECT_EQ(current_song(c), 0x135) << "the song started";
    for (const Record& r : kInitial) {
      EXPECT_EQ(memory_bytes(c, r.address, uint16_t(r.address + 8)),
                (std::vector<uint8_t>{0x5A, r.y, 0x5A, r.x, r.frame, r.attr, r.phase, 0}))
          << std::hex << r.address;
    }
    if (kqv) {
      expect_vram(c, 0, 0x8000, decode_plain(kBank, 0x4714), "tiles");
      expect_map(c, 0, 0x9800, kBank, 0x5967, 0, "tile map");
      expect_map(c, 1, 0x9800, kBank, 0x5B6F, 0, "attribute map");
      EXPECT_EQ(qv_read8(c, 0xFF4F) & 1, 0) << "VRAM bank 0 again";
      // The fade-in's targets, read back from palette memory.
      EXPECT_EQ(memory_bytes(c, w_bg_palettes, uint16_t(w_bg_palettes + 0x80)), rom_bytes_of(kBank, 0x5C38, 0x80));
    } else {
      expect_vram(c, 0, 0x8000, decode_two_plane(0x65, 0x4000, 0x1800), "tiles");
      expect_vram(c, 0, 0x9800, decode_plain(0x65, 0x4DA1), "tile map");
      expect_vram(c, 0, 0x9BF2, std::vector<uint8_t>(14, 0x7F), "the map's last 14 cells");
      // Only the fade-in writes the palettes.
      EXPECT_EQ(qv_read8(c, 0xFF47), 0x1B);
      EXPECT_EQ(qv_read8(c, 0xFF48), 0x2C);
      EXPECT_EQ(qv_read8(c, 0xFF49), 0x3D);
    }
  }
}

// Record 0's objects take the lowest slots on both models: the monochrome
// drawer fills upward from 0 in the order 0 to 9, the colour one downward from
// A0 in the order 9 to 0. In the first run frame only records 0 and 6-9 show.
TEST(GameState6, FirstRunFrameDrawsRecordsZeroAndSixToNine) {
  for (const int model : kModels) {
    SCOPED_TRACE(model == QV_TEST_COLOUR ? "colour" : "monochrome");
    run_screen_frames(
        model, 1, [](QVContext* c) { run_step_state(c, 0xFF); }, 0,
        [model](QVContext* c, int) {
          std::vector<OamEntry> drawn;
          for (const int record : {0, 6, 7, 8, 9}) {
            const Record& r = kInitial[record];
            for (const OamEntry& e : frame_entries_of(kBank, kFrameTable, r.frame)) {
              drawn.push_back({uint8_t(r.y + 16 + e[0]), uint8_t(r.x + 8 + e[1]), e[2], uint8_t(e[3] ^ r.attr)});
            }
          }
          ASSERT_EQ(drawn.size(), 20u);
          std::vector<std::pair<uint8_t, OamEntry>> written;
          if (model == QV_TEST_COLOUR) {
            // Drawn 9, 8, 7, 6 into slots 39-36, then record 0 from 35 down.
            for (int i = 0; i < 4; ++i) written.push_back({uint8_t(4 * (39 - i)), drawn[19 - i]});
            for (int i = 0; i < 16; ++i) written.push_back({uint8_t(4 * (35 - i)), drawn[i]});
          } else {
            for (int i = 0; i < 20; ++i) written.push_back({uint8_t(4 * i), drawn[i]});
          }
          std::array<uint8_t, 0xA0> expected{};
          for (const auto& [offset, entry] : written) {
            for (int i = 0; i < 4; ++i) expected[offset + i] = entry[i];
          }
          for (int i = 0; i < 0xA0; ++i) ASSERT_EQ(memory(c, uint16_t(w_shadow_oam + i)), expected[i]) << "at " << i;
        });
  }
}

// The records frame by frame, as the sequence, blink, sweep and path rules
// say, and the objects drawn from them.
struct Expected {
  std::vector<uint8_t> trophy_frames;  // record 0's frame in run frame k (index k - 1)

  Expected() {
    const uint8_t durations[21] = {21, 32, 21, 21, 21, 21, 48, 8, 8, 8, 8, 8, 8, 24, 8, 8, 8, 8, 8, 8, 48};
    const uint8_t frames[21] = {0, 1, 0, 1, 0, 1, 0, 2, 3, 2, 3, 2, 3, 0, 2, 3, 2, 3, 2, 3, 0};
    // The first phase 0 starts before the first run frame: 20 frames.
    trophy_frames.assign(20, 0);
    for (int cycle = 0; cycle < 2; ++cycle) {
      for (int phase = cycle == 0 ? 1 : 0; phase < 21; ++phase) {
        trophy_frames.insert(trophy_frames.end(), durations[phase], frames[phase]);
      }
    }
  }
  static bool word_shown(int k) { return k % 16 >= 8 || k % 16 == 0; }
  static int bird_phase(int record, int k) { return (kInitial[record].phase + k / 3) % 16; }
  static int star_index(int record, int k) {
    const int step = record == 6 || record == 8 ? 1 : -1;
    return ((kInitial[record].phase + step * (k / 4)) % 40 + 40) % 40;
  }
  static std::pair<int, int> path(int i) {
    if (i <= 5) return {0x40, 0x34 - 8 * i};
    if (i <= 11) return {0x38 - 8 * (i - 6), 0x0C};
    if (i <= 28) return {0x10, 0x14 + 8 * (i - 12)};
    if (i <= 34) return {0x18 + 8 * (i - 29), 0x94};
    return {0x40, 0x8C - 8 * (i - 35)};
  }
};

TEST(GameState6, RecordsFollowTheirTimings) {
  const Expected expected;
  const uint8_t sweep_x[12] = {0x1C, 0x24, 0x34, 0x3C, 0x48, 0x50, 0x5C, 0x64, 0x70, 0x78, 0x84, 0x8C};
  for (const int model : kModels) {
    SCOPED_TRACE(model == QV_TEST_COLOUR ? "colour" : "monochrome");
    run_screen_frames(
        model, 420, [](QVContext* c) { run_step_state(c, 0xFF); }, 0, [&](QVContext* c, int k) {
          SCOPED_TRACE(k);
          const uint8_t trophy = expected.trophy_frames[k - 1];
          ASSERT_EQ(memory(c, 0xCBC4), trophy);
          int objects = (trophy == 3 ? 15 : 16) + (Expected::word_shown(k) ? 6 : 0) + 4;
          for (int r = 2; r <= 5; ++r) {
            const int phase = Expected::bird_phase(r, k);
            ASSERT_EQ(memory(c, uint16_t(kInitial[r].address + 6)), phase);
            if (phase < 12) {
              ASSERT_EQ(memory(c, uint16_t(kInitial[r].address + 3)), sweep_x[phase]);
              ASSERT_EQ(memory(c, uint16_t(kInitial[r].address + 4)), 4 + phase);
              objects += phase == 11 ? 1 : 2;
            }
          }
          for (int r = 6; r <= 9; ++r) {
            const auto [y, x] = Expected::path(Expected::star_index(r, k));
            const uint16_t at = kInitial[r].address;
            ASSERT_EQ(memory(c, uint16_t(at + 1)), y);
            ASSERT_EQ(memory(c, uint16_t(at + 3)), x);
            ASSERT_EQ(memory(c, uint16_t(at + 4)), kInitial[r].frame ^ ((k / 2) & 1));
          }
          int filled = 0;
          for (int slot = 0; slot < 40; ++slot) filled += memory(c, uint16_t(w_shadow_oam + 4 * slot)) != 0;
          ASSERT_EQ(filled, objects);
        });
  }
}

// Input counts from the 256th run frame on: A pressed in every frame ends
// the screen in that frame and not before; the soft reset stays locked until
// then.
TEST(GameState6, InputIsFirstTestedInThe256thRunFrame) {
  for (const int model : kModels) {
    SCOPED_TRACE(model == QV_TEST_COLOUR ? "colour" : "monochrome");
    run_screen_frames(
        model, 256, [](QVContext* c) { run_step_state(c, 0xFF); }, PAD_A, [](QVContext* c, int k) {
          const bool left = k == 256;
          ASSERT_EQ(memory(c, w_game_state), left ? 1 : 6) << k;
          ASSERT_EQ(memory(c, w_soft_reset_lock), left ? 0 : 1) << k;
        });
  }
}

// Once the timer has run out: A, B or Start newly pressed leave, to the map
// (game state 1, sub-state 6) without a scene, else to the scene sequencer
// (0B, 0), with the request cleared and the song kept; Select, the
// directions or a button only held do nothing.
TEST(GameState6, ExitOnANewPressOfABOrStart) {
  struct Case {
    uint8_t pressed, held, scene;
    uint8_t state, substate;
  };
  const Case cases[] = {{PAD_A, 0, 0, 1, 6},
                        {PAD_B, 0, 3, 0x0B, 0},
                        {PAD_START, 0, 1, 0x0B, 0},
                        {PAD_SELECT | kDirections, 0, 0, 6, 4},
                        {0, PAD_A | PAD_B | PAD_START, 0, 6, 4}};
  for (const int model : kModels) {
    for (const Case& t : cases) {
      SCOPED_TRACE(testing::Message() << model << " pressed " << int(t.pressed) << " scene " << int(t.scene));
      QVContextPtr ctx = run_screen_frames(
          model, 1,
          [&](QVContext* c) {
            run_step_state(c, 0);
            memory(c, w_joy_held) = t.held;
            memory(c, w_scene_select) = t.scene;
          },
          t.pressed, [](QVContext*, int) {});
      QVContext* c = ctx.get();
      const bool left = t.state != 6;
      expect_bytes(c, {{w_game_state, t.state},
                       {w_game_substate, t.substate},
                       {w_state6_request, uint8_t(left ? 0 : 1)},
                       {w_soft_reset_lock, uint8_t(left ? 0 : 1)},
                       {w_level_music, 0x01},
                       {uint16_t(w_level_music + 1), 0x35}});
    }
  }
}

}  // namespace
