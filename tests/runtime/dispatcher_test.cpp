// The dispatcher: routing by address, the fallback inventory and the dispatch
// table that translated code installs.

#include <gtest/gtest.h>

#include <string>

#include "core/switches.h"
#include "cpu/dispatcher.h"
#include "cpu/ram_executors.h"
#include "cpu/interpreter_stats.h"
#include "support/rom_context.h"

namespace {

// Switches fallback tracking on for one scope. The destructor also runs when an ASSERT leaves the
// test early, and it sets the switch to 0, not to an earlier value.
struct TrackingOn {
  TrackingOn() { vxrt_dispatch_fallback_tracking_enabled = 1; }
  ~TrackingOn() { vxrt_dispatch_fallback_tracking_enabled = 0; }
};

QVContextPtr machine() {
  TestRom rom;
  QVContextPtr ctx = make_rom_context(rom);
  // Puts the stack in work RAM, away from the high RAM where tests place code.
  ctx->sp = 0xDFF0;
  return ctx;
}

// Runs one dispatch step at an address holding LD B,A, which no executor for
// code in RAM handles.
void dispatch_once(QVContext* ctx, uint16_t address) {
  // Only RAM addresses are patched. At a ROM address, or at FFFF, which lies outside both ranges,
  // whatever is already there runs.
  if (address >= 0xFF80 && address <= 0xFFFE) ctx->hram[address - 0xFF80] = 0x47;
  if (address >= 0xC000 && address < 0xE000) ctx->wram[address - 0xC000] = 0x47;
  // Makes the dispatcher return after one step instead of running on.
  ctx->single_step = 1;
  qv_dispatch(ctx, address);
}

TEST(Dispatcher, DoesNothingWhileStopped) {
  QVContextPtr ctx = machine();
  ctx->stopped = 1;
  const uint32_t before = ctx->cycles;
  qv_dispatch(ctx.get(), 0x0200);
  EXPECT_EQ(ctx->cycles, before);
  // The program counter still takes the requested address, although no time passes.
  EXPECT_EQ(ctx->pc, 0x0200);
}

TEST(Dispatcher, FallsBackWithTheReasonOfTheAddress) {
  TrackingOn tracking;
  struct Case {
    uint16_t address;
    uint32_t reason;
  };
  // ROM addresses and FFFF give one reason, work RAM a second and high RAM a third.
  const Case cases[] = {{0x0200, QV_FALLBACK_ADDRESS_NOT_COMPILED}, {0x4321, QV_FALLBACK_ADDRESS_NOT_COMPILED},
                        {0xFFFF, QV_FALLBACK_ADDRESS_NOT_COMPILED}, {0xC123, QV_FALLBACK_PAGE_NOT_COMPILED},
                        {0xFF90, QV_FALLBACK_WRITABLE_HRAM}};
  for (const Case& test : cases) {
    // A new machine for each case, so the case's fallback is at index 0.
    QVContextPtr ctx = machine();
    dispatch_once(ctx.get(), test.address);
    ASSERT_EQ(ctx->fallback_site_count, 1);
    const QVFallbackSite& site = ctx->fallback_sites[0];
    EXPECT_EQ(site.reason, test.reason) << std::hex << test.address;
    EXPECT_EQ(site.address, test.address);
    EXPECT_EQ(site.entries, 1u);
    EXPECT_EQ(ctx->fallback_in_step, 1);
  }
}

TEST(Dispatcher, OperandOfTheOamDmaRoutinesJumpIsWritableHram) {
  TrackingOn tracking;
  QVContextPtr ctx = machine();
  std::copy(std::begin(QV_OAM_DMA_ROUTINE), std::end(QV_OAM_DMA_ROUTINE), ctx->hram);
  ctx->single_step = 1;
  // FF86 is byte 6 of the routine copied to FF80, so this enters it in the middle of an
  // instruction and not at its start.
  qv_dispatch(ctx.get(), 0xFF86);
  EXPECT_EQ(ctx->fallback_sites[0].reason, QV_FALLBACK_WRITABLE_HRAM);
}

TEST(Dispatcher, SameAddressWithTwoReasonsMakesTwoSites) {
  TrackingOn tracking;
  QVContextPtr ctx = machine();
  ctx->stopped = 1;  // the interpreter then runs nothing
  vxrt_execute_dispatch_fallback(ctx.get(), 3, 0x4000, QV_FALLBACK_ADDRESS_NOT_COMPILED, 0);
  vxrt_execute_dispatch_fallback(ctx.get(), 3, 0x4000, QV_FALLBACK_BANK_NOT_COMPILED, 5);
  vxrt_execute_dispatch_fallback(ctx.get(), 3, 0x4000, QV_FALLBACK_BANK_NOT_COMPILED, 7);
  // The reason is part of what identifies a site. Three fallbacks at 3:4000 therefore make two
  // sites, the second with two entries, while the total still counts all three.
  ASSERT_EQ(ctx->fallback_site_count, 2);
  EXPECT_EQ(ctx->fallback_sites[1].compiled_bank_variants, 5) << "the first fallback's detail is kept";
  EXPECT_EQ(ctx->fallback_sites[1].entries, 2u);
  EXPECT_EQ(ctx->dispatch_fallbacks, 3u);
}

TEST(Dispatcher, AFullInventoryCountsNewSitesAsDropped) {
  TrackingOn tracking;
  QVContextPtr ctx = machine();
  ctx->stopped = 1;
  // The loop includes the capacity itself, so with room for 256 sites it offers 257 different
  // addresses and exactly one finds no place.
  for (int i = 0; i <= QV_FALLBACK_SITE_CAPACITY; ++i) {
    vxrt_execute_dispatch_fallback(ctx.get(), 0, static_cast<uint16_t>(i), QV_FALLBACK_ADDRESS_NOT_COMPILED, 0);
  }
  EXPECT_EQ(ctx->fallback_site_count, QV_FALLBACK_SITE_CAPACITY);
  EXPECT_EQ(ctx->fallback_sites_dropped, 1u);
  vxrt_interpreter_summary_ctx = ctx.get();
  vxrt_interpreter_summary_enabled = 1;
  testing::internal::CaptureStderr();
  vxrt_flush_interpreter_summary();
  const std::string output = testing::internal::GetCapturedStderr();
  // rfind with position 0 tests for a prefix, so the lines after this one are not checked. One
  // dropped site is enough for complete=no.
  EXPECT_EQ(output.rfind("[INTERP] Fallback inventory: sites=256 dropped=1 complete=no\n", 0), 0u);
}

// No TrackingOn here: the inventory stays empty, but the interpreter's own entry count and
// hotspots are kept regardless.
TEST(Dispatcher, WithoutTrackingOnlyTheInterpreterTotalsGrow) {
  QVContextPtr ctx = machine();
  dispatch_once(ctx.get(), 0x0200);
  EXPECT_EQ(ctx->dispatch_fallbacks, 0u);
  EXPECT_EQ(ctx->fallback_site_count, 0);
  EXPECT_EQ(ctx->interpreter_entries, 1u);
  EXPECT_EQ(ctx->interpreter_hotspots[0].address, 0x0200);
}

// Global because a page function is a plain function pointer and cannot carry state of its own.
// Tests reset it before they dispatch.
struct PageCall {
  int calls = 0;
  uint16_t address = 0;
  uint16_t bank = 0;
} g_page_call;

void record_page_call(QVContext* ctx, uint16_t address, uint16_t bank) {
  g_page_call = {g_page_call.calls + 1, address, bank};
  // Moves on by one byte, as an instruction of that length would.
  ctx->pc = static_cast<uint16_t>(address + 1);
}

TEST(Dispatcher, InstalledPageFunctionsReceiveAddressAndBank) {
  QVDispatchTable table = {};
  // Indexed by the high byte of the address, 0x45 for 4567. The expected bank 1 is the one mapped
  // at 4000 to 7FFF when the machine starts.
  table.rom_pages[0x45] = record_page_call;
  vxrt_install_dispatch_table(&table);
  QVContextPtr ctx = machine();
  g_page_call = {};
  ctx->single_step = 1;
  qv_dispatch(ctx.get(), 0x4567);
  // Removed before the checks, while the local table still exists.
  vxrt_install_dispatch_table(nullptr);
  EXPECT_EQ(g_page_call.calls, 1);
  EXPECT_EQ(g_page_call.address, 0x4567);
  EXPECT_EQ(g_page_call.bank, 1);
}

// After the halt bug the next byte is fetched without the program counter moving on, which a
// translated page does not reproduce. The installed page must therefore not be called: INC A takes
// A from 0 to 1, PC stays at 0200 and the flag is cleared, so the repeat runs normally.
TEST(Dispatcher, TheByteRepeatedByTheHaltBugRunsInTheInterpreter) {
  QVDispatchTable table = {};
  table.rom_pages[0x02] = record_page_call;
  vxrt_install_dispatch_table(&table);
  TestRom rom;
  rom.at(0x0200, {0x3C});  // INC A
  QVContextPtr ctx = make_rom_context(rom);
  g_page_call = {};
  ctx->a = 0;
  ctx->halt_bug = 1;
  ctx->single_step = 1;
  qv_dispatch(ctx.get(), 0x0200);
  vxrt_install_dispatch_table(nullptr);
  EXPECT_EQ(g_page_call.calls, 0);
  EXPECT_EQ(ctx->a, 1);
  EXPECT_EQ(ctx->pc, 0x0200) << "the byte runs again next";
  EXPECT_EQ(ctx->halt_bug, 0);
}

}  // namespace
