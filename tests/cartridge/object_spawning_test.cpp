// The object spawns of bank 3E (3E:4000, 3E:409B, 3E:40E1), translated against
// the interpreter through their far calls from fixture slots: which slot a new
// object takes, its identifier, position and template bytes, the object-map
// entry it disarms, the bytes it leaves to the slot's previous occupant, and a
// full table, which changes nothing; and where their code starts the
// instructions that the translation's layout names.

#include "support/calls.h"
#include "support/code_layout.h"
#include "support/generated_units.h"

namespace {

constexpr int kBank = 0x3E;
constexpr uint16_t kSlotsEnd = w_object_slots + w_object_slots.size;

// Fixture templates in work RAM (over the VBlank handler), where the spawns read them as they read bank
// 3E: a level template for the template number under test, another one for
// every other number, and a child template behind its two offsets.
constexpr uint16_t kLevelTemplate = w_vblank_handler, kOtherLevelTemplate = w_vblank_handler + 0x10,
                   kOffsetChildTemplate = w_vblank_handler + 0x20;
constexpr uint16_t kChildTemplate = kOffsetChildTemplate + 2;
constexpr uint8_t kLevel[10] = {0x10, 0x88, 0xF9, 0x20, 0x05, 0x34, 0x12, 0x97, 0xB3, 0x44};

uint16_t slot_byte(int slot, int byte) { return uint16_t(w_object_slots + 32 * slot + byte); }

uint8_t child_byte(int n) { return uint8_t(0xA0 + 3 * n); }

// Every slot patterned, the listed ones in use (bit 0 set in byte 0), the
// others free with other bits of byte 0 set; the templates in place.
void place_slots(QVContext* c, const std::vector<int>& in_use) {
  for (uint16_t a = w_object_slots; a < kSlotsEnd; ++a) memory(c, a) = uint8_t(a * 7 + 3);
  for (int n = 0; n < 8; ++n) memory(c, slot_byte(n, 0)) = uint8_t(0xFE & (0x10 * n + 0x06));
  for (const int n : in_use) memory(c, slot_byte(n, 0)) |= 0x01;
  for (int n = 0; n < 10; ++n) {
    memory(c, uint16_t(kLevelTemplate + n)) = kLevel[n];
    memory(c, uint16_t(kOtherLevelTemplate + n)) = uint8_t(~kLevel[n]);
  }
  for (int n = 0; n < 21; ++n) memory(c, uint16_t(kChildTemplate + n)) = child_byte(n);
}

// A spawn called through its far call on both engines from the caller's bank
// and flags, which come back; the slot table before the call is kept.
struct SpawnRun {
  QVContextPtr machine;
  std::vector<uint8_t> slots_before;
};

SpawnRun run_spawn(uint16_t far_call, const std::vector<int>& in_use, const std::function<void(QVContext*)>& inputs) {
  Machines m(QV_TEST_COLOUR);
  SpawnRun run;
  call_on_both(
      m, far_call,
      [&](QVContext* c) {
        far_call_caller(c);
        place_slots(c, in_use);
        inputs(c);
        run.slots_before = memory_bytes(c, w_object_slots, kSlotsEnd);
      },
      {});
  for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
    expect_caller_bank(c);
    EXPECT_EQ(c->a, kCallerBank);
    EXPECT_EQ(flags(c), kCallerFlags);
  }
  expect_rom_code_translated(m.dispatched.get());
  run.machine = std::move(m.dispatched);
  return run;
}

// The slot table as before the call but for the listed bytes.
void expect_slots_but(const SpawnRun& run, const std::vector<ByteAt>& changed) {
  EXPECT_EQ(memory_bytes(run.machine.get(), w_object_slots, kSlotsEnd),
            bytes_but(run.slots_before, w_object_slots, changed));
}

// The template bytes a spawn writes, with byte 28 = 0: bytes 12-15, 20-25 and
// 29 keep the previous occupant's values.
std::vector<ByteAt> level_template_bytes(int slot) {
  std::vector<ByteAt> bytes = {{slot_byte(slot, 7), kLevel[0]},  {slot_byte(slot, 8), 0},
                               {slot_byte(slot, 9), kLevel[1]},  {slot_byte(slot, 10), kLevel[2]},
                               {slot_byte(slot, 11), 0},         {slot_byte(slot, 26), kLevel[7]},
                               {slot_byte(slot, 27), 0},         {slot_byte(slot, 28), 0},
                               {slot_byte(slot, 30), kLevel[8]}, {slot_byte(slot, 31), kLevel[9]}};
  for (int n = 0; n < 4; ++n) bytes.push_back({slot_byte(slot, 16 + n), kLevel[3 + n]});
  return bytes;
}

// Child templates go to bytes 7-13, 16-27 and 30-31: 14, 15 and 29 stay.
std::vector<ByteAt> child_template_bytes(int slot) {
  std::vector<ByteAt> bytes = {{slot_byte(slot, 28), 0}};
  for (int n = 0; n < 7; ++n) bytes.push_back({slot_byte(slot, 7 + n), child_byte(n)});
  for (int n = 7; n < 19; ++n) bytes.push_back({slot_byte(slot, 16 + n - 7), child_byte(n)});
  for (int n = 19; n < 21; ++n) bytes.push_back({slot_byte(slot, 30 + n - 19), child_byte(n)});
  return bytes;
}

void append(std::vector<ByteAt>& to, const std::vector<ByteAt>& more) { to.insert(to.end(), more.begin(), more.end()); }

// The object-map byte at `address` of cartridge-RAM bank `bank`, mapped.
void place_map_byte(QVContext* c, int bank, uint16_t address, uint8_t value) {
  cartridge_ram(c, bank, address) = value;
  memory(c, w_scan_sram_bank) = uint8_t(bank);
  memory(c, h_sram_bank) = uint8_t(bank);
  qv_write8(c, 0x4100, uint8_t(bank));
}

// The level spawn takes the first free slot, disarms its entry's nibble
// only, and makes the identifier from the map byte's address: byte 2 = $A0 +
// map row across the three cartridge-RAM banks (row 40 lies on page $A8 of
// bank 2).
TEST(ObjectSpawning, LevelSpawnTakesTheFirstFreeSlotAndDisarmsItsEntry) {
  struct Case {
    std::vector<int> in_use;
    uint8_t nibble;  // B: 0 the low nibble, else the high one
    int bank;
    uint16_t map_byte;
    uint8_t template_number;
    int slot;
    uint8_t flags, page, map_after;
    const char* what;
  };
  const Case cases[] = {
      {{0, 1, 2}, 0, 1, 0xA5B3, 3, 3, 0x01, 0xA5, 0xB5, "slots 0-2 in use: slot 3, though 6 is free"},
      {{}, 1, 2, 0xA8C0, 0, 0, 0x81, 0xC8, 0x3D, "high nibble of map row 40"},
      {{0, 1, 2, 3, 4, 5, 6}, 0x80, 3, 0xBF40, 7, 7, 0x81, 0xFF, 0x3D, "the last slot, the last row of bank 3"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    const uint16_t y = 0x0290, x = 0x0168;
    const SpawnRun run = run_spawn(spawn_level_object, t.in_use, [&](QVContext* c) {
      for (int n = 0; n < 8; ++n) put_word(c, uint16_t(w_object_templates + 2 * n), kOtherLevelTemplate);
      put_word(c, uint16_t(w_object_templates + 2 * t.template_number), kLevelTemplate);
      place_map_byte(c, t.bank, t.map_byte, 0xBD);
      put(c, h_query_y, {uint8_t(y >> 8), uint8_t(y), uint8_t(x >> 8), uint8_t(x)});
      c->b = t.nibble;
      c->c = t.template_number;
      c->d = uint8_t(t.map_byte >> 8);
      c->e = uint8_t(t.map_byte);
    });
    QVContext* c = run.machine.get();
    std::vector<ByteAt> slot = {{slot_byte(t.slot, 0), t.flags},
                                {slot_byte(t.slot, 1), uint8_t(t.map_byte)},
                                {slot_byte(t.slot, 2), t.page},
                                {slot_byte(t.slot, 3), uint8_t(y)},
                                {slot_byte(t.slot, 4), uint8_t(y >> 8)},
                                {slot_byte(t.slot, 5), uint8_t(x)},
                                {slot_byte(t.slot, 6), uint8_t(x >> 8)}};
    append(slot, level_template_bytes(t.slot));
    expect_slots_but(run, slot);
    EXPECT_EQ(cartridge_ram(c, t.bank, t.map_byte), t.map_after);
    EXPECT_EQ(de(c), slot_byte(t.slot, 31));
  }
}

// With all eight slots in use a spawn writes nothing: the level object's
// entry stays armed (spawned again at the strip's next scan), and no child
// is made. HL is left at the last slot.
TEST(ObjectSpawning, FullTableChangesNothing) {
  const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7};
  for (const uint16_t far_call : {spawn_level_object, spawn_child_object, spawn_child_object_at_offset}) {
    SCOPED_TRACE(testing::Message() << std::hex << far_call);
    const SpawnRun run = run_spawn(far_call, all, [&](QVContext* c) {
      for (int n = 0; n < 8; ++n) put_word(c, uint16_t(w_object_templates + 2 * n), kLevelTemplate);
      place_map_byte(c, 1, 0xA3B1, 0x88);
      c->b = far_call == spawn_level_object ? 1 : uint8_t(kOffsetChildTemplate >> 8);
      c->c = far_call == spawn_level_object ? 2 : uint8_t(kOffsetChildTemplate);
      c->d = 0xA3;
      c->e = 0xB1;
    });
    expect_slots_but(run, {});
    EXPECT_EQ(cartridge_ram(run.machine.get(), 1, 0xA3B1), 0x88);
    EXPECT_EQ(qv_hl(run.machine.get()), slot_byte(7, 0));
  }
}

// A child of 3E:409B: flags $41, identifier 0, the position of h_obj, the 21
// template bytes; a slot freed by a handler that has not yet been written
// back (bit 0 still set in the table) is not taken.
TEST(ObjectSpawning, ChildSpawnFillsTheFirstFreeSlotFromItsTemplate) {
  const SpawnRun run = run_spawn(spawn_child_object, {0, 2}, [](QVContext* c) {
    put(c, h_obj_map_ref, {0xB3, 0xC8, 0x05, 0x01, 0xF0, 0x02});
    memory(c, h_obj_flags) = 0x00;  // the updated object has freed itself
    c->b = uint8_t(kChildTemplate >> 8);
    c->c = uint8_t(kChildTemplate);
  });
  std::vector<ByteAt> slot = {{slot_byte(1, 0), 0x41}, {slot_byte(1, 1), 0x00}, {slot_byte(1, 2), 0x00},
                              {slot_byte(1, 3), 0x05}, {slot_byte(1, 4), 0x01}, {slot_byte(1, 5), 0xF0},
                              {slot_byte(1, 6), 0x02}};
  append(slot, child_template_bytes(1));
  expect_slots_but(run, slot);
  EXPECT_EQ(de(run.machine.get()), slot_byte(1, 31));
}

// A child of 3E:40E1 carries its spawner's identifier and its position plus
// the template's signed offsets as 16-bit sums: a negative offset borrows
// from the high byte, a positive one carries into it.
TEST(ObjectSpawning, OffsetChildAddsTheSignedOffsetsToTheSpawnersPosition) {
  struct Case {
    uint8_t dy, dx;
    uint16_t y, x, child_y, child_x;
  };
  const Case cases[] = {
      {0xF0, 0x10, 0x0105, 0x00F8, 0x00F5, 0x0108},
      {0x10, 0xF0, 0x00F8, 0x0105, 0x0108, 0x00F5},
      {0x80, 0x7F, 0x0100, 0xFFF0, 0x0080, 0x006F},
      {0x00, 0xFF, 0x1234, 0x0000, 0x1234, 0xFFFF},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.dy) << " " << int(t.dx));
    const SpawnRun run = run_spawn(spawn_child_object_at_offset, {0, 1, 2, 3, 4}, [&](QVContext* c) {
      put(c, kOffsetChildTemplate, {t.dy, t.dx});
      put(c, h_obj_map_ref, {0xB3, 0xC8});
      put_word(c, h_obj_y, t.y);
      put_word(c, h_obj_x, t.x);
      c->b = uint8_t(kOffsetChildTemplate >> 8);
      c->c = uint8_t(kOffsetChildTemplate);
    });
    std::vector<ByteAt> slot = {{slot_byte(5, 0), 0x41},
                                {slot_byte(5, 1), 0xB3},
                                {slot_byte(5, 2), 0xC8},
                                {slot_byte(5, 3), uint8_t(t.child_y)},
                                {slot_byte(5, 4), uint8_t(t.child_y >> 8)},
                                {slot_byte(5, 5), uint8_t(t.child_x)},
                                {slot_byte(5, 6), uint8_t(t.child_x >> 8)}};
    append(slot, child_template_bytes(5));
    expect_slots_but(run, slot);
    EXPECT_EQ(de(run.machine.get()), slot_byte(5, 31));
  }
}

// The routines' starts, and the template copy at which the child spawn's path
// joins the offset child spawn's; each routine's code ends before the next
// one's start. The far calls' targets are the trampolines' test's.
TEST(ObjectSpawningLayout, RoutinesStartWhereTheTranslationExpects) {
  expect_straight_runs(kBank, {{level_object_spawn, {child_object_spawn}, {}},
                               {child_object_spawn, {offset_child_object_spawn}, {}},
                               {offset_child_object_spawn, {copy_child_template, 0x419C}, {}}});
  EXPECT_EQ(forwarders_of_region(kBank, "body_3e_4000"), std::set<uint16_t>{level_object_spawn});
  EXPECT_EQ(forwarders_of_region(kBank, "body_3e_409b"),
            (std::set<uint16_t>{child_object_spawn, offset_child_object_spawn}));
}

}  // namespace
