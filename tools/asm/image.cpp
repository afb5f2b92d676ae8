/*
 * Collects output in one byte buffer with a record of where each piece belongs, then checks the
 * records and copies the pieces into a filled image. Writes may arrive in any order, as finishing
 * sorts them.
 */
#include "asm/image.h"

#include <algorithm>

namespace {

// Sorts the writes by offset and reports each that starts inside an earlier
// one; returns the end of the output.
int64_t check_overlaps(QVProgram& program, std::vector<QVImageWrite>& writes) {
  // A stable sort keeps writes at the same offset in the order they were added, so the later one
  // is reported.
  std::stable_sort(writes.begin(), writes.end(),
                   [](const QVImageWrite& a, const QVImageWrite& b) { return a.offset < b.offset; });
  int64_t end = 0;
  size_t end_statement = 0;
  for (const QVImageWrite& write : writes) {
    if (write.offset < end) {
      qv_report(program, write.statement, "overlaps the output of " + qv_where(program, end_statement));
    }
    const int64_t write_end = write.offset + static_cast<int64_t>(write.length);
    // The end never moves back: after writes at 0-9 and 2-3, one at 6 still overlaps the first.
    if (write_end > end) {
      end = write_end;
      end_statement = write.statement;
    }
  }
  return end;
}

int64_t image_size(QVProgram& program, const QVImage& image, int64_t end) {
  if (image.size_statement) {
    if (image.size < end) {
      qv_report(program, *image.size_statement,
                "image size " + std::to_string(image.size) + " is smaller than the output (" +
                    std::to_string(end) + " bytes)");
    }
    return image.size;
  }
  // Output ending at $8001 gives $10000.
  int64_t size = QV_ASM_MIN_IMAGE;
  while (size < end) size *= 2;
  return size;
}

}  // namespace

void qv_image_write(QVImage& image, size_t statement, int64_t offset, std::span<const uint8_t> bytes) {
  // An index is stored because growing the buffer can move it.
  image.writes.push_back({offset, bytes.size(), image.bytes.size(), statement});
  image.bytes.insert(image.bytes.end(), bytes.begin(), bytes.end());
}

std::vector<uint8_t> qv_image_finish(QVProgram& program, QVImage& image) {
  const int64_t end = check_overlaps(program, image.writes);
  const int64_t size = image_size(program, image, end);
  // This also guards the copy below, which would overrun an image smaller than its output.
  if (!program.reports.empty()) return {};
  std::vector<uint8_t> out(static_cast<size_t>(size), image.fill);
  for (const QVImageWrite& write : image.writes) {
    const auto from = image.bytes.begin() + static_cast<std::ptrdiff_t>(write.begin);
    std::copy(from, from + static_cast<std::ptrdiff_t>(write.length), out.begin() + write.offset);
  }
  return out;
}
