/*
 * Builds the translation plan in stages over one shared Builder: regions are declared, extends
 * attached and address sets gathered, then each region gets its code spans and entries, is
 * decoded, and has its dispatch rows and guards settled. Each stage reads what earlier ones
 * stored, so their order matters. Regions are referred to by their index in plan.regions, and one
 * that is set aside keeps its slot until the rows and guards are done. Contradictions between
 * manifests are reported as errors, while rows that the image cannot satisfy are errors or
 * set-aside entries, as the caller chose.
 */
#include "translation_plan.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace {

// Where an entry function stands: its region and its name.
struct EntryAt {
  size_t region;
  std::string name;
  QVSourceLocation where;
};

// The working state of one build. The plan is the caller's own object and is filled in place, so a
// build that fails leaves a partly filled plan behind.
struct Builder {
  const QVManifestSet& manifests;
  const QVCartridgeImage& image;
  const QVUnsatisfiedRows unsatisfied_rows;
  QVTranslationPlan& plan;
  QVDiagnostics& diagnostics;
  std::map<std::string, size_t> region_by_name;
  std::map<std::string, QVSourceLocation> function_names;  // every translated function, for duplicates
  // Runs parallel to plan.regions, since declare_regions appends to both in the same step; front()
  // is the declaration and the extends follow in manifest order.
  std::vector<std::vector<const QVRegionStatement*>> statements;  // of each region: its declaration, extends
  std::set<size_t> set_aside_regions;                              // by index
  // Lets a later statement that names something missing be told apart: a name found here was
  // declared and set aside, one that is not found was never declared.
  std::set<std::string> set_aside_functions;  // the regions and entry functions set aside, by name
  std::map<QVCodeKey, QVSourceLocation> untranslated;
  std::map<QVCodeKey, EntryAt> entry_at;

  void error(const QVSourceLocation& where, std::string message) { qv_report(&diagnostics, where, std::move(message)); }

  // A row that the image cannot satisfy: an error, or set aside with the reason
  // and, when set aside, what follows from it.
  void unsatisfied(const QVSourceLocation& where, const void* row, std::string text, std::string reason,
                   const std::string& consequence = "") {
    // The consequence is left out of an error, because it describes what follows from going on
    // without the row.
    if (unsatisfied_rows == QVUnsatisfiedRows::error) return error(where, std::move(reason));
    plan.set_aside.push_back({where, std::move(text), reason + consequence, row});
  }

  // A row that names or adds to one set aside goes with it, without an error
  // of its own.
  void goes_with(const QVSourceLocation& where, const void* row, std::string text, const std::string& name) {
    // In error mode nothing is recorded: the row that this one depends on has already been
    // reported, and a second message would only repeat it.
    if (unsatisfied_rows == QVUnsatisfiedRows::set_aside) {
      plan.set_aside.push_back({where, std::move(text), name + " is set aside", row});
    }
  }

  bool live(size_t region) const { return set_aside_regions.count(region) == 0; }
};

std::string span_text(uint16_t bank, const QVSpan& span) {
  const std::string text = qv_format_cartridge_address(bank, span.first);
  return span.last == span.first ? text : text + "-" + qv_format_address(span.last);
}

// How the manifests name their rows in set-aside lines.
std::string region_row(const QVRegionStatement& statement) {
  if (statement.extends) return "extend " + statement.name;
  return std::string(statement.kind == QVRegionKind::body ? "body " : "func ") +
         qv_format_cartridge_address(statement.bank, statement.address);
}

std::string block_row(const char* keyword, const QVRegion& region, const std::string& address) {
  return std::string(keyword) + " " + address + " of " + region.name;
}

std::string address_row(const char* keyword, const QVAddressStatement& statement) {
  const std::string text = std::string(keyword) + " " + span_text(statement.bank, statement.span);
  return statement.name.empty() ? text : text + " " + statement.name;
}

// Why a bank cannot be planned, or "".
std::string bank_fault(const Builder& b, uint16_t bank) {
  if (bank < b.image.bank_count()) return {};
  return "bank " + qv_format_bank(bank) + " is not in the image, which has " + std::to_string(b.image.bank_count()) +
         " banks";
}

bool in_code(const QVRegion& region, uint16_t address) {
  return std::any_of(region.code.begin(), region.code.end(), [&](const QVSpan& span) { return span.contains(address); });
}

// Regions, the forwarding entries of bodies and guards share this one set of names, so a clash
// between any two of them is caught here. The first holder keeps the name, and the caller must
// skip the second. This is an error in both modes, as it is the manifests that disagree and not
// the image.
bool name_is_new(Builder& b, const std::string& name, const QVSourceLocation& where) {
  auto [it, added] = b.function_names.emplace(name, where);
  if (added) return true;
  b.error(where, name + " is declared twice (also at " + it->second.file + ":" + std::to_string(it->second.line) + ")");
  return false;
}

void declare_regions(Builder& b) {
  for (const QVRegionStatement& statement : b.manifests.regions) {
    // The test for an extend comes first so that its name is not registered; otherwise the extend
    // would count as a second declaration of its region.
    if (statement.extends || !name_is_new(b, statement.name, statement.where)) continue;
    QVRegion region;
    region.name = statement.name;
    region.kind = statement.kind;
    region.bank = statement.bank;
    region.address = statement.address;
    region.start = statement.start ? statement.start->value : statement.address;
    region.subsystem = statement.subsystem;
    region.where = statement.where;
    region.view = b.image.bank(statement.bank);
    // The size before the push is the index that the region is about to take.
    b.region_by_name[region.name] = b.plan.regions.size();
    b.plan.regions.push_back(std::move(region));
    b.statements.push_back({&statement});
  }
}

// A region that nothing can enter: it is left out, and every statement that
// adds to it goes with it.
void set_aside_region(Builder& b, size_t index, std::string reason) {
  // The region keeps its slot until drop_set_aside_regions, so the indexes held in region_by_name,
  // statements and entry_at stay right. It is marked in error mode too, which keeps later rows
  // that name it from raising errors of their own.
  b.set_aside_regions.insert(index);
  const std::string& name = b.plan.regions[index].name;
  b.set_aside_functions.insert(name);
  const std::vector<const QVRegionStatement*>& statements = b.statements[index];
  b.unsatisfied(statements.front()->where, statements.front(), region_row(*statements.front()), std::move(reason));
  for (size_t i = 1; i < statements.size(); ++i) {
    b.goes_with(statements[i]->where, statements[i], region_row(*statements[i]), name);
  }
}

void collect_single_step_jump_regions(Builder& b) {
  for (const QVLocated<std::string>& name : b.manifests.single_step_jump_regions) {
    const auto region = b.region_by_name.find(name.value);
    // Whether a region is live is known only once its bank and entries have been checked, so this
    // runs after that loop and not with the other address sets.
    if (region != b.region_by_name.end() && b.live(region->second)) {
      b.plan.single_step_jump_regions.insert(name.value);
    } else if (b.set_aside_functions.count(name.value) != 0) {
      b.goes_with(name.where, &name, "jump-yield single_step " + name.value, name.value);
    } else {
      b.error(name.where, "jump-yield names " + name.value + ", which no manifest declares as a region");
    }
  }
}

void attach_extends(Builder& b) {
  for (const QVRegionStatement& statement : b.manifests.regions) {
    if (!statement.extends) continue;
    const auto found = b.region_by_name.find(statement.name);
    if (found == b.region_by_name.end()) {
      b.error(statement.where, "extend names " + statement.name + ", which no manifest declares");
    } else {
      // All declarations are in place before this runs, so an extend may stand before the region
      // it extends, or in a manifest read earlier.
      b.statements[found->second].push_back(&statement);
    }
  }
}

// Code spans must lie in the image.
void collect_code(Builder& b, size_t index) {
  QVRegion& region = b.plan.regions[index];
  for (const QVRegionStatement* statement : b.statements[index]) {
    for (const QVLocated<QVSpan>& span : statement->code) {
      // Spans include their last address, hence the + 1: 4000-4003 asks for 4 bytes. A span that
      // does not fit is dropped whole, not cut short, and the region's other spans stay.
      if (!region.view.holds(span.value.first, span.value.last - span.value.first + 1u)) {
        const std::string text = span_text(region.bank, span.value);
        b.unsatisfied(span.where, &span, block_row("code", region, text), text + " lies beyond the end of the image");
        continue;
      }
      region.code.push_back(span.value);
    }
    // Exits are only gathered here; whether each is a transfer can be told after decoding, and
    // check_exits then removes those that are not.
    for (const QVLocated<uint16_t>& exit : statement->exits) region.exits.insert(exit.value);
  }
}

// The addresses of untranslated and noreturn statements, each in a bank of
// the image.
template <class Add>
void collect_address_set(Builder& b, const std::vector<QVAddressStatement>& statements, const char* keyword, Add add) {
  for (const QVAddressStatement& statement : statements) {
    if (std::string fault = bank_fault(b, statement.bank); !fault.empty()) {
      b.unsatisfied(statement.where, &statement, address_row(keyword, statement), std::move(fault));
      continue;
    }
    // The counter is wider than an address on purpose: with a span ending at FFFF, a 16-bit
    // counter would wrap to 0 and the loop would never end.
    for (uint32_t a = statement.span.first; a <= statement.span.last; ++a) {
      add(qv_code_key(statement.bank, static_cast<uint16_t>(a)), statement.where);
    }
  }
}

void collect_address_sets(Builder& b) {
  // emplace keeps the first statement for an address that several cover, and that is the line
  // decode_start_fault quotes.
  collect_address_set(b, b.manifests.untranslated, "untranslated",
                      [&](QVCodeKey key, const QVSourceLocation& where) { b.untranslated.emplace(key, where); });
  collect_address_set(b, b.manifests.noreturn, "noreturn",
                      [&](QVCodeKey key, const QVSourceLocation&) { b.plan.noreturn.insert(key); });
  for (const QVLocated<uint16_t>& bank : b.manifests.single_step_jump_banks) {
    if (std::string fault = bank_fault(b, bank.value); !fault.empty()) {
      b.unsatisfied(bank.where, &bank, "jump-yield single_step " + qv_format_bank(bank.value), std::move(fault));
    } else {
      b.plan.single_step_jump_banks.insert(bank.value);
    }
  }
}

std::string past_bank_end(const QVRegion& region, uint16_t address) {
  return "the instruction at " + qv_format_cartridge_address(region.bank, address) + " of " + region.name +
         " runs past the end of its bank";
}

// Why an address cannot start a decode stream of the region (it must lie in
// its code, be translated and hold a whole instruction), or "".
std::string decode_start_fault(const Builder& b, const QVRegion& region, uint16_t address, const char* what) {
  const std::string start = "the " + std::string(what) + " " + qv_format_cartridge_address(region.bank, address) +
                            " of " + region.name;
  // The checks run from the manifests' view to the image's, and the first that fails gives the
  // reason. The instruction decoded at the end is thrown away; only whether it fits in the bank
  // matters here.
  if (!in_code(region, address)) return start + " lies outside its code";
  const auto untranslated = b.untranslated.find(qv_code_key(region.bank, address));
  if (untranslated != b.untranslated.end()) {
    return start + " is untranslated (line " + std::to_string(untranslated->second.line) + ")";
  }
  QVInstruction instruction;
  if (!qv_decode(region.view, address, &instruction)) return past_bank_end(region, address);
  return {};
}

// An entry at an address that can start a decode stream.
void add_entry(Builder& b, size_t index, uint16_t address, const std::string& subsystem, const QVSourceLocation& where) {
  QVRegion& region = b.plan.regions[index];
  const std::string name = qv_entry_name(region.bank, address);
  const QVCodeKey key = qv_code_key(region.bank, address);
  const auto other = b.entry_at.find(key);
  // The same address given twice within one region is no error: the first entry stands, with its
  // subsystem, and the repeat is dropped. Since the region's own address is added first, an entry
  // row that repeats it changes nothing. Two regions claiming one address is an error, as a
  // dispatch row can name only one function.
  if (other != b.entry_at.end()) {
    if (other->second.region != index) {
      b.error(where, qv_format_cartridge_address(region.bank, address) + " is an entry of both " +
                         b.plan.regions[other->second.region].name + " (line " +
                         std::to_string(other->second.where.line) + ") and " + region.name);
    }
    return;
  }
  b.entry_at[key] = {index, name, where};
  // A func is recorded in entry_at like any entry, so that dispatch and guards can find it, but it
  // gets no forwarding function because it is itself the function at that address.
  if (region.kind == QVRegionKind::body) {
    if (!name_is_new(b, name, where)) return;
    region.entries.push_back({address, name, subsystem});
  }
}

// The region's entries and start; a region whose own address cannot start a
// decode stream is set aside, with every row that adds to it.
void collect_entries(Builder& b, size_t index) {
  QVRegion& region = b.plan.regions[index];
  // The region's own address is tested before anything else, so a region that fails here adds
  // nothing to entry_at, and its entry rows are not looked at one by one.
  if (std::string fault = decode_start_fault(b, region, region.address, "entry"); !fault.empty()) {
    return set_aside_region(b, index, std::move(fault));
  }
  add_entry(b, index, region.address, region.subsystem, region.where);
  if (region.start != region.address) {
    // The start differs from the address only when the declaration gave one, so the optional holds
    // a value here. The reference must be to the manifest's own row, as its address is what marks
    // the row as set aside.
    const QVLocated<uint16_t>& start = *b.statements[index].front()->start;
    if (std::string fault = decode_start_fault(b, region, region.start, "start"); !fault.empty()) {
      const std::string at = qv_format_cartridge_address(region.bank, region.start);
      b.unsatisfied(start.where, &start, block_row("start", region, at), std::move(fault));
      // A start that cannot be used falls back to the region's address, which has just passed the
      // same test, and the region itself is kept.
      region.start = region.address;
    }
  }
  for (const QVRegionStatement* statement : b.statements[index]) {
    for (const QVLocated<uint16_t>& entry : statement->entries) {
      const std::string at = qv_format_cartridge_address(region.bank, entry.value);
      if (std::string fault = decode_start_fault(b, region, entry.value, "entry"); !fault.empty()) {
        // Noted by name, so that a dispatch row naming this entry goes with it instead of being
        // reported as undeclared.
        b.set_aside_functions.insert(qv_entry_name(region.bank, entry.value));
        b.unsatisfied(entry.where, &entry, block_row("entry", region, at), std::move(fault));
      } else {
        // The entry takes the subsystem of the statement that adds it, so an extend can place its
        // forwarding function in another subsystem than the region's.
        add_entry(b, index, entry.value, statement->subsystem, entry.where);
      }
    }
  }
  // row_function depends on this ascending order.
  std::sort(region.entries.begin(), region.entries.end(),
            [](const QVEntryFunction& x, const QVEntryFunction& y) { return x.address < y.address; });
}

// Decodes from every start, following fall-through and jumps within the code.
void decode(Builder& b, size_t index) {
  QVRegion& region = b.plan.regions[index];
  std::vector<uint16_t> pending = {region.start};
  for (const QVEntryFunction& entry : region.entries) pending.push_back(entry.address);
  // A func has no entries in its list, so its own address is added here in case the start is
  // elsewhere. When the two are equal, the second copy is dropped by `wanted`.
  if (region.kind == QVRegionKind::func) pending.push_back(region.address);
  // An address is followed only once, which is what ends the loop when code jumps backwards.
  // Leaving the code spans or reaching an untranslated address ends that path silently.
  // Instructions are kept by their first address, so a jump into the middle of another instruction
  // adds a second, overlapping one.
  auto wanted = [&](uint16_t address) {
    return in_code(region, address) && !region.holds(address) &&
           b.untranslated.count(qv_code_key(region.bank, address)) == 0;
  };
  while (!pending.empty()) {
    const uint16_t address = pending.back();
    pending.pop_back();
    if (!wanted(address)) continue;
    QVInstruction instruction;
    if (!qv_decode(region.view, address, &instruction)) {  // the decode ends before it
      // The row is null because no single manifest row is to blame: the region stays planned, with
      // the instructions decoded so far, and a second plan can come upon the same end again.
      b.unsatisfied(region.where, nullptr, region_row(*b.statements[index].front()), past_bank_end(region, address));
      continue;
    }
    region.instructions[address] = instruction;
    // Both successors are queued for a conditional jump. The target of a call is not, so a called
    // routine is decoded only if a start, a fall-through or a jump leads to it.
    if (qv_reaches_next(b.plan.noreturn, region.bank, instruction)) pending.push_back(instruction.next());
    if (instruction.flow == QVFlowKind::jump || instruction.flow == QVFlowKind::conditional_jump) {
      pending.push_back(instruction.target);
    }
  }
}

void check_exits(Builder& b, size_t index) {
  QVRegion& region = b.plan.regions[index];
  for (const QVRegionStatement* statement : b.statements[index]) {
    for (const QVLocated<uint16_t>& exit : statement->exits) {
      const auto found = region.instructions.find(exit.value);
      // An address that was never decoded fails just as one holding some other instruction does,
      // so this must run after decode.
      if (found != region.instructions.end() && found->second.has_fixed_target()) continue;
      const std::string at = qv_format_cartridge_address(region.bank, exit.value);
      b.unsatisfied(exit.where, &exit, block_row("exit", region, at),
                    at + " is no jump, call or restart of " + region.name);
      region.exits.erase(exit.value);
    }
  }
}

// The region's entry function nearest at or below the address.
std::string row_function(const QVRegion& region, uint16_t address) {
  if (region.kind == QVRegionKind::func) return region.name;
  // Relies on the entries being sorted. With entries at 4010, 4020 and 4040, address 4035 gives
  // the one at 4020, and 4008, below them all, gives the first.
  const QVEntryFunction* chosen = &region.entries.front();
  for (const QVEntryFunction& entry : region.entries) {
    if (entry.address <= address) chosen = &entry;
  }
  return chosen->name;
}

// The function of a row a dispatch statement chooses: the entry function it
// names, or, when it names a region, that region's function for the address.
std::string chosen_function(const QVRegion& region, const QVAddressStatement& statement, uint16_t address) {
  return statement.name == region.name ? row_function(region, address) : statement.name;
}

// The region a dispatch statement names: a region, or the region of an entry
// function; null when it names one set aside.
const QVRegion* named_region(Builder& b, const QVAddressStatement& statement) {
  const auto region = b.region_by_name.find(statement.name);
  // A live region's name is matched before entry names. A region that was set aside is passed over
  // here and put no entries in entry_at, so its name ends up at the set_aside_functions test
  // below.
  if (region != b.region_by_name.end() && b.live(region->second)) return &b.plan.regions[region->second];
  for (const auto& [key, entry] : b.entry_at) {
    if (entry.name == statement.name) return &b.plan.regions[entry.region];
  }
  if (b.set_aside_functions.count(statement.name) != 0) {
    b.goes_with(statement.where, &statement, address_row("dispatch", statement), statement.name);
  } else {
    b.error(statement.where, "dispatch names " + statement.name + ", which no manifest declares");
  }
  return nullptr;
}

using ChosenRows = std::map<QVCodeKey, std::pair<const QVRegion*, const QVAddressStatement*>>;

// Why the region cannot give the rows a dispatch statement chooses, or "": it
// must translate some address of the span, and none that is another region's
// entry or that an earlier statement gives to another region.
std::string dispatch_fault(const Builder& b, const QVAddressStatement& statement, const QVRegion& region,
                           const ChosenRows& chosen) {
  bool supported = false;
  for (uint32_t a = statement.span.first; a <= statement.span.last; ++a) {
    const auto address = static_cast<uint16_t>(a);
    // Addresses where the region has no instruction are skipped and are no fault. For a span
    // 4000-400F in which the region decodes only 4000 and 4003, those two are checked and one of
    // them is enough to support the statement.
    if (region.bank != statement.bank || !region.holds(address)) continue;
    supported = true;
    const QVCodeKey key = qv_code_key(statement.bank, address);
    const std::string at = qv_format_cartridge_address(statement.bank, address);
    const auto entry = b.entry_at.find(key);
    // An entry of the same region passes, but build_rows still gives that address the entry's own
    // name.
    if (entry != b.entry_at.end() && &b.plan.regions[entry->second.region] != &region) {
      return at + " is the entry " + entry->second.name + ", whose row cannot name " + region.name;
    }
    const auto previous = chosen.find(key);
    // Two statements may overlap when both choose the same region; the earlier one then keeps the
    // shared addresses.
    if (previous != chosen.end() && previous->second.first != &region) {
      return at + " already has its row from line " + std::to_string(previous->second.second->where.line);
    }
  }
  if (supported) return {};
  return region.name + " translates nothing of " + span_text(statement.bank, statement.span);
}

// Rows that dispatch statements choose, checked against the regions.
ChosenRows chosen_rows(Builder& b) {
  ChosenRows chosen;
  for (const QVAddressStatement& statement : b.manifests.dispatch) {
    const QVRegion* region = named_region(b, statement);
    if (!region) continue;
    // The whole span is checked before any of it is stored, so a statement with a fault at its
    // last address leaves no rows behind.
    if (std::string fault = dispatch_fault(b, statement, *region, chosen); !fault.empty()) {
      b.unsatisfied(statement.where, &statement, address_row("dispatch", statement), std::move(fault));
      continue;
    }
    for (uint32_t a = statement.span.first; a <= statement.span.last; ++a) {
      const auto address = static_cast<uint16_t>(a);
      // The bank needs no test of its own: a region in another bank would already have been turned
      // down as translating nothing of the span.
      if (region->holds(address)) {
        chosen.emplace(qv_code_key(statement.bank, address), std::make_pair(region, &statement));
      }
    }
  }
  return chosen;
}

void build_rows(Builder& b) {
  const ChosenRows chosen = chosen_rows(b);
  for (const QVRegion& region : b.plan.regions) {  // one set aside decodes nothing
    for (const auto& [address, instruction] : region.instructions) {
      const QVCodeKey key = qv_code_key(region.bank, address);
      // Regions may decode the same address, and the first in plan order settles its row. The
      // choice below does not depend on which region that is, unless neither an entry nor a
      // dispatch statement covers the address.
      if (b.plan.rows.count(key) != 0) continue;  // an earlier region has it
      const auto entry = b.entry_at.find(key);
      const auto choice = chosen.find(key);
      // The order of these tests is the precedence: an entry's own name, then the function a
      // dispatch statement chose, then the region's nearest entry at or below the address.
      if (entry != b.entry_at.end()) {
        b.plan.rows[key] = entry->second.name;
      } else if (choice != chosen.end()) {
        b.plan.rows[key] = chosen_function(*choice->second.first, *choice->second.second, address);
      } else {
        b.plan.rows[key] = row_function(region, address);
      }
    }
  }
}

void build_guards(Builder& b) {
  for (const QVAddressStatement& statement : b.manifests.guards) {
    const QVCodeKey key = qv_code_key(statement.bank, statement.span.first);
    const std::string at = qv_format_cartridge_address(statement.bank, statement.span.first);
    // Only the first address of the statement's span counts, and it must be an entry that was
    // accepted.
    if (b.entry_at.count(key) == 0) {
      b.unsatisfied(statement.where, &statement, address_row("guard", statement),
                    "the guard " + statement.name + " stands at " + at + ", where no entry function is",
                    ": the fault it mends stays there as the cartridge has it");
    } else if (!b.plan.guards.emplace(key, statement.name).second) {
      b.error(statement.where, at + " is guarded twice");
    } else if (name_is_new(b, statement.name, statement.where)) {
      // Replaces the name that build_rows put there, so guards must come after it. The guarded
      // entry keeps its name in entry_at and in its region's list.
      b.plan.rows[key] = statement.name;
    }
  }
}

// Only the regions that are not set aside are planned.
void drop_set_aside_regions(Builder& b) {
  // Shifts the regions down over the gaps, after which the indexes in Builder no longer match;
  // nothing that looks up a region through them may run later.
  std::vector<QVRegion> kept;
  for (size_t index = 0; index < b.plan.regions.size(); ++index) {
    if (b.live(index)) kept.push_back(std::move(b.plan.regions[index]));
  }
  b.plan.regions = std::move(kept);
}

// The translation of the OAM-DMA routine as the cartridge places it at FF80, of
// no subsystem: it has a unit of its own.
void add_oam_dma_routine(QVTranslationPlan& plan) {
  QVRegion region;
  region.name = QV_OAM_DMA_ROUTINE_FUNCTION;
  region.kind = QVRegionKind::func;
  region.address = region.start = 0xFF80;
  region.view = qv_oam_dma_routine_view();
  // The last address is included, hence the - 1: a view of 8 bytes would give FF80-FF87.
  region.code.push_back({0xFF80, static_cast<uint16_t>(0xFF80 + region.view.size - 1)});
  // Goes straight through the bytes, one instruction after another, without following jumps, until
  // the next address falls outside the view. Each instruction gets a row under bank 0, the bank a
  // default region has.
  for (uint16_t address = 0xFF80; region.view.holds(address, 1);) {
    QVInstruction instruction;
    qv_decode(region.view, address, &instruction);
    region.instructions[address] = instruction;
    plan.rows[qv_code_key(0, address)] = region.name;
    address = instruction.next();
  }
  plan.regions.push_back(std::move(region));
}

}  // namespace

bool qv_build_translation_plan(const QVManifestSet& manifests, const QVCartridgeImage& image,
                               QVUnsatisfiedRows unsatisfied, QVTranslationPlan* plan, QVDiagnostics* diagnostics) {
  // The caller's diagnostics may already hold messages, so success is judged by whether this build
  // added any. Rows set aside go to plan->set_aside instead and do not make it fail.
  const size_t errors_before = diagnostics->size();
  *plan = {};
  plan->subsystems = manifests.subsystems;
  plan->bank_count = image.bank_count();
  Builder b{manifests, image, unsatisfied, *plan, *diagnostics, {}, {}, {}, {}, {}, {}, {}};
  declare_regions(b);
  attach_extends(b);
  // Must come before the loops: testing an entry needs the untranslated addresses, and decoding
  // needs the noreturn ones.
  collect_address_sets(b);
  for (size_t i = 0; i < plan->regions.size(); ++i) {
    if (std::string fault = bank_fault(b, plan->regions[i].bank); !fault.empty()) {
      set_aside_region(b, i, std::move(fault));
      continue;
    }
    collect_code(b, i);
    collect_entries(b, i);
  }
  collect_single_step_jump_regions(b);
  // Decoding is a separate pass because it starts from the finished entry list and skips the
  // regions set aside above.
  for (size_t i = 0; i < plan->regions.size(); ++i) {
    if (!b.live(i)) continue;
    decode(b, i);
    check_exits(b, i);
  }
  build_rows(b);
  build_guards(b);
  drop_set_aside_regions(b);
  // A stable sort, so rows that share a line stay in the order they were found.
  std::stable_sort(plan->set_aside.begin(), plan->set_aside.end(), [](const QVSetAsideRow& x, const QVSetAsideRow& y) {
    return std::tie(x.where.file, x.where.line) < std::tie(y.where.file, y.where.line);
  });
  for (const auto& [key, where] : b.untranslated) plan->untranslated.insert(key);
  add_oam_dma_routine(*plan);
  return diagnostics->size() == errors_before;
}

bool qv_reaches_next(const std::set<QVCodeKey>& noreturn, uint16_t bank, const QVInstruction& instruction) {
  if (!instruction.falls_through()) return false;
  if (instruction.flow != QVFlowKind::call && instruction.flow != QVFlowKind::restart) return true;
  // The target is looked up in the bank it lies in: from bank 5, a call to 0150 is looked up as
  // bank 0, and one to 4123 as bank 5.
  return noreturn.count(qv_code_key(qv_target_bank(bank, instruction.target), instruction.target)) == 0;
}

std::string qv_fixed_transfer_function(const QVTranslationPlan& plan, const QVRegion& region, uint16_t target) {
  // From 8000 up the target is outside the cartridge's ROM, and from bank 0 nothing tells which
  // bank is switched in at 4000-7FFF; both give "". From bank 3, target 0150 uses the row of bank
  // 0 and 4150 that of bank 3. An address without a row gives "" as well.
  if (target >= 0x8000 || (target >= 0x4000 && region.bank == 0)) return {};
  const auto row = plan.rows.find(qv_code_key(qv_target_bank(region.bank, target), target));
  return row == plan.rows.end() ? std::string() : row->second;
}
