#pragma once
// Running the program (and other executables) as child processes with a
// controlled environment: the preference folder in a scratch directory, the
// ROM dialog off unless a test stands in a chooser of its own.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "asm/source.h"
#include "memory/image_hash.h"
#include "tools/asm_support.h"

extern char** environ;

struct ProgramRun {
  int exit_code;  // -1 when it did not exit normally
  std::string out;
  std::string err;
};

using Environment = std::map<std::string, std::string>;  // an empty value removes the variable

// The current environment with the changes applied.
inline std::vector<std::string> child_environment(const Environment& changes) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    if (!changes.count(text.substr(0, text.find('=')))) entries.push_back(text);
  }
  for (const auto& [name, value] : changes) {
    if (!value.empty()) entries.push_back(name + "=" + value);
  }
  return entries;
}

// Starts a program with its output in DIR/stdout.txt and DIR/stderr.txt.
inline pid_t start_program(const ScratchDir& dir, const std::string& program, const std::vector<std::string>& arguments,
                           const Environment& changes) {
  std::vector<std::string> argv_text = {program};
  argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& text : argv_text) argv.push_back(text.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text = child_environment(changes);
  std::vector<char*> env;
  for (std::string& text : env_text) env.push_back(text.data());
  env.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, (dir.path / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, (dir.path / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, dir.path.c_str());
  pid_t child = -1;
  if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), env.data()) != 0) child = -1;
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

inline ProgramRun finish_program(const ScratchDir& dir, pid_t child) {
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) status = -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, qv_read_file((dir.path / "stdout.txt").string()).value_or(""),
          qv_read_file((dir.path / "stderr.txt").string()).value_or("")};
}

// The environment every run of the program gets: SDL's dummy drivers, the
// preference folder in the scratch directory, no ROM dialog.
inline Environment program_environment(const ScratchDir& dir) {
  return {{"SDL_VIDEODRIVER", "dummy"},
          {"SDL_AUDIODRIVER", "dummy"},
          {"XDG_DATA_HOME", (dir.path / "prefs").string()},
          {"GANTROVEX_SKIP_ROM_DIALOG", "1"},
          {"GANTROVEX_BENCHMARK", ""},
          {"WAYLAND_DISPLAY", ""}};
}

// Starts the program with that environment and the changes applied.
inline pid_t start_tolvermoor(const ScratchDir& dir, const std::vector<std::string>& arguments,
                              const Environment& changes = {}) {
  Environment environment = program_environment(dir);
  for (const auto& [name, value] : changes) environment[name] = value;
  return start_program(dir, TOLVERMOOR_EXE, arguments, environment);
}

inline ProgramRun run_program(const ScratchDir& dir, const std::vector<std::string>& arguments,
                              Environment changes = {}) {
  return finish_program(dir, start_tolvermoor(dir, arguments, changes));
}

// The rest of the first line of `text` that begins with `start`, or nothing.
inline std::optional<std::string> line_after(const std::string& text, const std::string& start) {
  for (size_t line = 0; line < text.size();) {
    const size_t end = std::min(text.find('\n', line), text.size());
    if (text.compare(line, start.size(), start) == 0) return text.substr(line + start.size(), end - line - start.size());
    line = end + 1;
  }
  return std::nullopt;
}

// Whether `text` is `count` upper-case hexadecimal digits.
inline bool is_hex(const std::string& text, size_t count) {
  return text.size() == count && text.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

// A cartridge address as the logs print it: bank and address, "%03X:%04X".
inline bool is_cartridge_address(const std::string& text) {
  return text.size() == 8 && text[3] == ':' && is_hex(text.substr(0, 3), 3) && is_hex(text.substr(4), 4);
}

// The arguments of a headless run of `frames` frames with its saves in the
// scratch directory, then `more`.
inline std::vector<std::string> headless(const ScratchDir& dir, int frames, std::vector<std::string> more = {}) {
  std::vector<std::string> arguments = {"--headless", "--limit-frames", std::to_string(frames), "--save-dir",
                                        dir.path.string()};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// A stand-in for the desktop's file chooser, a shell script of these lines, and
// the environment in which the program finds it: a display, no dummy video
// driver chosen up front, and the dialog switched on.
inline Environment stand_in_chooser_environment(const ScratchDir& dir, const std::string& script) {
  const std::string folder = (dir.path / "chooser").string();
  dir.write("chooser/zenity", "#!/bin/sh\n" + script);
  chmod((folder + "/zenity").c_str(), 0755);
  return {{"PATH", folder + ":" + std::getenv("PATH")},
          {"DISPLAY", ":4097"},
          {"SDL_VIDEODRIVER", ""},
          {"GANTROVEX_SKIP_ROM_DIALOG", ""}};
}

// A stand-in chooser that answers with `rom`.
inline Environment chooser_environment(const ScratchDir& dir, const std::string& rom) {
  return stand_in_chooser_environment(dir, "echo '" + rom + "'\n");
}

// The save file of a chosen cartridge whose title differs from the game's:
// "rom_", the title and the low 32 bits of the image's hash.
inline std::string chosen_save_name(const std::string& image_path, const std::string& title) {
  const std::string bytes = qv_read_file(image_path).value_or("");
  char hash[16];
  std::snprintf(hash, sizeof(hash), "_%08x",
                static_cast<uint32_t>(qv_image_hash(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())));
  return "rom_" + title + hash + ".sav";
}

// Assembles tests/fixtures/NAME.asm into DIR/NAME.qv.
inline std::string assemble_fixture(const ScratchDir& dir, const std::string& name) {
  const QVAsmResult result = qv_assemble_file(std::string(QV_FIXTURE_DIR) + "/" + name + ".asm", {});
  EXPECT_TRUE(result.diagnostics.empty()) << diagnostics_text(result);
  return dir.write(name + ".qv", std::string(result.image.begin(), result.image.end()));
}

// Waits until `holds` is true, for at most ten seconds; false when it never is.
inline bool wait_until(const std::function<bool()>& holds) {
  for (int tries = 0; tries < 1000; ++tries) {
    if (holds()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Whether the file at `path` holds `text`.
inline bool file_holds(const std::string& path, const std::string& text) {
  return qv_read_file(path).value_or("").find(text) != std::string::npos;
}

// Waits for the child like finish_program, but kills it unless it ends by itself
// within ten seconds, so that a run that never ends fails its test instead of
// hanging it.
inline ProgramRun finish_or_kill(const ScratchDir& dir, pid_t child) {
  const bool ended = wait_until([&] {
    siginfo_t info = {};
    return waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == child;
  });
  if (!ended) kill(child, SIGKILL);
  return finish_program(dir, child);
}
