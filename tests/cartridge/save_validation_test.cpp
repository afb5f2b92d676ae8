// The validation of the save data at start-up (21:60B0) on both engines: the
// vote of the status copies, the path without a save and the game state 9 of
// a save of the other model.

#include <gtest/gtest.h>

#include "support/save_data.h"

namespace {

// The status and the vote's result start at zero in WRAM, so a nonzero value afterwards comes from
// the routine or the fixture, which runs last and may override the setup.
QVContextPtr validate(int model, const std::function<void(QVContext*)>& fixture) {
  return run_save_routine(model, validate_saves_at_start, [&](QVContext* c) {
    clear_save_ram(c);
    memory(c, w_save_status) = 0;
    memory(c, w_save_vote_failed) = 0;
    fixture(c);
  });
}

// Two equal copies win wherever they stand; three different ones give status FF and a vote result
// of 8.
TEST(SaveValidationTest, StatusIsTheMajorityOfItsThreeCopies) {
  const struct {
    uint8_t copies[3];
    uint8_t status;
    uint8_t vote_failed;
  } cases[] = {
      {{0x13, 0x13, 0x00}, 0x13, 0}, {{0x00, 0x13, 0x13}, 0x13, 0}, {{0x13, 0x00, 0x13}, 0x13, 0},
      {{0x10, 0x11, 0x12}, 0xFF, 8}, {{0x21, 0x21, 0x21}, 0x21, 0},
  };
  for (const auto& t : cases) {
    QVContextPtr ctx = validate(QV_TEST_MONOCHROME, [&](QVContext* c) {
      // A valid block of this model keeps the start away from game state 9 and gives it a save to
      // load.
      put_valid_block(c, QV_TEST_MONOCHROME, 2, 3, 0x02);
      put_status_copies(c, t.copies[0], t.copies[1], t.copies[2]);
    });
    SCOPED_TRACE(testing::Message() << std::hex << int(t.copies[0]) << int(t.copies[1]) << int(t.copies[2]));
    EXPECT_EQ(memory(ctx.get(), w_save_status), t.status);
    EXPECT_EQ(memory(ctx.get(), w_save_vote_failed), t.vote_failed);
    // Block 2's bit: the save is loaded even when the vote finds no majority.
    EXPECT_EQ(memory(ctx.get(), w_level_load_flags), 0x02);
    EXPECT_EQ(memory(ctx.get(), w_game_state), 0);
  }
}

TEST(SaveValidationTest, OnlyTheOtherModelsSaveOpensGameState9AndTouchesNothing) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    std::vector<uint8_t> before;
    QVContextPtr ctx = validate(model, [&](QVContext* c) {
      put_valid_block(c, other_model(model), 6, 4, 0x60);
      put_status_copies(c, 0x00, 0x00, 0x00);
      // Both the recorded bank and the mapped one are set to 2, so the checks at the end show that
      // neither is left changed.
      memory(c, h_sram_bank) = 2;
      qv_write8(c, 0x4100, 2);
      // Taken last, so the comparison covers the whole fixture, the status copies included.
      before = save_ram(c);
    });
    EXPECT_EQ(memory(ctx.get(), w_game_state), 9);
    EXPECT_EQ(memory(ctx.get(), w_game_substate), 0);
    EXPECT_EQ(memory(ctx.get(), w_save_status), 0);
    EXPECT_EQ(memory(ctx.get(), w_save_vote_failed), 0);
    EXPECT_EQ(save_ram(ctx.get()), before);
    EXPECT_EQ(memory(ctx.get(), h_sram_bank), 2);
    EXPECT_EQ(ctx->ram_bank, 2);
  }
}

// The three status copies agree here, on 00 or on FF, yet the outcome is FF and 8, the same as for
// three different copies. Beside a marker of this model, as in the next test, three copies of 00
// give status 00.
TEST(SaveValidationTest, WithoutAUsableSaveTheDefaultsAreTaken) {
  for (uint8_t fill : {0x00, 0xFF}) {
    QVContextPtr ctx = validate(QV_TEST_COLOUR, [&](QVContext* c) {
      put_save_ram(c, std::vector<uint8_t>(4 * kSramBankSize, fill));
      memory(c, h_sram_bank) = 1;
      qv_write8(c, 0x4100, 1);
    });
    EXPECT_EQ(memory(ctx.get(), w_save_status), 0xFF);
    EXPECT_EQ(memory(ctx.get(), w_save_vote_failed), 8);
    EXPECT_EQ(memory(ctx.get(), w_game_state), 0);
    EXPECT_EQ(memory(ctx.get(), w_level_load_flags), 0);
    EXPECT_EQ(memory(ctx.get(), w_level_bits3), 0x01);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(memory(ctx.get(), uint16_t(w_record_value + i)), 0x59);
    // Block 1 held only the fill, so this byte shows that it was rebuilt with this model's marker.
    EXPECT_EQ(sram(ctx.get(), 0, save_block(1).address), save_marker(QV_TEST_COLOUR)[0]);
    // The work on the blocks goes through other banks, but the caller's bank 1 must be back at the
    // end, both on record and mapped.
    EXPECT_EQ(memory(ctx.get(), h_sram_bank), 1);
    EXPECT_EQ(ctx->ram_bank, 1);
  }
}

// One marker of this model is enough to avoid game state 9, even on a block that is not usable
// itself.
TEST(SaveValidationTest, OwnMarkerBesideTheOtherModelsTakesTheVotePath) {
  QVContextPtr ctx = validate(QV_TEST_COLOUR, [](QVContext* c) {
    put_valid_block(c, QV_TEST_MONOCHROME, 1, 8, 0x01);
    put_valid_block(c, QV_TEST_COLOUR, 4, 0, 0x04);  // damaged later: no map area saved
    put_status_copies(c, 0x00, 0x00, 0x00);
  });
  EXPECT_EQ(memory(ctx.get(), w_game_state), 0);
  EXPECT_EQ(memory(ctx.get(), w_save_status), 0x00);
  // Block 1 carried the other model's marker; the repair replaces it with this model's.
  EXPECT_EQ(sram_bytes(ctx.get(), 0, save_block(1).address, 4), save_marker(QV_TEST_COLOUR));
}

}  // namespace
