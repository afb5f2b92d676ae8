#pragma once
// What the manifests say, statement by statement, each fact with the line that
// says it. game/manifests/README.md describes the text format.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "diagnostics.h"

// A span of addresses of one bank, both ends included.
struct QVSpan {
  uint16_t first = 0;
  uint16_t last = 0;
  bool contains(uint16_t address) const { return address >= first && address <= last; }
};

template <class T>
struct QVLocated {
  T value{};
  QVSourceLocation where;
};

enum class QVRegionKind { body, func };

// A body or func statement, or an extend statement that adds to a body.
struct QVRegionStatement {
  QVRegionKind kind = QVRegionKind::body;
  bool extends = false;  // extend: `name` refers to a body declared elsewhere
  std::string name;
  uint16_t bank = 0;
  uint16_t address = 0;  // the address in the name (not for extend)
  std::string subsystem;
  QVSourceLocation where;
  std::optional<QVLocated<uint16_t>> start;
  std::vector<QVLocated<QVSpan>> code;
  std::vector<QVLocated<uint16_t>> entries;
  std::vector<QVLocated<uint16_t>> exits;
};

// A statement that names addresses of one bank: untranslated, dispatch, noreturn,
// guard.
struct QVAddressStatement {
  uint16_t bank = 0;
  QVSpan span;
  std::string name;  // dispatch: the region; guard: the guard function
  QVSourceLocation where;
};

struct QVManifestSet {
  // Subsystems in reading order, with the banks each one's `banks` lists.
  struct Subsystem {
    std::string name;
    std::vector<uint16_t> banks;
  };
  std::vector<Subsystem> subsystems;
  std::vector<QVRegionStatement> regions;  // in reading order
  std::vector<QVAddressStatement> untranslated;
  std::vector<QVAddressStatement> dispatch;
  std::vector<QVAddressStatement> noreturn;
  std::vector<QVAddressStatement> guards;
  std::vector<QVLocated<uint16_t>> single_step_jump_banks;       // jump-yield single_step: its banks
  std::vector<QVLocated<std::string>> single_step_jump_regions;  // and its regions, by name
};

// Names of translated functions: a region is body_ or func_ with the bank and
// address of its statement (bank 00 without the bank); an entry function is
// func_ likewise, or the fixed name of a bank-00 vector or of the cartridge entry.
std::string qv_region_name(QVRegionKind kind, uint16_t bank, uint16_t address);
std::string qv_entry_name(uint16_t bank, uint16_t address);

// Whether the text can name a function or namespace in the generated C++: a
// letter or underscore, then letters, digits and underscores, and no keyword.
bool qv_is_identifier(const std::string& text);
