// The leaf routines of the save data on both engines: the marker tests, the
// byte sums of records and map regions, the counter test and the vote over a
// checksum's three stored copies.

#include <gtest/gtest.h>

#include "support/save_data.h"

namespace {

// Each model has its own marker, so "own" and "other" swap meaning with the model, and the marker
// cases are run for both. The sum, counter and vote tests each pick a single model instead.
constexpr int kModels[] = {QV_TEST_MONOCHROME, QV_TEST_COLOUR};

struct MarkerCase {
  const char* name;
  bool own;          // the block begins with this model's marker, else the other's
  int differing;     // the byte (0-3) changed after the marker was written; -1 none
  bool other_test;   // the test of the other model's marker (21:52B3)
  // Set when a byte does not match, clear when all four do. HL alone cannot tell the two apart: a
  // mismatch in the last byte also leaves it 4 past the start.
  bool carry;
  uint16_t hl_past;  // HL after the test, past the block's first byte
};

// The table pins both results of a test. HL steps past each byte compared, including the one that
// fails, so a difference in byte n ends n + 1 past the start: the markers part at byte 2, which
// gives 3.
TEST(SaveMarkerTest, PassesOnlyTheModelsMarkerAndStopsAtTheFirstOtherByte) {
  const MarkerCase cases[] = {
      {"own marker, own test", true, -1, false, false, 4},
      {"other marker, own test", false, -1, false, true, 3},  // the two markers differ first in byte 2
      {"other marker, other test", false, -1, true, false, 4},
      {"own marker, other test", true, -1, true, true, 3},
      {"first byte differs", true, 0, false, true, 1},
      {"last byte differs", true, 3, false, true, 4},
  };
  for (int model : kModels) {
    for (const MarkerCase& t : cases) {
      SCOPED_TRACE(std::string(t.name) + (model == QV_TEST_COLOUR ? " KQV" : " NQV"));
      std::vector<uint8_t> marker = save_marker(t.own ? model : other_model(model));
      // Flipping one bit guarantees that the byte differs from the marker's, whatever its value.
      // The change is made after the model's marker is chosen, so the other three bytes still
      // match.
      if (t.differing >= 0) marker[t.differing] ^= 0x80;
      QVContextPtr ctx = run_save_routine(model, t.other_test ? test_other_marker : test_own_marker,
                                             [&](QVContext* c) {
                                               clear_save_ram(c);
                                               std::copy(marker.begin(), marker.end(), &sram(c, 0, 0xA600));
                                               qv_set_hl(c, 0xA600);
                                             });
      EXPECT_EQ(ctx->f_c != 0, t.carry);
      EXPECT_EQ(qv_hl(ctx.get()), 0xA600 + t.hl_past);
    }
  }
}

// Cleared save RAM must not pass for a written block. HL stops 1 past the start, so the very first
// byte already fails: neither marker begins with zero.
TEST(SaveMarkerTest, FourZeroBytesFailBothTests) {
  for (const Label& test : std::initializer_list<Label>{test_own_marker, test_other_marker}) {
    QVContextPtr ctx = run_save_routine(QV_TEST_COLOUR, test, [](QVContext* c) {
      clear_save_ram(c);
      qv_set_hl(c, s_save_blocks);
    });
    EXPECT_NE(ctx->f_c, 0);
    EXPECT_EQ(qv_hl(ctx.get()), s_save_blocks + 1);
  }
}

// The cases above depend on this: with equal markers the own and other tests could not disagree,
// and an all-zero marker would accept cleared save RAM.
TEST(SaveMarkerTest, TheMarkersAreDistinctAndNotZero) {
  EXPECT_NE(save_marker(QV_TEST_MONOCHROME), save_marker(QV_TEST_COLOUR));
  for (int model : kModels) EXPECT_NE(save_marker(model), std::vector<uint8_t>(4, 0));
}

// A sum routine over bytes of `value` placed by `fill`, with its result in DE.
uint16_t sum_on_both_engines(Label routine, const std::function<void(QVContext*)>& fill) {
  // The model is fixed here, so the sums checked through this helper run on the monochrome model
  // only. `fill` must also set HL for the routines that take their start address there.
  QVContextPtr ctx = run_save_routine(QV_TEST_MONOCHROME, routine, fill);
  return register_de(ctx.get());
}

TEST(SaveSumTest, SumsWrapModulo65536) {
  // 51 bytes FF of a progress record.
  EXPECT_EQ(sum_on_both_engines(sum_progress_record,
                                [](QVContext* c) {
                                  clear_save_ram(c);
                                  // 51 x 255 = 13005 = 0x32CD. The FF placed after the record
                                  // would raise the sum to 0x33CC if the routine read one byte too
                                  // many.
                                  for (int i = 0; i < 51; ++i) sram(c, 0, uint16_t(0xA404 + i)) = 0xFF;
                                  sram(c, 0, 0xA404 + 51) = 0xFF;  // past the record
                                  qv_set_hl(c, 0xA404);
                                }),
            0x32CD);
  // 345 bytes FF of a stored level-in-progress record.
  EXPECT_EQ(sum_on_both_engines(sum_stored_level_record,
                                [](QVContext* c) {
                                  clear_save_ram(c);
                                  // One byte more than the record is filled on purpose. 345 x 255
                                  // = 87975, which wraps to 22439 = 0x57A7; counting the 346th
                                  // byte would give 0x58A6.
                                  for (int i = 0; i < 346; ++i) sram(c, 0, uint16_t(0xA604 + i)) = 0xFF;
                                  qv_set_hl(c, 0xA604);
                                }),
            0x57A7);
  // 12288 bytes FF of the map area, the backup's half of bank 2 left out.
  EXPECT_EQ(sum_on_both_engines(sum_map_area,
                                [](QVContext* c) {
                                  clear_save_ram(c);
                                  // The area is all of bank 1 and the lower half of bank 2: 0x3000
                                  // bytes, and 0x3000 x 0xFF = 0x2FD000, of which 0xD000 remains.
                                  // The 01 bytes in the backup's part make any read there change
                                  // the sum, a single byte at 2:B000 giving 0xD001.
                                  std::fill(&sram(c, 1, 0xA000), &sram(c, 1, 0xA000) + 0x2000, 0xFF);
                                  std::fill(&sram(c, 2, 0xA000), &sram(c, 2, 0xA000) + 0x1000, 0xFF);
                                  std::fill(&sram(c, 3, 0xA000), &sram(c, 3, 0xA000) + 0x2000, 0x01);
                                  sram(c, 2, 0xB000) = 0x01;
                                }),
            0xD000);
  // And the backup's, the area's half of bank 2 left out.
  EXPECT_EQ(sum_on_both_engines(sum_map_backup,
                                [](QVContext* c) {
                                  clear_save_ram(c);
                                  // The mirror image of the area: all of bank 3 and the upper half
                                  // of bank 2, again 0x3000 bytes and so the same sum. The 01 at
                                  // 2:A000 shows up if the sum takes bank 2 from its start.
                                  std::fill(&sram(c, 3, 0xA000), &sram(c, 3, 0xA000) + 0x2000, 0xFF);
                                  std::fill(&sram(c, 2, 0xB000), &sram(c, 2, 0xB000) + 0x1000, 0xFF);
                                  std::fill(&sram(c, 1, 0xA000), &sram(c, 1, 0xA000) + 0x2000, 0x01);
                                  sram(c, 2, 0xA000) = 0x01;
                                }),
            0xD000);
}

TEST(SaveSumTest, ProgressChecksumLeavesHlPastTheRecordAndBZero) {
  QVContextPtr ctx = run_save_routine(QV_TEST_COLOUR, sum_progress_record, [](QVContext* c) {
    // Here the record lies in work RAM, so the routine must follow HL rather than assume cartridge
    // RAM. The bytes 0 to 50 add up to 1275, more than a byte holds, so carries into D count too.
    for (int i = 0; i < 51; ++i) memory(c, uint16_t(w_progress + i)) = uint8_t(i);
    qv_set_hl(c, w_progress);
  });
  EXPECT_EQ(register_de(ctx.get()), 51 * 50 / 2);
  EXPECT_EQ(qv_hl(ctx.get()), w_progress + 51);
  EXPECT_EQ(ctx->b, 0);
}

TEST(SaveSumTest, ByteSumStepTakesBZeroAs256Bytes) {
  constexpr uint16_t bytes = w_block_change_ring;  // 257 bytes written for the test, from the ring on
  QVContextPtr ctx = run_save_routine(QV_TEST_MONOCHROME, add_bytes_to_sum, [](QVContext* c) {
    for (int i = 0; i < 257; ++i) memory(c, uint16_t(bytes + i)) = 1;
    // The pairs are BC, DE and HL: B = 0 as the count, DE = 0x0010 as a sum already begun, HL as
    // the source. The step adds to DE instead of clearing it: 0x0010 + 256 x 1 = 0x0110, and the
    // 257th byte would make it 0x0111.
    set_pairs(c, 0x0000, 0x0010, bytes);
  });
  EXPECT_EQ(register_de(ctx.get()), 0x0110);
  EXPECT_EQ(qv_hl(ctx.get()), bytes + 0x100);
}

// In work RAM the record is in two pieces, 69 bytes from w_progress and 276 from C000, while the
// stored copy is one run of 345. Both routines must give the same sum for the same bytes, or a
// freshly stored record would not agree with its source.
TEST(SaveSumTest, StoredRecordSumEqualsTheSumOfTheWramItWasCopiedFrom) {
  std::vector<uint8_t> record(345);
  for (size_t i = 0; i < record.size(); ++i) record[i] = uint8_t(i * 13 + 5);
  const uint16_t wram_sum = sum_on_both_engines(sum_level_record_in_wram, [&](QVContext* c) {
    for (int i = 0; i < 69; ++i) memory(c, uint16_t(w_progress + i)) = record[i];
    for (int i = 0; i < 276; ++i) memory(c, uint16_t(0xC000 + i)) = record[69 + i];
    // 276 is 0x114, so C114 is the first address after the second piece; reading it would add 0xEE
    // to the sum.
    memory(c, 0xC114) = 0xEE;  // past the object set's bytes
  });
  EXPECT_EQ(wram_sum, byte_sum(record));
  EXPECT_EQ(sum_on_both_engines(sum_stored_level_record,
                                [&](QVContext* c) {
                                  // A different address from the FF test above, which shows that
                                  // the routine takes the record's place from HL.
                                  std::copy(record.begin(), record.end(), &sram(c, 0, 0xAE04));
                                  qv_set_hl(c, 0xAE04);
                                }),
            wram_sum);
}

TEST(SaveSumTest, MapSumsMapTheEntryBankAgain) {
  for (const Label& sum : std::initializer_list<Label>{sum_map_area, sum_map_backup}) {
    QVContextPtr ctx = run_save_routine(QV_TEST_COLOUR, sum, [](QVContext* c) { clear_save_ram(c); });
    // The sums have to switch through banks 1 to 3. Both the bank noted in high RAM and the one
    // really mapped must be 0 again, since later code may rely on either.
    EXPECT_EQ(memory(ctx.get(), h_sram_bank), 0);
    EXPECT_EQ(ctx->ram_bank, 0);
  }
}

TEST(SaveCounterTest, OnlyFourZeroBytesGiveZero) {
  const struct {
    uint32_t counter;
    bool zero;
  } cases[] = {{0, true}, {0x00000100, false}, {0x00000001, false}, {0x80000000, false}};
  // Each nonzero counter has a single bit set, in a different byte, so a test that skipped one of
  // those bytes would report zero. The answer is in A, not in a flag.
  for (const auto& t : cases) {
    QVContextPtr ctx = run_save_routine(QV_TEST_MONOCHROME, test_save_counter, [&](QVContext* c) {
      clear_save_ram(c);
      const std::vector<uint8_t> record = record_with_counter(1, t.counter, 0x55);
      std::copy(record.begin(), record.end(), &sram(c, 0, 0xA404));
      qv_set_hl(c, 0xA404);
    });
    EXPECT_EQ(ctx->a == 0, t.zero) << std::hex << t.counter;
    // HL ends on the counter's fourth byte, 3 past the start, not beyond it as after a marker
    // test. It is the same for zero and nonzero counters, so the test does not stop early.
    EXPECT_EQ(qv_hl(ctx.get()), 0xA407);
  }
}

// Two equal copies go to the first and third words and the odd one to the second: 5678, 1234, 1234
// becomes 1234, 5678, 1234. With no two equal, the copies keep their order. Some cases share only
// a high or a low byte, such as 1234, 5634, 1235, so that matching a single byte cannot count as a
// vote.
TEST(SaveVoteTest, MajorityGoesFirstAndThirdAndEveryCopyIsACandidate) {
  const struct {
    uint16_t copies[3];
    uint16_t candidates[3];
  } cases[] = {
      {{0x1234, 0x1234, 0x5678}, {0x1234, 0x5678, 0x1234}},
      {{0x5678, 0x1234, 0x1234}, {0x1234, 0x5678, 0x1234}},
      {{0x1234, 0x5678, 0x1234}, {0x1234, 0x5678, 0x1234}},
      {{0x1234, 0x1235, 0x1334}, {0x1234, 0x1235, 0x1334}},
      {{0x4242, 0x4242, 0x4242}, {0x4242, 0x4242, 0x4242}},
      {{0x0000, 0x1200, 0x1201}, {0x0000, 0x1200, 0x1201}},
      // Copies that differ in their low bytes only.
      {{0x1234, 0x1234, 0x1235}, {0x1234, 0x1235, 0x1234}},
      {{0x1234, 0x1235, 0x1234}, {0x1234, 0x1235, 0x1234}},
      {{0x1235, 0x1234, 0x1234}, {0x1234, 0x1235, 0x1234}},
      {{0x1234, 0x5634, 0x1235}, {0x1234, 0x5634, 0x1235}},
  };
  for (const auto& t : cases) {
    QVContextPtr ctx = run_save_routine(QV_TEST_COLOUR, vote_checksum, [&](QVContext* c) {
      set_pairs(c, t.copies[0], t.copies[1], t.copies[2]);
      // Stale candidates of an earlier vote: every word must be written.
      for (uint16_t address = w_save_checksum; address < w_save_checksum3 + 2; ++address) memory(c, address) = 0xEE;
    });
    SCOPED_TRACE(testing::Message() << std::hex << t.copies[0] << " " << t.copies[1] << " " << t.copies[2]);
    EXPECT_EQ(word_at(ctx.get(), w_save_checksum), t.candidates[0]);
    EXPECT_EQ(word_at(ctx.get(), w_save_checksum2), t.candidates[1]);
    EXPECT_EQ(word_at(ctx.get(), w_save_checksum3), t.candidates[2]);
    // The three copies arrive in BC, DE and HL and must still be there afterwards, even when the
    // candidates were stored in another order.
    EXPECT_EQ(ctx->b << 8 | ctx->c, t.copies[0]);
    EXPECT_EQ(register_de(ctx.get()), t.copies[1]);
    EXPECT_EQ(qv_hl(ctx.get()), t.copies[2]);
  }
}

}  // namespace
