// The embedded cartridge image: its header, and the configure-time check that
// keeps a player's image of another kind out of the build.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <numeric>
#include <string>

#include "asm/source.h"
#include "game/rom_data.h"
#include "tools/asm_support.h"

namespace {

TEST(RomData, HeaderOfThisCartridgeKind) {
  // The size is asserted, not merely expected, because the reads below index into the image and
  // need it to be that long.
  ASSERT_EQ(rom_size, 0x200000u);
  EXPECT_EQ(rom_data[0x143], 0x80);  // colour flag
  EXPECT_EQ(rom_data[0x147], 0x1B);  // PXR5 with RAM and battery
  EXPECT_EQ(rom_data[0x148], 0x06);  // 2 MiB
  EXPECT_EQ(rom_data[0x149], 0x03);  // 32 KiB of cartridge RAM
  EXPECT_NE(rom_data[0x134], 0x00);  // a title
  // Covers 0x134 to 0x14C, the end pointer being exclusive. The cast back to uint8_t keeps the
  // running value modulo 256: 25 zero bytes would give 0 - 25 = 0xE7.
  const uint8_t checksum = std::accumulate(rom_data + 0x134, rom_data + 0x14D, uint8_t{0},
                                           [](uint8_t sum, uint8_t byte) { return uint8_t(sum - byte - 1); });
  EXPECT_EQ(rom_data[0x14D], checksum);
}

struct CheckRun {
  int exit_code;
  std::string err;
};

// CMake wraps its messages: line breaks and indentation become single spaces.
std::string unwrapped(const std::string& text) {
  // Leading blanks are dropped and each later run shrinks to one space, so "is 1048576\n  bytes"
  // matches a search for "is 1048576 bytes" wherever the wrap fell.
  std::string out;
  for (char c : text) {
    const bool space = c == ' ' || c == '\n';
    if (!space) out += c;
    else if (!out.empty() && out.back() != ' ') out += ' ';
  }
  return out;
}

CheckRun check_image(const ScratchDir& dir, const std::string& image) {
  const std::string err = (dir.path / "stderr.txt").string();
  // CMake needs -DIMAGE ahead of -P for the script to see the variable. Only stderr is kept, in a
  // file that each run overwrites.
  const std::string command = std::string(TOLVERMOOR_CMAKE) + " -DIMAGE=" + image + " -P " +
                              TOLVERMOOR_CHECK_IMAGE_SCRIPT + " >/dev/null 2>" + err;
  const int status = std::system(command.c_str());
  // A run that did not exit normally gives -1, which the accepting case's expected 0 rejects.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, unwrapped(qv_read_file(err).value_or(""))};
}

TEST(RomData, ConfigureCheckAcceptsThisKindAndNamesEachFault) {
  const ScratchDir dir;
  // The explicit length keeps zero bytes in the image from ending the string early.
  const std::string good(reinterpret_cast<const char*>(rom_data), rom_size);
  const CheckRun accepted = check_image(dir, dir.write("good.qv", good));
  EXPECT_EQ(accepted.exit_code, 0) << accepted.err;

  struct Case {
    const char* name;
    std::string image;
    const char* message;
  };
  // Each copy differs from the accepted image only in the header bytes set here, so the rejection
  // is due to them.
  std::string other_type = good, no_ram = good, monochrome = good;
  other_type[0x147] = 0x19;
  no_ram[0x149] = 0x00;
  monochrome[0x143] = 0x00;
  monochrome[0x147] = 0x01;
  const Case cases[] = {
      {"short.qv", good.substr(0, 0x100000), "is 1048576 bytes, not 2097152"},
      {"type.qv", other_type, "has cartridge type 0x19 ("},
      {"ram.qv", no_ram, "has RAM size code 0x00 ("},
      {"mono.qv", monochrome, "has cartridge type 0x01, colour flag 0x00 ("},
  };
  for (const Case& c : cases) {
    const CheckRun run = check_image(dir, dir.write(c.name, c.image));
    EXPECT_NE(run.exit_code, 0) << c.name;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
  }
  const CheckRun missing = check_image(dir, (dir.path / "absent.qv").string());
  EXPECT_NE(missing.err.find("no such file"), std::string::npos) << missing.err;
}

}  // namespace
