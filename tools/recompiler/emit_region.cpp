#include "emit_region.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "cpu/instruction_table.h"
#include "discovery.h"

namespace {

constexpr const char* kToDispatcher = "return vxrt_return_to_dispatcher();";
constexpr const char* kYieldTest = "if (vxrt_yield_requested(ctx)) return vxrt_return_to_dispatcher();";
constexpr const char* kSingleStepTest = "if (ctx->single_step) return vxrt_return_to_dispatcher();";

// Where control goes on from an instruction.
struct Destination {
  enum Kind { label, function, chunk, dispatcher } kind = dispatcher;
  uint16_t address = 0;  // of the label
  std::string name;      // of the function or chunk
};

// A function of a large region: the instructions from `first` up to the next
// chunk's first. The first chunk also takes every pc below its own.
struct Chunk {
  std::string name;
  uint16_t first = 0;
};

// Writes one function of the region: the whole region, or one of its chunks.
struct RegionWriter {
  const QVTranslationPlan& plan;
  const QVRegion& region;
  const std::vector<Chunk>& chunks;  // empty: the region is one function
  size_t chunk = 0;                  // the one being written
  std::vector<uint16_t> order;       // instructions in the order they are written
  std::set<uint16_t> labels;         // instructions that a goto reaches
  std::set<std::string> referenced;  // the functions it goes on in
};

std::string hex2(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof(text), "%02X", value);
  return text;
}

// The bank a transfer from the region reaches at the address, when it is a
// fixed one (the region's own addresses included).
bool lies_in_region_bank(const QVRegion& region, uint16_t address) {
  if (region.view.base >= 0x8000) return region.view.holds(address, 1);
  return region.bank == 0 ? address < 0x4000 : address >= 0x4000 && address < 0x8000;
}

// The source's labels at an address of the region's bank, or nullptr.
const std::string* label_at(const QVTranslationPlan& plan, const QVRegion& region, uint16_t address) {
  if (region.view.base >= 0x8000) return nullptr;
  const auto label = plan.labels.find(qv_code_key(address < 0x4000 ? 0 : region.bank, address));
  return label == plan.labels.end() ? nullptr : &label->second;
}

// NAME, or NAME+N for a byte after the variable's first.
std::string name_of_byte(const QVRamNames::Variable& variable, uint16_t address) {
  if (address == variable.first) return variable.name;
  return variable.name + "+" + std::to_string(address - variable.first);
}

// The source's name of the RAM address that the instruction's operand holds (a
// constant address, a high-RAM one (LDH), or a value that a register pair
// takes, which points there): the one its own source writes there, whose bytes
// hold it (the innermost, should it write several), else the address's own
// name. Empty when it names none.
std::string ram_name_of(const QVTranslationPlan& plan, const QVRegion& region, const QVInstruction& instruction) {
  if (instruction.opcode == QV_OPCODE_CB_PREFIX) return {};
  uint16_t address = instruction.operand;
  switch (qv_operand_kind(qv_opcodes[instruction.opcode].mnemonic)) {
    case QVOperandKind::a8: address = static_cast<uint16_t>(0xFF00 + instruction.operand); break;
    case QVOperandKind::a16:
    case QVOperandKind::n16: break;
    default: return {};
  }
  const QVRamNames::Variable* written = nullptr;
  const auto operands = plan.ram_names.operands.find(
      qv_code_key(instruction.address < 0x4000 ? 0 : region.bank, instruction.address));
  if (region.view.base < 0x8000 && operands != plan.ram_names.operands.end()) {
    for (const QVRamNames::Variable& variable : operands->second) {
      const bool holds = address >= variable.first && address - variable.first < std::max<int>(variable.size, 1);
      if (holds && (written == nullptr || written->first < variable.first)) written = &variable;
    }
  }
  if (written != nullptr) return name_of_byte(*written, address);
  const auto name = plan.ram_names.at.find(address);
  return name == plan.ram_names.at.end() ? std::string() : name->second;
}

const std::string* guard_at(const RegionWriter& w, uint16_t address) {
  if (!lies_in_region_bank(w.region, address)) return nullptr;
  const auto guard = w.plan.guards.find(qv_code_key(address < 0x4000 ? 0 : w.region.bank, address));
  return guard == w.plan.guards.end() ? nullptr : &guard->second;
}

Destination to_function(RegionWriter& w, const std::string& function) {
  w.referenced.insert(function);
  return {Destination::function, 0, function};
}

size_t chunk_of(const std::vector<Chunk>& chunks, uint16_t address) {
  const auto after = std::upper_bound(chunks.begin(), chunks.end(), address,
                                      [](uint16_t a, const Chunk& chunk) { return a < chunk.first; });
  return after == chunks.begin() ? 0 : static_cast<size_t>(after - chunks.begin()) - 1;
}

bool in_this_function(const RegionWriter& w, uint16_t address) {
  return w.chunks.empty() || chunk_of(w.chunks, address) == w.chunk;
}

// An instruction of the region: a label of this function, or another chunk.
Destination in_region(RegionWriter& w, uint16_t address) {
  if (in_this_function(w, address)) return {Destination::label, address, {}};
  const std::string& chunk = w.chunks[chunk_of(w.chunks, address)].name;
  w.referenced.insert(chunk);
  return {Destination::chunk, address, chunk};
}

// A taken jump, call or restart.
Destination transfer_destination(RegionWriter& w, const QVInstruction& instruction) {
  const uint16_t target = instruction.target;
  if (w.region.exits.count(instruction.address) != 0) return {};
  if (const std::string* guard = guard_at(w, target)) return to_function(w, *guard);
  if (w.region.holds(target)) return in_region(w, target);
  const std::string function = qv_fixed_transfer_function(w.plan, w.region, target);
  if (function.empty()) return {};
  return to_function(w, function);
}

// The instruction after one that went on in place.
Destination next_destination(RegionWriter& w, uint16_t next) {
  if (const std::string* guard = guard_at(w, next)) return to_function(w, *guard);
  if (lies_in_region_bank(w.region, next) && w.region.holds(next)) return in_region(w, next);
  return {};
}

bool goes_on_in_place(const QVInstruction& instruction) {
  switch (instruction.flow) {
    case QVFlowKind::plain:
    case QVFlowKind::conditional_jump:
    case QVFlowKind::conditional_call:
    case QVFlowKind::conditional_ret: return true;
    default: return false;
  }
}

// The start's chain of instructions first, then every other chain of this
// function in address order, each running on through the instructions that
// follow in place.
void plan_order(RegionWriter& w) {
  std::set<uint16_t> placed;
  auto chain = [&](uint16_t address) {
    while (w.region.holds(address) && in_this_function(w, address) && placed.insert(address).second) {
      w.order.push_back(address);
      const QVInstruction& instruction = w.region.instructions.at(address);
      const Destination next = next_destination(w, instruction.next());
      if (!goes_on_in_place(instruction) || next.kind != Destination::label) break;
      address = next.address;
    }
  };
  chain(w.region.start);
  for (const auto& [address, instruction] : w.region.instructions) chain(address);
}

void plan_labels(RegionWriter& w) {
  for (size_t i = 0; i < w.order.size(); ++i) {
    const QVInstruction& instruction = w.region.instructions.at(w.order[i]);
    if (instruction.has_fixed_target()) {
      const Destination taken = transfer_destination(w, instruction);
      if (taken.kind == Destination::label) w.labels.insert(taken.address);
    }
    if (!goes_on_in_place(instruction)) continue;
    const Destination next = next_destination(w, instruction.next());
    const bool written_next = i + 1 < w.order.size() && w.order[i + 1] == next.address;
    if (next.kind == Destination::label && !written_next) w.labels.insert(next.address);
  }
}

// Discovery finds whole banks of code, which would take too long to compile
// with every step inlined: its regions call the steps' one shared definition.
bool calls_steps(const QVRegion& region) { return region.subsystem == QV_DISCOVERED_SUBSYSTEM; }

std::string step_call(const QVRegion& region, const QVInstruction& instruction) {
  const std::string address = "0x" + qv_format_address(instruction.address);
  const std::string step = calls_steps(region) ? "vxrt_called_step" : "step";
  const std::string cb_step = calls_steps(region) ? "vxrt_called_cb_step" : "step_cb";
  if (instruction.opcode == 0xCB) return cb_step + "<0x" + hex2(instruction.cb_opcode) + ">(ctx, " + address + ")";
  std::string call = step + "<0x" + hex2(instruction.opcode) + ">(ctx, " + address;
  if (instruction.length == 2) call += ", 0x" + hex2(instruction.operand);
  if (instruction.length == 3) call += ", 0x" + qv_format_address(instruction.operand);
  return call + ")";
}

std::string goto_label(uint16_t address) { return "goto L_" + qv_format_address(address) + ";"; }

// The lines after the tests of a taken transfer.
std::vector<std::string> taken_lines(const RegionWriter& w, const QVInstruction& instruction, const Destination& to) {
  if (to.kind == Destination::dispatcher) return {kToDispatcher};
  if (to.kind == Destination::label) return {kYieldTest, goto_label(to.address)};
  const bool single_step_only = instruction.flow == QVFlowKind::jump &&
                                (w.plan.single_step_jump_banks.count(w.region.bank) != 0 ||
                                 w.plan.single_step_jump_regions.count(w.region.name) != 0);
  return {single_step_only && to.kind == Destination::function ? kSingleStepTest : kYieldTest,
          "return vxrt_continue_in(" + to.name + ");"};
}

std::vector<std::string> going_on_lines(RegionWriter& w, size_t index) {
  const QVInstruction& instruction = w.region.instructions.at(w.order[index]);
  const Destination next = next_destination(w, instruction.next());
  if (next.kind == Destination::dispatcher) return {kToDispatcher};  // the region ends here
  std::vector<std::string> lines = {kYieldTest};
  if (next.kind == Destination::function || next.kind == Destination::chunk) {
    lines.push_back("return vxrt_continue_in(" + next.name + ");");
  } else if (index + 1 < w.order.size() && w.order[index + 1] == next.address) {
    lines.push_back("[[fallthrough]];");
  } else {
    lines.push_back(goto_label(next.address));
  }
  return lines;
}

std::vector<std::string> instruction_lines(RegionWriter& w, size_t index) {
  const QVInstruction& instruction = w.region.instructions.at(w.order[index]);
  const std::string step = step_call(w.region, instruction);
  std::vector<std::string> lines;
  switch (instruction.flow) {
    case QVFlowKind::jump:
    case QVFlowKind::call:
    case QVFlowKind::restart: {
      lines.push_back(step + ";");
      for (std::string& line : taken_lines(w, instruction, transfer_destination(w, instruction))) lines.push_back(line);
      return lines;
    }
    case QVFlowKind::conditional_jump:
    case QVFlowKind::conditional_call: {
      lines.push_back("if (" + step + " != QVFlow::next) {");
      for (std::string& line : taken_lines(w, instruction, transfer_destination(w, instruction))) {
        lines.push_back("  " + line);
      }
      lines.push_back("}");
      break;
    }
    case QVFlowKind::conditional_ret:
      lines.push_back("if (" + step + " == QVFlow::ret) " + std::string(kToDispatcher));
      break;
    case QVFlowKind::ret:
    case QVFlowKind::jump_hl:
    case QVFlowKind::halt:
    case QVFlowKind::stop:
      return {step + ";", kToDispatcher};
    case QVFlowKind::plain:
      lines.push_back(step + ";");
      break;
  }
  for (std::string& line : going_on_lines(w, index)) lines.push_back(line);
  return lines;
}

// Runs of at least this many NOPs (padding, and data that a region decodes as
// code) are one loop over their addresses; a shorter run may be a delay that
// runs, and keeps its straight line.
constexpr size_t kMinNopRun = 16;

// The last of the NOPs that begin at order[first], each falling through to the
// next one written after the region's start (which begins a run of its own):
// `first` itself when they are fewer than kMinNopRun.
size_t nop_run_last(RegionWriter& w, size_t first) {
  auto is_nop = [&](size_t i) {
    return i < w.order.size() && w.region.instructions.at(w.order[i]).opcode == 0x00 &&
           (i == first || w.order[i] != w.region.start);
  };
  auto falls_into_next = [&](size_t i) {
    const Destination next = next_destination(w, w.region.instructions.at(w.order[i]).next());
    return next.kind == Destination::label && next.address == w.order[i + 1];
  };
  size_t last = first;
  while (is_nop(last) && is_nop(last + 1) && falls_into_next(last)) ++last;
  return last + 1 - first >= kMinNopRun ? last : first;
}

// The run's NOPs from the pc that entered it (its first from the region's start),
// with the tests after each, then what goes on from its last.
std::vector<std::string> nop_run_lines(RegionWriter& w, size_t first, size_t last) {
  std::vector<std::string> lines = {"if (!vxrt_run_nops(ctx, 0x" + qv_format_address(w.order[first]) + ", 0x" +
                                    qv_format_address(w.order[last]) + ")) " + kToDispatcher};
  for (std::string& line : going_on_lines(w, last)) lines.push_back(line);
  return lines;
}

// "case 0x4000:  // 4000  main:  FA 50 C7  LD A,($C750)  w_level", the label and the
// operand's RAM name where the source has them.
std::string case_line(const RegionWriter& w, const QVInstruction& instruction) {
  const std::string address = qv_format_address(instruction.address);
  std::string line = "    case 0x" + address + ":";
  if (w.labels.count(instruction.address) != 0) line += " L_" + address + ":";
  line += "  // " + address + "  ";
  if (const std::string* label = label_at(w.plan, w.region, instruction.address)) line += *label + ":  ";
  line += qv_instruction_bytes(w.region.view, instruction) + "  " + qv_instruction_text(instruction);
  if (const std::string name = ram_name_of(w.plan, w.region, instruction); !name.empty()) line += "  " + name;
  return line + "\n";
}

// A heading's comment lines, at most this long unless one item is longer.
constexpr size_t kHeadingWidth = 100;

// The items as comment lines, joined by ", " and broken after a comma where
// the next would run past kHeadingWidth.
std::string comment_lines(const std::vector<std::string>& items) {
  std::string lines;
  std::string line = "//";
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string item = " " + items[i] + (i + 1 < items.size() ? "," : "");
    if (line != "//" && line.size() + item.size() > kHeadingWidth) {
      lines += line + "\n";
      line = "//";
    }
    line += item;
  }
  return lines + line + "\n";
}

// The region's code spans, the first with its bank: "BB:AAAA-AAAA", "AAAA", ...
std::vector<std::string> spans_text(const QVRegion& region) {
  std::vector<std::string> spans;
  for (const QVSpan& span : region.code) {
    std::string text = (spans.empty() ? qv_format_bank(region.bank) + ":" : "") + qv_format_address(span.first);
    if (span.last != span.first) text += "-" + qv_format_address(span.last);
    spans.push_back(text);
  }
  return spans;
}

// One function with a case for each of its instructions; a pc it has no case
// for runs from the region's start, in this function or in the start's chunk.
QVEmittedFunction function_text(RegionWriter& w, const std::string& name) {
  plan_order(w);
  plan_labels(w);
  std::string out = "QVTransfer " + name + "(QVContext* ctx) {\n  switch (ctx->pc) {\n";
  for (size_t i = 0; i < w.order.size(); ++i) {
    const size_t last = nop_run_last(w, i);
    for (size_t k = i; k <= last; ++k) {
      const QVInstruction& instruction = w.region.instructions.at(w.order[k]);
      if (instruction.address == w.region.start) out += "    default:\n";
      out += case_line(w, instruction);
    }
    for (const std::string& line : last > i ? nop_run_lines(w, i, last) : instruction_lines(w, i)) {
      out += "      " + line + "\n";
    }
    i = last;
  }
  if (!in_this_function(w, w.region.start)) {
    const std::string& start = w.chunks[chunk_of(w.chunks, w.region.start)].name;
    w.referenced.insert(start);
    out += "    default:\n      return vxrt_continue_in(" + start + ");\n";
  }
  return {out + "  }\n}\n", w.order.size(), std::move(w.referenced)};
}

// Chunks of at most QV_MAX_CASES_PER_FUNCTION instructions, as even as can be,
// by address.
std::vector<Chunk> split_into_chunks(const QVRegion& region) {
  const size_t count = region.instructions.size();
  if (count <= QV_MAX_CASES_PER_FUNCTION) return {};
  const size_t chunks = (count + QV_MAX_CASES_PER_FUNCTION - 1) / QV_MAX_CASES_PER_FUNCTION;
  std::vector<Chunk> result;
  size_t index = 0;
  for (const auto& [address, instruction] : region.instructions) {
    if (index++ == result.size() * count / chunks) {
      result.push_back({region.name + "_chunk_" + std::to_string(result.size()), address});
    }
  }
  return result;
}

// The function of a large region: it goes on in the chunk whose addresses hold
// the pc, found in a table of the chunks by address.
QVEmittedFunction chunk_selection(const QVRegion& region, const std::vector<Chunk>& chunks) {
  QVEmittedFunction selection;
  selection.text = "QVTransfer " + region.name + "(QVContext* ctx) {\n  static constexpr QVRegionChunk chunks[] = {\n";
  for (const Chunk& chunk : chunks) {
    selection.referenced.insert(chunk.name);
    selection.text += "      {0x" + qv_format_address(chunk.first) + ", " + chunk.name + "},\n";
  }
  selection.text += "  };\n  return vxrt_enter_chunk(ctx, chunks, " + std::to_string(chunks.size()) + ");\n}\n";
  return selection;
}

}  // namespace

std::vector<QVEmittedFunction> qv_emit_region(const QVTranslationPlan& plan, const QVRegion& region) {
  const std::vector<Chunk> chunks = split_into_chunks(region);
  std::string summary = std::to_string(region.instructions.size()) + " instructions";
  if (!chunks.empty()) summary += " in " + std::to_string(chunks.size()) + " chunks";
  summary += "; any other pc runs from " + qv_format_address(region.start) + ".";
  std::vector<std::string> items = spans_text(region);
  if (items.empty()) {
    items.push_back(summary);
  } else {
    items.back() += ": " + summary;
  }
  std::string heading = comment_lines(items);
  if (const std::string* label = label_at(plan, region, region.address)) heading = "// " + *label + "\n" + heading;
  std::vector<QVEmittedFunction> functions;
  if (chunks.empty()) {
    RegionWriter w{plan, region, chunks, 0, {}, {}, {}};
    functions.push_back(function_text(w, region.name));
  } else {
    functions.push_back(chunk_selection(region, chunks));
    for (size_t k = 0; k < chunks.size(); ++k) {
      RegionWriter w{plan, region, chunks, k, {}, {}, {}};
      functions.push_back(function_text(w, chunks[k].name));
    }
  }
  functions[0].text = heading + functions[0].text;
  return functions;
}

QVEmittedFunction qv_emit_forwarder(const QVTranslationPlan& plan, const QVRegion& region,
                                    const QVEntryFunction& entry) {
  const std::string* label = label_at(plan, region, entry.address);
  return {"QVTransfer " + entry.name + "(QVContext* ctx) { return " + region.name + "(ctx); }" +
              (label ? "  // " + *label : "") + "\n",
          0, {region.name}};
}
