/*
 * Converts the cartridge clock to and from its stored record and moves it forward by whole
 * seconds. Saving runs capture, then encode; loading runs decode, then apply, with QVPersistedRtc
 * between the two steps, after which qv_rtc_advance_seconds can make up for elapsed time. The
 * register bytes are copied as one block, which relies on QVRtc starting with them in record
 * order.
 */
#include "state/rtc_record.h"

#include <cstring>

#include "core/context.h"
#include "state/little_endian.h"

namespace {

constexpr uint8_t kMagic[4] = {'C', 'T', 'R', 'G'};
constexpr size_t kRegistersOffset = 24;
constexpr uint64_t kLastTimeMask = 0x3FFFFF;
constexpr uint8_t kDayHighBit = 0x01;
constexpr uint8_t kHaltBit = 0x40;
constexpr uint8_t kCarryBit = 0x80;

// The clock's eleven register bytes in record order; QVRtc keeps them in the
// same order from its first byte.
static_assert(offsetof(QVRtc, latch_state) == sizeof(QVPersistedRtc::registers) - 1);

// Adds `amount` units to a register counting to `base`; returns the carry into
// the next register. Never overflows, whatever the amount.
uint64_t add_units(uint8_t* unit, uint64_t amount, unsigned base) {
  // Reducing the amount first keeps the sum small. A register at 50 plus 75 in base 60 gives low
  // 65: the register becomes 5 and the carry is 1 + 1 = 2.
  const uint64_t low = *unit + amount % base;
  *unit = static_cast<uint8_t>(low % base);
  return amount / base + low / base;
}

}  // namespace

QVPersistedRtc vxrt_capture_rtc_persistence(const QVRtc& rtc, uint64_t save_time) {
  QVPersistedRtc record{};
  record.save_time = save_time;
  record.last_time = rtc.last_time;
  std::memcpy(record.registers, &rtc, sizeof(record.registers));
  return record;
}

void vxrt_encode_rtc_persistence(const QVPersistedRtc& record, uint8_t out[QV_RTC_RECORD_SIZE]) {
  std::memset(out, 0, QV_RTC_RECORD_SIZE);
  std::memcpy(out, kMagic, sizeof(kMagic));
  qv_put_u32le(out + 4, QV_RTC_RECORD_VERSION);
  qv_put_u64le(out + 8, record.save_time);
  qv_put_u64le(out + 16, record.last_time);
  std::memcpy(out + kRegistersOffset, record.registers, sizeof(record.registers));
}

bool vxrt_decode_rtc_persistence(const uint8_t record[QV_RTC_RECORD_SIZE], QVPersistedRtc* out, uint32_t* version) {
  const uint32_t stored_version = qv_get_u32le(record + 4);
  // A refused record leaves both outputs untouched.
  if (std::memcmp(record, kMagic, sizeof(kMagic)) != 0 || stored_version < 1 || stored_version > 2) return false;
  out->save_time = qv_get_u64le(record + 8);
  out->last_time = qv_get_u64le(record + 16);
  std::memcpy(out->registers, record + kRegistersOffset, sizeof(out->registers));
  *version = stored_version;
  return true;
}

void vxrt_apply_rtc_persistence(QVRtc* rtc, const QVPersistedRtc& record) {
  std::memcpy(rtc, record.registers, sizeof(record.registers));
  rtc->active = (rtc->dh & kHaltBit) ? 0 : 1;
  // Limits the value to 4194303 whatever the record holds.
  rtc->last_time = record.last_time & kLastTimeMask;
}

void qv_rtc_advance_seconds(QVContext* ctx, uint64_t seconds) {
  if (seconds == 0) return;
  QVRtc& rtc = ctx->rtc;
  uint64_t carry = add_units(&rtc.s, seconds, 60);
  carry = add_units(&rtc.m, carry, 60);
  carry = add_units(&rtc.h, carry, 24);
  // The day count has nine bits, dl plus the low bit of dh. From day 511 (dh 0x01, dl 255) a carry
  // of 1 gives 512: dl and the high bit become 0 and the carry bit is set, so dh is 0x80. A carry
  // bit that was already set stays set.
  const uint64_t days = (rtc.dh & kDayHighBit) * 256u + rtc.dl + carry;
  const bool carried = days >= 512 || (rtc.dh & kCarryBit);
  rtc.dl = static_cast<uint8_t>(days);
  rtc.dh = static_cast<uint8_t>((rtc.dh & kHaltBit) | ((days >> 8) & kDayHighBit) | (carried ? kCarryBit : 0));
  rtc.active = (rtc.dh & kHaltBit) ? 0 : 1;
  rtc.latched_s = rtc.s;
  rtc.latched_m = rtc.m;
  rtc.latched_h = rtc.h;
  rtc.latched_dl = rtc.dl;
  rtc.latched_dh = rtc.dh;
}
