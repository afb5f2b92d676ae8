// The contact handlers of bank 01, each reached as the contact pass reaches it:
// one object in slot 0 touches the player on a chosen side, the pass runs once
// on both engines, and the case checks the home-bank routines the handler
// enters, the reaction codes it stores in the object's slot and the player's
// values it writes.

#include "support/contact.h"

namespace {

using namespace contact;

// Player and contact variables.
constexpr uint16_t kAction = 0xC656, kActionTimer = 0xC657, kCharge = 0xC679, kAttack = 0xC688;
// These addresses serve as keys both for a case's starting bytes and for its expected ones. Facing
// is 0 for left and 1 for right, and cases start facing left. The damage phase counts when the
// byte is non-zero: cases use 1 and 0x10. The sub-mode is chosen by its low digit, so 0x12, 0x22
// and 0x32 all act as sub-mode 2, while bit 7 marks a lift by a variant object, as in 0x81.
constexpr uint16_t kDamage = 0xC6DC, kCrouch = 0xC685, kSubmode = 0xFFB6, kFacing = 0xD53E, kJoyHeld = 0xC60B;
// The animation pointer is stored high byte first, the reverse of the processor's own order: 0x46
// at C74E and 0x89 at C74F mean table 0x4689. The state and frame are checked together with it,
// because a handler that changes one without the others would draw a frame from the wrong table.
// Ending a charge sets the attribute to 2 on the colour model and 0 on the monochrome one.
constexpr uint16_t kState = 0xC750, kFrame = 0xC74A, kAttr = 0xC74B, kAnimHigh = 0xC74E, kAnimLow = 0xC74F;
// The edges are signed offsets from the player's position, in the same order as the box inside a
// Touch. The standing box 0xE5, 0xFF, 0xF7, 0x09 reaches from 27 above to 1 above and from 9 left
// to 9 right. The flat form's 0xF8, 0xFF, 0xF5, 0x0B is 8 high at most and reaches 11 to each
// side, so a form change has to write all of these bytes.
constexpr uint16_t kBoxTop = 0xC65B, kBoxBottom = 0xC65C, kBoxLeft = 0xC65D, kBoxRight = 0xC65E;
// A non-zero kAltTiles means the player is in a form. The classes then choose the outcome: with
// damage class 1 harm ends the form first, with 2 it becomes the bump chosen by the bump class,
// and with 4 kind 0x11 gives reaction code 5 alone. Bump class 1 is the bounce of kind 0x2E's
// form, 2 the normal bump, 3 the charge hit and 4 reaction code 5. Several cases set a class
// without kAltTiles to reach one branch by itself.
constexpr uint16_t kAltTiles = 0xC733, kDamageClass = 0xC734, kBumpClass = 0xC735, kTileClass = 0xC736;
// kBounceLanding turns a contact from above into reaction code 5 instead of 4 and is ignored from
// below. kBounced becomes 1 when the contact sends the player up in a jump, and stays 0 when a
// crouching player outside an action gets the sound alone. A non-zero kProbeOverhead makes the
// solid object do nothing, which is why the case that lands and stands sets it to 0 explicitly.
constexpr uint16_t kBounceLanding = 0xC67F, kBounced = 0xC6CA, kProbeOverhead = 0xC697, kGroundShape = 0xC687;
// kFlat is tested apart from kAltTiles, so a case can set it alone. The stage is built from two
// choices: kind 0x0C adds bit 7, and the low digit is 1 outside an action and 4 during one, which
// gives 0x01, 0x81, 0x04 and 0x84. In kCapture, bit 7 likewise tells kinds 0x0E and 0x2D (0x81)
// from 0x0D and 0x2C (0x01).
constexpr uint16_t kFlat = 0xC6E0, kFlatStage = 0xC6E1, kCapture = 0xC6E2, kHold = 0xC6BD, kPassOff = 0xC6E4;
// Both pairs hold a 16-bit value, high byte first. The timer counts frames: 0x01 and 0xA4 make
// 0x01A4, which is 420, and 0x02 and 0x58 make 600. Kind 0x24 leaves the timer as it was, so its
// case plants 0x1234 and expects it back. The next pair is filled in by handlers that go on to
// kTransition.
constexpr uint16_t kNextHigh = 0xC69C, kNextLow = 0xC69D, kTimerHigh = 0xC702, kTimerLow = 0xC703;
// The sound byte holds 0x5A before the pass, so a case that expects 0x5A there proves that the
// handler asked for no sound, which a check against 0 could not tell from a written 0. The event
// request is set by kinds 0x1B and 0x30, and by kind 0x28 when the special phase is on; outside
// that phase kind 0x28 must leave it 0.
constexpr uint16_t kEventRequest = 0xC72F, kSpecialPhase = 0xC70C, kSpriteOff = 0xC737, kSfx = 0xFFAC;
// The hexadecimal digits in each name are the contact kind that sets the flag to 1. A flag already
// set stops the form from starting again: kinds 0x22 and 0x23 then still report their reaction,
// while 0x25 does nothing at all. More than one flag can be set at once, and the order of the
// handlers' tests then decides: kForm23 at 2 beside kForm22 gives reaction code 5.
constexpr uint16_t kForm22 = 0xC6B9, kForm23 = 0xC70B, kForm24 = 0xC70D, kForm25 = 0xC70E, kForm26 = 0xC71F;
// kForm2FStage is a stage and not a flag. The first contact from below moves it from 0 to 1,
// contacts at 1 do nothing, and a contact at 2 moves it to 3 with state 0xE8. Kind 0x2A may
// replace a running form: it sets its own flag and leaves the earlier one, such as kForm2E, still
// set.
constexpr uint16_t kForm28 = 0xC722, kForm29 = 0xC724, kForm2A = 0xC725, kForm2E = 0xC72D, kForm2FStage = 0xC72E;
// The counter is packed decimal, high byte first, with two digits in the low byte: 999 is 0x09 and
// 0x99. One unit from zero gives a low byte of 0x01, and a hundred gives a high byte of 0x01. At
// 999 the value stays put, but the reaction and the sound still happen.
constexpr uint16_t kCounterHigh = 0xD50E, kCounterLow = 0xD50F;

// Home-bank routines the handlers enter.
constexpr uint16_t kProbeRight = 0x0D31, kProbeLeft = 0x0D47, kFloorProbe = 0x0DCB, kOverheadQuery = 0x0E0D;
// Each of these takes its distance in register B, which is why route_b is checked mainly at these
// entries. In the push to the left, B is 4 and the low byte of the player's X goes from 0x30 to
// 0x2C; to the right it goes to 0x34. With an overlap of 0 the solid object skips kMoveUp
// altogether.
constexpr uint16_t kMoveLeft = 0x2A90, kMoveRight = 0x2AA4, kMoveUp = 0x2ACC, kMoveDown = 0x2AF4;
// These are the ends of a head bump or a landing. After the floor probe finds no ground, the
// player enters kFallFromArcTop, or kFallCrouched when crouching. kStandOrState5 takes over for a
// landing with a sub-mode set and for a lift on a slope. kKnockDown is entered for a stun, for a
// block overhead and for the underside of catching objects, but not in the damage phase.
constexpr uint16_t kKnockDown = 0x2A2B, kStandOrState5 = 0x2B1C, kFallFromArcTop = 0x2925, kFallCrouched = 0x2B08;
// One contact from above picks among three jumps: crouching during an action takes kCrouchedJump,
// a sub-mode with low digit 2 takes kState7Jump, and otherwise it is kJump. With the A button held
// the action timer starts at 0, and without it at 0x0B. kStand is entered both by landings and by
// the charge hit that stops the player.
constexpr uint16_t kJump = 0x2B30, kCrouchedJump = 0x2B44, kState7Jump = 0x2B58, kStand = 0x0F2F;
// The flat form has its own pair because the ordinary stand and fall routines belong to the
// standing player: landing or meeting ground enters kFlatStanding, and a head bump with no ground
// below enters kFlatFalling. The forms of kinds 0x24 and 0x29 return to their own landing states
// from above and from below alike, still reporting reaction code 4.
constexpr uint16_t kFlatFalling = 0x0C0E, kFlatStanding = 0x0C22, kForm29Landing = 0x0877, kForm24Landing = 0x088B;
// kTurn serves both the bounce (reaction 6) and the bounce back from a solid object while
// charging, so the route alone does not tell them apart; the reaction list does. kTurnQuietly is
// used for a variant object, where the hit's sound 0x18 must survive. kHit is the harm route, and
// handlers skip it in the damage phase or while attacking.
constexpr uint16_t kBump = 0x23C9, kTurn = 0x2466, kTurnQuietly = 0x246E, kHit = 0x2535, kHoldByObject = 0x25FD;
// kTransition comes last in a form change, after the flags, the classes and the next pair have
// been written. When harm ends a form it follows kEndForm, so both must appear in that order. The
// counter routines are entered even at 999, where the value does not change, so the route is
// expected there too.
constexpr uint16_t kTransition = 0x263A, kHoldLow = 0x271D, kCounterUnit = 0x2778, kCounterHundred = 0x27D0;
// kLoseUnits is the harm route of kinds 0x17 and 0x18, in place of kHit. Kind 0x17 then puts the
// player in state 0x23 with the damage phase on, so a second touch in that phase merely turns the
// player away and reports nothing.
constexpr uint16_t kEndForm = 0x2876, kLoseUnits = 0x0C4A;

// The low byte alone differs between the models, as the high byte is 0x42 in both. It is not a
// general rule for the colour model: the bounce of kind 0x08 expects 0xBD there as well, so that
// row must keep its literal value and not take this constant.
constexpr uint8_t kAnimColour = 0xFD;  // the damage and capture frame table 0x42FD; 0x42BD on the monochrome model

// The rows are aggregates filled by position, so the order of these fields is part of every row: a
// field added anywhere but at the end shifts the values after it. Trailing fields may be left out
// and take the defaults below. To reach a late field such as the model, a row must spell out the
// ones before it, hence the runs of false and empty braces.
struct ContactCase {
  const char* name;
  // The kind is the object's type byte as the pass reads it. Bit 7 marks a variant handled by the
  // same code: 0x80 is kind 0x00 with a different lift, and 0x88 is kind 0x08 whose charge hit
  // bounces the player back.
  uint8_t kind;
  // The touch carries the positions and boxes of both the object and the player, and with them the
  // side. Sides are named from the object: kLeft has the player at its left, so a player facing
  // right (1) is facing the object there.
  Touch touch;
  // These bytes are written after the player and the object have been placed, so they may override
  // either one. The head bump onto ground relies on this: it changes the low byte of the player's
  // Y to 0x47, off the top line of the block, to show that the handler sets it back to 0x40.
  std::vector<ByteAt> player = {};   // beyond standing still, facing left
  // The list is compared whole and in order, so an extra entry fails a case just as a missing one
  // does. Left empty, it asserts that no watched routine was entered. Order carries meaning here:
  // for a blocked lift, the overhead query must come before the knock-down, and that before the
  // bump.
  std::vector<uint16_t> routes = {};
  // Every reaction code stored during the pass is listed in order, not just the final one. The
  // pair 0x06, 0x00 is a reaction reported and then withdrawn: afterwards the slot looks the same
  // as if nothing had been reported, and this list alone shows the difference.
  std::vector<uint8_t> reports = {};
  // The bits are 0x10 for the object's right side, 0x20 for its left, 0x40 for above and 0x80 for
  // below, and they combine: 0xA0 is below and left. The value counts only when reports is not
  // empty; without a report the byte must still hold its 0x5A filling, whatever is written here.
  uint8_t reported_sides = 0;        // slot byte 29 after the last report
  // This holds bytes to check after the pass, beyond the slot's reaction code and sides. It is a
  // selection and not a full picture of memory: a byte that changes without being listed goes
  // unnoticed, so "nothing happens" rows name the bytes that matter, such as the sound.
  std::vector<ByteAt> expected = {};
  // This swaps the object's front and back without moving anyone. The object faces left by
  // default, so a player at its left touches its front. With true, the front is its right side:
  // kind 0x29 touched at its left then gives the side bump instead of its form.
  bool faces_right = false;          // the object (slot byte 26 bit 7)
  // Blocks are placed in the map to steer the probes. A solid block at the player makes the floor
  // probe find ground after a head bump, one beside the player stops the push to the side, and one
  // overhead stops a lift. Without any, the head bump ends in a fall.
  std::vector<ByteAt> blocks = {};   // level-map blocks of cartridge-RAM bank 1
  // Entries match the routes by position and a zero means "not checked", so {0, 4} skips the side
  // probe and expects B to be 4 at the move. The list may be shorter than the routes. An expected
  // B of 0 cannot be stated this way; the row for overlap 0 expects no route instead.
  std::vector<uint8_t> route_b = {}; // register B at the first routes
  // Colour is the default, so a row for the monochrome model is needed just where the two differ,
  // such as the animation table of a capture or the attribute left by an ended charge.
  int model = QV_TEST_COLOUR;
};

// A 16 x 17 object touched from below by 0x0F and 0x10, and by 0x14: wider than
// the player, so that the vertical overlap is the smaller one.
constexpr Touch kBelowBy0F = {0x60, 0x50, {0xF0, 0xFF, 0xE8, 0x18}, 0x6B, 0x50, {0xE5, 0xFF, 0xF7, 0x09}, 0x80};
// The player's top edge is 0x6A - 27 = 0x4F and the object's bottom edge is 0x60 - 1 = 0x5F, so
// they overlap by 0x10. This is the first value past the limit: an overlap of 0x0F moves the
// player by all 15, while 0x10 moves by 12. The pair of touches pins both sides of that step.
constexpr Touch kBelowBy10 = {0x60, 0x50, {0xF0, 0xFF, 0xE8, 0x18}, 0x6A, 0x50, {0xE5, 0xFF, 0xF7, 0x09}, 0x80};
// Here the top edge is 0x66 - 27 = 0x4B, which overlaps the bottom edge 0x5F by 0x14. The overlap
// from above is 0x65 - 0x50 = 0x15, just one more, so this is as deep as the player can go with
// below still the smaller side. Kind 0x05 moves down by all of 0x14, without the reduction to 12
// that kind 0x0A applies.
constexpr Touch kBelowBy14 = {0x60, 0x50, {0xF0, 0xFF, 0xE8, 0x18}, 0x66, 0x50, {0xE5, 0xFF, 0xF7, 0x09}, 0x80};
// From above by 0x0F, 0x10 and 0 (touching edges).
constexpr Touch kAboveBy0F = touch_at(0x60, 0x50, 0x40);
// The player's bottom edge lies 1 above its Y, so Y 0x61 puts it at 0x60, which is 0x10 below the
// object's top edge at 0x50. One line less, as in the touch before, still moves by the full
// overlap; from here on the move is 12.
constexpr Touch kAboveBy10 = touch_at(0x61, 0x50, 0x40);
// With Y 0x51 the bottom edge is 0x50, exactly the object's top edge. The overlap is 0 and still
// counts as a contact: the solid object reports standing on it and sets its flag, but no move is
// made.
constexpr Touch kAboveBy00 = touch_at(0x51, 0x50, 0x40);
// An object whose right edge is only 2 right of its X: a player at the same X
// overlaps its right side less (0x0B) than its left.
constexpr Touch kNarrowRight = {0x60, 0x50, {0xF0, 0xFF, 0xF8, 0x02}, 0x64, 0x50, {0xE5, 0xFF, 0xF7, 0x09}, 0x10};

// The left side probe looks at (Y - 1, X - 9): block B312 beside the player.
constexpr uint16_t kBlockLeftOfPlayer = 0xB312;

// Each row isolates one branch of a handler, and neighbouring rows differ in a single condition to
// show which test decides. For example, kind 0x1A touched from the right with a charge reports
// 0x02 through kStand, and without the charge it reports 0x06 through kTurn. Rows for equal
// overlaps or equal X fix which side wins a tie, and that differs between kinds. The last group
// takes the shared endings through whichever kind reaches them, so a change there can fail rows of
// many kinds.
const std::vector<ContactCase> kCases = {
    // Kind 0x00: lifting.
    {"lift: facing the object, nothing overhead", 0x00, kLeft, {{kFacing, 1}}, {kOverheadQuery}, {0x03}, 0x20,
     {{kSubmode, 0x01}, {kState, 0x04}, {kAnimHigh, 0x46}, {kAnimLow, 0x89}, {kFrame, 0x0C}, {0xC74C, 0},
      {kSfx, 0x16}, {0xFFA5, 0x01}, {0xFFA6, 0x38}, {0xFFA7, 0x01}, {0xFFA8, 0x30}}},
    {"lift: facing left on a slope hands over", 0x00, kRight, {{kGroundShape, 0x02}},
     {kOverheadQuery, kStandOrState5}, {0x03}, 0x10, {{kState, 0x05}, {kSfx, 0x16}}},
    {"lift: facing away is the side bump", 0x00, kLeft, {}, {kBump}, {0x01}, 0x20, {{kFacing, 0}, {kState, 0x10}}},
    {"lift: a block overhead knocks down, then the side bump", 0x00, kLeft, {{kFacing, 1}},
     {kOverheadQuery, kKnockDown, kBump}, {0x01}, 0x20, {}, false, {{kBlockOverhead, kOverheadMarkBlock}}},
    {"lift: facing it in the damage phase, nothing", 0x00, kLeft, {{kFacing, 1}, {kDamage, 1}}},
    {"lift: facing away in the damage phase, the side bump", 0x00, kLeft, {{kDamage, 1}}, {}, {0x01}, 0x20},
    {"lift: during an action, held by the object", 0x00, kLeft, {{kFacing, 1}, {kAction, 1}},
     {kOverheadQuery, kHoldByObject}, {0x03}, 0x20, {{kState, 0x07}}},
    {"lift: the variant during an action gets only the side bump", 0x80, kLeft, {{kFacing, 1}, {kAction, 1}},
     {kOverheadQuery, kBump}, {0x03, 0x01}, 0x20, {{kSubmode, 0}}},
    {"lift: the variant lifts with sub-mode 0x81", 0x80, kLeft, {{kFacing, 1}}, {kOverheadQuery}, {0x03}, 0x20,
     {{kSubmode, 0x81}, {kState, 0x04}}},
    {"lift: from above, the vertical contact", 0x00, kAbove, {}, {kJump}, {0x04}, 0x60,
     {{kBounced, 1}, {kActionTimer, 0x0B}, {kSfx, 0x15}, {kAttr, 2}}},
    {"lift: from below, sides by screen X (equal: object right)", 0x00, kBelow, {{kFacing, 1}}, {kOverheadQuery},
     {0x03}, 0x20},
    {"lift: charging, the charge hit", 0x00, kLeft, {{kCharge, 5}}, {kStand}, {0x02}, 0x20,
     {{kCharge, 0}, {kAttr, 2}, {kSfx, 0x18}, {kState, 0}}},
    {"lift: crouching, the side bump", 0x00, kLeft, {{kFacing, 1}, {kCrouch, 1}}, {kBump}, {0x01}, 0x20},
    {"lift: in a form, the form's vertical contact", 0x00, kLeft, {{kAltTiles, 1}}, {}, {0x04}, 0x20,
     {{kSfx, 0x15}}},
    {"lift: in the form of kind 0x2E, its bounce", 0x00, kLeft, {{kAltTiles, 1}, {kForm2E, 1}}, {}, {0x04}, 0x20,
     {{kState, 0xE3}, {kFacing, 1}, {kActionTimer, 0x0A}, {kAction, 1}, {0xC74C, 0}, {0xC74D, 0}, {0xC751, 0},
      {kBoxBottom, 0xFF}, {kBoxTop, 0xF0}, {kBoxLeft, 0xF7}, {kBoxRight, 0x09}, {kAnimHigh, 0x69},
      {kAnimLow, 0xC4}, {kFrame, 2}, {kSfx, 0x03}}},

    // Kind 0x01: the solid object.
    {"solid: standing on it", 0x01, kAbove, {}, {kMoveUp}, {0x09}, 0x40, {{kOnSolid, 1}}, false, {}, {2}},
    {"solid: overlap 0x0F moves up by 15", 0x01, kAboveBy0F, {}, {kMoveUp}, {0x09}, 0x40, {}, false, {}, {0x0F}},
    {"solid: overlap 0x10 moves up by 12", 0x01, kAboveBy10, {}, {kMoveUp}, {0x09}, 0x40, {}, false, {}, {0x0C}},
    {"solid: overlap 0 moves nothing", 0x01, kAboveBy00, {}, {}, {0x09}, 0x40, {{kOnSolid, 1}}},
    {"solid: landing from an action stands", 0x01, kAbove, {{kAction, 1}, {kProbeOverhead, 0}}, {kMoveUp, kStand},
     {0x09}, 0x40, {{kState, 0}}},
    {"solid: landing with a sub-mode, action state 5", 0x01, kAbove, {{kAction, 1}, {kSubmode, 0x02}},
     {kMoveUp, kStandOrState5}, {0x09}, 0x40},
    {"solid: landing in the flat form", 0x01, kAbove, {{kAction, 1}, {kFlat, 1}}, {kMoveUp, kFlatStanding}, {0x09},
     0x40},
    {"solid: landing in another form, nothing more", 0x01, kAbove, {{kAction, 1}, {kAltTiles, 1}}, {kMoveUp},
     {0x09}, 0x40, {{kAction, 1}}},
    {"solid: the overhead probe set, nothing", 0x01, kAbove, {{kProbeOverhead, 1}, {kOnSolid, 1}}, {}, {}, 0,
     {{kOnSolid, 0}}},
    {"solid: knocked down (state 0x16), nothing", 0x01, kAbove, {{kState, 0x16}}, {}, {}, 0, {{kOnSolid, 0}}},
    {"solid: the top ends a charge (state 0x0D), colour", 0x01, kAbove, {{kState, 0x0D}, {kCharge, 5}}, {kMoveUp},
     {0x09}, 0x40, {{kCharge, 0}, {kAttr, 2}}},
    {"solid: the top ends a charge (state 0x0D), monochrome", 0x01, kAbove, {{kState, 0x0D}, {kCharge, 5},
     {kAttr, 7}}, {kMoveUp}, {0x09}, 0x40, {{kCharge, 0}, {kAttr, 0}}, false, {}, {}, QV_TEST_MONOCHROME},
    {"solid: the head from below, falling", 0x01, kBelow, {{kSubmode, 0x05}}, {kMoveDown, kFloorProbe, kFallFromArcTop},
     {}, 0, {{kSubmode, 0}}, false, {}, {3}},
    {"solid: the head from below onto ground, set on its top line", 0x01, kBelow, {{0xD53B, 0x47}},
     {kMoveDown, kFloorProbe, kStand}, {}, 0, {{0xD53A, 0x01}, {0xD53B, 0x40}}, false,
     {{kBlockAtPlayer, kSolidBlock}}},
    {"solid: the head from below, crouching", 0x01, kBelow, {{kCrouch, 1}}, {kMoveDown, kFloorProbe, kFallCrouched}},
    {"solid: the head from below in the flat form", 0x01, kBelow, {{kFlat, 1}}, {kMoveDown, kFloorProbe, kFlatFalling}},
    {"solid: the head from below in the damage phase", 0x01, kBelow, {{kDamage, 1}}, {kMoveDown, kFloorProbe}},
    {"solid: pushed out to the left", 0x01, kLeft, {}, {kProbeLeft, kMoveLeft}, {}, 0,
     {{kSides, 0x20}, {0xD53D, 0x2C}}, false, {}, {0, 4}},
    {"solid: pushed out to the right", 0x01, kRight, {}, {kProbeRight, kMoveRight}, {}, 0,
     {{kSides, 0x10}, {0xD53D, 0x34}}, false, {}, {0, 4}},
    {"solid: equal X pushes left by the left overlap", 0x01, kBothSides, {}, {kProbeLeft, kMoveLeft}, {}, 0,
     {{kSides, 0x20}}, false, {}, {0, 0x11}},
    {"solid: a blocked side leaves the player", 0x01, kLeft, {}, {kProbeLeft}, {}, 0, {{0xD53D, 0x30}}, false,
     {{kBlockLeftOfPlayer, kSolidBlock}}},
    {"solid: the side whose overlap is not kept hands over", 0x01, kNarrowRight, {},
     {kProbeLeft, kProbeRight, kMoveRight}, {}, 0, {{kSides, 0x10}}, false, {}, {0, 0, 0x0B}},
    {"solid: charging, facing it, bounces back", 0x01, kLeft, {{kCharge, 5}, {kFacing, 1}}, {kTurn}, {0x02}, 0x20,
     {{kState, 0x1E}}},
    {"solid: charging, facing away, nothing", 0x01, kLeft, {{kCharge, 5}}},
    {"solid: charging, equal overlaps count as right", 0x01, kBothSides, {{kCharge, 5}}, {kTurn}, {0x02}, 0x10},

    // Kinds 0x02-0x05.
    {"collectible: one unit", 0x02, kLeft, {}, {kCounterUnit}, {0x07}, 0x20, {{kCounterLow, 0x01}, {kSfx, 0x0A}}},
    {"collectible: 999 stays", 0x02, kAbove, {{kCounterHigh, 0x09}, {kCounterLow, 0x99}}, {kCounterUnit}, {0x07},
     0x40, {{kCounterHigh, 0x09}, {kCounterLow, 0x99}, {kSfx, 0x0A}}},
    {"push-only: from above, sides by X (equal: left)", 0x03, kAbove, {}, {}, {0x01}, 0x20},
    {"push-only: from the right", 0x03, kRight, {}, {}, {0x01}, 0x10},
    {"push-only: charging", 0x03, kLeft, {{kCharge, 5}}, {}, {0x02}, 0x20},
    {"push-only: attacking", 0x03, kLeft, {{kAttack, 1}}, {}, {0x02}, 0x20},
    {"solid 0x04: standing on it", 0x04, kAbove, {}, {kMoveUp}, {0x09}, 0x40},
    {"solid 0x04: bouncing off it", 0x04, kAbove, {{kBounceLanding, 1}}, {kJump}, {0x05}, 0x40,
     {{kBounced, 1}, {kActionTimer, 0x0B}}},
    {"solid 0x04: equal overlaps above and below, the top", 0x04, kAboveAndBelow, {}, {kMoveUp}, {0x09}, 0xC0, {},
     false, {}, {0x0C}},
    {"solid 0x04: a corner below, the underside", 0x04, kCornerBelowLeft, {}, {kFallFromArcTop}, {0x04}, 0xA0},
    {"solid 0x04: charging, facing it", 0x04, kLeft, {{kCharge, 5}, {kFacing, 1}}, {kTurn}, {0x02}, 0x20},
    {"solid 0x04: a side pushes out", 0x04, kLeft, {}, {kProbeLeft, kMoveLeft}},
    {"solid 0x05: standing on it, the query 8 above", 0x05, kAbove, {{0xD53A, 0x01}, {0xD53B, 0x05}},
     {kOverheadQuery, kMoveUp}, {0x09}, 0x40, {{0xFFA5, 0x00}, {0xFFA6, 0xFD}, {0xFFA7, 0x01}, {0xFFA8, 0x30}}},
    {"solid 0x05: a block overhead, reaction 0x0A only", 0x05, kAbove, {}, {kOverheadQuery}, {0x0A}, 0x20, {}, false,
     {{kBlockOverhead, kOverheadMarkBlock}}},
    {"solid 0x05: from below, down by the whole overlap", 0x05, kBelowBy14, {}, {kMoveDown, kKnockDown}, {0x0A},
     0x20, {}, false, {}, {0x14}},
    {"solid 0x05: a side, the reaction then the push", 0x05, kLeft, {}, {kProbeLeft, kMoveLeft}, {0x0A}, 0x20},

    // Kinds 0x06-0x0A.
    {"catching: its front catches", 0x06, kLeft, {}, {kHoldLow}, {0x0B}, 0x20,
     {{0xC6EA, 6}, {kAnimHigh, 0x42}, {kAnimLow, kAnimColour}, {0xC6EB, 1}, {kFacing, 0}, {kFrame, 0x1B},
      {kState, 0x1D}}},
    {"catching: its front catches, monochrome", 0x06, kLeft, {}, {kHoldLow}, {0x0B}, 0x20, {{kAnimLow, 0xBD}},
     false, {}, {}, QV_TEST_MONOCHROME},
    {"catching: facing right, its front is its right side", 0x06, kRight, {}, {kHoldLow}, {0x0B}, 0x10,
     {{0xC6EB, 0}, {kFacing, 1}, {kFrame, 0x1D}}, true},
    {"catching: equal overlaps catch", 0x06, kBothSides, {}, {kHoldLow}, {0x0B}, 0x30},
    {"catching: equal overlaps catch, facing right", 0x06, kBothSides, {}, {kHoldLow}, {0x0B}, 0x30, {}, true},
    {"catching: its back stuns", 0x06, kRight, {}, {kKnockDown}, {0x0C}, 0x10},
    {"catching: its back stuns, not in the damage phase", 0x06, kRight, {{kDamage, 1}}, {}, {0x0C}, 0x10},
    {"catching: its top, the vertical bump", 0x06, kAbove, {}, {}, {0x0D}, 0x60, {{kSfx, 0x15}}},
    {"catching: its underside, the vertical bump and knock-down", 0x06, kBelow, {}, {kKnockDown}, {0x0D}, 0xA0},
    {"form 0x07: the form of state 0x83", 0x07, kLeft, {}, {kTransition}, {0x0E}, 0x20,
     {{kHold, 0x13}, {kAltTiles, 1}, {kDamageClass, 1}, {kBumpClass, 2}, {kTileClass, 1}, {kNextHigh, 0x41},
      {kNextLow, 0xCC}, {kSfx, 0x9B}, {kState, 0x98}}},
    {"form 0x07: nothing in a form", 0x07, kLeft, {{kAltTiles, 1}}, {}, {}, 0, {{kSfx, 0x5A}}},
    {"harmful 0x08: landing on it", 0x08, kAbove, {}, {kJump}, {0x04}, 0x60},
    {"harmful 0x08: from below it bounces", 0x08, kBelow, {}, {kTurn}, {0x06}, 0x80,
     {{kSides, 0x20}, {kFacing, 0}, {kFrame, 7}, {kAnimHigh, 0x42}, {kAnimLow, 0xBD}, {kSubmode, 0}}},
    {"harmful 0x08: from the right it bounces the other way", 0x08, kRight, {}, {kTurn}, {0x06}, 0x10,
     {{kSides, 0x10}, {kFacing, 1}, {kFrame, 3}}},
    {"harmful 0x08: charging, the charge hit", 0x08, kLeft, {{kCharge, 5}}, {kStand}, {0x02}, 0x20},
    {"holding 0x09: landing on it", 0x09, kAbove, {}, {kJump}, {0x04}, 0x60},
    {"holding 0x09: held, turned its way", 0x09, kLeft, {{kSubmode, 0x12}}, {kTransition}, {0x0F}, 0x20,
     {{kSubmode, 0}, {kPassOff, 1}, {kAltTiles, 1}, {kHold, 1}, {kFacing, 1}, {kNextHigh, 0x4E}, {kNextLow, 0x49}},
     true},
    {"holding 0x09: equal overlaps above and below, the vertical contact", 0x09, kAboveAndBelow, {},
     {kFallFromArcTop}, {0x04}, 0xE0},
    {"solid 0x0A: standing on it", 0x0A, kAbove, {}, {kMoveUp}, {0x09}, 0x40},
    {"solid 0x0A: the head bump by 0x0F moves 15", 0x0A, kBelowBy0F, {}, {kMoveDown, kFloorProbe, kFallFromArcTop},
     {}, 0, {}, false, {}, {0x0F}},
    {"solid 0x0A: the head bump by 0x10 moves 12", 0x0A, kBelowBy10, {}, {kMoveDown, kFloorProbe, kFallFromArcTop},
     {}, 0, {}, false, {}, {0x0C}},
    {"solid 0x0A: the head bump onto ground in the flat form", 0x0A, kBelow, {{kFlat, 1}},
     {kMoveDown, kFloorProbe, kFlatStanding}, {}, 0, {}, false, {{kBlockAtPlayer, kSolidBlock}}},
    {"solid 0x0A: the head bump onto ground in the damage phase", 0x0A, kBelow, {{kDamage, 1}, {0xD53B, 0x47}},
     {kMoveDown, kFloorProbe}, {}, 0, {{0xD53B, 0x40}}, false,
     {{kBlockAtPlayer, kSolidBlock}}},
    {"solid 0x0A: charging, bounced back without a reaction", 0x0A, kLeft, {{kCharge, 5}}, {kTurn}},
    {"solid 0x0A: a side pushes out", 0x0A, kRight, {}, {kProbeRight, kMoveRight}},

    // Kinds 0x0B-0x0E.
    {"flattening: equal overlaps above and below, standing on it", 0x0B, kAboveAndBelow, {}, {kMoveUp}, {0x09},
     0xC0},
    {"flattening: a corner below flattens", 0x0B, kCornerBelowLeft, {{kCharge, 5}, {kAttack, 1}}, {kTransition}, {},
     0, {{kCharge, 0}, {kAttack, 0}, {kAttr, 2}, {kFlat, 1}, {kAltTiles, 1}, {kDamageClass, 1}, {kBumpClass, 2},
         {kTileClass, 1}, {kFlatStage, 0x01}, {kNextHigh, 0x0C}, {kNextLow, 0x36}}},
    {"flattening: kind 0x0C during an action, stage 0x84", 0x0C, kBelow, {{kAction, 1}}, {kTransition}, {}, 0,
     {{kFlatStage, 0x84}}},
    {"flattening: kind 0x0B during an action, stage 0x04", 0x0B, kBelow, {{kAction, 1}}, {kTransition}, {}, 0,
     {{kFlatStage, 0x04}}},
    {"flattening: kind 0x0C outside an action, stage 0x81", 0x0C, kBelow, {}, {kTransition}, {}, 0,
     {{kFlatStage, 0x81}}},
    {"flattening: already flat, only state 0x85", 0x0B, kBelow, {{kFlat, 1}}, {kFlatFalling}, {}, 0,
     {{kFlatStage, 0}, {kAltTiles, 0}}},
    {"flattening: charging, bounced back", 0x0C, kLeft, {{kCharge, 5}}, {kTurn}},
    {"flattening: a side pushes out", 0x0B, kLeft, {}, {kProbeLeft, kMoveLeft}},
    {"capturing: from below, state 0x2A", 0x0D, kBelow, {{kBounceLanding, 1}, {kCharge, 5}, {kSubmode, 3}}, {}, {}, 0,
     {{kCapture, 0x01}, {kState, 0x2A}, {kBoxBottom, 0xFF}, {kBoxTop, 0xE5}, {kBoxLeft, 0xF7}, {kBoxRight, 0x09},
      {0xC74C, 0}, {kBounceLanding, 0}, {kActionTimer, 0}, {kAction, 0}, {kCharge, 0}, {kCrouch, 0}, {kSubmode, 0},
      {kAnimHigh, 0x42}, {kAnimLow, kAnimColour}, {kFrame, 0x1B}}},
    {"capturing: kind 0x0E, facing right", 0x0E, kBelow, {{kFacing, 1}}, {}, {}, 0,
     {{kCapture, 0x81}, {kFrame, 0x1D}}},
    {"capturing: kind 0x0E in the flat form, state 0x89", 0x0E, kBelow, {{kFlat, 1}}, {}, {}, 0,
     {{kCapture, 0x81}, {kState, 0x89}, {kAnimHigh, 0x53}, {kAnimLow, 0xD2}, {kBoxBottom, 0xFF}, {kBoxTop, 0xF8},
      {kBoxLeft, 0xF5}, {kBoxRight, 0x0B}, {kFrame, 2}}},
    {"capturing: during an action, the common touch", 0x0D, kBelow, {{kAction, 1}}, {kFallFromArcTop}, {0x04}, 0xA0,
     {{kCapture, 0}}},
    {"capturing: a side, the side bump", 0x0E, kLeft, {}, {kBump}, {0x01}, 0x20},

    // Kinds that choose by side, front and charge (0x0F-0x21, 0x27).
    {"0x0F: its front bounces", 0x0F, kLeft, {}, {kTurn}, {0x06}, 0x20, {{kFrame, 7}}},
    {"0x0F: its back, the side bump", 0x0F, kRight, {}, {kBump}, {0x01}, 0x10, {{kFacing, 1}}},
    {"0x0F: equal overlaps are a front touch", 0x0F, kBothSides, {}, {kTurn}, {0x06}, 0x30},
    {"0x0F: a corner is vertical", 0x0F, kCornerBelowLeft, {}, {kFallFromArcTop}, {0x04}, 0xA0},
    {"0x0F: charging from its back, the charge hit", 0x0F, kRight, {{kCharge, 5}}, {kStand}, {0x02}, 0x10},
    {"0x10: a side, the normal bump", 0x10, kLeft, {}, {kBump}, {0x01}, 0x20},
    {"0x10: attacking, the hit; the attack goes on", 0x10, kLeft, {{kAttack, 1}, {kCharge, 5}}, {}, {0x02}, 0x20,
     {{kCharge, 5}, {kSfx, 0x18}}},
    {"0x10: in the damage phase, only the reaction", 0x10, kLeft, {{kDamage, 1}}, {}, {0x01}, 0x20},
    {"0x10: in another form, only the reaction", 0x10, kLeft, {{kAltTiles, 1}}, {}, {0x01}, 0x20},
    {"0x10: in the form of kind 0x24, its state 0xB5", 0x10, kLeft, {{kAltTiles, 1}, {kForm24, 1}, {kFacing, 1}}, {},
     {0x01}, 0x20,
     {{kFacing, 0}, {kActionTimer, 0x0A}, {kAction, 1}, {kState, 0xB5}, {kAnimHigh, 0x5E}, {kAnimLow, 0xA6},
      {kBoxTop, 0xE5}, {kBoxBottom, 0xFF}, {0xC74C, 0}, {0xC74D, 0}, {0xC751, 0}, {kFrame, 0}}},
    {"0x10: already in state 0xB5, nothing more", 0x10, kRight, {{kAltTiles, 1}, {kForm24, 1}, {kState, 0xB5}}, {},
     {0x01}, 0x10, {{kFacing, 0}}},
    {"0x10: bump class 1, the bounce of the form of kind 0x2E", 0x10, kLeft, {{kBumpClass, 1}}, {}, {0x04}, 0x20,
     {{kState, 0xE3}}},
    {"0x10: bump class 3, the charge hit", 0x10, kLeft, {{kBumpClass, 3}}, {kStand}, {0x02}, 0x20},
    {"0x10: bump class 4, reaction code 5 only", 0x10, kLeft, {{kBumpClass, 4}}, {}, {0x05}, 0x20},
    {"0x11: its front harms", 0x11, kLeft, {}, {kHit}, {0x06}, 0x20,
     {{kFacing, 0}, {kAnimLow, kAnimColour}, {kState, 0x09}, {kDamage, 1}}},
    {"0x11: equal overlaps harm", 0x11, kBothSides, {}, {kHit}, {0x06}, 0x30},
    {"0x11: its back, the side bump", 0x11, kRight, {}, {kBump}, {0x01}, 0x10},
    {"0x11: a corner is vertical", 0x11, kCornerBelowLeft, {}, {kFallFromArcTop}, {0x04}, 0xA0},
    {"0x11: harm in the damage phase bounces", 0x11, kLeft, {{kDamage, 1}}, {}, {0x06}, 0x20},
    {"0x11: harm while attacking, the charge hit", 0x11, kLeft, {{kAttack, 1}}, {}, {0x02}, 0x20},
    {"0x11: harm with damage class 1 ends the form first", 0x11, kLeft, {{kAltTiles, 1}, {kDamageClass, 1}},
     {kEndForm, kTransition}, {0x06}, 0x20, {{kNextHigh, 0x25}, {kNextLow, 0x35}, {kAltTiles, 0}}},
    {"0x11: harm with damage class 2, the bump by class", 0x11, kLeft, {{kDamageClass, 2}}, {kBump}, {0x01}, 0x20},
    {"0x11: harm with damage class 4, reaction code 5 only", 0x11, kLeft, {{kDamageClass, 4}}, {}, {0x05}, 0x20},
    {"0x12: its back harms", 0x12, kRight, {}, {kHit}, {0x06}, 0x10, {{kFacing, 1}}},
    {"0x12: equal overlaps harm", 0x12, kBothSides, {}, {kHit}, {0x06}, 0x30},
    {"0x12: its front, the side bump", 0x12, kLeft, {}, {kBump}, {0x01}, 0x20},
    {"0x13: its top harms", 0x13, kAbove, {}, {kHit}, {0x06}, 0x60},
    {"0x13: its underside, the vertical contact", 0x13, kBelow, {}, {kFallFromArcTop}, {0x04}, 0xA0},
    {"0x13: a side, the side bump", 0x13, kRight, {}, {kBump}, {0x01}, 0x10},
    {"0x14: harmful from every side", 0x14, kRight, {}, {kHit}, {0x06}, 0x10, {{kFacing, 1}}},
    {"0x15: its top, the vertical bump only", 0x15, kAbove, {}, {}, {0x0D}, 0x60},
    {"0x15: a corner, the vertical bump and knock-down", 0x15, kCornerBelowLeft, {}, {kKnockDown}, {0x0D}, 0xA0},
    {"0x15: a side stuns", 0x15, kLeft, {}, {kKnockDown}, {0x0C}, 0x20},
    {"0x16: catches from every side", 0x16, kRight, {}, {kHoldLow}, {0x0B}, 0x10, {{kFacing, 1}, {kFrame, 0x1D}}},
    {"0x17: its front harms with state 0x23", 0x17, kLeft, {}, {kLoseUnits}, {0x06}, 0x20,
     {{kState, 0x23}, {kDamage, 1}, {kPassOff, 1}, {0xC6EE, 0xC0}, {kFacing, 0}, {kFrame, 0x1D}, {kSfx, 0x14}}},
    {"0x17: equal overlaps harm", 0x17, kBothSides, {}, {kLoseUnits}, {0x06}, 0x30},
    {"0x17: its back stuns", 0x17, kRight, {}, {kKnockDown}, {0x0C}, 0x10},
    {"0x17: a corner, the vertical bump", 0x17, kCornerBelowLeft, {}, {kKnockDown}, {0x0D}, 0xA0},
    {"0x17: in the damage phase only turned away", 0x17, kLeft, {{kDamage, 1}, {kFacing, 1}}, {}, {}, 0,
     {{kFacing, 0}}},
    {"0x17: damage class 1, the form ends first", 0x17, kLeft, {{kAltTiles, 1}, {kDamageClass, 1}},
     {kEndForm, kTransition}, {0x06}, 0x20, {{kNextHigh, 0x09}, {kNextLow, 0xC0}}},
    {"0x17: damage class 2, the bump by class", 0x17, kLeft, {{kDamageClass, 2}}, {kBump}, {0x06, 0x01}, 0x20},
    {"0x17: damage class 4, the charge hit after the reaction", 0x17, kLeft, {{kDamageClass, 4}}, {kStand},
     {0x06, 0x02}, 0x20, {{kSfx, 0x18}}},
    {"0x19: its front bounces", 0x19, kLeft, {}, {kTurn}, {0x06}, 0x20},
    {"0x19: its back, the side bump", 0x19, kRight, {}, {kBump}, {0x01}, 0x10},
    {"0x19: a corner above, the vertical contact", 0x19, kCornerAboveRight, {}, {kJump}, {0x04}, 0x50},
    {"0x1A: charging at its back, the charge hit", 0x1A, kRight, {{kCharge, 5}}, {kStand}, {0x02}, 0x10},
    {"0x1A: its back without a charge bounces", 0x1A, kRight, {}, {kTurn}, {0x06}, 0x10},
    {"0x1A: charging at its front bounces", 0x1A, kLeft, {{kCharge, 5}}, {kTurn}, {0x06}, 0x20},
    {"0x1A: equal overlaps are its back too", 0x1A, kBothSides, {{kCharge, 5}}, {kStand}, {0x02}, 0x20},
    {"0x1C: the bounce, equal X turns left", 0x1C, kBothSides, {{kFacing, 1}}, {kTurn}, {0x06}, 0x30,
     {{kSides, 0x20}, {kFacing, 0}, {kFrame, 7}}},
    {"0x1C: the bounce in the damage phase, the reaction only", 0x1C, kLeft, {{kDamage, 1}}, {}, {0x06}, 0x20,
     {{kFrame, 0}}},
    {"0x1C: bump class 2, the normal bump", 0x1C, kLeft, {{kBumpClass, 2}}, {kBump}, {0x01}, 0x20},
    {"0x1C: bump class 3, the charge hit", 0x1C, kLeft, {{kBumpClass, 3}}, {kStand}, {0x02}, 0x20},
    {"0x1D: a side pushes out", 0x1D, kLeft, {}, {kProbeLeft, kMoveLeft}},
    {"0x1D: a corner pushes out", 0x1D, kCornerAboveRight, {}, {kProbeRight, kMoveRight}},
    {"0x1D: its top bounces without a reaction", 0x1D, kAbove, {}, {kTurn}, {0x06, 0x00}, 0x20},
    {"0x1E: a side bounces", 0x1E, kRight, {}, {kTurn}, {0x06}, 0x10},
    {"0x1E: a side while charging, the charge hit", 0x1E, kLeft, {{kCharge, 5}}, {kStand}, {0x02}, 0x20},
    {"0x1E: its top harms", 0x1E, kAbove, {}, {kHit}, {0x06}, 0x60},
    {"0x1E: a corner is a side", 0x1E, kCornerAboveRight, {}, {kTurn}, {0x06}, 0x50},
    {"0x1F: its top, the vertical contact", 0x1F, kAbove, {}, {kJump}, {0x04}, 0x60},
    {"0x1F: harm, then the reaction withdrawn", 0x1F, kLeft, {}, {kHit}, {0x06, 0x00}, 0x20},
    {"0x20: the bounce, then reaction code 0", 0x20, kLeft, {}, {kTurn}, {0x06, 0x00}, 0x20},
    {"0x20: in the damage phase the contact's own sides", 0x20, kRight, {{kDamage, 1}}, {}, {0x06, 0x00}, 0x10},
    {"0x21: its top, standing", 0x21, kAbove, {}, {kMoveUp}, {0x09}, 0x40},
    {"0x21: a side, the side bump", 0x21, kLeft, {}, {kBump}, {0x01}, 0x20},
    {"0x27: its front harms", 0x27, kLeft, {}, {kHit}, {0x06}, 0x20},
    {"0x27: equal overlaps harm", 0x27, kBothSides, {}, {kHit}, {0x06}, 0x30},
    {"0x27: its back bounces", 0x27, kRight, {}, {kTurn}, {0x06}, 0x10},
    {"0x27: below bounces", 0x27, kBelow, {}, {kTurn}, {0x06}, 0x80},
    {"0x27: its top, the vertical contact", 0x27, kAbove, {}, {kJump}, {0x04}, 0x60},
    {"0x27: a corner is a side", 0x27, kCornerAboveRight, {}, {kHit}, {0x06}, 0x50, {}, true},

    // Kinds 0x18 and 0x1B: captures.
    {"0x18: its front takes the player in", 0x18, kLeft, {{0xC74C, 5}, {0xC74D, 5}, {0xC696, 5}}, {}, {0x0B}, 0x20,
     {{0xC74C, 0}, {0xC74D, 0}, {0xC696, 0}, {kHold, 1}, {kState, 0x38}, {kSpriteOff, 1}, {kBoxTop, 0xE5},
      {kFrame, 0}}},
    {"0x18: equal overlaps take in, facing right", 0x18, kBothSides, {}, {}, {0x0B}, 0x30, {{kState, 0x38}}, true},
    {"0x18: a corner below, the vertical bump", 0x18, kCornerBelowLeft, {}, {kKnockDown}, {0x0D}, 0xA0},
    {"0x18: its top harms", 0x18, kAbove, {}, {kLoseUnits}, {0x06}, 0x40},
    {"0x18: its back harms", 0x18, kRight, {}, {kLoseUnits}, {0x06}, 0x10},
    {"0x1B: below grabs the player", 0x1B, kBelow, {{kSubmode, 2}, {kCharge, 5}, {kCrouch, 1}}, {}, {0x0F}, 0x80,
     {{kSubmode, 0}, {kHold, 0x11}, {kState, 0x37}, {kBoxTop, 0xE5}, {kBoxBottom, 0xFF}, {0xC74C, 0},
      {kBounceLanding, 0}, {kActionTimer, 0}, {kAction, 0}, {kCrouch, 0}, {kCharge, 0}, {kEventRequest, 1},
      {kAnimLow, kAnimColour}, {kFrame, 0x1B}}},
    {"0x1B: below grabs, monochrome, facing right", 0x1B, kBelow, {{kFacing, 1}}, {}, {0x0F}, 0x80,
     {{kAnimLow, 0xBD}, {kFrame, 0x1D}}, false, {}, {}, QV_TEST_MONOCHROME},
    {"0x1B: a corner is a side, the bounce", 0x1B, kCornerBelowLeft, {}, {kTurn}, {0x06}, 0xA0},
    {"0x1B: equal overlaps above and below bounce", 0x1B, kAboveAndBelow, {}, {kTurn}, {0x06}, 0xC0},
    {"0x1B: a side while charging, the charge hit", 0x1B, kLeft, {{kCharge, 5}}, {kStand}, {0x02}, 0x20},

    // Kinds 0x22-0x29: form changes.
    {"0x22: the form of state 0x90 for 420 frames", 0x22, kLeft, {{kDamage, 1}}, {kTransition}, {0x07}, 0x20,
     {{kAltTiles, 1}, {kForm22, 1}, {kDamageClass, 3}, {kBumpClass, 3}, {kTileClass, 1}, {kTimerHigh, 0x01},
      {kTimerLow, 0xA4}, {kNextHigh, 0x46}, {kNextLow, 0x5A}}},
    {"0x22: crouching, nothing", 0x22, kLeft, {{kCrouch, 1}}},
    {"0x22: already active, the reaction only", 0x22, kLeft, {{kForm22, 1}}, {}, {0x07}, 0x20, {{kAltTiles, 0}}},
    {"0x23: its front, the form of state 0xA0 for 600 frames", 0x23, kLeft, {{kDamage, 1}}, {kTransition}, {0x06},
     0x20, {{kAltTiles, 1}, {kForm23, 1}, {kDamageClass, 2}, {kBumpClass, 2}, {kTileClass, 1}, {kTimerHigh, 0x02},
            {kTimerLow, 0x58}, {kNextHigh, 0x4C}, {kNextLow, 0x54}}},
    {"0x23: equal overlaps are its front", 0x23, kBothSides, {}, {kTransition}, {0x06}, 0x30, {}, true},
    {"0x23: already active, the reaction only", 0x23, kLeft, {{kForm23, 1}}, {}, {0x06}, 0x20, {{kAltTiles, 0}}},
    {"0x23: its back, the side bump", 0x23, kRight, {}, {kBump}, {0x01}, 0x10},
    {"0x23: its top, the vertical contact", 0x23, kAbove, {}, {kJump}, {0x04}, 0x60},
    {"0x24: the form of state 0xB0, the timer kept", 0x24, kLeft, {{kTimerHigh, 0x12}, {kTimerLow, 0x34}},
     {kTransition}, {0x07}, 0x20,
     {{kForm24, 1}, {kDamageClass, 1}, {kBumpClass, 2}, {kTileClass, 1}, {kTimerHigh, 0x12}, {kTimerLow, 0x34},
      {kNextHigh, 0x52}, {kNextLow, 0x49}}},
    {"0x24: in the damage phase, the reaction only", 0x24, kLeft, {{kDamage, 1}}, {}, {0x07}, 0x20},
    {"0x24: crouching, nothing", 0x24, kLeft, {{kCrouch, 1}}},
    {"0x25: from below, the form of state 0xB8", 0x25, kBelow, {{kDamage, 1}}, {kTransition}, {0x10}, 0x80,
     {{kForm25, 1}, {kAltTiles, 1}, {kDamageClass, 1}, {kBumpClass, 2}, {kTileClass, 1}, {kNextHigh, 0x54},
      {kNextLow, 0xD9}, {kSfx, 0x26}}},
    {"0x25: a corner below gives the form", 0x25, kCornerBelowLeft, {}, {kTransition}, {0x10}, 0xA0},
    {"0x25: its top, the bounce and reaction code 0", 0x25, kAbove, {}, {kTurn}, {0x06, 0x00}, 0x20},
    {"0x25: already active, nothing", 0x25, kBelow, {{kForm25, 1}}, {}, {}, 0, {{kSfx, 0x5A}}},
    {"0x26: the form of state 0xBC, no reaction", 0x26, kLeft, {}, {kTransition}, {}, 0,
     {{kForm26, 1}, {kAltTiles, 1}, {kDamageClass, 3}, {kBumpClass, 3}, {kTileClass, 2}, {kNextHigh, 0x57},
      {kNextLow, 0xAC}, {kSfx, 0x2E}}},
    {"0x26: in the damage phase, nothing", 0x26, kLeft, {{kDamage, 1}}, {}, {}, 0, {{kSfx, 0x5A}}},
    {"0x28: from below, the form of state 0xC4", 0x28, kBelow, {}, {kTransition}, {}, 0,
     {{kForm28, 1}, {kDamageClass, 1}, {kBumpClass, 2}, {kTileClass, 1}, {kNextHigh, 0x59}, {kNextLow, 0x1C},
      {kEventRequest, 0}}},
    {"0x28: in the special phase also the event request", 0x28, kBelow, {{kSpecialPhase, 1}}, {kTransition}, {}, 0,
     {{kEventRequest, 1}}},
    {"0x28: in the damage phase, nothing", 0x28, kBelow, {{kDamage, 1}}},
    {"0x28: a side, the side bump", 0x28, kLeft, {}, {kBump}, {0x01}, 0x20},
    {"0x29: its front, the form of state 0xCC for 600 frames", 0x29, kLeft, {}, {kTransition}, {}, 0,
     {{kForm29, 1}, {kDamageClass, 1}, {kBumpClass, 2}, {kTileClass, 1}, {kTimerHigh, 0x02}, {kTimerLow, 0x58},
      {kNextHigh, 0x5A}, {kNextLow, 0xB0}}},
    {"0x29: equal overlaps are its front", 0x29, kBothSides, {}, {kTransition}},
    {"0x29: a corner, the vertical contact", 0x29, kCornerBelowLeft, {}, {kFallFromArcTop}, {0x04}, 0xA0},
    {"0x29: its back, the side bump", 0x29, kLeft, {}, {kBump}, {0x01}, 0x20, {}, true},
    {"0x29: in the damage phase, nothing", 0x29, kLeft, {{kDamage, 1}}},

    // Kinds 0x2A-0x37.
    {"0x2A: the form of state 0xD4, facing away from the object's facing", 0x2A, kLeft, {}, {kTransition}, {}, 0,
     {{kFacing, 1}, {kForm2A, 1}, {kAltTiles, 1}, {kDamageClass, 2}, {kBumpClass, 2}, {kTileClass, 2},
      {kNextHigh, 0x5D}, {kNextLow, 0x37}}},
    {"0x2A: over another form, that form's flag kept", 0x2A, kLeft, {{kAltTiles, 1}, {kForm2E, 1},
     {kDamageClass, 1}}, {kTransition}, {}, 0, {{kForm2A, 1}, {kForm2E, 1}, {kDamageClass, 2}}},
    {"0x2A: in the damage phase, nothing", 0x2A, kLeft, {{kDamage, 0x10}}},
    {"0x2B: below, the vertical contact", 0x2B, kBelow, {}, {kFallFromArcTop}, {0x04}, 0xA0},
    {"0x2B: its top harms", 0x2B, kAbove, {}, {kHit}, {0x06}, 0x60},
    {"0x2B: the selected side harms", 0x2B, kLeft, {}, {kHit}, {0x06}, 0x20},
    {"0x2B: the other side, the side bump", 0x2B, kRight, {}, {kBump}, {0x01}, 0x10},
    {"0x2B: facing right selects bit 4", 0x2B, kRight, {}, {kHit}, {0x06}, 0x10, {}, true},
    {"0x2C: held in state 0x29", 0x2C, kLeft, {{kDamage, 1}, {kAltTiles, 1}, {0xC696, 5}}, {}, {}, 0,
     {{kCapture, 0x01}, {kState, 0x29}, {kBoxTop, 0xE5}, {0xC696, 0}, {kFrame, 0x1B}, {kAnimLow, kAnimColour}}},
    {"0x2D: held with bit 7", 0x2D, kRight, {{kFacing, 1}}, {}, {}, 0, {{kCapture, 0x81}, {kFrame, 0x1D}}},
    {"0x2E: the form of state 0xDB, the facing kept", 0x2E, kLeft, {{kFacing, 1}}, {kTransition}, {}, 0,
     {{kForm2E, 1}, {kDamageClass, 1}, {kBumpClass, 1}, {kTileClass, 1}, {kNextHigh, 0x5F}, {kNextLow, 0x41}}},
    {"0x2E: already active, nothing", 0x2E, kLeft, {{kForm2E, 1}}},
    {"0x2F: from below, the form of state 0xE4", 0x2F, kBelow, {{kSubmode, 1}, {kAltTiles, 1}}, {kTransition},
     {0x0F}, 0x80,
     {{kSubmode, 0}, {kForm2FStage, 1}, {kDamageClass, 1}, {kBumpClass, 2}, {kTileClass, 1}, {kNextHigh, 0x64},
      {kNextLow, 0x20}}},
    {"0x2F: from above, the vertical contact", 0x2F, kAbove, {}, {kJump}, {0x04}, 0x60, {{kForm2FStage, 0}}},
    {"0x2F: a side bounces", 0x2F, kLeft, {}, {kTurn}, {0x06}, 0x20},
    {"0x2F: a side while charging, the charge hit", 0x2F, kLeft, {{kCharge, 5}}, {kStand}, {0x02}, 0x20},
    {"0x2F: the second contact at stage 2", 0x2F, kLeft, {{kForm2FStage, 2}, {kFacing, 1}}, {}, {0x01}, 0x20,
     {{kFacing, 0}, {kForm2FStage, 3}, {kState, 0xE8}, {kAnimHigh, 0x6B}, {kAnimLow, 0x58}, {kFrame, 0x0B}}},
    {"0x2F: the second contact, the object left", 0x2F, kRight, {{kForm2FStage, 2}}, {}, {0x01}, 0x10,
     {{kFacing, 1}, {kFrame, 0x0C}}},
    {"0x2F: at stage 1, nothing", 0x2F, kBelow, {{kForm2FStage, 1}}},
    {"0x2F: in the damage phase, nothing", 0x2F, kBelow, {{kDamage, 0x10}}},
    {"0x30: the form of kind 0x07 with the event request", 0x30, kBelow, {}, {kTransition}, {0x0E}, 0x80,
     {{kEventRequest, 1}, {kHold, 0x13}, {kNextHigh, 0x41}, {kNextLow, 0xCC}, {kSfx, 0x9B}}},
    {"0x30: in a form, nothing", 0x30, kLeft, {{kAltTiles, 1}}},
    {"0x30: its top, the vertical contact", 0x30, kAbove, {}, {kJump}, {0x04}, 0x60},
    {"0x30: charging, the charge hit", 0x30, kLeft, {{kCharge, 5}}, {kStand}, {0x02}, 0x20},
    {"0x31: its top, standing", 0x31, kAbove, {}, {kMoveUp}, {0x09}, 0x40},
    {"0x31: below, the vertical contact", 0x31, kBelow, {}, {kFallFromArcTop}, {0x04}, 0xA0, {{kSfx, 0x15}}},
    {"0x31: charging, facing it", 0x31, kLeft, {{kCharge, 5}, {kFacing, 1}}, {kTurn}, {0x02}, 0x20},
    {"0x31: a side pushes out", 0x31, kLeft, {}, {kProbeLeft, kMoveLeft}},
    {"0x32: outside the flat form, the reaction only", 0x32, kLeft, {}, {}, {0x07}, 0x20, {{kState, 0}}},
    {"0x32: in the flat form, state 0x8B", 0x32, kLeft, {{kFlat, 1}}, {}, {0x07}, 0x20,
     {{kState, 0x8B}, {kAnimHigh, 0x53}, {kAnimLow, 0xD2}, {kPassOff, 1}, {kBoxTop, 0xF8}, {kBoxBottom, 0xFF},
      {kBoxLeft, 0xF5}, {kBoxRight, 0x0B}, {kFrame, 2}}},
    {"0x33: a hundred units", 0x33, kLeft, {}, {kCounterHundred}, {0x07}, 0x20,
     {{kCounterHigh, 0x01}, {kSfx, 0x39}}},
    {"0x34: the selected side captures in state 0x3A", 0x34, kLeft, {{kCharge, 5}, {kAttack, 1}, {kSubmode, 2}}, {},
     {0x0F}, 0x20,
     {{kSubmode, 0}, {kHold, 1}, {kState, 0x3A}, {kCharge, 0}, {kAttack, 0}, {kFacing, 0}, {kFrame, 0x1B},
      {kAnimLow, kAnimColour}}},
    {"0x34: the other side, the bounce without a reaction", 0x34, kRight, {}, {kTurn}, {0x06, 0x00}, 0x10},
    {"0x34: its top, the bounce without a reaction", 0x34, kAbove, {}, {kTurn}, {0x06, 0x00}, 0x20},
    {"0x35: the selected side while charging, the charge hit", 0x35, kLeft, {{kCharge, 5}}, {kStand}, {0x02},
     0x20},
    {"0x35: the selected side without a charge bounces", 0x35, kLeft, {}, {kTurn}, {0x06, 0x00}, 0x20},
    {"0x35: the other side while charging bounces", 0x35, kRight, {{kCharge, 5}}, {kTurn}, {0x06, 0x00}, 0x10},
    {"0x36: its top captures, facing right", 0x36, kAbove, {}, {}, {0x0F}, 0x40,
     {{kState, 0x3A}, {kFacing, 1}, {kFrame, 0x1D}}, true},
    {"0x36: a side harms", 0x36, kLeft, {}, {kHit}, {0x06}, 0x20},
    {"0x37: captures from any side", 0x37, kBelow, {}, {}, {0x0F}, 0x80, {{kState, 0x3A}}},
    {"0x38: nothing", 0x38, kLeft, {{kFacing, 1}}, {}, {}, 0, {{kFacing, 1}, {kSfx, 0x5A}}},

    // The shared tails and contact routines, through the kinds that reach them.
    {"charge hit in the form of kind 0x26, its state 0xC2", 0x08, kLeft, {{kCharge, 5}, {kAltTiles, 1},
     {kForm26, 1}, {kFacing, 1}}, {}, {0x02}, 0x20,
     {{kState, 0xC2}, {kActionTimer, 0}, {kAction, 0}, {kAnimHigh, 0x62}, {kAnimLow, 0x93}, {kFrame, 0x0E},
      {kCharge, 5}}},
    {"charge hit in state 0xC2, nothing more", 0x08, kLeft, {{kCharge, 5}, {kForm26, 1}, {kState, 0xC2}}, {},
     {0x02}, 0x20, {{kFrame, 0}}},
    {"charge hit in the form of kind 0x22, the player left alone", 0x08, kLeft, {{kCharge, 5}, {kAltTiles, 1},
     {kForm22, 1}}, {}, {0x02}, 0x20, {{kCharge, 5}}},
    {"charge hit in another form restarts the game", 0x08, kLeft, {{kCharge, 5}, {kAltTiles, 1}}, {kSoftReset},
     {0x02}, 0x20},
    {"charge hit of a variant object bounces back quietly", 0x88, kLeft, {{kCharge, 5}}, {kTurnQuietly}, {0x02},
     0x20, {{kState, 0x1E}, {kSfx, 0x18}}},
    {"vertical contact: with A held, the full jump", 0x08, kAbove, {{kJoyHeld, 0x01}}, {kJump}, {0x04}, 0x60,
     {{kActionTimer, 0}, {kBounced, 1}}},
    {"vertical contact: sub-mode 2, the jump of state 7", 0x08, kAbove, {{kSubmode, 0x32}}, {kState7Jump}, {0x04},
     0x60, {{kSubmode, 0x32}, {kBounced, 1}}},
    {"vertical contact: crouching outside an action, the sound only", 0x08, kAbove, {{kCrouch, 1}}, {}, {0x04},
     0x60, {{kBounced, 0}, {kSfx, 0x15}}},
    {"vertical contact: crouching in an action, the crouched jump", 0x08, kAbove, {{kCrouch, 1}, {kAction, 1}},
     {kCrouchedJump}, {0x04}, 0x60, {{kBounced, 1}}},
    {"vertical contact: from below with sub-mode 2, held", 0x13, kBelow, {{kSubmode, 0x22}}, {kHoldByObject},
     {0x04}, 0xA0},
    {"vertical contact: from below crouching in an action", 0x13, kBelow, {{kCrouch, 1}, {kAction, 1}},
     {kFallCrouched}, {0x04}, 0xA0},
    {"vertical contact: from below crouching outside an action", 0x13, kBelow, {{kCrouch, 1}}, {}, {0x04}, 0xA0},
    {"vertical contact: the strong stomp", 0x08, kAbove, {{kBounceLanding, 1}}, {kJump}, {0x05}, 0x40},
    {"vertical contact: the stomp in the form of kind 0x22", 0x08, kAbove, {{kBounceLanding, 1}, {kForm22, 1}},
     {}, {0x05}, 0x40},
    {"vertical contact: from below ignores the landing", 0x13, kBelow, {{kBounceLanding, 1}}, {kFallFromArcTop},
     {0x04}, 0xA0},
    {"vertical contact: in the damage phase, nothing", 0x08, kAbove, {{kDamage, 1}}},
    {"vertical contact: attacking, the charge hit", 0x08, kAbove, {{kAttack, 1}}, {}, {0x02}, 0x20},
    {"form contact: form 0x23 at 2, reaction code 5", 0x08, kAbove, {{kAltTiles, 1}, {kForm23, 2}, {kForm22, 1}}, {},
     {0x05}, 0x40},
    {"form contact: form 0x26, the charge hit", 0x08, kAbove, {{kAltTiles, 1}, {kForm26, 1}, {kState, 0xC2}}, {},
     {0x02}, 0x20},
    {"form contact: form 0x24 lands in its state", 0x08, kAbove, {{kAltTiles, 1}, {kForm24, 1}}, {kForm24Landing},
     {0x04}, 0x60},
    {"form contact: form 0x29 lands in its state", 0x13, kBelow, {{kAltTiles, 1}, {kForm29, 1}}, {kForm29Landing},
     {0x04}, 0xA0},
    {"bounce off the top: sub-mode 2", 0x04, kAbove, {{kBounceLanding, 1}, {kSubmode, 0x12}, {kJoyHeld, 0x01}},
     {kState7Jump}, {0x05}, 0x40, {{kActionTimer, 0}, {kBounced, 1}}},
    {"bounce off the top with a bump class restarts the game", 0x04, kAbove, {{kBounceLanding, 1},
     {kBumpClass, 2}}, {kSoftReset}},
};

// All rows run inside one test, each with its own machine and its own setup, so their order does
// not matter. The checks are expectations and not assertions, so a failing row reports all its
// differences and the later rows still run.
TEST(ContactHandlers, EachKindBySideAndPlayerState) {
  for (const ContactCase& t : kCases) {
    // The name is the one thing in a failure message that tells which row failed, so names should
    // stay unique and say which branch is meant.
    SCOPED_TRACE(t.name);
    // The setup must depend on the row alone, so that both engines start from the same memory. It
    // captures by reference, which is fine as long as it is called before this statement ends and
    // not kept for later.
    const ContactRun run = run_on_both(t.model, kPass, [&](QVContext* c) {
      // The placing comes first because the steps after it refine it: the player in its standing
      // posture, then the object, and then the row's own bytes on top of both.
      put_player(c, t.touch);
      // Slot 0 is the slot whose bytes 28 and 29 are read below through kSlots without an offset,
      // so moving the object to another slot would mean changing those checks too.
      put_object(c, 0, t.kind, t.touch, t.faces_right);
      // This has to follow both placements. Done earlier, a row's facing, state or position could
      // be overwritten by the defaults and the case would quietly test the plain standing player.
      for (const ByteAt& byte : t.player) memory(c, byte.address) = byte.value;
      // The level map lies in switchable cartridge RAM, so the bank is given explicitly instead of
      // writing through the plain address, which would depend on the bank selected at that moment.
      for (const ByteAt& block : t.blocks) cartridge_ram(c, 1, block.address) = block.value;
    });
    // The pointer belongs to the machine held by run, so run has to stay alive for as long as c is
    // used, here to the end of the loop body.
    QVContext* c = run.machine.get();
    // This comes before the register check because that check goes by position: if the routes
    // differ, the B values below may belong to other routines, and this failure is the one to look
    // at first.
    EXPECT_EQ(run.routes, t.routes);
    // The loop stops at the shorter list, so a pass that entered fewer routines than expected does
    // not read past the end. Nothing is lost by that, since the missing routes have already failed
    // the comparison above.
    for (size_t i = 0; i < t.route_b.size() && i < run.route_b.size(); ++i) {
      // A zero entry is a placeholder for a route whose B has no fixed meaning for the case, such
      // as a side probe ahead of the move.
      if (t.route_b[i]) {
        EXPECT_EQ(run.route_b[i], t.route_b[i]) << "B at route " << i;
      }
    }
    // This compares the whole history of codes. It catches a code that was stored and then
    // replaced within the same pass, which the slot's final byte, checked next, cannot show.
    EXPECT_EQ(run.reports, t.reports);
    // The final byte must agree with the last report, which ties the recorded history to what is
    // really left in memory. Without a report it must be 0; a withdrawn reaction ends at 0 too, as
    // its last report is 0x00.
    EXPECT_EQ(memory(c, kSlots + 28), t.reports.empty() ? 0 : t.reports.back()) << "reaction code";
    // Unlike the reaction code, this byte starts as 0x5A, a mix of side bits that no row expects.
    // Finding it unchanged therefore proves that a handler which reports nothing did not touch the
    // sides either. After a report it is compared even when the code was withdrawn: the sides stay
    // behind, as in 0x06, 0x00 with 0x20.
    EXPECT_EQ(memory(c, kSlots + 29), t.reports.empty() ? 0x5A : t.reported_sides) << "reported sides";
    // These checks come last and cover the player's side of the contact. An address may also
    // appear among the starting bytes, and then the row shows either that the handler changed it,
    // as with a charge going from 5 to 0, or that it left it alone, as with an attack that goes on
    // with its charge still 5.
    expect_bytes(c, t.expected);
  }
}

}  // namespace
