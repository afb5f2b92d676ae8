/*
 * Builds an index of the base and CB instruction tables on first use and answers lookups from it.
 * Each row becomes a lower-case key in which placeholders and spelled-out numbers both turn into
 * "imm", so rows that differ only in a number merge into one form with several choices. The index
 * never changes once built, so pointers to its forms stay valid.
 */
#include "asm/encoding.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "asm/lexer.h"

namespace {

struct EncodingIndex {
  std::unordered_map<std::string, QVEncoding> forms;
  std::unordered_set<std::string> mnemonics;
  std::unordered_set<std::string> register_words;
};

// "(a16)" -> "(imm)", "sp+e8" -> "sp+imm"; false when there is no placeholder.
bool replace_placeholder(std::string& operand) {
  for (const QVOperandPlaceholder& placeholder : qv_operand_placeholders) {
    const std::string_view text = placeholder.text;
    const size_t pos = operand.find(text);
    if (pos != std::string::npos) {
      operand.replace(pos, text.size(), "imm");
      return true;
    }
  }
  return false;
}

bool is_literal(const std::string& operand) {
  return operand[0] == '$' || std::isdigit(static_cast<unsigned char>(operand[0]));
}

int64_t literal_value(const std::string& operand) {
  return operand[0] == '$' ? std::strtoll(operand.c_str() + 1, nullptr, 16)
                           : std::strtoll(operand.c_str(), nullptr, 10);
}

bool is_word(const std::string& operand) {
  for (const char c : operand) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

void add_form(EncodingIndex& index, const QVInstructionInfo& info, bool cb, uint8_t opcode) {
  const std::string text = qv_lower(info.mnemonic);
  const size_t space = text.find(' ');
  const std::string mnemonic = text.substr(0, space);
  std::string key = mnemonic;
  std::string literal;  // an operand the table spells out: RST vector, bit number
  size_t start = space;
  // start sits on the separator before the next operand, first the space and then each comma. A
  // mnemonic without operands has no space and skips the loop.
  while (start != std::string::npos) {
    const size_t comma = text.find(',', start + 1);
    const size_t end = comma == std::string::npos ? text.size() : comma;
    std::string operand = text.substr(start + 1, end - start - 1);
    // A spelled-out number is kept aside before the key loses it: "BIT 3,B" gives the key "bit
    // imm,b" and the literal "3".
    if (!replace_placeholder(operand) && is_literal(operand)) {
      literal = operand;
      operand = "imm";
    } else if (is_word(operand)) {
      index.register_words.insert(operand);
    }
    key += (start == space ? " " : ",") + operand;
    start = comma;
  }
  index.mnemonics.insert(mnemonic);
  // The first row with this key creates the form and later ones find it again. They overwrite the
  // plain fields, while choices and allowed grow by one entry per literal.
  QVEncoding& form = index.forms[key];
  form.mnemonic = mnemonic;
  form.cb = cb;
  form.opcode = opcode;
  form.length = info.length;
  // The kind comes from the original text, because the key no longer tells n8 from a16.
  form.operand = qv_operand_kind(info.mnemonic);
  // Other e8 forms, such as ld hl,sp+e8, take the signed offset itself, not a target address.
  form.relative = form.operand == QVOperandKind::e8 && mnemonic == "jr";
  if (!literal.empty()) {
    form.choices.push_back({literal_value(literal), opcode});
    form.allowed += (form.allowed.empty() ? "" : ", ") + literal;
  }
}

EncodingIndex build_index() {
  EncodingIndex index;
  for (int opcode = 0; opcode < 256; ++opcode) {
    const QVInstructionInfo& info = qv_opcodes[opcode];
    // The prefix and the undefined opcodes have no base form, but the CB row with the same number
    // is still added below.
    if (opcode != QV_OPCODE_CB_PREFIX && std::strcmp(info.mnemonic, "UNDEFINED") != 0) {
      add_form(index, info, false, static_cast<uint8_t>(opcode));
    }
    add_form(index, qv_cb_opcodes[opcode], true, static_cast<uint8_t>(opcode));
  }
  return index;
}

const EncodingIndex& encoding_index() {
  static const EncodingIndex index = build_index();
  return index;
}

}  // namespace

// The key must already be in the index's form, lower case with "imm" for numbers. An unknown
// combination gives null.
const QVEncoding* qv_find_encoding(const std::string& key) {
  const auto& forms = encoding_index().forms;
  const auto it = forms.find(key);
  return it == forms.end() ? nullptr : &it->second;
}

bool qv_is_mnemonic(const std::string& lower) { return encoding_index().mnemonics.contains(lower); }

bool qv_is_register_word(const std::string& lower) { return encoding_index().register_words.contains(lower); }
