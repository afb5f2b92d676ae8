// The level's effect records of bank 02: spawns taking the records in turn,
// and the update's handlers, which animate, draw and free each type's effect.

#include <array>

#include "support/screens.h"

namespace {

constexpr uint8_t kNotDrawn = 0xEE;

using Record = std::array<uint8_t, 8>;

Record record(QVContext* ctx, int n) {
  Record r;
  for (int i = 0; i < 8; ++i) r[i] = memory(ctx, uint16_t(w_effect_records + 8 * n + i));
  return r;
}

void put_record(QVContext* ctx, int n, const Record& r) {
  for (int i = 0; i < 8; ++i) memory(ctx, uint16_t(w_effect_records + 8 * n + i)) = r[i];
}

void clear_records(QVContext* ctx) {
  for (int n = 0; n < 4; ++n) put_record(ctx, n, {});
  memory(ctx, w_effect_count) = 0;
  memory(ctx, w_effect_next) = 0;
}

// Spawns of type B at h_query_y/h_query_x through the far call the game uses.
void spawn(Machines& m, uint8_t type, uint16_t y, uint16_t x) {
  call_on_both(
      m, spawn_effect,
      [&](QVContext* c) {
        far_call_caller(c);
        c->b = type;
        put(c, h_query_y, {uint8_t(y >> 8), uint8_t(y), uint8_t(x >> 8), uint8_t(x)});
      },
      {});
}

TEST(EffectSpawn, FiveSpawnsTakeTheFourRecordsInTurn) {
  Machines m(QV_TEST_MONOCHROME);
  for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
    clear_records(c);
    for (int n = 0; n < 4; ++n) put(c, uint16_t(w_effect_records + 8 * n + 6), {0x66, 0x77});
  }
  for (uint8_t i = 1; i <= 5; ++i) spawn(m, i, uint16_t(0x0100 * i + 0x10 + i), uint16_t(0x0200 * i + 0x20 + i));
  QVContext* c = m.dispatched.get();
  // Spawn 5 took record 0 over; +6 and +7 are left for the first update.
  EXPECT_EQ(record(c, 0), (Record{5, 0, 0x05, 0x15, 0x0A, 0x25, 0x66, 0x77}));
  EXPECT_EQ(record(c, 1), (Record{2, 0, 0x02, 0x12, 0x04, 0x22, 0x66, 0x77}));
  EXPECT_EQ(record(c, 2), (Record{3, 0, 0x03, 0x13, 0x06, 0x23, 0x66, 0x77}));
  EXPECT_EQ(record(c, 3), (Record{4, 0, 0x04, 0x14, 0x08, 0x24, 0x66, 0x77}));
  EXPECT_EQ(memory(c, w_effect_count), 4);
  EXPECT_EQ(memory(c, w_effect_next), 1);
  expect_caller_bank(c);
}

// What one update drew of the record: the draw parameters, the frame table and
// the sound effect requested, or nothing.
struct Drawn {
  bool drawn = false;
  uint8_t frame = 0, y = 0, x = 0, attr = 0;
  uint16_t table = 0;  // HL at the camera-relative draw; 0 for the draw through bank 26
  int sound = -1;
  bool operator==(const Drawn&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Drawn& d) {
  if (!d.drawn) return out << "not drawn";
  return out << "frame " << int(d.frame) << " at " << int(d.y) << ", " << int(d.x) << " attr " << int(d.attr)
             << " table " << std::hex << d.table << std::dec << " sound " << d.sound;
}

// Runs the update with bank 02 mapped, `tick` in h_frame_tick.
Drawn update(Machines& m, uint8_t tick) {
  const StoppedCall call = call_on_both(
      m, update_effect_records,
      [&](QVContext* c) {
        map_rom_bank(c, 2);
        put(c, w_draw_sprite, {kNotDrawn, kNotDrawn, kNotDrawn, kNotDrawn});
        put(c, h_sfx_request, {0x5A, 0x5A});
        memory(c, h_frame_tick) = tick;
      },
      {draw_camera_sprite, draw_record_sprite_26});
  QVContext* c = m.dispatched.get();
  Drawn d;
  d.drawn = memory(c, w_draw_frame) != kNotDrawn;
  if (!d.drawn) return d;
  d.frame = memory(c, w_draw_frame);
  d.y = memory(c, w_draw_sprite);
  d.x = memory(c, w_draw_x);
  d.attr = memory(c, w_draw_attr);
  if (!reached(call, draw_record_sprite_26) && reached(call, draw_camera_sprite))
    d.table = call.at(draw_camera_sprite).hl;
  d.sound = requested_sound_effect(c);
  return d;
}

// One record spawned at (0x0130, 0x0248) and `updates` runs of the update,
// h_frame_tick counting up from `first_tick`.
std::vector<Drawn> run_effect(int model, uint8_t type, int updates, uint8_t first_tick = 0) {
  Machines m(model);
  for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) clear_records(c);
  spawn(m, type, 0x0130, 0x0248);
  std::vector<Drawn> drawn;
  for (int i = 0; i < updates; ++i) drawn.push_back(update(m, uint8_t(first_tick + i)));
  EXPECT_EQ(record(m.dispatched.get(), 0)[0], 0) << "the record is freed";
  EXPECT_EQ(memory(m.dispatched.get(), w_effect_count), 0);
  return drawn;
}

Drawn camera_drawn(uint8_t frame, uint8_t attr, uint16_t table, int sound = -1) {
  return {true, frame, 0x30, 0x48, attr, table, sound};
}

TEST(EffectUpdate, BurstAndPuffStepThroughTheirFramesAndEnd) {
  struct Case {
    uint8_t type;
    std::vector<Drawn> drawn;
  };
  std::vector<Drawn> burst = {camera_drawn(0, 3, 0x741E, 6)};
  for (uint8_t f = 0; f < 4; ++f) {
    for (int i = f == 0 ? 1 : 0; i < 3; ++i) burst.push_back(camera_drawn(f, 3, 0x741E));
  }
  burst.push_back({});  // the 13th update frees it
  std::vector<Drawn> puff;
  for (uint8_t f = 0; f < 5; ++f) puff.insert(puff.end(), 2, camera_drawn(f, 3, 0x76CB));
  puff.push_back({});  // the 11th
  for (const Case& t : {Case{1, burst}, Case{2, puff}}) {
    for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
      const std::vector<Drawn> drawn = run_effect(model, t.type, int(t.drawn.size()));
      for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i], t.drawn[i]) << "type " << int(t.type) << ", update " << i + 1;
      }
    }
  }
}

// Frame 1 until the first update at which h_frame_tick & 7 is 0, then frames
// 2, 3 and 4 for eight updates each; freed at the next such update.
TEST(EffectUpdate, SplashFollowsTheFrameTick) {
  for (const uint8_t first_tick : {0x05, 0x08, 0xFF}) {
    const int first_frame_updates = 8 - (first_tick & 7);
    std::vector<Drawn> expected(first_frame_updates, camera_drawn(1, 0, 0x767A));
    for (uint8_t f = 2; f <= 4; ++f) expected.insert(expected.end(), 8, camera_drawn(f, 0, 0x767A));
    expected.push_back({});
    const std::vector<Drawn> drawn = run_effect(QV_TEST_COLOUR, 3, int(expected.size()), first_tick);
    for (size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i], expected[i]) << "first tick " << int(first_tick) << ", update " << i + 1;
    }
  }
}

// Sixteen draws with bank 26's frame 0, 4 pixels lower at each update after the
// first (type 6 also 2 to the right); the 17th update frees the record.
TEST(EffectUpdate, FallingEffectsOfTypesFourToSix) {
  for (const uint8_t type : {4, 5, 6}) {
    const std::vector<Drawn> drawn = run_effect(QV_TEST_MONOCHROME, type, 17);
    for (int i = 0; i < 16; ++i) {
      const uint8_t x = uint8_t(0x48 + (type == 6 ? 2 * i : 0));
      EXPECT_EQ(drawn[i], (Drawn{true, 0, uint8_t(0x30 + 4 * i), x, 1, 0, -1})) << "type " << int(type) << ", update "
                                                                                << i + 1;
    }
    EXPECT_FALSE(drawn[16].drawn);
  }
}

TEST(EffectUpdate, LastFallingDrawSixtyBelowAndThirtyRight) {
  Machines m(QV_TEST_COLOUR);
  for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) clear_records(c);
  spawn(m, 6, 0x00F0, 0x00F0);  // the sums carry into the high bytes
  for (int i = 0; i < 16; ++i) update(m, 0);
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(record(c, 0), (Record{6, 1, 0x01, 0x2C, 0x01, 0x0E, 0, 15}));
  EXPECT_EQ(memory(c, w_effect_type), 6);
  update(m, 0);
  EXPECT_EQ(record(c, 0)[0], 0);
  EXPECT_EQ(record(c, 0)[3], 0x30) << "the 17th update moves it once more";
}

// A spawn over a running record clears its started flag: the new effect starts
// at its first update, type 3 with frame 1 and the sub-counter kept.
TEST(EffectUpdate, TakenOverRecordStartsAfresh) {
  Machines m(QV_TEST_COLOUR);
  for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
    clear_records(c);
    put_record(c, 0, {1, 1, 0x01, 0x30, 0x02, 0x48, 2, 1});
    memory(c, w_effect_count) = 1;
  }
  spawn(m, 3, 0x0140, 0x0250);
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(memory(c, w_effect_count), 1);
  EXPECT_EQ(record(c, 0), (Record{3, 0, 0x01, 0x40, 0x02, 0x50, 2, 1}));
  EXPECT_EQ(update(m, 3), (Drawn{true, 1, 0x40, 0x50, 0, 0x767A, -1}));
  EXPECT_EQ(record(c, 0), (Record{3, 1, 0x01, 0x40, 0x02, 0x50, 1, 1}));
}

// With no record counted the update looks at none; a count above the active
// records, as the level reset leaves it, only makes it look at all four.
TEST(EffectUpdate, TheCountGatesTheUpdate) {
  struct Case {
    uint8_t count;
    bool drawn;
  };
  for (const Case t : {Case{0, false}, Case{3, true}}) {
    Machines m(QV_TEST_MONOCHROME);
    for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
      clear_records(c);
      put_record(c, 2, {2, 0, 0x01, 0x30, 0x02, 0x48, 9, 9});
      memory(c, w_effect_count) = t.count;
    }
    EXPECT_EQ(update(m, 0).drawn, t.drawn) << int(t.count);
    EXPECT_EQ(record(m.dispatched.get(), 2)[1], t.drawn ? 1 : 0) << int(t.count);
    EXPECT_EQ(memory(m.dispatched.get(), w_effect_count), t.count);
  }
}

// Only the low bytes of the position and the camera count: an effect 256
// pixels from the camera is drawn as if it were on screen.
TEST(EffectUpdate, DrawnByTheLowBytesOfPositionAndCamera) {
  std::array<std::vector<uint8_t>, 2> oam;
  for (const uint16_t y : {0x0060, 0x0160}) {
    Machines m(QV_TEST_MONOCHROME);
    for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
      clear_records(c);
      put(c, h_scroll_y, {0x40, 0x00, 0x10});  // h_scroll_y, its high byte, h_scroll_x
      memory(c, w_oam_fill_index) = 0;
    }
    spawn(m, 2, y, 0x0030);
    update(m, 0);
    QVContext* c = m.dispatched.get();
    oam[y >> 8].assign(&memory(c, w_shadow_oam), &memory(c, w_shadow_oam) + 8);
    EXPECT_EQ(memory(c, w_oam_fill_index), 8) << "two entries";
  }
  EXPECT_EQ(oam[0], oam[1]);
  // Frame 0 of 02:76CB at (0x60 + 16 - 0x40, 0x30 + 8 - 0x10), its entries' offsets added.
  const uint16_t frame = uint16_t(rom_byte(2, 0x76CB) | rom_byte(2, 0x76CC) << 8);
  EXPECT_EQ(oam[0][0], uint8_t(0x30 + rom_byte(2, frame)));
  EXPECT_EQ(oam[0][1], uint8_t(0x28 + rom_byte(2, uint16_t(frame + 1))));
}

TEST(EffectRecordsLayout, EntriesTheTableAndTheCallsOtherCodeReliesOn) {
  expect_fixed_instructions(
      {
          {0x40D2, 0x40D2, 0xCD, "spawn at a block: the call of 00:1391"},
          {0x40D2, 0x40D5, 0x21, "the spawn, also entered by falling through"},
          {0x4107, 0x4107, 0xFA, "the update"},
          {0x4107, 0x4135, 0x44, "the dispatch"},
          {0x4135, 0x4138, 0xEF, "rst 0x28 before its table"},
          {0x414F, 0x414F, 0xC9, "the handler that does nothing"},
          {0x4150, 0x4150, 0x60, "type 1"},
          {0x4191, 0x4191, 0x60, "type 2"},
          {0x41CB, 0x41CB, 0x60, "type 3"},
          {0x41FD, 0x41FD, 0x0A, "types 4-6"},
          {0x41FD, 0x4214, 0xCD, "the only call of 00:1611"},
          {0x4269, 0x4269, 0x3E, "the draw of type 1"},
          {0x4269, 0x4283, 0x3E, "the draw of type 2"},
          {0x4269, 0x429D, 0xAF, "the draw of type 3"},
      },
      2);
  EXPECT_EQ(rom_byte(2, 0x40D3) | rom_byte(2, 0x40D4) << 8, 0x1391);
  EXPECT_EQ(rom_byte(2, 0x4215) | rom_byte(2, 0x4216) << 8, 0x1611);
  // Types 0-10: none, 1, 2, 3, three times 4-6, four times none.
  const uint16_t handlers[11] = {0x414F, 0x4150, 0x4191, 0x41CB, 0x41FD, 0x41FD,
                                 0x41FD, 0x414F, 0x414F, 0x414F, 0x414F};
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(rom_byte(2, uint16_t(0x4139 + 2 * i)) | rom_byte(2, uint16_t(0x413A + 2 * i)) << 8, handlers[i]) << i;
  }
}

}  // namespace
