// The monochrome model's OAM corruption: a CPU access to FE00-FEFF while the
// PPU scans OAM garbles the 8-byte row the scan is reading, mixing in the rows
// before it. W(x) is the little-endian word at OAM byte x; R is the row offset.
#include "devices/oam_bug.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "core/context.h"
#include "core/switches.h"
#include "ppu/ppu.h"
#include "timing/time_base.h"

namespace {

// Finds the OAM row that the PPU scan is on when the CPU touches the OAM page, and garbles it with
// the rows before it. The read and write triggers share one path: filter the address, catch the
// PPU up, derive the row from its cycle position, then mix words and copy rows. The row offset
// runs from 08 to 98 in steps of 8, so the row before it exists and no access passes OAM byte 9F.
constexpr size_t kRowBytes = 8;

uint16_t word_at(const QVContext* ctx, uint32_t offset) {
  return static_cast<uint16_t>(ctx->oam[offset] | ctx->oam[offset + 1] << 8);
}

void set_word(QVContext* ctx, uint32_t offset, uint16_t value) {
  ctx->oam[offset] = static_cast<uint8_t>(value);
  ctx->oam[offset + 1] = static_cast<uint8_t>(value >> 8);
}

void copy_row(QVContext* ctx, uint32_t from, uint32_t to) { std::memmove(ctx->oam + to, ctx->oam + from, kRowBytes); }

// Only FE00-FEFF accesses of an existing context count (nothing is traced otherwise).
bool is_oam_page_access(const QVContext* ctx, uint16_t address) {
  return ctx && address >= 0xFE00 && address <= 0xFEFF;
}

void trace_access(const QVContext* ctx, const char* access, uint16_t address, bool has_row, uint32_t row) {
  const QVPpu* ppu = ctx->ppu;
  std::fprintf(stderr,
               "[OAM-BUG] access=%s addr=%04X model=%u ly=%u mode=%u visible=%u startup=%u dot=%u row=%s%zu "
               "cycles=%u pc=%04X\n",
               access, static_cast<unsigned>(address), static_cast<unsigned>(ctx->config.model), ppu ? ppu->ly : 0u,
               ppu ? ppu->mode : 0u, ppu ? ppu->visible_mode : 0u, ppu ? ppu->startup_phase : 0u,
               ppu ? ppu->mode_cycles : 0u, has_row ? "" : "none/", static_cast<size_t>(row), ctx->cycles,
               static_cast<unsigned>(ctx->pc));
}

// The row an access at this address corrupts, tracing the access when asked.
bool corrupted_row(QVContext* ctx, const char* access, uint16_t address, uint32_t* row) {
  *row = 0;
  // The row stays 0 when none is hit, and the trace then prints it as none/0.
  const bool has_row = vxrt_nqv_accessed_oam_row(ctx, row);
  if (vxrt_trace_enabled == 1) trace_access(ctx, access, address, has_row, *row);
  return has_row;
}

// R & 18 is 08 or 18.
void corrupt_read_odd_row(QVContext* ctx, uint32_t r) {
  // With W(R-8) = 00F0, W(R) = 0F0F and W(R-4) = 0303 the mixed word is 00F0 | 0303 = 03F3. The
  // copy below then gives row R the other three words of the row before it.
  const uint16_t value = word_at(ctx, r - 8) | (word_at(ctx, r) & word_at(ctx, r - 4));
  set_word(ctx, r - 8, value);
  set_word(ctx, r, value);
  copy_row(ctx, r - 8, r);
}

// R & 18 is 10.
void corrupt_read_row_10(QVContext* ctx, uint32_t r) {
  const uint16_t a = word_at(ctx, r), b = word_at(ctx, r - 8), c = word_at(ctx, r - 4), d = word_at(ctx, r - 0x10);
  // A bit set in b survives if a, c or d has it; a bit clear in b becomes set only if all three
  // have it. All words are read before the first write, since the copies overwrite two of the
  // rows.
  set_word(ctx, r - 8, static_cast<uint16_t>((b & (a | c | d)) | (a & c & d)));
  copy_row(ctx, r - 8, r - 0x10);
  copy_row(ctx, r - 8, r);
}

void corrupt_read_row_40(QVContext* ctx) {
  const uint16_t a = word_at(ctx, 0x40), b = word_at(ctx, 0x38), c = word_at(ctx, 0x3C), d = word_at(ctx, 0x30);
  const uint16_t e = word_at(ctx, 0x20);
  // Row 40 alone mixes in this sixth term: the bits set in the second word of row 30 but clear in
  // that of row 38.
  const auto f = static_cast<uint16_t>(word_at(ctx, 0x32) & ~word_at(ctx, 0x3A));
  set_word(ctx, 0x38, static_cast<uint16_t>((b & (a | c | d | e | f)) | (c & d & e)));
  // Row 38 must hold its mixed word before it is spread to rows 30, 20 and 40; row 28 keeps its
  // contents.
  copy_row(ctx, 0x38, 0x30);
  copy_row(ctx, 0x38, 0x20);
  copy_row(ctx, 0x38, 0x40);
}

// R is 20, 60 or 80: the rows 10 and 20 before R take the mixed row too.
void corrupt_read_row_20(QVContext* ctx, uint32_t r) {
  const uint16_t a = word_at(ctx, r), b = word_at(ctx, r - 8), c = word_at(ctx, r - 4), d = word_at(ctx, r - 0x10);
  const uint16_t e = word_at(ctx, r - 0x20);
  uint16_t value = 0;
  // The three rows differ in the mix: 20 needs a as well to set a new bit, 60 does not, and 80
  // keeps every bit of b.
  if (r == 0x20) {
    value = static_cast<uint16_t>((b & (a | c | d | e)) | (a & c & d & e));
  } else if (r == 0x60) {
    value = static_cast<uint16_t>((b & (a | c | d | e)) | (c & d & e));
  } else {
    value = static_cast<uint16_t>(b | (a & c & d & e));
  }
  set_word(ctx, r - 8, value);
  copy_row(ctx, r - 8, r - 0x10);
  copy_row(ctx, r - 8, r - 0x20);
  copy_row(ctx, r - 8, r);
  // Row 80 has just received the mixed row, so row 00 gets the same eight bytes.
  if (r == 0x80) copy_row(ctx, 0x80, 0x00);
}

}  // namespace

// Writes the row only when it returns true. The scan covers two bytes a cycle, four cycles a row,
// and the result is the row after the one that offset lies in: cycles 0-3 give row 08, cycle 4
// gives 10, cycle 75 gives 98, and from cycle 76 there is none.
bool vxrt_nqv_accessed_oam_row(QVContext* ctx, uint32_t* out_row) {
  const QVPpu* ppu = ctx->ppu;
  if (qv_is_colour_model(ctx) || !ppu || !(ppu->lcdc & 0x80) || ppu->ly >= QV_FIRST_VBLANK_LINE) return false;
  const bool startup_line = ppu->mode == QV_PPU_HBLANK && ppu->startup_phase == 1;
  if (ppu->mode != QV_PPU_OAM_SCAN && !startup_line) return false;
  const uint32_t p = ppu->mode_cycles;
  if (startup_line && p < 6) return false;
  // The startup line runs six cycles later: cycle 6 gives offset 0 and so row 08.
  const uint32_t r = startup_line ? 2 * p - 0x0C : 2 * p;
  if (r > 0x97) return false;
  *out_row = (r & 0xF8) + 8;
  return true;
}

void vxrt_trigger_oam_bug_write(QVContext* ctx, uint16_t address) {
  uint32_t r = 0;
  if (!is_oam_page_access(ctx, address)) return;
  // The row comes from the PPU's cycle count, which must be brought up to the present first.
  vxrt_time_base_catch_up(ctx);
  if (!corrupted_row(ctx, "write", address, &r)) return;
  const uint16_t a = word_at(ctx, r), b = word_at(ctx, r - 8), c = word_at(ctx, r - 4);
  // Each bit becomes the majority of a, b and c: 0F, 33 and 55 give 17. The last six bytes of the
  // row then come from the row before it.
  set_word(ctx, r, static_cast<uint16_t>(((a ^ c) & (b ^ c)) ^ c));
  std::memmove(ctx->oam + r + 2, ctx->oam + r - 6, 6);
}

void vxrt_trigger_oam_bug_read(QVContext* ctx, uint16_t address) {
  uint32_t r = 0;
  if (!is_oam_page_access(ctx, address)) return;
  vxrt_time_base_catch_up(ctx);
  if (!corrupted_row(ctx, "read", address, &r)) return;
  // Row 00 is never reported, so the last branch sees only 20, 60 and 80, where R - 20 is still
  // inside OAM.
  const uint32_t pattern = r & 0x18;
  if (pattern == 0x08 || pattern == 0x18) {
    corrupt_read_odd_row(ctx, r);
  } else if (pattern == 0x10) {
    corrupt_read_row_10(ctx, r);
  } else if (r == 0x40) {
    corrupt_read_row_40(ctx);
  } else {
    corrupt_read_row_20(ctx, r);
  }
}

bool qv_ppu_blocks_cpu_oam_write(QVContext* ctx) {
  const QVPpu* ppu = ctx->ppu;
  // Without a PPU the mode bits of STAT decide: bit 1 is set in modes 2 and 3.
  if (!ppu) return (ctx->io[QV_IO_STAT] & 0x02) != 0;
  return ppu->visible_mode == QV_PPU_DRAWING || (ppu->visible_mode == QV_PPU_OAM_SCAN && ppu->mode == QV_PPU_OAM_SCAN);
}
