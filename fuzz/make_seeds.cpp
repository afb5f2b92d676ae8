// Writes the seeds that depend on the fuzz targets' cartridge image (a savestate
// and a data mod made for it) into the folder given, one subfolder per target.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cpu/run_loop.h"
#include "fuzz_support.h"
#include "state/little_endian.h"
#include "state/savestate.h"
#include "state/sha256.h"

namespace fs = std::filesystem;

namespace {

void write(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

// A data mod of two entries for the image.
std::vector<uint8_t> data_mod_for(const std::vector<uint8_t>& image) {
  std::vector<uint8_t> file(92, 0);
  const char magic[] = "QVDMOD1";
  std::copy(magic, magic + 8, file.begin());
  qv_put_u32le(&file[8], 1);
  qv_put_u32le(&file[12], 92);
  qv_put_u64le(&file[16], image.size());
  vxrt_sha256(image.data(), image.size(), &file[24]);
  qv_put_u32le(&file[88], 2);
  for (uint32_t offset : {0x150u, 0x4000u}) {
    uint8_t head[8];
    qv_put_u32le(head, offset);
    qv_put_u32le(head + 4, 4);
    file.insert(file.end(), head, head + 8);
    file.insert(file.end(), image.begin() + offset, image.begin() + offset + 4);
    file.insert(file.end(), {0x01, 0x02, 0x03, 0x04});
  }
  return file;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_make_seeds FOLDER\n");
    return 2;
  }
  const fs::path folder = argv[1];
  fs::create_directories(folder / "savestate_reader");
  QVContext* ctx = qv_fuzz_context(0x1B, 1);
  qv_run_cycles(ctx, 0);
  const std::string state = (folder / "savestate_reader" / "one_frame.state").string();
  if (!qv_context_save_state_file(ctx, state.c_str())) return 1;
  qv_context_destroy(ctx);
  write(folder / "data_mod_reader" / "two_entries.qvdmod", data_mod_for(qv_fuzz_image(0x1B, 1)));
  return 0;
}
