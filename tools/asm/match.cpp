/*
 * Looks up the encoding of an instruction by a text key made of its mnemonic and operand patterns.
 * qv_match_instruction first rewrites alternative spellings, then tries the key as given, and for
 * accumulator operations tries once more with the "a" operand removed or added.
 */
#include "asm/match.h"

#include <algorithm>

namespace {

constexpr std::string_view kAccumulatorOps[] = {"add", "adc", "sub", "sbc", "and", "xor", "or", "cp"};

std::string form_key(const std::string& mnemonic, const std::vector<std::string>& patterns) {
  std::string key = mnemonic;
  // "ld" with "a" and "(hl+)" gives "ld a,(hl+)"; without operands the key is the bare mnemonic.
  for (size_t i = 0; i < patterns.size(); ++i) key += (i == 0 ? " " : ",") + patterns[i];
  return key;
}

// Rewrites the alternative spellings into the table's; false for a misused one.
bool apply_aliases(std::string& mnemonic, std::vector<std::string>& patterns) {
  // "ldi a,(hl)" becomes "ld a,(hl+)". Without an "(hl)" operand there is nothing to step, so the
  // form is refused.
  if (mnemonic == "ldi" || mnemonic == "ldd") {
    const auto hl = std::find(patterns.begin(), patterns.end(), "(hl)");
    if (hl == patterns.end()) return false;
    *hl = mnemonic == "ldi" ? "(hl+)" : "(hl-)";
    mnemonic = "ld";
  } else if (mnemonic == "ldh" && std::find(patterns.begin(), patterns.end(), "(c)") != patterns.end()) {
    mnemonic = "ld";
  } else if (mnemonic == "jp" && patterns == std::vector<std::string>{"(hl)"}) {
    patterns[0] = "hl";
  }
  return true;
}

}  // namespace

bool qv_is_instruction(const std::string& mnemonic) {
  return qv_is_mnemonic(mnemonic) || mnemonic == "ldi" || mnemonic == "ldd";
}

const QVEncoding* qv_match_instruction(std::string mnemonic, std::vector<std::string> patterns) {
  if (!apply_aliases(mnemonic, patterns)) return nullptr;
  if (const QVEncoding* form = qv_find_encoding(form_key(mnemonic, patterns))) return form;
  if (std::find(std::begin(kAccumulatorOps), std::end(kAccumulatorOps), mnemonic) ==
      std::end(kAccumulatorOps)) {
    return nullptr;
  }
  // "sub a,b" is retried as "sub b", and below "add b" as "add a,b", so the table needs just one
  // of the two spellings.
  if (patterns.size() == 2 && patterns[0] == "a") return qv_find_encoding(form_key(mnemonic, {patterns[1]}));
  if (patterns.size() == 1) return qv_find_encoding(form_key(mnemonic, {"a", patterns[0]}));
  return nullptr;
}
