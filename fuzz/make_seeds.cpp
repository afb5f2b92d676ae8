// Writes the seeds that depend on the fuzz targets' cartridge image (a savestate
// and a data mod made for it) into the folder given, one subfolder per target.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cpu/run_loop.h"
#include "fuzz_support.h"
#include "machine/machine.h"
#include "state/savestate.h"
#include "support/data_mod_file.h"

namespace fs = std::filesystem;

namespace {

void write(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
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
  write(folder / "data_mod_reader" / "two_entries.qvdmod",
        data_mod_file(qv_fuzz_image(0x1B, 1), {{0x150, 4, 0x01}, {0x4000, 4, 0x02}}));
  return 0;
}
