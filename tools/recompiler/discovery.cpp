/*
 * Finds ROM code that a translation plan does not cover yet and describes it as manifest regions,
 * one for each function start that decodes. A worklist walk begins at the plan's unresolved
 * targets, the fixed entry points and the caller's extra addresses, and records instructions and
 * function starts in a shared Finder. Only when the walk has ended are function bodies cut out,
 * because a call found late can still turn an address into a start. The extra addresses can come
 * from a text file or a run's log, and the resulting manifest set can be appended to another.
 */
#include "discovery.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

#include "input_file.h"
#include "manifest_reader.h"

namespace {

// The cartridge's entry at 0100, the eight restart vectors and the five interrupt vectors.
constexpr uint16_t kEntryPoints[] = {0x0100, 0x0000, 0x0008, 0x0010, 0x0018, 0x0020, 0x0028, 0x0030,
                                     0x0038, 0x0040, 0x0048, 0x0050, 0x0058, 0x0060};

// The state of one discovery. It refers to the plan and image without owning them, so both must
// outlive it. An address in starts need not be in found: it may be translated already or fail to
// decode.
struct Finder {
  const QVTranslationPlan& plan;
  const QVCartridgeImage& image;
  std::set<QVCodeKey> known;  // held by the plan's regions
  std::map<QVCodeKey, QVInstruction> found;
  std::set<QVCodeKey> starts;  // of functions
};

// Keeps the walk from falling out of its bank: after an instruction ending at 3FFF comes 4000,
// where the mapped bank is not known from the code alone.
bool bank_holds(uint16_t bank, uint32_t address) {
  return bank == 0 ? address < 0x4000 : address >= 0x4000 && address < 0x8000;
}

// Where a fixed target of an instruction in `bank` lies, when the build can know:
// bank 00, the instruction's own switchable bank, or from bank 00 the only bank
// a two-bank image can map at 4000.
std::optional<QVCodeKey> fixed_target(const Finder& f, uint16_t bank, uint16_t target) {
  if (target < 0x4000) return qv_code_key(0, target);
  if (target >= 0x8000) return std::nullopt;
  // Code running from a switchable bank has that same bank mapped at 4000, so its targets there
  // stay in it.
  if (bank != 0) return qv_code_key(bank, target);
  if (f.image.bank_count() == 2) return qv_code_key(1, target);
  return std::nullopt;
}

// True for an address the walk may enter: not translated, not declared untranslated, and in a bank
// the image has.
bool open(const Finder& f, QVCodeKey key) {
  return f.known.count(key) == 0 && f.plan.untranslated.count(key) == 0 && qv_key_bank(key) < f.image.bank_count();
}

bool reaches_next(const Finder& f, uint16_t bank, const QVInstruction& instruction) {
  return bank_holds(bank, instruction.next()) && qv_reaches_next(f.plan.noreturn, bank, instruction);
}

bool is_jump(const QVInstruction& instruction) {
  return instruction.flow == QVFlowKind::jump || instruction.flow == QVFlowKind::conditional_jump;
}

// Every instruction reachable from the pending ones; call targets and jumps
// into another bank start functions.
void explore(Finder& f, std::vector<QVCodeKey> pending) {
  while (!pending.empty()) {
    const QVCodeKey key = pending.back();
    pending.pop_back();
    // Addresses may be queued several times; the check against found drops repeats and ends the
    // walk on loops.
    if (!open(f, key) || f.found.count(key) != 0) continue;
    const uint16_t bank = qv_key_bank(key);
    QVInstruction instruction;
    // An address that does not belong to its bank, or an instruction cut off by the bank's end,
    // fails here and is dropped without an error.
    if (!qv_decode(f.image.bank(bank), qv_key_address(key), &instruction)) continue;
    f.found[key] = instruction;
    if (reaches_next(f, bank, instruction)) pending.push_back(qv_code_key(bank, instruction.next()));
    if (!instruction.has_fixed_target()) continue;
    const std::optional<QVCodeKey> target = fixed_target(f, bank, instruction.target);
    if (!target) continue;
    pending.push_back(*target);
    // A jump within the bank continues the current function, so its target is no start. A call
    // always makes one, even to an address that is already translated.
    if (!is_jump(instruction) || qv_key_bank(*target) != bank) f.starts.insert(*target);
  }
}

// The fixed targets of the plan's regions that none of them translates.
std::vector<QVCodeKey> untranslated_targets(Finder& f) {
  std::vector<QVCodeKey> targets;
  for (const QVRegion& region : f.plan.regions) {
    // Regions based at 8000 or above run from RAM, such as a routine placed at FF80, and are not a
    // source of targets here.
    if (region.view.base >= 0x8000) continue;
    for (const auto& [address, instruction] : region.instructions) {
      if (!instruction.has_fixed_target()) continue;
      const std::optional<QVCodeKey> target = fixed_target(f, region.bank, instruction.target);
      if (target && open(f, *target)) targets.push_back(*target);
    }
  }
  return targets;
}

// The function from `start`: what it reaches by falling through and by jumps
// within its bank, up to the start of another function.
std::set<uint16_t> function_body(const Finder& f, QVCodeKey start) {
  const uint16_t bank = qv_key_bank(start);
  std::set<uint16_t> members;
  std::vector<uint16_t> pending = {qv_key_address(start)};
  while (!pending.empty()) {
    const uint16_t address = pending.back();
    pending.pop_back();
    const QVCodeKey key = qv_code_key(bank, address);
    const auto found = f.found.find(key);
    // Stops at undecoded addresses, at other functions' starts and at addresses already taken. The
    // start itself is exempt from the second test, since it is in starts as well. Code that two
    // functions jump to without it being a start becomes part of both bodies.
    if (found == f.found.end() || (key != start && f.starts.count(key) != 0) || !members.insert(address).second) {
      continue;
    }
    const QVInstruction& instruction = found->second;
    if (reaches_next(f, bank, instruction)) pending.push_back(instruction.next());
    if (!is_jump(instruction)) continue;
    const std::optional<QVCodeKey> target = fixed_target(f, bank, instruction.target);
    if (target && qv_key_bank(*target) == bank) pending.push_back(instruction.target);
  }
  return members;
}

QVRegionStatement function_statement(const Finder& f, QVCodeKey start) {
  QVRegionStatement region;
  region.kind = QVRegionKind::func;
  region.bank = qv_key_bank(start);
  region.address = qv_key_address(start);
  region.name = qv_region_name(QVRegionKind::func, region.bank, region.address);
  region.subsystem = QV_DISCOVERED_SUBSYSTEM;
  region.where = {"discovered code", 0};
  // The set yields addresses in ascending order, which the merging of ranges below depends on.
  for (uint16_t address : function_body(f, start)) {
    const uint16_t last = static_cast<uint16_t>(address + f.found.at(qv_code_key(region.bank, address)).length - 1);
    // Instructions that touch or overlap share a range: a two-byte one at 4000 ends at 4001, so
    // one at 4002 extends it and one at 4005 opens a new range. Taking the larger end keeps a
    // range from shrinking when a jump into the middle of an instruction gives overlapping
    // decodes.
    if (!region.code.empty() && address <= region.code.back().value.last + 1u) {
      region.code.back().value.last = std::max(region.code.back().value.last, last);
    } else {
      region.code.push_back({{address, last}, region.where});
    }
  }
  return region;
}

constexpr const char* kSiteTag = "[INTERP] Fallback site #";

// BANK:ADDRESS as the interpreter summary prints it: three and four hexadecimal digits.
bool parse_summary_site(const std::string& word, uint16_t* bank, uint16_t* address) {
  // Eight characters with the colon fourth, as in "01A:4B20". A missing word is empty and fails
  // here, and the digit check that follows keeps stoul from throwing.
  if (word.size() != 8 || word[3] != ':') return false;
  for (size_t i = 0; i < word.size(); ++i) {
    if (i != 3 && !std::isxdigit(static_cast<unsigned char>(word[i]))) return false;
  }
  *bank = static_cast<uint16_t>(std::stoul(word.substr(0, 3), nullptr, 16));
  *address = static_cast<uint16_t>(std::stoul(word.substr(4), nullptr, 16));
  return true;
}

// A fallback-site line of the summary ("#N BANK:ADDRESS ..." after the tag), whose
// sites in RAM have no translation; a line BB:AAAA, recognised by its first word
// (a hexadecimal digit first, with a colon); any other line is the run's other
// output. The error, or "".
std::string read_site_line(const std::string& line, std::vector<QVCodeKey>* sites) {
  uint16_t bank = 0;
  uint16_t address = 0;
  if (const size_t tag = line.find(kSiteTag); tag != std::string::npos) {
    std::istringstream site(line.substr(tag + std::char_traits<char>::length(kSiteTag)));
    std::string number;
    std::string word;
    site >> number >> word;
    if (!parse_summary_site(word, &bank, &address)) return "a fallback site line without its BANK:ADDRESS";
    // Sites in RAM are skipped without an error.
    if (address < 0x8000) sites->push_back(qv_code_key(bank, address));
    return {};
  }
  std::istringstream words(line);
  std::string first;
  std::string more;
  words >> first >> more;
  if (first.empty() || !std::isxdigit(static_cast<unsigned char>(first[0])) || first.find(':') == std::string::npos) {
    return {};
  }
  // A line that starts like an address must hold nothing else, so a mistyped entry is reported
  // instead of being taken for log output.
  if (!more.empty()) return "\"" + line + "\" is not one cartridge address (BB:AAAA)";
  if (std::string error = qv_parse_cartridge_address(first, &bank, &address); !error.empty()) return error;
  sites->push_back(qv_code_key(bank, address));
  return {};
}

}  // namespace

// The result holds only new code; the plan is left as it is.
QVManifestSet qv_discover_code(const QVTranslationPlan& plan, const QVCartridgeImage& image,
                               const std::vector<QVCodeKey>& extra_entries) {
  Finder f{plan, image, {}, {}, {}};
  for (const auto& [key, function] : plan.rows) {
    // Marks the ROM addresses that are already translated, which must be done before
    // untranslated_targets and explore, as both consult them through open.
    if (qv_key_address(key) < 0x8000) f.known.insert(key);
  }
  std::vector<QVCodeKey> entries = untranslated_targets(f);
  for (uint16_t address : kEntryPoints) entries.push_back(qv_code_key(0, address));
  entries.insert(entries.end(), extra_entries.begin(), extra_entries.end());
  // Every entry is a function start, even one that other code reaches only by a jump.
  for (QVCodeKey key : entries) f.starts.insert(key);
  explore(f, entries);

  QVManifestSet discovered;
  QVManifestSet::Subsystem subsystem{QV_DISCOVERED_SUBSYSTEM, {}};
  // The discovered subsystem claims every bank of the image, since its functions may lie in any of
  // them.
  for (uint32_t bank = 0; bank < image.bank_count(); ++bank) subsystem.banks.push_back(static_cast<uint16_t>(bank));
  discovered.subsystems.push_back(subsystem);
  for (QVCodeKey start : f.starts) {
    // Starts that were never decoded, such as those already translated, get no region.
    if (f.found.count(start) != 0) discovered.regions.push_back(function_statement(f, start));
  }
  return discovered;
}

void qv_read_fallback_sites(const std::string& path, std::vector<QVCodeKey>* sites, QVDiagnostics* diagnostics) {
  // The text returned for a line is its error, empty when the line is accepted or ignored.
  qv_read_input_lines(path, "fallback sites", diagnostics,
                      [&](const std::string& line) { return read_site_line(line, sites); });
}

// Appends each list in order without looking for duplicates or conflicts between the two sets.
void qv_merge_manifests(QVManifestSet* into, const QVManifestSet& more) {
  into->subsystems.insert(into->subsystems.end(), more.subsystems.begin(), more.subsystems.end());
  into->regions.insert(into->regions.end(), more.regions.begin(), more.regions.end());
  into->untranslated.insert(into->untranslated.end(), more.untranslated.begin(), more.untranslated.end());
  into->dispatch.insert(into->dispatch.end(), more.dispatch.begin(), more.dispatch.end());
  into->noreturn.insert(into->noreturn.end(), more.noreturn.begin(), more.noreturn.end());
  into->guards.insert(into->guards.end(), more.guards.begin(), more.guards.end());
}
