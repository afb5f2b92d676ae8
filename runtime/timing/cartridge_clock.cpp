#include "timing/cartridge_clock.h"

namespace {

constexpr uint64_t kCyclesPerSecond = 4194304;

// Increments one unit of the clock; true when it rolls over into the next.
// A value written out of range rolls over at its next increment.
bool increment_unit(uint8_t* unit, unsigned limit) {
  const unsigned next = *unit + 1u;
  if (next < limit) {
    *unit = static_cast<uint8_t>(next);
    return false;
  }
  *unit = 0;
  return true;
}

// The day counter has 9 bits: dl and bit 0 of dh. Past day 511 it wraps to 0
// and sets the carry bit (dh bit 7), keeping the halt bit.
void advance_day(QVRtc* rtc) {
  const unsigned day = (rtc->dl | (rtc->dh & 1u) << 8) + 1;
  const uint8_t carry = day > 511 ? 0x80 : 0;
  rtc->dl = static_cast<uint8_t>(day);
  rtc->dh = static_cast<uint8_t>((rtc->dh & 0xFE) | ((day >> 8) & 1) | carry);
}

void advance_second(QVRtc* rtc) {
  if (increment_unit(&rtc->s, 60) && increment_unit(&rtc->m, 60) && increment_unit(&rtc->h, 24)) advance_day(rtc);
}

}  // namespace

void qv_rtc_tick(QVContext* ctx, uint32_t cycles) {
  QVRtc* rtc = &ctx->rtc;
  rtc->last_time += cycles;
  while (rtc->last_time >= kCyclesPerSecond) {
    rtc->last_time -= kCyclesPerSecond;
    advance_second(rtc);
  }
}
