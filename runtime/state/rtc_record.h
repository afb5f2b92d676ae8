#pragma once
// The persisted clock record: 40 bytes, little-endian, magic "CTRG".
//   0  magic "CTRG"          4  version (2 written; 1 and 2 read alike)
//   8  save time, Unix s    16  cycles toward the next clock second
//  24  s, m, h, dl, dh, latched s, m, h, dl, dh, latch state (11 bytes)
//  35  five zero bytes, ignored when read

#include <cstddef>
#include <cstdint>

struct QVContext;
struct QVRtc;

constexpr size_t QV_RTC_RECORD_SIZE = 40;
constexpr uint32_t QV_RTC_RECORD_VERSION = 2;

struct QVPersistedRtc {
  uint64_t save_time;  // 0 when the wall clock was not available
  uint64_t last_time;  // as stored; only the low 22 bits are taken back
  uint8_t registers[11];
};

// The record of a clock as it stands, stamped with a save time.
QVPersistedRtc vxrt_capture_rtc_persistence(const QVRtc& rtc, uint64_t save_time);
void vxrt_encode_rtc_persistence(const QVPersistedRtc& record, uint8_t out[QV_RTC_RECORD_SIZE]);
// True when the magic and version are accepted; then fills the record and the version.
bool vxrt_decode_rtc_persistence(const uint8_t record[QV_RTC_RECORD_SIZE], QVPersistedRtc* out, uint32_t* version);
// Puts a decoded record into the clock: registers, latched copies, latch state,
// the running flag from the halt bit and the cycles toward the next second.
void vxrt_apply_rtc_persistence(QVRtc* rtc, const QVPersistedRtc& record);

// Advances the clock registers by whole seconds, as if it had run that long;
// registers written out of range are brought into range by the same arithmetic.
// The day counter's carry bit is set past day 511; the latched copies follow.
void qv_rtc_advance_seconds(QVContext* ctx, uint64_t seconds);
