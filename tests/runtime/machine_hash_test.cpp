/*
 * Checks that the machine hash is equal for equal machines, changes with emulated state and
 * ignores mere statistics. Contexts run a few frames of a busy ROM first, so that the hash covers
 * a machine in motion. The tests then flip single bits directly in the context and hash again
 * without running, so that a difference can come only from that bit.
 */
#include "state/machine_hash.h"

#include <gtest/gtest.h>

#include "cpu/run_loop.h"
#include "machine/machine.h"
#include "ppu/ppu.h"
#include "support/rom_context.h"
#include "timing/time_base.h"

namespace {

void run_frames(QVContext* ctx, int frames) {
  for (int i = 0; i < frames; ++i) {
    qv_reset_frame(ctx);
    qv_run_cycles(ctx, 0);
  }
}

TEST(MachineHash, EqualMachinesAgreeFrameAfterFrame) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    QVContextPtr first = make_rom_context(busy_rom(), model);
    QVContextPtr second = make_rom_context(busy_rom(), model);
    for (int frame = 0; frame < 5; ++frame) {
      run_frames(first.get(), 1);
      run_frames(second.get(), 1);
      ASSERT_EQ(qv_machine_hash(first.get()), qv_machine_hash(second.get())) << "model " << model;
    }
  }
}

TEST(MachineHash, SeesEveryKindOfState) {
  QVContextPtr ctx = make_rom_context(busy_rom());
  run_frames(ctx.get(), 2);
  const uint64_t reference = qv_machine_hash(ctx.get());
  // Flipping a bit twice restores it, so the loop below uses one function both to change and to
  // undo. The plus signs turn the lambdas into plain function pointers; without them their types
  // would differ and the list would not compile.
  const auto changes = {
      +[](QVContext* c) { c->a ^= 1; },
      +[](QVContext* c) { c->wram[0x7FFF] ^= 1; },
      +[](QVContext* c) { c->io[QV_IO_IE] ^= 1; },
      +[](QVContext* c) { c->div_counter ^= 1; },
      +[](QVContext* c) { c->rtc.last_time ^= 1; },
      +[](QVContext* c) { c->total_cycles ^= 1; },
      +[](QVContext* c) { reinterpret_cast<uint8_t*>(c->ppu)[sizeof(QVPpu) - 8] ^= 1; },
  };
  for (auto change : changes) {
    change(ctx.get());
    EXPECT_NE(qv_machine_hash(ctx.get()), reference);
    change(ctx.get());
    EXPECT_EQ(qv_machine_hash(ctx.get()), reference);
  }
}

// The opening of the audio batch (divider, odd-cycle bit, speed) counts while
// the batch is open; an empty batch's is what the last one left behind.
TEST(MachineHash, SeesTheAudioBatchsOpeningOnlyWhileItIsOpen) {
  const QVConfig config = test_config(QV_TEST_MONOCHROME, 0, 1);
  QVContextPtr ctx(qv_context_create(&config));
  const TestRom rom = busy_rom();
  qv_context_start_rom(ctx.get(), rom.bytes.data(), rom.bytes.size());
  run_frames(ctx.get(), 1);
  // The first half of the test means something only while cycles are waiting in the batch.
  ASSERT_NE(ctx->audio_pending_cycles, 0u);
  const uint64_t open = qv_machine_hash(ctx.get());
  ctx->audio_batch_div ^= 1;
  EXPECT_NE(qv_machine_hash(ctx.get()), open);
  // Restored before the sync, because the sync works from the batch's opening and would otherwise
  // start from a changed divider.
  ctx->audio_batch_div ^= 1;
  vxrt_audio_sync(ctx.get());
  const uint64_t empty = qv_machine_hash(ctx.get());
  // All three fields change at once: the hash stays equal only if none of them counts.
  ctx->audio_batch_div ^= 1;
  ctx->audio_batch_half_cycle ^= 1;
  ctx->audio_batch_double_speed ^= 1;
  EXPECT_EQ(qv_machine_hash(ctx.get()), empty);
}

TEST(MachineHash, IgnoresInterpreterStatistics) {
  QVContextPtr ctx = make_rom_context(busy_rom());
  run_frames(ctx.get(), 1);
  const uint64_t reference = qv_machine_hash(ctx.get());
  ctx->interpreter_instructions += 7;
  ctx->dispatch_fallbacks += 3;
  EXPECT_EQ(qv_machine_hash(ctx.get()), reference);
}

}  // namespace
