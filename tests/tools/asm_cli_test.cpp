// qv_asm on the command line: exit codes, output files, diagnostics.

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>

#include "asm/source.h"
#include "tools/asm_support.h"

namespace {

// The exit code is -1 when the command did not exit normally; both output texts are empty if their
// files cannot be read.
struct CliRun {
  int exit_code;
  std::string out;
  std::string err;
};

// Runs the assembler through the shell with both streams redirected into the scratch directory,
// then reads them back; each run overwrites the files of the one before. The arguments are not
// quoted, so spaces separate them and a path must not contain spaces or shell characters.
CliRun run_asm(const ScratchDir& dir, const std::string& arguments) {
  const std::string out = (dir.path / "stdout.txt").string();
  const std::string err = (dir.path / "stderr.txt").string();
  const int status =
      std::system((std::string(QV_ASM_EXE) + " " + arguments + " >" + out + " 2>" + err).c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, qv_read_file(out).value_or(""),
          qv_read_file(err).value_or("")};
}

bool exists(const ScratchDir& dir, const std::string& name) {
  return std::filesystem::exists(dir.path / name);
}

TEST(AsmCli, WritesTheImageNextToTheSource) {
  const ScratchDir dir;
  const std::string source = dir.write("game.asm", "  ld a, 1\n");
  const CliRun run = run_asm(dir, source);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string image = qv_read_file((dir.path / "game.qv").string()).value_or("");
  // Asserted first because the image is 32 KiB even for two bytes of code, which then stand at
  // offset 0.
  ASSERT_EQ(image.size(), 0x8000u);
  EXPECT_EQ(image.substr(0, 2), "\x3E\x01");
}

TEST(AsmCli, OutputAndIncludeDirectories) {
  const ScratchDir dir;
  dir.write("inc/values.inc", "VALUE equ 9\n");
  const std::string source = dir.write("game.asm", "  include \"values.inc\"\n  db VALUE\n");
  // The include file lies in a subdirectory, not beside the source, so the name resolves through
  // -I. With -o given, the default game.qv must not appear.
  const CliRun run = run_asm(
      dir, "-o " + (dir.path / "out.bin").string() + " -I " + (dir.path / "inc").string() + " " + source);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(qv_read_file((dir.path / "out.bin").string()).value_or("").substr(0, 1), "\x09");
  EXPECT_FALSE(exists(dir, "game.qv"));
}

TEST(AsmCli, ErrorsGoToStandardErrorAndNoImageIsWritten) {
  const ScratchDir dir;
  const std::string source = dir.write("bad.asm", "  nop\n  ld a, 300\n  bogus\n");
  const CliRun run = run_asm(dir, source);
  EXPECT_EQ(run.exit_code, 1);
  // Both bad lines are reported in source order, so the assembler carries on after the first error
  // instead of stopping there.
  EXPECT_EQ(run.err, source + ":2: error: byte value 300 out of range (-128..255)\n" + source +
                         ":3: error: unknown mnemonic or directive 'bogus'\n");
  EXPECT_FALSE(exists(dir, "bad.qv"));
}

TEST(AsmCli, WritesTheSymbolListingAndHeader) {
  const ScratchDir dir;
  const std::string source = dir.write("game.asm", "w_level wram 1, $D510\nstart: ld a, [w_level]\n");
  const std::string listing = (dir.path / "game.sym").string();
  const std::string header = (dir.path / "game_symbols.h").string();
  const CliRun run = run_asm(dir, "--symbols " + listing + " --header " + header + " " + source);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // Labels are listed with bank and address, and an operand line gives the place of the
  // instruction that uses a name. The load stands at 0000, the same address as start, and refers
  // to w_level in WRAM bank 1.
  EXPECT_EQ(qv_read_file(listing).value_or(""), "rom 00 0000 start\nwram 01 D510 w_level\noperand 00 0000 w_level\n");
  const std::string header_text = qv_read_file(header).value_or("");
  EXPECT_NE(header_text.find("inline constexpr Label start{0x00, 0x0000};\n"), std::string::npos) << header_text;
  EXPECT_TRUE(exists(dir, "game.qv"));
}

TEST(AsmCli, ASymbolWithoutACxxNameWritesNoHeader) {
  const ScratchDir dir;
  const std::string source = dir.write("game.asm", "main:\nmain.a.b: nop\n");
  const CliRun run = run_asm(dir, "--header " + (dir.path / "game_symbols.h").string() + " " + source);
  // The label's only complaint is about its C++ name, yet the whole run fails: neither the header
  // nor the image is left behind.
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, source + ": error: 'main.a.b' cannot be written as a C++ name\n");
  EXPECT_FALSE(exists(dir, "game_symbols.h"));
  EXPECT_FALSE(exists(dir, "game.qv"));
}

TEST(AsmCli, LeavesAnUnchangedHeaderAsItIs) {
  const ScratchDir dir;
  const std::string header = (dir.path / "game_symbols.h").string();
  const std::string first = dir.write("game.asm", "start: ld a, 1\n");
  ASSERT_EQ(run_asm(dir, "--header " + header + " " + first).exit_code, 0);
  // The time is moved back an hour so that a rewrite shows clearly, even if the runs follow each
  // other within the resolution of file times.
  const auto written = std::filesystem::last_write_time(header) - std::chrono::hours(1);
  std::filesystem::last_write_time(header, written);
  // Other bytes, the same names: the header is not touched.
  dir.write("game.asm", "start: ld a, 2\n");
  // The source was rewritten under the same path, so first still names it. The image must change
  // to 3E 02 although the header does not, which shows that the run did its work.
  ASSERT_EQ(run_asm(dir, "--header " + header + " " + first).exit_code, 0);
  EXPECT_EQ(std::filesystem::last_write_time(header), written);
  EXPECT_EQ(qv_read_file((dir.path / "game.qv").string()).value_or("").substr(0, 2), "\x3E\x02");
  // A new name rewrites it.
  dir.write("game.asm", "begin: ld a, 2\n");
  ASSERT_EQ(run_asm(dir, "--header " + header + " " + first).exit_code, 0);
  EXPECT_NE(qv_read_file(header).value_or("").find("begin"), std::string::npos);
}

TEST(AsmCli, UsageAndBadArguments) {
  const ScratchDir dir;
  const std::string source = dir.write("game.asm", "  nop\n");
  const CliRun help = run_asm(dir, "--help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_EQ(help.out.rfind("usage: qv_asm [-o OUTPUT] [-I DIR]... [--symbols FILE] [--header FILE] SOURCE\n", 0), 0u);
  // Covers missing values, an unknown option, two sources, a source that does not exist, and
  // output names that clash with the source or with each other. Each must end with code 1 and a
  // message.
  for (const std::string& arguments :
       {std::string(""), std::string("-o"), std::string("--bogus ") + source, source + " " + source,
        "-o " + source + " " + source, (dir.path / "missing.asm").string(), std::string("--symbols"),
        "--symbols " + source + " " + source, "-o out.qv --symbols out.qv " + source, std::string("--header"),
        "--header " + source + " " + source, "--symbols out.sym --header out.sym " + source}) {
    const CliRun run = run_asm(dir, arguments);
    EXPECT_EQ(run.exit_code, 1) << arguments;
    EXPECT_NE(run.err, "") << arguments;
  }
  // Several of the refused runs name the source as an output, so its text must have survived them
  // all.
  EXPECT_EQ(qv_read_file(source).value_or(""), "  nop\n");
  EXPECT_FALSE(exists(dir, "game.qv"));
  EXPECT_FALSE(exists(dir, "missing.qv"));
}

}  // namespace
