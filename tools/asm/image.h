#pragma once
// Collects the output of the final pass and lays it out as the image.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "asm/program.h"

struct QVImageWrite {
  int64_t offset;  // in the image
  size_t length;
  size_t begin;  // in QVImage::bytes
  size_t statement;
};

struct QVImage {
  std::vector<QVImageWrite> writes;
  std::vector<uint8_t> bytes;
  int64_t size = 0;  // set by a size statement
  uint8_t fill = 0;  // byte for everything not written
  std::optional<size_t> size_statement;
  std::optional<size_t> fill_statement;
};

constexpr int64_t QV_ASM_MIN_IMAGE = 0x8000;
constexpr int64_t QV_ASM_MAX_IMAGE = 0x800000;

void qv_image_write(QVImage& image, size_t statement, int64_t offset, std::span<const uint8_t> bytes);

// Reports overlapping writes and a size too small for the output. The size is
// otherwise the smallest power of two >= 32 KiB covering the output. Empty
// when anything was reported.
std::vector<uint8_t> qv_image_finish(QVProgram& program, QVImage& image);
