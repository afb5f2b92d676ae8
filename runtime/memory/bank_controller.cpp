/*
 * Turns CPU accesses to the cartridge into offsets in the ROM image and cartridge RAM. The type
 * byte selects a controller through a table; writes below 8000 change that controller's bank
 * registers, and the resolve functions compute from them which bank each 16 KiB area shows. The
 * result is cached in rom_map and rom_map_bank, so code that changes the registers, the image or
 * the data mod has to call vxrt_refresh_rom_map afterwards. Accesses at A000-BFFF reach either RAM
 * or the clock registers, depending on rtc_mode.
 */
#include "memory/bank_controller.h"

#include <array>

#include "core/context.h"
#include "core/write_record.h"
#include "memory/data_mod_bytes.h"

namespace {

constexpr uint64_t kRomBankSize = 0x4000;
constexpr uint64_t kRamBankSize = 0x2000;
constexpr uint16_t kPxr2RamMask = 0x1FF;

// Starts with every type as other, so a type byte not listed still has a defined entry. With 256
// entries, a uint8_t index needs no range check.
constexpr std::array<QVController, 256> make_controller_table() {
  std::array<QVController, 256> table{};
  table.fill(QVController::other);
  for (uint8_t type : {0x00, 0x08, 0x09}) table[type] = QVController::plain_rom;
  for (uint8_t type : {0x01, 0x02, 0x03}) table[type] = QVController::pxr1;
  for (uint8_t type : {0x05, 0x06}) table[type] = QVController::pxr2;
  for (uint8_t type : {0x0F, 0x10, 0x11, 0x12, 0x13}) table[type] = QVController::pxr3;
  for (uint8_t type : {0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E}) table[type] = QVController::pxr5;
  return table;
}

constexpr std::array<QVController, 256> kControllers = make_controller_table();

constexpr std::array<bool, 256> make_battery_table() {
  std::array<bool, 256> table{};
  for (uint8_t type : {0x03, 0x06, 0x09, 0x0D, 0x0F, 0x10, 0x13, 0x1B, 0x1E, 0x22, 0xFF}) table[type] = true;
  return table;
}

constexpr std::array<bool, 256> kBatteryTypes = make_battery_table();

// A bank number reduced to the image's bank count: a mask for the usual
// power-of-two sizes, a division only for odd ones; no whole bank maps bank 0.
uint16_t wrap_rom_bank(const QVContext* ctx, uint32_t bank) {
  // The shift counts whole 16 KiB banks. With 128 banks, bank 0x85 is masked with 0x7F to 5; with
  // 72 banks, bank 80 becomes 80 % 72 = 8.
  const uint64_t banks = ctx->rom_size >> 14;
  if (banks == 0) return 0;
  if ((banks & (banks - 1)) == 0) return static_cast<uint16_t>(bank & (banks - 1));
  return static_cast<uint16_t>(bank % banks);
}

// Applied before the bank is wrapped, so a nonzero number can still end up as bank 0: PXR3 bank
// 0x40 in an image of 64 banks wraps to 0.
uint32_t nonzero_bank(uint32_t bank) { return bank == 0 ? 1 : bank; }

// The two upper bits sit above five lower bits, or above four on the multicart wiring, so a value
// of 1 means bank 0x20 or 0x10.
uint32_t pxr1_upper_bits(const QVContext* ctx) {
  return static_cast<uint32_t>(ctx->rom_bank_upper & 3) << (ctx->pxr1_multicart ? 4 : 5);
}

uint32_t pxr1_switchable_bank(const QVContext* ctx) {
  // The zero test looks at all five bits, also on the multicart wiring.
  if ((ctx->rom_bank_low & 0x1F) == 0) return pxr1_upper_bits(ctx) | 1;
  // With upper bits 2 and a low register of 0x12, the usual wiring gives 0x40 | 0x12 = 0x52 and
  // the multicart wiring 0x20 | 0x02 = 0x22. A low register of 0x10 on a multicart passes the zero
  // test and selects 0x20, whose low four bits are 0.
  return pxr1_upper_bits(ctx) | (ctx->rom_bank_low & (ctx->pxr1_multicart ? 0x0F : 0x1F));
}

// The bank mapped at 4000-7FFF, before wrapping to the image.
uint32_t switchable_bank(const QVContext* ctx) {
  switch (kControllers[ctx->pxr_type]) {
    case QVController::pxr1: return pxr1_switchable_bank(ctx);
    case QVController::pxr2: return nonzero_bank(ctx->rom_bank_low & 0x0F);
    case QVController::pxr3: return nonzero_bank(ctx->rom_bank_low & 0x7F);
    // A nine-bit number with no zero test, so PXR5 can map bank 0 at 4000 as well.
    case QVController::pxr5: return static_cast<uint32_t>(ctx->rom_bank_upper & 1) << 8 | ctx->rom_bank_low;
    case QVController::plain_rom: return (ctx->rom_size >> 14) > 1 ? 1 : 0;
    case QVController::other: return ctx->rom_bank;
  }
  return 0;
}

// Keeps rom_bank equal to the wrapped bank at 4000, so it can differ from the number the program
// wrote.
void refresh_rom_bank(QVContext* ctx) { ctx->rom_bank = qv_resolve_rom_bank(ctx, 0x4000); }

// The bits of each bank register that a controller's writes keep.
struct BankRegisterLimits {
  uint8_t rom_bank_low, rom_bank_upper, ram_bank;
};

// These limits must match the masks in the write functions below; if a mask there widens and the
// limit here does not, bank registers that a program really set are reported as out of range.
BankRegisterLimits bank_register_limits(QVController controller) {
  switch (controller) {
    case QVController::pxr1: return {0x1F, 0x03, 0x03};
    case QVController::pxr2: return {0x0F, 0x00, 0x00};
    case QVController::pxr3: return {0x7F, 0x00, 0x03};
    case QVController::pxr5: return {0xFF, 0x01, 0x0F};
    case QVController::plain_rom:
    case QVController::other: return {0x1F, 0x00, 0x00};
  }
  return {};
}

// The upper four bits are ignored: 0A and FA both enable, and every value with another low half
// disables.
bool ram_enable_value(uint8_t value) { return (value & 0x0F) == 0x0A; }

void pxr1_write(QVContext* ctx, uint16_t address, uint8_t value) {
  switch (address >> 13) {
    case 0: ctx->ram_enabled = ram_enable_value(value); break;
    case 1: ctx->rom_bank_low = value & 0x1F; break;
    case 2:
      ctx->rom_bank_upper = value & 3;
      // The same two bits serve as upper ROM bits and, in mode 1, as the RAM bank.
      if (ctx->pxr_mode) ctx->ram_bank = value & 3;
      break;
    default:
      ctx->pxr_mode = value & 1;
      // Entering mode 1 applies the upper bits written earlier to RAM at once; returning to mode 0
      // goes back to RAM bank 0.
      ctx->ram_bank = ctx->pxr_mode ? ctx->rom_bank_upper : 0;
      break;
  }
  refresh_rom_bank(ctx);
}

// Address bit 8 chooses between the ROM bank and the RAM enable register.
void pxr2_write(QVContext* ctx, uint16_t address, uint8_t value) {
  if (address >= 0x4000) return;
  const uint8_t nibble = value & 0x0F;
  if (address & 0x100) {
    ctx->rom_bank_low = nibble;
    refresh_rom_bank(ctx);
  } else {
    ctx->ram_enabled = nibble == 0x0A;
  }
}

// Copies the live clock into the latched registers when 00 and then 01 are written one after the
// other. Reads see the latched copies, so a program gets one consistent time while the clock runs
// on.
void rtc_latch_write(QVContext* ctx, uint8_t value) {
  QVRtc& rtc = ctx->rtc;
  if (rtc.latch_state == 0 && value == 0x00) {
    rtc.latch_state = 1;
    return;
  }
  const bool armed = rtc.latch_state == 1;
  rtc.latch_state = 0;
  if (!armed || value != 0x01) return;
  rtc.latched_s = rtc.s;
  rtc.latched_m = rtc.m;
  rtc.latched_h = rtc.h;
  rtc.latched_dl = rtc.dl;
  rtc.latched_dh = rtc.dh;
}

void pxr3_write(QVContext* ctx, uint16_t address, uint8_t value) {
  switch (address >> 13) {
    case 0: ctx->ram_enabled = ram_enable_value(value); break;
    case 1:
      ctx->rom_bank_low = value & 0x7F;
      refresh_rom_bank(ctx);
      break;
    case 2:
      // Values 00-03 choose a RAM bank and 08-0C a clock register, and either choice ends the
      // other. Other values leave the selection unchanged.
      if (value <= 0x03) {
        ctx->rtc_mode = 0;
        ctx->ram_bank = value;
      } else if (value >= 0x08 && value <= 0x0C) {
        ctx->rtc_mode = 1;
        ctx->rtc_reg = value;
      }
      break;
    default: rtc_latch_write(ctx, value); break;
  }
}

void pxr5_write(QVContext* ctx, uint16_t address, uint8_t value) {
  switch (address >> 12) {
    case 0:
    case 1: ctx->ram_enabled = ram_enable_value(value); break;
    case 2:
      // All eight bits are kept; the ninth comes from the 3000-3FFF register.
      ctx->rom_bank_low = value;
      refresh_rom_bank(ctx);
      break;
    case 3:
      ctx->rom_bank_upper = value & 1;
      refresh_rom_bank(ctx);
      break;
    case 4:
    case 5: ctx->ram_bank = value & 0x0F; break;
    default: break;
  }
}

// Shared by plain ROM and unknown controllers. For plain ROM the stored number does not move the
// mapping, since switchable_bank goes by the image size there; for other it selects the bank.
void plain_rom_write(QVContext* ctx, uint16_t address, uint8_t value) {
  if (address < 0x2000 || address >= 0x4000) return;
  ctx->rom_bank_low = value & 0x1F;
  ctx->rom_bank = nonzero_bank(ctx->rom_bank_low);
}

uint8_t latched_rtc_register(const QVRtc& rtc, uint8_t reg) {
  switch (reg) {
    case 0x08: return rtc.latched_s;
    case 0x09: return rtc.latched_m;
    case 0x0A: return rtc.latched_h;
    case 0x0B: return rtc.latched_dl;
    case 0x0C: return rtc.latched_dh;
    default: return 0xFF;
  }
}

// The cartridge writes the live registers; the latched copies change only on a latch.
void rtc_register_write(QVContext* ctx, uint8_t value) {
  QVRtc& rtc = ctx->rtc;
  switch (ctx->rtc_reg) {
    // The remainder keeps the live counters within their ranges: writing 61 stores 1.
    case 0x08: rtc.s = value % 60; break;
    case 0x09: rtc.m = value % 60; break;
    case 0x0A: rtc.h = value % 24; break;
    case 0x0B: rtc.dl = value; break;
    case 0x0C:
      rtc.dh = value;
      // Bit 6 of this register halts the clock, so active is its inverse.
      rtc.active = (value & 0x40) ? 0 : 1;
      break;
    default: break;
  }
}

// The offset of an A000-BFFF address in cartridge RAM, or false beyond its end.
bool cartridge_ram_offset(const QVContext* ctx, uint16_t address, uint64_t* offset) {
  // PXR2 has 512 bytes that repeat through the whole area, so A200 reaches offset 0 again.
  // Elsewhere RAM bank 2 at A123 gives 0x4000 + 0x123 = 0x4123. The offset is written even when
  // the result is false, so callers must test the result first.
  if (kControllers[ctx->pxr_type] == QVController::pxr2) {
    *offset = address & kPxr2RamMask;
  } else {
    *offset = ctx->ram_bank * kRamBankSize + (address - 0xA000u);
  }
  return ctx->eram && *offset < ctx->eram_size;
}

}  // namespace

QVController qv_controller_of(uint8_t pxr_type) { return kControllers[pxr_type]; }

uint16_t qv_resolve_rom_bank(QVContext* ctx, uint16_t address) {
  if (!ctx || address >= 0x8000) return 0;
  if (address >= 0x4000) return wrap_rom_bank(ctx, switchable_bank(ctx));
  // Only PXR1 in mode 1 maps anything but bank 0 below 4000.
  if (kControllers[ctx->pxr_type] != QVController::pxr1 || ctx->pxr_mode != 1) return 0;
  // Wrapping matters here too: upper bits 1 ask for bank 0x20, which in an image of 32 banks is
  // bank 0 again.
  return wrap_rom_bank(ctx, pxr1_upper_bits(ctx));
}

bool qv_resolve_rom_offset(QVContext* ctx, uint16_t address, uint64_t* out_offset) {
  if (!ctx || address >= 0x8000) return false;
  const uint64_t offset = qv_resolve_rom_bank(ctx, address) * kRomBankSize + (address & 0x3FFF);
  // Bank 5 at address 4123 gives 0x14000 + 0x123 = 0x14123. Since banks are already wrapped, this
  // test fails just for an image shorter than one bank. out_offset is then left untouched.
  if (offset >= ctx->rom_size) return false;
  *out_offset = offset;
  return true;
}

uint8_t vxrt_rom_read(QVContext* ctx, uint16_t address) {
  uint64_t offset = 0;
  return qv_resolve_rom_offset(ctx, address, &offset) ? vxrt_data_mod_read_rom(ctx, offset, false) : 0xFF;
}

void vxrt_refresh_rom_map(QVContext* ctx) {
  for (uint16_t area = 0; area < 2; ++area) {
    ctx->rom_map_bank[area] = qv_resolve_rom_bank(ctx, static_cast<uint16_t>(area * kRomBankSize));
    const uint64_t offset = ctx->rom_map_bank[area] * kRomBankSize;
    // A direct pointer skips both the bounds check and the data mod, so it needs a whole bank
    // inside the image and no mod loaded. A null entry sends reads through vxrt_rom_read.
    const bool direct = ctx->rom && !ctx->data_mod && offset + kRomBankSize <= ctx->rom_size;
    ctx->rom_map[area] = direct ? ctx->rom + offset : nullptr;
  }
}

void vxrt_bank_controller_write(QVContext* ctx, uint16_t address, uint8_t value) {
  switch (kControllers[ctx->pxr_type]) {
    case QVController::pxr1: pxr1_write(ctx, address, value); break;
    case QVController::pxr2: pxr2_write(ctx, address, value); break;
    case QVController::pxr3: pxr3_write(ctx, address, value); break;
    case QVController::pxr5: pxr5_write(ctx, address, value); break;
    case QVController::plain_rom:
    case QVController::other: plain_rom_write(ctx, address, value); break;
  }
  // Done after every controller write, whichever register it hit, so the inline read path cannot
  // keep using a bank that was switched away.
  vxrt_refresh_rom_map(ctx);
}

uint8_t vxrt_cartridge_ram_read(QVContext* ctx, uint16_t address) {
  if (!ctx->ram_enabled) return 0xFF;
  // The enable test above covers the clock registers too, and a selected clock register takes the
  // place of RAM over the whole A000-BFFF area.
  if (ctx->rtc_mode) return latched_rtc_register(ctx->rtc, ctx->rtc_reg);
  uint64_t offset = 0;
  if (!cartridge_ram_offset(ctx, address, &offset)) return 0xFF;
  // PXR2 RAM holds only four bits per byte; the upper four read as 1.
  if (kControllers[ctx->pxr_type] == QVController::pxr2) return ctx->eram[offset] | 0xF0;
  return ctx->eram[offset];
}

void vxrt_cartridge_ram_write(QVContext* ctx, uint16_t address, uint8_t value) {
  if (!ctx->ram_enabled) return;
  if (ctx->rtc_mode) {
    rtc_register_write(ctx, value);
    return;
  }
  uint64_t offset = 0;
  if (!cartridge_ram_offset(ctx, address, &offset)) return;
  // PXR2 keeps the low four bits: writing 5A stores 0A, which reads back as FA.
  ctx->eram[offset] = kControllers[ctx->pxr_type] == QVController::pxr2 ? value & 0x0F : value;
  qv_note_write(ctx, QVRecordedArea::eram, static_cast<uint32_t>(offset));
}

bool qv_bank_registers_in_range(const QVContext* ctx, uint16_t rom_bank, uint8_t rom_bank_low, uint8_t rom_bank_upper,
                                uint8_t ram_bank) {
  const QVController controller = kControllers[ctx->pxr_type];
  const BankRegisterLimits limits = bank_register_limits(controller);
  // Register widths are checked before the mapped bank, because a number within the image can
  // still come with register bits the controller could never hold.
  if (rom_bank_low > limits.rom_bank_low || rom_bank_upper > limits.rom_bank_upper || ram_bank > limits.ram_bank) {
    return false;
  }
  if (controller == QVController::plain_rom || controller == QVController::other) return rom_bank <= 0x1F;
  // A reset maps bank 1 also in an image of fewer banks.
  const uint64_t banks = ctx->rom_size >> 14;
  return rom_bank < (banks < 2 ? 2 : banks);
}

bool qv_cartridge_has_battery(uint8_t pxr_type) { return kBatteryTypes[pxr_type]; }
