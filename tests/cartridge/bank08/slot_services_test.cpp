// The object system's slot services of bank 08: a parent's searches and
// counts of its children through the home bank's stubs, the two resets of the
// object RAM, and the draw of one record of the colour pass's draw list.

#include "support/code_layout.h"
#include "support/far_call_stubs.h"
#include "support/generated_units.h"
#include "support/slot_offset.h"

namespace {

constexpr int kBank = 0x08;
constexpr uint16_t kIdentifier = 0x1234;  // the current object's, in FF81-FF82

uint16_t slot(int n) { return uint16_t(w_object_slots + 0x20 * n); }

void put_slot(QVContext *c, int n, uint8_t flags, uint16_t identifier, uint8_t countdown) {
  put(c, slot(n), {flags, uint8_t(identifier), uint8_t(identifier >> 8)});
  memory(c, slot(n) + slot_offset(h_obj_countdown)) = countdown;
  memory(c, slot(n) + slot_offset(h_obj_state)) = uint8_t(0x50 + n);
}

// Slot 0 a level object and slot 1 a free child, both with the identifier;
// slot 2 a child of another identifier; slots 3 (flags with further bits) and
// 4 the children; slot 5 a level object; 6 and 7 free.
void children(QVContext *c, uint8_t first_child_countdown) {
  caller_fixture(c);
  for (int n = 0; n < 8; ++n) put_slot(c, n, 0x00, kIdentifier, 0x07);
  put_slot(c, 0, 0x81, kIdentifier, 0x07);
  put_slot(c, 1, 0x40, kIdentifier, 0x07);
  put_slot(c, 2, 0x41, 0x1334, 0x07);
  put_slot(c, 3, 0xC1, kIdentifier, first_child_countdown);
  put_slot(c, 4, 0x41, kIdentifier, 0x09);
  put_slot(c, 5, 0x01, 0x0000, 0x07);
  put_word(c, h_obj_map_ref, kIdentifier);
  memory(c, h_obj_countdown) = 0x33;
}

// The first child's h_obj_countdown counts down to 0 and then stays; the
// count's end gives the caller's h_obj_countdown = FF. The second child keeps
// its byte.
TEST(SlotSearch, TheFirstChildsCountdownEndsInTheCallersWorkByte) {
  struct Case {
    uint8_t before, after, caller_countdown;
  };
  for (const Case t : {Case{1, 0, 0xFF}, Case{5, 4, 0x33}, Case{0, 0, 0x33}}) {
    SCOPED_TRACE(int(t.before));
    Machines m(QV_TEST_COLOUR);
    call_on_both(m, count_down_child_object, [&](QVContext *c) { children(c, t.before); }, {});
    QVContext *c = m.dispatched.get();
    EXPECT_EQ(memory(c, slot(3) + slot_offset(h_obj_countdown)), t.after);
    EXPECT_EQ(memory(c, h_obj_countdown), t.caller_countdown);
    for (const int n : {0, 1, 2, 4, 5}) {
      EXPECT_EQ(memory(c, slot(n) + slot_offset(h_obj_countdown)), n == 4 ? 0x09 : 0x07) << n;
    }
    EXPECT_EQ(bc(c), kIdentifier);
    EXPECT_EQ(c->d, 0x41);
    expect_back_at_caller(c);
  }
}

// The finders act on the first child; without one they leave HL at slot 7's
// byte 1 (its flags differ) or 2 (they match, its identifier not) and the
// state finder writes nothing.
TEST(SlotSearch, TheFindersReturnTheFirstChildsBytesOrSlotSevensIdentifier) {
  struct Case {
    const char *name;
    uint16_t stub;
    uint8_t slot_7_flags;  // 0: the children of the fixture, else none and slot
                           // 7 with these flags
    uint16_t hl, bc, de;   // de: D alone for the counter flags
  };
  const Case cases[] = {
      {"counter flags", find_child_object_flags, 0, uint16_t(slot(3) + slot_offset(h_obj_counter_flags)), kIdentifier,
       0x41},
      {"counter flags, none, slot 7 free", find_child_object_flags, 0x80, 0xC0E1, kIdentifier, 0x41},
      {"counter flags, none, slot 7 another's child", find_child_object_flags, 0x41, 0xC0E2, kIdentifier, 0x41},
      {"state", set_child_object_action, 0, uint16_t(slot(3) + slot_offset(h_obj_state)), 0x412F, kIdentifier},
      {"state, none, slot 7 free", set_child_object_action, 0x01, 0xC0E1, 0x412F, kIdentifier},
      {"state, none, slot 7 another's child", set_child_object_action, 0x43, 0xC0E2, 0x412F, kIdentifier},
  };
  for (const Case &t : cases) {
    SCOPED_TRACE(t.name);
    Machines m(QV_TEST_COLOUR);
    std::vector<uint8_t> before;
    call_on_both(m, t.stub,
                 [&](QVContext *c) {
                   children(c, 0x07);
                   c->c = 0x2F;
                   if (t.slot_7_flags) {
                     memory(c, slot(3)) = 0x81;
                     memory(c, slot(4)) = 0x40;
                     put_slot(c, 7, t.slot_7_flags, 0x1299, 0x07);
                   }
                   before.assign(&memory(c, w_object_slots), &memory(c, w_object_slots) + 0x100);
                 },
                 {});
    QVContext *c = m.dispatched.get();
    EXPECT_EQ(qv_hl(c), t.hl);
    EXPECT_EQ(bc(c), t.bc);
    if (t.stub == set_child_object_action) {
      EXPECT_EQ(de(c), t.de);
    } else {
      EXPECT_EQ(c->d, t.de);
    }
    std::vector<uint8_t> expected = before;
    if (t.stub == set_child_object_action && !t.slot_7_flags) {
      expected[slot(3) + slot_offset(h_obj_state) - w_object_slots] = 0x2F;
    }
    EXPECT_EQ(std::vector<uint8_t>(&memory(c, w_object_slots), &memory(c, w_object_slots) + 0x100), expected);
    expect_back_at_caller(c);
  }
}

// On the same table: the slots in use (level objects too), the spawned ones
// in use whatever their identifier, and the children, every one counted.
TEST(SlotSearch, TheCountsOfOneTable) {
  for (const auto &[stub, count] :
       {std::pair<uint16_t, uint8_t>{count_objects_in_use, 5}, {count_spawned_objects, 3},
        {count_children_of_object, 2}}) {
    SCOPED_TRACE(testing::Message() << std::hex << stub);
    Machines m(QV_TEST_MONOCHROME);
    call_on_both(m, stub, [&](QVContext *c) { children(c, 0x07); }, {});
    EXPECT_EQ(m.dispatched->e, count);
    expect_back_at_caller(m.dispatched.get());
  }
}

// Both resets clear the slots, the template pointers, C110-C112 and the
// scratch bytes C120-C14F; only the full one clears the count at C113, and
// neither touches C114-C11F or the draw list from C150 on.
TEST(ObjectSystemReset, TheCountAtC113SurvivesOnlyTheResetAtAnEntryChange) {
  for (const uint16_t stub : {reset_object_system, reset_object_system_keeping_c113}) {
    SCOPED_TRACE(testing::Message() << std::hex << stub);
    Machines m(QV_TEST_COLOUR);
    call_on_both(m, stub,
                 [&](QVContext *c) {
                   caller_fixture(c);
                   for (uint16_t at = w_object_slots; at < w_object_draw_list + w_object_draw_list.size; ++at) memory(c, at) = 0x5A;
                   memory(c, w_defeat_count) = 3;
                 },
                 {});
    QVContext *c = m.dispatched.get();
    for (uint16_t at = w_object_slots; at < w_object_draw_list + w_object_draw_list.size; ++at) {
      const bool cleared = at < w_defeat_count || (at >= w_player_point && at < 0xC150);
      const uint8_t expected = at == w_defeat_count ? (stub == reset_object_system ? 0 : 3) : cleared ? 0 : 0x5A;
      EXPECT_EQ(memory(c, at), expected) << std::hex << at;
    }
    expect_back_at_caller(c);
  }
}

// The record's origin, frame and attribute XOR go to the drawer's inputs, and
// the drawer gets the record's frame table in the sprite bank that bit 7 of
// the object set names; the draw pass's bank comes back.
TEST(ObjectDrawRecord, TheRecordReachesTheDrawerInTheObjectSetsSpriteBank) {
  constexpr uint16_t kEntry = 0xC148;
  for (const auto &[object_set, sprite_bank] : {std::pair<uint8_t, uint8_t>{0x80, 0x39}, {0x7F, 0x2F}}) {
    SCOPED_TRACE(int(object_set));
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(m, 0x73A8,
                                          [&](QVContext *c) {
                                            map_rom_bank(c, kBank);
                                            memory(c, w_object_set) = object_set;
                                            put(c, kEntry, {0x13, 0x31, 0x48, 0x28, 0x01, 0x02});
                                            put_word(c, kEntry + 6, w_block_table);
                                            put_word(c, w_block_table + 2, 0xC480);
                                            put(c, 0xC480, {0x80});
                                            qv_set_hl(c, kEntry + 2);
                                          },
                                          {draw_metasprite});
    const Stop &drawer = call.at(draw_metasprite);
    EXPECT_EQ(drawer.rom_bank, sprite_bank);
    EXPECT_EQ(drawer.hl, w_block_table);
    QVContext *c = m.dispatched.get();
    const std::vector<uint8_t> inputs(&memory(c, h_sprite_y), &memory(c, h_sprite_attr_xor) + 1);
    EXPECT_EQ(inputs, (std::vector<uint8_t>{0x48, 0x28, 0x01, 0x02})) << "h_sprite_y, x, frame, attribute XOR";
    EXPECT_EQ(c->rom_bank, kBank);
  }
}

}  // namespace
