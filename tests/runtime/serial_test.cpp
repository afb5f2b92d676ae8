/*
 * Drives the serial port through its control register and cycle ticks, then checks the registers,
 * the interrupt flag and the bytes handed to the platform callback. serial_context prepares a
 * known state for each case; qv_serial_write_control starts or cancels a transfer and
 * qv_serial_tick moves it towards its end.
 */
#include "devices/serial.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/context.h"
#include "support/test_context.h"

namespace {

constexpr uint8_t kSerialIrq = 0x08;

// Shared by the whole file because the callback is a plain function that can't capture;
// serial_context must empty it, or an earlier case's byte would fail the next emptiness check.
std::vector<uint8_t> g_sent;

void record_byte(QVContext*, uint8_t byte) { g_sent.push_back(byte); }

QVContextPtr serial_context(int model, uint8_t compatibility_mode = 0) {
  auto ctx = make_test_context(model, compatibility_mode);
  QVPlatformCallbacks callbacks = {};
  callbacks.serial_byte = record_byte;
  ctx->callbacks = callbacks;
  ctx->io[QV_IO_IF] = 0;
  ctx->io[QV_IO_SB] = 0x5A;
  g_sent.clear();
  return ctx;
}

TEST(Serial, InternalClockTransferTimings) {
  struct Case {
    int model;
    uint8_t compatibility, value;
    uint32_t cycles;
    // Unused bits read as 1: colour gives 0x81 | 0x7C = 0xFD, monochrome 0x81 | 0x7E = 0xFF.
    uint8_t sc_during;
  } cases[] = {
      {QV_TEST_COLOUR, 0, 0x81, 4096, 0xFD},     {QV_TEST_COLOUR, 0, 0x83, 128, 0xFF},
      {QV_TEST_COLOUR, 1, 0x83, 4096, 0xFF},  // compatibility mode has no fast clock
      {QV_TEST_MONOCHROME, 0, 0x81, 4096, 0xFF}, {QV_TEST_MONOCHROME, 0, 0x83, 4096, 0xFF},
  };
  for (const Case& c : cases) {
    auto ctx = serial_context(c.model, c.compatibility);
    qv_serial_write_control(ctx.get(), c.value);
    EXPECT_EQ(ctx->io[QV_IO_SC], c.sc_during);
    // Stopping one cycle short pins the exact length: nothing may be visible until the last cycle.
    qv_serial_tick(ctx.get(), c.cycles - 1);
    EXPECT_TRUE(ctx->serial_active) << c.cycles;
    EXPECT_EQ(ctx->io[QV_IO_IF] & kSerialIrq, 0);
    EXPECT_TRUE(g_sent.empty());
    qv_serial_tick(ctx.get(), 1);
    EXPECT_FALSE(ctx->serial_active);
    EXPECT_EQ(ctx->io[QV_IO_SC], c.sc_during & 0x7F);
    EXPECT_EQ(ctx->io[QV_IO_SB], 0xFF);
    EXPECT_EQ(ctx->io[QV_IO_IF] & kSerialIrq, kSerialIrq);
    EXPECT_EQ(g_sent, std::vector<uint8_t>{0x5A});
    qv_serial_tick(ctx.get(), 10000);
    EXPECT_EQ(g_sent.size(), 1u);
  }
}

TEST(Serial, TransfersThatNeverComplete) {
  struct Case {
    uint8_t serial_enabled, value, sc;
  } cases[] = {
      {0, 0x81, 0xFD},  // serial disabled
      {1, 0x80, 0xFC},  // external clock: no partner drives it
      {1, 0x01, 0x7D},  // no start bit
  };
  for (const Case& c : cases) {
    auto ctx = serial_context(QV_TEST_COLOUR);
    ctx->config.serial_enabled = c.serial_enabled;
    qv_serial_write_control(ctx.get(), c.value);
    qv_serial_tick(ctx.get(), 100000);
    EXPECT_FALSE(ctx->serial_active);
    // The start bit stays set in the first two cases, since only completion clears it.
    EXPECT_EQ(ctx->io[QV_IO_SC], c.sc);
    EXPECT_EQ(ctx->io[QV_IO_SB], 0x5A);
    EXPECT_EQ(ctx->io[QV_IO_IF] & kSerialIrq, 0);
    EXPECT_TRUE(g_sent.empty());
  }
}

TEST(Serial, ControlWriteRestartsTransfer) {
  auto ctx = serial_context(QV_TEST_COLOUR);
  qv_serial_write_control(ctx.get(), 0x81);
  qv_serial_tick(ctx.get(), 4000);
  qv_serial_write_control(ctx.get(), 0x81);
  // 8000 cycles in total exceed 4096, so the transfer is still active only because the second
  // write restarted the count, leaving 96.
  qv_serial_tick(ctx.get(), 4000);
  EXPECT_TRUE(ctx->serial_active);
  qv_serial_write_control(ctx.get(), 0x00);
  EXPECT_FALSE(ctx->serial_active);
  EXPECT_EQ(ctx->serial_cycles_remaining, 0u);
  EXPECT_EQ(ctx->io[QV_IO_SC], 0x7C);
}

}  // namespace
