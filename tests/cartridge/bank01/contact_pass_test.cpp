// The player-object contact pass: which slot it takes, the contact record it
// fills, the side bits it reduces the overlaps to, its guards, and which
// handlers let it go on with the next slot.

#include <algorithm>

#include "support/contact.h"

namespace {

using namespace contact;

constexpr uint8_t kBareReturn = 0x38;  // a kind whose handler only returns
constexpr uint8_t kCollectible = 0x02, kSolid = 0x01, kSideChoice = 0x1D, kSolidTop = 0x21;

uint16_t slot(int n) { return uint16_t(w_object_slots + n * kSlotSize); }

// The record of one pass over slot 3: kind byte, box and position copied, the
// object's facing, the overlaps (0xFF: the larger of a pair) and the sides.
TEST(ContactPass, FillsTheRecordAndReducesTheOverlapsToSides) {
  struct Case {
    const char* name;
    Touch touch;
    uint8_t overlaps[4];
  };
  // An object near the screen's top edge: its top edge lies above the screen
  // (0x10 - 0x20) and still compares below the player's bottom edge.
  constexpr Touch kAboveTheScreen = {0x10, 0x50, {0xE0, 0xFF, 0xF8, 0x08}, 0x0A, 0x50, {0xE5, 0xFF, 0xF7, 0x09}, 0x30};
  const Case cases[] = {
      {"above", kAbove, {0x02, 0xFF, 0x11, 0x11}},
      {"below", kBelow, {0xFF, 0x03, 0x11, 0x11}},
      {"left", kLeft, {0x11, 0xFF, 0x04, 0xFF}},
      {"right", kRight, {0x11, 0xFF, 0xFF, 0x04}},
      {"equal left and right", kBothSides, {0x13, 0xFF, 0x11, 0x11}},
      {"equal above and below", kAboveAndBelow, {0x14, 0x14, 0x21, 0x21}},
      {"a corner: equal smallest overlaps", kCornerBelowLeft, {0xFF, 0x05, 0x05, 0xFF}},
      {"touching edges", touch_at(0x7A, 0x50, 0x80), {0xFF, 0x00, 0x11, 0x11}},
      {"above the screen's top", kAboveTheScreen, {0x19, 0xFF, 0x11, 0x11}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    const ContactRun run = run_on_both(QV_TEST_COLOUR, contact_pass, [&](QVContext* c) {
      put_player(c, t.touch);
      put_object(c, 3, 0x80 | kBareReturn, t.touch, true);
    });
    QVContext* c = run.machine.get();
    expect_bytes(c, {{w_contact_slot_ptr, 0xC0}, {0xC663, 0x60}, {w_contact_obj, 0x80 | kBareReturn},
                     {0xC666, t.touch.obj_box[0]},
                     {0xC667, t.touch.obj_box[1]}, {0xC668, t.touch.obj_box[2]}, {0xC669, t.touch.obj_box[3]},
                     {0xC66A, t.touch.obj_y}, {0xC66B, t.touch.obj_x}, {w_contact_obj_flag, 1},
                     {w_contact_sides, t.touch.sides},
                     {w_contact_overlap, t.overlaps[0]}, {w_contact_overlap + 1, t.overlaps[1]},
                     {w_contact_overlap + 2, t.overlaps[2]},
                     {w_contact_overlap + 3, t.overlaps[3]}});
  }
}

// Slots in use outside the window, with a pending reaction or apart from the
// player are passed over; the first that touches is handled, and a handler's
// return ends the pass, except where the solid-object routines go on.
TEST(ContactPass, HandlesTheFirstTouchingSlotUnlessItsHandlerGoesOn) {
  struct Object {
    int slot;
    uint8_t kind;
    Touch touch;
    uint8_t byte0 = 0x03, prestep = 0;
  };
  struct Case {
    const char* name;
    Touch player;
    std::vector<Object> objects;
    std::vector<int> reacting;  // slots that get a reaction code
    std::vector<uint16_t> routes;
  };
  constexpr Touch kApart = {0x60, 0x10, {0xF0, 0xFF, 0xF8, 0x08}, 0x62, 0x43, {0xE5, 0xFF, 0xF7, 0x09}, 0x00};
  const Case cases[] = {
      {"slots 2 and 5 touch: only slot 2", kLeft, {{2, kCollectible, kLeft}, {5, kCollectible, kLeft}}, {2},
       {0x2778}},
      {"outside the window, reacting, apart: passed over", kLeft,
       {{0, kCollectible, kLeft, 0x01}, {1, kCollectible, kLeft, 0x03, 0x8F}, {2, kCollectible, kApart},
        {6, kCollectible, kLeft}},
       {6}, {0x2778}},
      {"kinds 0x38 and 0x39 end the pass", kLeft, {{1, kBareReturn, kLeft}, {3, kCollectible, kLeft}}, {}, {}},
      {"the solid side push goes on", kLeft, {{0, kSolid, kLeft}, {4, kCollectible, kLeft}}, {4},
       {0x0D47, 0x2A90, 0x2778}},
      {"kind 0x1D's side push goes on", kRight, {{0, kSideChoice, kRight}, {7, kCollectible, kRight}}, {7},
       {0x0D31, 0x2AA4, 0x2778}},
      {"standing on kind 0x21 goes on", kAbove, {{0, kSolidTop, kAbove}, {1, kCollectible, kAbove}}, {0, 1},
       {0x2ACC, 0x2778}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    const ContactRun run = run_on_both(QV_TEST_COLOUR, contact_pass, [&](QVContext* c) {
      put_player(c, t.player);
      for (const Object& o : t.objects) {
        put_object(c, o.slot, o.kind, o.touch);
        memory(c, slot(o.slot)) = o.byte0;
        memory(c, uint16_t(slot(o.slot) + 28)) = o.prestep;
      }
    });
    EXPECT_EQ(run.routes, t.routes);
    for (const Object& o : t.objects) {
      const bool reacts = std::find(t.reacting.begin(), t.reacting.end(), o.slot) != t.reacting.end();
      EXPECT_EQ(memory(run.machine.get(), uint16_t(slot(o.slot) + 28)), reacts ? (o.kind == kSolidTop ? 0x09 : 0x07)
                                                                               : o.prestep)
          << "slot " << o.slot;
    }
  }
}

// Any guard keeps the pass from running: the record stays, and
// w_on_solid_object is not cleared; without a guard every pass clears it.
TEST(ContactPass, GuardsStopThePassAndKeepStandingOnAnObject) {
  const uint16_t guards[] = {w_object_pass_hold,  w_object_halt,   w_player_grab_phase,
                             w_player_link_phase, w_player_attach, 0};
  for (const uint16_t guard : guards) {
    SCOPED_TRACE(testing::Message() << std::hex << guard);
    const ContactRun run = run_on_both(QV_TEST_COLOUR, contact_pass, [&](QVContext* c) {
      put_player(c, kLeft);
      put_object(c, 0, kCollectible, kLeft);
      memory(c, w_on_object) = 1;
      memory(c, w_contact_slot_ptr) = 0x5A;
      if (guard) memory(c, guard) = 1;
    });
    QVContext* c = run.machine.get();
    EXPECT_EQ(memory(c, w_on_object), guard ? 1 : 0);
    EXPECT_EQ(memory(c, w_contact_slot_ptr), guard ? 0x5A : 0xC0);
    EXPECT_EQ(memory(c, w_object_slots + 28), guard ? 0 : 0x07);
  }
}

}  // namespace
