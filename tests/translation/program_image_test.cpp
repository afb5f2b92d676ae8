// The program runs its translated code only on the image it was made from: a ROM
// chosen in the dialog that differs from the embedded image, by a hash of the
// whole image, runs wholly in the interpreter, with one line saying so. The
// dialog is a stand-in chooser on PATH that names the file.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "image_file.h"
#include "../helpers/scratch.h"

namespace {

constexpr const char* kDiffersLine = "[VXRT] The chosen ROM differs from the embedded image";

std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the program headless for a few frames with the dialog choosing `image`;
// what it wrote on standard error.
std::string run_with_chosen_image(const Scratch& scratch, const std::vector<uint8_t>& image) {
  const std::filesystem::path rom = scratch.path / "chosen.qv";
  std::ofstream(rom, std::ios::binary).write(reinterpret_cast<const char*>(image.data()),
                                              static_cast<std::streamsize>(image.size()));
  const std::filesystem::path chooser = scratch.path / "zenity";
  std::ofstream(chooser) << "#!/bin/sh\necho '" << rom.string() << "'\n";
  std::filesystem::permissions(chooser, std::filesystem::perms::owner_all);
  const std::filesystem::path err = scratch.path / "stderr.txt";
  const std::string command = "env -u SDL_VIDEODRIVER -u GANTROVEX_SKIP_ROM_DIALOG -u DISPLAY WAYLAND_DISPLAY=qv-none PATH='" +
                              scratch.path.string() + "':\"$PATH\" '" + QV_PROGRAM_EXE + "' --headless --no-audio " +
                              "--limit-frames 3 --report-interpreter-hotspots --save-dir '" + scratch.path.string() +
                              "' >/dev/null 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << read_text(err);
  return read_text(err);
}

class ProgramImage : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(qv_read_image_file(QV_PROGRAM_IMAGE, &image_)); }
  std::vector<uint8_t> image_;
  Scratch scratch_;
};

TEST_F(ProgramImage, TheEmbeddedImageChosenAgainRunsTranslated) {
  const std::string log = run_with_chosen_image(scratch_, image_);
  EXPECT_EQ(log.find(kDiffersLine), std::string::npos) << log;
  EXPECT_EQ(log.find("000:0100 reason=address_not_compiled"), std::string::npos) << log;
}

TEST_F(ProgramImage, AnotherImageRunsInTheInterpreter) {
  image_.back() ^= 0xFF;
  const std::string log = run_with_chosen_image(scratch_, image_);
  const size_t line = log.find(kDiffersLine);
  ASSERT_NE(line, std::string::npos) << log;
  EXPECT_EQ(log.find(kDiffersLine, line + 1), std::string::npos) << "one line only";
  EXPECT_NE(log.find("000:0100 reason=address_not_compiled"), std::string::npos) << log;
}

}  // namespace
