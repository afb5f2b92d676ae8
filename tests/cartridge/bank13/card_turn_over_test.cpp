// The card's turn-over state from fixture states on both engines: one step of
// the turn-over sequence a frame, then the face (state 3), the card's record
// written back.

#include "support/calls.h"
#include "support/fixtures.h"

namespace {

constexpr uint8_t kTurning = 2, kFace = 3;

// The card loaded into the work record as the card drawer leaves it, with its
// frame timer and sequence index.
void turning_card(QVContext* c, uint8_t timer, uint8_t index) {
  map_rom_bank(c, 0x13);
  qv_write8(c, 0xFF70, 1);
  put(c, w_actor_frame_table, {0x68, 0x4B});
  put(c, w_actor_record, {uint8_t(w_actor1 >> 8), uint8_t(w_actor1 & 0xFF)});
  put(c, w_actor_y, {0x50, 0x30, 0x00, 0x00, timer, index, kTurning});
}

TEST(CardTurnOver, StepsThroughTheSequenceThenShowsTheFace) {
  const struct {
    const char* what;
    uint8_t timer, index;
    uint8_t index_after, state_after;
  } cases[] = {
      {"within a pair", 3, 4, 4, kTurning},
      {"the next pair", 1, 4, 2, kTurning},
      {"the last pair ends", 2, 0, 0, kFace},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Machines m(QV_TEST_COLOUR);
    call_on_both(m, turn_card_over, [&](QVContext* c) { turning_card(c, k.timer, k.index); }, {});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, w_actor1 + 6), k.state_after) << "written back to the card";
    EXPECT_EQ(memory(c, w_actor1 + 5), k.index_after);
    if (k.state_after == kFace) {
      EXPECT_EQ(memory(c, w_actor1 + 4), 0) << "the animation has ended";
    } else if (k.index_after == k.index) {
      EXPECT_EQ(memory(c, w_actor1 + 4), k.timer - 1);
    } else {
      EXPECT_NE(memory(c, w_actor1 + 4), 0) << "the next pair's duration";
    }
  }
}

}  // namespace
