/*
 * Writes a readable snapshot of the context as one JSON object. The text is built whole in memory
 * by three appenders that must run in order: append_machine opens the object, append_memory
 * continues it and append_records closes it, each relying on the commas its neighbours leave. Only
 * then does the staged writer get the text, so a null or empty path touches no file.
 */
#include "state/json_dump.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/context.h"
#include "cpu/cpu_ops.h"
#include "ppu/ppu.h"
#include "state/staged_file.h"

namespace {

constexpr size_t kHramDumpShort = 0x11;  // FF80-FF90
constexpr size_t kWramBankSize = 0x1000;
constexpr size_t kEramDumpSize = 0x100;

// Formats in two passes: the first only measures, the second writes into the string grown to fit.
// A format error or an empty result leaves the string as it was.
[[gnu::format(printf, 2, 3)]] void appendf(std::string& out, const char* format, ...) {
  va_list args;
  va_list measuring;
  va_start(args, format);
  // A va_list can't be walked twice, so the measuring pass gets its own copy.
  va_copy(measuring, args);
  const int length = std::vsnprintf(nullptr, 0, format, measuring);
  va_end(measuring);
  if (length > 0) {
    const size_t at = out.size();
    // One byte more than the text, for the NUL that vsnprintf writes; the last resize cuts it off
    // again. For "abc" the string grows by 4, then shrinks by 1.
    out.resize(at + static_cast<size_t>(length) + 1);
    std::vsnprintf(&out[at], static_cast<size_t>(length) + 1, format, args);
    out.resize(at + static_cast<size_t>(length));
  }
  va_end(args);
}

const char* boolean(bool value) { return value ? "true" : "false"; }

// A quoted JSON string of the text in a fixed-size field (up to its first NUL
// or the field's end). Quotes, backslashes, control bytes and bytes outside
// ASCII are escaped; each byte stands for the code point of its value.
std::string json_string(const char* text, size_t field_size) {
  std::string out = "\"";
  for (size_t i = 0; i < field_size && text[i] != '\0'; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += static_cast<char>(byte);
    } else if (byte < 0x20 || byte >= 0x7F) {
      appendf(out, "\\u%04X", byte);
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out + "\"";
}

void append_bytes(std::string& out, const uint8_t* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (i != 0) out += ", ";
    out += std::to_string(bytes[i]);
  }
}

const char* outcome_name(uint32_t outcome) {
  switch (outcome) {
    case 1: return "committed";
    case 2: return "aborted";
    case 3: return "validation_failed";
    case 4: return "commit_failed";
    default: return "none";
  }
}

// The flags come from qv_flags_byte, not from the stored f. Without a PPU, ly and ppu_mode are
// written as 0.
void append_machine(std::string& out, const QVContext* c) {
  const QVRtc& rtc = c->rtc;
  appendf(out,
          "{\n  \"a\": %u,\n  \"f\": %u,\n  \"b\": %u,\n  \"c\": %u,\n  \"d\": %u,\n  \"e\": %u,\n  \"h\": %u,\n"
          "  \"l\": %u,\n  \"sp\": %u,\n  \"pc\": %u,\n  \"cycles\": %u,\n  \"total_cycles\": %llu,\n"
          "  \"completed_frames\": %llu,\n  \"ly\": %u,\n  \"ppu_mode\": %u,\n",
          c->a, qv_flags_byte(c), c->b, c->c, c->d, c->e, c->h, c->l, c->sp, c->pc, c->cycles,
          static_cast<unsigned long long>(c->total_cycles), static_cast<unsigned long long>(c->completed_frames),
          c->ppu ? c->ppu->ly : 0u, c->ppu ? c->ppu->mode : 0u);
  appendf(out,
          "  \"rtc\": {\"seconds\": %u, \"minutes\": %u, \"hours\": %u, \"day_low\": %u, \"day_high\": %u, "
          "\"cycle_remainder\": %llu, \"active\": %s},\n",
          rtc.s, rtc.m, rtc.h, rtc.dl, rtc.dh, static_cast<unsigned long long>(rtc.last_time), boolean(rtc.active));
}

void append_memory(std::string& out, const QVContext* c) {
  out += "  \"hram_ff80_ff90\": [";
  append_bytes(out, c->hram, kHramDumpShort);
  out += "],\n  \"hram_ff80_fffe\": [";
  append_bytes(out, c->hram, QV_HRAM_SIZE);
  out += "],\n  \"wram_bank_0_c000_cfff\": [";
  append_bytes(out, c->wram, kWramBankSize);
  out += "],\n  \"wram_bank_1_d000_dfff\": [";
  // Takes bank 1 from its fixed place in the array, whichever bank wram_bank selects at the time.
  append_bytes(out, c->wram + kWramBankSize, kWramBankSize);
  out += "],\n  \"eram_a000_a0ff\": [";
  // Smaller RAM is listed up to its own size, 0x80 bytes giving 128 numbers, and absent RAM gives
  // an empty list.
  if (c->eram) append_bytes(out, c->eram, c->eram_size < kEramDumpSize ? c->eram_size : kEramDumpSize);
  out += "],\n";
}

void append_records(std::string& out, const QVContext* c) {
  const QVHostConfiguration& host = c->config.host_configuration;
  // Without a host configuration its text fields aren't read and both keys hold empty strings, so
  // the keys are there either way.
  const std::string policy = host.present ? json_string(host.policy_id, sizeof(host.policy_id)) : "\"\"";
  const std::string sha256 = host.present ? json_string(host.sha256, sizeof(host.sha256)) : "\"\"";
  appendf(out, "  \"host_configuration\": {\"present\": %s, \"applied\": %s, \"enabled\": %s, \"policy_id\": ",
          boolean(host.present), boolean(host.applied), boolean(host.enabled));
  out += policy + ", \"sha256\": " + sha256 + "},\n";

  const QVSemanticTransaction& transaction = c->semantic_transaction;
  appendf(out, "  \"semantic_transaction\": {\"sequence\": %llu, \"outcome\": \"%s\", \"dirty_ranges\": [",
          static_cast<unsigned long long>(transaction.sequence), outcome_name(transaction.outcome));
  // The count byte can say more than the record holds; only what it holds is listed.
  constexpr size_t kCapacity = sizeof(transaction.dirty_ranges) / sizeof(transaction.dirty_ranges[0]);
  const size_t count = transaction.dirty_range_count < kCapacity ? transaction.dirty_range_count : kCapacity;
  for (size_t i = 0; i < count; ++i) {
    const QVDirtyRange& range = transaction.dirty_ranges[i];
    appendf(out, "%s{\"space\": %u, \"bank\": %u, \"address\": %u, \"width\": %u}", i == 0 ? "" : ", ", range.space,
            range.bank, range.address, range.width);
  }
  appendf(out, "]},\n  \"dispatch_fallbacks\": %llu\n}\n", static_cast<unsigned long long>(c->dispatch_fallbacks));
}

}  // namespace

bool qv_context_write_state_json(QVContext* ctx, const char* path, int* error) {
  int ignored = 0;
  // Gives the later writes to *error a target when the caller passes null.
  if (!error) error = &ignored;
  *error = EINVAL;
  if (!ctx || !path || !path[0]) return false;
  std::string text;
  append_machine(text, ctx);
  append_memory(text, ctx);
  append_records(text, ctx);

  // The staged writer keeps the previous file whole when the write fails; a
  // failed flush of the folder still leaves the new file in place.
  const QVStagedWriteResult result = qv_write_staged_file(path, text.data(), text.size());
  *error = result.error;
  // A failed folder sync counts as success, yet *error still takes the writer's value, so callers
  // have to go by the return value.
  return result.failed_step == QVStagedStep::none || result.failed_step == QVStagedStep::sync_folder;
}
