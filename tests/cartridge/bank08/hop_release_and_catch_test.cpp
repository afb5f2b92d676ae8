// The object system's shared services of bank 08 reached through the home
// bank: the slot release pass of a section change (through 00:37FF), the
// catch test of a thrower's child (through 00:3813) and the random hop start
// of action state 0x1C (through the far jump 00:399B), translated against the
// interpreter from fixture slots.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/entry_trace.h"
#include "support/far_call_stubs.h"

namespace {

uint16_t slot_byte(int slot, int byte) { return uint16_t(w_object_slots + 32 * slot + byte); }

// Every slot byte a value of its own, flags bytes 0, so that a stray write shows.
void fill_slots(QVContext* c) {
  for (int at = 0; at < 256; ++at) memory(c, uint16_t(w_object_slots + at)) = uint8_t(at * 7 + 3);
  for (int slot = 0; slot < 8; ++slot) memory(c, slot_byte(slot, 0)) = 0;
}

// Slot bytes `first` to 31 as fill_slots left them.
void expect_slot_bytes_kept(QVContext* c, int slot, int first = 1) {
  for (int byte = first; byte < 32; ++byte) {
    const uint16_t at = slot_byte(slot, byte);
    EXPECT_EQ(memory(c, at), uint8_t((at - w_object_slots) * 7 + 3)) << "slot " << slot << " byte " << byte;
  }
}

// A slot of the release pass: its flags and reference, and the object-map byte
// that reference names (cartridge-RAM bank and address), before and after.
struct Released {
  int slot;
  uint8_t flags, ref_low, ref_high;
  int bank;
  uint16_t map_byte;
  uint8_t before, after;
};

// The caller's cartridge-RAM bank, which the pass leaves selected.
constexpr uint8_t kCallerSramBank = 3;

void release_fixture(QVContext* c, const std::vector<Released>& slots) {
  caller_fixture(c);
  memory(c, h_sram_bank) = kCallerSramBank;
  qv_write8(c, 0x4100, kCallerSramBank);
  fill_slots(c);
  for (const Released& r : slots) {
    put(c, slot_byte(r.slot, 0), {r.flags, r.ref_low, r.ref_high});
    cartridge_ram(c, r.bank, r.map_byte) = r.before;
  }
}

void expect_released(QVContext* c, const std::vector<Released>& slots) {
  for (const Released& r : slots) {
    SCOPED_TRACE(testing::Message() << "slot " << r.slot << " flags " << std::hex << int(r.flags));
    EXPECT_EQ(memory(c, slot_byte(r.slot, 0)), r.flags & 1 ? 0 : r.flags);
    EXPECT_EQ(cartridge_ram(c, r.bank, r.map_byte), r.after);
    EXPECT_EQ(memory(c, slot_byte(r.slot, 1)), r.ref_low);
    EXPECT_EQ(memory(c, slot_byte(r.slot, 2)), r.ref_high);
  }
  for (int slot = 0; slot < 8; ++slot) {
    const bool listed = std::any_of(slots.begin(), slots.end(), [&](const Released& r) { return r.slot == slot; });
    expect_slot_bytes_kept(c, slot, listed ? 3 : 1);
  }
  EXPECT_EQ(c->ram_bank, kCallerSramBank);
  EXPECT_EQ(memory(c, h_sram_bank), kCallerSramBank);
  expect_back_at_caller(c);
}

// Free slots stay as they are whatever their other bits; children are freed
// without a write (their references name bytes that stay); a level object's
// reference $B2, $C3 with flags $01 ORs $08 into $A3B2 of bank 2, with $81
// $80; a mark already set stays; extra flag bits change nothing.
TEST(SlotRelease, FreesEverySlotAndMarksLevelObjects) {
  const std::vector<Released> slots = {
      {0, 0x00, 0x10, 0xA0, 1, 0xA010, 0x00, 0x00}, {1, 0x40, 0x20, 0xA0, 1, 0xA020, 0x00, 0x00},
      {2, 0x80, 0x30, 0xA0, 1, 0xA030, 0x00, 0x00}, {3, 0x41, 0xB3, 0xC3, 2, 0xA3B3, 0x00, 0x00},
      {4, 0xC1, 0xB4, 0xC3, 2, 0xA3B4, 0x00, 0x00}, {5, 0x01, 0xB2, 0xC3, 2, 0xA3B2, 0x11, 0x19},
      {6, 0x93, 0x40, 0xBF, 1, 0xBF40, 0x08, 0x88}, {7, 0x13, 0x10, 0xE0, 3, 0xA010, 0x0F, 0x0F},
  };
  Machines m(QV_TEST_COLOUR);
  call_on_both(m, free_object_slots, [&](QVContext* c) { release_fixture(c, slots); }, {});
  expect_released(m.dispatched.get(), slots);
  expect_rom_code_translated(m.dispatched.get());
}

// The reference's high byte at the borders of the three banks, and the
// reference $B2, $C3 with the high half's mark.
TEST(SlotRelease, ReferenceHighBytesChooseTheBankAndAddress) {
  const Released cases[] = {
      {0, 0x01, 0x55, 0xBF, 1, 0xBF55, 0x30, 0x38}, {0, 0x81, 0x55, 0xC0, 2, 0xA055, 0x03, 0x83},
      {0, 0x01, 0x55, 0xDF, 2, 0xBF55, 0x00, 0x08}, {0, 0x81, 0x55, 0xE0, 3, 0xA055, 0x00, 0x80},
      {0, 0x01, 0x55, 0xFF, 3, 0xBF55, 0x70, 0x78}, {0, 0x81, 0xB2, 0xC3, 2, 0xA3B2, 0x11, 0x91},
  };
  for (const Released& r : cases) {
    Machines m(QV_TEST_MONOCHROME);
    call_on_both(m, free_object_slots, [&](QVContext* c) { release_fixture(c, {r}); }, {});
    expect_released(m.dispatched.get(), {r});
  }
}

// Run through the dispatcher as the program runs it, each written-back slot
// adds three passes through the dispatcher (into 27:5EF4, back into 00:130D,
// back into the pass at the call's return point), a child none; the returns
// come in the order of the slots.
TEST(SlotRelease, EachWriteBackPassesTheDispatcherThreeTimes) {
  struct Case {
    const char* what;
    std::vector<int> level_objects, children;
  };
  const Case cases[] = {
      {"no slot in use", {}, {}},
      {"children only", {}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"level objects and children", {1, 4, 7}, {0, 2, 6}},
      {"eight level objects", {0, 1, 2, 3, 4, 5, 6, 7}, {}},
  };
  size_t empty_pass = 0;
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
    QVContext* c = ctx.get();
    std::vector<Released> slots;
    for (const int slot : t.level_objects) slots.push_back({slot, 0x01, uint8_t(0xB0 + slot), 0xA0, 1, 0, 0, 0});
    for (const int slot : t.children) slots.push_back({slot, 0x41, uint8_t(0xC0 + slot), 0xA0, 1, 0, 0, 0});
    for (Released& r : slots) r.map_byte = uint16_t(r.ref_high << 8 | r.ref_low);
    release_fixture(c, slots);
    const std::vector<std::string> entries = traced_entries(c, [&] { dispatch_call(c, free_object_slots); });
    if (t.level_objects.empty() && t.children.empty()) empty_pass = entries.size();
    EXPECT_EQ(entries.size(), empty_pass + 3 * t.level_objects.size());
    std::vector<std::string> resumed;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(resumed),
                 [](const std::string& e) { return e.rfind("8:", 0) == 0 && e != "8:66f8"; });
    std::vector<std::string> return_points;
    for (const int slot : t.level_objects) {
      char point[16];
      std::snprintf(point, sizeof point, "8:%04x", 0x670E + 20 * slot);
      return_points.push_back(point);
    }
    EXPECT_EQ(resumed, return_points);
    for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(memory(c, slot_byte(slot, 0)), 0);
    for (const int slot : t.level_objects) EXPECT_EQ(cartridge_ram(c, 1, uint16_t(s_object_map + slot)), 0x08);
    expect_rom_code_translated(c);
  }
}

// The running object: its reference and screen position; byte 1 of its work
// bytes as the throw's state $5C leaves it.
constexpr uint8_t kRefLow = 0x34, kRefHigh = 0x12, kScreenY = 0x60, kScreenX = 0x50, kThrowCount = 0xFA;

struct Candidate {
  int slot;
  uint8_t flags, ref_low, ref_high, y, x;
};

Candidate child(int slot, uint8_t dy, uint8_t dx, uint8_t flags = 0x41) {
  return {slot, flags, kRefLow, kRefHigh, uint8_t(kScreenY - dy), uint8_t(kScreenX - dx)};
}

// dY and dX are the running object's screen Y and X less the child's, modulo
// 256; the first matching slot alone is tested.
TEST(ChildCatch, CatchesTheFirstMatchingChildInsideTheBox) {
  struct Case {
    const char* what;
    std::vector<Candidate> slots;
    int caught;  // the slot freed, or -1
  };
  const Case cases[] = {
      {"no slot matches", {}, -1},
      {"the same position", {child(3, 0, 0)}, 3},
      {"dY 0x17", {child(0, 0x17, 0)}, 0},
      {"dY 0x18", {child(0, 0x18, 0)}, -1},
      {"dY 0xFF, the child lower", {child(0, 0xFF, 0)}, -1},
      {"dX 0x07", {child(7, 0, 0x07)}, 7},
      {"dX 0x08", {child(7, 0, 0x08)}, -1},
      {"dX 0xF8", {child(2, 0x10, 0xF8)}, 2},
      {"dX 0xF7", {child(2, 0x10, 0xF7)}, -1},
      {"the lower-numbered child outside", {child(1, 0x18, 0), child(5, 0, 0)}, -1},
      {"two children inside", {child(1, 0, 0), child(5, 0, 0)}, 1},
      {"flags 0x40 never match", {child(0, 0, 0, 0x40), child(6, 0, 0, 0x43)}, 6},
      {"flags 0xC1", {child(4, 0, 0, 0xC1)}, 4},
      {"a level object's flags", {child(0, 0, 0, 0x81), child(1, 0, 0, 0x01)}, -1},
      {"the high byte differs", {{0, 0x41, kRefLow, kRefHigh + 1, kScreenY, kScreenX}}, -1},
      {"the low byte differs", {{7, 0x41, kRefLow + 1, kRefHigh, kScreenY, kScreenX}}, -1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    Machines m(QV_TEST_COLOUR);
    call_on_both(m, collect_child_object, [&](QVContext* c) {
      caller_fixture(c);
      fill_slots(c);
      put(c, h_obj_map_ref, {kRefLow, kRefHigh});
      put(c, h_obj_screen_y, {kScreenY, kScreenX});
      memory(c, h_obj_countdown) = kThrowCount;
      for (const Candidate& s : t.slots) {
        put(c, slot_byte(s.slot, 0), {s.flags, s.ref_low, s.ref_high});
        put(c, slot_byte(s.slot, 14), {s.y, s.x});
      }
    }, {});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, h_obj_countdown), t.caught < 0 ? kThrowCount : 1);
    for (int slot = 0; slot < 8; ++slot) {
      const auto s = std::find_if(t.slots.begin(), t.slots.end(), [&](const Candidate& d) { return d.slot == slot; });
      if (s == t.slots.end()) {
        expect_slot_bytes_kept(c, slot);
        continue;
      }
      EXPECT_EQ(memory(c, slot_byte(slot, 0)), slot == t.caught ? 0 : s->flags) << "slot " << slot;
      EXPECT_EQ(memory(c, slot_byte(slot, 2)), s->ref_high);
      EXPECT_EQ(memory(c, slot_byte(slot, 15)), s->x);
    }
    expect_back_at_caller(c);
    expect_rom_code_translated(c);
  }
}

// A child across the screen's top edge from the running object: the
// difference wraps, 0x15 above it is a catch.
TEST(ChildCatch, TheScreenYDifferenceWraps) {
  Machines m(QV_TEST_MONOCHROME);
  call_on_both(m, collect_child_object, [](QVContext* c) {
    caller_fixture(c);
    fill_slots(c);
    put(c, h_obj_map_ref, {0, 0});
    put(c, h_obj_screen_y, {0x05, 0x80});
    put(c, slot_byte(2, 0), {0x41, 0, 0});
    put(c, slot_byte(2, 14), {0xF0, 0x80});
  }, {});
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(memory(c, slot_byte(2, 0)), 0);
  EXPECT_EQ(memory(c, h_obj_countdown), 1);
  expect_slot_bytes_kept(c, 0);
}

// The far jump reaches 53EB in 80 cycles, and the read of DIV falls 11 cycles
// into its instruction: with the divider's low byte at 0xA4 at the far jump
// the read still finds the value before the step, at 0xA5 the one after it.
// Bit 0 of what is read picks state 0x38 (1) or 0x39 (0); the three work
// values are written, the other work bytes, the counter flags, the flags and
// the position stay, whatever bit 7 of the properties.
TEST(RandomHop, DivBitZeroPicksTheDirection) {
  struct Case {
    uint16_t divider;
    uint8_t props, state;
  };
  const Case cases[] = {{0x0000, 0x00, 0x39}, {0x0100, 0x00, 0x38}, {0x7F00, 0x80, 0x38}, {0xFE00, 0x80, 0x39},
                        {0x00A4, 0x00, 0x39}, {0x00A5, 0x00, 0x38}, {0x01A4, 0x80, 0x38}, {0x01A5, 0x80, 0x39}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.divider);
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(m, set_up_random_bounce, [&](QVContext* c) {
      caller_fixture(c);
      for (int at = h_obj; at < h_obj + h_obj.size; ++at) memory(c, uint16_t(at)) = uint8_t(at);
      memory(c, h_obj_props) = t.props;
      memory(c, h_obj_state) = 0x1C;
      c->div_counter = t.divider;
    }, {0x53EB});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(call.at(0x53EB).cycles, 80u);
    EXPECT_EQ(memory(c, h_obj_state), t.state);
    EXPECT_EQ(memory(c, h_obj_motion_index), 0) << "the vertical table's index";
    EXPECT_EQ(memory(c, h_obj_speed), 1) << "the speed";
    EXPECT_EQ(memory(c, h_obj_countdown), 4) << "the updates";
    for (const int kept : Addresses{h_obj_flags, h_obj_y, h_obj_y + 1, h_obj_x, h_obj_x + 1, h_obj_work, h_obj_work + 2,
                                    h_obj_counter_flags}) {
      EXPECT_EQ(memory(c, uint16_t(kept)), uint8_t(kept)) << std::hex << kept;
    }
    expect_back_at_caller(c);
    expect_rom_code_translated(c);
  }
}

}  // namespace
