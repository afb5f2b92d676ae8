#pragma once
// The form of translated code. A translated function runs cartridge code on the
// context from its saved program counter and hands back the translated function
// to continue in (a transfer to a fixed target), or none to go back to the
// dispatcher. The page dispatch functions run such a chain in a loop, one
// function after the other, so however long it is it never grows the native
// stack: g++ promises no tail call without optimisation.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/context.h"
#include "cpu/dispatcher.h"
#include "cpu/fast_path.h"
#include "cpu/instruction_semantics.h"

struct QVTransfer;
using QVTranslatedFunction = QVTransfer (*)(QVContext* ctx);
struct QVTransfer {
  QVTranslatedFunction next;  // null: back to the dispatcher
};

inline QVTransfer vxrt_continue_in(QVTranslatedFunction function) { return {function}; }
inline QVTransfer vxrt_return_to_dispatcher() { return {nullptr}; }

// Runs a translated function and every function it hands on to.
inline void vxrt_run_translated(QVContext* ctx, QVTranslatedFunction function) {
  while (function) function = function(ctx).next;
}

// The tests after every instruction: leave translated code when the context
// asks to yield or runs a single step. The two bytes lie side by side and are
// read as one word.
inline bool vxrt_yield_requested(const QVContext* ctx) {
  static_assert(offsetof(QVContext, single_step) == offsetof(QVContext, stopped) + 1);
  uint16_t stopped_or_single_step;
  std::memcpy(&stopped_or_single_step, &ctx->stopped, sizeof stopped_or_single_step);
  return stopped_or_single_step != 0;
}

// A chunk of a large region: a function of its own that holds the region's
// instructions from `first` up to the next chunk's first.
struct QVRegionChunk {
  uint16_t first;
  QVTranslatedFunction function;
};

// Goes on in the chunk whose addresses hold the pc; the first of the `count`
// chunks, in address order, also takes every pc below its own.
inline QVTransfer vxrt_enter_chunk(const QVContext* ctx, const QVRegionChunk* chunks, unsigned count) {
  unsigned low = 0;  // chunks[low].first <= pc, or low is 0
  while (count > 1) {
    const unsigned half = count / 2;
    if (chunks[low + half].first <= ctx->pc) low += half;
    count -= half;
  }
  return vxrt_continue_in(chunks[low].function);
}

// One instruction through the shared semantics, its operand a constant of the
// translation (the byte or word after the opcode; 0 when there is none).
template <uint8_t Op, class Memory>
[[gnu::always_inline]] inline QVFlow vxrt_translated_step(QVContext* ctx, uint16_t address, uint16_t operand) {
  constexpr uint8_t length = qv_opcodes[Op].length;
  const QVOperands o{address, static_cast<uint16_t>(address + 1), static_cast<uint16_t>(address + length),
                     static_cast<uint8_t>(operand), operand};
  return qv_execute<Op, Memory>(ctx, o);
}

// One CB operation (2 bytes).
template <uint8_t Cb>
[[gnu::always_inline]] inline QVFlow vxrt_translated_cb_step(QVContext* ctx, uint16_t address) {
  const auto next = static_cast<uint16_t>(address + 2);
  return qv_execute_cb<Cb>(ctx, QVOperands{address, next, next, 0, 0});
}

// The same steps out of line, through the same fast path: one definition of
// each instruction for the whole program (cpu/translated_steps.cpp), never
// inlined, not even at link time. The regions that discovery finds call them
// all: inlined, whole banks of code would take the optimiser about 20 ms for
// each instruction, called about 2.
template <uint8_t Op>
[[gnu::noinline]] QVFlow vxrt_called_step(QVContext* ctx, uint16_t address, uint16_t operand = 0);
template <uint8_t Cb>
[[gnu::noinline]] QVFlow vxrt_called_cb_step(QVContext* ctx, uint16_t address);

// The manifests' regions inline the steps whose operands are registers and
// constants and whose access, if any, is at a constant address, which the
// compiler folds into a few instructions. The others reach memory through a
// register pair or the stack (their mnemonics say so: "(HL)", "(BC)", "(DE)",
// "(C)", PUSH, POP, CALL, RET, RST): inline, each is several times the code of
// the call and takes the optimiser as many times longer, while the call costs
// it no more than the call and the return, so they call the shared step.
constexpr bool vxrt_inlines_step(const QVInstructionInfo& instruction) {
  const std::string_view mnemonic = instruction.mnemonic;
  for (const char* operand : {"(HL", "(BC)", "(DE)", "(C)"}) {
    if (mnemonic.find(operand) != std::string_view::npos) return false;
  }
  for (const char* stack : {"PUSH", "POP", "CALL", "RET", "RST"}) {
    if (mnemonic.starts_with(stack)) return false;
  }
  return true;
}

// A run of NOPs from `first` to `last`, as the regions write one: from the pc
// that entered it (from its first when the region's start took a pc it does not
// hold), each NOP's step and, but after the last, the tests. False when they
// ask to yield.
inline bool vxrt_run_nops(QVContext* ctx, uint16_t first, uint16_t last) {
  uint16_t at = static_cast<uint16_t>(ctx->pc - first) <= last - first ? ctx->pc : first;
  for (;; ++at) {
    vxrt_translated_step<0x00, QVFastAccess>(ctx, at, 0);
    if (at == last) return true;
    if (vxrt_yield_requested(ctx)) return false;
  }
}

// The rows of a page's dispatch function, as tables that the recompiler writes:
// for each bank with rows on the page, the functions they name and the row of
// each of its 256 addresses.
struct QVDispatchBankRows {
  const QVTranslatedFunction* functions;
  uint16_t rows[256];  // by the address's low byte: 1 + the index of its function; 0: no row
};

struct QVDispatchPageRows {
  const QVDispatchBankRows* banks;  // the banks with rows on the page
  const uint16_t* bank_index;       // by bank: 1 + the index of its rows in `banks`; 0: none
  uint16_t bank_limit;              // the banks that bank_index covers
  const uint16_t* banks_at;         // by the address's low byte: how many banks have a row there
};

// Runs the translation of (address, bank), or falls back as untranslated at the
// address or, when other banks have a row there, in this bank.
inline void vxrt_run_dispatch_row(QVContext* ctx, const QVDispatchPageRows& page, uint16_t address, uint16_t bank) {
  const unsigned low = address & 0xFF;
  if (bank < page.bank_limit && page.bank_index[bank] != 0) {
    const QVDispatchBankRows& rows = page.banks[page.bank_index[bank] - 1];
    if (rows.rows[low] != 0) return vxrt_run_translated(ctx, rows.functions[rows.rows[low] - 1]);
  }
  const uint16_t banks = page.banks_at[low];
  vxrt_execute_dispatch_fallback(ctx, bank, address,
                                 banks == 0 ? QV_FALLBACK_ADDRESS_NOT_COMPILED : QV_FALLBACK_BANK_NOT_COMPILED, banks);
}
