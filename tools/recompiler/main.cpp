// qv_recompile: translates a cartridge image into C++ units of translated code,
// with the per-page dispatch functions, from the manifests that say which code
// becomes which function (and, with --discover, from the code it finds itself).

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cartridge_image.h"
#include "discovery.h"
#include "emit_program.h"
#include "label_file.h"
#include "manifest_reader.h"
#include "manifest_writer.h"
#include "memory/image_hash.h"
#include "output_files.h"
#include "program_plan.h"

namespace {

// Printed to stdout for --help and to stderr after an argument error. parse_command_line does not
// read it, so an option added, renamed or dropped there has to be changed here by hand.
constexpr const char* kUsage =
    "usage: qv_recompile --image FILE --out DIR --prefix PREFIX [--namespace NAME]\n"
    "                    [--manifest FILE]... [--discover] [--fallback-sites FILE]...\n"
    "                    [--discovered-banks COUNT] [--write-manifest FILE] [--labels FILE]\n"
    "                    [--strict-manifests | --set-aside-list FILE]\n"
    "  --image FILE           the cartridge image to translate\n"
    "  --out DIR              where the generated units go\n"
    "  --prefix PREFIX        of the dispatch functions and the fast path (\"Tolvermoor__USA__Rodevu_\")\n"
    "  --namespace NAME       puts the translated functions into a namespace\n"
    "  --manifest FILE        a manifest (as many as there are)\n"
    "  --discover             also translates the code it finds from the entry points\n"
    "  --fallback-sites FILE  further entry points: lines BB:AAAA, or a run's log, whose\n"
    "                         \"[INTERP] Fallback site\" lines count\n"
    "  --discovered-banks N   the number of banks the build expects the image to have\n"
    "  --write-manifest FILE  writes the discovered code as a manifest\n"
    "  --labels FILE          the image's symbol listing (qv_asm --symbols): the comments\n"
    "                         name each label beside its address and one RAM name beside\n"
    "                         an operand that holds one\n"
    "  --strict-manifests     a manifest row that the image cannot satisfy is an error, as\n"
    "                         for the image the manifests describe; without it the row is\n"
    "                         set aside with a line and its code left to discovery and the\n"
    "                         interpreter, so that any image translates\n"
    "  --set-aside-list FILE  writes the lines of the rows set aside (none: an empty file)\n";

// Applies to one call of report, not to the whole run.
constexpr size_t kShownErrors = 50;

// What the arguments asked for. An empty string or list means that the option was not given; once
// `error` holds text, main uses nothing else here except `help`.
struct CommandLine {
  std::string image;
  std::string out;
  std::string write_manifest;
  std::string labels;
  std::string set_aside_list;
  QVProgramNames names;
  std::vector<std::string> manifests;
  std::vector<std::string> fallback_sites;
  uint32_t discovered_banks = 0;  // 0: as many as the image has
  bool discover = false;
  bool strict_manifests = false;
  bool help = false;
  std::string error;
};

// Reads the arguments from left to right and stops at the first error. A repeated --manifest or
// --fallback-sites adds to its list, while for the other options with a value the last one wins.
CommandLine parse_command_line(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc && line.error.empty(); ++i) {
    const std::string arg = argv[i];
    // Every argument but these three needs a word after it. Checking that here, once, is what
    // keeps each argv[++i] below inside the array, so a new option without a value must be added
    // to this test.
    const bool flag = arg == "--discover" || arg == "--strict-manifests" || arg == "--help";
    if (!flag && i + 1 == argc) {
      line.error = arg + " needs a value";
      break;
    }
    if (arg == "--discover") {
      line.discover = true;
    } else if (arg == "--strict-manifests") {
      line.strict_manifests = true;
    } else if (arg == "--set-aside-list") {
      line.set_aside_list = argv[++i];
    } else if (arg == "--help") {
      line.help = true;
    } else if (arg == "--image") {
      line.image = argv[++i];
    } else if (arg == "--out") {
      line.out = argv[++i];
    } else if (arg == "--prefix") {
      line.names.prefix = argv[++i];
    } else if (arg == "--namespace") {
      line.names.name_space = argv[++i];
    } else if (arg == "--manifest") {
      line.manifests.push_back(argv[++i]);
    } else if (arg == "--fallback-sites") {
      line.fallback_sites.push_back(argv[++i]);
    } else if (arg == "--discovered-banks") {
      const std::string count = argv[++i];
      // from_chars takes plain decimal digits, without sign or leading space, and stops at the
      // first other character: for "12x" `end` points at the x and the text is refused. 0 is
      // refused as well, because it stands for an option not given.
      const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), line.discovered_banks);
      if (error != std::errc() || end != count.data() + count.size() || line.discovered_banks == 0) {
        line.error = "--discovered-banks takes a number of banks, not \"" + count + "\"";
      }
    } else if (arg == "--write-manifest") {
      line.write_manifest = argv[++i];
    } else if (arg == "--labels") {
      line.labels = argv[++i];
    } else {
      line.error = "unknown argument " + arg;
    }
  }
  // --help needs none of the required options, so it leaves before they are checked.
  if (!line.error.empty() || line.help) return line;
  // The first failing test gives the message. The prefix is tested with an underscore added, so
  // \"int\" passes as int_ although it is a keyword, while a prefix that starts with a digit
  // fails.
  if (line.image.empty() || line.out.empty() || line.names.prefix.empty()) {
    line.error = "--image, --out and --prefix are required";
  } else if (!qv_is_identifier(line.names.prefix + "_")) {  // it begins the names of functions
    line.error = "--prefix \"" + line.names.prefix + "\" cannot begin a C++ name";
  } else if (!line.names.name_space.empty() && !qv_is_identifier(line.names.name_space)) {
    // One plain name only: a nested a::b fails on its colons.
    line.error = "--namespace \"" + line.names.name_space + "\" is no C++ identifier";
  } else if (line.strict_manifests && !line.set_aside_list.empty()) {
    line.error = "--strict-manifests sets nothing aside: it takes no --set-aside-list";
  }
  return line;
}

// Prints the first kShownErrors and counts the rest; true when there are none.
bool report(const QVDiagnostics& diagnostics) {
  for (size_t i = 0; i < diagnostics.size() && i < kShownErrors; ++i) {
    std::fprintf(stderr, "%s\n", qv_recompile_format(diagnostics[i]).c_str());
  }
  // With 53 diagnostics, 50 lines are printed and then "3 more errors".
  if (diagnostics.size() > kShownErrors) {
    std::fprintf(stderr, "qv_recompile: %zu more errors\n", diagnostics.size() - kShownErrors);
  }
  return diagnostics.empty();
}

// The manifests, and with --discover the code found beyond them.
bool plan_program(const CommandLine& line, const QVCartridgeImage& image, QVTranslationPlan* plan) {
  // One list serves every step. A step begins only when the list is still empty, so a later report
  // never repeats lines that an earlier one printed.
  QVDiagnostics diagnostics;
  QVManifestSet manifests;
  // All manifests are read before the first report, so one run shows the errors of form in all of
  // them.
  for (const std::string& path : line.manifests) qv_read_manifest_file(path, &manifests, &diagnostics);
  if (!report(diagnostics)) return false;
  QVProgramPlanOptions options;
  options.unsatisfied = line.strict_manifests ? QVUnsatisfiedRows::error : QVUnsatisfiedRows::set_aside;
  options.discover = line.discover;
  // --discovered-banks and --fallback-sites take effect only in this branch; without --discover
  // they are ignored.
  if (line.discover) {
    // A count of 0 skips the comparison. If the build expects 64 banks and the image has 128, the
    // run ends here, before the fallback sites are read.
    if (line.discovered_banks != 0 && line.discovered_banks != image.bank_count()) {
      qv_report(&diagnostics, {line.image, 0},
                "the image has " + std::to_string(image.bank_count()) + " banks, the build expects " +
                    std::to_string(line.discovered_banks) + ": configure the build again");
      return report(diagnostics);
    }
    for (const std::string& path : line.fallback_sites) {
      // The sites become extra entry points of the options, so they must be read before
      // qv_plan_program is called.
      qv_read_fallback_sites(path, &options.extra_entries, &diagnostics);
    }
    if (!report(diagnostics)) return false;
  }
  QVManifestSet discovered;
  if (!qv_plan_program(manifests, image, options, plan, &discovered, &diagnostics)) return report(diagnostics);
  // Reached only after planning succeeded. A failed write adds a diagnostic, which makes the whole
  // run fail.
  if (line.discover && !line.write_manifest.empty()) qv_write_manifest(line.write_manifest, discovered, &diagnostics);
  return report(diagnostics);
}

// One line for each row set aside, the same lines in the list when one is
// asked for, and their count.
bool report_set_aside(const CommandLine& line, const std::vector<QVSetAsideRow>& rows) {
  // Built once, so that stderr and the list file get the same text.
  std::string lines;
  for (const QVSetAsideRow& row : rows) lines += qv_set_aside_format(row) + "\n";
  std::fputs(lines.c_str(), stderr);
  if (!line.set_aside_list.empty()) {
    // Opened even when there are no rows: truncation then leaves an empty file, and the list of an
    // earlier run cannot be mistaken for this one's.
    std::ofstream list(line.set_aside_list, std::ios::binary | std::ios::trunc);
    list << lines;
    // One test covers both failures: a stream that did not open is already in a failed state, and
    // buffered text may meet a write error only when it is flushed.
    if (!list.flush()) {
      QVDiagnostics diagnostics;
      qv_report(&diagnostics, {line.set_aside_list, 0}, "cannot write the list of rows set aside");
      return report(diagnostics);
    }
  }
  std::string count = "no manifest row set aside";
  if (!rows.empty()) {
    count = std::to_string(rows.size()) + (rows.size() == 1 ? " manifest row" : " manifest rows") +
            " set aside: discovery and the interpreter run their code";
    if (!line.set_aside_list.empty()) count += " (listed in " + line.set_aside_list + ")";
  }
  // The text may contain the list's path as typed on the command line, hence the escaping.
  std::fprintf(stderr, "qv_recompile: %s\n", qv_escape_control_bytes(count).c_str());
  return true;
}

}  // namespace

// Parses, reads the image, plans, adds labels, reports rows set aside, then emits and writes. Each
// failure returns 1 before the next step, so no generated unit is written unless everything ahead
// of it succeeded.
int main(int argc, char** argv) {
  CommandLine line = parse_command_line(argc, argv);
  // Tested before the error, so --help together with a mistake still prints the usage to stdout
  // and returns 0.
  if (line.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (!line.error.empty()) {
    std::fprintf(stderr, "qv_recompile: %s\n%s", qv_escape_control_bytes(line.error).c_str(), kUsage);
    return 1;
  }
  QVCartridgeImage image;
  QVDiagnostics diagnostics;
  if (!qv_read_cartridge_image(line.image, &image, &diagnostics)) {
    report(diagnostics);
    return 1;
  }
  QVTranslationPlan plan;
  if (!plan_program(line, image, &plan)) return 1;
  if (!line.labels.empty()) {
    // The names go into the plan itself, so this follows plan_program and precedes
    // qv_emit_program.
    qv_read_label_file(line.labels, &plan.labels, &plan.ram_names, &diagnostics);
    if (!report(diagnostics)) return 1;
  }
  // With --strict-manifests an unsatisfied row is an error of planning, so there is nothing to
  // list here.
  if (!line.strict_manifests && !report_set_aside(line, plan.set_aside)) return 1;
  // Only the file name is passed on, without its directory: roms/game.gb becomes game.gb.
  line.names.image_name = std::filesystem::path(line.image).filename().string();
  line.names.image_hash = qv_image_hash(image.bytes.data(), image.bytes.size());
  line.names.image_size = image.bytes.size();
  std::string error;
  // The units are complete in memory before the first one is written.
  if (!qv_write_generated_files(line.out, qv_emit_program(plan, line.names), &error)) {
    std::fprintf(stderr, "qv_recompile: %s\n", qv_escape_control_bytes(error).c_str());
    return 1;
  }
  return 0;
}
