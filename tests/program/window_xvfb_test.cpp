// The program in a real window: under Xvfb, with a picture cartridge chosen in
// the ROM dialog, a screenshot of the window shows the emulated frame scaled to
// the 800x720 window.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

#include "core/context.h"
#include "cpu/run_loop.h"
#include "machine/cartridge.h"
#include "machine/machine.h"
#include "program_support.h"

namespace {

constexpr int kScale = 5;

// The executable's path from PATH, or empty.
std::string find_on_path(const std::string& name) {
  const std::string folders = std::getenv("PATH") ? std::getenv("PATH") : "";
  size_t start = 0;
  while (start <= folders.size()) {
    const size_t end = std::min(folders.find(':', start), folders.size());
    const std::string path = folders.substr(start, end - start) + "/" + name;
    if (access(path.c_str(), X_OK) == 0) return path;
    start = end + 1;
  }
  return {};
}

// The frame the cartridge shows once its scene is loaded (within 70 frames), run
// as the launcher runs it, on the colour model.
std::vector<uint32_t> reference_frame(const std::string& rom) {
  const std::string image = qv_read_file(rom).value_or("");
  QVConfig config = {};
  config.model = 1;
  config.kqv_supported = 1;
  config.serial_enabled = 1;
  QVContext* ctx = qv_context_create(&config);
  qv_context_start_rom(ctx, reinterpret_cast<const uint8_t*>(image.data()), image.size());
  for (int frame = 0; frame < 120; ++frame) {
    qv_reset_frame(ctx);
    qv_run_cycles(ctx, 70224);
  }
  const uint32_t* pixels = qv_get_framebuffer(ctx);
  std::vector<uint32_t> frame(pixels, pixels + 160 * 144);
  qv_context_destroy(ctx);
  return frame;
}

uint32_t big_endian(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// An XWD screenshot of 32-bit pixels as 0xRRGGBB words.
struct Screenshot {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint32_t> pixels;
};

std::optional<Screenshot> read_xwd(const std::string& path) {
  const std::string file = qv_read_file(path).value_or("");
  if (file.size() < 100) return std::nullopt;
  const uint32_t header_size = big_endian(file, 0);
  const uint32_t byte_order = big_endian(file, 28);
  const uint32_t bits_per_pixel = big_endian(file, 44);
  const uint32_t bytes_per_line = big_endian(file, 48);
  const uint32_t colours = big_endian(file, 76);
  Screenshot shot{big_endian(file, 16), big_endian(file, 20), {}};
  const size_t data = header_size + size_t{colours} * 12;
  if (bits_per_pixel != 32 || file.size() < data + size_t{bytes_per_line} * shot.height) return std::nullopt;
  for (uint32_t y = 0; y < shot.height; ++y) {
    for (uint32_t x = 0; x < shot.width; ++x) {
      const auto* p = reinterpret_cast<const uint8_t*>(file.data() + data + size_t{y} * bytes_per_line + x * 4);
      const uint32_t value = byte_order == 0 ? (p[0] | p[1] << 8 | p[2] << 16) : (p[1] << 16 | p[2] << 8 | p[3]);
      shot.pixels.push_back(value & 0xFFFFFF);
    }
  }
  return shot;
}

std::string run_and_read(const ScratchDir& dir, const std::string& program, const std::vector<std::string>& arguments,
                         const Environment& environment) {
  return finish_program(dir, start_program(dir, program, arguments, environment)).out;
}

// The program's window in "xwininfo -root -tree" output, once it is titled
// with its frame number.
struct WindowLine {
  std::string id;
  int frame = 0;
  int width = 0;
  int height = 0;
};

std::optional<WindowLine> find_window(const std::string& tree) {
  const std::string title = "\"Gantrovex - Frame ";
  std::istringstream lines(tree);
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find(title);
    if (at == std::string::npos) continue;
    WindowLine window;
    std::istringstream(line.substr(0, at)) >> window.id;
    std::istringstream(line.substr(at + title.size())) >> window.frame;
    // The geometry follows the window's class in parentheses: "(...)  800x720+x+y".
    const size_t classes_end = line.find(')', at);
    if (classes_end == std::string::npos) continue;
    std::istringstream geometry(line.substr(classes_end + 1));
    char by = 0;
    geometry >> window.width >> by >> window.height;
    if (by == 'x') return window;
  }
  return std::nullopt;
}

struct Xvfb {
  pid_t pid = -1;
  std::string display;
  Xvfb(const ScratchDir& dir, const std::string& program) {
    for (int number = 71; number < 140 && pid < 0; ++number) {
      if (access(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), F_OK) == 0) continue;
      display = ":" + std::to_string(number);
      pid = start_program(dir, program, {display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {});
    }
    const std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
    for (int wait = 0; wait < 100 && access(socket.c_str(), F_OK) != 0; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  ~Xvfb() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
};

TEST(WindowUnderXvfb, ShowsTheEmulatedFrameScaled) {
  const std::string xvfb = find_on_path("Xvfb");
  const std::string xwd = find_on_path("xwd");
  const std::string xwininfo = find_on_path("xwininfo");
  if (xvfb.empty() || xwd.empty() || xwininfo.empty()) {
    GTEST_SKIP() << "Xvfb, xwd or xwininfo cannot be found; scripts/setup.sh installs xvfb, x11-apps and x11-utils";
  }
  const ScratchDir dir;
  const std::string rom = assemble_fixture(dir, "palettes_colour");
  const std::vector<uint32_t> expected = reference_frame(rom);
  const ScratchDir server_dir;
  const Xvfb server(server_dir, xvfb);
  ASSERT_GT(server.pid, 0);

  const ScratchDir program_dir;
  Environment environment = program_environment(program_dir);
  for (const auto& [name, value] : chooser_environment(program_dir, rom)) environment[name] = value;
  environment["DISPLAY"] = server.display;
  // The X libraries that SDL loads leak and are unloaded before the sanitizer
  // build's leak check could name them; the headless runs check the program's own.
  environment["ASAN_OPTIONS"] = "detect_leaks=0";
  const pid_t program = start_program(program_dir, TOLVERMOOR_EXE,
                                      {"--limit-frames", "3600", "--save-dir", program_dir.path.string()}, environment);
  ASSERT_GT(program, 0);

  // The window once it has shown two seconds of frames. The wait is generous: the
  // sanitizer build on a busy machine starts slowly and can run below full speed.
  std::optional<WindowLine> window;
  const ScratchDir query_dir;
  const Environment display = {{"DISPLAY", server.display}};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!(window && window->frame >= 120) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    window = find_window(run_and_read(query_dir, xwininfo, {"-root", "-tree"}, display));
  }
  ASSERT_TRUE(window && window->frame >= 120)
      << (window ? "the window reached only frame " + std::to_string(window->frame)
                 : std::string("no window titled with its frame number appeared"));
  EXPECT_EQ(window->width, 800);
  EXPECT_EQ(window->height, 720);
  const std::string shot_path = (query_dir.path / "window.xwd").string();
  finish_program(query_dir, start_program(query_dir, xwd, {"-id", window->id, "-silent", "-out", shot_path}, display));
  kill(program, SIGTERM);
  const ProgramRun run = finish_program(program_dir, program);
  EXPECT_EQ(run.exit_code, 0) << run.err;

  const std::optional<Screenshot> shot = read_xwd(shot_path);
  ASSERT_TRUE(shot.has_value());
  ASSERT_EQ(shot->width, 160u * kScale);
  ASSERT_EQ(shot->height, 144u * kScale);
  int wrong = 0;
  for (uint32_t y = 0; y < shot->height; ++y) {
    for (uint32_t x = 0; x < shot->width; ++x) {
      const uint32_t want = expected[(y / kScale) * 160 + x / kScale] & 0xFFFFFF;
      if (shot->pixels[y * shot->width + x] != want && ++wrong <= 3) {
        ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << shot->pixels[y * shot->width + x]
                      << ", the frame has " << want;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
