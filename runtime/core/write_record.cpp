/*
 * Logs writes as spans, so that a sequential run of writes costs one entry.
 */
#include "core/write_record.h"

void vxrt_record_written_span(QVWriteRecord* record, QVRecordedArea area, uint32_t offset, uint32_t length) {
  if (record->overflowed) return;
  if (record->count != 0) {
    QVWrittenSpan& last = record->spans[record->count - 1];
    if (last.area == area && last.offset + last.length == offset) {
      last.length += length;
      return;
    }
  }
  // Checked after merging, so a full record still accepts writes that continue its last span.
  if (record->count == QVWriteRecord::kCapacity) {
    record->overflowed = true;
    return;
  }
  record->spans[record->count++] = {area, offset, length};
}
