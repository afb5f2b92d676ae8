// The tile behaviours of bank 20, each entered as the dispatch leaves it: the
// block's cartridge-RAM bank mapped, the query record in RAM. One table runs
// every handler over the query modes and askers and checks the verdict in A
// and w_query_verdict, the query point, the flags and the map byte; further
// tests follow a chain of touch blocks and pin the addresses other parts of
// the cartridge rely on.

#include "support/code_layout.h"
#include "support/fixtures.h"

namespace {

// Mapped by the fixture before each handler runs, and used again by the last test to read the
// instructions from ROM.
constexpr uint8_t kBank20 = 0x20;

// The queried block: bank 1, page A3, column 14; the point Y = 01yy, X = 01xx.
constexpr int kBlockBank = 1;
// Together they form the cell's address, page first: 0xA3 and 0x14 name 0xA314 in the
// cartridge-RAM window.
constexpr uint8_t kPage = 0xA3, kColumn = 0x14;

// Each kind of probe has a bit of its own, and a case passes exactly one of them as its mode. The
// handlers choose their answer by this mode and by the asker.
constexpr uint8_t kGround = 0x01, kPoint = 0x02, kFeet = 0x04, kHead = 0x08, kWall = 0x10, kBody = 0x80;
// The values written to w_probe_result. They decide many outcomes: the same body query that
// triggers an exit for the player leaves it untouched for an object.
constexpr uint8_t kPlayer = 1, kObject = 0;
// Negative, so that it can never equal a byte that a handler stores. It goes together with tail =
// false, since a handler that returns without a result tail writes no verdict.
constexpr int kKept = -1;  // the verdict byte as the fixture left it

// The state before the query comes first, then the results that run_case compares for each case,
// then the bytes that matter to this case alone.
struct Case {
  const char* what;
  uint16_t handler;
  // The map byte before the query. Bit 7 may be set in it, and handlers that rewrite the block
  // have to carry that bit over.
  uint8_t code;
  uint8_t mode;
  uint8_t asker;
  // The low bytes of the query point; the fixture sets both high bytes to 0x01. For these blocks
  // the low four bits are the row and the column inside the block.
  uint8_t y_low, x_low;
  // Written after the fixture's defaults, so an entry here overrides the default for the same
  // address.
  std::vector<ByteAt> given;
  // A is compared separately from the verdict, because a query that skips the tail returns 0 in A
  // while the verdict byte keeps its old value.
  uint8_t a;
  int verdict;
  // The full 16-bit coordinate, since moving the point to a surface can carry into the high byte,
  // as from 0x01F4 to 0x0201.
  uint16_t y_after;
  uint8_t code_after;
  std::vector<ByteAt> expected;
  bool tail = true;  // a result tail ran: bank 0 mapped, the one-query flags cleared
};

// Names the bank explicitly, so a test can read the block after a result tail has mapped bank 0.
// The column parameter lets the chain test place further blocks on the same page.
uint8_t& block_at(QVContext* c, uint8_t column = kColumn) {
  return cartridge_ram(c, kBlockBank, uint16_t(kPage << 8 | column));
}

// The dispatch's state for the block at `column`: its RAM bank mapped.
void map_queried_block(QVContext* c, uint8_t column = kColumn) {
  // The recorded bank and the mapped one have to agree: this line sets the record, and the write
  // to 0x4100, in the address range that selects the cartridge-RAM bank, does the mapping. A
  // handler that rewrites the block would otherwise change a cell in another bank.
  memory(c, h_sram_bank) = kBlockBank;
  qv_write8(c, 0x4100, kBlockBank);
  // High byte first. A handler that changes the block or records it for the chain takes its
  // address from here, so it must name the same cell as block_at.
  put(c, w_query_map_addr, {kPage, column});
  memory(c, w_query_sram_bank) = kBlockBank;
}

// Flags the handlers may set start at 0, those they may clear at 1, the chain
// record at 0x5A.
void query_fixture(QVContext* c, const Case& t) {
  // The handlers lie in the switchable bank, so it has to be mapped before the call enters their
  // address.
  map_rom_bank(c, kBank20);
  // Writing 0x0A to this range enables cartridge RAM. Without it the map byte could not be read or
  // written through the bus.
  qv_write8(c, 0x0000, 0x0A);
  map_queried_block(c);
  block_at(c) = t.code;
  put(c, h_query_y, {0x01, t.y_low, 0x01, t.x_low});
  memory(c, w_query_mode) = t.mode;
  memory(c, w_probe_result) = t.asker;
  // The handlers answer 0, 1 or 0x10, so 0x5A can only be the value placed here and shows that no
  // verdict was stored.
  memory(c, w_query_verdict) = 0x5A;
  // Starting these at 0 makes a flag that was set visible, and it also selects the ordinary
  // situation: no status mode, no action, no form, no chain running. A case that needs one of them
  // raises it in its given bytes.
  for (uint16_t flag : Addresses{w_slope_kind, w_query_block_mark, w_query_floor_flag, w_query_special_flag,
                                 w_inside_block_flag, w_push_request, w_chain_state, w_object_halt,
                        w_block_break_lock, w_player_charge_timer, w_player_attack_mode, w_player_action,
                                 w_player_a0_form_phase, w_form_flag_22, w_form_c4_active, w_tile_event,
                        w_progress_flags, w_joy_held, w_joy_pressed, w_player_flash_timer, w_form_class,
                                 w_form_bc_active, w_switch_request,
                        w_switch_state, w_effect_timer, w_swim_dash_count, h_obj_flags, h_player_submode}) {
    memory(c, flag) = 0;
  }
  // The chain's record is filled with a value that differs from the block's bank, page and column,
  // so a case can prove that a handler left it alone.
  put(c, w_chain_sram_bank, {0x5A, 0x5A, 0x5A, 0x5A, 0x5A});
  // These are ones that handlers or the tail clear. The two breaking flags are permissions as
  // well: with w_query_break at 0 a chain block stays whole, so leaving them at 1 lets the
  // breaking cases break.
  for (uint16_t flag : {w_exit_restore_view, w_exit_alt_graphics, w_query_break, w_query_breaks_blocks})
    memory(c, flag) = 1;
  // The counter holds 123 in binary-coded decimal, the hundreds in the first byte. One more is 01
  // 24, so a single collected item changes the second byte only.
  put(c, w_bcd_counter3, {0x01, 0x23});
  // Facing 1 lets the bounce-back blocks show that they turn the player: the expected value after
  // them is 0.
  memory(c, w_player_facing) = 1;
  memory(c, w_player_state) = 0x01;
  // An empty request, so a sound number found afterwards was asked for by the handler under test.
  put(c, h_sfx_request, {0x00, 0x00});
  // Has to stay last, so that a case's bytes win over the defaults; within the list a later entry
  // wins over an earlier one for the same address.
  for (const ByteAt& byte : t.given) memory(c, byte.address) = byte.value;
}

void run_case(const Case& t, int model = QV_TEST_COLOUR) {
  // Names the case, its handler and its mode in each failure, as the cases of a table share the
  // same expectations in the code.
  SCOPED_TRACE(testing::Message() << t.what << " (" << std::hex << t.handler << ", mode " << int(t.mode) << ")");
  QVContextPtr ctx = run_on_both_engines(model, t.handler, [&](QVContext* c) { query_fixture(c, t); });
  QVContext* c = ctx.get();
  EXPECT_EQ(c->a, t.a);
  // kKept is turned into the fixture's 0x5A here, so the value is written in two places that have
  // to change together.
  EXPECT_EQ(memory(c, w_query_verdict), t.verdict == kKept ? 0x5A : t.verdict);
  // The two bytes are joined high byte first and compared as one number, so a missing carry shows
  // up as a wrong coordinate.
  EXPECT_EQ(memory(c, h_query_y) << 8 | memory(c, h_query_y + 1), t.y_after);
  EXPECT_EQ(block_at(c), t.code_after);
  // The result tail unmaps the block's bank and clears the flags that hold for one query. A
  // handler that returns without it must leave these exactly as the fixture set them, so the other
  // branch checks that too.
  if (t.tail) {
    expect_bytes(c, {{h_sram_bank, 0}, {w_query_break, 0}, {w_query_breaks_blocks, 0}});
  } else {
    expect_bytes(c, {{h_sram_bank, kBlockBank}, {w_query_break, 1}, {w_query_breaks_blocks, 1}});
  }
  expect_bytes(c, t.expected);
}

// The list is taken by value, so shared lists such as dirty and turned are not changed by the
// cases built from them. The additions go to the end: in a given list they are written last, so
// {w_player_crouch, 1} overrides the 0 that dirty has.
std::vector<ByteAt> with(std::vector<ByteAt> bytes, std::initializer_list<ByteAt> more) {
  bytes.insert(bytes.end(), more);
  return bytes;
}

// y_low 0x23: the point 3 rows into the block whose top is 0x0120.
constexpr uint8_t kY3 = 0x23;
// kTop is 0x0123 with the low four bits cleared, the block's first row. A case that expects kTop
// has had its point moved there; one that expects kY has had it left alone.
constexpr uint16_t kTop = 0x0120, kY = 0x0123;

// A slope moves the point to its surface s rows below the block's top. Rising right, x = 0 gives s
// = 16 and Y = 0x0130. The block above it answers 16 rows lower: x = 3 gives s = 13 and 0x0120 +
// 13 + 16 = 0x013D; the block under it, 16 rows higher, 0x011D. Rising left, x = 15 gives s = 17,
// and 0x01F0 + 17 = 0x0201 carries into the high byte.
TEST(TileBehaviours, SlopesAndPlatforms) {
  // Slopes answer 0x10 and platforms 1, so a caller can tell them apart. For a point test the
  // platform ends between rows 4 and 5: 0x24 is moved to 0x0120, 0x25 stays and passes. The
  // objects' platform answers the player with 0 and leaves the mark clear. The marked platform
  // sets w_query_floor_flag for an object's ground probe but w_query_block_mark for its point
  // test.
  const Case cases[] = {
      // 20:495E, steep rising right: s = 16 - x; point test y + x >= 16.
      {"slope at x 0: the top of the block below", 0x495E, 0x30, kGround, kPlayer, kY3, 0x40, {},
       0x10, 0x10, 0x0130, 0x30, {{w_slope_kind, 0x11}}},
      {"point 5 + 10 below 16", 0x495E, 0x30, kPoint, kPlayer, 0x25, 0x4A, {},
       0, 0, 0x0125, 0x30, {{w_slope_offset_y, 5}, {w_slope_offset_x, 10}, {w_slope_kind, 0}}},
      {"point 6 + 10 on the surface 6", 0x495E, 0x30, kPoint, kPlayer, 0x26, 0x4A, {},
       0x10, 0x10, 0x0126, 0x30, {{w_slope_kind, 0x11}}},
      {"slope block to a wall query", 0x495E, 0x30, kWall, kPlayer, kY3, 0x40, {}, 0, 0, kY, 0x30, {}},
      {"block above, ground: the surface below", 0x493A, 0x30, kGround, kObject, kY3, 0x43, {},
       0x10, 0x10, 0x013D, 0x30, {{w_slope_kind, 0x11}}},
      {"block above to a body query", 0x493A, 0x30, kBody, kPlayer, kY3, 0x43, {}, 0, 0, kY, 0x30, {}},
      {"block under, wall: the surface above, no kind", 0x4950, 0x30, kWall, kPlayer, kY3, 0x43, {},
       0x10, 0x10, 0x011D, 0x30, {{w_slope_kind, 0}}},
      {"block under, body: the kind", 0x4950, 0x30, kBody, kPlayer, kY3, 0x43, {},
       0x10, 0x10, 0x011D, 0x30, {{w_slope_kind, 0x11}}},
      // 20:49CB, steep rising left: s = x + 2; point test x < y.
      {"point x = y", 0x49CB, 0x31, kPoint, kPlayer, 0x24, 0x44, {}, 0, 0, 0x0124, 0x31, {}},
      {"point x 3 y 4: the surface 5", 0x49CB, 0x31, kPoint, kPlayer, 0x24, 0x43, {},
       0x10, 0x10, 0x0125, 0x31, {{w_slope_kind, 0x12}}},
      {"F0 + 17 carries", 0x49CB, 0x31, kGround, kPlayer, 0xF4, 0x4F, {},
       0x10, 0x10, 0x0201, 0x31, {{w_slope_kind, 0x12}}},
      {"block under, every mode", 0x49BD, 0x31, kHead, kObject, kY3, 0x41, {}, 0x10, 0x10, 0x0113, 0x31,
       {{w_slope_kind, 0}}},
      {"block above, feet: passable", 0x49A7, 0x31, kFeet, kPlayer, kY3, 0x41, {}, 0, 0, kY, 0x31, {}},
      // 20:4A10, the platform, and its two variants.
      {"platform, ground", 0x4A10, 0x40, kGround, kPlayer, kY3, 0, {}, 1, 1, kTop, 0x40, {{w_query_block_mark, 1}}},
      {"platform, wall", 0x4A10, 0x40, kWall, kPlayer, kY3, 0, {}, 0, 0, kY, 0x40, {{w_query_block_mark, 1}}},
      {"platform, point in row 4", 0x4A10, 0x40, kPoint, kObject, 0x24, 0, {}, 1, 1, kTop, 0x40, {}},
      {"platform, point in row 5", 0x4A10, 0x40, kPoint, kObject, 0x25, 0, {}, 0, 0, 0x0125, 0x40, {}},
      {"objects' platform, the player", 0x4A33, 0x41, kGround, kPlayer, kY3, 0, {}, 0, 0, kY, 0x41,
       {{w_query_block_mark, 0}}},
      {"objects' platform, an object", 0x4A33, 0x41, kFeet, kObject, kY3, 0, {}, 1, 1, kTop, 0x41,
       {{w_query_block_mark, 1}}},
      {"marked platform, an object's ground", 0x4A5D, 0x42, kGround, kObject, kY3, 0, {}, 1, 1, kTop, 0x42,
       {{w_query_floor_flag, 1}, {w_query_block_mark, 0}}},
      {"marked platform, an object's point", 0x4A5D, 0x42, kPoint, kObject, 0x24, 0, {}, 1, 1, kTop, 0x42,
       {{w_query_floor_flag, 0}, {w_query_block_mark, 1}}},
  };
  // Each case sets up its own machine, so the order of the rows does not matter.
  for (const Case& t : cases) run_case(t);
}

// The chain record naming the queried block with its old code.
std::vector<ByteAt> recorded(uint8_t old_code) {
  // What a chain block must leave behind: the cell's bank and address, and the code it had before
  // the change. The old code includes bit 7, so 0x85 is recorded as 0x85 although the block
  // becomes 0xF8.
  return {{w_chain_sram_bank, kBlockBank},
          {w_chain_map_addr, kPage},
          {w_chain_map_addr + 1, kColumn},
          {w_block_chain_old, old_code}};
}
// The fixture's filler is still in place, so the handler wrote no record. Breakable blocks that
// belong to no chain are checked with this even when they do break.
const std::vector<ByteAt> kNotRecorded = {
    {w_chain_sram_bank, 0x5A}, {w_chain_map_addr, 0x5A}, {w_block_chain_old, 0x5A}};

// A chain block takes its new code from B and keeps bit 7: 0x85 becomes 0x78 | 0x80 = 0xF8. The
// direction goes into the low bits of w_chain_state. With 0x28 there, bit 3 set and no direction
// yet, the block at 4AD9 joins with direction 3 and leaves 0x2B, even for an object's ground
// query. With 0x0A a direction is already pending, and the block stays whole.
TEST(TileBehaviours, ChainAndBreakableBlocks) {
  // The groups differ in what the breaking query gets back. A chain block that breaks under the
  // head is still solid for that query, while one broken by a wall query in a status mode lets it
  // pass. Player-breakable blocks answer 0 and leave the point alone when they break, and 1 when
  // they do not. The form-breakable ones need form phase 2, as phase 1 leaves them whole, and an
  // object cannot break them with a point test.
  const Case cases[] = {
      // 20:4A7E: direction 1, B = 0x78.
      {"head query breaks, bit 7 kept", 0x4A7E, 0x85, kHead, kPlayer, kY3, 0, {}, 1, 1, kTop, 0xF8,
       with(recorded(0x85), {{w_chain_state, 1}, {w_object_halt, 1}})},
      {"ground query never breaks", 0x4A7E, 0x05, kGround, kPlayer, kY3, 0, {}, 1, 1, kTop, 0x05,
       {{w_chain_state, 0}, {w_object_halt, 0}}},
      {"body query never breaks", 0x4A7E, 0x05, kBody, kPlayer, kY3, 0, {}, 1, 1, kTop, 0x05, {{w_chain_state, 0}}},
      {"wall query without a status", 0x4A7E, 0x05, kWall, kPlayer, kY3, 0, {}, 1, 1, kTop, 0x05, {{w_chain_state, 0}}},
      {"wall query in a status mode: passable", 0x4B6E, 0x06, kWall, kPlayer, kY3, 0, {{w_player_attack_mode, 1}},
       0, 0, kY, 0x78, with(recorded(0x06), {{w_chain_state, 2}, {w_object_halt, 1}})},
      {"without break permission", 0x4A7E, 0x05, kPoint, kPlayer, kY3, 0, {{w_query_break, 0}}, 1, 1, kTop, 0x05,
       {{w_chain_state, 0}}},
      {"break lock", 0x4A7E, 0x05, kPoint, kPlayer, kY3, 0, {{w_block_break_lock, 1}}, 1, 1, kTop, 0x05,
       {{w_chain_state, 0}}},
      {"a chain step pending", 0x4A7E, 0x05, kPoint, kPlayer, kY3, 0, {{w_chain_state, 0x0A}}, 1, 1, kTop, 0x05,
       {{w_chain_state, 0x0A}}},
      {"the running chain joins, own direction", 0x4AD9, 0x05, kGround, kObject, kY3, 0, {{w_chain_state, 0x28}},
       1, 1, kTop, 0x7A, with(recorded(0x05), {{w_chain_state, 0x2B}, {w_object_halt, 0}})},
      // 20:4C29, the breakable block.
      {"breakable, head without an action", 0x4C29, 0x07, kHead, kPlayer, kY3, 0, {}, 1, 1, kTop, 0x07,
       kNotRecorded},
      {"breakable, head while acting", 0x4C29, 0x87, kHead, kPlayer, kY3, 0, {{w_player_action, 1}}, 1, 1, kTop, 0xF8,
       kNotRecorded},
      {"breakable, reached by a chain", 0x4C29, 0x07, kGround, kObject, kY3, 0,
       {{w_chain_state, 0x30}, {w_query_break, 0}},
       1, 1, kTop, 0x78, with(kNotRecorded, {{w_chain_state, 0x30}})},
      // 20:4CEF (B = 0x78) and the groups of 15.109's breakable blocks.
      {"player-breakable, point test", 0x4CEF, 0x88, kPoint, kPlayer, kY3, 0, {}, 0, 0, kY, 0xF8, kNotRecorded},
      {"player-breakable, head without a move", 0x4CEF, 0x08, kHead, kPlayer, kY3, 0, {}, 1, 1, kTop, 0x08, {}},
      {"player-breakable, head while rising", 0x4D03, 0x08, kHead, kPlayer, kY3, 0, {{w_form_c4_active, 1}}, 0, 0, kY,
       0x7D, {}},
      {"player-breakable, wall in a status mode", 0x4CE7, 0x22, kWall, kPlayer, kY3, 0, {{w_player_attack_mode, 1}},
       0, 0, kY, 0x61, {}},
      {"player-breakable, feet", 0x4CEF, 0x08, kFeet, kPlayer, kY3, 0, {}, 1, 1, kTop, 0x08, {}},
      {"player-breakable, break lock", 0x4CEF, 0x08, kPoint, kPlayer, kY3, 0, {{w_block_break_lock, 1}}, 1, 1, kTop,
       0x08, {}},
      {"form-breakable, form phase 1", 0x4D6B, 0x11, kGround, kPlayer, kY3, 0, {{w_player_a0_form_phase, 1}}, 1, 1,
       kTop, 0x11,
       {}},
      {"form-breakable, form phase 2", 0x4D6B, 0x11, kGround, kPlayer, kY3, 0, {{w_player_a0_form_phase, 2}}, 0, 0, kY,
       0x78,
       {}},
      {"form-breakable, the other form's point test", 0x4D73, 0x11, kPoint, kPlayer, kY3, 0, {{w_form_flag_22, 1}},
       1, 1, kTop, 0x7A, {}},
      {"form-breakable, an object", 0x4D6B, 0x11, kPoint, kObject, kY3, 0, {{w_player_a0_form_phase, 2}}, 1, 1, kTop,
       0x11,
       {}},
      {"object-breakable off screen: the sound", 0x4D9C, 0x0A, kPoint, kObject, kY3, 0, {}, 0, 0, kY, 0x78,
       {{h_sfx_request, 0x00}, {h_sfx_request + 1, 0x06}}},
      {"object-breakable, no breaking query", 0x4D9C, 0x0A, kPoint, kPlayer, kY3, 0, {{w_query_breaks_blocks, 0}},
       1, 1, kTop, 0x0A, {}},
  };
  // Runs the table in order; a failing case does not stop the ones after it.
  for (const Case& t : cases) run_case(t);
}

// A collected block adds one in decimal, 01 23 to 01 24. At 09 99 the counter stays, but the block
// still goes and the sound is still requested. Water sets w_query_special_flag, and
// w_inside_block_flag only when the player's body is in it. An object in water gets A = 0 with no
// verdict stored, which is why those rows have kKept and false. The surface carries a ground probe
// one row down, but not two.
TEST(TileBehaviours, CollectablesWaterAndExits) {
  // The exits and doors pass their queries and act through flags: a non-zero w_tile_event appears
  // for the player, while an object's query leaves it 0. A door needs Up, bit 6 of the buttons, as
  // newly pressed; held alone, or pressed while w_player_action is set, it does nothing. Code 0x73
  // sets w_progress_flags to 1 and code 0x71 sets it to 2.
  const Case cases[] = {
      {"collected by a head probe", 0x4E29, 0x80, kHead, kPlayer, kY3, 0, {}, 0, 0, kY, 0xF8,
       {{w_bcd_counter3, 0x01}, {w_bcd_counter3 + 1, 0x24}, {h_sfx_request + 1, 0x0A}}},
      {"collected at 999", 0x4E3D, 0x61, kBody, kPlayer, kY3, 0, {{w_bcd_counter3, 0x09}, {w_bcd_counter3 + 1, 0x99}},
       0, 0, kY, 0x7D, {{w_bcd_counter3, 0x09}, {w_bcd_counter3 + 1, 0x99}, {h_sfx_request + 1, 0x0A}}},
      {"an object passes a collectable", 0x4E29, 0x20, kPoint, kObject, kY3, 0, {}, 0, 0, kY, 0x20,
       {{w_bcd_counter3 + 1, 0x23}}},
      {"in water, an object: water", 0x4E5B, 0x70, kPoint, kObject, kY3, 0, {}, 0, kKept, kY, 0x70,
       {{w_query_special_flag, 1}}, false},
      {"in water, the player's body", 0x4E6F, 0x1A, kBody, kPlayer, kY3, 0, {}, 0, 0, kY, 0x7D,
       {{w_query_special_flag, 1}, {w_inside_block_flag, 1}, {w_bcd_counter3 + 1, 0x24}}},
      // 20:4E8A, water, and the currents and the surface.
      {"water, an object: at once, no tail", 0x4E8A, 0x21, kPoint, kObject, kY3, 0, {}, 0, kKept, kY, 0x21,
       {{w_query_special_flag, 1}, {w_inside_block_flag, 0}}, false},
      {"water, the player's ground probe", 0x4E8A, 0x21, kGround, kPlayer, kY3, 0, {}, 0, 0, kY, 0x21,
       {{w_query_special_flag, 1}, {w_inside_block_flag, 0}}},
      {"water, the player's body", 0x4E8A, 0x21, kBody, kPlayer, kY3, 0, {}, 0, 0, kY, 0x21,
       {{w_inside_block_flag, 1}}},
      {"current left, a wall probe: plain water", 0x511F, 0x02, kWall, kPlayer, kY3, 0, {}, 0, 0, kY, 0x02,
       {{w_push_request, 0}, {w_query_special_flag, 1}}},
      {"current left, an object's body query", 0x511F, 0x02, kBody, kObject, kY3, 0, {}, 0, kKept, kY, 0x02,
       {{w_push_request, 0x02}}, false},
      {"current up, the player's body", 0x50FF, 0x2D, kBody, kPlayer, kY3, 0, {}, 0, 0, kY, 0x2D,
       {{w_push_request, 0x04}, {w_inside_block_flag, 1}}},
      {"current right, the player's body", 0x512F, 0x2D, kBody, kPlayer, kY3, 0, {}, 0, 0, kY, 0x2D,
       {{w_push_request, 0x01}}},
      {"surface, ground 1 row down", 0x517E, 0x54, kGround, kPlayer, 0x21, 0, {}, 1, 1, kTop, 0x54,
       {{w_query_special_flag, 1}}},
      {"surface, ground 2 rows down", 0x517E, 0x54, kGround, kPlayer, 0x22, 0, {}, 0, 0, 0x0122, 0x54,
       {{w_query_special_flag, 1}}},
      {"surface, head at the top", 0x517E, 0x54, kHead, kPlayer, 0x20, 0, {}, 0, 0, kTop, 0x54,
       {{w_query_special_flag, 1}}},
      {"surface, a point test: the platform", 0x517E, 0x54, kPoint, kObject, 0x24, 0, {}, 1, 1, kTop, 0x54,
       {{w_query_special_flag, 1}, {w_query_block_mark, 1}}},
      // Exits and doors.
      {"exit option, a wall probe", 0x4EDB, 0x35, kWall, kPlayer, kY3, 0, {}, 0, 0, kY, 0x35,
       {{w_exit_alt_graphics, 0}, {w_tile_event, 0}}},
      {"exit option, the body", 0x4ECD, 0x6F, kBody, kPlayer, kY3, 0, {{w_exit_alt_graphics, 0}}, 0, 0, kY, 0x6F,
       {{w_exit_alt_graphics, 1}, {w_tile_event, 0x41}}},
      {"exit option, an object", 0x4EF6, 0x5F, kBody, kObject, kY3, 0, {}, 0, 0, kY, 0x5F,
       {{w_exit_alt_graphics, 1}, {w_tile_event, 0}}},
      {"exit on any probe, the ground", 0x4EA7, 0x6E, kGround, kPlayer, kY3, 0, {}, 0, 0, kY, 0x6E,
       {{w_tile_event, 0xD1}, {w_exit_restore_view, 0}}},
      {"exit on any probe, an object", 0x4EBA, 0x75, kBody, kObject, kY3, 0, {}, 0, 0, kY, 0x75,
       {{w_tile_event, 0}, {w_exit_restore_view, 0}}},
      {"door, Up newly pressed", 0x4F3A, 0x73, kBody, kPlayer, kY3, 0, {{w_joy_pressed, 0x40}}, 0, 0, kY, 0x73,
       {{w_progress_flags, 1}}},
      {"door, Up only held", 0x4F60, 0x73, kBody, kPlayer, kY3, 0, {{w_joy_held, 0x40}}, 0, 0, kY, 0x73,
       {{w_progress_flags, 0}}},
      {"door while acting", 0x4F60, 0x73, kBody, kPlayer, kY3, 0, {{w_joy_pressed, 0x40}, {w_player_action, 1}}, 0, 0,
       kY,
       0x73, {{w_progress_flags, 0}}},
      {"door, the second kind", 0x4F60, 0x71, kBody, kPlayer, kY3, 0, {{w_joy_pressed, 0x40}}, 0, 0, kY, 0x71,
       {{w_progress_flags, 2}}},
      {"underwater exit, a wall probe: water", 0x4F86, 0x70, kWall, kPlayer, kY3, 0, {}, 0, 0, kY, 0x70,
       {{w_query_special_flag, 1}, {w_tile_event, 0}}},
      {"underwater exit, the body", 0x4F86, 0x70, kBody, kPlayer, kY3, 0, {}, 0, 0, kY, 0x70,
       {{w_inside_block_flag, 1}, {w_tile_event, 0x51}, {w_query_special_flag, 0}}},
      {"return exit, the body", 0x4FBE, 0x6D, kBody, kPlayer, kY3, 0, {{w_exit_restore_view, 0}}, 0, 0, kY, 0x6D,
       {{w_exit_restore_view, 1}, {w_tile_event, 0x01}}},
      {"underwater return exit, the body", 0x4FDA, 0x70, kBody, kPlayer, kY3, 0, {{w_exit_restore_view, 0}}, 0, 0, kY,
       0x70, {{w_exit_restore_view, 1}, {w_inside_block_flag, 1}, {w_tile_event, 0x11}}},
      {"underwater return exit, an object", 0x4FDA, 0x70, kPoint, kObject, kY3, 0, {}, 0, 0, kY, 0x70,
       {{w_query_special_flag, 0}, {w_tile_event, 0}}},
  };
  // The rows for water and for exits share this loop, because run_case itself chooses between the
  // two kinds of return by the case's tail.
  for (const Case& t : cases) run_case(t);
}

// Three blocks throw the player back: 51A6 is solid, 5236 is passable, and 52C6 passes as water. A
// class-2 form is only turned around, and the last two then answer as solid. In a class-1 form the
// state becomes 0x98 and w_player_next_routine names the routine to follow, 00:2535 on land or
// 00:09C0 in water. On 51A6, a running flash timer or state 0x15 prevents the throw; 52C6 still
// throws in state 0x15.
TEST(TileBehaviours, BounceSwitchFormAndTouchBlocks) {
  // Turned around, the animation restarted (the form's end transition then
  // sets frames of its own).
  const std::vector<ByteAt> turned = {{w_player_facing, 0},           {w_player_frame, 0x1D},
                                      {w_player_anim_counter, 0},     {w_player_anim_counter + 1, 0},
                                      {w_player_state_counter, 0},    {w_player_anim_table, 0x42},
                                      {w_player_anim_table + 1, 0xFD}};
  // The switch block changes bit 3 of its code at each head strike by the player: 0x60 becomes
  // 0x68, and 0xE8 becomes 0xE0 with bit 7 kept. The request and the state change with it, 0 to 1
  // and back. Touch blocks always let the asker through. The player starts a chain without
  // changing the block, while a block that joins a running one is rewritten: state 0x18 becomes
  // 0x1C, direction 4, and code 0x80 becomes 0xFA.
  const Case cases[] = {
      {"bounce-back, an object", 0x51A6, 0x1C, kWall, kObject, kY3, 0, {}, 1, 1, kTop, 0x1C, {{w_player_facing, 1}}},
      {"bounce-back, the player: thrown back", 0x51A6, 0x1C, kHead, kPlayer, kY3, 0, {{w_player_anim_counter, 5}}, 1, 1,
       kTop, 0x1C, with(turned, {{w_player_state, 0x09}, {w_player_flash_timer, 1}})},
      {"bounce-back in a class-2 form: turned only", 0x51A6, 0x1C, kGround, kPlayer, kY3, 0, {{w_form_class, 2}},
       1, 1, kTop, 0x1C, with(turned, {{w_player_flash_timer, 0}, {w_player_state, 0x01}, {h_sfx_request + 1, 0x14}})},
      {"bounce-back in a class-1 form: the form ends first", 0x51A6, 0x1C, kWall, kPlayer, kY3, 0,
       {{w_form_class, 1}}, 1, 1, kTop, 0x1C,
       {{w_player_facing, 0}, {w_player_next_routine, 0x25}, {w_player_next_routine + 1, 0x35}, {w_player_state, 0x98},
        {h_sfx_request + 1, 0x13}}},
      {"bounce-back while flashing", 0x51A6, 0x1C, kWall, kPlayer, kY3, 0, {{w_player_flash_timer, 3}}, 1, 1, kTop,
       0x1C,
       {{w_player_facing, 1}}},
      {"bounce-back in state 0x15", 0x51A6, 0x1C, kWall, kPlayer, kY3, 0, {{w_player_state, 0x15}}, 1, 1, kTop, 0x1C,
       {{w_player_facing, 1}}},
      {"passable bounce-back, an object", 0x5236, 0x1A, kBody, kObject, kY3, 0, {}, 0, 0, kY, 0x1A, {}},
      {"passable bounce-back, the player", 0x5236, 0x1A, kWall, kPlayer, kY3, 0, {}, 0, 0, kY, 0x1A,
       with(turned, {{w_player_state, 0x09}, {w_player_flash_timer, 1}})},
      {"passable bounce-back in a class-2 form: solid", 0x5236, 0x1A, kWall, kPlayer, kY3, 0, {{w_form_class, 2}},
       1, 1, kTop, 0x1A, turned},
      {"bounce-back in water, state 0x15", 0x52C6, 0x2C, kWall, kPlayer, kY3, 0, {{w_player_state, 0x15}}, 0, 0, kY,
       0x2C, with(turned, {{w_player_state, 0x23}, {w_player_flash_timer, 1}, {w_query_special_flag, 1}})},
      {"bounce-back in water, a class-1 form", 0x52C6, 0x2C, kHead, kPlayer, kY3, 0, {{w_form_class, 1}}, 0, 0, kY,
       0x2C, {{w_player_facing, 0}, {w_player_next_routine, 0x09}, {w_player_next_routine + 1, 0xC0},
              {w_player_state, 0x98}, {w_query_special_flag, 1}}},
      {"bounce-back in water, a class-2 form: solid", 0x52C6, 0x2C, kWall, kPlayer, kY3, 0, {{w_form_class, 2}},
       1, 1, kTop, 0x2C, with(turned, {{w_query_special_flag, 0}})},
      {"bounce-back in water, an object: water", 0x52C6, 0x2C, kWall, kObject, kY3, 0, {}, 0, kKept, kY, 0x2C,
       {{w_query_special_flag, 1}, {w_player_facing, 1}}, false},
      {"form block outside the slow form", 0x53BB, 0x32, kWall, kPlayer, kY3, 0, {}, 0, 0, kY, 0x32,
       {{w_player_state, 0x01}}},
      {"form block in the slow form", 0x53BB, 0x32, kFeet, kPlayer, kY3, 0, {{w_form_bc_active, 1}}, 0, 0, kY, 0x32,
       {{w_player_state, 0xC3}, {w_player_anim_table, 0x62}, {w_player_anim_table + 1, 0x93}, {w_player_frame, 3},
        {w_object_pass_hold, 1}}},
      // 20:4FFB, the switch block.
      {"switch, the head: flipped", 0x4FFB, 0x60, kHead, kPlayer, kY3, 0, {}, 1, 1, kTop, 0x68,
       {{w_switch_old_block, 0x60}, {w_switch_request, 1}, {w_switch_state, 1}, {h_sfx_request + 1, 0x5D},
        {w_effect_timer, 0x10}}},
      {"switch with bit 7, a second strike", 0x4FFB, 0xE8, kHead, kPlayer, kY3, 0,
       {{w_switch_request, 1}, {w_switch_state, 1}}, 1, 1, kTop, 0xE0,
       {{w_switch_old_block, 0xE8}, {w_switch_request, 0}, {w_switch_state, 0}}},
      {"switch, a wall probe", 0x4FFB, 0x60, kWall, kPlayer, kY3, 0, {}, 1, 1, kTop, 0x60, {{w_switch_request, 0}}},
      {"switch, an object's head query", 0x4FFB, 0x60, kHead, kObject, kY3, 0, {}, 1, 1, kTop, 0x60,
       {{w_switch_state, 0}}},
      // Touch chain blocks.
      {"touch chain, an object", 0x540C, 0x08, kWall, kObject, kY3, 0, {}, 0, 0, kY, 0x08,
       with(kNotRecorded, {{w_chain_state, 0}, {w_object_halt, 0}})},
      {"touch chain, a step pending", 0x54D7, 0x00, kWall, kPlayer, kY3, 0, {{w_chain_state, 0x0B}}, 0, 0, kY, 0x00,
       with(kNotRecorded, {{w_chain_state, 0x0B}})},
      {"touch chain, the player starts it", 0x54A3, 0x81, kGround, kPlayer, kY3, 0, {}, 0, 0, kY, 0x81,
       with(recorded(0x81), {{w_chain_state, 2}, {w_object_halt, 1}})},
      {"touch chain joining, direction 4", 0x54CF, 0x80, kWall, kObject, kY3, 0, {{w_chain_state, 0x18}}, 0, 0, kY,
       0xFA,
       with(recorded(0x80), {{w_chain_state, 0x1C}, {w_bcd_counter3 + 1, 0x23}})},
  };
  // This loop runs on the colour model, the default of run_case; the one case that depends on the
  // model is repeated below.
  for (const Case& t : cases) run_case(t);
  // Index 1 is the row in which the player is thrown back by the solid block. Inserting a row
  // before it would silently pick another case.
  Case monochrome = cases[1];
  // On the monochrome model the animation table is at 0x42BD instead of 0x42FD. Assigning the list
  // drops the other expected bytes, but run_case still compares A, the verdict, the point, the map
  // byte and the tail's work.
  monochrome.expected = {{w_player_anim_table, 0x42}, {w_player_anim_table + 1, 0xBD}};
  run_case(monochrome, QV_TEST_MONOCHROME);
}

// The reaction blocks start a reaction (state 0x2D on the ground, 0x2C in the
// air) on a body query of an uncrouched player not yet in one, whoever asks;
// every query clears the effect timer and the breaking. The state-0x34 block
// and the push blocks act on the player's ground and feet probes only.
TEST(TileBehaviours, ReactionState34AndPushBlocks) {
  // Values chosen so that each effect can be seen: the timer and w_fall_attack start non-zero
  // because they are to be cleared, the flags to be set start at 0, and 0x33 and 7 are replaced
  // only if the player's attribute and sub-mode are really written.
  const std::vector<ByteAt> dirty = {{w_effect_timer, 5},       {w_fall_attack, 1},    {w_current_dir, 0},
                                     {w_player_carried, 0},     {w_player_crouch, 0},  {w_ground_drift, 0},
                                     {w_ground_drift_seen, 0},  {w_slow_floor_hit, 0}, {w_slow_floor_latch, 0},
                                     {w_alt_tileset_active, 0}, {w_player_attr, 0x33}, {h_player_submode, 7}};
  // Common to the reaction rows, including the wall probe and the crouched player, for which no
  // reaction starts: the clearing does not depend on the reaction.
  const std::vector<ByteAt> cleared = {{w_effect_timer, 0}, {w_fall_attack, 0}};
  // The kind left in w_current_dir is the lock: a 1 from before keeps 505F from writing its 2 and
  // from changing the state. For the state-0x34 block the lock is w_slow_floor_latch. The first
  // feet probe sets it and changes the state; with it set, a later probe raises w_slow_floor_hit
  // alone. In a form neither is touched. Of the push blocks, 513F writes drift 2 and 5159 drift 1.
  const Case cases[] = {
      {"reaction 1, the body on the ground", 0x503A, 0x56, kBody, kPlayer, kY3, 0, dirty, 0, 0, kY, 0x56,
       with(cleared, {{w_current_dir, 1}, {w_player_carried, 1}, {h_player_submode, 0}, {w_player_state, 0x2D}})},
      {"reaction 2, the body in the air", 0x505F, 0x2B, kBody, kPlayer, kY3, 0, with(dirty, {{w_player_action, 1}}), 0,
       0,
       kY, 0x2B, with(cleared, {{w_current_dir, 2}, {w_player_carried, 1}, {w_player_state, 0x2C}})},
      {"reaction, an object's body query", 0x503A, 0x56, kBody, kObject, kY3, 0, dirty, 0, 0, kY, 0x56,
       with(cleared, {{w_current_dir, 1}, {w_player_carried, 1}, {w_player_state, 0x2D}})},
      {"reaction, a wall probe", 0x503A, 0x56, kWall, kPlayer, kY3, 0, dirty, 0, 0, kY, 0x56,
       with(cleared, {{w_current_dir, 0}, {w_player_carried, 0}, {w_player_state, 0x01}})},
      {"reaction, crouched", 0x505F, 0x2B, kBody, kPlayer, kY3, 0, with(dirty, {{w_player_crouch, 1}}), 0, 0, kY, 0x2B,
       with(cleared, {{w_current_dir, 0}, {w_player_state, 0x01}})},
      {"reaction, a kind left from before", 0x505F, 0x2B, kBody, kPlayer, kY3, 0, with(dirty, {{w_current_dir, 1}}), 0,
       0,
       kY, 0x2B, with(cleared, {{w_current_dir, 1}, {w_player_carried, 0}, {w_player_state, 0x01}})},
      {"state 0x34, the feet", 0x50B8, 0x57, kFeet, kPlayer, kY3, 0, with(dirty, {{w_player_charge_timer, 3}}), 1, 1,
       kTop,
       0x57, {{w_slow_floor_hit, 1}, {w_slow_floor_latch, 1}, {h_player_submode, 0}, {w_player_charge_timer, 0},
              {w_player_attr, 2}, {w_player_state, 0x34}}},
      {"state 0x34, started before", 0x50B8, 0x57, kGround, kPlayer, kY3, 0, with(dirty, {{w_slow_floor_latch, 1}}), 1,
       1,
       kTop, 0x57, {{w_slow_floor_hit, 1}, {w_player_attr, 0x33}, {w_player_state, 0x01}}},
      {"state 0x34 in a form", 0x50B8, 0x57, kFeet, kPlayer, kY3, 0, with(dirty, {{w_alt_tileset_active, 1}}), 1, 1,
       kTop, 0x57,
       {{w_slow_floor_hit, 0}, {w_slow_floor_latch, 0}, {w_player_state, 0x01}}},
      {"state 0x34, the head", 0x50B8, 0x57, kHead, kPlayer, kY3, 0, dirty, 1, 1, kTop, 0x57,
       {{w_slow_floor_hit, 0}, {w_player_state, 0x01}}},
      {"push left, the feet", 0x513F, 0x5E, kFeet, kPlayer, kY3, 0, dirty, 1, 1, kTop, 0x5E,
       {{w_ground_drift, 2}, {w_ground_drift_seen, 1}}},
      {"push right, a ground probe", 0x5159, 0x5F, kGround, kPlayer, kY3, 0, dirty, 1, 1, kTop, 0x5F,
       {{w_ground_drift, 1}, {w_ground_drift_seen, 1}}},
      {"push, a wall probe", 0x5159, 0x5F, kWall, kPlayer, kY3, 0, dirty, 1, 1, kTop, 0x5F,
       {{w_ground_drift, 0}, {w_ground_drift_seen, 0}}},
      {"push, an object", 0x513F, 0x5E, kFeet, kObject, kY3, 0, dirty, 1, 1, kTop, 0x5E,
       {{w_ground_drift, 0}, {w_ground_drift_seen, 0}}},
  };
  // The rows build on copies of dirty, so the additions of one case never reach the next.
  for (const Case& t : cases) run_case(t);
  // Index 6 is the row in which the feet first meet the state-0x34 block, so it depends on the
  // order of the table. The attribute written is 0 on the monochrome model and 2 on the colour
  // one, while the state is 0x34 on both.
  Case monochrome = cases[6];
  monochrome.expected = {{w_player_attr, 0}, {w_player_state, 0x34}};
  run_case(monochrome, QV_TEST_MONOCHROME);
}

// A running chain through five direction-1 touch blocks, each queried as the
// chain driver queries the next block (its phase bit set, the direction bits
// cleared): 10 each, with sound effect 0x2A each time; the touched first block
// keeps its code and adds nothing.
TEST(TileBehaviours, TouchChainThroughFiveBlocks) {
  // The counter starts at 0, not at the fixture's 123, so that its value after the chain is the
  // sum of what the blocks have added.
  const Case touch{"touched", 0x540C, 0x08, kWall, kPlayer, kY3, 0, {{w_bcd_counter3, 0}, {w_bcd_counter3 + 1, 0}},
                   0, 0, kY, 0x08, {{w_chain_state, 1}, {w_object_halt, 1}, {w_bcd_counter3 + 1, 0}}};
  // run_case cannot be used here, because the queries that follow must continue on the machine the
  // first touch has left. Each engine therefore runs the whole chain by itself and is held to the
  // same numbers.
  for (Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    SCOPED_TRACE(engine == Engine::dispatcher ? "dispatcher" : "interpreter");
    QVContextPtr ctx = run_routine(QV_TEST_COLOUR, touch.handler, engine, [&](QVContext* c) { query_fixture(c, touch); });
    QVContext* c = ctx.get();
    expect_bytes(c, touch.expected);
    // Columns 0x15 to 0x19 on the same page; the touched block at 0x14 is not queried again.
    for (uint8_t column = kColumn + 1; column <= kColumn + 5; ++column) {
      SCOPED_TRACE(int(column));
      block_at(c, column) = 0x08;
      // Needed before each query: the result tail of the previous one has mapped bank 0, and the
      // address still names the previous column.
      map_queried_block(c, column);
      // Keeps the upper bits, clears the direction and sets bit 3. The touch left 0x01, which
      // becomes 0x08, and the handler adds its direction 1 to give 0x09; in the next rounds 0x09
      // becomes 0x08 again.
      memory(c, w_chain_state) = uint8_t((memory(c, w_chain_state) & 0xF8) | 0x08);
      // From here on an object asks. An object cannot start a touch chain, so a rewritten block
      // proves that it joined the running one through the chain's state.
      memory(c, w_probe_result) = kObject;
      // Cleared for each block, or the sound number from the block before would satisfy the check.
      put(c, h_sfx_request, {0x00, 0x00});
      call_routine(c, touch.handler, engine);
      EXPECT_EQ(block_at(c, column), 0x78);
      // The recorded column has to follow the chain, as it names the block that joined last.
      expect_bytes(c, {{w_chain_state, 0x09}, {w_chain_map_addr + 1, column}, {h_sfx_request + 1, 0x2A}});
    }
    // Five blocks at 10 each make 50, stored as the decimal digits 00 50 and not as 0x32.
    expect_bytes(c, {{w_bcd_counter3, 0x00}, {w_bcd_counter3 + 1, 0x50}});
    EXPECT_EQ(block_at(c), 0x08) << "the first block keeps its code";
  }
}

// Addresses that other parts of the cartridge name inside the handlers, and
// what starts there; the entries of each group.
TEST(TileBehaviours, AddressesOthersRelyOn) {
  // First bytes of instructions: ld a with a constant, the store of A to a fixed address, the load
  // of A from one, call, jp and ld b with a constant.
  constexpr uint8_t kLdA = 0x3E, kStore = 0xEA, kLoad = 0xFA, kCall = 0xCD, kJump = 0xC3, kLdB = 0x06;
  constexpr uint8_t kJr = 0x18, kLdHl = 0x21;
  // A row gives the handler's entry, an address inside it, the opcode that has to stand at that
  // address and what relies on it. Moving code within a handler breaks a row even if the handler
  // still behaves the same.
  expect_fixed_instructions(
      {
          {0x4800, 0x4844, kStore, "gentle rising right: w_slope_kind = 1"},
          {0x4899, 0x48EA, kStore, "gentle rising left: 2"},
          {0x493A, 0x4998, kStore, "steep rising right: 0x11"},
          {0x49A7, 0x4A01, kStore, "steep rising left: 0x12"},
          {0x4A33, 0x4A3A, kLdA, "the objects' platform sets w_query_platform"},
          {0x4A33, 0x4A3C, kStore, "its store"},
          {0x4A5D, 0x4A70, kJr, "the chain blocks' range"},
          {0x4B36, 0x4B5C, kCall, "debris after a recorded change"},
          {0x4C83, 0x4CAE, kCall, "debris after a change that halts the objects"},
          {0x4CBB, 0x4CE1, kCall, "debris after a passable change"},
          {0x4DAA, 0x4DC9, kCall, "debris of the object-breakables"},
          {0x4FBE, 0x4FCD, kLdA, "the return exit sets w_exit_restore_view"},
          {0x4FDA, 0x4FE9, kLdA, "the underwater return exit sets it"},
          {0x4FFB, 0x5032, kLdB, "the switch's shake of 0x10 frames"},
          {0x517E, 0x5196, kLdA, "the surface marks water, point test"},
          {0x517E, 0x519E, kLdA, "the surface marks water, ground"},
          {0x51A6, 0x5210, kLoad, "the form class, solid bounce-back"},
          {0x51A6, 0x5216, kCall, "its throw back through 00:2535"},
          {0x5236, 0x52A0, kLoad, "the form class, passable bounce-back"},
          {0x5236, 0x52A6, kCall, "its throw back"},
          {0x52C6, 0x531E, kLoad, "the form class, bounce-back in water"},
          {0x52C6, 0x5324, kCall, "its throw back through 00:09C0"},
          {0x5352, 0x5397, kCall, "the spawning block's spawn"},
          {0x5352, 0x53AE, kLdA, "its sub-mode 1"},
          {0x5352, 0x53B2, kCall, "its state change through 00:09D4"},
          {0x53BB, 0x53C9, kCall, "the form block's call of 20:53CF"},
          {0x53BB, 0x53CC, kJump, "the form block's last jump"},
          {0x540E, 0x5464, kLdHl, "the touch chain's join"},
          {0x54D9, 0x54FE, kLdHl, "the touch chain's start"},
      },
      kBank20);
  // The jump checked above starts at 0x53CC, so 0x53CD holds the low byte of its target. Entered
  // at that address, the byte is executed as an opcode, 0xAB being xor e, so the jump's target
  // cannot be changed without changing that instruction.
  EXPECT_EQ(rom_byte(kBank20, 0x53CD), 0xAB) << "the jump's operand that 20:53CD decodes";
  // A group is a row of small entries, four bytes apart, that differ only in the code they load
  // into B before they meet in shared code.
  struct Group {
    uint16_t first;
    std::vector<uint8_t> codes;
  };
  // The chain groups begin with 0x79 and end with 0x78, unlike the ascending order of the others,
  // so the position in the group must not be taken for the code's offset from 0x78.
  const std::vector<uint8_t> chain = {0x79, 0x7A, 0x7B, 0x78}, six = {0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D};
  const std::vector<uint8_t> four = {0x78, 0x79, 0x7A, 0x7B};
  // The number of codes is also the number of entries checked. The group at 0x4CE7 has eight, its
  // two codes 0x61 and 0x62 standing before the usual six.
  for (const Group& g : {Group{0x4A72, chain}, Group{0x4AD5, chain}, Group{0x4B62, chain}, Group{0x4BC6, chain},
                         Group{0x4C29, six}, Group{0x4CE7, {0x61, 0x62, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D}},
                         Group{0x4D4D, four}, Group{0x4D6B, four}, Group{0x4D9C, four}, Group{0x4E29, six},
                         Group{0x4E5B, six}, Group{0x5344, {0x79, 0x7A, 0x7B, 0x78}}, Group{0x5400, chain},
                         Group{0x5433, chain}, Group{0x5497, chain}, Group{0x54CB, chain}}) {
    for (size_t i = 0; i < g.codes.size(); ++i) {
      // Four bytes are a two-byte ld b and a two-byte jr. In the group at 0x4A72 the fourth entry
      // is 0x4A72 + 12 = 0x4A7E, which loads 0x78.
      const uint16_t entry = uint16_t(g.first + 4 * i);
      SCOPED_TRACE(testing::Message() << std::hex << entry);
      EXPECT_EQ(rom_byte(kBank20, entry), kLdB);
      EXPECT_EQ(rom_byte(kBank20, entry + 1), g.codes[i]);
      // The last entry needs no jump, as the shared code follows it directly. In the group at
      // 0x5400 it stands at 0x540C, and its two bytes lead to 0x540E.
      if (i + 1 < g.codes.size()) {
        EXPECT_EQ(rom_byte(kBank20, entry + 2), kJr);
      }
    }
  }
}

}  // namespace
