#include "rom_dialog.h"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "machine/cartridge.h"
#include "platform_sdl/platform.h"

extern char** environ;

namespace {

constexpr const char* kChooser = "zenity";
constexpr int kSignalCheckMs = 100;  // the longest wait for the chooser between looks at the exit signal

// The video driver asked for when the program started: windowless runs set
// "dummy" themselves later, and still show the dialog on a desktop.
const std::string g_video_driver_at_start = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";

bool variable_set(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0];
}

// A desktop to show windows on: an X or Wayland display, and no SDL video
// driver forced to one that shows nothing.
bool real_display_present() {
  if (!variable_set("DISPLAY") && !variable_set("WAYLAND_DISPLAY")) return false;
  return g_video_driver_at_start != "dummy" && g_video_driver_at_start != "offscreen";
}

// The chooser's executable from PATH, or empty.
std::string find_chooser() {
  const char* path = std::getenv("PATH");
  if (!path) return {};
  const std::string folders = path;
  size_t start = 0;
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::string folder = folders.substr(start, end - start);
    const std::string candidate = (folder.empty() ? "." : folder) + "/" + kChooser;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

// Reads what the chooser prints until it closes its output; false when that
// cannot be read to its end, or an exit signal comes first. The waits are
// short, so that a signal caught just before one still ends the dialog.
bool read_until_closed(int fd, std::string* output) {
  pollfd output_ready = {fd, POLLIN, 0};
  while (qv_platform_exit_signal() == 0) {
    const int ready = poll(&output_ready, 1, kSignalCheckMs);
    if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
    if (ready < 0) return false;
    char buffer[4096];
    const ssize_t got = read(fd, buffer, sizeof(buffer));
    if (got == 0) return true;
    if (got > 0) {
      output->append(buffer, static_cast<size_t>(got));
    } else if (errno != EINTR) {
      return false;
    }
  }
  return false;
}

// Runs the chooser with its arguments (no shell) and returns what it printed.
// An exit signal ends the chooser and counts as cancelling it, so that the run
// goes on to its normal exit at once.
bool spawn_and_read(const std::string& program, std::string* output) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
  std::vector<std::string> arguments = {program,
                                        "--file-selection",
                                        "--title=Select Tolvermoor ROM",
                                        "--file-filter=Quorvel ROMs (*.qv;*.qvk;*.bin) | *.qv *.qvk *.bin",
                                        "--file-filter=All Files (*.*) | *"};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  const bool answered = spawned == 0 && read_until_closed(pipe_ends[0], output);
  close(pipe_ends[0]);
  if (spawned != 0) return false;
  if (!answered) kill(child, SIGTERM);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return answered && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string run_rom_file_chooser() {
  if (variable_set(QV_SKIP_ROM_DIALOG_VARIABLE) || !real_display_present()) return {};
  const std::string chooser = find_chooser();
  std::string output;
  if (chooser.empty() || !spawn_and_read(chooser, &output)) return {};
  while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
  return output;
}

uint8_t* read_rom_file(const std::string& path, uint64_t* size, const char** error) {
  *size = 0;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    *error = "Failed to open ROM file.";
    return nullptr;
  }
  const long length = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
  if (length <= 0 || static_cast<unsigned long>(length) > QV_MAX_ROM_SIZE || std::fseek(file, 0, SEEK_SET) != 0) {
    std::fclose(file);
    *error = "Invalid ROM file size.";
    return nullptr;
  }
  auto* image = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(length)));
  if (!image) {
    std::fclose(file);
    *error = "Failed to allocate memory for ROM.";
    return nullptr;
  }
  if (std::fread(image, 1, static_cast<size_t>(length), file) != static_cast<size_t>(length)) {
    std::free(image);
    std::fclose(file);
    *error = "Failed to read ROM file.";
    return nullptr;
  }
  std::fclose(file);
  *size = static_cast<uint64_t>(length);
  return image;
}

void show_error_message(const char* text) {
  std::fprintf(stderr, "%s\n", text);
  if (real_display_present()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", text, nullptr);
}

uint8_t* qv_prompt_for_rom(uint64_t* size) {
  *size = 0;
  const std::string path = run_rom_file_chooser();
  if (path.empty()) return nullptr;
  const char* error = nullptr;
  uint8_t* image = read_rom_file(path, size, &error);
  if (!image) show_error_message(error);
  return image;
}
