// The build as a fresh clone meets it: the build script (with stand-ins for
// CMake and the package set-up) and a configure without the conformance
// cartridges.

#include <sys/stat.h>

#include "program_support.h"

namespace {

// Every configure names the image to embed, empty for the stand-in, so that an
// image named once never stays in the build folder's cache.
TEST(Scripts, EveryConfigureNamesTheImageToEmbed) {
  const ScratchDir dir;
  const std::string script = dir.write("scripts/build.sh", qv_read_file(QV_SOURCE_DIR "/scripts/build.sh").value_or(""));
  dir.write("scripts/setup.sh", "#!/bin/sh\n");
  const std::string cmake = dir.write("bin/cmake", "#!/bin/sh\necho \"$*\" >> cmake.log\n");
  for (const std::string& file : {script, dir.path.string() + "/scripts/setup.sh", cmake}) chmod(file.c_str(), 0755);
  const Environment environment = {{"PATH", (dir.path / "bin").string() + ":" + std::getenv("PATH")},
                                   {"BUILD_DIR", ""},
                                   {"QV_SANITIZE", ""}};
  for (const char* image : {"images/own.qv", ""}) {
    Environment changes = environment;
    changes["TOLVERMOOR_ROM"] = image;
    ASSERT_EQ(finish_program(dir, start_program(dir, script, {}, changes)).exit_code, 0);
  }
  const std::string root = std::filesystem::canonical(dir.path).string();
  const std::string configure = "-S " + root + " -B " + root + "/build -G Ninja -DQV_WERROR=ON -DQV_SANITIZE=OFF ";
  EXPECT_EQ(qv_read_file((dir.path / "cmake.log").string()).value_or(""),
            configure + "-DTOLVERMOOR_ROM=" + root + "/images/own.qv\n--build " + root + "/build --parallel\n" +
                configure + "-DTOLVERMOOR_ROM=\n--build " + root + "/build --parallel\n");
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
