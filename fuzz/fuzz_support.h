#pragma once
// What the fuzz targets share: the cartridge image their contexts run, and an
// in-memory file whose path the file readers can open.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/context.h"

// A 32 KiB image of the given cartridge type and RAM size code whose program
// keeps the CPU, work RAM, cartridge RAM, the timer and the clock latch busy.
std::vector<uint8_t> qv_fuzz_image(uint8_t type, uint8_t ram_code);

// A colour-model context with sound, running qv_fuzz_image.
QVContext* qv_fuzz_context(uint8_t type, uint8_t ram_code);

// An anonymous file in memory, rewritten for every input.
class QVMemoryFile {
 public:
  QVMemoryFile() : fd_(memfd_create("fuzz-input", 0)), path_("/proc/self/fd/" + std::to_string(fd_)) {}
  ~QVMemoryFile() { close(fd_); }
  QVMemoryFile(const QVMemoryFile&) = delete;
  QVMemoryFile& operator=(const QVMemoryFile&) = delete;

  // Replaces the contents; returns the path to open.
  const char* hold(const uint8_t* data, size_t size) {
    if (ftruncate(fd_, 0) != 0 || (size != 0 && pwrite(fd_, data, size, 0) != static_cast<ssize_t>(size))) {
      __builtin_trap();
    }
    return path_.c_str();
  }

 private:
  int fd_;
  std::string path_;
};
