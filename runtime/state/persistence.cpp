/*
 * Moves battery RAM and the clock record between the context and the host's callbacks, and
 * remembers what was last loaded or written so that an unchanged save can be skipped. Loads go
 * through load_with_fallback; a clock record that does not decode sets persistence_rejected, which
 * the save paths check before they write. The remembered state is persisted_eram, a heap copy the
 * context owns, and persisted_rtc: successful loads and saves refresh them, and
 * qv_context_persisted_changed compares against them. The save at exit can skip a write only after
 * qv_context_load_persisted or an earlier save has filled them.
 */
#include "state/persistence.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "core/context.h"
#include "memory/bank_controller.h"
#include "memory/cartridge_header.h"
#include "state/rtc_record.h"
#include "timing/cartridge_clock.h"

namespace {

// Guards the direct reads of header bytes: a ROM image that ends before the header does is treated
// as having none.
bool has_header(const QVContext* ctx) { return ctx->rom && ctx->rom_size >= QV_HEADER_LOADED_END; }

// The wall-clock time in Unix seconds (the configured one when overridden); 0
// when it is not available.
uint64_t now_seconds(const QVContext* ctx) {
  if (ctx->config.rtc_override == 1) return ctx->config.rtc_unix_time;
  const std::time_t now = std::time(nullptr);
  // std::time returns -1 on failure, which would become a huge unsigned time; as 0 it makes
  // catch_up_clock do nothing.
  return now > 0 ? static_cast<uint64_t>(now) : 0;
}

// Reads through a load callback under the effective save id, then, when that
// fails, under the header title. Returns the key that loaded, or null.
const char* load_with_fallback(QVContext* ctx, QVPersistLoadCallback load, uint8_t* buffer, size_t length,
                               char (&save_id)[QV_SAVE_ID_SIZE], char (&title)[QV_ROM_TITLE_SIZE]) {
  // The result points into one of the caller's two buffers, so the caller can print it and compare
  // its address with `title` to learn which lookup worked.
  qv_context_get_save_id(ctx, save_id);
  if (load(ctx, save_id, buffer, length)) return save_id;
  // Without a save id the first attempt already used the title, and an id that matches the legacy
  // title would only ask for the same key again.
  if (ctx->save_id[0] == '\0' || !qv_save_id_differs_from_legacy_title(ctx, ctx->save_id)) return nullptr;
  qv_context_get_rom_title(ctx, title);
  return load(ctx, title, buffer, length) ? title : nullptr;
}

// Adds the time that passed while the program was not running: saved at 1000 and loaded at 1090,
// the clock moves on 90 seconds. A halted clock stays put, a save time of 0 means unknown, and one
// later than now is skipped because the unsigned difference would wrap.
void catch_up_clock(QVContext* ctx, uint64_t save_time) {
  const uint64_t now = now_seconds(ctx);
  if (save_time != 0 && ctx->rtc.active && now > save_time) qv_rtc_advance_seconds(ctx, now - save_time);
}

static_assert(sizeof(QVContext::persisted_rtc) == QV_RTC_RECORD_SIZE);

// The clock record as save_clock writes it, but with the save time zero: the
// one part of it that every write changes by itself.
void clock_record_without_save_time(const QVContext* ctx, uint8_t out[QV_RTC_RECORD_SIZE]) {
  vxrt_encode_rtc_persistence(vxrt_capture_rtc_persistence(ctx->rtc, 0), out);
}

// Notes `data`, eram_size bytes, as the battery RAM last loaded or written.
void note_battery_ram(QVContext* ctx, const uint8_t* data) {
  // The buffer is reused while it exists, so it must have been allocated for the present
  // eram_size; qv_context_forget_persisted drops it before a newly loaded cartridge is noted. If
  // the allocation fails the pointer stays null, which counts as changed, so a later save is
  // attempted.
  if (!ctx->persisted_eram) ctx->persisted_eram = static_cast<uint8_t*>(std::malloc(ctx->eram_size));
  if (ctx->persisted_eram) std::memcpy(ctx->persisted_eram, data, ctx->eram_size);
}

bool save_clock(QVContext* ctx) {
  if (ctx->rom_size < QV_HEADER_LOADED_END || !ctx->callbacks.save_rtc || ctx->persistence_rejected) return false;
  uint8_t record[QV_RTC_RECORD_SIZE];
  vxrt_encode_rtc_persistence(vxrt_capture_rtc_persistence(ctx->rtc, now_seconds(ctx)), record);
  char save_id[QV_SAVE_ID_SIZE];
  qv_context_get_save_id(ctx, save_id);
  if (!ctx->callbacks.save_rtc(ctx, save_id, record, sizeof(record))) {
    std::fprintf(stderr, "[VXRT] Failed to save RTC data for '%s'\n", save_id);
    return false;
  }
  std::printf("[VXRT] Saved RTC data for '%s' (serialization v%u)\n", save_id, QV_RTC_RECORD_VERSION);
  // Noted only after the host accepted the record; a failed write leaves the older note, and the
  // next comparison still sees the change.
  clock_record_without_save_time(ctx, ctx->persisted_rtc);
  return true;
}

}  // namespace

void qv_context_get_save_id(const QVContext* ctx, char out[QV_SAVE_ID_SIZE]) {
  if (ctx->save_id[0] != '\0') {
    // The precision limits how much of save_id is read to 63 characters, leaving room for the
    // terminator.
    std::snprintf(out, QV_SAVE_ID_SIZE, "%.*s", static_cast<int>(QV_SAVE_ID_SIZE - 1), ctx->save_id);
    return;
  }
  char title[QV_ROM_TITLE_SIZE];
  qv_context_get_rom_title(ctx, title);
  std::snprintf(out, QV_SAVE_ID_SIZE, "%s", title);
}

bool qv_context_try_load_battery_ram(QVContext* ctx) {
  if (!ctx || !has_header(ctx) || !ctx->eram || ctx->eram_size == 0 || !ctx->callbacks.load_battery_ram) return false;
  if (!qv_cartridge_has_battery(ctx->rom[QV_HEADER_CARTRIDGE_TYPE])) return false;
  char save_id[QV_SAVE_ID_SIZE];
  char title[QV_ROM_TITLE_SIZE];
  // The callback is handed the live cartridge RAM, so nothing has to be copied after a successful
  // load.
  const char* key = load_with_fallback(ctx, ctx->callbacks.load_battery_ram, ctx->eram, ctx->eram_size, save_id, title);
  if (!key) return false;
  if (key == title) {
    std::printf("[VXRT] Loaded battery RAM for '%s' via legacy title fallback\n", title);
  } else {
    std::printf("[VXRT] Loaded battery RAM for '%s'\n", save_id);
  }
  return true;
}

bool qv_context_try_load_rtc(QVContext* ctx) {
  if (!ctx || !has_header(ctx) || !ctx->callbacks.load_rtc || !qv_cartridge_has_clock(ctx)) return false;
  // Leaves the clock as it was started and does not mark the data as rejected, so later saves are
  // still allowed.
  if (ctx->config.ignore_rtc_persistence == 1) {
    std::printf("[VXRT] RTC persistence load explicitly ignored\n");
    return false;
  }
  uint8_t bytes[QV_RTC_RECORD_SIZE];
  char save_id[QV_SAVE_ID_SIZE];
  char title[QV_ROM_TITLE_SIZE];
  const char* key = load_with_fallback(ctx, ctx->callbacks.load_rtc, bytes, sizeof(bytes), save_id, title);
  if (!key) return false;
  QVPersistedRtc record{};
  uint32_t version = 0;
  if (!vxrt_decode_rtc_persistence(bytes, &record, &version)) {
    // This flag stops battery RAM saves as well as clock saves, so a record in a format this code
    // does not know is not overwritten.
    ctx->persistence_rejected = 1;
    std::fprintf(stderr,
                 "[VXRT] Rejected RTC data for '%s': unsupported magic or version; automatic persistence overwrite "
                 "suppressed\n",
                 key);
    return false;
  }
  // The registers and the running flag must be in place first, since catch_up_clock tests the flag
  // and adds to the registers.
  vxrt_apply_rtc_persistence(&ctx->rtc, record);
  catch_up_clock(ctx, record.save_time);
  if (key == title) {
    std::printf("[VXRT] Loaded RTC data for '%s' via legacy title fallback\n", title);
  } else {
    std::printf("[VXRT] Loaded RTC data for '%s' (serialization v%u)\n", save_id, version);
  }
  return true;
}

bool qv_context_has_battery_save(const QVContext* ctx) {
  return ctx->eram && ctx->eram_size != 0 && ctx->callbacks.save_battery_ram &&
         qv_cartridge_has_battery(ctx->pxr_type);
}

bool qv_context_save_battery_snapshot(QVContext* ctx, const uint8_t* data, size_t length) {
  // `data` may be a copy taken earlier rather than the live RAM, but its length must equal
  // eram_size, because note_battery_ram copies that many bytes from it.
  if (!ctx || !ctx->eram || ctx->eram_size == 0 || length != ctx->eram_size || !data ||
      !ctx->callbacks.save_battery_ram) {
    return false;
  }
  if (ctx->persistence_rejected) {
    std::fprintf(stderr, "[VXRT] Refusing to overwrite persistence after a rejected load\n");
    return false;
  }
  char save_id[QV_SAVE_ID_SIZE];
  qv_context_get_save_id(ctx, save_id);
  if (!ctx->callbacks.save_battery_ram(ctx, save_id, data, length)) {
    std::fprintf(stderr, "[VXRT] Failed to save battery RAM for '%s'\n", save_id);
    return false;
  }
  std::printf("[VXRT] Saved battery RAM for '%s'\n", save_id);
  // Notes the bytes that were written, not the live RAM: if the program has changed its RAM since
  // the snapshot, the next comparison reports a change.
  note_battery_ram(ctx, data);
  return true;
}

bool qv_context_save_ram(QVContext* ctx) {
  if (!ctx || !ctx->eram || ctx->eram_size == 0) return false;
  // Both saves are evaluated before they are combined, so a battery RAM failure does not keep the
  // clock from being written.
  const bool battery_saved = qv_context_save_battery_snapshot(ctx, ctx->eram, ctx->eram_size);
  const bool clock_saved = !qv_cartridge_has_clock(ctx) || save_clock(ctx);
  return battery_saved && clock_saved;
}

void qv_context_load_persisted(QVContext* ctx) {
  qv_context_try_load_battery_ram(ctx);
  qv_context_try_load_rtc(ctx);
  // Runs after the loads and before the notes, so that a buffer sized for an earlier cartridge is
  // freed and a new one allocated. Without cartridge RAM the state stays forgotten.
  qv_context_forget_persisted(ctx);
  if (!ctx->eram || ctx->eram_size == 0) return;
  note_battery_ram(ctx, ctx->eram);
  clock_record_without_save_time(ctx, ctx->persisted_rtc);
}

void qv_context_forget_persisted(QVContext* ctx) {
  std::free(ctx->persisted_eram);
  ctx->persisted_eram = nullptr;
  std::memset(ctx->persisted_rtc, 0, sizeof(ctx->persisted_rtc));
}

bool qv_context_persisted_changed(const QVContext* ctx) {
  if (!ctx->eram || !ctx->persisted_eram) return true;
  if (std::memcmp(ctx->eram, ctx->persisted_eram, ctx->eram_size) != 0) return true;
  if (!qv_cartridge_has_clock(ctx)) return false;
  // The encoder clears the whole buffer before filling it, so the byte comparison below meets no
  // stray values.
  uint8_t record[QV_RTC_RECORD_SIZE];
  clock_record_without_save_time(ctx, record);
  return std::memcmp(record, ctx->persisted_rtc, sizeof(record)) != 0;
}

bool qv_context_save_ram_if_changed(QVContext* ctx) {
  if (qv_context_persisted_changed(ctx)) return qv_context_save_ram(ctx);
  char save_id[QV_SAVE_ID_SIZE];
  qv_context_get_save_id(ctx, save_id);
  std::printf("[VXRT] %s for '%s' unchanged since last loaded or saved: not written again\n",
              qv_cartridge_has_clock(ctx) ? "Battery RAM and RTC data" : "Battery RAM", save_id);
  return true;
}
