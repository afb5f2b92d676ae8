#pragma once
// A C stream that closes itself, and whole reads from one.

#include <cstddef>
#include <cstdio>
#include <memory>

struct QVFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using QVFile = std::unique_ptr<std::FILE, QVFileCloser>;

inline bool qv_read_exactly(std::FILE* file, void* data, size_t size) {
  return std::fread(data, 1, size, file) == size;
}
