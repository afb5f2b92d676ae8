// The contact pass of the player's second character: the first object in slot
// order that the character (a vertical segment 0x10 high ending at its screen
// Y, at its screen X) touches gets reaction code 2 and the character ends.

#include "support/contact.h"

namespace {

using namespace contact;

constexpr uint16_t kCharacterX = w_second_sprite_screen + 1;

// The object of the contact fixtures: Y 0x50-0x5F, X 0x48-0x58.
void put_character(QVContext* c, uint8_t y, uint8_t x, uint8_t player_x) {
  put_player(c, kLeft);
  put(c, w_second_sprite_screen, {y, x});
  memory(c, w_player_effect_on) = 1;
  memory(c, w_player_screen_x) = player_x;
  memory(c, w_contact_obj) = 0x5A;
}

TEST(ProjectileContact, HitsAtTouchingEdgesAndMissesJustOutside) {
  struct Case {
    uint8_t y, x, player_x;
    bool hit;
    uint8_t sides;
  };
  const Case cases[] = {
      {0x50, 0x50, 0x40, true, 0x20},   // Y at the top edge; the object right of the player
      {0x6F, 0x50, 0x60, true, 0x10},   // the bottom edge at Y - 0x10; the object left of the player
      {0x60, 0x48, 0x50, true, 0x20},   // X at the left edge; equal X counts as right of the player
      {0x60, 0x58, 0x40, true, 0x20},   // X at the right edge
      {0x4F, 0x50, 0x40, false, 0},
      {0x70, 0x50, 0x40, false, 0},
      {0x60, 0x47, 0x40, false, 0},
      {0x60, 0x59, 0x40, false, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.y) << " " << int(t.x));
    const ContactRun run = run_on_both(QV_TEST_COLOUR, projectile_contact_pass, [&](QVContext* c) {
      put_character(c, t.y, t.x, t.player_x);
      put_object(c, 2, 0x11, kLeft);
    });
    QVContext* c = run.machine.get();
    EXPECT_EQ(run.reports, t.hit ? std::vector<uint8_t>{0x02} : std::vector<uint8_t>{});
    EXPECT_EQ(memory(c, w_object_slots + 2 * kSlotSize + 28), t.hit ? 0x02 : 0x00);
    EXPECT_EQ(memory(c, w_contact_sides), t.sides);
    EXPECT_EQ(memory(c, w_player_effect_on), t.hit ? 0 : 1);
    EXPECT_EQ(memory(c, 0xFFAC), t.hit ? 0x18 : 0x5A);
    expect_bytes(c, {{w_contact_obj, 0x5A}, {0xC666, 0xF0}, {0xC667, 0xFF}, {0xC668, 0xF8}, {0xC669, 0x08},
                     {0xC66A, 0x60}, {0xC66B, 0x50}, {w_contact_slot_ptr, 0xC0}});
  }
}

// Slot order, the skip rules, and the one stop condition it honours.
TEST(ProjectileContact, TakesTheFirstSlotInUseAndHonoursOnlyTheObjectHalt) {
  struct Case {
    const char* name;
    uint8_t slot1_byte0, slot1_prestep;
    uint16_t stop;      // a byte set to 1
    int hit_slot;       // -1: none
  };
  const Case cases[] = {
      {"slots 1 and 4 touch: slot 1", 0x03, 0x00, 0, 1},
      {"slot 1 reacting: slot 4", 0x03, 0x8F, 0, 4},
      {"slot 1 outside the window: slot 4", 0x01, 0x00, 0, 4},
      {"the contact pass off: it still runs", 0x03, 0x00, w_object_pass_hold, 1},
      {"an object holding the player: it still runs", 0x03, 0x00, w_player_attach, 1},
      {"the objects halted: nothing", 0x03, 0x00, w_object_halt, -1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    const ContactRun run = run_on_both(QV_TEST_COLOUR, projectile_contact_pass, [&](QVContext* c) {
      put_character(c, 0x58, 0x50, 0x40);
      put_object(c, 1, 0x11, kLeft);
      put_object(c, 4, 0x11, kLeft);
      memory(c, w_object_slots + kSlotSize) = t.slot1_byte0;
      memory(c, w_object_slots + kSlotSize + 28) = t.slot1_prestep;
      memory(c, w_contact_slot_ptr) = 0x5A;
      if (t.stop) memory(c, t.stop) = 1;
    });
    QVContext* c = run.machine.get();
    EXPECT_EQ(memory(c, w_object_slots + 4 * kSlotSize + 28), t.hit_slot == 4 ? 0x02 : 0x00);
    EXPECT_EQ(memory(c, w_object_slots + kSlotSize + 28), t.hit_slot == 1 ? 0x02 : t.slot1_prestep);
    EXPECT_EQ(memory(c, w_player_effect_on), t.hit_slot < 0 ? 1 : 0);
    if (t.hit_slot < 0) {
      EXPECT_EQ(memory(c, w_contact_slot_ptr), 0x5A) << "nothing tested";
    }
  }
}

}  // namespace
