#pragma once
// The numbered versions that persistence_write_loop writes and the kill test
// recognises: every byte follows from the version in the first four.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr const char* kSaveId = "Tolvermoor__USA__Rodevu_";
constexpr size_t kBatteryBytes = 0x8000;
constexpr size_t kClockBytes = 40;

inline std::vector<uint8_t> versioned_bytes(uint32_t version, size_t size) {
  std::vector<uint8_t> data(size);
  for (size_t i = 0; i < size; ++i) data[i] = static_cast<uint8_t>(i < 4 ? version >> (8 * i) : version * 7 + i);
  return data;
}

// The version a whole file holds, or nothing for a file that is no version.
inline std::optional<uint32_t> version_of(const std::string& bytes, size_t size) {
  if (bytes.size() != size) return std::nullopt;
  uint32_t version = 0;
  for (int i = 0; i < 4; ++i) version |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << (8 * i);
  const std::vector<uint8_t> expected = versioned_bytes(version, size);
  if (std::string(expected.begin(), expected.end()) != bytes) return std::nullopt;
  return version;
}
