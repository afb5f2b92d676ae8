#pragma once
// Builds data-mod files for an image: a valid header for it and the entries
// given, each taking its source bytes from the image. Fields can be spoilt
// afterwards to make invalid files.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "state/little_endian.h"
#include "state/sha256.h"
#include "support/file_bytes.h"

struct DataModEntrySpec {
  uint32_t offset;
  uint32_t length;
  uint8_t fill;  // the replacement bytes
};

inline std::vector<uint8_t> data_mod_file(const std::vector<uint8_t>& image,
                                          const std::vector<DataModEntrySpec>& entries) {
  std::vector<uint8_t> file(92, 0);
  const char magic[] = "QVDMOD1";
  std::copy(magic, magic + 8, file.begin());
  qv_put_u32le(&file[8], 1);
  qv_put_u32le(&file[12], 92);
  qv_put_u64le(&file[16], image.size());
  vxrt_sha256(image.data(), image.size(), &file[24]);
  for (size_t i = 0; i < 32; ++i) file[56 + i] = static_cast<uint8_t>(i);
  qv_put_u32le(&file[88], static_cast<uint32_t>(entries.size()));
  for (const DataModEntrySpec& entry : entries) {
    uint8_t head[8];
    qv_put_u32le(head, entry.offset);
    qv_put_u32le(head + 4, entry.length);
    file.insert(file.end(), head, head + 8);
    const size_t end = std::min<size_t>(image.size(), size_t{entry.offset} + entry.length);
    const size_t start = std::min<size_t>(image.size(), entry.offset);
    file.insert(file.end(), image.begin() + start, image.begin() + end);
    file.resize(file.size() + (entry.length - (end - start)), 0);  // source bytes past the image
    file.resize(file.size() + entry.length, entry.fill);
  }
  return file;
}
