#pragma once
// The program run as a child process on its embedded image, and what its state
// dumps at exit hold.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../helpers/scratch.h"
#include "../../helpers/way_into_level.h"
#include "cartridge_run.h"
#include "entry_trace.h"
#include "differential/input_script.h"
#include "state/savestate.h"

struct ProgramRun {
  int exit_code = -1;
  std::string log;  // standard error
};

// The whole text of the file at `path`; empty when it cannot be read.
inline std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The program with `options`, its saves in `save_dir` or else a folder of its
// own, without a desktop for the ROM dialog; in `folder` when one is given
// (files it writes to its working folder land there).
inline ProgramRun run_program(const std::string& options, const std::filesystem::path& folder = {},
                              const std::filesystem::path& save_dir = {}) {
  Scratch scratch;
  const std::filesystem::path err = scratch.path / "stderr.txt";
  const std::string in_folder = folder.empty() ? "" : "cd '" + folder.string() + "' && ";
  const std::string command = in_folder + "env -u DISPLAY -u WAYLAND_DISPLAY '" + QV_PROGRAM_EXE + "' " + options +
                               " --save-dir '" + (save_dir.empty() ? scratch.path : save_dir).string() + "' >/dev/null 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  ProgramRun run;
  if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  run.log = file_text(err);
  return run;
}

// Savestates of headless program runs from power-on, made once per build of
// the program: many checks start from the same frame along the same presses
// (the way into level 0 above all), and a run of thousands of frames made
// again for each of them would spend most of their time. The first run with
// given options keeps its savestate and state dump in the build's folder of
// program states, under the program's own stamp (its size and time), and
// later runs copy them.

// The folder of the states of this build of the program; the folders of
// earlier builds are removed when it is first made.
inline std::filesystem::path program_state_folder() {
  const std::filesystem::path program = QV_PROGRAM_EXE, root = QV_PROGRAM_STATES_DIR;
  const auto written = std::filesystem::last_write_time(program).time_since_epoch().count();
  const std::filesystem::path folder =
      root / (std::to_string(std::filesystem::file_size(program)) + "_" + std::to_string(written));
  std::error_code ignored;
  if (!std::filesystem::exists(folder)) {
    for (const auto& earlier : std::filesystem::directory_iterator(root, ignored)) {
      if (earlier.path().filename() != folder.filename()) std::filesystem::remove_all(earlier.path(), ignored);
    }
  }
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

// The headless program from power-on with `options` (its model, input script
// and frame count): its savestate copied to `state` and, when given, its
// state dump to `dump`. The run's log when it is made here; a failed run
// keeps nothing, so the next call runs it again.
inline ProgramRun run_program_to_state(const std::string& options, const std::filesystem::path& state,
                                       const std::filesystem::path& dump = {}) {
  const std::filesystem::path folder = program_state_folder();
  std::filesystem::path entry = folder / std::to_string(std::hash<std::string>{}(options));
  // Options that share a hash each take the next entry.
  while (std::filesystem::exists(entry / "options.txt") && file_text(entry / "options.txt") != options) entry += "+";
  ProgramRun run{0, ""};
  if (!std::filesystem::exists(entry / "options.txt")) {
    // Made in a folder of its own and renamed into place whole, so that a
    // check running at the same time sees a complete entry or none.
    const std::filesystem::path making = entry.string() + ".making." + std::to_string(getpid());
    std::filesystem::create_directories(making);
    run = run_program(options + " --headless --save-state-file '" + (making / "run.state").string() +
                      "' --dump-state '" + (making / "run.json").string() + "'");
    std::ofstream(making / "options.txt") << options;
    std::error_code taken;
    if (run.exit_code == 0) std::filesystem::rename(making, entry, taken);
    std::filesystem::remove_all(making, taken);
    if (run.exit_code != 0) return run;
  }
  std::filesystem::copy_file(entry / "run.state", state, std::filesystem::copy_options::overwrite_existing);
  if (!dump.empty()) {
    std::filesystem::copy_file(entry / "run.json", dump, std::filesystem::copy_options::overwrite_existing);
  }
  return run;
}

// A context of the colour or monochrome model, with the sound unit, in the
// savestate `state` of a program run; empty when the state does not load.
inline QVContextPtr context_in_state(bool colour, const std::filesystem::path& state) {
  QVContextPtr ctx = make_cartridge_context(colour ? QV_TEST_COLOUR : QV_TEST_MONOCHROME, 1);
  if (!qv_context_load_state_file(ctx.get(), state.c_str())) return nullptr;
  return ctx;
}

// `presses` applied at each frame's start as the differential mode applies
// them, frame by frame from the savestate `from`, until `arrived` holds after
// a frame (at most `latest` frames); the context then, empty if it never held.
// `frames`, when given, receives the number of frames run.
template <class Arrived>
QVContextPtr run_frames_until(bool colour, const std::filesystem::path& from, const std::string& presses, int latest,
                              Arrived arrived, int* frames = nullptr) {
  QVContextPtr ctx = context_in_state(colour, from);
  if (!ctx) return nullptr;
  QVContext* c = ctx.get();
  QVDiffInputScript script;
  std::string error;
  if (!presses.empty() && !qv_diff_parse_input_script(presses.c_str(), &script, &error)) return nullptr;
  QVDiffJoypadState pad;
  c->joypad_state = pad.bytes;
  for (; !arrived(c); ++script.frame_counter) {
    if (script.frame_counter >= uint64_t(latest)) return nullptr;
    qv_reset_frame(c);
    qv_diff_apply_input_state(&script, c, &pad);
    qv_run_cycles(c, 0);
    qv_write8(c, 0xFF70, 1);
  }
  c->joypad_state = nullptr;
  if (frames) *frames = int(script.frame_counter);
  return ctx;
}

// A press of `button` held `hold` frames, added to `presses` at the first
// frame, run from `from` with the presses so far, after which `arrived`
// holds; `frames` receives that frame. False when it never comes within 1400
// frames.
template <class Arrived>
bool press_when(bool colour, const std::filesystem::path& from, std::string& presses, int& frames, Arrived arrived,
                const std::string& button, int hold = 1) {
  if (!run_frames_until(colour, from, presses, 1400, arrived, &frames)) return false;
  if (!presses.empty()) presses += ',';
  presses += std::to_string(frames) + ":" + button + ":" + std::to_string(hold);
  return true;
}

// Frame `frame` of the headless program with the input script `presses`
// (none when empty), with the sound unit and WRAM bank 1 mapped, for a harness
// to turn into the state its check starts from; its savestate is
// "start.state" in `dir`. Empty when the run or the load fails.
inline QVContextPtr context_at_program_frame(const std::string& model_option, bool colour,
                                             const std::filesystem::path& dir, int frame,
                                             const std::string& presses = "") {
  const std::filesystem::path start = dir / "start.state";
  const std::string input = presses.empty() ? "" : " --input \"" + presses + "\"";
  const ProgramRun run = run_program_to_state(model_option + input + " --limit-frames " + std::to_string(frame), start);
  EXPECT_EQ(run.exit_code, 0) << run.log;
  if (run.exit_code != 0) return nullptr;
  QVContextPtr ctx = context_in_state(colour, start);
  if (ctx) qv_write8(ctx.get(), 0xFF70, 1);
  return ctx;
}

// Frame 200 of the program (after the adapter detection on the monochrome
// model), in the intro.
inline QVContextPtr context_at_intro_frame(const std::string& model_option, bool colour,
                                           const std::filesystem::path& dir) {
  return context_at_program_frame(model_option, colour, dir, from_power_on(colour, 200));
}

// Level 0 in play along the way in (way_into_level.h), 283 frames after the
// level's set-up (306 on the monochrome model): the player has stood in the
// level since its fade-in.
inline QVContextPtr context_in_level_play(const std::string& model_option, bool colour,
                                          const std::filesystem::path& dir) {
  return context_at_program_frame(model_option, colour, dir,
                                  frame_after_level_set_up(colour, PerModelFrames{306, 283}.of(colour)),
                                  way_in_presses(colour));
}

// The frame, counted from 0 at power-on, in which the way into level 0 first
// arrives at the level's set-up (27:40C6, the routine of game state 3's
// sub-state 0x0D); -1 when it has not by frame `latest`.
inline int first_level_set_up_frame(const std::string& model_option, bool colour, const std::filesystem::path& dir,
                                    int latest) {
  const int kAfterTitle = from_power_on(colour, 132);
  if (!context_at_program_frame(model_option, colour, dir, kAfterTitle, title_presses_into_level(colour))) return -1;
  const std::string entry_screen_press = std::to_string(kEntryScreenPressFrame.of(colour) - kAfterTitle) + ":A:2";
  int frames = 0;
  QVContextPtr ctx = run_frames_until(
      colour, dir / "start.state", entry_screen_press, latest - kAfterTitle,
      [](QVContext* c) { return memory(c, w_game_state) == 3 && memory(c, w_game_substate) == 0x0D; }, &frames);
  if (!ctx) return -1;
  QVContext* c = ctx.get();
  for (int frame = kAfterTitle + frames; frame < latest; ++frame) {
    const std::vector<std::string> entries = traced_entries(c, [c] {
      qv_reset_frame(c);
      qv_run_cycles(c, 0);
      qv_write8(c, 0xFF70, 1);
    });
    if (std::find(entries.begin(), entries.end(), "39:40c6") != entries.end()) return frame;
  }
  return -1;
}

// How long A is held from a level's start (level_start_state_file): through
// the first frame in which its entry screen takes it, and released in the
// screen's fade-out, before the level's set-up (from first runs).
inline constexpr PerModelFrames kLevelStartAHeld = {85, 105};

// A level's start from a state of level 0 in play: `level_0` with w_level set
// to `level` and w_game_substate 0, so that game state 3 runs the level's
// start (its entry screen, left by A in the first frame it takes one, its
// set-up and fade-in), saved and run headless for `frames` frames and the
// screen's delay (kEntryScreenDelay); its end saved as `name` in `dir`.
// Empty when a save or the run fails.
inline std::filesystem::path level_start_state_file(const std::string& model_option, QVContext* level_0,
                                                    const std::filesystem::path& dir, int level, int frames,
                                                    const std::string& name) {
  const std::filesystem::path entry = dir / "level_entry.state", state = dir / name;
  const bool colour = memory(level_0, h_kqv_flag) != 0;
  memory(level_0, w_level) = uint8_t(level);
  memory(level_0, w_game_substate) = 0;
  if (!qv_context_save_state_file(level_0, entry.c_str())) return {};
  const ProgramRun run = run_program(model_option + " --headless --load-state-file '" + entry.string() +
                                     "' --input \"0:A:" + std::to_string(kLevelStartAHeld.of(colour)) +
                                     "\" --limit-frames " + std::to_string(frames + kEntryScreenDelay.of(colour)) +
                                     " --save-state-file '" + state.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  return run.exit_code == 0 ? state : std::filesystem::path();
}

// Level `level` in play: level 0's play state turned into that level's start
// and run for `frames` frames (level_start_state_file), with the sound unit
// and WRAM bank 1 mapped; its savestate is "level.state" in `dir`. Empty when
// a run or a load fails.
inline QVContextPtr context_in_level_start(const std::string& model_option, bool colour,
                                           const std::filesystem::path& dir, int level, int frames) {
  std::filesystem::path state;
  {
    QVContextPtr level_0 = context_in_level_play(model_option, colour, dir);
    if (!level_0) return nullptr;
    state = level_start_state_file(model_option, level_0.get(), dir, level, frames, "level.state");
  }
  if (state.empty()) return nullptr;
  QVContextPtr ctx = context_in_state(colour, state);
  if (ctx) qv_write8(ctx.get(), 0xFF70, 1);
  return ctx;
}

// `count` bytes from `address` of WRAM bank 0 (C000-CFFF), 1 (D000-DFFF) or
// HRAM (FF80-FFFE) in a state dump, within one bank; -1 each without one.
inline std::vector<int> dumped_bytes(const std::filesystem::path& dump, uint16_t address, int count) {
  std::ifstream in(dump);
  const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
  const bool hram = address >= 0xFF80;
  const char* bank = hram ? "hram_ff80_fffe" : address < 0xD000 ? "wram_bank_0_c000_cfff" : "wram_bank_1_d000_dfff";
  const int offset = hram ? address - 0xFF80 : address & 0x0FFF;
  std::vector<int> bytes(size_t(count), -1);
  if (state.is_discarded() || !state.contains(bank)) return bytes;
  for (int i = 0; i < count; ++i) bytes[size_t(i)] = state[bank][offset + i].get<int>();
  return bytes;
}

inline int dumped_byte(const std::filesystem::path& dump, uint16_t address) {
  return dumped_bytes(dump, address, 1)[0];
}

// The program from savestate `state` for `frames` frames on both engines,
// compared without memory, with the input script `presses` (none when empty),
// its fallbacks logged and its end dumped to `dump`; the run ends with code 0
// and the engines matched.
inline ProgramRun run_matched_to_dump(const std::string& model_option, const std::filesystem::path& state, int frames,
                                      const std::filesystem::path& dump, const std::string& presses = "") {
  const std::string input = presses.empty() ? "" : " --input \"" + presses + "\"";
  const ProgramRun run = run_program(model_option + input + " --differential --differential-state '" + state.string() +
                                     "' --differential-frames " + std::to_string(frames) +
                                     " --differential-no-memory --differential-log-fallbacks --dump-state '" +
                                     dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  return run;
}

// Each address at which a differential run's generated side fell back to the
// interpreter ("[DIFF] Generated fallback ..." lines) is `allowed`.
inline void expect_generated_fallbacks_only_at(const ProgramRun& run,
                                               const std::function<bool(unsigned, unsigned)>& allowed) {
  std::istringstream lines(run.log);
  for (std::string line; std::getline(lines, line);) {
    unsigned bank = 0, address = 0;
    if (std::sscanf(line.c_str(), "[DIFF] Generated fallback to interpreter at %x:%x", &bank, &address) != 2) continue;
    EXPECT_TRUE(allowed(bank, address)) << line;
  }
}
// True when the generated side fell back at the far-call snippet that a
// screen copied to the first slot of w_farcall_snippets (D300-D313).
inline bool fell_back_in_snippet(const ProgramRun& run) {
  std::istringstream lines(run.log);
  for (std::string line; std::getline(lines, line);) {
    unsigned bank = 0, address = 0;
    if (std::sscanf(line.c_str(), "[DIFF] Generated fallback to interpreter at %x:%x", &bank, &address) == 2 &&
        address >= w_farcall_snippets && address < w_farcall_snippets + 20) {
      return true;
    }
  }
  return false;
}

// The dumped A000-A0FF of cartridge-RAM bank 0; empty without it.
inline std::vector<int> dumped_cartridge_ram(const std::filesystem::path& dump) {
  std::ifstream in(dump);
  const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
  if (state.is_discarded() || !state.contains("eram_a000_a0ff")) return {};
  return state["eram_a000_a0ff"].get<std::vector<int>>();
}

// The code that runs in the interpreter: the level's RAM handlers and
// generated BG-update code at C800-CAFF, the fade upload routine and the
// level's RAM code at D600-D7CA and D800-DBFF, HRAM, the zero bytes between
// the vectors, the still sprite object's first instruction (08:7AF1) and, on
// the colour model, which alone calls them, the first instructions of bank
// 01's attribute strips; neither has a translation.
inline bool interpreted_code(bool colour, unsigned bank, unsigned address) {
  const unsigned ram[][2] = {
      {w_vblank_handler, 0xCAFF}, {w_bank12_copy_routine, 0xD356}, {w_tile_copy_routine, 0xD7CA},
      {w_saved_tiles, 0xDBFF},    {0xFF80, h_kqv_flag}};
  for (const auto& range : ram) {
    if (address >= range[0] && address <= range[1]) return true;
  }
  const unsigned gaps[][2] = {{0x0032, 0x0037}, {0x0049, 0x004E}, {0x0059, 0x005F}, {0x0061, 0x0067}};
  for (const auto& gap : gaps) {
    if (bank == 0 && address >= gap[0] && address <= gap[1]) return true;
  }
  if (at_still_sprite_start(int(bank), int(address))) return true;
  return colour && in_untranslated_strip(int(bank), int(address));
}

// A run's report of interpreter hotspots: complete, every site one that
// `allowed` names, at least one (the VBlank handler runs from RAM).
inline void expect_fallbacks_only_at(const ProgramRun& run, const std::function<bool(unsigned, unsigned)>& allowed) {
  ASSERT_EQ(run.exit_code, 0) << run.log;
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

