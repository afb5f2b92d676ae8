#pragma once
// The translation plan: every region with the instructions it decodes, its
// entry functions, and the dispatch rows, built from the manifests and the image
// and checked against both.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cartridge_image.h"
#include "decode.h"
#include "diagnostics.h"
#include "manifest.h"

// A cartridge address as one key: the bank above the address.
using QVCodeKey = uint32_t;
inline QVCodeKey qv_code_key(uint16_t bank, uint16_t address) { return static_cast<uint32_t>(bank) << 16 | address; }
inline uint16_t qv_key_bank(QVCodeKey key) { return static_cast<uint16_t>(key >> 16); }
inline uint16_t qv_key_address(QVCodeKey key) { return static_cast<uint16_t>(key); }

// A forwarding entry function and the subsystem whose unit holds it.
struct QVEntryFunction {
  uint16_t address = 0;
  std::string name;
  std::string subsystem;
};

struct QVRegion {
  std::string name;
  QVRegionKind kind = QVRegionKind::body;
  uint16_t bank = 0;
  uint16_t address = 0;  // in its name
  uint16_t start = 0;    // the instruction a pc it does not hold runs from
  std::string subsystem;
  QVSourceLocation where;
  QVCodeView view;
  std::vector<QVSpan> code;
  std::vector<QVEntryFunction> entries;  // by address; empty for a func
  std::set<uint16_t> exits;
  std::map<uint16_t, QVInstruction> instructions;  // every decoded instruction, by address

  bool holds(uint16_t at) const { return instructions.count(at) != 0; }
};

// The source's names of RAM (from the listing that qv_recompile --labels
// reads), which the comments name beside the operands that hold their
// addresses.
struct QVRamNames {
  // A RAM variable's bytes, under one of its names.
  struct Variable {
    std::string name;
    uint16_t first = 0;
    uint16_t size = 1;
  };
  // The one name of each address of fixed RAM (high RAM, work RAM banks 0 and
  // 1): the variable declared there, else NAME+N inside the innermost declared
  // variable that holds it. Aliases and views (a kind's own name of a byte of
  // a shared slot) are no address's name.
  std::map<uint16_t, std::string> at;
  // The variables that the source names in an instruction's operand, by the
  // instruction's cartridge address: the names the routine gives its bytes.
  std::map<QVCodeKey, std::vector<Variable>> operands;
};

struct QVTranslationPlan {
  std::vector<QVRegion> regions;          // in reading order; the OAM-DMA routine last
  std::map<QVCodeKey, std::string> rows;  // the function each dispatch row names
  std::map<QVCodeKey, std::string> guards;
  std::set<QVCodeKey> untranslated;
  std::set<QVCodeKey> noreturn;
  // The banks and regions whose jumps into another function test only single_step.
  std::set<uint16_t> single_step_jump_banks;
  std::set<std::string> single_step_jump_regions;
  std::vector<QVManifestSet::Subsystem> subsystems;
  uint32_t bank_count = 0;
  // The source's labels (qv_recompile --labels), which the comments name
  // beside their addresses; the translated code is the same without them.
  std::map<QVCodeKey, std::string> labels;
  QVRamNames ram_names;  // from the same listing
  // The manifest rows that the image cannot satisfy, by file and line
  // (QVUnsatisfiedRows::set_aside).
  std::vector<QVSetAsideRow> set_aside;
};

// The name of the translation of the OAM-DMA routine at FF80.
inline constexpr const char* QV_OAM_DMA_ROUTINE_FUNCTION = "func_ff80";

// What becomes of a manifest row that the image's bytes cannot satisfy: a
// dispatch or guard that no region supports, an entry or start outside its
// code, untranslated or running past the end of its bank, an exit that is no
// transfer, a span or bank beyond the image, and the rows that name or add to a
// region set aside. For the image the manifests describe such a row is a
// mistake, an error; any other image, a player's own, translates without it.
enum class QVUnsatisfiedRows { error, set_aside };

// False, with the reasons in `diagnostics`, when the manifests do not fit the
// image or one another; the rows the image cannot satisfy are errors or are
// set aside, as `unsatisfied` says.
bool qv_build_translation_plan(const QVManifestSet& manifests, const QVCartridgeImage& image,
                               QVUnsatisfiedRows unsatisfied, QVTranslationPlan* plan, QVDiagnostics* diagnostics);

// The bank in which a fixed target of a transfer from a region of `bank` lies.
inline uint16_t qv_target_bank(uint16_t bank, uint16_t target) { return target < 0x4000 ? 0 : bank; }

// Whether the instruction after this one can run after it (when a condition
// fails, for the conditional transfers): not after an unconditional jump or
// return, nor after a call or restart to a noreturn address.
bool qv_reaches_next(const std::set<QVCodeKey>& noreturn, uint16_t bank, const QVInstruction& instruction);

// The function that a taken transfer from `region` to `target` continues in
// without passing the dispatcher (its dispatch row: a target in bank 00, or in the
// region's own switchable bank), or "" when the dispatcher must resolve it.
std::string qv_fixed_transfer_function(const QVTranslationPlan& plan, const QVRegion& region, uint16_t target);
