// The tile behaviours of bank 20, each entered as the dispatch leaves it: the
// block's cartridge-RAM bank mapped, the query record in RAM. One table runs
// every handler over the query modes and askers and checks the verdict in A
// and w_query_verdict, the query point, the flags and the map byte; further
// tests follow a chain of touch blocks and pin the addresses other parts of
// the cartridge rely on.

#include "support/code_layout.h"
#include "support/fixtures.h"

namespace {

// Bank numbers in this test are hexadecimal, so the 20 in an address such as 20:495E means ROM
// bank 0x20.
constexpr uint8_t kBank20 = 0x20;
// The query point takes four bytes from 0xFFA5, high byte first: Y in 0xFFA5 and 0xFFA6, X in
// 0xFFA7 and 0xFFA8. Only the Y half is compared after a run.
constexpr uint16_t kQueryY = 0xFFA5, kSramBank = 0xFFA3;
constexpr uint16_t kMapAddr = 0xC644, kQueryBank = 0xC68A, kMode = 0xC671, kAsker = 0xC689;
constexpr uint16_t kVerdict = 0xC65A, kBreak = 0xC680, kObjectBreaks = 0xC60A;
constexpr uint16_t kSlopeKind = 0xC686, kOffsetY = 0xC658, kOffsetX = 0xC659, kPlatform = 0xC6A0;
constexpr uint16_t kFloorFlag = 0xC6F4, kWaterFlag = 0xC6E8, kInside = 0xC697, kCurrent = 0xC634;
// The low three bits of the chain byte hold the direction of a step waiting to be carried out; the
// bits above them survive when a block joins, as in 0x28 becoming 0x2B for direction 3. The record
// behind it is the block's RAM bank, its address with the page first, and at 0xC695 the code it
// had before the change.
constexpr uint16_t kChain = 0xC690, kChainBank = 0xC691, kChainAddr = 0xC692, kChainOld = 0xC695;
constexpr uint16_t kObjectHalt = 0xC623, kBreakLock = 0xC72D, kStatusMode = 0xC688;
constexpr uint16_t kAction = 0xC656, kFormA0 = 0xC70B, kForm90 = 0xC6B9, kFormC4 = 0xC722;
constexpr uint16_t kExitCode = 0xC672, kRestoreView = 0xC6CE, kAltGraphics = 0xC6DE, kProgress = 0xC6A7;
// The counter is two bytes of packed decimal digits, high byte first: 0x01, 0x23 reads as 123, and
// 0x09, 0x99 is the 999 at which it stops.
constexpr uint16_t kJoyHeld = 0xC60B, kJoyPressed = 0xC60C, kCounter = 0xD50E, kFacing = 0xD53E;
constexpr uint16_t kFrame = 0xC74A, kAnimStep = 0xC74C, kStepCounter = 0xC751, kAnimTable = 0xC74E;
constexpr uint16_t kFlash = 0xC6DC, kState = 0xC750, kFormClass = 0xC736, kNextRoutine = 0xC69C;
constexpr uint16_t kFormBC = 0xC71F, kPassOff = 0xC6E4, kSwitchRequest = 0xD53F, kSwitchOld = 0xD540;
constexpr uint16_t kSwitchState = 0xD541, kEffectTimer = 0xC6C8, kSound = 0xFFAB;

// The queried block: bank 1, page A3, column 14; the point Y = 01yy, X = 01xx.
constexpr int kBlockBank = 1;
// Page and column form the block's address, 0xA314 in cartridge RAM. The fixture stores this
// address directly and does not work it out from the query point, so a row may leave X at 0x0100
// and still ask about column 0x14.
constexpr uint8_t kPage = 0xA3, kColumn = 0x14;

// The query modes are single bits, and each row sets exactly one of them. The same block can
// answer differently for each mode, so a row's mode is as much a part of the case as its code.
constexpr uint8_t kGround = 0x01, kPoint = 0x02, kFeet = 0x04, kHead = 0x08, kWall = 0x10, kBody = 0x80;
constexpr uint8_t kPlayer = 1, kObject = 0;
// It lies outside the range of a byte, so it cannot collide with a real verdict; run_case turns it
// into the 0x5A marker. This is why Case holds the verdict as an int.
constexpr int kKept = -1;  // the verdict byte as the fixture left it

// One row of a table: what the handler finds, then what it must leave. Rows are filled by
// position, so a field added or moved here shifts the values of each row below. `given` is laid
// over the fixture's defaults, `a` is the register on return, `y_after` is the full 16-bit Y, and
// `code_after` is the map byte including bit 7.
struct Case {
  const char* what;
  uint16_t handler;
  uint8_t code;
  uint8_t mode;
  uint8_t asker;
  uint8_t y_low, x_low;
  std::vector<ByteAt> given;
  uint8_t a;
  int verdict;
  uint16_t y_after;
  uint8_t code_after;
  std::vector<ByteAt> expected;
  // The rows that set this to false are the ones whose verdict is kKept: the handler returns to an
  // object with A = 0 before any tail has stored a verdict.
  bool tail = true;  // a result tail ran: bank 0 mapped, the one-query flags cleared
};

// Names the RAM bank explicitly instead of reading through the mapped window, so a check still
// reaches the block after a result tail has mapped bank 0. It returns a reference, which lets the
// fixture write the code through the same function.
uint8_t& block_at(QVContext* c, uint8_t column = kColumn) {
  return cartridge_ram(c, kBlockBank, uint16_t(kPage << 8 | column));
}

// The dispatch's state for the block at `column`: its RAM bank mapped.
void map_queried_block(QVContext* c, uint8_t column = kColumn) {
  // The bank number goes to three places that must agree: the cartridge's own note of the mapped
  // bank, the bank register itself, and the bank kept with the query. The tail checks in run_case
  // read the first of these.
  memory(c, kSramBank) = kBlockBank;
  // A write between 0x4000 and 0x5FFF selects the cartridge RAM bank; it changes the mapping and
  // not any memory byte.
  qv_write8(c, 0x4100, kBlockBank);
  put(c, kMapAddr, {kPage, column});
  memory(c, kQueryBank) = kBlockBank;
}

// Flags the handlers may set start at 0, those they may clear at 1, the chain
// record at 0x5A.
void query_fixture(QVContext* c, const Case& t) {
  map_rom_bank(c, kBank20);
  // Writing 0x0A to the bottom of ROM space enables cartridge RAM. Without it the handler could
  // neither read nor change the map byte.
  qv_write8(c, 0x0000, 0x0A);
  map_queried_block(c);
  block_at(c) = t.code;
  put(c, kQueryY, {0x01, t.y_low, 0x01, t.x_low});
  memory(c, kMode) = t.mode;
  memory(c, kAsker) = t.asker;
  // 0x5A matches none of the verdicts the tables expect (0, 1 and 0x10), so a byte that still
  // holds it shows that no verdict was stored.
  memory(c, kVerdict) = 0x5A;
  // The bare addresses are cast because the list must have one element type; an int literal among
  // uint16_t constants would not compile. Two of them, 0xC679 and 0xFFB6, get names in the
  // reaction test below.
  for (uint16_t flag : {kSlopeKind, kPlatform, kFloorFlag, kWaterFlag, kInside, kCurrent, kChain, kObjectHalt,
                        kBreakLock, uint16_t(0xC679), kStatusMode, kAction, kFormA0, kForm90, kFormC4, kExitCode,
                        kProgress, kJoyHeld, kJoyPressed, kFlash, kFormClass, kFormBC, kSwitchRequest,
                        kSwitchState, kEffectTimer, uint16_t(0xC696), uint16_t(0xFF80), uint16_t(0xFFB6)}) {
    memory(c, flag) = 0;
  }
  // Five bytes from 0xC691 to 0xC695 cover the whole record. The chain byte at 0xC690 is not among
  // them and stays 0, meaning that no chain is running.
  put(c, kChainBank, {0x5A, 0x5A, 0x5A, 0x5A, 0x5A});
  for (uint16_t flag : {kRestoreView, kAltGraphics, kBreak, kObjectBreaks}) memory(c, flag) = 1;
  // The count starts at 123, so one collected block gives 0x24 in the low byte, while an untouched
  // counter still reads 0x23.
  put(c, kCounter, {0x01, 0x23});
  // Facing starts at 1, so a turn shows as 0 and a bounce that was refused leaves the 1.
  memory(c, kFacing) = 1;
  memory(c, kState) = 0x01;
  put(c, kSound, {0x00, 0x00});
  // Entries are applied in order, so the last one for an address counts. Rows built by `with` rely
  // on this: a list that sets a flag to 0 can have the same flag appended with 1.
  for (const ByteAt& byte : t.given) memory(c, byte.address) = byte.value;
}

// Runs one row on both engines and checks the context that comes back. The checks shared by all
// rows come first; the row's own list follows. The trace prints the handler address and mode in
// hex, so a failing row can be found in its table.
void run_case(const Case& t, int model = QV_TEST_COLOUR) {
  SCOPED_TRACE(testing::Message() << t.what << " (" << std::hex << t.handler << ", mode " << int(t.mode) << ")");
  QVContextPtr ctx = run_on_both_engines(model, t.handler, [&](QVContext* c) { query_fixture(c, t); });
  QVContext* c = ctx.get();
  // A and the verdict byte are checked apart because they can differ: water asked about by an
  // object returns A = 0 and leaves the byte at the marker.
  EXPECT_EQ(c->a, t.a);
  EXPECT_EQ(memory(c, kVerdict), t.verdict == kKept ? 0x5A : t.verdict);
  // Both bytes of Y are joined, so a carry out of the low byte is checked too, as in the slope row
  // that goes from 0x01F4 to 0x0201.
  EXPECT_EQ(memory(c, kQueryY) << 8 | memory(c, kQueryY + 1), t.y_after);
  EXPECT_EQ(block_at(c), t.code_after);
  // The fixture starts with bank 1 mapped and both break flags at 1. A tail must turn all three to
  // 0, and a handler that returns early must leave all three alone, so each row proves which way
  // out was taken.
  if (t.tail) {
    expect_bytes(c, {{kSramBank, 0}, {kBreak, 0}, {kObjectBreaks, 0}});
  } else {
    expect_bytes(c, {{kSramBank, kBlockBank}, {kBreak, 1}, {kObjectBreaks, 1}});
  }
  expect_bytes(c, t.expected);
}

// Takes its first list by value, so shared lists such as `turned` and `dirty` stay unchanged. In a
// `given` list an added entry may replace an earlier one; the expected lists only add addresses
// that their base does not contain.
std::vector<ByteAt> with(std::vector<ByteAt> bytes, std::initializer_list<ByteAt> more) {
  bytes.insert(bytes.end(), more);
  return bytes;
}

// y_low 0x23: the point 3 rows into the block whose top is 0x0120.
constexpr uint8_t kY3 = 0x23;
// A solid verdict of 1 moves Y to the top row of the block, here 0x0123 with its low four bits
// cleared. Passable rows expect Y as it was given.
constexpr uint16_t kTop = 0x0120, kY = 0x0123;

// Covers verdict 0x10, which sets Y to the slope's surface, and verdict 1, which sets it to the
// block's top. The neighbouring entries work out the same surface and shift it by one block: at x
// = 3 the steep right slope has s = 13, so 0x493A gives 0x012D + 0x10 = 0x013D and 0x4950 gives
// 0x012D - 0x10 = 0x011D.
TEST(TileBehaviours, SlopesAndPlatforms) {
  // In the carry row x is 15, so s = 17, and 0x01F0 + 0x11 = 0x0201. The platform rows meet the
  // limit of the point test from both sides: row 4 is still solid and row 5 is passable. The slope
  // kind is expected for ground, point and body queries that meet the slope, while wall and head
  // queries leave it 0 even when the verdict is 0x10.
  const Case cases[] = {
      // 20:495E, steep rising right: s = 16 - x; point test y + x >= 16.
      {"slope at x 0: the top of the block below", 0x495E, 0x30, kGround, kPlayer, kY3, 0x40, {},
       0x10, 0x10, 0x0130, 0x30, {{kSlopeKind, 0x11}}},
      {"point 5 + 10 below 16", 0x495E, 0x30, kPoint, kPlayer, 0x25, 0x4A, {},
       0, 0, 0x0125, 0x30, {{kOffsetY, 5}, {kOffsetX, 10}, {kSlopeKind, 0}}},
      {"point 6 + 10 on the surface 6", 0x495E, 0x30, kPoint, kPlayer, 0x26, 0x4A, {},
       0x10, 0x10, 0x0126, 0x30, {{kSlopeKind, 0x11}}},
      {"slope block to a wall query", 0x495E, 0x30, kWall, kPlayer, kY3, 0x40, {}, 0, 0, kY, 0x30, {}},
      {"block above, ground: the surface below", 0x493A, 0x30, kGround, kObject, kY3, 0x43, {},
       0x10, 0x10, 0x013D, 0x30, {{kSlopeKind, 0x11}}},
      {"block above to a body query", 0x493A, 0x30, kBody, kPlayer, kY3, 0x43, {}, 0, 0, kY, 0x30, {}},
      {"block under, wall: the surface above, no kind", 0x4950, 0x30, kWall, kPlayer, kY3, 0x43, {},
       0x10, 0x10, 0x011D, 0x30, {{kSlopeKind, 0}}},
      {"block under, body: the kind", 0x4950, 0x30, kBody, kPlayer, kY3, 0x43, {},
       0x10, 0x10, 0x011D, 0x30, {{kSlopeKind, 0x11}}},
      // 20:49CB, steep rising left: s = x + 2; point test x < y.
      {"point x = y", 0x49CB, 0x31, kPoint, kPlayer, 0x24, 0x44, {}, 0, 0, 0x0124, 0x31, {}},
      {"point x 3 y 4: the surface 5", 0x49CB, 0x31, kPoint, kPlayer, 0x24, 0x43, {},
       0x10, 0x10, 0x0125, 0x31, {{kSlopeKind, 0x12}}},
      {"F0 + 17 carries", 0x49CB, 0x31, kGround, kPlayer, 0xF4, 0x4F, {},
       0x10, 0x10, 0x0201, 0x31, {{kSlopeKind, 0x12}}},
      {"block under, every mode", 0x49BD, 0x31, kHead, kObject, kY3, 0x41, {}, 0x10, 0x10, 0x0113, 0x31,
       {{kSlopeKind, 0}}},
      {"block above, feet: passable", 0x49A7, 0x31, kFeet, kPlayer, kY3, 0x41, {}, 0, 0, kY, 0x31, {}},
      // 20:4A10, the platform, and its two variants.
      {"platform, ground", 0x4A10, 0x40, kGround, kPlayer, kY3, 0, {}, 1, 1, kTop, 0x40, {{kPlatform, 1}}},
      {"platform, wall", 0x4A10, 0x40, kWall, kPlayer, kY3, 0, {}, 0, 0, kY, 0x40, {{kPlatform, 1}}},
      {"platform, point in row 4", 0x4A10, 0x40, kPoint, kObject, 0x24, 0, {}, 1, 1, kTop, 0x40, {}},
      {"platform, point in row 5", 0x4A10, 0x40, kPoint, kObject, 0x25, 0, {}, 0, 0, 0x0125, 0x40, {}},
      {"objects' platform, the player", 0x4A33, 0x41, kGround, kPlayer, kY3, 0, {}, 0, 0, kY, 0x41,
       {{kPlatform, 0}}},
      {"objects' platform, an object", 0x4A33, 0x41, kFeet, kObject, kY3, 0, {}, 1, 1, kTop, 0x41,
       {{kPlatform, 1}}},
      {"marked platform, an object's ground", 0x4A5D, 0x42, kGround, kObject, kY3, 0, {}, 1, 1, kTop, 0x42,
       {{kFloorFlag, 1}, {kPlatform, 0}}},
      {"marked platform, an object's point", 0x4A5D, 0x42, kPoint, kObject, 0x24, 0, {}, 1, 1, kTop, 0x42,
       {{kFloorFlag, 0}, {kPlatform, 1}}},
  };
  for (const Case& t : cases) run_case(t);
}

// The chain record naming the queried block with its old code.
std::vector<ByteAt> recorded(uint8_t old_code) {
  // The old code is stored whole, with bit 7: 0x85 is recorded as 0x85 although the block itself
  // becomes 0xF8. The byte at 0xC694 belongs to the record but is not checked.
  return {{kChainBank, kBlockBank}, {kChainAddr, kPage}, {kChainAddr + 1, kColumn}, {kChainOld, old_code}};
}
// The fixture's markers, still in place after a change that must not enter the chain record. A
// breakable block can change its map byte and leave these alone.
const std::vector<ByteAt> kNotRecorded = {{kChainBank, 0x5A}, {kChainAddr, 0x5A}, {kChainOld, 0x5A}};

// Separates three results that are easy to confuse: whether the map byte changes, whether the
// chain record is written, and whether the query passes. For example, a form-breakable block under
// the other form's point test becomes 0x7A and is still solid for that query, while a chain block
// hit by a wall query in a status mode is recorded and passable.
TEST(TileBehaviours, ChainAndBreakableBlocks) {
  // The new code is the entry's B with bit 7 of the old code kept: 0x85 with B = 0x78 gives 0xF8.
  // A chain byte of 0x0A has direction bits set, so a step is pending and the block stays. With
  // 0x28 those bits are clear, so the block joins and adds its direction 3, giving 0x2B. A start
  // sets the object halt; a join leaves it 0.
  const Case cases[] = {
      // 20:4A7E: direction 1, B = 0x78.
      {"head query breaks, bit 7 kept", 0x4A7E, 0x85, kHead, kPlayer, kY3, 0, {}, 1, 1, kTop, 0xF8,
       with(recorded(0x85), {{kChain, 1}, {kObjectHalt, 1}})},
      {"ground query never breaks", 0x4A7E, 0x05, kGround, kPlayer, kY3, 0, {}, 1, 1, kTop, 0x05,
       {{kChain, 0}, {kObjectHalt, 0}}},
      {"body query never breaks", 0x4A7E, 0x05, kBody, kPlayer, kY3, 0, {}, 1, 1, kTop, 0x05, {{kChain, 0}}},
      {"wall query without a status", 0x4A7E, 0x05, kWall, kPlayer, kY3, 0, {}, 1, 1, kTop, 0x05, {{kChain, 0}}},
      {"wall query in a status mode: passable", 0x4B6E, 0x06, kWall, kPlayer, kY3, 0, {{kStatusMode, 1}},
       0, 0, kY, 0x78, with(recorded(0x06), {{kChain, 2}, {kObjectHalt, 1}})},
      {"without break permission", 0x4A7E, 0x05, kPoint, kPlayer, kY3, 0, {{kBreak, 0}}, 1, 1, kTop, 0x05,
       {{kChain, 0}}},
      {"break lock", 0x4A7E, 0x05, kPoint, kPlayer, kY3, 0, {{kBreakLock, 1}}, 1, 1, kTop, 0x05, {{kChain, 0}}},
      {"a chain step pending", 0x4A7E, 0x05, kPoint, kPlayer, kY3, 0, {{kChain, 0x0A}}, 1, 1, kTop, 0x05,
       {{kChain, 0x0A}}},
      {"the running chain joins, own direction", 0x4AD9, 0x05, kGround, kObject, kY3, 0, {{kChain, 0x28}},
       1, 1, kTop, 0x7A, with(recorded(0x05), {{kChain, 0x2B}, {kObjectHalt, 0}})},
      // 20:4C29, the breakable block.
      {"breakable, head without an action", 0x4C29, 0x07, kHead, kPlayer, kY3, 0, {}, 1, 1, kTop, 0x07,
       kNotRecorded},
      {"breakable, head while acting", 0x4C29, 0x87, kHead, kPlayer, kY3, 0, {{kAction, 1}}, 1, 1, kTop, 0xF8,
       kNotRecorded},
      {"breakable, reached by a chain", 0x4C29, 0x07, kGround, kObject, kY3, 0, {{kChain, 0x30}, {kBreak, 0}},
       1, 1, kTop, 0x78, with(kNotRecorded, {{kChain, 0x30}})},
      // 20:4CEF (B = 0x78) and the groups of 15.109's breakable blocks.
      {"player-breakable, point test", 0x4CEF, 0x88, kPoint, kPlayer, kY3, 0, {}, 0, 0, kY, 0xF8, kNotRecorded},
      {"player-breakable, head without a move", 0x4CEF, 0x08, kHead, kPlayer, kY3, 0, {}, 1, 1, kTop, 0x08, {}},
      {"player-breakable, head while rising", 0x4D03, 0x08, kHead, kPlayer, kY3, 0, {{kFormC4, 1}}, 0, 0, kY,
       0x7D, {}},
      {"player-breakable, wall in a status mode", 0x4CE7, 0x22, kWall, kPlayer, kY3, 0, {{kStatusMode, 1}},
       0, 0, kY, 0x61, {}},
      {"player-breakable, feet", 0x4CEF, 0x08, kFeet, kPlayer, kY3, 0, {}, 1, 1, kTop, 0x08, {}},
      {"player-breakable, break lock", 0x4CEF, 0x08, kPoint, kPlayer, kY3, 0, {{kBreakLock, 1}}, 1, 1, kTop,
       0x08, {}},
      {"form-breakable, form phase 1", 0x4D6B, 0x11, kGround, kPlayer, kY3, 0, {{kFormA0, 1}}, 1, 1, kTop, 0x11,
       {}},
      {"form-breakable, form phase 2", 0x4D6B, 0x11, kGround, kPlayer, kY3, 0, {{kFormA0, 2}}, 0, 0, kY, 0x78,
       {}},
      {"form-breakable, the other form's point test", 0x4D73, 0x11, kPoint, kPlayer, kY3, 0, {{kForm90, 1}},
       1, 1, kTop, 0x7A, {}},
      {"form-breakable, an object", 0x4D6B, 0x11, kPoint, kObject, kY3, 0, {{kFormA0, 2}}, 1, 1, kTop, 0x11,
       {}},
      {"object-breakable off screen: the sound", 0x4D9C, 0x0A, kPoint, kObject, kY3, 0, {}, 0, 0, kY, 0x78,
       {{kSound, 0x00}, {kSound + 1, 0x06}}},
      {"object-breakable, no breaking query", 0x4D9C, 0x0A, kPoint, kPlayer, kY3, 0, {{kObjectBreaks, 0}},
       1, 1, kTop, 0x0A, {}},
  };
  for (const Case& t : cases) run_case(t);
}

// Water answers its two askers by different ways out: an object gets the water flag and an
// immediate return, while the player's queries go on through a tail. Only the player's body query
// marks being inside, collects, or takes most of the exits; the handlers at 0x4EA7 and 0x4EBA are
// the ones where other probes count as well.
TEST(TileBehaviours, CollectablesWaterAndExits) {
  // Some rows set a flag to 0 first, such as kAltGraphics or kRestoreView, because the fixture's
  // default of 1 would hide a store of 1. At 999 the block still disappears and the sound still
  // plays; only the count stands still. A door needs Up in the newly pressed keys and no action in
  // progress, and the entry chooses 1 or 2. The surface is solid for a ground probe in row 1 and
  // passable in row 2.
  const Case cases[] = {
      {"collected by a head probe", 0x4E29, 0x80, kHead, kPlayer, kY3, 0, {}, 0, 0, kY, 0xF8,
       {{kCounter, 0x01}, {kCounter + 1, 0x24}, {kSound + 1, 0x0A}}},
      {"collected at 999", 0x4E3D, 0x61, kBody, kPlayer, kY3, 0, {{kCounter, 0x09}, {kCounter + 1, 0x99}},
       0, 0, kY, 0x7D, {{kCounter, 0x09}, {kCounter + 1, 0x99}, {kSound + 1, 0x0A}}},
      {"an object passes a collectable", 0x4E29, 0x20, kPoint, kObject, kY3, 0, {}, 0, 0, kY, 0x20,
       {{kCounter + 1, 0x23}}},
      {"in water, an object: water", 0x4E5B, 0x70, kPoint, kObject, kY3, 0, {}, 0, kKept, kY, 0x70,
       {{kWaterFlag, 1}}, false},
      {"in water, the player's body", 0x4E6F, 0x1A, kBody, kPlayer, kY3, 0, {}, 0, 0, kY, 0x7D,
       {{kWaterFlag, 1}, {kInside, 1}, {kCounter + 1, 0x24}}},
      // 20:4E8A, water, and the currents and the surface.
      {"water, an object: at once, no tail", 0x4E8A, 0x21, kPoint, kObject, kY3, 0, {}, 0, kKept, kY, 0x21,
       {{kWaterFlag, 1}, {kInside, 0}}, false},
      {"water, the player's ground probe", 0x4E8A, 0x21, kGround, kPlayer, kY3, 0, {}, 0, 0, kY, 0x21,
       {{kWaterFlag, 1}, {kInside, 0}}},
      {"water, the player's body", 0x4E8A, 0x21, kBody, kPlayer, kY3, 0, {}, 0, 0, kY, 0x21, {{kInside, 1}}},
      {"current left, a wall probe: plain water", 0x511F, 0x02, kWall, kPlayer, kY3, 0, {}, 0, 0, kY, 0x02,
       {{kCurrent, 0}, {kWaterFlag, 1}}},
      {"current left, an object's body query", 0x511F, 0x02, kBody, kObject, kY3, 0, {}, 0, kKept, kY, 0x02,
       {{kCurrent, 0x02}}, false},
      {"current up, the player's body", 0x50FF, 0x2D, kBody, kPlayer, kY3, 0, {}, 0, 0, kY, 0x2D,
       {{kCurrent, 0x04}, {kInside, 1}}},
      {"current right, the player's body", 0x512F, 0x2D, kBody, kPlayer, kY3, 0, {}, 0, 0, kY, 0x2D,
       {{kCurrent, 0x01}}},
      {"surface, ground 1 row down", 0x517E, 0x54, kGround, kPlayer, 0x21, 0, {}, 1, 1, kTop, 0x54,
       {{kWaterFlag, 1}}},
      {"surface, ground 2 rows down", 0x517E, 0x54, kGround, kPlayer, 0x22, 0, {}, 0, 0, 0x0122, 0x54,
       {{kWaterFlag, 1}}},
      {"surface, head at the top", 0x517E, 0x54, kHead, kPlayer, 0x20, 0, {}, 0, 0, kTop, 0x54, {{kWaterFlag, 1}}},
      {"surface, a point test: the platform", 0x517E, 0x54, kPoint, kObject, 0x24, 0, {}, 1, 1, kTop, 0x54,
       {{kWaterFlag, 1}, {kPlatform, 1}}},
      // Exits and doors.
      {"exit option, a wall probe", 0x4EDB, 0x35, kWall, kPlayer, kY3, 0, {}, 0, 0, kY, 0x35,
       {{kAltGraphics, 0}, {kExitCode, 0}}},
      {"exit option, the body", 0x4ECD, 0x6F, kBody, kPlayer, kY3, 0, {{kAltGraphics, 0}}, 0, 0, kY, 0x6F,
       {{kAltGraphics, 1}, {kExitCode, 0x41}}},
      {"exit option, an object", 0x4EF6, 0x5F, kBody, kObject, kY3, 0, {}, 0, 0, kY, 0x5F,
       {{kAltGraphics, 1}, {kExitCode, 0}}},
      {"exit on any probe, the ground", 0x4EA7, 0x6E, kGround, kPlayer, kY3, 0, {}, 0, 0, kY, 0x6E,
       {{kExitCode, 0xD1}, {kRestoreView, 0}}},
      {"exit on any probe, an object", 0x4EBA, 0x75, kBody, kObject, kY3, 0, {}, 0, 0, kY, 0x75,
       {{kExitCode, 0}, {kRestoreView, 0}}},
      {"door, Up newly pressed", 0x4F3A, 0x73, kBody, kPlayer, kY3, 0, {{kJoyPressed, 0x40}}, 0, 0, kY, 0x73,
       {{kProgress, 1}}},
      {"door, Up only held", 0x4F60, 0x73, kBody, kPlayer, kY3, 0, {{kJoyHeld, 0x40}}, 0, 0, kY, 0x73,
       {{kProgress, 0}}},
      {"door while acting", 0x4F60, 0x73, kBody, kPlayer, kY3, 0, {{kJoyPressed, 0x40}, {kAction, 1}}, 0, 0, kY,
       0x73, {{kProgress, 0}}},
      {"door, the second kind", 0x4F60, 0x71, kBody, kPlayer, kY3, 0, {{kJoyPressed, 0x40}}, 0, 0, kY, 0x71,
       {{kProgress, 2}}},
      {"underwater exit, a wall probe: water", 0x4F86, 0x70, kWall, kPlayer, kY3, 0, {}, 0, 0, kY, 0x70,
       {{kWaterFlag, 1}, {kExitCode, 0}}},
      {"underwater exit, the body", 0x4F86, 0x70, kBody, kPlayer, kY3, 0, {}, 0, 0, kY, 0x70,
       {{kInside, 1}, {kExitCode, 0x51}, {kWaterFlag, 0}}},
      {"return exit, the body", 0x4FBE, 0x6D, kBody, kPlayer, kY3, 0, {{kRestoreView, 0}}, 0, 0, kY, 0x6D,
       {{kRestoreView, 1}, {kExitCode, 0x01}}},
      {"underwater return exit, the body", 0x4FDA, 0x70, kBody, kPlayer, kY3, 0, {{kRestoreView, 0}}, 0, 0, kY,
       0x70, {{kRestoreView, 1}, {kInside, 1}, {kExitCode, 0x11}}},
      {"underwater return exit, an object", 0x4FDA, 0x70, kPoint, kObject, kY3, 0, {}, 0, 0, kY, 0x70,
       {{kWaterFlag, 0}, {kExitCode, 0}}},
  };
  for (const Case& t : cases) run_case(t);
}

// For the bounce blocks the form class decides the result: without a form the player is turned and
// thrown, class 2 only turns, and class 1 ends the form first by way of another routine. Flashing
// stops the solid block from reacting. State 0x15 stops it too, but in water that same state still
// leads to a throw, with state 0x23.
TEST(TileBehaviours, BounceSwitchFormAndTouchBlocks) {
  // Turned around, the animation restarted (the form's end transition then
  // sets frames of its own).
  const std::vector<ByteAt> turned = {{kFacing, 0}, {kFrame, 0x1D}, {kAnimStep, 0}, {kAnimStep + 1, 0},
                                      {kStepCounter, 0}, {kAnimTable, 0x42}, {kAnimTable + 1, 0xFD}};
  // The switch flips bit 3 of its code and keeps bit 7, so 0x60 becomes 0x68 and 0xE8 becomes
  // 0xE0; request and state flip with it, which a second strike shows by returning both to 0. A
  // touch chain block that starts a chain keeps its code (0x81 stays), and one that joins changes:
  // 0x80 becomes 0xFA while the chain byte goes from 0x18 to 0x1C.
  const Case cases[] = {
      {"bounce-back, an object", 0x51A6, 0x1C, kWall, kObject, kY3, 0, {}, 1, 1, kTop, 0x1C, {{kFacing, 1}}},
      {"bounce-back, the player: thrown back", 0x51A6, 0x1C, kHead, kPlayer, kY3, 0, {{kAnimStep, 5}}, 1, 1,
       kTop, 0x1C, with(turned, {{kState, 0x09}, {kFlash, 1}})},
      {"bounce-back in a class-2 form: turned only", 0x51A6, 0x1C, kGround, kPlayer, kY3, 0, {{kFormClass, 2}},
       1, 1, kTop, 0x1C, with(turned, {{kFlash, 0}, {kState, 0x01}, {kSound + 1, 0x14}})},
      {"bounce-back in a class-1 form: the form ends first", 0x51A6, 0x1C, kWall, kPlayer, kY3, 0,
       {{kFormClass, 1}}, 1, 1, kTop, 0x1C,
       {{kFacing, 0}, {kNextRoutine, 0x25}, {kNextRoutine + 1, 0x35}, {kState, 0x98}, {kSound + 1, 0x13}}},
      {"bounce-back while flashing", 0x51A6, 0x1C, kWall, kPlayer, kY3, 0, {{kFlash, 3}}, 1, 1, kTop, 0x1C,
       {{kFacing, 1}}},
      {"bounce-back in state 0x15", 0x51A6, 0x1C, kWall, kPlayer, kY3, 0, {{kState, 0x15}}, 1, 1, kTop, 0x1C,
       {{kFacing, 1}}},
      {"passable bounce-back, an object", 0x5236, 0x1A, kBody, kObject, kY3, 0, {}, 0, 0, kY, 0x1A, {}},
      {"passable bounce-back, the player", 0x5236, 0x1A, kWall, kPlayer, kY3, 0, {}, 0, 0, kY, 0x1A,
       with(turned, {{kState, 0x09}, {kFlash, 1}})},
      {"passable bounce-back in a class-2 form: solid", 0x5236, 0x1A, kWall, kPlayer, kY3, 0, {{kFormClass, 2}},
       1, 1, kTop, 0x1A, turned},
      {"bounce-back in water, state 0x15", 0x52C6, 0x2C, kWall, kPlayer, kY3, 0, {{kState, 0x15}}, 0, 0, kY,
       0x2C, with(turned, {{kState, 0x23}, {kFlash, 1}, {kWaterFlag, 1}})},
      {"bounce-back in water, a class-1 form", 0x52C6, 0x2C, kHead, kPlayer, kY3, 0, {{kFormClass, 1}}, 0, 0, kY,
       0x2C, {{kFacing, 0}, {kNextRoutine, 0x09}, {kNextRoutine + 1, 0xC0}, {kState, 0x98}, {kWaterFlag, 1}}},
      {"bounce-back in water, a class-2 form: solid", 0x52C6, 0x2C, kWall, kPlayer, kY3, 0, {{kFormClass, 2}},
       1, 1, kTop, 0x2C, with(turned, {{kWaterFlag, 0}})},
      {"bounce-back in water, an object: water", 0x52C6, 0x2C, kWall, kObject, kY3, 0, {}, 0, kKept, kY, 0x2C,
       {{kWaterFlag, 1}, {kFacing, 1}}, false},
      {"form block outside the slow form", 0x53BB, 0x32, kWall, kPlayer, kY3, 0, {}, 0, 0, kY, 0x32,
       {{kState, 0x01}}},
      {"form block in the slow form", 0x53BB, 0x32, kFeet, kPlayer, kY3, 0, {{kFormBC, 1}}, 0, 0, kY, 0x32,
       {{kState, 0xC3}, {kAnimTable, 0x62}, {kAnimTable + 1, 0x93}, {kFrame, 3}, {kPassOff, 1}}},
      // 20:4FFB, the switch block.
      {"switch, the head: flipped", 0x4FFB, 0x60, kHead, kPlayer, kY3, 0, {}, 1, 1, kTop, 0x68,
       {{kSwitchOld, 0x60}, {kSwitchRequest, 1}, {kSwitchState, 1}, {kSound + 1, 0x5D}, {kEffectTimer, 0x10}}},
      {"switch with bit 7, a second strike", 0x4FFB, 0xE8, kHead, kPlayer, kY3, 0,
       {{kSwitchRequest, 1}, {kSwitchState, 1}}, 1, 1, kTop, 0xE0,
       {{kSwitchOld, 0xE8}, {kSwitchRequest, 0}, {kSwitchState, 0}}},
      {"switch, a wall probe", 0x4FFB, 0x60, kWall, kPlayer, kY3, 0, {}, 1, 1, kTop, 0x60, {{kSwitchRequest, 0}}},
      {"switch, an object's head query", 0x4FFB, 0x60, kHead, kObject, kY3, 0, {}, 1, 1, kTop, 0x60,
       {{kSwitchState, 0}}},
      // Touch chain blocks.
      {"touch chain, an object", 0x540C, 0x08, kWall, kObject, kY3, 0, {}, 0, 0, kY, 0x08,
       with(kNotRecorded, {{kChain, 0}, {kObjectHalt, 0}})},
      {"touch chain, a step pending", 0x54D7, 0x00, kWall, kPlayer, kY3, 0, {{kChain, 0x0B}}, 0, 0, kY, 0x00,
       with(kNotRecorded, {{kChain, 0x0B}})},
      {"touch chain, the player starts it", 0x54A3, 0x81, kGround, kPlayer, kY3, 0, {}, 0, 0, kY, 0x81,
       with(recorded(0x81), {{kChain, 2}, {kObjectHalt, 1}})},
      {"touch chain joining, direction 4", 0x54CF, 0x80, kWall, kObject, kY3, 0, {{kChain, 0x18}}, 0, 0, kY, 0xFA,
       with(recorded(0x80), {{kChain, 0x1C}, {kCounter + 1, 0x23}})},
  };
  for (const Case& t : cases) run_case(t);
  // Picks the row by position, here the player being thrown back, so a row inserted before it
  // would change what is copied. Only the expected bytes are replaced: on the monochrome model the
  // animation table is at 0x42BD instead of 0x42FD, while A, verdict, Y and map byte must stay the
  // same.
  Case monochrome = cases[1];
  monochrome.expected = {{kAnimTable, 0x42}, {kAnimTable + 1, 0xBD}};
  run_case(monochrome, QV_TEST_MONOCHROME);
}

// The reaction blocks start a reaction (state 0x2D on the ground, 0x2C in the
// air) on a body query of an uncrouched player not yet in one, whoever asks;
// every query clears the effect timer and the breaking. The state-0x34 block
// and the push blocks act on the player's ground and feet probes only.
TEST(TileBehaviours, ReactionState34AndPushBlocks) {
  // These addresses matter only to this test. Apart from the sub-mode and the status timer,
  // query_fixture does not set them, so each row has to bring their starting values itself.
  constexpr uint16_t kKind = 0xC726, kActive = 0xC6BF, kBreaks = 0xC67F, kCrouched = 0xC685;
  constexpr uint16_t kPushDir = 0xC698, kPushActive = 0xC699, kTile34 = 0xC732, kStarted34 = 0xC731;
  constexpr uint16_t kAlt = 0xC733, kAttr = 0xC74B, kSubmode = 0xFFB6, kStatusTimer = 0xC679;
  // Bytes the handlers clear or overwrite start at values that show it: timer 5, breaking 1,
  // attribute 0x33, sub-mode 7. A row that needs another start appends its own entry, which is
  // applied later and wins.
  const std::vector<ByteAt> dirty = {{kEffectTimer, 5}, {kBreaks, 1}, {kKind, 0}, {kActive, 0}, {kCrouched, 0},
                                     {kPushDir, 0}, {kPushActive, 0}, {kTile34, 0}, {kStarted34, 0}, {kAlt, 0},
                                     {kAttr, 0x33}, {kSubmode, 7}};
  // Expected in every reaction row, including those where no reaction starts, because the clearing
  // does not depend on the mode or on the player's state.
  const std::vector<ByteAt> cleared = {{kEffectTimer, 0}, {kBreaks, 0}};
  // A reaction records its kind, 1 or 2 by entry, and a kind that is already set blocks a new one:
  // with kind 1 left over, the second block neither changes it nor sets the active flag. The
  // state-0x34 block marks its tile on each accepted probe but starts the state once; with the
  // started flag at 1 the attribute stays 0x33 and the state stays 0x01.
  const Case cases[] = {
      {"reaction 1, the body on the ground", 0x503A, 0x56, kBody, kPlayer, kY3, 0, dirty, 0, 0, kY, 0x56,
       with(cleared, {{kKind, 1}, {kActive, 1}, {kSubmode, 0}, {kState, 0x2D}})},
      {"reaction 2, the body in the air", 0x505F, 0x2B, kBody, kPlayer, kY3, 0, with(dirty, {{kAction, 1}}), 0, 0,
       kY, 0x2B, with(cleared, {{kKind, 2}, {kActive, 1}, {kState, 0x2C}})},
      {"reaction, an object's body query", 0x503A, 0x56, kBody, kObject, kY3, 0, dirty, 0, 0, kY, 0x56,
       with(cleared, {{kKind, 1}, {kActive, 1}, {kState, 0x2D}})},
      {"reaction, a wall probe", 0x503A, 0x56, kWall, kPlayer, kY3, 0, dirty, 0, 0, kY, 0x56,
       with(cleared, {{kKind, 0}, {kActive, 0}, {kState, 0x01}})},
      {"reaction, crouched", 0x505F, 0x2B, kBody, kPlayer, kY3, 0, with(dirty, {{kCrouched, 1}}), 0, 0, kY, 0x2B,
       with(cleared, {{kKind, 0}, {kState, 0x01}})},
      {"reaction, a kind left from before", 0x505F, 0x2B, kBody, kPlayer, kY3, 0, with(dirty, {{kKind, 1}}), 0, 0,
       kY, 0x2B, with(cleared, {{kKind, 1}, {kActive, 0}, {kState, 0x01}})},
      {"state 0x34, the feet", 0x50B8, 0x57, kFeet, kPlayer, kY3, 0, with(dirty, {{kStatusTimer, 3}}), 1, 1, kTop,
       0x57, {{kTile34, 1}, {kStarted34, 1}, {kSubmode, 0}, {kStatusTimer, 0}, {kAttr, 2}, {kState, 0x34}}},
      {"state 0x34, started before", 0x50B8, 0x57, kGround, kPlayer, kY3, 0, with(dirty, {{kStarted34, 1}}), 1, 1,
       kTop, 0x57, {{kTile34, 1}, {kAttr, 0x33}, {kState, 0x01}}},
      {"state 0x34 in a form", 0x50B8, 0x57, kFeet, kPlayer, kY3, 0, with(dirty, {{kAlt, 1}}), 1, 1, kTop, 0x57,
       {{kTile34, 0}, {kStarted34, 0}, {kState, 0x01}}},
      {"state 0x34, the head", 0x50B8, 0x57, kHead, kPlayer, kY3, 0, dirty, 1, 1, kTop, 0x57,
       {{kTile34, 0}, {kState, 0x01}}},
      {"push left, the feet", 0x513F, 0x5E, kFeet, kPlayer, kY3, 0, dirty, 1, 1, kTop, 0x5E,
       {{kPushDir, 2}, {kPushActive, 1}}},
      {"push right, a ground probe", 0x5159, 0x5F, kGround, kPlayer, kY3, 0, dirty, 1, 1, kTop, 0x5F,
       {{kPushDir, 1}, {kPushActive, 1}}},
      {"push, a wall probe", 0x5159, 0x5F, kWall, kPlayer, kY3, 0, dirty, 1, 1, kTop, 0x5F,
       {{kPushDir, 0}, {kPushActive, 0}}},
      {"push, an object", 0x513F, 0x5E, kFeet, kObject, kY3, 0, dirty, 1, 1, kTop, 0x5E,
       {{kPushDir, 0}, {kPushActive, 0}}},
  };
  for (const Case& t : cases) run_case(t);
  // Index 6 is the row where the feet start state 0x34, and it must stay at that place in the
  // table. The attribute is the byte that depends on the model: 2 on colour, 0 on monochrome.
  Case monochrome = cases[6];
  monochrome.expected = {{kAttr, 0}, {kState, 0x34}};
  run_case(monochrome, QV_TEST_MONOCHROME);
}

// A running chain through five direction-1 touch blocks, each queried as the
// chain driver queries the next block (its phase bit set, the direction bits
// cleared): 10 each, with sound effect 0x2A each time; the touched first block
// keeps its code and adds nothing.
TEST(TileBehaviours, TouchChainThroughFiveBlocks) {
  // The player has to start the chain, since an object touching this block without a running chain
  // does nothing. The counter begins at 0, so the sum at the end comes from the joining blocks
  // alone.
  const Case touch{"touched", 0x540C, 0x08, kWall, kPlayer, kY3, 0, {{kCounter, 0}, {kCounter + 1, 0}},
                   0, 0, kY, 0x08, {{kChain, 1}, {kObjectHalt, 1}, {kCounter + 1, 0}}};
  // The engines are looped here by hand because several calls must follow one another in the same
  // context, and each engine needs its own chain from the start.
  for (Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    SCOPED_TRACE(engine == Engine::dispatcher ? "dispatcher" : "interpreter");
    QVContextPtr ctx = run_routine(QV_TEST_COLOUR, touch.handler, engine, [&](QVContext* c) { query_fixture(c, touch); });
    QVContext* c = ctx.get();
    expect_bytes(c, touch.expected);
    for (uint8_t column = kColumn + 1; column <= kColumn + 5; ++column) {
      SCOPED_TRACE(int(column));
      block_at(c, column) = 0x08;
      // Needed before every call: the tail of the previous query left bank 0 mapped, and the query
      // address must move on to the new column.
      map_queried_block(c, column);
      // Keeps the upper bits, drops the direction and sets bit 3. After the touch 0x01 becomes
      // 0x08, the block joins and makes it 0x09, and the next pass turns 0x09 back into 0x08. If
      // the direction bits stayed, the step would count as pending and the block would not join.
      memory(c, kChain) = uint8_t((memory(c, kChain) & 0xF8) | 0x08);
      memory(c, kAsker) = kObject;
      // Cleared before each call, so the 0x2A found afterwards was requested by this block and not
      // by the one before.
      put(c, kSound, {0x00, 0x00});
      call_routine(c, touch.handler, engine);
      EXPECT_EQ(block_at(c, column), 0x78);
      expect_bytes(c, {{kChain, 0x09}, {kChainAddr + 1, column}, {kSound + 1, 0x2A}});
    }
    // Five blocks at 10 each, in decimal digits: the low byte reads 0x50, not 0x32.
    expect_bytes(c, {{kCounter, 0x00}, {kCounter + 1, 0x50}});
    EXPECT_EQ(block_at(c), 0x08) << "the first block keeps its code";
  }
}

// Addresses that other parts of the cartridge name inside the handlers, and
// what starts there; the entries of each group.
TEST(TileBehaviours, AddressesOthersRelyOn) {
  // First bytes of processor instructions: 0x3E loads A with a constant, 0xEA stores A at an
  // address, 0xFA loads A from one, 0xCD calls, 0xC3 jumps and 0x06 loads B with a constant.
  constexpr uint8_t kLdA = 0x3E, kStore = 0xEA, kLoad = 0xFA, kCall = 0xCD, kJump = 0xC3, kLdB = 0x06;
  constexpr uint8_t kJr = 0x18, kLdHl = 0x21;
  // Each row gives the handler's entry, the address inside it, the opcode expected there and the
  // reason it matters. The JR at 0x4A70 is two bytes long, so it ends just before the first chain
  // group at 0x4A72.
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
  // The jump at 0x53CC has its operand in 0x53CD and 0x53CE, and the routine at 0x53CF follows
  // directly. Entered at 0x53CD, the low operand byte is executed as an opcode, so the jump's
  // target cannot change freely.
  EXPECT_EQ(rom_byte(kBank20, 0x53CD), 0xAB) << "the jump's operand that 20:53CD decodes";
  struct Group {
    uint16_t first;
    std::vector<uint8_t> codes;
  };
  // The order is that of the entries in ROM, where the chain groups put 0x78 last. That makes
  // 0x4A72 + 12 = 0x4A7E the entry with B = 0x78 which the chain rows use.
  const std::vector<uint8_t> chain = {0x79, 0x7A, 0x7B, 0x78}, six = {0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D};
  const std::vector<uint8_t> four = {0x78, 0x79, 0x7A, 0x7B};
  for (const Group& g : {Group{0x4A72, chain}, Group{0x4AD5, chain}, Group{0x4B62, chain}, Group{0x4BC6, chain},
                         Group{0x4C29, six}, Group{0x4CE7, {0x61, 0x62, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D}},
                         Group{0x4D4D, four}, Group{0x4D6B, four}, Group{0x4D9C, four}, Group{0x4E29, six},
                         Group{0x4E5B, six}, Group{0x5344, {0x79, 0x7A, 0x7B, 0x78}}, Group{0x5400, chain},
                         Group{0x5433, chain}, Group{0x5497, chain}, Group{0x54CB, chain}}) {
    for (size_t i = 0; i < g.codes.size(); ++i) {
      // An entry is four bytes, LD B with its code and a JR to the shared body: the second entry
      // of the group at 0x4AD5 is 0x4AD9, with B = 0x7A.
      const uint16_t entry = uint16_t(g.first + 4 * i);
      SCOPED_TRACE(testing::Message() << std::hex << entry);
      EXPECT_EQ(rom_byte(kBank20, entry), kLdB);
      EXPECT_EQ(rom_byte(kBank20, entry + 1), g.codes[i]);
      // The last entry needs no JR because it runs straight into the shared body: the group at
      // 0x5400 ends with LD B at 0x540C, and the body begins at 0x540E.
      if (i + 1 < g.codes.size()) {
        EXPECT_EQ(rom_byte(kBank20, entry + 2), kJr);
      }
    }
  }
}

}  // namespace
