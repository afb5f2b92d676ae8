// The liftable block of type 0 (bank 08): its templates, its state table and
// the layout its entries keep; one update of each entry from the type-0
// handler jump, checked where the entry returns to the slot loop or, for the
// entries that go on in a shared behaviour, at that behaviour's first
// instruction.

#include "support/code_layout.h"
#include "support/slot_loop_caller.h"

namespace {

constexpr uint16_t kHandlerJump = 0x4000;
constexpr uint16_t kStateTable = 0x7B1C;
constexpr uint16_t kObjEnd = h_obj + h_obj.size;
constexpr uint16_t kBoxLeft = h_obj_box + 2, kBoxRight = h_obj_box + 3;

// The working copy of a level-placed block after its first update, struck
// bits clear, facing left, a sideways speed of 2 in work byte 3.
const std::vector<uint8_t> kIdleBlock = {
    0x03, 0xB4, 0xBF, 0xF0, 0x01, 0x48, 0x02, 0x00, 0x00, 0x00, 0xF1, 0x00, 0xF9, 0x06, 0x70, 0x50,
    0x00, 0x03, 0xDB, 0x40, 0x00, 0x07, 0x08, 0x09, 0x02, 0x0B, 0x01, 49,   0x00, 0x00, 0x19, 0x7B,
};

// HRAM from h_obj to the sound request, as an update left it at a moment.
struct Snapshot {
  std::vector<uint8_t> bytes;
  std::vector<uint8_t> obj() const { return {bytes.begin(), bytes.begin() + 32}; }
  uint8_t at(uint16_t address) const { return bytes[address - h_obj]; }
};

// One update of the block with `h_obj`, the player's facing and `state`, from
// the type-0 handler jump, on both engines: HRAM when PC first reaches
// `until` (a shared behaviour the entry goes on in, or the slot loop's return
// marker). The update returns with bank 08 mapped and the stack as the call
// found it; one that goes on in a shared behaviour returns through 00:3710,
// with A = the bank its far jump saved.
Snapshot block_update(const std::vector<uint8_t>& obj, uint8_t state, uint8_t facing, uint16_t until) {
  QVContextPtr interpreted = started_cartridge(QV_TEST_COLOUR), dispatched = started_cartridge(QV_TEST_COLOUR);
  Snapshot snapshot;
  for (QVContext* c : {interpreted.get(), dispatched.get()}) {
    const Engine engine = c == interpreted.get() ? Engine::interpreter : Engine::dispatcher;
    slot_loop_caller(c, 0x00, liftable_block);
    for (size_t i = 0; i < obj.size(); ++i) memory(c, uint16_t(h_obj + i)) = obj[i];
    memory(c, h_obj_state) = state;
    memory(c, w_player_facing) = facing;
    put(c, h_sfx_request, {0x00, 0x5A});
    push_word(c, kReturnMarker);
    run_until(c, kHandlerJump, until, engine);
    EXPECT_EQ(c->rom_bank, 0x08);
    snapshot.bytes = memory_bytes(c, h_obj, h_sfx_request + 2);
    if (until != kReturnMarker) run_on_until(c, kReturnMarker, engine);
  }
  EXPECT_EQ(qv_machine_hash(interpreted.get()), qv_machine_hash(dispatched.get())) << "translated and interpreted runs differ";
  EXPECT_EQ(dispatched->sp, kCallerStack);
  EXPECT_EQ(dispatched->rom_bank, 0x08);
  if (until != kReturnMarker) {
    EXPECT_EQ(dispatched->a, 0x08) << "the bank the far jump saved";
  }
  return snapshot;
}

// The state table: every state of the Part's rows, the far jumps that the
// shared states name, and the destruction for all others.
TEST(LiftableBlock, StateTableNamesEachStatesEntry) {
  std::vector<uint16_t> expected(93, block_destroyed);
  const std::pair<int, uint16_t> rows[] = {
      {6, 0x7C0A},  {7, 0x7C1D},  {18, 0x7C67}, {20, 0x7BF8}, {21, 0x7C00}, {24, 0x7C4B}, {25, 0x7C30}, {49, 0x7BF7},
      {54, 0x3A51}, {55, 0x3A5E}, {58, 0x3897}, {66, 0x3A85}, {68, 0x39DC}, {69, 0x39E9}, {72, 0x7C54}, {73, 0x7C39},
      {74, 0x3A92}, {75, 0x3A9F}, {76, 0x3AC6}, {77, 0x3AD3}, {78, 0x3AAC}, {79, 0x3AB9},
  };
  for (const auto& [state, entry] : rows) expected[size_t(state)] = entry;
  for (int state = 0; state < 93; ++state) {
    EXPECT_EQ(rom_word(0x08, kStateTable + 2u * state), expected[size_t(state)]) << "state " << state;
  }
  // The dispatcher: ldh a,(h_obj_state); rst $28, the table right after it.
  EXPECT_EQ(rom_bytes_of(0x08, liftable_block, 3), (std::vector<uint8_t>{0xF0, 0x9B, 0xEF}));
}

// The templates of bank 3E: the level templates 42A5 and 42AF (frame 0 and 1)
// and the child templates 4C63 and 4C78 (state 6 and 7) of a block made from
// the map.
TEST(LiftableBlock, TemplatesHoldTheBlocksFields) {
  expect_rom_bytes(0x3E, {
      {0x42A5, {0x00, 0x00, 0xF1, 0x00, 0x03, 0xDB, 0x40, 0x01, 0x03, 0x7B}},
      {0x42AF, {0x00, 0x00, 0xF1, 0x01, 0x03, 0xDB, 0x40, 0x01, 0x03, 0x7B}},
      {0x4C63, {0x00, 0x00, 0x00, 0xF1, 0x00, 0xF9, 0x06, 0x00, 0x03, 0xDB, 0x40,
                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x19, 0x7B}},
      {0x4C78, {0x00, 0x00, 0x00, 0xF1, 0x00, 0xF9, 0x06, 0x00, 0x03, 0xDB, 0x40,
                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x19, 0x7B}},
  });
}

// The entries start where the state table and the translation name them; the
// translations that begin on operand bytes (the frame table's address, the
// left entry's jump offset, the row counter, the left lift path's low byte,
// the hold state, the left hold's last jump target) fall back in step.
TEST(LiftableBlock, EntriesStartWhereTheTablesNameThem) {
  expect_straight_runs(0x08, {
                                 {liftable_block_start, {liftable_block, kStateTable}, {}},
                                 {block_destroyed, {0x7BEA, 0x7BF0, 0x7BF7, 0x7BF8, 0x7C00, 0x7C0A, 0x7C0E, 0x7C1D},
                                  {0x7BEF, 0x7BFF, 0x7C19, 0x7C25}},
                                 {0x7C30, {0x7C39, 0x7C49, 0x7C4B, 0x7C54, 0x7C60, 0x7C67, 0x7C6F}, {0x7C31, 0x7C65, 0x7C66}},
                             });
  expect_fall_back_in_step(0x08, {{0x7BEA, 0x7BEF}, {0x7BF8, 0x7BFF}, {0x7C0A, 0x7C19}, {0x7C1D, 0x7C25},
                                  {0x7C30, 0x7C31}, {0x7C54, 0x7C65}});
  EXPECT_EQ(rom_byte(0x08, 0x7C64), 0xC3);  // the jump whose operand bytes body_08_7c65 starts on
  EXPECT_EQ(rom_byte(0x08, 0x7BF7), 0xC9);  // the idle entry: a lone return
}

// The initialiser names the dispatcher, sets the box's sides and the idle
// state; the pre-step and flags stay as the spawn made them. The idle state
// changes nothing.
TEST(LiftableBlock, InitialiserAndIdleState) {
  std::vector<uint8_t> spawned = kIdleBlock;
  spawned[12] = spawned[13] = 0x77;  // box sides not written by the level spawn
  spawned[30] = liftable_block_start & 0xFF;
  spawned[31] = liftable_block_start >> 8;
  Snapshot c = block_update(spawned, 0, 1, kReturnMarker);
  EXPECT_EQ(c.obj(), bytes_but(spawned, h_obj, {{kBoxLeft, 0xF9}, {kBoxRight, 0x06}, {h_obj_state, 49},
                                                          {h_obj_handler, 0x19}, {0xFF9F, 0x7B}}));

  c = block_update(kIdleBlock, 49, 1, kReturnMarker);
  EXPECT_EQ(c.obj(), kIdleBlock);
}

// Let go and knocked loose: the next state and the first step of the fall's
// table, the rest of the object kept (the speed in work byte 3 among it).
TEST(LiftableBlock, LetGoAndKnockedLooseChooseTheFall) {
  struct Case {
    uint8_t state;
    std::vector<ByteAt> changed;
  };
  const Case cases[] = {
      {18, {{h_obj_prestep, 0x9F}, {h_obj_state, 66}, {h_obj_work + 4, 0}}},
      {20, {{h_obj_state, 68}, {h_obj_work + 4, 0}}},
      {21, {{h_obj_state, 69}, {h_obj_work + 4, 0}}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(int(t.state));
    std::vector<uint8_t> obj = kIdleBlock;
    obj[27] = t.state;
    Snapshot c = block_update(obj, t.state, 1, kReturnMarker);
    EXPECT_EQ(c.obj(), bytes_but(obj, h_obj, t.changed));
    }
}

// Grabbed on the player's right or left: the lift state, the short lift path
// of that side and one row, at the lift's first instruction in this update.
TEST(LiftableBlock, GrabbedBlockStartsTheLiftAtOnce) {
  struct Case {
    uint8_t state;
    uint16_t lift;
    std::vector<ByteAt> changed;
  };
  const Case cases[] = {
      {6, 0x4360, {{h_obj_state, 54}, {h_obj_work + 2, 1}, {h_obj_work + 3, 0x00}, {h_obj_work + 4, 0x42}}},
      {7, 0x4497, {{h_obj_state, 55}, {h_obj_work + 2, 1}, {h_obj_work + 3, 0x20}, {h_obj_work + 4, 0x42}}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(int(t.state));
    Snapshot c = block_update(kIdleBlock, t.state, 1, t.lift);
    EXPECT_EQ(c.obj(), bytes_but(kIdleBlock, h_obj, t.changed));
  }
}

// The hold's four ways in: the block ends in the hold of the player's side
// (73 and 08:45D1 facing right, 72 and 08:4678 facing left), its facing bit
// toggled once when the state it came in with is the other side's; the hold
// set-ups 24 and 25 set the held bit, the hold states alone do not.
TEST(LiftableBlock, HoldFollowsThePlayersFacingTogglingOnce) {
  struct Case {
    uint8_t state, facing;
    uint8_t expected_state;
    bool toggled, held_bit;
  };
  const Case cases[] = {
      {25, 1, 73, false, true}, {25, 0, 72, true, true},  {24, 0, 72, false, true}, {24, 1, 73, true, true},
      {73, 1, 73, false, false}, {73, 0, 72, true, true}, {72, 0, 72, false, false}, {72, 1, 73, true, true},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "state " << int(t.state) << ", facing " << int(t.facing));
    Snapshot c = block_update(kIdleBlock, t.state, t.facing, t.facing ? 0x45D1 : 0x4678);
    EXPECT_EQ(c.at(h_obj_state), t.expected_state);
    EXPECT_EQ(c.at(h_obj_counter_flags), kIdleBlock[26] ^ (t.toggled ? 0x80 : 0x00));
    EXPECT_EQ(c.at(h_obj), kIdleBlock[0] | (t.held_bit ? 0x04 : 0x00));
  }
}

// Every other state destroys the block: sound effect 6 in the effect-number
// byte alone, the puff's state and set-up, then the puff in the same update.
// The flags stay: a block destroyed while it strikes (bit 2) goes on striking.
// Among the states: struck by a thrown object (8, 9, 40, 41), the landings of
// a throw (34, 35), a contact event (2), the last state (92).
TEST(LiftableBlock, AnyOtherStateDestroysTheBlockIntoThePuff) {
  for (const uint8_t state : {0, 2, 8, 9, 34, 35, 40, 41, 52, 92}) {
    SCOPED_TRACE(int(state));
    std::vector<uint8_t> striking = kIdleBlock;
    striking[0] |= 0x04;
    Snapshot c = block_update(striking, state, 1, 0x5184);
    EXPECT_EQ(c.obj(), bytes_but(striking, h_obj,
                                         {{h_obj_state, 58}, {h_obj_work + 1, 36}, {h_obj_work, 12}, {h_obj_timer, 1},
                                          {h_obj_frame_table, 0x23},
                                          {h_obj_frame_table + 1, 0x40}, {h_obj_attr, 1}}));
    EXPECT_EQ(c.at(h_sfx_request), 0x00);
    EXPECT_EQ(c.at(h_sfx_request + 1), 6);
  }
}

// Level 0's object map, unpacked by 00:22A1 from bank 0F, arms one liftable
// block (template 5 of level 0's set) at row 29, column 150, far right of
// every level script's view: the high nibble of byte FB of page BD, bank 1.
TEST(LiftableBlock, LevelZeroArmsOneBlockFarRight) {
  QVContextPtr c = run_on_both_engines(QV_TEST_COLOUR, unpack_object_map, [](QVContext* m) {
    map_rom_bank(m, 0x0F);
    memory(m, w_map_width) = 160;
    memory(m, h_sram_bank) = 1;
    qv_write8(m, 0x4100, 1);
    qv_set_hl(m, 0x4000);
  });
  int blocks = 0;
  for (int row = 0; row < 48; ++row) {
    for (int column = 0; column < 160; ++column) {
      const uint8_t byte = cartridge_ram(c.get(), 1 + row / 32, uint16_t((0xA0 + row % 32) << 8 | (0xB0 + column / 2)));
      const uint8_t entry = column % 2 ? byte & 0x0F : byte >> 4;
      if (entry != 0x0D) continue;
      ++blocks;
      EXPECT_EQ(row, 29);
      EXPECT_EQ(column, 150);
    }
  }
  EXPECT_EQ(blocks, 1);
}

}  // namespace
