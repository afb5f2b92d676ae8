/*
 * Decides which frames to save and writes them as image files. The command-line style setters fill
 * two lists of frame numbers, one for new frames and one for presentations; the check functions
 * look the current frame up, build a file name from the shared prefix and pass the pixels to
 * save_ppm. That prints the hash, builds the whole file in memory and writes it in one go.
 */
#include "frame_dumps.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform.h"
#include "ppu/ppu.h"
#include "save_files.h"

namespace {

struct DumpList {
  int32_t frames[QV_MAX_DUMP_FRAMES];
  int count = 0;

  bool contains(uint32_t frame_number) const {
    for (int i = 0; i < count; ++i) {
      // The cast undoes the one made when storing: 4294967295 is kept as -1 and still matches that
      // frame number.
      if (static_cast<uint32_t>(frames[i]) == frame_number) return true;
    }
    return false;
  }
};

DumpList g_dump_frames;
DumpList g_dump_present_frames;
std::string g_screenshot_prefix = "screenshot";

// Comma-separated numbers; empty fields are skipped, a field without digits
// reads as 0, and numbers after the hundredth are ignored.
void set_dump_list(DumpList* list, const char* text) {
  // Null keeps the current list, while any other text replaces it: "10,,abc,25" gives 10, 0 and
  // 25.
  if (!text) return;
  // strtok_r writes into the text it splits, so it works on a copy that includes the terminator.
  std::vector<char> copy(text, text + std::strlen(text) + 1);
  list->count = 0;
  char* saved = nullptr;
  for (char* field = strtok_r(copy.data(), ",", &saved); field && list->count < QV_MAX_DUMP_FRAMES;
       field = strtok_r(nullptr, ",", &saved)) {
    list->frames[list->count++] = static_cast<int32_t>(std::strtoul(field, nullptr, 10));
  }
}

// The image size is fixed in this text and must agree with QV_SCREEN_PIXELS, or readers will
// expect a different amount of data.
constexpr char kPpmHeader[] = "P6\n160 144\n255\n";

std::vector<uint8_t> ppm_bytes(const uint32_t* pixels) {
  std::vector<uint8_t> bytes(kPpmHeader, kPpmHeader + sizeof(kPpmHeader) - 1);
  bytes.reserve(bytes.size() + size_t(QV_SCREEN_PIXELS) * 3);
  for (int i = 0; i < QV_SCREEN_PIXELS; ++i) {
    // Red, green, blue from the low three bytes; the top byte is dropped, so FF102030 becomes 10
    // 20 30.
    bytes.push_back(static_cast<uint8_t>(pixels[i] >> 16));
    bytes.push_back(static_cast<uint8_t>(pixels[i] >> 8));
    bytes.push_back(static_cast<uint8_t>(pixels[i]));
  }
  return bytes;
}

}  // namespace

uint32_t frame_hash(const uint32_t* pixels) {
  uint32_t hash = 0;
  // The order of pixels matters: 1 then 2 gives 33 XOR 2 = 35, but 2 then 1 gives 66 XOR 1 = 67.
  // The top byte counts too, although the image leaves it out.
  for (int i = 0; i < QV_SCREEN_PIXELS; ++i) hash = (hash * 33) ^ pixels[i];
  return hash;
}

void save_ppm(const char* path, const uint32_t* pixels, uint32_t frame_number) {
  const std::string resolved = resolve_writable_path(path);
  std::printf("[AUTO] Frame %u hash: %08X\n", frame_number, frame_hash(pixels));
  FILE* file = std::fopen(resolved.c_str(), "wb");
  if (!file) return;
  const std::vector<uint8_t> bytes = ppm_bytes(pixels);
  // Flushing here brings out errors of buffered data while errno can still be read; fclose may
  // overwrite it. A failed close counts as a failed write as well, and the incomplete file is
  // removed.
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
  int error = written ? 0 : errno;
  if (std::fclose(file) != 0 && written) {
    written = false;
    error = errno;
  }
  if (!written) {
    std::fprintf(stderr, "[AUTO] Failed to write screenshot %s: %s\n", resolved.c_str(), std::strerror(error));
    std::remove(resolved.c_str());
    return;
  }
  std::printf("[AUTO] Saved screenshot: %s\n", resolved.c_str());
}

void check_frame_dump(uint32_t frame_number, const uint32_t* frame) {
  if (!g_dump_frames.contains(frame_number)) return;
  char suffix[32];
  // Frame 42 with the default prefix becomes screenshot_00042.ppm.
  std::snprintf(suffix, sizeof(suffix), "_%05u.ppm", frame_number);
  save_ppm((g_screenshot_prefix + suffix).c_str(), frame, frame_number);
}

void check_present_dump(uint32_t frame_number, uint64_t present_number, const uint32_t* frame) {
  if (!g_dump_present_frames.contains(frame_number)) return;
  char suffix[64];
  // One frame may be presented several times, so the presentation number keeps the files apart, as
  // in screenshot_guest_00042_present_000007.ppm.
  std::snprintf(suffix, sizeof(suffix), "_guest_%05u_present_%06llu.ppm", frame_number,
                static_cast<unsigned long long>(present_number));
  save_ppm((g_screenshot_prefix + suffix).c_str(), frame, frame_number);
}

void qv_platform_set_dump_frames(const char* list) { set_dump_list(&g_dump_frames, list); }
void qv_platform_set_dump_present_frames(const char* list) { set_dump_list(&g_dump_present_frames, list); }

void qv_platform_set_screenshot_prefix(const char* prefix) {
  if (prefix) g_screenshot_prefix = prefix;
}
