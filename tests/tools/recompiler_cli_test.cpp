// qv_recompile on the command line: a bad manifest stops it with the file, line
// and reason and writes nothing; a row that the image cannot satisfy is set
// aside unless --strict-manifests; a good manifest writes every unit the build
// expects, and a second run leaves unchanged units untouched.

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "asm/source.h"
#include "emit_program.h"
#include "tools/asm_support.h"

namespace {

// Runs qv_recompile as a child process through the shell and judges each run by its exit code, its
// standard error and what appears in the output folder. Every test makes its own scratch directory
// and writes a tiny image into it with write_image, then manifests or other inputs beside it.
// run_recompile joins the arguments into one command and hands back a CliRun. Nothing creates the
// output folder beforehand, so its absence after a failed run shows that nothing was written.
struct CliRun {
  int exit_code;
  std::string err;
};

// The arguments reach the shell as they stand, so it splits them at spaces: paths and option
// values must hold none, nor characters the shell interprets. Each run overwrites stderr.txt in
// the scratch directory, which is why the text is read back before returning. Standard output is
// not captured.
CliRun run_recompile(const ScratchDir& dir, const std::string& arguments) {
  const std::string err = (dir.path / "stderr.txt").string();
  const int status = std::system((std::string(QV_RECOMPILE_EXE) + " " + arguments + " 2>" + err).c_str());
  // A status that is no normal exit becomes -1, which no test expects, so it cannot pass for the
  // refusal code 1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, qv_read_file(err).value_or("")};
}

// Two one-byte instructions, at 0150 and 0151, which the manifests below cover as code 0150-0151.
// Neither is a jump or call, so a row such as exit 0150 has nothing in the image to match.
std::string write_image(const ScratchDir& dir) {
  const std::vector<uint8_t> image = assemble_clean("  org $0150\n  inc a\n  ret\n").image;
  return dir.write("game.qv", std::string(image.begin(), image.end()));
}

TEST(RecompilerCli, ABadManifestStopsItWithFileLineAndReason) {
  const ScratchDir dir;
  const std::string image = write_image(dir);
  const std::string out = (dir.path / "out").string();
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"banks 00\nfunc 00:0150\n  code 0150-0151\n  exit 0150\n", ":4: error: 00:0150 is no jump, call or restart of func_0150\n"},
      {"banks 00\nfunc 00:015X\n", ":2: error: \"015X\" is not an address or span\n"},
      {"extend abc\n", ":1: error: \"abc\" is not the name of a body\n"},
      {"frob\x1b[2J\n", ":1: error: unknown statement \"frob\\x1B[2J\"\n"},  // control bytes escaped
  };
  // The manifest's path is the same in every case, and so is the output folder, which must still
  // be missing after the last one.
  for (const auto& c : cases) {
    const std::string manifest = dir.write("home.manifest", c.text);
    // The first case needs --strict-manifests: without it an exit row that the image cannot
    // satisfy is only set aside and the run succeeds. The other three are errors of syntax.
    const CliRun run = run_recompile(dir, "--image " + image + " --out " + out + " --prefix p_ --strict-manifests --manifest " + manifest);
    EXPECT_EQ(run.exit_code, 1);
    // The whole of standard error is compared, so a second message or a summary line would fail
    // here.
    EXPECT_EQ(run.err, manifest + c.error);
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

TEST(RecompilerCli, ShowsFiftyErrorsAndCountsTheRest) {
  const ScratchDir dir;
  std::string text;
  // Each line is an unknown statement and so an error of its own: 62 errors, of which 50 are shown
  // and 12 only counted.
  for (int i = 0; i < 62; ++i) text += "frobnicate\n";
  const std::string manifest = dir.write("home.manifest", text);
  const CliRun run = run_recompile(dir, "--image " + write_image(dir) + " --out " + (dir.path / "out").string() +
                                            " --prefix p_ --manifest " + manifest);
  EXPECT_EQ(run.exit_code, 1);
  // Fifty error lines and the line with the count make 51 newlines.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 51);
  EXPECT_NE(run.err.find(manifest + ":50: error: "), std::string::npos);
  EXPECT_EQ(run.err.find(manifest + ":51: error: "), std::string::npos);
  EXPECT_NE(run.err.find("\nqv_recompile: 12 more errors\n"), std::string::npos);
}

TEST(RecompilerCli, BadInputFilesAndOptionsStopItWithAClearMessage) {
  const ScratchDir dir;
  const std::string image = write_image(dir);
  const std::string folder = dir.path.string();
  const std::string sites = dir.write("sites.txt", "05:4000\n05:70G0\n");
  const std::string labels = dir.write("game.sym", "wram 01 D510 w_level\nrom 0X 0150 start\n");
  const std::string ram_names = dir.write("ram.sym", "hram -- FF80 h_obj 32\nhram -- FF8G h_bad 1\n");
  // Both lines are well formed, but the operand line names h_obj before the line that declares it,
  // so the order alone is the error.
  const std::string operands = dir.write("operands.sym", "operand 00 0150 h_obj\nhram -- FF80 h_obj 32\n");
  // The options that a run needs besides the image. The case of the bad --prefix spells out its
  // own, with the same output folder.
  const std::string needed = " --out " + (dir.path / "out").string() + " --prefix p_";
  const struct {
    std::string arguments;
    std::string error;  // the start of standard error
  } cases[] = {
      {"--image " + folder + needed, folder + ": error: cannot read the cartridge image (it is a folder)\n"},
      {"--image " + image + needed + " --manifest " + folder, folder + ": error: cannot read the manifest (it is a folder)\n"},
      {"--image " + image + needed + " --discover --fallback-sites " + folder,
       folder + ": error: cannot read the fallback sites (it is a folder)\n"},
      {"--image " + image + needed + " --discover --fallback-sites " + sites,
       sites + ":2: error: \"70G0\" is not an address or span\n"},
      {"--image " + image + needed + " --discover --discovered-banks abc",
       "qv_recompile: --discovered-banks takes a number of banks, not \"abc\"\n"},
      {"--image " + image + " --out " + folder + "/out --prefix 1p", "qv_recompile: --prefix \"1p\" cannot begin a C++ name\n"},
      {"--image " + image + needed + " --namespace a-b", "qv_recompile: --namespace \"a-b\" is no C++ identifier\n"},
      {"--image " + image + needed + " --namespace int", "qv_recompile: --namespace \"int\" is no C++ identifier\n"},
      {"--image " + image + needed + " --labels " + folder, folder + ": error: cannot read the labels (it is a folder)\n"},
      {"--image " + image + needed + " --labels " + labels,
       labels + ":2: error: \"rom 0X 0150 start\" is no label line (rom BB AAAA NAME)\n"},
      {"--image " + image + needed + " --labels " + ram_names,
       ram_names + ":2: error: \"hram -- FF8G h_bad 1\" is no RAM line (AREA BB AAAA NAME [SIZE] [in SLOT], or "
                   "NAME = OTHER)\n"},
      {"--image " + image + needed + " --labels " + operands,
       operands + ":1: error: \"operand 00 0150 h_obj\" is no operand line (operand BB AAAA NAME, of a RAM variable "
                  "listed before it)\n"},
      {"--image " + image + needed + " --set-aside-list " + folder,
       folder + ": error: cannot write the list of rows set aside\n"},
      {"--image " + image + needed + " --strict-manifests --set-aside-list list.txt",
       "qv_recompile: --strict-manifests sets nothing aside: it takes no --set-aside-list\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = run_recompile(dir, c.arguments);
    EXPECT_EQ(run.exit_code, 1) << c.arguments;
    // Only the start is compared, so the tool may print more after the message. Output shorter
    // than the expected text still fails, as substr then returns less than c.error.
    EXPECT_EQ(run.err.substr(0, c.error.size()), c.error) << c.arguments;
    // This holds for the list that cannot be written too: the run must fail there before it makes
    // the output folder.
    EXPECT_FALSE(std::filesystem::exists(dir.path / "out")) << c.arguments;
  }
}

// For an image that the manifests do not describe, rows that its bytes cannot
// satisfy are set aside with a line each and a count, and the rest translates;
// --strict-manifests, as for the stand-in, takes them as errors.
TEST(RecompilerCli, SetsAsideTheRowsAnImageCannotSatisfyUnlessStrict) {
  const ScratchDir dir;
  const std::string image = write_image(dir);
  // The exit row names the inc a at 0150, which transfers nowhere, and the dispatch row names
  // 0160, beyond the code 0150-0151. The func itself is good and must still be translated.
  const std::string manifest = dir.write(
      "home.manifest", "banks 00\nfunc 00:0150\n  code 0150-0151\n  exit 0150\ndispatch 00:0160 func_0150\n");
  const std::string list = (dir.path / "set_aside.txt").string();
  const std::string arguments =
      "--image " + image + " --out " + (dir.path / "out").string() + " --prefix p_ --manifest " + manifest;
  // These lines are expected twice: on standard error, where the count follows them, and alone in
  // the list file.
  const std::string lines =
      manifest + ":4: set aside: exit 00:0150 of func_0150: 00:0150 is no jump, call or restart of func_0150\n" +
      manifest + ":5: set aside: dispatch 00:0160 func_0150: func_0150 translates nothing of 00:0160\n";

  const CliRun run = run_recompile(dir, arguments + " --set-aside-list " + list);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, lines + "qv_recompile: 2 manifest rows set aside: discovery and the interpreter run their code "
                             "(listed in " + list + ")\n");
  EXPECT_EQ(qv_read_file(list), lines);
  EXPECT_TRUE(std::filesystem::exists(dir.path / "out" / "bank_00_home.cpp"));

  // The first run made this folder. Unless it is removed, the check after the strict run would
  // find the earlier output.
  std::filesystem::remove_all(dir.path / "out");
  const CliRun strict = run_recompile(dir, arguments + " --strict-manifests");
  EXPECT_EQ(strict.exit_code, 1);
  // The reasons are those of the first run, now given as errors and without naming the row. Both
  // are reported, so the first does not end the check.
  EXPECT_EQ(strict.err, manifest + ":4: error: 00:0150 is no jump, call or restart of func_0150\n" + manifest +
                            ":5: error: func_0150 translates nothing of 00:0160\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path / "out"));
}

TEST(RecompilerCli, WritesTheUnitsTheBuildExpectsAndOnlyWhatChanged) {
  const ScratchDir dir;
  const std::string image = write_image(dir);
  const std::string manifest = dir.write("home.manifest", "banks 00\nfunc 00:0150\n  code 0150-0151\n");
  const std::string out = (dir.path / "out").string();
  const std::string arguments = "--image " + image + " --out " + out + " --prefix p_ --manifest " + manifest;
  ASSERT_EQ(run_recompile(dir, arguments).exit_code, 0);
  // The subsystem is called home after home.manifest, and its only bank is 0.
  // qv_program_file_names gives the names from that alone, without a run, and the tool must have
  // written a file for each.
  for (const std::string& name : qv_program_file_names({{"home", {0}}})) {
    EXPECT_TRUE(std::filesystem::exists(dir.path / "out" / name)) << name;
  }
  const std::filesystem::path unit = dir.path / "out" / "bank_00_home.cpp";
  // Existence alone would let an empty unit pass, so the definition of the translated function is
  // looked for as well.
  EXPECT_NE(qv_read_file(unit.string()).value_or("").find("QVTransfer func_0150(QVContext* ctx) {"), std::string::npos);
  // The clock's epoch serves as a mark that a fresh write would not leave: writing the file again,
  // even with the same bytes, would replace it with the current time.
  std::filesystem::last_write_time(unit, std::filesystem::file_time_type{});
  ASSERT_EQ(run_recompile(dir, arguments).exit_code, 0);
  EXPECT_EQ(std::filesystem::last_write_time(unit), std::filesystem::file_time_type{});
}

}  // namespace
