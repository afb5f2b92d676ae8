#pragma once
// The program run as a child process on its embedded image, and what its state
// dumps at exit hold.

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../helpers/scratch.h"

struct ProgramRun {
  int exit_code = -1;
  std::string log;  // standard error
};

// The program with `options`, its saves in a folder of its own, without a
// desktop for the ROM dialog; in `folder` when one is given (files it writes
// to its working folder land there).
inline ProgramRun run_program(const std::string& options, const std::filesystem::path& folder = {}) {
  Scratch scratch;
  const std::filesystem::path err = scratch.path / "stderr.txt";
  const std::string in_folder = folder.empty() ? "" : "cd '" + folder.string() + "' && ";
  const std::string command = in_folder + "env -u DISPLAY -u WAYLAND_DISPLAY '" + QV_PROGRAM_EXE + "' " + options +
                              " --save-dir '" + scratch.path.string() + "' >/dev/null 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  ProgramRun run;
  if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  std::ifstream in(err);
  std::ostringstream text;
  text << in.rdbuf();
  run.log = text.str();
  return run;
}

// `count` bytes from `address` of WRAM bank 0 (C000-CFFF) or 1 (D000-DFFF) in
// a state dump, within one bank; -1 each without one.
inline std::vector<int> dumped_bytes(const std::filesystem::path& dump, uint16_t address, int count) {
  std::ifstream in(dump);
  const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
  const char* bank = address < 0xD000 ? "wram_bank_0_c000_cfff" : "wram_bank_1_d000_dfff";
  std::vector<int> bytes(size_t(count), -1);
  if (state.is_discarded() || !state.contains(bank)) return bytes;
  for (int i = 0; i < count; ++i) bytes[size_t(i)] = state[bank][(address & 0x0FFF) + i].get<int>();
  return bytes;
}

inline int dumped_byte(const std::filesystem::path& dump, uint16_t address) {
  return dumped_bytes(dump, address, 1)[0];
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
