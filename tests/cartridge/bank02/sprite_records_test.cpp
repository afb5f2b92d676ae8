// The screens' sprite records drawn by bank 02: the map's camera-relative
// drawers of records 0-9 and the screen-fixed drawers of records 0-2, each one
// record's frame of the table 02:724C into the shadow OAM.

#include "support/screens.h"
#include "support/shadow_oam.h"

namespace {

constexpr uint8_t kScrollY = 0x50, kScrollX = 0x30;

// Record n's address: records 0-7 of w_scene_sprites, then 8 and 9 of w_scene_sprites2.
uint16_t record_address(int n) { return uint16_t(n < 8 ? w_scene_sprites + 8 * n : w_scene_sprites2 + 8 * (n - 8)); }

// Record n: Y, X, frame and attribute XOR of its own.
struct Fields {
  uint8_t y, x, frame, attr;
};
Fields fields(int n) { return {uint8_t(0x11 * n + 0x08), uint8_t(0xF0 - 0x10 * n), uint8_t(2 * n + 1), uint8_t(n << 4)}; }

// All ten records filled, the camera at (kScrollY, kScrollX), the fill index
// at `index`; the far call's caller.
void records_fixture(QVContext* ctx, uint8_t index) {
  far_call_caller(ctx);
  for (int n = 0; n < 10; ++n) {
    const Fields f = fields(n);
    put(ctx, record_address(n), {0xA0, f.y, 0xA2, f.x, f.frame, f.attr, 0xA6, 0xA7});
  }
  memory(ctx, h_scroll_y) = kScrollY;
  memory(ctx, h_scroll_x) = kScrollX;
  memory(ctx, w_oam_fill_index) = index;
  for (int i = 0; i < 0xA0; ++i) memory(ctx, uint16_t(w_shadow_oam + i)) = 0xEE;
}

// The entries of a frame of the table (dy, dx, tile, attributes).
std::vector<OamEntry> frame_entries(uint8_t frame) { return frame_entries_of(2, scene_frames, frame); }

// The index the frame's entries move the fill index to on the model.
uint8_t index_after(int model, uint8_t index, uint8_t frame) {
  const int bytes = 4 * int(frame_entries(frame).size());
  return uint8_t(model == QV_TEST_COLOUR ? index - bytes : index + bytes);
}

TEST(MapRecordDrawers, EachDrawsItsRecordMinusTheCamera) {
  // Far calls of the drawers of records 0-9.
  const uint16_t far_calls[10] = {0x0B14, 0x0A74, 0x0E21, 0x0A88, 0x0A9C, 0x0AB0, 0x0AC4, 0x0AD8, 0x0AEC, 0x0B00};
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    const uint8_t index = model == QV_TEST_COLOUR ? 0x90 : 0x10;
    for (int n = 0; n < 10; ++n) {
      SCOPED_TRACE(testing::Message() << "record " << n << (model == QV_TEST_COLOUR ? ", colour" : ""));
      Machines m(model);
      const StoppedCall call = call_on_both(
          m, far_calls[n],
          [&](QVContext* c) {
            records_fixture(c, index);
            memory(c, h_frame_tick) = 0x07;
          },
          {draw_metasprite});
      const Fields f = fields(n);
      const Stop& draw = call.at(draw_metasprite);
      EXPECT_EQ(draw.hl, scene_frames);
      EXPECT_EQ(draw.rom_bank, 2);
      QVContext* c = m.dispatched.get();
      // Y + 16 and X + 8 minus the camera, modulo 256 as they come out.
      expect_bytes(c, {{h_sprite_y, uint8_t(f.y + 16 - kScrollY)},
                       {h_sprite_x, uint8_t(f.x + 8 - kScrollX)},
                       {h_sprite_frame, f.frame},
                       {h_sprite_attr_xor, f.attr},
                       {w_oam_fill_index, index_after(model, index, f.frame)}});
      expect_caller_bank(c);
    }
  }
}

TEST(MapRecordDrawers, RecordZeroOnlyOnTheFirstHalfOfEverySixteenTicks) {
  for (const uint8_t tick : {0x00, 0x07, 0x08, 0x0F, 0x17, 0xF8}) {
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call = call_on_both(
        m, draw_scene_record_0_blinking,
        [&](QVContext* c) {
          records_fixture(c, 0x20);
          memory(c, h_frame_tick) = tick;
        },
        {draw_metasprite});
    const bool drawn = (tick & 0x0F) < 8;
    EXPECT_EQ(reached(call, draw_metasprite), drawn) << int(tick);
    EXPECT_EQ(memory(m.dispatched.get(), w_oam_fill_index), drawn ? index_after(QV_TEST_MONOCHROME, 0x20, 1) : 0x20)
        << int(tick);
  }
}

// The entries of record n's frame as the screen-fixed drawers write them.
std::vector<uint8_t> screen_entries(int n) {
  const Fields f = fields(n);
  std::vector<uint8_t> bytes;
  for (const auto& e : frame_entries(f.frame)) {
    bytes.insert(bytes.end(), {uint8_t(f.y + 16 + e[0]), uint8_t(f.x + 8 + e[1]), e[2], uint8_t(e[3] ^ f.attr)});
  }
  return bytes;
}

std::vector<uint8_t> shadow_oam(QVContext* ctx, uint8_t from, uint8_t to) {
  return std::vector<uint8_t>(&memory(ctx, uint16_t(w_shadow_oam + from)), &memory(ctx, uint16_t(w_shadow_oam + to)));
}

// No camera: record 0 then record 1 (02:4342), record 2 (02:433D).
TEST(ScreenRecordDrawers, RecordsZeroAndOneInThisOrderAndRecordTwo) {
  Machines m(QV_TEST_MONOCHROME);
  call_on_both(m, draw_scene_sprite_pair, [](QVContext* c) { records_fixture(c, 0x00); }, {});
  QVContext* c = m.dispatched.get();
  std::vector<uint8_t> expected = screen_entries(0);
  const std::vector<uint8_t> second = screen_entries(1);
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(shadow_oam(c, 0, uint8_t(expected.size())), expected);
  EXPECT_EQ(memory(c, w_oam_fill_index), expected.size());
  expect_caller_bank(c);

  call_on_both(m, draw_scene_record_2_on_screen, [](QVContext* ctx) { records_fixture(ctx, 0x40); }, {});
  const std::vector<uint8_t> third = screen_entries(2);
  EXPECT_EQ(shadow_oam(c, 0x40, uint8_t(0x40 + third.size())), third);
  EXPECT_EQ(memory(c, w_oam_fill_index), 0x40 + third.size());
}

// A full shadow OAM takes nothing, and the drawers keep the index that the
// metasprite drawer leaves.
TEST(ScreenRecordDrawers, FullShadowOamKeepsTheIndex) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    const uint8_t full = model == QV_TEST_COLOUR ? 0x00 : 0xA0;
    for (const uint16_t far_call : {0x0EDC, 0x0E35, 0x0A74}) {
      Machines m(model);
      call_on_both(m, far_call, [&](QVContext* c) { records_fixture(c, full); }, {});
      QVContext* c = m.dispatched.get();
      EXPECT_EQ(memory(c, w_oam_fill_index), full) << std::hex << far_call;
      EXPECT_EQ(memory(c, h_sprite_oam_index), full) << std::hex << far_call;
      EXPECT_EQ(shadow_oam(c, 0, 0xA0), std::vector<uint8_t>(0xA0, 0xEE)) << std::hex << far_call;
    }
  }
}

TEST(SpriteRecordsLayout, EntriesAndTheReturnPointOtherCodeReliesOn) {
  expect_fixed_instructions(
      {
          {0x42B6, 0x42B6, 0x21, "the w_draw_sprite drawer with the frames of 02:761B"},
          {0x42B6, 0x42BC, 0xF0, "record 0, after its frame-tick test"},
          {0x42BC, 0x42CB, 0x21, "record 1"},
          {0x42BC, 0x42D3, 0x21, "record 2"},
          {0x42BC, 0x42DB, 0x21, "record 3"},
          {0x42BC, 0x42E3, 0x21, "record 4"},
          {0x42BC, 0x42EB, 0x21, "record 5"},
          {0x42BC, 0x42F3, 0x21, "record 6"},
          {0x42BC, 0x42FB, 0x21, "record 7"},
          {0x42BC, 0x4303, 0x21, "record 8"},
          {0x42BC, 0x430B, 0x21, "record 9"},
          {0x42BC, 0x4313, 0xF0, "the common tail"},
          {0x433D, 0x433D, 0x11, "record 2 on the screen"},
          {0x433D, 0x4342, 0x11, "records 0 and 1 on the screen"},
          {0x433D, 0x4345, 0xCD, "the call of the screen-fixed drawer"},
          {0x433D, 0x4348, 0x11, "its return point"},
          {0x433D, 0x434B, 0x21, "the screen-fixed drawer"},
      },
      2);
  // Translations begin on the operands 42B8 (of the frame table 761B) and 42DF (of record 3's +1 byte, CBD9).
  EXPECT_EQ(rom_byte(2, 0x42B7) | rom_byte(2, 0x42B8) << 8, 0x761B);
  EXPECT_EQ(rom_byte(2, 0x42DF) | rom_byte(2, 0x42E0) << 8, 0xCBD9);
  EXPECT_TRUE(starts_instruction(0x42DB, 0x42DE, 2));
}

}  // namespace
