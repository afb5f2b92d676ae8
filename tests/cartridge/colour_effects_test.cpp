// The colour effects through their far call on the colour model: the palette
// uploads that effects 6-11 queue for the next VBlank (register, count, index
// value, the palettes of bank 14), effects 7 and 8 with their copies for the
// fades, effect 8's and 11's steps cleared and effect 10's kept, effect 9's
// set by scene and phase; the request cleared after every effect; and on the
// monochrome model nothing else for any effect.

#include "ppu/ppu.h"
#include "support/scene_screens.h"

namespace {

// The bytes of bank 14 at `address`.
std::vector<uint8_t> bank_14_bytes(uint16_t address, size_t count) {
  return std::vector<uint8_t>(rom_data + 0x14 * 0x4000 + (address - 0x4000),
                              rom_data + 0x14 * 0x4000 + (address - 0x4000) + count);
}

struct Request {
  uint8_t effect, step, obj_step, scene, phase;
};

// The effect requested from a caller in bank 07, with the queue and the fade
// copies holding what no effect writes.
QVContext* run_effect(Machines& m, const Request& r) {
  call_on_both(m, run_colour_effect, [&](QVContext* c) {
    far_call_caller(c);
    for (uint16_t a = w_palette_queue; a < w_palette_queue + 67; ++a) memory(c, a) = 0x5A;
    memory(c, w_palette_queue) = 0;
    for (uint16_t a = w_obj_palettes; a < w_obj_palettes + 64; ++a) memory(c, a) = 0x5A;
    memory(c, w_kqv_effect) = r.effect;
    memory(c, w_kqv_effect_step) = r.step;
    memory(c, w_kqv_effect_obj_step) = r.obj_step;
    memory(c, w_scene_select) = r.scene;
    memory(c, w_scene_phase) = r.phase;
  }, {});
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(memory(c, w_kqv_effect), 0) << "the request cleared";
  expect_caller_bank(c);
  return c;
}

// The queued upload: register byte, count, index value and the palettes.
void expect_queued(QVContext* c, uint8_t register_byte, uint8_t index, uint16_t palettes, uint8_t count) {
  expect_bytes(c, {{w_palette_queue, register_byte}, {w_palette_queue + 1, count}, {w_palette_queue + 2, index}});
  EXPECT_EQ(memory_bytes(c, w_palette_queue + 3, uint16_t(w_palette_queue + 3 + 8 * count)),
            bank_14_bytes(palettes, 8 * count));
}

TEST(ColourEffects, QueuedUploads) {
  struct Case {
    Request request;
    uint8_t register_byte, index;
    uint16_t palettes;
    uint8_t count;
    uint8_t step_after, obj_step_after;
  };
  const Case cases[] = {
      {{6, 0, 0, 1, 0}, 0x6A, 0xA8, 0x7504, 1, 0, 0},
      {{8, 3, 0, 1, 0}, 0x6A, 0x90, 0x7724, 1, 0, 0},
      {{10, 2, 0, 1, 0}, 0x68, 0x80, 0x7704, 1, 2, 0},
      {{11, 0, 0, 1, 0}, 0x6A, 0xA0, 0x76D4, 1, 0, 0},
      {{11, 0, 3, 1, 0}, 0x6A, 0xA0, 0x76EC, 1, 0, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "effect " << int(t.request.effect));
    Machines m(QV_TEST_COLOUR);
    QVContext* c = run_effect(m, t.request);
    expect_queued(c, t.register_byte, t.index, t.palettes, t.count);
    expect_bytes(c, {{w_kqv_effect_step, t.step_after}, {w_kqv_effect_obj_step, t.obj_step_after}});
  }
}

// Effect 7 updates the fades' copy of OBJ palette 0, effect 8 that of OBJ
// palette 2; with step 0 effect 8 queues nothing and copies nothing.
TEST(ColourEffects, FadeCopiesOfEffects7And8) {
  struct Case {
    Request request;
    uint16_t copy, palette;
    bool queued;
  };
  for (const Case& t : {Case{{7, 0, 0, 1, 0}, w_obj_palettes, 0x750C, true},
                        Case{{8, 3, 0, 1, 0}, w_obj_palettes + 16, 0x7724, true},
                        Case{{8, 0, 0, 1, 0}, w_obj_palettes + 16, 0, false}}) {
    SCOPED_TRACE(testing::Message() << "effect " << int(t.request.effect) << " step " << int(t.request.step));
    Machines m(QV_TEST_COLOUR);
    QVContext* c = run_effect(m, t.request);
    const std::vector<uint8_t> copy = memory_bytes(c, t.copy, uint16_t(t.copy + 8));
    EXPECT_EQ(copy, t.queued ? bank_14_bytes(t.palette, 8) : std::vector<uint8_t>(8, 0x5A));
    EXPECT_EQ(memory(c, w_palette_queue), t.queued ? 0x6A : 0);
    EXPECT_EQ(memory(c, w_kqv_effect_step), 0);
  }
}

// Effect 9: the eight BG palettes of the set of phase 4 in every scene, and
// the one set of scene 3's phases 0-2.
TEST(ColourEffects, BackgroundSetsOfEffect9) {
  struct Case {
    uint8_t scene, phase;
    uint16_t set;
  };
  std::vector<Case> cases;
  for (uint8_t scene = 1; scene <= 6; ++scene) cases.push_back({scene, 4, 0x7694});
  for (uint8_t phase = 0; phase <= 2; ++phase) cases.push_back({3, phase, 0x7614});
  cases.push_back({4, 1, 0x7554});
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "scene " << int(t.scene) << " phase " << int(t.phase));
    Machines m(QV_TEST_COLOUR);
    expect_queued(run_effect(m, {9, 0, 0, t.scene, t.phase}), 0x68, 0x80, t.set, 8);
  }
}

// A second queue effect before a VBlank replaces the first.
TEST(ColourEffects, SecondQueuedEffectReplacesTheFirst) {
  Machines m(QV_TEST_COLOUR);
  run_effect(m, {6, 0, 0, 1, 0});
  on_both(m, [](QVContext* c) {
    memory(c, w_kqv_effect) = 10;
    memory(c, w_kqv_effect_step) = 1;
  });
  call_again_on_both(m, run_colour_effect);
  expect_queued(m.dispatched.get(), 0x68, 0x80, 0x76FC, 1);
}

// Effects 3 and 4 write OBJ palette 2 at once (the LCD off, as their callers
// have it), only on the screens with the alternate tiles 1.
TEST(ColourEffects, ObjPalette2AtOnceWithTheAlternateTiles1Only) {
  struct Case {
    uint8_t effect, alt_tiles;
    uint16_t palette;  // 0: unchanged
  };
  for (const Case& t : {Case{3, 1, 0x7714}, Case{4, 1, 0x7734}, Case{3, 0, 0}, Case{4, 2, 0}}) {
    SCOPED_TRACE(testing::Message() << "effect " << int(t.effect) << " tiles " << int(t.alt_tiles));
    Machines m(QV_TEST_COLOUR);
    on_both(m, [&](QVContext* c) {
      qv_write8(c, 0xFF40, 0x00);
      for (uint8_t& byte : c->ppu->obj_palette_ram) byte = 0x5A;
      memory(c, w_screen_alt_tiles) = t.alt_tiles;
    });
    QVContext* c = run_effect(m, {t.effect, 0, 0, 1, 0});
    const std::vector<uint8_t> palette(c->ppu->obj_palette_ram + 16, c->ppu->obj_palette_ram + 24);
    EXPECT_EQ(palette, t.palette ? bank_14_bytes(t.palette, 8) : std::vector<uint8_t>(8, 0x5A));
  }
}

// Effect 1 in scene 5 gives the actors the same palette numbers on every
// page (14:7113), keeping their attributes' other bits.
TEST(ColourEffects, Effect1InScene5OnEveryPage) {
  const uint16_t attributes[] = {w_actor_slot_1 + 3, w_actor_slot_2 + 3, w_actor_slot_3 + 3, w_actor_slot_4 + 3, w_actor_slot_5 + 3,
                                 w_actor_slot_6 + 3, w_actor_slot_7 + 3, w_actor_slot_8 + 3, w_actor_slot_9 + 3, w_actor_slot_10 + 3};
  for (uint8_t page = 0; page < 3; ++page) {
    SCOPED_TRACE(int(page));
    Machines m(QV_TEST_COLOUR);
    on_both(m, [&](QVContext* c) {
      qv_write8(c, 0xFF40, 0x00);
      memory(c, w_screen_step) = page;
      for (const uint16_t a : attributes) memory(c, a) = 0xA7;
    });
    QVContext* c = run_effect(m, {1, 0, 0, 5, 0});
    const std::vector<uint8_t> numbers = bank_14_bytes(0x7113, 10);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(memory(c, attributes[i]), 0xA0 | numbers[i]) << i;
  }
}

TEST(ColourEffects, MonochromeModelChangesNothing) {
  for (uint8_t effect = 0; effect <= 11; ++effect) {
    SCOPED_TRACE(int(effect));
    Machines m(QV_TEST_MONOCHROME);
    QVContext* c = run_effect(m, {effect, 3, 1, 1, 0});
    EXPECT_EQ(memory(c, w_palette_queue), 0);
    EXPECT_EQ(memory_bytes(c, w_obj_palettes, uint16_t(w_obj_palettes + 64)), std::vector<uint8_t>(64, 0x5A));
    expect_bytes(c, {{w_kqv_effect_step, 3}, {w_kqv_effect_obj_step, 1}});
  }
}

}  // namespace
