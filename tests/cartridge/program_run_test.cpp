// The program on its embedded image, on both models, with the buttons of a
// script that moves the test screen's sprite and leaves game state 0 with
// Start, and of one that presses Start at once: only the code in RAM and the
// zero bytes between the vectors, which have no translation, fall back to the
// interpreter; translated code and the interpreter agree in a differential run
// of 700 frames, in the first 300, which hold a screen change, with all memory
// compared, and with all memory from Start through game states 1 and 2 into
// level play; and through the player's move set on level 0, with all memory
// from a savestate taken in the level. Long runs: their own CTest label
// (tests/CMakeLists.txt).

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/cartridge_run.h"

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

// The code that runs in the interpreter: the RAM handlers at C800-C9FF, the
// fade upload routine at D600-D61A, HRAM, the zero bytes between the vectors
// and the first instructions of bank 01's attribute strips, which have no
// translation.
bool interpreted_code(unsigned bank, unsigned address) {
  const unsigned ram[][2] = {{0xC800, 0xC9FF}, {0xD600, 0xD61A}, {0xFF80, 0xFFFE}};
  for (const auto& range : ram) {
    if (address >= range[0] && address <= range[1]) return true;
  }
  const unsigned gaps[][2] = {{0x0032, 0x0037}, {0x0049, 0x004E}, {0x0059, 0x005F}, {0x0061, 0x0067}};
  for (const auto& gap : gaps) {
    if (bank == 0 && address >= gap[0] && address <= gap[1]) return true;
  }
  return in_untranslated_strip(int(bank), int(address));
}

// Right for 40 frames from frame 60, Left for 30 from 300, Start at 600.
const std::string kButtons = " --input \"60:R:40,300:L:30,600:S:2\"";
// Start at frame 100: game states 1 and 2 end at once (their scaffolding), so
// the game is in level play, state 3, well before frame 400.
const std::string kStartIntoLevel = " --input \"100:S:2\"";

class ProgramRunOnModel : public testing::TestWithParam<const char*> {
 protected:
  std::string model() const { return std::string(" --model ") + GetParam(); }
};

TEST_P(ProgramRunOnModel, FallsBackOnlyForCodeInRam) {
  const struct {
    const char* frames;
    const std::string& buttons;
  } runs[] = {{"700", kButtons}, {"400", kStartIntoLevel}};
  for (const auto& script : runs) {
    SCOPED_TRACE(script.buttons);
    const ProgramRun run = run_program(model() + " --headless --limit-frames " + script.frames + script.buttons +
                                       " --report-interpreter-hotspots");
    ASSERT_EQ(run.exit_code, 0) << run.log;
    ASSERT_NE(run.log.find("[INTERP] Fallback inventory: sites="), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("complete=yes"), std::string::npos) << "every site listed";
    int sites = 0;
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);) {
      unsigned number = 0, bank = 0, address = 0;
      if (std::sscanf(line.c_str(), "[INTERP] Fallback site #%u %x:%x ", &number, &bank, &address) != 3) continue;
      ++sites;
      EXPECT_TRUE(interpreted_code(bank, address)) << line;
    }
    EXPECT_GT(sites, 0) << "the VBlank handler runs from RAM";
  }
}

// The byte at `address` (C000-CFFF) in a state dump.
int dumped_byte(const std::filesystem::path& dump, int address) {
  std::ifstream in(dump);
  const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
  if (state.is_discarded() || !state.contains("wram_bank_0_c000_cfff")) return -1;
  return state["wram_bank_0_c000_cfff"][address - 0xC000].get<int>();
}

// w_game_state in a state dump.
int game_state(const std::filesystem::path& dump) { return dumped_byte(dump, 0xC6F1); }

TEST_P(ProgramRunOnModel, TranslatedAndInterpretedRunsAgreeUntilStartLeavesTheTestScreen) {
  Scratch dumps;
  const std::filesystem::path dump = dumps.path / "state.json";
  const ProgramRun run = run_program(model() + " --differential --differential-frames 700 --differential-no-memory" +
                                     kButtons + " --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  EXPECT_EQ(game_state(dump), 3);
}

TEST_P(ProgramRunOnModel, TranslatedAndInterpretedMemoryAgreesFromStartIntoLevelPlay) {
  Scratch dumps;
  const std::filesystem::path dump = dumps.path / "state.json";
  const ProgramRun run = run_program(model() + " --differential --differential-frames 400" + kStartIntoLevel +
                                     " --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  EXPECT_EQ(game_state(dump), 3);
}

TEST_P(ProgramRunOnModel, TranslatedAndInterpretedMemoryAgreesThroughAScreenChange) {
  const ProgramRun run = run_program(model() + " --differential --differential-frames 300" + kButtons);
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
}

// Level 0's flat floor under the player's move set: Start into the level,
// then a dash, the crouch, the crawl, a low jump, a dash and a dash jump.
const std::string kMoveSet = " --input \"100:S:2,500:RB:60,600:D:40,700:DR:60,800:DA:10,900:RB:20,920:A:10\"";
// The same buttons counted from frame 480.
const std::string kMoveSetFrom480 = " --input \"20:RB:60,120:D:40,220:DR:60,320:DA:10,420:RB:20,440:A:10\"";

// The code that runs in the interpreter in a level: the RAM code of the level's
// VBlank and fades, HRAM, the zero bytes between the vectors and, on the
// colour model, the first instructions of bank 01's attribute strips.
bool level_interpreted_code(unsigned bank, unsigned address, bool colour) {
  const unsigned ram[][2] = {{0xC800, 0xCAFF}, {0xD600, 0xD7CA}, {0xD800, 0xDBFF}, {0xFF80, 0xFFFE}};
  for (const auto& range : ram) {
    if (address >= range[0] && address <= range[1]) return true;
  }
  const unsigned gaps[][2] = {{0x0032, 0x0037}, {0x0049, 0x004E}, {0x0059, 0x005F}, {0x0061, 0x0067}};
  for (const auto& gap : gaps) {
    if (bank == 0 && address >= gap[0] && address <= gap[1]) return true;
  }
  return colour && in_untranslated_strip(int(bank), int(address));
}

TEST_P(ProgramRunOnModel, TranslatedAndInterpretedRunsAgreeThroughTheMoveSet) {
  Scratch dumps;
  const std::filesystem::path dump = dumps.path / "state.json";
  const ProgramRun run = run_program(model() + " --differential --differential-frames 1100 --differential-no-memory" +
                                     kMoveSet + " --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  const int substate = dumped_byte(dump, 0xC6F2);
  EXPECT_TRUE(substate == 0x11 || substate == 0x21 || substate == 0x31 || substate == 0x41)
      << "w_game_substate " << substate << ": one of the level's play handlers";
  EXPECT_EQ(dumped_byte(dump, 0xC750), 0x00) << "w_player_state: standing";
}

TEST_P(ProgramRunOnModel, TranslatedAndInterpretedMemoryAgreesThroughTheMoveSetFromASavestate) {
  Scratch states;
  const std::string state = (states.path / "level.state").string();
  const ProgramRun saved = run_program(model() + " --headless --limit-frames 480" + kStartIntoLevel +
                                       " --save-state-file '" + state + "'");
  ASSERT_EQ(saved.exit_code, 0) << saved.log;
  const ProgramRun run = run_program(model() + " --differential --differential-frames 300 --differential-state '" +
                                     state + "'" + kMoveSetFrom480);
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
}

TEST_P(ProgramRunOnModel, TheMoveSetFallsBackOnlyForCodeWithoutTranslation) {
  const ProgramRun run =
      run_program(model() + " --headless --limit-frames 1100" + kMoveSet + " --report-interpreter-hotspots");
  ASSERT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("complete=yes"), std::string::npos) << run.log;
  std::istringstream lines(run.log);
  for (std::string line; std::getline(lines, line);) {
    unsigned number = 0, bank = 0, address = 0;
    if (std::sscanf(line.c_str(), "[INTERP] Fallback site #%u %x:%x ", &number, &bank, &address) != 3) continue;
    EXPECT_TRUE(level_interpreted_code(bank, address, std::string(GetParam()) == "kqv")) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Models, ProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
