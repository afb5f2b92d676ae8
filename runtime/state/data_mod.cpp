/*
 * Loads a patch file against the cartridge image and hangs the result on the context, which owns
 * it until the next load or unload. Loading first drops the previous mod, then checks the header,
 * reads the entries in file order and compares each one's source bytes with the image. The new mod
 * is built apart and handed over only when the whole file has passed. Setting or clearing the mod
 * is followed by a refresh of the ROM map.
 */
#include "state/data_mod.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "core/context.h"
#include "memory/bank_controller.h"
#include "memory/data_mod_bytes.h"
#include "state/file_handle.h"
#include "state/little_endian.h"
#include "state/sha256.h"

namespace {

constexpr uint8_t kMagic[8] = {'Q', 'V', 'D', 'M', 'O', 'D', '1', '\0'};
constexpr uint32_t kVersion = 1;
// 8 magic + 4 version + 4 header size + 8 image size + 32 digest + 32 reserved + 4 count = 92.
constexpr size_t kHeaderSize = 92;
constexpr uint32_t kMaxEntries = 4096;
constexpr uint64_t kMaxReplacedBytes = 0x100000;
constexpr size_t kEntryHeadSize = 8;

QVDataModStatus check_header(const QVContext* ctx, const uint8_t* header) {
  if (std::memcmp(header, kMagic, sizeof(kMagic)) != 0) return QV_DATA_MOD_INVALID_ARTIFACT;
  if (qv_get_u32le(header + 8) != kVersion) return QV_DATA_MOD_ABI_MISMATCH;
  if (qv_get_u32le(header + 12) != kHeaderSize) return QV_DATA_MOD_INVALID_ARTIFACT;
  uint8_t digest[QV_SHA256_SIZE];
  vxrt_sha256(ctx->rom, ctx->rom_size, digest);
  if (qv_get_u64le(header + 16) != ctx->rom_size || std::memcmp(header + 24, digest, sizeof(digest)) != 0) {
    return QV_DATA_MOD_ROM_MISMATCH;
  }
  const uint32_t count = qv_get_u32le(header + 88);
  return count >= 1 && count <= kMaxEntries ? QV_DATA_MOD_OK : QV_DATA_MOD_INVALID_ARTIFACT;
}

// Reads one entry after `previous_end` within the budget of replaced bytes left.
QVDataModStatus read_entry(std::FILE* file, const QVContext* ctx, uint64_t previous_end, uint64_t budget,
                           bool first, QVDataModEntry* entry) {
  uint8_t head[kEntryHeadSize];
  if (!qv_read_exactly(file, head, sizeof(head))) return QV_DATA_MOD_INVALID_ARTIFACT;
  const uint64_t offset = qv_get_u32le(head);
  const uint64_t length = qv_get_u32le(head + 4);
  // Subtracts rather than adds: with an image of 0x8000 bytes, offset 0x7FFF leaves 1 byte, so
  // length 2 is refused.
  if (length == 0 || offset > ctx->rom_size || ctx->rom_size - offset < length) return QV_DATA_MOD_INVALID_ARTIFACT;
  // Touching entries are allowed: after one that ends at 0x110, offset 0x110 passes and 0x10F does
  // not.
  if (!first && offset < previous_end) return QV_DATA_MOD_INVALID_ARTIFACT;
  // Checked before the buffers are sized, so a length from the file can't ask for more than 1 MiB
  // in either.
  if (length > budget) return QV_DATA_MOD_INVALID_ARTIFACT;
  std::vector<uint8_t> source(length);
  entry->replacement.resize(length);
  if (!qv_read_exactly(file, source.data(), length) || !qv_read_exactly(file, entry->replacement.data(), length)) {
    return QV_DATA_MOD_INVALID_ARTIFACT;
  }
  if (std::memcmp(source.data(), ctx->rom + offset, length) != 0) return QV_DATA_MOD_SOURCE_MISMATCH;
  entry->offset = offset;
  entry->length = length;
  return QV_DATA_MOD_OK;
}

QVDataModStatus read_mod(std::FILE* file, const QVContext* ctx, QVDataMod* mod) {
  uint8_t header[kHeaderSize];
  if (!qv_read_exactly(file, header, sizeof(header))) return QV_DATA_MOD_INVALID_ARTIFACT;
  if (const QVDataModStatus status = check_header(ctx, header); status != QV_DATA_MOD_OK) return status;
  std::memcpy(mod->reserved, header + 56, sizeof(mod->reserved));
  const uint32_t count = qv_get_u32le(header + 88);
  mod->entries.resize(count);
  uint64_t end = 0;
  uint64_t replaced = 0;
  for (uint32_t i = 0; i < count; ++i) {
    QVDataModEntry& entry = mod->entries[i];
    const QVDataModStatus status = read_entry(file, ctx, end, kMaxReplacedBytes - replaced, i == 0, &entry);
    if (status != QV_DATA_MOD_OK) return status;
    replaced += entry.length;
    end = entry.offset + entry.length;
  }
  // fgetc returns EOF for a read error too, so the stream must also report its end and no error. A
  // byte after the last entry makes the file invalid.
  const bool at_end = std::fgetc(file) == EOF && std::feof(file) && !std::ferror(file);
  return at_end ? QV_DATA_MOD_OK : QV_DATA_MOD_INVALID_ARTIFACT;
}

}  // namespace

QVDataModStatus vxrt_data_mod_load_file(QVContext* ctx, const char* path) {
  if (!ctx) return QV_DATA_MOD_INVALID_ARGUMENT;
  // Comes before the path check, so even a null or empty path removes the loaded mod.
  vxrt_data_mod_unload(ctx);
  if (!path || !path[0] || !ctx->rom || ctx->rom_size == 0) return QV_DATA_MOD_INVALID_ARGUMENT;
  QVFile file(std::fopen(path, "rb"));
  if (!file) return QV_DATA_MOD_IO_ERROR;
  try {
    auto mod = std::make_unique<QVDataMod>();
    const QVDataModStatus status = read_mod(file.get(), ctx, mod.get());
    // Ownership passes to the context here; on any other status the unique_ptr frees the partly
    // read mod.
    if (status == QV_DATA_MOD_OK) ctx->data_mod = mod.release();
    vxrt_refresh_rom_map(ctx);
    return status;
  } catch (const std::bad_alloc&) {
    return QV_DATA_MOD_OUT_OF_MEMORY;
  }
}

void vxrt_data_mod_unload(QVContext* ctx) {
  if (!ctx) return;
  delete ctx->data_mod;
  ctx->data_mod = nullptr;
  // Follows the clearing of the pointer, so the refresh can't meet the deleted mod.
  vxrt_refresh_rom_map(ctx);
}

uint64_t vxrt_data_mod_entry_count(const QVContext* ctx) {
  return ctx && ctx->data_mod ? ctx->data_mod->entries.size() : 0;
}

const char* vxrt_data_mod_status_string(int status) {
  switch (status) {
    case QV_DATA_MOD_OK: return "ok";
    case QV_DATA_MOD_INVALID_ARGUMENT: return "invalid argument";
    case QV_DATA_MOD_IO_ERROR: return "I/O error";
    case QV_DATA_MOD_INVALID_ARTIFACT: return "invalid artifact";
    case QV_DATA_MOD_ABI_MISMATCH: return "ABI mismatch";
    case QV_DATA_MOD_ROM_MISMATCH: return "ROM mismatch";
    case QV_DATA_MOD_SOURCE_MISMATCH: return "source byte mismatch";
    case QV_DATA_MOD_OUT_OF_MEMORY: return "out of memory";
    default: return "unknown";
  }
}
