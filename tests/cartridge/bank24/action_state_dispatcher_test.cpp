// The dispatcher of the player's action states 0x80-0xEA in bank 24: its
// handler table, the states without a handler, the hand-off from the player's
// update, and the entries the run loop makes through it.

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "support/code_layout.h"
#include "support/entry_trace.h"
#include "support/player_level.h"

namespace {

using namespace player;

constexpr int kBank = 0x24;
// The table stands directly behind the six bytes of code at 4000-4005, whose last byte is the RST
// 28. If that code grew or shrank, the table would move with it and each address read through this
// constant would be wrong.
constexpr uint16_t kTable = 0x4006;

// Every state with a handler, as the states' Parts name them.
const std::map<uint8_t, uint16_t> kHandlers = {
    {0x80, 0x40DF}, {0x81, 0x4173}, {0x82, 0x4195}, {0x83, 0x41FE}, {0x84, 0x4251}, {0x85, 0x432E}, {0x86, 0x4450},
    {0x87, 0x448B}, {0x88, 0x450C}, {0x89, 0x4531}, {0x8A, 0x4570}, {0x8B, 0x45EE}, {0x90, 0x46BF}, {0x91, 0x475B},
    {0x92, 0x47A8}, {0x93, 0x4884}, {0x94, 0x4897}, {0x95, 0x497D}, {0x98, 0x49A7}, {0xA0, 0x4A79}, {0xA1, 0x4BB7},
    {0xA2, 0x4CDE}, {0xA3, 0x4D79}, {0xA4, 0x4E19}, {0xA8, 0x4E86}, {0xA9, 0x4EB8}, {0xAA, 0x4F09}, {0xAB, 0x4F6A},
    {0xAC, 0x4FF6}, {0xAD, 0x5090}, {0xAE, 0x50D4}, {0xB0, 0x5117}, {0xB1, 0x5298}, {0xB2, 0x52A8}, {0xB3, 0x5317},
    {0xB4, 0x53B9}, {0xB5, 0x544A}, {0xB8, 0x5525}, {0xBC, 0x5572}, {0xBD, 0x55C7}, {0xBE, 0x5681}, {0xBF, 0x568E},
    {0xC0, 0x575F}, {0xC1, 0x57F8}, {0xC2, 0x58BA}, {0xC3, 0x58C7}, {0xC4, 0x5980}, {0xC5, 0x59B1}, {0xC6, 0x5A37},
    {0xC7, 0x5A77}, {0xCC, 0x5AFA}, {0xCD, 0x5BA5}, {0xCE, 0x5C18}, {0xCF, 0x5C52}, {0xD4, 0x5D90}, {0xD5, 0x5DCC},
    {0xD6, 0x5E90}, {0xD7, 0x5F23}, {0xDB, 0x5F89}, {0xDC, 0x5F9D}, {0xDD, 0x6068}, {0xDE, 0x6178}, {0xDF, 0x6195},
    {0xE3, 0x6256}, {0xE4, 0x6290}, {0xE5, 0x62EF}, {0xE6, 0x6345}, {0xE7, 0x63C3}, {0xE8, 0x63DD}, {0xE9, 0x6477},
    {0xEA, 0x64F0},
};

// The dispatcher's AND 7F drops bit 7, so the index is the state less 0x80, doubled for two-byte
// entries stored low byte first. State 0x98 gives 4006 + 2 * 0x18 = 4036, and the last state,
// 0xEA, gives 40DA.
uint16_t table_entry(uint8_t state) {
  const uint16_t at = uint16_t(kTable + 2 * (state & 0x7F));
  return uint16_t(rom_byte(kBank, at) | rom_byte(kBank, at + 1) << 8);
}

TEST(ActionStateDispatcher, TableNamesEachStatesHandlerAndTheResetForTheRest) {
  EXPECT_EQ(std::vector<uint8_t>({rom_byte(kBank, 0x4000), rom_byte(kBank, 0x4001), rom_byte(kBank, 0x4002),
                                  rom_byte(kBank, 0x4003), rom_byte(kBank, 0x4004), rom_byte(kBank, 0x4005)}),
            std::vector<uint8_t>({0xFA, 0x50, 0xC7, 0xE6, 0x7F, 0xEF}))
      << "LD A,(C750); AND 7F; RST 28";
  // States 0x80 to 0xEA are 107 entries, of which kHandlers names 71, leaving 36. The count
  // catches a state added to or dropped from the map even when its table entry agrees with the
  // fallback.
  int unassigned = 0;
  for (int state = 0x80; state <= 0xEA; ++state) {
    const auto handler = kHandlers.find(uint8_t(state));
    const uint16_t expected = handler == kHandlers.end() ? state_without_handler : handler->second;
    unassigned += handler == kHandlers.end();
    EXPECT_EQ(table_entry(uint8_t(state)), expected) << "state " << std::hex << state;
  }
  EXPECT_EQ(unassigned, 36);
  // 107 entries of two bytes fill 4006 to 40DB, so the fallback routine at 40DC follows without a
  // gap. It is a single JP, opcode C3, with the reset's address as its operand, low byte first.
  EXPECT_EQ(kTable + 2 * 107, state_without_handler) << "the table ends at 40DB";
  EXPECT_EQ(rom_byte(kBank, 0x40DC), 0xC3);
  EXPECT_EQ(rom_byte(kBank, 0x40DD) | rom_byte(kBank, 0x40DE) << 8, soft_reset);
}

// The player's update in state S, with w_player_hold as given.
QVContextPtr in_state(uint8_t state, uint8_t hold = 0) {
  QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
  stand_on_floor(ctx.get());
  // The state and the hold are written last, so they replace whatever the set-up of the level and
  // the floor left in those two bytes.
  memory(ctx.get(), w_player_state) = state;
  memory(ctx.get(), w_player_hold) = hold;
  return ctx;
}

TEST(ActionStateDispatcher, StatesReachTheirHandlersWithBank24Mapped) {
  // The first and last entries of the table and one from its middle, each of which must have a
  // handler, since at() throws on a state missing from the map.
  for (const uint8_t state : {0x80, 0xAE, 0xEA}) {
    QVContextPtr ctx = in_state(state);
    const uint16_t handler = kHandlers.at(state);
    const StoppedCall call =
        call_stopping(ctx.get(), update_player, Engine::dispatcher, {run_player_action_state, handler});
    EXPECT_EQ(call.at(handler).rom_bank, kBank) << std::hex << int(state);
    // The far call pushed the bank and its return: the handler runs with the
    // stack as the dispatcher was entered.
    EXPECT_EQ(call.at(handler).sp, call.at(run_player_action_state).sp - 4);
  }
}

TEST(ActionStateDispatcher, AStateWithoutHandlerRestartsTheGame) {
  // Three states from different gaps of the table, none of them in kHandlers.
  for (const uint8_t state : {0x8C, 0x99, 0xE2}) {
    QVContextPtr ctx = in_state(state);
    // The pushed word stands where a caller's return address would be. Should the update return
    // normally instead of restarting, it goes to the marker, and the check of the program counter
    // fails.
    push_word(ctx.get(), kReturnMarker);
    run_until(ctx.get(), update_player, soft_reset, Engine::dispatcher);
    EXPECT_EQ(ctx->pc, soft_reset) << std::hex << int(state);
  }
}

// State 0x80 has a handler, so the hold alone can account for the dispatcher not being reached.
// The hold is thus tested by the player's update, before the far call.
TEST(ActionStateDispatcher, NoHandlerRunsWhileThePlayerIsHeld) {
  QVContextPtr ctx = in_state(0x80, 1);
  const StoppedCall call = call_stopping(ctx.get(), update_player, Engine::dispatcher, {run_player_action_state});
  EXPECT_FALSE(call.stops[0].reached);
}

// The bank-24 entries that the run loop makes for one call of the far call
// 00:09FC, run through the dispatcher as the program runs it ("36:4000" for
// 24:4000), and the home-bank entry `home` among them.
std::vector<std::string> entries_of_frame(QVContext* ctx, uint16_t home) {
  std::vector<std::string> entries;
  for (const std::string& e : traced_entries(ctx, [&] { dispatch_call(ctx, run_player_action_state); })) {
    unsigned bank = 0, pc = 0;
    // Home-bank entries other than `home` are dropped, so the expected lists hold just the
    // dispatcher, the handler and the vector's routine. Bank and address are looked at only after
    // the entry has parsed.
    if (parse_entry(e, &bank, &pc) && (bank == kBank || (bank == 0 && pc == home))) entries.push_back(e);
  }
  expect_rom_code_translated(ctx);
  return entries;
}

TEST(ActionStateDispatcher, EntryTraceOfTheTileSwap) {
  // One vector in the switched bank and one in the home bank, because the final jump must work for
  // both.
  for (const uint16_t vector : {0x4C54, 0x0F2F}) {
    QVContextPtr ctx = in_state(0x00);
    QVContext* c = ctx.get();
    call_routine(c, start_player_transition, Engine::dispatcher);  // enters state 0x98
    // The vector is stored high byte first, unlike the dispatcher's table.
    put(c, w_player_next_routine, {uint8_t(vector >> 8), uint8_t(vector)});
    // Another bank than 0x24 is mapped at the start, so the handler is reached only if the far
    // call switches banks itself.
    map_rom_bank(c, 0x05);
    char routine[16];
    // Trace entries have the bank in decimal and the address in four lower-case hex digits: 4C54
    // becomes "36:4c54" and 0F2F, below 4000, becomes "0:0f2f".
    std::snprintf(routine, sizeof routine, "%d:%04x", vector < 0x4000 ? 0 : kBank, vector);
    // The frames share one context and must run in order, as the swap's progress is kept in
    // memory. The first seven enter just the dispatcher and the handler, and the eighth also goes
    // on to the vector.
    for (int frame = 1; frame <= 8; ++frame) {
      std::vector<std::string> expected = {"36:4000", "36:49a7"};
      if (frame == 8) expected.push_back(routine);
      EXPECT_EQ(entries_of_frame(c, vector), expected) << "vector " << std::hex << vector << " frame " << frame;
    }
  }
}

// Where the Parts of other pieces fix instructions in bank 24.
TEST(ActionStateDispatcher, AddressesOtherPartsFixStartInstructions) {
  // Each row gives a routine, an address in it and the opcode expected there: 21 is LD HL, FA is
  // LD A from an address, CD is CALL and E9 is JP (HL). Code that moves by even a byte fails here
  // before it breaks the pieces that name these addresses.
  expect_fixed_instructions({{0x4000, 0x4005, 0xEF, "the RST 28 of the dispatcher"},
                             {0x40DC, 0x40DC, 0xC3, "the jump of the states without a handler"},
                             {0x49A7, 0x4A06, 0x21, "the load of the next-routine vector"},
                             {0x4A06, 0x4A0C, 0xE9, "the jump through it"},
                             {0x65ED, 0x65ED, 0x21, "the countdown"},
                             {0x677A, 0x6787, 0x21, "the flicker's lower window"},
                             {0x677A, 0x6791, 0xFA, "the flicker's shared tail"},
                             {0x6755, 0x6755, 0xCD, "the call of the flicker, whose 0xCD 24:672F reads"},
                             {0x67AF, 0x67AF, 0xCD, "the other call of the flicker"}},
                            kBank);
}

}  // namespace
