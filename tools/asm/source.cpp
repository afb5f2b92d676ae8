/*
 * Reads source text depth first into one flat statement list. load_text cuts a file into lines and
 * load_line offers each to the macro code before parsing it; an include calls load_text again and
 * a macro use calls load_line again, so their statements land right where they were asked for. One
 * Loader is shared by the whole recursion and carries the label scope, the macros and the chain of
 * open files across file borders. Faults are reported against a line and reading goes on.
 */
#include "asm/source.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "asm/macro.h"
#include "asm/parse_line.h"

namespace {

namespace fs = std::filesystem;

// The limit ends a macro that uses itself, directly or through others: 32 nested uses expand and
// the 33rd is reported.
constexpr int kMaxMacroDepth = 32;

struct Loader {
  QVProgram& program;
  const QVAsmOptions& options;
  std::vector<fs::path> open_files;  // the include chain, to catch cycles
  std::string scope;                 // global label that local names belong to
  std::map<std::string, QVMacro> macros;
  std::optional<QVMacro> definition;  // the macro whose body is being read
  int macro_depth = 0;                // uses being expanded, one inside another
};

// Gives different spellings of one file, with ".." or symbolic links, the same path so that the
// cycle check can compare them. weakly_canonical also accepts a path that does not exist.
fs::path identity(const fs::path& path) {
  std::error_code error;
  fs::path canonical = fs::weakly_canonical(path, error);
  return error ? path.lexically_normal() : canonical;
}

// Looks next to the including file first, then in the -I directories.
std::optional<fs::path> find_file(const Loader& loader, const fs::path& including, const std::string& name) {
  std::vector<fs::path> bases{including.parent_path()};
  bases.insert(bases.end(), loader.options.include_dirs.begin(), loader.options.include_dirs.end());
  for (const fs::path& base : bases) {
    std::error_code error;
    if (fs::is_regular_file(base / name, error)) return base / name;
  }
  return std::nullopt;
}

void load_text(Loader& loader, std::string_view text, const fs::path& path);

// Takes an index, not a reference, because load_text appends to `statements` and may move its
// elements.
void include_file(Loader& loader, size_t statement, const fs::path& including) {
  const std::string name = loader.program.statements[statement].name;
  const std::optional<fs::path> found = find_file(loader, including, name);
  if (!found) return qv_report(loader.program, statement, "include file '" + name + "' not found");
  // Compares with the files still open, not with all files read: a file may be included twice in a
  // row, but not from within itself.
  if (std::find(loader.open_files.begin(), loader.open_files.end(), identity(*found)) !=
      loader.open_files.end()) {
    return qv_report(loader.program, statement, "include cycle: '" + name + "' is already being read");
  }
  const std::optional<std::string> text = qv_read_file(found->string());
  if (!text) return qv_report(loader.program, statement, "cannot read '" + found->string() + "'");
  load_text(loader, *text, *found);
}

// Loads incbin data; on failure the statement keeps only its label.
void read_binary(Loader& loader, QVStatement& statement, const fs::path& including) {
  const std::optional<fs::path> found = find_file(loader, including, statement.name);
  const std::optional<std::string> data = found ? qv_read_file(found->string()) : std::nullopt;
  if (data) {
    statement.data.assign(data->begin(), data->end());
    return;
  }
  qv_report_line(
      loader.program, statement.file, statement.line,
      found ? "cannot read '" + found->string() + "'" : "incbin file '" + statement.name + "' not found");
  // load_line then drops the statement altogether if it has no label.
  statement.kind = QVStatementKind::empty;
}

void load_line(Loader& loader, uint32_t file, uint32_t line, std::string_view text, const fs::path& path);

// A line of a macro body, or its end.
void record_macro_line(Loader& loader, uint32_t file, uint32_t line, std::string_view text,
                       const std::vector<QVToken>& tokens) {
  QVMacro& macro = *loader.definition;
  QVMacro nested;
  std::string error;
  // The inner definition line is left out of the body, and the next endm closes the outer macro.
  if (qv_macro_definition(tokens, nested, error)) {
    return qv_report_line(loader.program, file, line, "macro definitions do not nest");
  }
  if (!qv_is_macro_end(tokens)) {
    macro.body.emplace_back(text);
    return;
  }
  // An empty name marks a faulty definition, whose body is thrown away. For a repeated name
  // try_emplace keeps the first macro, and the later one is reported at its own first line.
  if (!macro.name.empty()) {
    const auto [it, added] = loader.macros.try_emplace(macro.name, macro);
    if (!added) {
      qv_report_line(loader.program, macro.file, macro.line,
                     "macro '" + macro.name + "' is already defined at " + loader.program.files[it->second.file] +
                         ":" + std::to_string(it->second.line));
    }
  }
  loader.definition.reset();
}

// Expands a use of `macro` whose arguments follow the name.
void expand_macro(Loader& loader, uint32_t file, uint32_t line, const QVMacro& macro, std::string_view args_text,
                  const fs::path& path) {
  const std::vector<std::string> args = qv_macro_arguments(args_text);
  if (args.size() != macro.params.size()) {
    return qv_report_line(loader.program, file, line,
                          "macro '" + macro.name + "' takes " + std::to_string(macro.params.size()) +
                              " arguments, not " + std::to_string(args.size()));
  }
  if (loader.macro_depth == kMaxMacroDepth) {
    return qv_report_line(loader.program, file, line, "macro '" + macro.name + "' is used too deeply inside macros");
  }
  ++loader.macro_depth;
  // `macro` refers into a std::map, whose elements stay put, so a file included by the body may
  // define more macros while this loop runs.
  for (const std::string& body_line : macro.body) {
    // Expanded lines carry the file and line of the use, so reports point there. Includes in the
    // body are likewise looked up next to the file that uses the macro.
    load_line(loader, file, line, qv_macro_substitute(body_line, macro, args), path);
  }
  --loader.macro_depth;
}

// A definition's first line, a line of its body, a stray end or a use; false
// for any other line.
bool read_macro_line(Loader& loader, uint32_t file, uint32_t line, std::string_view text, const fs::path& path) {
  const QVLexResult lexed = qv_tokenize(text);
  // Comes before the test for lexing errors: a body line is stored as raw text and judged only
  // once its arguments are filled in.
  if (loader.definition) {
    record_macro_line(loader, file, line, text, lexed.tokens);
    return true;
  }
  if (!lexed.error.empty()) return false;
  const std::vector<QVToken>& tokens = lexed.tokens;
  QVMacro macro;
  std::string error;
  if (qv_macro_definition(tokens, macro, error)) {
    // A faulty definition still takes its body up to its endm, but is not kept.
    if (!error.empty()) {
      qv_report_line(loader.program, file, line, std::move(error));
      macro.name.clear();
    }
    // The place of the definition, needed later for the duplicate and missing endm reports.
    macro.file = file;
    macro.line = line;
    loader.definition = std::move(macro);
    return true;
  }
  if (qv_is_macro_end(tokens)) {
    qv_report_line(loader.program, file, line, "endm without macro");
    return true;
  }
  // For "loop: copy 3" the tokens are "loop", ":" and "copy", so the macro name is looked for at
  // index 2; without a label it is at 0.
  const bool labelled = tokens.size() >= 2 && qv_is_punct(tokens[1], ":");
  const size_t name_at = labelled ? 2 : 0;
  if (tokens.size() <= name_at || tokens[name_at].kind != QVTokenKind::ident) return false;
  const auto found = loader.macros.find(tokens[name_at].text);
  if (found == loader.macros.end()) return false;
  // The label, then the body; the name is the first word after the label's colon.
  const size_t colon = labelled ? text.find(':') + 1 : 0;
  // Loading the label first makes it the scope for local names in the body. The text ends at the
  // colon, so it has no third token and cannot be taken for a macro use again.
  if (labelled) load_line(loader, file, line, text.substr(0, colon), path);
  // Searching from the colon skips a label that contains the macro's name: in "copy: copy 3" the
  // search starts at 5, finds the name at 6 and leaves " 3" as the arguments.
  const size_t name_end = text.find(found->first, colon) + found->first.size();
  expand_macro(loader, file, line, found->second, text.substr(name_end), path);
  return true;
}

void load_line(Loader& loader, uint32_t file, uint32_t line, std::string_view text, const fs::path& path) {
  if (read_macro_line(loader, file, line, text, path)) return;
  QVStatement statement;
  statement.file = file;
  statement.line = line;
  // A line with an error leaves an empty statement that may still carry its label.
  if (std::string error = qv_parse_line(text, loader.scope, statement); !error.empty()) {
    qv_report_line(loader.program, file, line, std::move(error));
  }
  // Has to run before the next test, because a failed read turns the statement into an empty one.
  if (statement.kind == QVStatementKind::incbin) read_binary(loader, statement, path);
  if (statement.kind == QVStatementKind::empty && statement.label.empty()) return;
  loader.program.statements.push_back(std::move(statement));
  const size_t index = loader.program.statements.size() - 1;
  // Symbols are entered before an include is expanded, so the label on the include line counts as
  // defined ahead of those in the file.
  qv_define_symbols(loader.program, index);
  if (loader.program.statements[index].kind == QVStatementKind::include) include_file(loader, index, path);
}

void load_text(Loader& loader, std::string_view text, const fs::path& path) {
  // Taken before the push, so it is the index of this entry. A file included twice gets two
  // entries.
  const uint32_t file = static_cast<uint32_t>(loader.program.files.size());
  loader.program.files.push_back(path.string());
  loader.open_files.push_back(identity(path));
  uint32_t line = 1;
  // `<=` also passes on the text after the last newline, even when empty. With "a\nb" the starts
  // are 0 and 2, then 4 exceeds the size of 3 and ends the loop.
  for (size_t start = 0; start <= text.size(); ++line) {
    const size_t newline = text.find('\n', start);
    const size_t end = newline == std::string_view::npos ? text.size() : newline;
    load_line(loader, file, line, text.substr(start, end - start), path);
    start = end + 1;
  }
  // A macro must end in the file where it began; dropping it here keeps it from swallowing the
  // rest of the including file.
  if (loader.definition && loader.definition->file == file) {
    qv_report_line(loader.program, file, loader.definition->line, "a macro definition has no endm");
    loader.definition.reset();
  }
  loader.open_files.pop_back();
}

}  // namespace

void qv_load_source(QVProgram& program, const std::string& text, const std::string& name,
                    const QVAsmOptions& options) {
  Loader loader{program, options, {}, {}, {}, {}, 0};
  load_text(loader, text, name);
}

std::optional<std::string> qv_read_file(const std::string& path) {
  std::error_code error;
  // Tested first because opening a directory as a stream succeeds on some platforms.
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  // Binary mode keeps incbin bytes unchanged where text mode would convert line ends.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
