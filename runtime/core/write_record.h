#pragma once
// What a machine writes to its large memory areas, while a record is attached:
// spans of work RAM, VRAM, cartridge RAM and the frame buffers. The differential
// runner attaches one to each side, so that after a step it compares the bytes
// written instead of whole areas. Without a record (normal play) every writer
// pays one test of a pointer that stays null.

#include <cstdint>

#include "core/context.h"

enum class QVRecordedArea : uint8_t {
  wram,   // offsets into ctx->wram
  vram,   // into ctx->vram
  eram,   // into ctx->eram
  frame,  // pixel indexes into the PPU's three frame buffers
};

struct QVWrittenSpan {
  QVRecordedArea area;
  uint32_t offset;
  uint32_t length;
};

// Spans in the order written, a span that continues the last one merged into
// it. A record that runs out of room says so: its reader then compares the
// areas whole.
struct QVWriteRecord {
  static constexpr uint32_t kCapacity = 16;
  uint32_t count;
  bool overflowed;
  QVWrittenSpan spans[kCapacity];
};

inline void qv_clear_write_record(QVWriteRecord* record) {
  record->count = 0;
  record->overflowed = false;
}

void vxrt_record_written_span(QVWriteRecord* record, QVRecordedArea area, uint32_t offset, uint32_t length);

// Notes a write of `length` bytes (pixels for the frame) when a record is
// attached; the context may be absent (a PPU on its own).
[[gnu::always_inline]] inline void qv_note_write(const QVContext* ctx, QVRecordedArea area, uint32_t offset,
                                                 uint32_t length = 1) {
  if (ctx && ctx->write_record) [[unlikely]] vxrt_record_written_span(ctx->write_record, area, offset, length);
}

// Notes that anything may have changed (a state load): the reader compares all.
inline void qv_note_whole_machine_written(const QVContext* ctx) {
  if (ctx && ctx->write_record) ctx->write_record->overflowed = true;
}
