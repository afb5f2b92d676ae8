// The build as a fresh clone meets it: the build script (with stand-ins for
// CMake and the package set-up) and a configure without the conformance
// cartridges.

#include <sys/stat.h>

#include <algorithm>
#include <sstream>

#include "program_support.h"

namespace {

// The scripts in a scratch clone, with stand-ins for the package set-up, CMake,
// CTest and the program that log how they were called.
struct ScratchClone {
  ScratchDir dir;
  Environment environment;

  ScratchClone() {
    for (const char* script : {"build.sh", "build_notice.sh", "run.sh", "test.sh"}) {
      const std::string source = std::string(QV_SOURCE_DIR "/scripts/") + script;
      executable("scripts/" + std::string(script), qv_read_file(source).value_or(""));
    }
    executable("scripts/setup.sh", "#!/bin/sh\n");
    executable("bin/cmake", "#!/bin/sh\necho \"cmake $*\" >> calls.log\n");
    executable("bin/ctest", "#!/bin/sh\necho \"ctest $*\" >> calls.log\n");
    executable("build/bin/tolvermoor", "#!/bin/sh\necho \"tolvermoor $*\" >> calls.log\n");
    environment = {{"PATH", (dir.path / "bin").string() + ":" + std::getenv("PATH")},
                   {"BUILD_DIR", ""},
                   {"QV_SANITIZE", ""},
                   {"TOLVERMOOR_ROM", ""},
                   {"DISPLAY", ""},
                   {"WAYLAND_DISPLAY", ""},
                   {"CMAKE_BUILD_PARALLEL_LEVEL", "3"},
                   {"CTEST_PARALLEL_LEVEL", ""}};
  }
  void executable(const std::string& name, const std::string& text) const {
    chmod(dir.write(name, text).c_str(), 0755);
  }
  std::string root() const { return std::filesystem::canonical(dir.path).string(); }
  int run(const std::string& script, const Environment& changes = {}) const {
    Environment all = environment;
    for (const auto& [name, value] : changes) all[name] = value;
    return finish_program(dir, start_program(dir, (dir.path / "scripts" / script).string(), {}, all)).exit_code;
  }
  std::string calls() const { return qv_read_file((dir.path / "calls.log").string()).value_or(""); }
};

// Every configure names the image to embed, empty for the stand-in, so that an
// image named once never stays in the build folder's cache; the build takes as
// many jobs as CMAKE_BUILD_PARALLEL_LEVEL says.
TEST(Scripts, EveryConfigureNamesTheImageToEmbed) {
  const ScratchClone clone;
  for (const char* image : {"images/own.qv", ""}) ASSERT_EQ(clone.run("build.sh", {{"TOLVERMOOR_ROM", image}}), 0);
  const std::string root = clone.root();
  const std::string configure = "cmake -S " + root + " -B " + root + "/build -G Ninja -DQV_WERROR=ON -DQV_SANITIZE=OFF ";
  EXPECT_EQ(clone.calls(), configure + "-DTOLVERMOOR_ROM=" + root + "/images/own.qv\ncmake --build " + root +
                               "/build --parallel 3\n" + configure + "-DTOLVERMOOR_ROM=\ncmake --build " + root +
                               "/build --parallel 3\n");
}

// A first start builds the program and what it needs, not the tests; the test
// script builds everything and runs CTest with the same number of jobs, or with
// CTEST_PARALLEL_LEVEL's.
TEST(Scripts, RunBuildsOnlyTheProgramAndTestBuildsTheRest) {
  const ScratchClone clone;
  ASSERT_EQ(clone.run("run.sh"), 0);
  ASSERT_EQ(clone.run("test.sh"), 0);
  ASSERT_EQ(clone.run("test.sh", {{"CTEST_PARALLEL_LEVEL", "2"}}), 0);
  const std::string build = clone.root() + "/build";
  std::vector<std::string> calls;
  std::istringstream lines(clone.calls());
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("cmake -S", 0) != 0) calls.push_back(line);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"cmake --build " + build + " --parallel 3 --target tolvermoor",
                                             "tolvermoor --headless --limit-frames 600",
                                             "cmake --build " + build + " --parallel 3",
                                             "ctest --test-dir " + build + " --output-on-failure --parallel 3",
                                             "cmake --build " + build + " --parallel 3",
                                             "ctest --test-dir " + build + " --output-on-failure --parallel 2"}));
}

// Before the first build of the program, one line says what comes and roughly
// how long it takes; the build folder is only configured, nothing is built.
TEST(Scripts, BeforeALongBuildOneLineSaysWhatComes) {
  const ScratchDir dir;
  const std::string build = (dir.path / "build").string();
  ProgramRun run = finish_program(
      dir, start_program(dir, QV_CMAKE_EXE, {"-S", QV_SOURCE_DIR, "-B", build, "-G", "Ninja", "-DTOLVERMOOR_ROM="}, {}));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  run = finish_program(dir, start_program(dir, QV_SOURCE_DIR "/scripts/build_notice.sh", {build, "6", "tolvermoor"}, {}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out.rfind("Building tolvermoor: translating the cartridge image into C++, then compiling ", 0), 0u)
      << run.out;
  EXPECT_NE(run.out.find(" and linking with link-time optimisation; "), std::string::npos) << run.out;
  EXPECT_TRUE(run.out.ends_with(" minutes with 6 parallel jobs\n")) << run.out;
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
  EXPECT_TRUE(std::filesystem::is_empty(dir.path / "build/bin")) << "something was built";
}

// The link-time optimised links run as many jobs as the build is asked for, not
// a count of the optimiser's own: the links name the count, and no compile of
// what they link names one (an object's "-flto=auto" would win over the link's).
TEST(Scripts, TheOptimisedLinksRunAsManyJobsAsTheBuild) {
  const ScratchDir dir;
  const std::string build = (dir.path / "build").string();
  const ProgramRun configure =
      finish_program(dir, start_program(dir, QV_CMAKE_EXE, {"-S", QV_SOURCE_DIR, "-B", build, "-G", "Ninja",
                                                            "-DTOLVERMOOR_ROM="},
                                        {{"CMAKE_BUILD_PARALLEL_LEVEL", "3"}}));
  ASSERT_EQ(configure.exit_code, 0) << configure.err;
  for (const char* program : {"bin/tolvermoor", "bin/runtime_bench"}) {
    SCOPED_TRACE(program);
    const ProgramRun commands = finish_program(
        dir, start_program(dir, QV_CMAKE_EXE, {"--build", build, "--", "-t", "commands", program}, {}));
    ASSERT_EQ(commands.exit_code, 0) << commands.err;
    std::istringstream lines(commands.out);
    std::string line, link;
    while (std::getline(lines, line)) {
      EXPECT_EQ(line.find("-flto=auto"), std::string::npos) << line;
      link = line;
    }
    EXPECT_NE(link.find(" -o " + std::string(program) + " "), std::string::npos) << link;
    const size_t last_count = link.rfind(" -flto=");
    ASSERT_NE(last_count, std::string::npos) << link;
    EXPECT_EQ(link.substr(last_count, 9), " -flto=3 ") << link;
  }
}

// Without the conformance cartridges their tests are not created, and CTest
// reports one skipped test that names the folder it looked in.
TEST(Scripts, MissingConformanceCartridgesShowAsOneSkippedTest) {
  const ScratchDir dir;
  const std::string missing = (dir.path / "no_cartridges").string();
  const std::string build = (dir.path / "build").string();
  ProgramRun run = finish_program(dir, start_program(dir, QV_CMAKE_EXE,
                                                     {"-S", QV_SOURCE_DIR, "-B", build, "-G", "Ninja",
                                                      "-DQV_CONFORMANCE_DIR=" + missing, "-DTOLVERMOOR_ROM="},
                                                     {}));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.err.find("No conformance cartridges found in " + missing), std::string::npos) << run.err;
  run = finish_program(dir, start_program(dir, QV_CTEST_EXE, {"--test-dir", build, "-R", "conformance"}, {}));
  EXPECT_EQ(run.exit_code, 0) << run.out;
  EXPECT_NE(run.out.find("1 - conformance cartridges not found in " + missing + " (Skipped)"), std::string::npos)
      << run.out;
}

}  // namespace
