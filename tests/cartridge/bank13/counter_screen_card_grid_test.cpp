// The card grid from fixture states on both engines: the cursor's moves
// inside the two rows of four, the figure sent to the picked slot, the face
// under the cursor, and which card actor routine draws each dealt slot.

#include <tuple>

#include "support/card_game.h"

namespace {

// The card actor's runner (its animation, then drawn) and its plain drawer.
constexpr uint16_t kCardRunner = 0x6046, kCardDrawer = 0x608A;

constexpr uint8_t kRight = 0x10, kLeft = 0x20, kUp = 0x40, kDown = 0x80;

// The cursor figure beside each slot (Y, X, state 3 left half, 4 right half).
constexpr uint8_t kCursorPlaces[8][3] = {{0x62, 0x2C, 3}, {0x62, 0x54, 3}, {0x62, 0x5C, 4}, {0x62, 0x84, 4},
                                         {0x82, 0x2C, 3}, {0x82, 0x54, 3}, {0x82, 0x5C, 4}, {0x82, 0x84, 4}};
constexpr uint8_t kCardX[4] = {0x1C, 0x44, 0x6C, 0x94};

// The grid's edges block without a sound; the first of Right, Left, Up, Down
// decides, the others are not looked at.
TEST(CounterScreenCardGrid, CursorMovesInsideTheGrid) {
  struct Case {
    uint8_t slot, pressed, new_slot;
  };
  for (const Case& t : {Case{4, kRight, 4}, Case{8, kRight, 8}, Case{1, kLeft, 1}, Case{5, kLeft, 5}, Case{2, kUp, 2},
                        Case{6, kDown, 6}, Case{1, kRight | kLeft, 2}, Case{3, kUp | kDown, 3}, Case{3, kRight, 4},
                        Case{6, kLeft, 5}, Case{7, kUp, 3}, Case{2, kDown, 6}, Case{4, 0, 4}}) {
    SCOPED_TRACE(testing::Message() << "slot " << int(t.slot) << " pressed " << std::hex << int(t.pressed));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, move_grid_cursor, [&](QVContext* c) {
      memory(c, w_chosen_number) = t.slot;
      memory(c, w_joy_pressed) = t.pressed;
      put(c, w_actor4, {0x11, 0x22, 0, 0, 0, 0, 0});
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_chosen_number), t.new_slot);
    if (t.new_slot == t.slot) {
      EXPECT_EQ(requested_sound_effect(c), -1);
      EXPECT_EQ(memory_bytes(c, w_actor4, uint16_t(w_actor4 + 7)), (std::vector<uint8_t>{0x11, 0x22, 0, 0, 0, 0, 0}));
      continue;
    }
    const uint8_t* place = kCursorPlaces[t.new_slot - 1];
    EXPECT_EQ(requested_sound_effect(c), 0xC6);
    EXPECT_EQ(memory_bytes(c, w_actor4, uint16_t(w_actor4 + 2)), (std::vector<uint8_t>{place[0], place[1]}));
    EXPECT_EQ(actor_set(c, w_actor4), (ActorSet{place[2], 4, 1}));
  }
}

// The figure stands on the picked card; the face lookup returns the slot's
// face in A and B and its frame (face + 3), or A = 0 without a cursor.
TEST(CounterScreenCardGrid, PickedSlotAndItsFace) {
  for (uint8_t slot = 0; slot <= 8; ++slot) {
    SCOPED_TRACE(int(slot));
    const auto faces = [](QVContext* c, uint8_t chosen) {
      memory(c, w_chosen_number) = chosen;
      put(c, w_card_faces, {3, 8, 1, 6, 2, 7, 5, 4});
      memory(c, w_card_face_frame) = 0x55;
    };
    QVContextPtr looked = run_card_game_routine(QV_TEST_MONOCHROME, face_under_cursor, [&](QVContext* c) { faces(c, slot); });
    const uint8_t face = slot == 0 ? 0 : memory(looked.get(), uint16_t(w_card_faces + slot - 1));
    EXPECT_EQ(looked->a, face);
    EXPECT_EQ(memory(looked.get(), w_card_face_frame), slot == 0 ? 0x55 : face + 3);
    if (slot == 0) continue;
    EXPECT_EQ(looked->b, face);
    QVContextPtr placed =
        run_card_game_routine(QV_TEST_COLOUR, place_actor2_on_chosen, [&](QVContext* c) { faces(c, slot); });
    const int index = slot - 1;
    EXPECT_EQ(memory_bytes(placed.get(), w_actor2, uint16_t(w_actor2 + 2)),
              (std::vector<uint8_t>{uint8_t(index < 4 ? 0x6C : 0x8C), kCardX[index % 4]}));
  }
}

// A dealt slot as the drawing left it for the card actor routine: slot, Y, X,
// frame, and whether the animation ran (the runner) or not (the drawer).
using SlotDraw = std::tuple<int, int, int, int, bool>;

// Every arrival at the card actor's runner or drawer during one frame's
// drawing, on both engines.
std::vector<SlotDraw> dealt_slots_drawn(int model, uint8_t cursor, uint8_t dealt, uint8_t frame, uint8_t state = 3) {
  std::vector<SlotDraw> draws[2];
  int run = 0;
  run_card_game_frames(
      model, 1,
      [&](QVContext* c) {
        memory(c, w_chosen_number) = cursor;
        memory(c, w_reveal_index) = dealt;
        put(c, w_card_faces, {3, 8, 1, 6, 2, 7, 5, 4});
        put(c, w_actor1, {0, 0, frame, 0, 1, 6, state});
      },
      [&](QVContext* c, int, const CallRoutine& call) {
        call(draw_dealt_cards);
        EXPECT_EQ(memory(c, w_cell_loop), 0);
        ++run;
      },
      [&](QVContext* c) {
        if (c->pc == kCardRunner || c->pc == kCardDrawer) {
          draws[run].emplace_back(memory(c, w_cell_loop), memory(c, w_actor1), memory(c, uint16_t(w_actor1 + 1)),
                                  memory(c, uint16_t(w_actor1 + 2)), c->pc == kCardRunner);
        }
      });
  EXPECT_EQ(draws[0], draws[1]);
  return draws[1];
}

// The animation runs on the first slot drawn (slot 2 when the cursor stands
// on slot 1); the cursor's slot is skipped; a face frame gives every further
// slot its own face, a shared frame (0-3: the back of state 1) stays for all.
TEST(CounterScreenCardGrid, DealtCardsDrawnAroundTheCursor) {
  const auto slot = [](int k, int frame, bool animated) {
    return SlotDraw{k, k <= 4 ? 0x6C : 0x8C, kCardX[(k - 1) % 4], frame, animated};
  };
  EXPECT_EQ(dealt_slots_drawn(QV_TEST_COLOUR, 1, 4, 2, 1), (std::vector<SlotDraw>{slot(2, 2, true), slot(3, 0, false),
                                                                                  slot(4, 0, false)}));
  EXPECT_EQ(dealt_slots_drawn(QV_TEST_MONOCHROME, 3, 6, 9),
            (std::vector<SlotDraw>{slot(1, 9, true), slot(2, 8 + 3, false), slot(4, 6 + 3, false),
                                   slot(5, 2 + 3, false), slot(6, 7 + 3, false)}));
  EXPECT_EQ(dealt_slots_drawn(QV_TEST_COLOUR, 0, 8, 0).size(), 8u);
  EXPECT_EQ(dealt_slots_drawn(QV_TEST_COLOUR, 1, 1, 0), std::vector<SlotDraw>{});
  EXPECT_EQ(dealt_slots_drawn(QV_TEST_COLOUR, 5, 0, 0), std::vector<SlotDraw>{});
}

}  // namespace
