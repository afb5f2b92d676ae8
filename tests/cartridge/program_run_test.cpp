// The program on its embedded image, on both models, with the buttons of a
// script that moves the test screen's sprite and leaves game state 0 with
// Start, and of one that presses Start at once: only the code in RAM and the
// zero bytes between the vectors, which have no translation, fall back to the
// interpreter; translated code and the interpreter agree in a differential run
// of 700 frames, in the first 300, which hold a screen change, with all memory
// compared, and with all memory from Start through game states 1 and 2 into
// level play; and in level 0, where the player walks, turns and jumps, with
// only the level's code in RAM besides falling back. Long runs: their own
// CTest label (tests/CMakeLists.txt).

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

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

// Code at `address` of `bank` that has no translation: in one of the RAM
// ranges, in the zero bytes between the vectors, or among the first
// instructions of bank 01's attribute strips.
bool untranslated_code(unsigned bank, unsigned address, std::initializer_list<std::pair<unsigned, unsigned>> ram) {
  for (const auto& [first, last] : ram) {
    if (address >= first && address <= last) return true;
  }
  const unsigned gaps[][2] = {{0x0032, 0x0037}, {0x0049, 0x004E}, {0x0059, 0x005F}, {0x0061, 0x0067}};
  for (const auto& gap : gaps) {
    if (bank == 0 && address >= gap[0] && address <= gap[1]) return true;
  }
  return in_untranslated_strip(int(bank), int(address));
}

// The code that runs in the interpreter: the RAM handlers at C800-C9FF, the
// fade upload routine at D600-D61A, HRAM and the untranslated ROM.
bool interpreted_code(unsigned bank, unsigned address) {
  return untranslated_code(bank, address, {{0xC800, 0xC9FF}, {0xD600, 0xD61A}, {0xFF80, 0xFFFE}});
}

// In level play also the level's RAM code: C800-CAFF, D600-D7CA, D800-DBFF.
bool interpreted_in_level(unsigned bank, unsigned address) {
  return untranslated_code(bank, address, {{0xC800, 0xCAFF}, {0xD600, 0xD7CA}, {0xD800, 0xDBFF}, {0xFF80, 0xFFFE}});
}

// The fallback sites of a run with --report-interpreter-hotspots, each of
// which must be `allowed`; the inventory must be complete.
void expect_fallback_sites(const ProgramRun& run, bool (*allowed)(unsigned, unsigned)) {
  ASSERT_NE(run.log.find("[INTERP] Fallback inventory: sites="), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("complete=yes"), std::string::npos) << "every site listed";
  int sites = 0;
  std::istringstream lines(run.log);
  for (std::string line; std::getline(lines, line);) {
    unsigned number = 0, bank = 0, address = 0;
    if (std::sscanf(line.c_str(), "[INTERP] Fallback site #%u %x:%x ", &number, &bank, &address) != 3) continue;
    ++sites;
    EXPECT_TRUE(allowed(bank, address)) << line;
  }
  EXPECT_GT(sites, 0) << "the VBlank handler runs from RAM";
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
    expect_fallback_sites(run, interpreted_code);
  }
}

// A byte of work RAM (C000-DFFF, D000-DFFF in bank 1) in a state dump; -1
// when the dump is unreadable.
int dumped_byte(const std::filesystem::path& dump, unsigned address) {
  std::ifstream in(dump);
  const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
  const char* bank = address < 0xD000 ? "wram_bank_0_c000_cfff" : "wram_bank_1_d000_dfff";
  if (state.is_discarded() || !state.contains(bank)) return -1;
  return state[bank][address & 0xFFF].get<int>();
}

// w_game_state in a state dump.
int game_state(const std::filesystem::path& dump) { return dumped_byte(dump, 0xC6F1); }

// w_player_x in a state dump (high byte first).
int player_x(const std::filesystem::path& dump) { return dumped_byte(dump, 0xD53C) << 8 | dumped_byte(dump, 0xD53D); }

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

// In level 0: Start at 100, then walk right from 500, turn left at 640, jump
// with Up at 700, Up at 780. The level's play goes on natively: both engines
// agree for 1100 frames, after which the game is in the play sub-state with
// the player standing (state 0) right of where he stood at frame 480; from a
// savestate at frame 480 all memory agrees for 300 frames with the script
// counted from there; and only the level's code in RAM and the untranslated
// ROM fall back.
const std::string kLevelWalk = " --input \"100:S:2,500:R:120,640:L:40,700:UA:20,780:U:60\"";
const std::string kLevelWalkFrom480 = " --input \"20:R:120,160:L:40,220:UA:20,300:U:60\"";

TEST_P(ProgramRunOnModel, WalksTurnsAndJumpsNativelyInLevel0) {
  Scratch files;
  const std::filesystem::path start = files.path / "start.state", start_dump = files.path / "start.json";
  const ProgramRun saved = run_program(model() + " --headless --limit-frames 480 --input \"100:S:2\"" +
                                       " --save-state-file '" + start.string() + "' --dump-state '" +
                                       start_dump.string() + "'");
  ASSERT_EQ(saved.exit_code, 0) << saved.log;
  const int start_x = player_x(start_dump);
  ASSERT_GE(start_x, 0);

  const std::filesystem::path dump = files.path / "state.json";
  const ProgramRun walk = run_program(model() + " --differential --differential-frames 1100 --differential-no-memory" +
                                      kLevelWalk + " --dump-state '" + dump.string() + "'");
  EXPECT_EQ(walk.exit_code, 0) << walk.log;
  EXPECT_NE(walk.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << walk.log;
  EXPECT_EQ(game_state(dump), 3);
  const int substate = dumped_byte(dump, 0xC6F2);
  EXPECT_TRUE((substate & 0x0F) == 1 && substate >= 0x11 && substate <= 0x41) << "play sub-state, not " << substate;
  EXPECT_EQ(dumped_byte(dump, 0xC750), 0) << "w_player_state";
  EXPECT_GT(player_x(dump), start_x);

  const ProgramRun memory = run_program(model() + " --differential --differential-frames 300" + kLevelWalkFrom480 +
                                        " --differential-state '" + start.string() + "'");
  EXPECT_EQ(memory.exit_code, 0) << memory.log;
  EXPECT_NE(memory.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << memory.log;

  const ProgramRun hotspots = run_program(model() + " --headless --limit-frames 1100" + kLevelWalk +
                                          " --report-interpreter-hotspots");
  ASSERT_EQ(hotspots.exit_code, 0) << hotspots.log;
  expect_fallback_sites(hotspots, interpreted_in_level);
}

INSTANTIATE_TEST_SUITE_P(Models, ProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
