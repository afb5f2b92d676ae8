#include "translation_plan.h"

#include <algorithm>

namespace {

// Where an entry function stands: its region and its name.
struct EntryAt {
  size_t region;
  std::string name;
  QVSourceLocation where;
};

struct Builder {
  const QVManifestSet& manifests;
  const QVCartridgeImage& image;
  QVTranslationPlan& plan;
  QVDiagnostics& diagnostics;
  std::map<std::string, size_t> region_by_name;
  std::map<std::string, QVSourceLocation> function_names;  // every translated function, for duplicates
  std::vector<std::vector<const QVRegionStatement*>> statements;  // of each region: its declaration, extends
  std::map<QVCodeKey, QVSourceLocation> untranslated;
  std::map<QVCodeKey, EntryAt> entry_at;

  void error(const QVSourceLocation& where, std::string message) { qv_report(&diagnostics, where, std::move(message)); }
};

std::string span_text(uint16_t bank, const QVSpan& span) {
  const std::string text = qv_format_cartridge_address(bank, span.first);
  return span.last == span.first ? text : text + "-" + qv_format_address(span.last);
}

bool bank_in_image(Builder& b, uint16_t bank, const QVSourceLocation& where) {
  if (bank < b.image.bank_count()) return true;
  b.error(where, "bank " + qv_format_bank(bank) + " is not in the image, which has " +
                     std::to_string(b.image.bank_count()) + " banks");
  return false;
}

bool in_code(const QVRegion& region, uint16_t address) {
  return std::any_of(region.code.begin(), region.code.end(), [&](const QVSpan& span) { return span.contains(address); });
}

bool name_is_new(Builder& b, const std::string& name, const QVSourceLocation& where) {
  auto [it, added] = b.function_names.emplace(name, where);
  if (added) return true;
  b.error(where, name + " is declared twice (also at " + it->second.file + ":" + std::to_string(it->second.line) + ")");
  return false;
}

void declare_regions(Builder& b) {
  for (const QVRegionStatement& statement : b.manifests.regions) {
    if (statement.extends) continue;
    if (!bank_in_image(b, statement.bank, statement.where) || !name_is_new(b, statement.name, statement.where)) continue;
    QVRegion region;
    region.name = statement.name;
    region.kind = statement.kind;
    region.bank = statement.bank;
    region.address = statement.address;
    region.start = statement.start ? statement.start->value : statement.address;
    region.subsystem = statement.subsystem;
    region.where = statement.where;
    region.view = b.image.bank(statement.bank);
    b.region_by_name[region.name] = b.plan.regions.size();
    b.plan.regions.push_back(std::move(region));
    b.statements.push_back({&statement});
  }
}

void collect_single_step_jump_regions(Builder& b) {
  for (const QVLocated<std::string>& name : b.manifests.single_step_jump_regions) {
    if (b.region_by_name.count(name.value) != 0) {
      b.plan.single_step_jump_regions.insert(name.value);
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
      b.statements[found->second].push_back(&statement);
    }
  }
}

// Code spans must lie in the image.
void collect_code(Builder& b, size_t index) {
  QVRegion& region = b.plan.regions[index];
  for (const QVRegionStatement* statement : b.statements[index]) {
    for (const QVLocated<QVSpan>& span : statement->code) {
      if (!region.view.holds(span.value.first, span.value.last - span.value.first + 1u)) {
        b.error(span.where, span_text(region.bank, span.value) + " lies beyond the end of the image");
        continue;
      }
      region.code.push_back(span.value);
    }
    for (const QVLocated<uint16_t>& exit : statement->exits) region.exits.insert(exit.value);
  }
}

void collect_address_sets(Builder& b) {
  for (const QVAddressStatement& statement : b.manifests.untranslated) {
    if (!bank_in_image(b, statement.bank, statement.where)) continue;
    for (uint32_t a = statement.span.first; a <= statement.span.last; ++a) {
      b.untranslated.emplace(qv_code_key(statement.bank, static_cast<uint16_t>(a)), statement.where);
    }
  }
  for (const QVAddressStatement& statement : b.manifests.noreturn) {
    if (!bank_in_image(b, statement.bank, statement.where)) continue;
    for (uint32_t a = statement.span.first; a <= statement.span.last; ++a) {
      b.plan.noreturn.insert(qv_code_key(statement.bank, static_cast<uint16_t>(a)));
    }
  }
  for (const QVLocated<uint16_t>& bank : b.manifests.single_step_jump_banks) {
    if (bank_in_image(b, bank.value, bank.where)) b.plan.single_step_jump_banks.insert(bank.value);
  }
}

// A decode start of a region: inside its code and translated.
bool check_decode_start(Builder& b, const QVRegion& region, uint16_t address, const QVSourceLocation& where,
                        const char* what) {
  const std::string at = qv_format_cartridge_address(region.bank, address);
  if (!in_code(region, address)) {
    b.error(where, "the " + std::string(what) + " " + at + " of " + region.name + " lies outside its code");
    return false;
  }
  const auto untranslated = b.untranslated.find(qv_code_key(region.bank, address));
  if (untranslated != b.untranslated.end()) {
    b.error(where, "the " + std::string(what) + " " + at + " of " + region.name + " is untranslated (line " +
                       std::to_string(untranslated->second.line) + ")");
    return false;
  }
  return true;
}

void add_entry(Builder& b, size_t index, uint16_t address, const std::string& subsystem, const QVSourceLocation& where) {
  QVRegion& region = b.plan.regions[index];
  if (!check_decode_start(b, region, address, where, "entry")) return;
  const std::string name = qv_entry_name(region.bank, address);
  const QVCodeKey key = qv_code_key(region.bank, address);
  const auto other = b.entry_at.find(key);
  if (other != b.entry_at.end()) {
    if (other->second.region != index) {
      b.error(where, qv_format_cartridge_address(region.bank, address) + " is an entry of both " +
                         b.plan.regions[other->second.region].name + " (line " +
                         std::to_string(other->second.where.line) + ") and " + region.name);
    }
    return;
  }
  b.entry_at[key] = {index, name, where};
  if (region.kind == QVRegionKind::body) {
    if (!name_is_new(b, name, where)) return;
    region.entries.push_back({address, name, subsystem});
  }
}

void collect_entries(Builder& b, size_t index) {
  QVRegion& region = b.plan.regions[index];
  add_entry(b, index, region.address, region.subsystem, region.where);
  if (region.start != region.address) {
    const QVLocated<uint16_t>& start = *b.statements[index].front()->start;
    check_decode_start(b, region, region.start, start.where, "start");
  }
  for (const QVRegionStatement* statement : b.statements[index]) {
    for (const QVLocated<uint16_t>& entry : statement->entries) {
      add_entry(b, index, entry.value, statement->subsystem, entry.where);
    }
  }
  std::sort(region.entries.begin(), region.entries.end(),
            [](const QVEntryFunction& x, const QVEntryFunction& y) { return x.address < y.address; });
}

// Decodes from every start, following fall-through and jumps within the code.
void decode(Builder& b, QVRegion& region) {
  std::vector<uint16_t> pending;
  if (in_code(region, region.start)) pending.push_back(region.start);
  for (const QVEntryFunction& entry : region.entries) pending.push_back(entry.address);
  if (region.kind == QVRegionKind::func) pending.push_back(region.address);
  auto wanted = [&](uint16_t address) {
    return in_code(region, address) && !region.holds(address) &&
           b.untranslated.count(qv_code_key(region.bank, address)) == 0;
  };
  while (!pending.empty()) {
    const uint16_t address = pending.back();
    pending.pop_back();
    if (!wanted(address)) continue;
    QVInstruction instruction;
    if (!qv_decode(region.view, address, &instruction)) {
      b.error(region.where, "the instruction at " + qv_format_cartridge_address(region.bank, address) + " of " +
                                region.name + " runs past the end of its bank");
      continue;
    }
    region.instructions[address] = instruction;
    if (qv_reaches_next(b.plan.noreturn, region.bank, instruction)) pending.push_back(instruction.next());
    if (instruction.flow == QVFlowKind::jump || instruction.flow == QVFlowKind::conditional_jump) {
      pending.push_back(instruction.target);
    }
  }
}

void check_exits(Builder& b, size_t index) {
  const QVRegion& region = b.plan.regions[index];
  for (const QVRegionStatement* statement : b.statements[index]) {
    for (const QVLocated<uint16_t>& exit : statement->exits) {
      const auto found = region.instructions.find(exit.value);
      if (found == region.instructions.end() || !found->second.has_fixed_target()) {
        b.error(exit.where, qv_format_cartridge_address(region.bank, exit.value) + " is no jump, call or restart of " +
                                region.name);
      }
    }
  }
}

// The region's entry function nearest at or below the address.
std::string row_function(const QVRegion& region, uint16_t address) {
  if (region.kind == QVRegionKind::func) return region.name;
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
// function.
const QVRegion* named_region(Builder& b, const QVAddressStatement& statement) {
  const auto region = b.region_by_name.find(statement.name);
  if (region != b.region_by_name.end()) return &b.plan.regions[region->second];
  for (const auto& [key, entry] : b.entry_at) {
    if (entry.name == statement.name) return &b.plan.regions[entry.region];
  }
  b.error(statement.where, "dispatch names " + statement.name + ", which no manifest declares");
  return nullptr;
}

// Rows that dispatch statements choose, checked against the regions.
std::map<QVCodeKey, std::pair<const QVRegion*, const QVAddressStatement*>> chosen_rows(Builder& b) {
  std::map<QVCodeKey, std::pair<const QVRegion*, const QVAddressStatement*>> chosen;
  for (const QVAddressStatement& statement : b.manifests.dispatch) {
    const QVRegion* region = named_region(b, statement);
    if (!region) continue;
    bool supported = false;
    for (uint32_t a = statement.span.first; a <= statement.span.last; ++a) {
      const auto address = static_cast<uint16_t>(a);
      if (region->bank != statement.bank || !region->holds(address)) continue;
      supported = true;
      const QVCodeKey key = qv_code_key(statement.bank, address);
      const auto entry = b.entry_at.find(key);
      if (entry != b.entry_at.end() && &b.plan.regions[entry->second.region] != region) {
        b.error(statement.where, qv_format_cartridge_address(statement.bank, address) + " is the entry " +
                                     entry->second.name + ", whose row cannot name " + region->name);
      }
      const auto [previous, added] = chosen.emplace(key, std::make_pair(region, &statement));
      if (!added && previous->second.first != region) {
        b.error(statement.where, qv_format_cartridge_address(statement.bank, address) + " already has its row from line " +
                                     std::to_string(previous->second.second->where.line));
      }
    }
    if (!supported) b.error(statement.where, region->name + " translates nothing of " + span_text(statement.bank, statement.span));
  }
  return chosen;
}

void build_rows(Builder& b) {
  const auto chosen = chosen_rows(b);
  for (const QVRegion& region : b.plan.regions) {
    for (const auto& [address, instruction] : region.instructions) {
      const QVCodeKey key = qv_code_key(region.bank, address);
      if (b.plan.rows.count(key) != 0) continue;  // an earlier region has it
      const auto entry = b.entry_at.find(key);
      const auto choice = chosen.find(key);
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
    if (b.entry_at.count(key) == 0) {
      b.error(statement.where, "the guard " + statement.name + " stands at " + at + ", where no entry function is");
    } else if (!b.plan.guards.emplace(key, statement.name).second) {
      b.error(statement.where, at + " is guarded twice");
    } else if (name_is_new(b, statement.name, statement.where)) {
      b.plan.rows[key] = statement.name;
    }
  }
}

// The translation of the OAM-DMA routine as the cartridge places it at FF80, of
// no subsystem: it has a unit of its own.
void add_oam_dma_routine(QVTranslationPlan& plan) {
  QVRegion region;
  region.name = QV_OAM_DMA_ROUTINE_FUNCTION;
  region.kind = QVRegionKind::func;
  region.address = region.start = 0xFF80;
  region.view = qv_oam_dma_routine_view();
  region.code.push_back({0xFF80, static_cast<uint16_t>(0xFF80 + region.view.size - 1)});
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

bool qv_build_translation_plan(const QVManifestSet& manifests, const QVCartridgeImage& image, QVTranslationPlan* plan,
                               QVDiagnostics* diagnostics) {
  const size_t errors_before = diagnostics->size();
  *plan = {};
  plan->subsystems = manifests.subsystems;
  plan->bank_count = image.bank_count();
  Builder b{manifests, image, *plan, *diagnostics, {}, {}, {}, {}, {}};
  declare_regions(b);
  attach_extends(b);
  collect_single_step_jump_regions(b);
  collect_address_sets(b);
  for (size_t i = 0; i < plan->regions.size(); ++i) {
    collect_code(b, i);
    collect_entries(b, i);
  }
  for (QVRegion& region : plan->regions) decode(b, region);
  for (size_t i = 0; i < plan->regions.size(); ++i) check_exits(b, i);
  build_rows(b);
  build_guards(b);
  for (const auto& [key, where] : b.untranslated) plan->untranslated.insert(key);
  add_oam_dma_routine(*plan);
  return diagnostics->size() == errors_before;
}

bool qv_reaches_next(const std::set<QVCodeKey>& noreturn, uint16_t bank, const QVInstruction& instruction) {
  if (!instruction.falls_through()) return false;
  if (instruction.flow != QVFlowKind::call && instruction.flow != QVFlowKind::restart) return true;
  return noreturn.count(qv_code_key(qv_target_bank(bank, instruction.target), instruction.target)) == 0;
}

std::string qv_fixed_transfer_function(const QVTranslationPlan& plan, const QVRegion& region, uint16_t target) {
  if (target >= 0x8000 || (target >= 0x4000 && region.bank == 0)) return {};
  const auto row = plan.rows.find(qv_code_key(qv_target_bank(region.bank, target), target));
  return row == plan.rows.end() ? std::string() : row->second;
}
