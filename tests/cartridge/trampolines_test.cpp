// The trampolines of the level engine, of the player control of bank 05, of
// the object system and of the screens: each maps its bank around its target
// and comes back with the caller's bank, A = that bank and the caller's flags,
// at any depth of nesting; and the variants: the cartridge-RAM bank around the
// call, the bank by the model or by the object set, A passed on, a store after
// the call, and the water entry's splash before one.

#include "support/cartridge_run.h"
#include "support/code_layout.h"
#include "support/far_call_stubs.h"

namespace {

constexpr Form P = Form::plain;
constexpr Form B = Form::bank_in_b;
constexpr Form A = Form::passing_a;

// Back to back, each table up to the end given with it.
const Stub kLevelStreaming[] = {{0x1331, P, 0x0B, 0x406F}, {0x1345, P, 0x0B, 0x43CD}, {0x1359, P, 0x0B, 0x437C}};
const Stub kLevelPositions[] = {{0x1391, P, 0x27, 0x5DE6}, {0x13A5, P, 0x01, 0x408E}};
// The level state's tile-behaviour far call, right before the object-map
// entry's far calls.
const Stub kTileBehaviour[] = {{0x12F9, P, 0x20, 0x4778}};
const Stub kPlayerControl[] = {
    {0x2925, P, 0x05, 0x41DC}, {0x2939, P, 0x05, 0x6231}, {0x294D, P, 0x05, 0x623F}, {0x2961, P, 0x05, 0x624A},
    {0x2975, P, 0x05, 0x6A6C}, {0x2989, P, 0x05, 0x6A2E}, {0x299D, P, 0x05, 0x7649}, {0x29B1, P, 0x05, 0x7671},
    {0x29C5, P, 0x05, 0x77D2}, {0x29D9, P, 0x05, 0x4235}, {0x29ED, P, 0x05, 0x4264}, {0x2A01, P, 0x05, 0x4E5B},
    {0x2A15, A, 0x05, 0x61DE},
};
const Stub kPlayerMoves[] = {
    {0x2A7C, P, 0x05, 0x77CA}, {0x2A90, P, 0x05, 0x7604}, {0x2AA4, P, 0x05, 0x75ED}, {0x2AB8, P, 0x05, 0x7639},
    {0x2ACC, P, 0x05, 0x7632}, {0x2AE0, P, 0x05, 0x7622}, {0x2AF4, P, 0x05, 0x761B}, {0x2B08, P, 0x05, 0x6C13},
    {0x2B1C, P, 0x05, 0x6DBF}, {0x2B30, P, 0x05, 0x688D}, {0x2B44, P, 0x05, 0x6C1E}, {0x2B58, P, 0x05, 0x6C79},
};
const Stub kObjectDecoders[] = {
    {0x3717, P, 0x10, 0x17BD}, {0x372B, P, 0x3D, 0x1919}, {0x373F, P, 0x38, 0x18DF},
    {0x3753, P, 0x50, 0x17BD}, {0x3767, P, 0x7D, 0x1919}, {0x377B, P, 0x78, 0x18DF},
};
const Stub kObjectServices[] = {
    {0x37AD, P, 0x3E, 0x4000}, {0x37C1, P, 0x3E, 0x40E1}, {0x37D5, P, 0x3E, 0x409B}, {0x37E9, A, 0x3E, 0x419C},
    {0x37FF, P, 0x08, 0x66F8}, {0x3813, P, 0x08, 0x6D82}, {0x3827, P, 0x08, 0x6E4B}, {0x383B, P, 0x08, 0x6F00},
    {0x384F, P, 0x08, 0x7071},
};
// The bank-in-B decoders with the data banks of the screen loaders, and the
// actor services of bank 14.
const Stub kScreenDecodersAndActors[] = {
    {0x3C8A, B, 0x0C, 0x198D}, {0x3C9D, B, 0x4C, 0x19C7}, {0x3CB0, B, 0x3B, 0x18A5},
    {0x3CC3, P, 0x14, 0x4375}, {0x3CD7, P, 0x14, 0x40C1}, {0x3CEB, B, 0x2F, 0x04CE},
    {0x3CFE, P, 0x14, 0x4411}, {0x3D12, P, 0x14, 0x43C9}, {0x3D26, P, 0x14, 0x43DB}, {0x3D3A, P, 0x14, 0x401D},
    {0x3D4E, P, 0x14, 0x403A}, {0x3D62, P, 0x14, 0x4060}, {0x3D76, P, 0x14, 0x4087}, {0x3D8A, P, 0x14, 0x4000},
    {0x3D9E, P, 0x14, 0x4F54}, {0x3DB2, P, 0x14, 0x5116}, {0x3DC6, P, 0x14, 0x51A2},
};
const Stub kScreenServices[] = {
    {0x3DEE, P, 0x55, 0x4042}, {0x3E02, P, 0x51, 0x67BD}, {0x3E16, P, 0x13, 0x4026}, {0x3E2A, P, 0x16, 0x42E7},
};
const Stub kScreenBorders[] = {{0x3E56, P, 0x35, 0x4000}, {0x3E6A, P, 0x14, 0x5273}};
// Not back to back: the far call with which 2A44 ends, an entry of its own, and
// the halves of the model twins in bank-in-B form.
const Stub kInnerStubs[] = {
    {0x2A68, P, 0x05, 0x4280}, {0x3C3F, B, 0x11, 0x4000}, {0x3C5B, B, 0x52, 0x4000}, {0x3C77, B, 0x15, 0x4000},
};

template <size_t N>
void expect_stubs(const Stub (&stubs)[N]) {
  for (const Stub& s : stubs) {
    const std::vector<uint8_t> bytes = stub_bytes(s);
    EXPECT_EQ(rom_bytes(s.entry, bytes.size()), bytes) << std::hex << s.entry;
  }
}

TEST(Trampolines, BytesOfTheirFormBackToBack) {
  expect_stubs(kLevelStreaming);
  expect_stubs(kLevelPositions);
  expect_stubs(kTileBehaviour);
  expect_stubs(kPlayerControl);
  expect_stubs(kPlayerMoves);
  expect_stubs(kObjectDecoders);
  expect_stubs(kObjectServices);
  expect_stubs(kScreenDecodersAndActors);
  expect_stubs(kScreenServices);
  expect_stubs(kScreenBorders);
  expect_stubs(kInnerStubs);
  expect_back_to_back(kLevelStreaming, 0x136D);
  expect_back_to_back(kLevelPositions, 0x13B9);
  expect_back_to_back(kTileBehaviour, 0x130D);
  expect_back_to_back(kPlayerControl, 0x2A2B);
  expect_back_to_back(kPlayerMoves, 0x2B6C);
  expect_back_to_back(kObjectDecoders, 0x378F);
  expect_back_to_back(kObjectServices, 0x3863);
  expect_back_to_back(kScreenDecodersAndActors, 0x3DDA);
  expect_back_to_back(kScreenServices, 0x3E3E);
  expect_back_to_back(kScreenBorders, 0x3E7E);
  EXPECT_EQ(rom_bytes(0x3DDA, 20), std::vector<uint8_t>(20, 0x00)) << "the gap before 3DEE";
}

// The instructions that other code reaches inside the trampolines that have a
// form of their own, on the straight run from the trampoline's entry.
TEST(Trampolines, WhatOtherCodeFindsThere) {
  struct Case {
    uint16_t from, address;
    std::vector<uint8_t> bytes;
  };
  const std::vector<uint8_t> ldh_a_rom_bank = {0xF0, 0xA4};
  const Case cases[] = {
      {0x130D, 0x1317, ldh_a_rom_bank},       // the far call inside the cartridge-RAM bank's
      {0x136D, 0x1377, ldh_a_rom_bank},
      {0x2A15, 0x2A16, ldh_a_rom_bank},       // the motion table's number in B
      {0x2A44, 0x2A5D, {0xCD, 0xD6, 0x10}},   // the effect's spawn
      {0x2A44, 0x2A68, ldh_a_rom_bank},       // the far call of 05:4280
      {0x2A44, 0x2A75, {0xF1}},               // its return point
      {0x2BA5, 0x2BA9, {0xAF}},               // the wait counter cleared
      {0x2BA5, 0x2BAD, {0x3E, 0x00}},         // the sound request
      {0x3E3E, 0x3E4B, {0xAF, 0xEA, 0x1C, 0xD0}},  // the palette effect's return point, the request cleared
      {0x3C36, 0x3C3F, ldh_a_rom_bank},       // the bank-in-B halves of the model twins
      {0x3C52, 0x3C5B, ldh_a_rom_bank},
      {0x3C6E, 0x3C77, ldh_a_rom_bank},
  };
  for (const Case& t : cases) {
    EXPECT_TRUE(starts_instruction(t.from, t.address)) << std::hex << t.address;
    EXPECT_EQ(rom_bytes(t.address, t.bytes.size()), t.bytes) << std::hex << t.address;
  }
  EXPECT_EQ(rom_bytes(0x29E9, 3), (std::vector<uint8_t>{0xEA, 0x00, 0x21})) << "29EA: the bank store's middle byte";
}

TEST(Trampolines, EachMapsItsBankAroundItsTarget) {
  Machines m(QV_TEST_COLOUR);
  for (const Stub& s : kLevelStreaming) expect_far_call(m, s);
  for (const Stub& s : kLevelPositions) expect_far_call(m, s);
  for (const Stub& s : kTileBehaviour) expect_far_call(m, s);
  for (const Stub& s : kPlayerControl) expect_far_call(m, s);
  for (const Stub& s : kPlayerMoves) expect_far_call(m, s);
  for (const Stub& s : kObjectDecoders) expect_far_call(m, s);
  for (const Stub& s : kObjectServices) expect_far_call(m, s);
  for (const Stub& s : kScreenDecodersAndActors) expect_far_call(m, s);
  for (const Stub& s : kScreenServices) expect_far_call(m, s);
  for (const Stub& s : kScreenBorders) expect_far_call(m, s);
  for (const Stub& s : kInnerStubs) expect_far_call(m, s);
  expect_rom_code_translated(m.dispatched.get());
}

// A record of an object-map entry, its flags byte and the entry's address, and
// where the entry lies in cartridge RAM.
struct MapRecord {
  uint16_t last_byte;  // HL: the record's byte 2
  uint8_t flags;
  uint16_t entry;
  int bank;
  uint16_t folded;
  uint8_t mark;
};

// The entry's bank is selected for the mark; the caller's cartridge-RAM bank
// (here 0, neither 1 nor the entry's) is selected again afterwards.
TEST(CartridgeRamTrampolines, TheCallersBankComesBackAfterTheTargetsOwn) {
  const MapRecord records[] = {
      {0xFF82, 0x81, 0xE1B3, 3, 0xA1B3, 0x80},  // the working copy of the object being updated
      {0xC022, 0x01, 0xC1B3, 2, 0xA1B3, 0x08},
      {0xC0E2, 0x81, 0xB1B3, 1, 0xB1B3, 0x80},
  };
  for (const MapRecord& r : records) {
    SCOPED_TRACE(testing::Message() << std::hex << r.entry);
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(m, mark_object_map_entry, [&](QVContext* c) {
      caller_fixture(c);
      memory(c, h_sram_bank) = 0;
      qv_write8(c, 0x4100, 0);
      qv_set_hl(c, r.last_byte);
      put(c, uint16_t(r.last_byte - 2), {r.flags, uint8_t(r.entry & 0xFF), uint8_t(r.entry >> 8)});
      cartridge_ram(c, r.bank, r.folded) = 0x11;
    }, {0x1317, 0x5EF4});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(call.at(0x1317).ram_bank, 1);
    EXPECT_EQ(call.at(0x5EF4).ram_bank, 1);
    EXPECT_EQ(call.at(0x5EF4).h_sram_bank, 1);
    EXPECT_EQ(call.at(0x5EF4).rom_bank, 0x27);
    EXPECT_EQ(cartridge_ram(c, r.bank, r.folded), 0x11 | r.mark);
    EXPECT_EQ(memory(c, uint16_t(r.last_byte - 2)), 0) << "the slot is free";
    EXPECT_EQ(qv_hl(c), r.last_byte - 2);
    EXPECT_EQ(c->ram_bank, 0);
    EXPECT_EQ(memory(c, h_sram_bank), 0);
    EXPECT_EQ(c->a, 0);
    EXPECT_EQ(flags(c), kCallerFlags);
    expect_caller_bank(c);
  }
}

TEST(CartridgeRamTrampolines, StreamingRunsWithBankOne) {
  Machines m(QV_TEST_MONOCHROME);
  const StoppedCall call = call_on_both(m, serve_background_stream, [](QVContext* c) {
    caller_fixture(c);
    memory(c, h_sram_bank) = 2;
    qv_write8(c, 0x4100, 2);
  }, {0x1377, 0x4000});
  const QVContext* c = m.dispatched.get();
  EXPECT_EQ(call.at(0x1377).ram_bank, 1);
  EXPECT_EQ(call.at(0x4000).rom_bank, 0x0B);
  EXPECT_EQ(call.at(0x4000).ram_bank, 1);
  EXPECT_EQ(call.at(0x4000).bc, 0x1122);
  EXPECT_EQ(c->ram_bank, 2);
  EXPECT_EQ(c->a, 2);
  EXPECT_EQ(flags(c), kCallerFlags);
  expect_caller_bank(c);
}

// The colour bank for any non-zero h_kqv_flag, the monochrome twin 0x40 above
// it for 0; the model test's flags come back (Z on the monochrome model, never
// C), not the caller's. The loaders make the request of scene 1's last screen
// (the counter screen of mode 1 for bank 15).
TEST(ModelTwins, ChooseTheBankByTheModelFlag) {
  struct Twin {
    uint16_t entry;
    uint8_t colour_bank;
  };
  for (const Twin twin : {Twin{0x3C36, 0x11}, Twin{0x3C52, 0x12}, Twin{0x3C6E, 0x15}}) {
    for (const uint8_t kqv : {0x00, 0x01, 0xFF}) {
      SCOPED_TRACE(testing::Message() << std::hex << twin.entry << " " << int(kqv));
      Machines m(QV_TEST_COLOUR);
      const StoppedCall call = call_on_both(m, twin.entry, [&](QVContext* c) {
        caller_fixture(c);
        memory(c, h_kqv_flag) = kqv;
        memory(c, w_screen_family) = 2;
        memory(c, w_scene_select) = 1;
        memory(c, w_screen_mode) = 1;
      }, {0x4000});
      const QVContext* c = m.dispatched.get();
      const uint8_t bank = kqv ? twin.colour_bank : uint8_t(twin.colour_bank + 0x40);
      EXPECT_EQ(call.at(0x4000).rom_bank, bank);
      EXPECT_EQ(call.at(0x4000).a, bank);
      EXPECT_EQ(call.at(0x4000).bc >> 8, bank);
      EXPECT_EQ(c->a, kCallerBank);
      EXPECT_EQ(flags(c), kqv ? 0x20 : 0xA0);
      expect_caller_bank(c);
    }
  }
}

// Bank 39 when bit 7 of w_object_set is set, else 2F, around the metasprite
// drawer; the caller's flags come back.
TEST(ObjectSpriteTrampoline, BankByTheObjectSet) {
  for (const uint8_t set : {0x80, 0xFF, 0x7F, 0x00}) {
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call = call_on_both(m, draw_object_metasprite, [&](QVContext* c) {
      caller_fixture(c);
      memory(c, w_object_set) = set;
    }, {draw_metasprite});
    const QVContext* c = m.dispatched.get();
    EXPECT_EQ(call.at(draw_metasprite).rom_bank, set & 0x80 ? 0x39 : 0x2F) << int(set);
    EXPECT_EQ(call.at(draw_metasprite).hl, 0x5566);
    expect_back_at_caller(c);
  }
}

// The caller's A reaches the target in A and B, whatever its value; entered one
// byte later, the motion step takes its number from B. The motion step leaves
// B as it got it; the object-set loader changes it.
TEST(PassingATrampolines, TheTargetGetsTheCallersA) {
  struct Case {
    uint16_t entry;
    uint8_t a, b;
    uint16_t target;
    uint8_t expected;
    bool target_keeps_b = true;
  };
  const Case cases[] = {{0x2A15, 0x00, 0x11, 0x61DE, 0x00}, {0x2A15, 0x06, 0x11, 0x61DE, 0x06},
                        {0x2A16, 0x33, 0x04, 0x61DE, 0x04}, {0x37E9, 0x85, 0x11, 0x419C, 0x85, false}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.entry << " " << int(t.a));
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(m, t.entry, [&](QVContext* c) {
      caller_fixture(c);
      c->a = t.a;
      c->b = t.b;
    }, {t.target});
    const QVContext* c = m.dispatched.get();
    EXPECT_EQ(call.at(t.target).a, t.expected);
    EXPECT_EQ(call.at(t.target).bc >> 8, t.expected);
    EXPECT_EQ(c->a, kCallerBank);
    if (t.target_keeps_b) {
      EXPECT_EQ(c->b, t.expected) << "B as the target left it";
    }
    expect_caller_bank(c);
  }
}

// A store after the call outlasts what the target did: 2A2B starts state
// 0x16's animation at counter 8 although the state's entry clears the counter,
// returning A = 8; 3E3E clears the palette effect's request after the effect,
// on the monochrome model too, where the effect does nothing.
TEST(StoreAfterTheCall, OutlastsTheTarget) {
  struct Case {
    uint16_t entry;
    int model;
    uint16_t target, variable;
    uint8_t before, after, target_bank, a;
  };
  const Case cases[] = {{0x2A2B, QV_TEST_COLOUR, 0x4280, w_player_anim_counter, 0x33, 0x08, 0x05, 0x08},
                        {0x3E3E, QV_TEST_MONOCHROME, 0x6EC7, w_kqv_effect, 6, 0, 0x14, kCallerBank}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.entry);
    Machines m(t.model);
    const StoppedCall call = call_on_both(m, t.entry, [&](QVContext* c) {
      caller_fixture(c);
      memory(c, t.variable) = t.before;
    }, {t.target});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(call.at(t.target).rom_bank, t.target_bank);
    EXPECT_EQ(memory(c, t.variable), t.after);
    EXPECT_EQ(c->a, t.a);
    EXPECT_EQ(flags(c), kCallerFlags);
    expect_caller_bank(c);
  }
}

// The water entry's splash (effect type 3) spawns at the top of the player's
// 16-pixel block row, at his X; sound effect 0x0E; then action state 0x16.
TEST(WaterEntry, SplashAtTheTopOfThePlayersBlockRow) {
  Machines m(QV_TEST_COLOUR);
  const StoppedCall call = call_on_both(m, enter_water, [](QVContext* c) {
    caller_fixture(c);
    put(c, w_player_y, {0x01, 0xF7, 0x01, 0x23});
  }, {0x40D5, 0x4280});
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(call.at(0x40D5).rom_bank, 0x02);
  EXPECT_EQ(call.at(0x40D5).bc >> 8, 0x03);
  EXPECT_EQ(call.at(0x4280).rom_bank, 0x05);
  expect_bytes(c, {{h_query_y, 0x01}, {0xFFA6, 0xF0}, {h_query_x, 0x01}, {0xFFA8, 0x23}});
  EXPECT_EQ(requested_sound_effect(c), 0x0E);
  EXPECT_EQ(memory(c, w_player_state), 0x16);
  EXPECT_EQ(c->a, kCallerBank);
  EXPECT_EQ(flags(c), 0x20) << "the far call at its end saves the flags of the row's AND";
  expect_caller_bank(c);
}

constexpr uint16_t kRamCode = w_saved_tiles;  // routines written for a test, over the saved tiles

// Jumped to, by a jump or as the entry of a step table (bank 09's sub-mode
// steps hold 3D9E), a trampoline returns to the jumping routine's caller, with
// the flags it was entered with: after the table jump, those of its doubling
// of A.
TEST(Trampolines, AJumpReturnsToTheJumpersCaller) {
  struct Case {
    std::vector<uint8_t> jumper;
    uint16_t target;
    uint8_t bank, flags;
  };
  const Case cases[] = {{{0xC3, 0x25, 0x29}, 0x41DC, 0x05, kCallerFlags},       // jp 2925
                        {{0x3E, 0x00, 0xEF, 0x9E, 0x3D}, 0x4F54, 0x14, 0x80}};  // ld a,0; rst 28; dw 3D9E
  for (const Case& t : cases) {
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(m, kRamCode, [&](QVContext* c) {
      caller_fixture(c);
      memory(c, w_screen_state) = 4;  // the scene screens' graphics of sub-mode 4, one phase
      for (size_t i = 0; i < t.jumper.size(); ++i) memory(c, uint16_t(kRamCode + i)) = t.jumper[i];
    }, {t.target});
    EXPECT_EQ(call.at(t.target).rom_bank, t.bank);
    EXPECT_EQ(call.at(t.target).sp, kCallerStack - 6);
    EXPECT_EQ(m.dispatched->a, kCallerBank);
    EXPECT_EQ(flags(m.dispatched.get()), t.flags);
    expect_caller_bank(m.dispatched.get());
  }
}

// Three far calls deep: the slot loop of bank 08 calls an object's handler in
// bank 30, which far-calls bank 05 and then maps bank 12 without restoring it;
// each call comes back to its own caller's bank.
TEST(Trampolines, NestedCallsEachRestoreTheirCallersBank) {
  Machines m(QV_TEST_COLOUR);
  const StoppedCall call = call_on_both(m, call_object_handler, [](QVContext* c) {
    caller_fixture(c);
    memory(c, h_rom_bank) = 0x08;
    qv_write8(c, 0x2100, 0x08);
    c->b = 0x30;
    put(c, h_obj_handler, {uint8_t(kRamCode & 0xFF), uint8_t(kRamCode >> 8)});
    put(c, kRamCode, {0xCD, 0x25, 0x29,                       // call 2925
                      0x3E, 0x12, 0xE0, 0xA4, 0xEA, 0x00, 0x21,  // bank 12 mapped, and named in h_rom_bank
                      0xC9});
  }, {0x41DC, kRamCode + 3, restore_saved_bank});
  const QVContext* c = m.dispatched.get();
  EXPECT_EQ(call.at(0x41DC).rom_bank, 0x05);
  EXPECT_EQ(call.at(0x41DC).sp, kCallerStack - 12);
  EXPECT_EQ(call.at(kRamCode + 3).rom_bank, 0x30);
  EXPECT_EQ(call.at(kRamCode + 3).h_rom_bank, 0x30);
  EXPECT_EQ(call.at(kRamCode + 3).a, 0x30);
  EXPECT_EQ(call.at(kRamCode + 3).f, kCallerFlags) << "the flags at the handler's call";
  EXPECT_EQ(call.at(restore_saved_bank).rom_bank, 0x12);
  EXPECT_EQ(c->rom_bank, 0x08);
  EXPECT_EQ(memory(m.dispatched.get(), h_rom_bank), 0x08);
  EXPECT_EQ(c->a, 0x08);
  EXPECT_EQ(flags(c), kCallerFlags);
  EXPECT_EQ(c->sp, kCallerStack);
}

}  // namespace
