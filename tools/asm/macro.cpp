/*
 * Recognises macro definitions, splits the argument text of a use and writes a body line with the
 * arguments put in. Definitions are read from tokens, while arguments and bodies are handled as
 * raw text, so quotes and comments have to be skipped here by the same rules as in the lexer.
 * skip_quoted does that for both text functions.
 */
#include "asm/macro.h"

#include <cctype>

#include "asm/match.h"

namespace {

bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

bool is_ident(const QVToken& token, std::string_view lower) {
  return token.kind == QVTokenKind::ident && qv_lower(token.text) == lower;
}

// The end of the quoted text that starts at `at`, past its closing quote.
size_t skip_quoted(std::string_view text, size_t at) {
  const char quote = text[at];
  // A backslash takes the next character with it, so an escaped quote does not close the text.
  // That step can run past the end, hence the clamp in the return.
  size_t i = at + 1;
  while (i < text.size() && text[i] != quote) i += text[i] == '\\' ? 2 : 1;
  return i < text.size() ? i + 1 : text.size();
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

}  // namespace

// True means that the line is a definition, even a faulty one, so the caller must also look at
// error.
bool qv_macro_definition(const std::vector<QVToken>& tokens, QVMacro& macro, std::string& error) {
  if (tokens.size() < 2 || tokens[0].kind != QVTokenKind::ident || !is_ident(tokens[1], "macro")) return false;
  macro.name = tokens[0].text;
  if (qv_is_instruction(qv_lower(macro.name))) {
    error = "macro name '" + macro.name + "' is a mnemonic";
    return true;
  }
  // Steps over a name and its comma together: in "M macro a, b" the names are tokens 2 and 4.
  for (size_t i = 2; i < tokens.size(); i += 2) {
    if (tokens[i].kind != QVTokenKind::ident || (i + 1 < tokens.size() && !qv_is_punct(tokens[i + 1], ","))) {
      error = "macro parameters are names separated by commas";
      return true;
    }
    macro.params.push_back(tokens[i].text);
  }
  return true;
}

bool qv_is_macro_end(const std::vector<QVToken>& tokens) { return tokens.size() == 1 && is_ident(tokens[0], "endm"); }

std::vector<std::string> qv_macro_arguments(std::string_view text) {
  std::vector<std::string> args;
  size_t start = 0;
  for (size_t i = 0;; ++i) {
    // The loop runs one step past the text so that the last argument is stored too.
    const bool end = i >= text.size() || text[i] == ';';
    if (end || text[i] == ',') {
      const std::string_view arg = trim(text.substr(start, i - start));
      // Empty arguments keep their place: "a,,b" gives three and "a," gives two. Only a wholly
      // blank text gives none.
      if (!end || !arg.empty() || !args.empty()) args.emplace_back(arg);
      if (end) return args;
      start = i + 1;
    } else if (text[i] == '"' || text[i] == '\'') {
      // Steps back by one because the loop's ++i follows. Brackets get no such treatment, so a
      // comma inside them splits.
      i = skip_quoted(text, i) - 1;
    }
  }
}

std::string qv_macro_substitute(std::string_view line, const QVMacro& macro, const std::vector<std::string>& args) {
  std::string out;
  for (size_t i = 0; i < line.size();) {
    const char c = line[i];
    // The comment is left out of the result.
    if (c == ';') break;
    if (c == '"' || c == '\'') {
      const size_t end = skip_quoted(line, i);
      out.append(line.substr(i, end - i));
      i = end;
      continue;
    }
    if (!is_word_char(c)) {
      out.push_back(c);
      ++i;
      continue;
    }
    size_t end = i;
    while (end < line.size() && is_word_char(line[end])) ++end;
    const std::string_view word = line.substr(i, end - i);
    // A word that begins with a digit, or follows '$', is a number.
    const bool number = std::isdigit(static_cast<unsigned char>(c)) || (i > 0 && line[i - 1] == '$');
    // An index equal to the number of parameters means that no parameter matched.
    size_t param = macro.params.size();
    if (!number) {
      for (size_t p = 0; p < macro.params.size(); ++p) {
        if (macro.params[p] == word) param = p;
      }
    }
    if (param < macro.params.size()) {
      // args needs an entry for each parameter used, as the index is not checked here. The
      // inserted text is not scanned again, so a parameter name inside an argument stays as it is.
      out += args[param];
    } else {
      out.append(word);
    }
    i = end;
  }
  return out;
}
