/*
 * Saves the whole machine to one file and restores it. Saving brings the audio up to date, builds
 * header, core record, memory blocks and APU state in memory, and hands the result to the staged
 * writer. Loading reads the parts in the same order, compares the header with the one header_for
 * builds for this context and range-checks the records; only then does it change the machine, so a
 * file refused by these checks leaves it as it was. memory_blocks gives both directions the same
 * block order.
 */
#include "state/savestate.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "apu/apu.h"
#include "core/context.h"
#include "core/write_record.h"
#include "memory/image_hash.h"
#include "ppu/ppu.h"
#include "state/file_handle.h"
#include "state/regular_file.h"
#include "state/staged_file.h"
#include "timing/time_base.h"

namespace {

constexpr char kMagic[4] = {'Q', 'V', 'S', 'V'};

// Written and read as raw bytes, so the order and width of the members and the host's byte order
// are part of the file format. A change to them needs a new QV_SAVESTATE_VERSION.
struct SavestateHeader {
  char magic[4];
  uint32_t version;
  uint64_t image_hash;
  uint32_t image_size;
  uint32_t eram_size;
  uint32_t wram_size;
  uint32_t vram_size;
  uint32_t oam_size;
  uint32_t hram_size;
  uint32_t io_size;
  uint32_t ppu_size;
  uint32_t apu_size;
  uint32_t reserved;
};
// Holds the layout free of padding: 4 + 4 + 8 bytes, then ten 32-bit fields, make 56.
static_assert(sizeof(SavestateHeader) == 56);
static_assert(offsetof(SavestateHeader, image_hash) == 8);
static_assert(offsetof(SavestateHeader, apu_size) == 48);

// Cartridge RAM, the PPU and the APU are not required here; when one is absent its size in the
// header is 0 and its bytes are left out.
bool has_memory_areas(const QVContext* ctx) {
  return ctx->rom && ctx->wram && ctx->vram && ctx->oam && ctx->hram && ctx->io;
}

// The header this context writes, and the one a file must match to load.
SavestateHeader header_for(const QVContext* ctx) {
  // The empty initialiser makes `reserved` zero in the file.
  SavestateHeader header{};
  std::memcpy(header.magic, kMagic, sizeof(kMagic));
  header.version = QV_SAVESTATE_VERSION;
  // Taken over the whole ROM image, so a state loads only with the program it was saved from.
  header.image_hash = qv_image_hash(ctx->rom, ctx->rom_size);
  header.image_size = static_cast<uint32_t>(ctx->rom_size);
  header.eram_size = static_cast<uint32_t>(ctx->eram ? ctx->eram_size : 0);
  header.wram_size = QV_WRAM_SIZE;
  header.vram_size = QV_VRAM_SIZE;
  header.oam_size = QV_OAM_SIZE;
  header.hram_size = QV_HRAM_SIZE;
  header.io_size = QV_IO_SIZE;
  header.ppu_size = ctx->ppu ? sizeof(QVPpu) : 0;
  header.apu_size = ctx->apu ? static_cast<uint32_t>(qv_audio_state_size()) : 0;
  return header;
}

// The memory blocks after the core record, in file order; the APU's state is
// handed over through its own functions and follows them.
struct Block {
  // Points into memory that belongs to the context: serialise reads through it and apply writes
  // through it.
  uint8_t* data;
  size_t size;
};

// A block added here also needs its size in header_for and body_size, or the body read on loading
// no longer lines up. The PPU record must stay last, because records_in_range finds it by counting
// back from the end.
std::vector<Block> memory_blocks(QVContext* ctx) {
  std::vector<Block> blocks;
  if (ctx->eram && ctx->eram_size != 0) blocks.push_back({ctx->eram, ctx->eram_size});
  blocks.push_back({ctx->wram, QV_WRAM_SIZE});
  blocks.push_back({ctx->vram, QV_VRAM_SIZE});
  blocks.push_back({ctx->oam, QV_OAM_SIZE});
  blocks.push_back({ctx->hram, QV_HRAM_SIZE});
  blocks.push_back({ctx->io, QV_IO_SIZE});
  if (ctx->ppu) blocks.push_back({reinterpret_cast<uint8_t*>(ctx->ppu), sizeof(QVPpu)});
  return blocks;
}

size_t body_size(const SavestateHeader& header) {
  // Widening the first operand makes the whole sum size_t rather than 32-bit.
  return size_t{header.eram_size} + header.wram_size + header.vram_size + header.oam_size + header.hram_size +
         header.io_size + header.ppu_size + header.apu_size;
}

template <typename T>
void append(std::vector<uint8_t>& out, const T& value) {
  // Copies the object's bytes as they lie in memory, so T must be trivially copyable and hold no
  // pointers that matter after a reload.
  const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
  out.insert(out.end(), bytes, bytes + sizeof(T));
}

// The whole file in memory; false when the APU will not hand over its state.
bool serialise(QVContext* ctx, std::vector<uint8_t>& out) {
  const SavestateHeader header = header_for(ctx);
  out.reserve(sizeof(header) + sizeof(QVCoreState) + body_size(header));
  append(out, header);
  QVCoreState core;
  vxrt_capture_core_state(ctx, &core);
  append(out, core);
  for (const Block& block : memory_blocks(ctx)) out.insert(out.end(), block.data, block.data + block.size);
  if (!ctx->apu) return true;
  // An offset is kept instead of a pointer because resize may move the buffer; data() is asked for
  // again afterwards.
  const size_t at = out.size();
  out.resize(at + header.apu_size);
  return qv_audio_save_state(ctx->apu, out.data() + at, header.apu_size);
}

// The header checks in order; prints the failure and returns false.
bool header_matches(const SavestateHeader& got, const SavestateHeader& want, const char* path) {
  // Magic and version are tested first because the remaining fields have a known meaning only in a
  // known format. The first mismatch decides the message.
  if (std::memcmp(got.magic, kMagic, sizeof(kMagic)) != 0) {
    std::fprintf(stderr, "[VXRT] Savestate has invalid magic: %s\n", path);
  } else if (got.version != want.version) {
    std::fprintf(stderr, "[VXRT] Savestate version mismatch for %s (got %u, expected %u)\n", path, got.version,
                 want.version);
  } else if (got.image_size != want.image_size || got.image_hash != want.image_hash) {
    std::fprintf(stderr, "[VXRT] Savestate ROM mismatch for %s\n", path);
  } else if (got.eram_size != want.eram_size || got.wram_size != want.wram_size || got.vram_size != want.vram_size ||
             got.oam_size != want.oam_size || got.hram_size != want.hram_size || got.io_size != want.io_size) {
    std::fprintf(stderr, "[VXRT] Savestate memory layout mismatch for %s\n", path);
  } else if (got.ppu_size != want.ppu_size) {
    std::fprintf(stderr, "[VXRT] Savestate PPU layout mismatch for %s\n", path);
  } else if (got.apu_size != want.apu_size) {
    std::fprintf(stderr, "[VXRT] Savestate APU layout mismatch for %s\n", path);
  } else {
    return true;
  }
  return false;
}

// The PPU and APU records of a body: the last memory block, then the APU's state.
// Each is checked on an aligned copy.
bool ppu_bytes_in_range(const uint8_t* bytes) {
  const auto ppu = std::make_unique<QVPpu>();
  std::memcpy(ppu.get(), bytes, sizeof(QVPpu));
  return ppu_record_in_range(ppu.get());
}

bool apu_bytes_in_range(const uint8_t* bytes) {
  QVApu apu;
  // Reads sizeof(QVApu) bytes, so the APU state at the end of the body must be at least that long.
  std::memcpy(&apu, bytes, sizeof(apu));
  return audio_record_in_range(&apu);
}

// Checks every value of the loaded records that the core trusts as an index or
// a mode; prints the first that does not fit and returns false.
bool records_in_range(const QVContext* ctx, const SavestateHeader& header, const QVCoreState& core,
                      const std::vector<uint8_t>& body, const char* path) {
  // Located from the end of the body: with 1000 bytes, an APU state of 100 and a PPU record of
  // 300, the APU starts at 900 and the PPU at 600. An absent record has size 0 and is not checked.
  const uint8_t* apu = body.data() + body.size() - header.apu_size;
  const uint8_t* ppu = apu - header.ppu_size;
  // Later checks run only while no problem has been found, so the message names the first one.
  const char* problem = vxrt_core_state_out_of_range(&core, ctx);
  if (!problem && ctx->ppu && !ppu_bytes_in_range(ppu)) problem = "PPU record";
  if (!problem && ctx->apu && !apu_bytes_in_range(apu)) problem = "APU record";
  if (!problem) return true;
  std::fprintf(stderr, "[VXRT] Savestate %s out of range in %s\n", problem, path);
  return false;
}

// Applies a validated body: memory blocks, PPU and APU records, then the core
// record; the audio batch starts afresh from the restored divider.
void apply(QVContext* ctx, const QVCoreState& core, const uint8_t* body) {
  // The copies carry no bounds check of their own: header_matches has already required each stored
  // size to equal this context's. After the loop `body` points at the APU state.
  for (const Block& block : memory_blocks(ctx)) {
    std::memcpy(block.data, body, block.size);
    body += block.size;
  }
  if (ctx->apu) qv_audio_load_state(ctx->apu, body, qv_audio_state_size());
  // Must come before the audio batch lines, which read the divider, the cycle remainder and the
  // speed that it restores.
  vxrt_restore_core_state(ctx, &core);
  ctx->audio_pending_cycles = 0;
  ctx->audio_cycles_to_sample = 0;
  ctx->audio_batch_div = ctx->div_counter;
  ctx->audio_batch_half_cycle = ctx->kqv_system_cycle_remainder & 1;
  ctx->audio_batch_double_speed = ctx->kqv_double_speed != 0;
  vxrt_time_base_counters_set(ctx);
  qv_refresh_time_base_deadline(ctx);  // worked out from the state, never stored
  qv_note_whole_machine_written(ctx);
}

}  // namespace

bool qv_context_save_state_file(QVContext* ctx, const char* path) {
  if (!ctx || !path || !path[0] || !has_memory_areas(ctx)) return false;
  // A load starts with no pending audio cycles, so those still outstanding have to reach the APU
  // before its state is captured.
  vxrt_audio_sync(ctx);
  std::vector<uint8_t> file;
  // The file is complete in memory before the writer is called, so a failure here leaves the disk
  // untouched.
  if (!serialise(ctx, file)) {
    std::fprintf(stderr, "[VXRT] Failed to serialize APU state for savestate: %s\n", path);
    std::fprintf(stderr, "[VXRT] Failed to write savestate: %s\n", path);
    return false;
  }
  const QVStagedWriteResult result = qv_write_staged_file(path, file.data(), file.size());
  if (result.failed_step != QVStagedStep::none) {
    std::fprintf(stderr,
                 result.failed_step == QVStagedStep::open_stage
                     ? "[VXRT] Failed to open savestate for writing: %s: %s\n"
                     : "[VXRT] Failed to write savestate: %s: %s\n",
                 path, std::strerror(result.error));
    return false;
  }
  std::printf("[VXRT] Saved state to %s\n", path);
  return true;
}

bool qv_context_load_state_file(QVContext* ctx, const char* path, bool say_model_change) {
  if (!ctx || !path || !path[0] || !has_memory_areas(ctx)) return false;
  std::string refusal;
  QVFile file = open_regular_file(path, &refusal);
  if (!file) {
    // An empty refusal means nothing is at the path; the message then ends at the path, without a
    // colon.
    std::fprintf(stderr, "[VXRT] Failed to open savestate for reading: %s%s%s\n", path, refusal.empty() ? "" : ": ",
                 refusal.c_str());
    return false;
  }
  SavestateHeader header;
  if (!qv_read_exactly(file.get(), &header, sizeof(header))) {
    std::fprintf(stderr, "[VXRT] Failed to read savestate header: %s\n", path);
    return false;
  }
  if (!header_matches(header, header_for(ctx), path)) return false;
  QVCoreState core;
  if (!qv_read_exactly(file.get(), &core, sizeof(core))) return false;
  // The sizes come from the file but have passed header_matches, so the allocation cannot exceed
  // what this context itself would write.
  std::vector<uint8_t> body(body_size(header));
  if (!qv_read_exactly(file.get(), body.data(), body.size())) {
    std::fprintf(stderr, "[VXRT] Failed to load savestate data: %s\n", path);
    return false;
  }
  file.reset();
  // The last point at which the file can be refused: apply overwrites the live machine and keeps
  // no copy to go back to.
  if (!records_in_range(ctx, header, core, body, path)) return false;
  // Read before apply, since restoring the state can replace the model; the message below needs
  // the old value to compare with.
  const int32_t model_before = ctx->config.model;
  apply(ctx, core, body.data());
  std::printf("[VXRT] Loaded state from %s\n", path);
  if (say_model_change && ctx->config.model != model_before) {
    std::printf("[VXRT] The state was saved on the %s model: the run goes on as that model\n",
                ctx->config.model == 0 ? "monochrome" : "colour");
  }
  return true;
}
