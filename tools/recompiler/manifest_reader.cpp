/*
 * Turns manifest text into the statements of a QVManifestSet, one line at a time. Each line is
 * split into words, and parse_statement picks a parser by the first of them. A Context carries the
 * position and the open region from line to line, which lets start, code, entry and exit lines add
 * to the region above them. Parsers return their error as text; the reading loop attaches the line
 * and goes on, so one pass reports every faulty line. The banks of the regions are checked after
 * the last line.
 */
#include "manifest_reader.h"

#include <cctype>
#include <filesystem>
#include <span>
#include <sstream>

#include "input_file.h"

namespace {

using Words = std::span<const std::string>;

constexpr uint16_t kMaxBank = 0x7FF;  // 32 MiB of 16 KiB banks

// Every statement parser returns an error text, empty on success.
using Error = std::string;

// State of reading one manifest; a new one is made for each text.
struct Context {
  QVManifestSet* set;
  std::string subsystem;
  QVSourceLocation where;
  // An index and not a pointer, since `regions` may move its elements when it grows; -1 while no
  // block is open.
  int region = -1;         // the block that start, code, entry and exit belong to
  // 0 means not yet given, as lines are counted from 1.
  int banks_line = 0;      // where `banks` was given
};

// Takes bare hex digits of either case, without prefix or sign, and writes `value` only on
// success. "1F" gives 1 * 16 + 15 = 31. The callers allow 3 or 4 digits, so the sum cannot
// overflow 32 bits.
bool parse_hex(const std::string& text, size_t max_digits, uint32_t* value) {
  if (text.empty() || text.size() > max_digits) return false;
  uint32_t result = 0;
  for (char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    result = result * 16 + static_cast<uint32_t>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                                                                                               : std::tolower(c) - 'a' + 10);
  }
  *value = result;
  return true;
}

Error parse_bank(const std::string& text, uint16_t* bank) {
  uint32_t value = 0;
  // The digit limit alone would let FFF through: 7FF is the last bank accepted and 800 is refused.
  if (!parse_hex(text, 3, &value) || value > kMaxBank) return "\"" + text + "\" is not a bank number";
  *bank = static_cast<uint16_t>(value);
  return {};
}

Error check_in_bank(uint16_t bank, uint16_t address) {
  const bool home = address < 0x4000;
  // Bank 0 owns 0000-3FFF and every other bank 4000-7FFF, so 00:4000 and 01:3FFF are both refused.
  if (bank == 0 ? home : (!home && address < 0x8000)) return {};
  return qv_format_cartridge_address(bank, address) + " lies outside bank " + qv_format_bank(bank) +
         (bank == 0 ? " (0000-3FFF)" : " (4000-7FFF)");
}

// AAAA or AAAA-BBBB within the bank.
Error parse_span(const std::string& text, uint16_t bank, QVSpan* span) {
  const size_t dash = text.find('-');
  uint32_t first = 0;
  uint32_t last = 0;
  // Without a dash, substr takes the whole text and both ends become equal, which is how callers
  // tell an address from a span. "4000-" leaves an empty second half, which parse_hex refuses.
  const std::string first_text = text.substr(0, dash);
  const std::string last_text = dash == std::string::npos ? first_text : text.substr(dash + 1);
  if (!parse_hex(first_text, 4, &first) || !parse_hex(last_text, 4, &last)) {
    return "\"" + text + "\" is not an address or span";
  }
  if (last < first) return "the span " + text + " ends before it begins";
  span->first = static_cast<uint16_t>(first);
  span->last = static_cast<uint16_t>(last);
  // Checking the two ends is enough: they are in order and a bank's range has no gaps.
  Error error = check_in_bank(bank, span->first);
  return error.empty() ? check_in_bank(bank, span->last) : error;
}

// BB:AAAA or BB:AAAA-BBBB.
Error parse_cartridge_span(const std::string& text, uint16_t* bank, QVSpan* span) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return "\"" + text + "\" is not a cartridge address (BB:AAAA)";
  // The bank comes first because the range allowed for the span depends on it.
  Error error = parse_bank(text.substr(0, colon), bank);
  return error.empty() ? parse_span(text.substr(colon + 1), *bank, span) : error;
}


// Fills the newest subsystem, the one that qv_read_manifest_text added for this manifest.
Error parse_banks(Context& context, Words args) {
  if (context.banks_line != 0) {
    return "banks is given twice (first on line " + std::to_string(context.banks_line) + ")";
  }
  // Set before the words are parsed, so a second banks line is refused even if the first had an
  // error.
  context.banks_line = static_cast<int>(context.where.line);
  QVManifestSet::Subsystem& subsystem = context.set->subsystems.back();
  for (const std::string& word : args) {
    uint16_t bank = 0;
    if (Error error = parse_bank(word, &bank); !error.empty()) return error;
    subsystem.banks.push_back(bank);
  }
  return {};
}

// Adds the region and opens it for the block lines that follow. After an error no region is open,
// so those lines are reported too.
Error parse_region(Context& context, QVRegionKind kind, Words args) {
  if (args.size() != 1) return "a region statement takes one cartridge address";
  QVRegionStatement region;
  region.kind = kind;
  region.subsystem = context.subsystem;
  region.where = context.where;
  if (Error error = qv_parse_cartridge_address(args[0], &region.bank, &region.address); !error.empty()) return error;
  region.name = qv_region_name(kind, region.bank, region.address);
  context.set->regions.push_back(std::move(region));
  context.region = static_cast<int>(context.set->regions.size()) - 1;
  return {};
}

// extend NAME: the bank and address are read from the body's name (body_BB_AAAA,
// or body_AAAA in bank 00).
Error parse_extend(Context& context, Words args) {
  if (args.size() != 1) return "extend takes the name of a body";
  const std::string& name = args[0];
  const std::string error = "\"" + name + "\" is not the name of a body";
  // rfind with position 0 matches only at the very beginning of the name.
  if (name.rfind("body_", 0) != 0) return error;
  // The search starts at 5, just past "body_". In body_1f_4000 it finds the underscore at 7, which
  // gives bank 1f and address 4000; body_0150 has no second underscore, so all the rest is the
  // address and the bank stays 0.
  const size_t split = name.find('_', 5);
  uint32_t bank = 0;
  uint32_t address = 0;
  const bool parsed = split == std::string::npos
                          ? parse_hex(name.substr(5), 4, &address)
                          : parse_hex(name.substr(5, split - 5), 3, &bank) && parse_hex(name.substr(split + 1), 4, &address);
  if (!parsed || bank > kMaxBank) return error;
  // `kind` keeps its default, body, so entry lines are allowed under an extend statement.
  QVRegionStatement region;
  region.extends = true;
  region.name = name;
  region.bank = static_cast<uint16_t>(bank);
  region.address = static_cast<uint16_t>(address);
  region.subsystem = context.subsystem;
  region.where = context.where;
  context.set->regions.push_back(std::move(region));
  context.region = static_cast<int>(context.set->regions.size()) - 1;
  return {};
}

// Handles start, code, entry and exit, whose addresses carry no bank of their own: they are read
// in the bank of the open region.
Error parse_block_addresses(Context& context, const std::string& keyword, Words args) {
  if (context.region < 0) return keyword + " belongs to a body, func or extend statement";
  // The reference stays valid because nothing below adds a region.
  QVRegionStatement& region = context.set->regions[static_cast<size_t>(context.region)];
  if (args.empty()) return keyword + " needs at least one address";
  if (keyword == "start" && (args.size() != 1 || region.extends)) {
    return region.extends ? "an extend statement cannot move the start of a body" : "start takes one address";
  }
  if (keyword == "start" && region.start) {
    return "start is given twice (first on line " + std::to_string(region.start->where.line) + ")";
  }
  if (keyword == "entry" && region.kind == QVRegionKind::func && !region.extends) {
    return region.name + " is a func: its only entry is itself (declare a body for several entries)";
  }
  // Words are stored as they are read, so those ahead of a bad one remain: in bank 1, "code
  // 4000-40FF 9000" keeps the span and reports 9000. The diagnostic marks the manifest as faulty.
  for (const std::string& word : args) {
    QVSpan span;
    if (Error error = parse_span(word, region.bank, &span); !error.empty()) return error;
    if (keyword == "code") {
      region.code.push_back({span, context.where});
      continue;
    }
    // Only code takes spans; 4000-4000 passes as the single address 4000.
    if (span.first != span.last) return keyword + " takes addresses, not spans";
    const QVLocated<uint16_t> address{span.first, context.where};
    if (keyword == "start") region.start = address;
    if (keyword == "entry") region.entries.push_back(address);
    if (keyword == "exit") region.exits.push_back(address);
  }
  return {};
}

// untranslated and noreturn: cartridge spans; dispatch and guard: one span or
// address, then a name.
Error parse_address_statement(Context& context, const std::string& keyword, Words args) {
  const bool named = keyword == "dispatch" || keyword == "guard";
  if (named ? args.size() != 2 : args.empty()) {
    return keyword + (named ? " takes a cartridge address or span and a name" : " needs a cartridge address");
  }
  // The last case takes whatever keyword is left, so parse_statement must pass only the four it
  // tests for. A fifth keyword needs a case here as well.
  std::vector<QVAddressStatement>& list = keyword == "untranslated" ? context.set->untranslated
                                          : keyword == "noreturn"   ? context.set->noreturn
                                          : keyword == "dispatch"   ? context.set->dispatch
                                                                    : context.set->guards;
  // The named statements have exactly two words, the place and the name, so the loop runs once for
  // them. The others take any number of places, each stored as a statement of its own.
  for (size_t i = 0; i < (named ? 1 : args.size()); ++i) {
    QVAddressStatement statement;
    statement.where = context.where;
    if (Error error = parse_cartridge_span(args[i], &statement.bank, &statement.span); !error.empty()) return error;
    if (named) {
      if (!qv_is_identifier(args[1])) return "\"" + args[1] + "\" is not a function name";
      if (keyword == "guard" && statement.span.first != statement.span.last) return "a guard stands at one address";
      statement.name = args[1];
    }
    list.push_back(std::move(statement));
  }
  return {};
}

// jump-yield single_step, then banks and region names.
Error parse_jump_yield(Context& context, Words args) {
  if (args.empty() || args[0] != "single_step") {
    return "jump-yield takes single_step and the banks and regions it applies to";
  }
  for (const std::string& word : args.subspan(1)) {
    uint16_t bank = 0;
    // The bank is tried first, so a word such as 1F counts as a bank. Names made by qv_region_name
    // contain an underscore and therefore never read as one.
    if (parse_bank(word, &bank).empty()) {
      context.set->single_step_jump_banks.push_back({bank, context.where});
    } else if (qv_is_identifier(word)) {
      context.set->single_step_jump_regions.push_back({word, context.where});
    } else {
      return "\"" + word + "\" is neither a bank nor a region";
    }
  }
  return {};
}

// Expects at least one word; the reading loop skips empty lines.
Error parse_statement(Context& context, Words words) {
  const std::string& keyword = words[0];
  const Words args = words.subspan(1);
  const bool block = keyword == "start" || keyword == "code" || keyword == "entry" || keyword == "exit";
  if (block) return parse_block_addresses(context, keyword, args);
  // Any other statement closes the open block, even one that then fails. Otherwise code lines
  // below a faulty body line would be added to the region before it.
  context.region = -1;
  if (keyword == "banks") return parse_banks(context, args);
  if (keyword == "body") return parse_region(context, QVRegionKind::body, args);
  if (keyword == "func") return parse_region(context, QVRegionKind::func, args);
  if (keyword == "extend") return parse_extend(context, args);
  if (keyword == "untranslated" || keyword == "noreturn" || keyword == "dispatch" || keyword == "guard") {
    return parse_address_statement(context, keyword, args);
  }
  if (keyword == "jump-yield") return parse_jump_yield(context, args);
  return "unknown statement \"" + keyword + "\"";
}

// Everything from the first # on is dropped, also inside a word; without one, the whole line is
// taken. Extraction skips all white space, including the carriage return of a CRLF line.
std::vector<std::string> split_words(const std::string& line) {
  std::istringstream stream(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// Every region of this manifest lies in a bank that its banks statement lists.
void check_region_banks(const Context& context, size_t first_region, QVDiagnostics* diagnostics) {
  // Runs after the whole text, so the banks statement may stand below the regions. Starting at
  // `first_region` leaves out the regions of manifests read earlier, which have their own lists.
  // Without a banks statement every region is reported.
  const std::vector<uint16_t>& banks = context.set->subsystems.back().banks;
  for (size_t i = first_region; i < context.set->regions.size(); ++i) {
    const QVRegionStatement& region = context.set->regions[i];
    bool listed = false;
    for (uint16_t bank : banks) listed = listed || bank == region.bank;
    if (!listed) {
      qv_report(diagnostics, region.where,
                region.name + " lies in bank " + qv_format_bank(region.bank) +
                    ", which the banks statement does not list");
    }
  }
}

}  // namespace

// Shares the span parser and then refuses a real span. `address` is written even on an error, so
// the caller must look at the returned text before using it.
std::string qv_parse_cartridge_address(const std::string& text, uint16_t* bank, uint16_t* address) {
  QVSpan span;
  Error error = parse_cartridge_span(text, bank, &span);
  if (error.empty() && span.first != span.last) error = "\"" + text + "\" is a span, not one address";
  *address = span.first;
  return error;
}

void qv_read_manifest_text(const std::string& text, const std::string& file, const std::string& subsystem,
                           QVManifestSet* set, QVDiagnostics* diagnostics) {
  // Must come before any parsing, as parse_banks and check_region_banks both take the last
  // subsystem. The set is only added to, so several manifests can be read into one.
  set->subsystems.push_back({subsystem, {}});
  Context context{set, subsystem, {file, 0}};
  const size_t first_region = set->regions.size();
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // Counted before the line is parsed, and for blank lines too, so the first line is 1.
    ++context.where.line;
    const std::vector<std::string> words = split_words(line);
    if (words.empty()) continue;
    if (Error error = parse_statement(context, words); !error.empty()) {
      qv_report(diagnostics, context.where, std::move(error));
    }
  }
  check_region_banks(context, first_region, diagnostics);
}

void qv_read_manifest_file(const std::string& path, QVManifestSet* set, QVDiagnostics* diagnostics) {
  std::string text;
  // A file that cannot be read adds no subsystem.
  if (!qv_read_input_file(path, "manifest", &text, diagnostics)) return;
  // The stem drops directory and extension: maps/audio.txt gives the subsystem audio.
  qv_read_manifest_text(text, path, std::filesystem::path(path).stem().string(), set, diagnostics);
}
