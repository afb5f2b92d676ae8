#pragma once
// Labels and constants. Both are entered when their line is read; the layout
// pass places labels, constants are evaluated on first use.

#include <cstdint>
#include <string>
#include <unordered_map>

struct QVProgram;

enum class QVSymbolState : uint8_t { unplaced, pending, evaluating, done, failed };

struct QVSymbol {
  bool is_label = false;
  QVSymbolState state = QVSymbolState::unplaced;
  int bank = 0;
  int64_t value = 0;
  int64_t at = -1;       // a constant's '@' once placed
  size_t statement = 0;  // the defining statement; its args[0] is a constant's expression
  int64_t size = 0;      // a RAM variable's size once checked; its bank is in `bank`
};

using QVSymbolTable = std::unordered_map<std::string, QVSymbol>;

// Full name of `name` written under the global label `scope`: ".x" becomes "scope.x".
std::string qv_qualify(const std::string& name, const std::string& scope, std::string& error);

// Enters the label and constant of a statement just added; reports duplicates.
void qv_define_symbols(QVProgram& program, size_t statement);
