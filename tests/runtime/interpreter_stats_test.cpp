// The interpreter's hotspot table and the summary printed at exit.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "core/switches.h"
#include "cpu/interpreter_stats.h"
#include "support/test_context.h"

namespace {

// Points the summary's globals at this context and returns what the flush writes to stderr. A
// second flush in a row prints nothing, so the globals are set again on each call; that lets one
// context be summarised twice with different limits.
std::string summary_of(QVContext* ctx, uint32_t limit) {
  vxrt_interpreter_summary_ctx = ctx;
  vxrt_interpreter_summary_enabled = 1;
  vxrt_interpreter_summary_limit = limit;
  testing::internal::CaptureStderr();
  vxrt_flush_interpreter_summary();
  // Put back so that a limit of 0 does not carry over to a later flush.
  vxrt_interpreter_summary_limit = 8;
  return testing::internal::GetCapturedStderr();
}

TEST(InterpreterStats, HotspotsStaySortedByCost) {
  QVContextPtr ctx = make_test_context(QV_TEST_MONOCHROME);
  vxrt_note_interpreter_session(ctx.get(), 0, 0x0100, 3, 12);
  vxrt_note_interpreter_session(ctx.get(), 1, 0x4000, 1, 40);
  // A repeated bank and address adds to its existing entry. Its cost becomes 12 + 12 = 24, still
  // below 40, so 0x4000 stays first. The context's totals count each session: 3 + 1 + 3 = 7
  // instructions and 12 + 40 + 12 = 64 cycles.
  vxrt_note_interpreter_session(ctx.get(), 0, 0x0100, 3, 12);
  EXPECT_EQ(ctx->interpreter_hotspots[0].address, 0x4000);
  EXPECT_EQ(ctx->interpreter_hotspots[1].address, 0x0100);
  EXPECT_EQ(ctx->interpreter_hotspots[1].entries, 2u);
  EXPECT_EQ(ctx->interpreter_entries, 3u);
  EXPECT_EQ(ctx->interpreter_instructions, 7u);
  EXPECT_EQ(ctx->frame_interpreter_cycles, 64u);
}

TEST(InterpreterStats, AFullTableReplacesTheCheapestEntry) {
  QVContextPtr ctx = make_test_context(QV_TEST_MONOCHROME);
  for (int i = 0; i < QV_HOTSPOT_COUNT; ++i) {
    vxrt_note_interpreter_session(ctx.get(), 0, static_cast<uint16_t>(0x1000 + i), 1, 100);
  }
  // Equal costs: the highest address ranks last and gives way.
  vxrt_note_interpreter_session(ctx.get(), 0, 0x2000, 1, 50);
  // The newcomer costs 50 and every old entry 100, yet it gets in: a full table gives up its last
  // entry without comparing costs with the new site. It then ranks last itself, so the next new
  // site would replace it.
  bool replaced_last = true;
  for (const QVInterpreterHotspot& entry : ctx->interpreter_hotspots) {
    replaced_last = replaced_last && entry.address != 0x1000 + QV_HOTSPOT_COUNT - 1;
  }
  EXPECT_TRUE(replaced_last);
  EXPECT_EQ(ctx->interpreter_hotspots[QV_HOTSPOT_COUNT - 1].address, 0x2000);
}

// The table upkeep as first specified: the slot scan that keeps the entry the
// ordering puts last, then a stable sort of the whole table.
void note_session_and_sort(QVInterpreterHotspot* table, uint16_t bank, uint16_t address, uint32_t instructions,
                           uint32_t cycles, uint64_t frame) {
  // The slot is the site's own entry or the first free one. The other pointer matters only when
  // the scan finds neither, and by then it has seen the whole table.
  QVInterpreterHotspot* slot = nullptr;
  QVInterpreterHotspot* last = table;
  for (int i = 0; i < QV_HOTSPOT_COUNT && !slot; ++i) {
    QVInterpreterHotspot& entry = table[i];
    // Unused entries sort behind used ones, so a site already in the table is met before any free
    // slot and cannot be entered twice.
    if (!entry.in_use || (entry.bank == bank && entry.address == address)) slot = &entry;
    // A positive comparison means that this entry ranks after the last one found so far.
    if (entry.in_use && vxrt_compare_hotspots_desc(&entry, last) > 0) last = &entry;
  }
  // A free or evicted slot starts from zero counts; the totals of an evicted site are lost, even
  // if that site comes back later.
  if (!slot || !slot->in_use) {
    slot = slot ? slot : last;
    *slot = {1, bank, address, 0, 0, 0, 0};
  }
  ++slot->entries;
  slot->instructions += instructions;
  slot->cycles += cycles;
  slot->last_frame = frame;
  // Sorted only after the counts are updated, since they decide the rank. The next call's scan
  // relies on this order.
  std::stable_sort(table, table + QV_HOTSPOT_COUNT, [](const QVInterpreterHotspot& a, const QVInterpreterHotspot& b) {
    return vxrt_compare_hotspots_desc(&a, &b) < 0;
  });
}

// Random sessions over more sites than the table holds, with costs that often
// tie: the table stays entry for entry what sorting it whole gives.
TEST(InterpreterStats, TableMatchesSortingItWholeAfterEverySession) {
  QVContextPtr ctx = make_test_context(QV_TEST_MONOCHROME);
  QVInterpreterHotspot reference[QV_HOTSPOT_COUNT] = {};
  // A fixed seed, so a failure repeats at the same session.
  std::mt19937 random(17);
  for (int session = 0; session < 4000; ++session) {
    const auto bank = static_cast<uint16_t>(random() % 3);
    // Three banks of 24 addresses make 72 possible sites, so evictions and returning sites both
    // occur.
    const auto address = static_cast<uint16_t>(0x4000 + random() % 24);
    const uint32_t instructions = random() % 3;
    // Costs of 0, 4 or 8 cycles make ties common and include sessions that add nothing, where only
    // the entry count can move the site.
    const uint32_t cycles = 4 * (random() % 3);
    ctx->completed_frames = static_cast<uint64_t>(session / 50);
    vxrt_note_interpreter_session(ctx.get(), bank, address, instructions, cycles);
    // A session belongs to the frame still running, hence one more than the frames completed. With
    // 50 sessions to a frame, session 120 has 2 completed and is noted in frame 3.
    note_session_and_sort(reference, bank, address, instructions, cycles, ctx->completed_frames + 1);
    // Compared after every session, because a wrong order could be hidden again by later updates.
    for (int i = 0; i < QV_HOTSPOT_COUNT; ++i) {
      const QVInterpreterHotspot& got = ctx->interpreter_hotspots[i];
      const QVInterpreterHotspot& want = reference[i];
      ASSERT_TRUE(got.in_use == want.in_use && got.bank == want.bank && got.address == want.address &&
                  got.entries == want.entries && got.instructions == want.instructions && got.cycles == want.cycles &&
                  got.last_frame == want.last_frame)
          << "session " << session << ", entry " << i;
    }
  }
}

TEST(InterpreterStats, OrderingBreaksTiesByEntriesInstructionsBankAndAddress) {
  // A positive result ranks the first argument after the second. With equal cycles, 6 entries go
  // ahead of 5, then bank 1 goes ahead of bank 2; an unused entry goes behind a used one whatever
  // its counts.
  QVInterpreterHotspot a = {1, 2, 0x100, 5, 5, 50, 0};
  QVInterpreterHotspot b = a;
  EXPECT_EQ(vxrt_compare_hotspots_desc(&a, &b), 0);
  b.entries = 6;
  EXPECT_EQ(vxrt_compare_hotspots_desc(&a, &b), 1);
  b = a;
  b.bank = 1;
  EXPECT_EQ(vxrt_compare_hotspots_desc(&a, &b), 1);
  b = a;
  b.in_use = 0;
  EXPECT_EQ(vxrt_compare_hotspots_desc(&a, &b), -1);
}

TEST(InterpreterStats, SummaryWithoutAnyRunSaysSoOnce) {
  QVContextPtr ctx = make_test_context(QV_TEST_MONOCHROME);
  EXPECT_EQ(summary_of(ctx.get(), 8),
            "[INTERP] Fallback inventory: sites=0 dropped=0 complete=yes\n"
            "[INTERP] No interpreter fallback recorded.\n");
  // Flushed directly, because the helper would enable the summary again and print it a second
  // time.
  testing::internal::CaptureStderr();
  vxrt_flush_interpreter_summary();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(InterpreterStats, SummaryListsHotspotsUpToTheLimit) {
  QVContextPtr ctx = make_test_context(QV_TEST_MONOCHROME);
  vxrt_note_interpreter_session(ctx.get(), 0, 0x0150, 2, 8);
  // The bank is printed as three hex digits, so 0x12 appears as 012. This site costs 4 cycles
  // against 8 and is listed second.
  vxrt_note_interpreter_session(ctx.get(), 0x12, 0x4000, 1, 4);
  const std::string full = summary_of(ctx.get(), 8);
  EXPECT_NE(full.find("[INTERP] Summary: fallbacks=0 interpreter_entries=2 interpreter_instructions=3 "
                      "interpreter_cycles=12\n"),
            std::string::npos);
  EXPECT_NE(full.find("[INTERP] Hotspot #1 000:0150 entries=1 instructions=2 cycles=8 last_frame=1\n"),
            std::string::npos);
  EXPECT_NE(full.find("[INTERP] Hotspot #2 012:4000"), std::string::npos);
  // A limit of 0 leaves out the hotspot lines but keeps the totals.
  const std::string none = summary_of(ctx.get(), 0);
  EXPECT_NE(none.find("[INTERP] Summary:"), std::string::npos);
  EXPECT_EQ(none.find("Hotspot"), std::string::npos);
}

}  // namespace
