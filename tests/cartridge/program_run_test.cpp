// The program on its embedded image: in a benchmark run only code in RAM and
// the zero bytes between the vectors, which have no translation, fall back to
// the interpreter; in a differential run the translated code and the
// interpreter agree for 300 frames. Both models.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Scratch {
  std::filesystem::path path;
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qv_program_run_XXXXXX").string();
    if (const char* made = mkdtemp(pattern.data())) path = made;
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

struct ProgramRun {
  int exit_code = -1;
  std::string log;  // standard error
};

// The program with `options`, its saves in a folder of its own, without a
// desktop for the ROM dialog.
ProgramRun run_program(const std::string& options) {
  Scratch scratch;
  const std::filesystem::path err = scratch.path / "stderr.txt";
  const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY '") + QV_PROGRAM_EXE + "' " + options + " --save-dir '" +
                              scratch.path.string() + "' >/dev/null 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  ProgramRun run;
  if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  std::ifstream in(err);
  std::ostringstream text;
  text << in.rdbuf();
  run.log = text.str();
  return run;
}

// The ROM code without a translation: the zero bytes between the vectors.
bool untranslated_rom(unsigned bank, unsigned address) {
  const unsigned gaps[][2] = {{0x0032, 0x0037}, {0x0049, 0x004E}, {0x0059, 0x005F}, {0x0061, 0x0067}};
  for (const auto& gap : gaps) {
    if (bank == 0 && address >= gap[0] && address <= gap[1]) return true;
  }
  return false;
}

class ProgramRunOnModel : public testing::TestWithParam<const char*> {};

TEST_P(ProgramRunOnModel, FallsBackOnlyForCodeInRam) {
  const ProgramRun run = run_program(std::string("--model ") + GetParam() +
                                     " --benchmark --limit-frames 600 --report-interpreter-hotspots");
  ASSERT_EQ(run.exit_code, 0) << run.log;
  ASSERT_NE(run.log.find("[INTERP] Fallback inventory: sites="), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("complete=yes"), std::string::npos) << "every site listed";
  int sites = 0;
  std::istringstream lines(run.log);
  for (std::string line; std::getline(lines, line);) {
    unsigned number = 0, bank = 0, address = 0;
    if (std::sscanf(line.c_str(), "[INTERP] Fallback site #%u %x:%x ", &number, &bank, &address) != 3) continue;
    ++sites;
    EXPECT_TRUE(address >= 0x8000 || untranslated_rom(bank, address)) << line;
  }
  EXPECT_GT(sites, 0) << "the VBlank handler runs from RAM";
}

// The differential runner compares all memory after every step; under the
// sanitizers 300 frames take minutes, so that build checks the first 60.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kDifferentialFrames = "60";
#else
constexpr const char* kDifferentialFrames = "300";
#endif

TEST_P(ProgramRunOnModel, TranslatedAndInterpretedRunsAgree) {
  const ProgramRun run = run_program(std::string("--model ") + GetParam() +
                                     " --differential --differential-frames " + kDifferentialFrames);
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
}

INSTANTIATE_TEST_SUITE_P(Models, ProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
