// qv_tiles on the command line: the stream and the tile names it writes, and
// its exit status and messages on errors.

#include <sys/wait.h>

#include <cstdlib>

#include "asm/source.h"
#include "tools/asm_support.h"

namespace {

struct CliRun {
  int exit_code;
  std::string err;
};

// Runs the tool through the shell, so arguments are split at spaces. Standard output is dropped,
// and each run in the same directory overwrites the stderr file of the one before.
CliRun run_tiles(const ScratchDir& dir, const std::string& arguments) {
  const std::string err = (dir.path / "stderr.txt").string();
  const int status = std::system((std::string(QV_TILES_EXE) + " " + arguments + " >/dev/null 2>" + err).c_str());
  // -1 stands for a run that did not exit normally, so it matches no expected status.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, qv_read_file(err).value_or("")};
}

TEST(TilesCli, WritesTheStreamAndTheNames) {
  const ScratchDir dir;
  const std::string source = dir.write("dot.tiles", "at $81\nDOT rows\n........\n........\n........\n...##...\n"
                                                    "...##...\n........\n........\n........\n");
  const std::string stream = (dir.path / "dot.bin").string(), names = (dir.path / "dot.inc").string();
  // The window is 32 bytes, even bytes first. The 16 even bytes, the blank tile's 8 odd bytes and
  // the dot's first 3 rows make a run of 27 zeros, 0x1B.
  const CliRun run = run_tiles(dir, "--window 2 --first-tile 0x80 --index-map 0132 --names " + names + " -o " +
                                        stream + " " + source);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // The dot in colour 3, written as index 2: only the second tile's high planes
  // of rows 3 and 4 are not zero.
  EXPECT_EQ(qv_read_file(stream).value_or(""), std::string("\x1B\x00\x82\x18\x18\x03\x00\x00", 8));
  EXPECT_EQ(qv_read_file(names).value_or(""), "DOT equ $81\n");
  // Removed so that the check below can pass only if the second run writes the file again.
  std::filesystem::remove(names);
  ASSERT_EQ(run_tiles(dir, "--window 2 --first-tile 0x80 --names " + names + " " + source).exit_code, 0)
      << "the names alone";
  EXPECT_EQ(qv_read_file(names).value_or(""), "DOT equ $81\n");
}

TEST(TilesCli, ErrorsLeaveNoStream) {
  const ScratchDir dir;
  const std::string source = dir.write("bad.tiles", "DOT rows\n...x\n");
  const std::string stream = (dir.path / "bad.bin").string();
  const CliRun bad_source = run_tiles(dir, "--window 1 -o " + stream + " " + source);
  EXPECT_EQ(bad_source.exit_code, 1);
  EXPECT_EQ(bad_source.err, source + ":2: error: 'x' is not a pixel (. - + #)\n");
  EXPECT_FALSE(std::filesystem::exists(stream));
  // Each has one value out of range: an empty window, an index above 3, a tile number above 255.
  for (const std::string options : {"--window 0", "--window 1 --index-map 0124", "--window 1 --first-tile 256"}) {
    const CliRun bad_option = run_tiles(dir, options + " -o " + stream + " " + source);
    EXPECT_EQ(bad_option.exit_code, 1) << options;
    // rfind from position 0 matches only at the start, making this a prefix test.
    EXPECT_EQ(bad_option.err.rfind("qv_tiles: bad ", 0), 0u) << bad_option.err;
  }
  // The source still has its bad pixel, so this also expects the missing output to be reported
  // ahead of errors in the source.
  EXPECT_EQ(run_tiles(dir, "--window 1 " + source).err.rfind("qv_tiles: no -o STREAM or --names FILE given", 0), 0u);
}

}  // namespace
