#pragma once
// C++ for one region: one function with a case for every instruction it holds,
// each instruction run through the shared semantics (inlined, or for discovered
// code called) and followed by the tests and the transfer it makes. A large region's function hands the pc to one of
// its chunks, functions of their own (`body_05_409b_chunk_1`) that go on in one
// another as in any other function of the region's bank.

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "translation_plan.h"

// A region of more instructions is written as chunks of at most this many
// cases: the optimiser's time for each case grows with the size of the function
// that holds it (at 1000 cases it is about 1.4 times that at 256), while each
// step from one chunk into the next costs a pass through the dispatch loop.
inline constexpr size_t QV_MAX_CASES_PER_FUNCTION = 256;

// One translated function as a unit holds it.
struct QVEmittedFunction {
  std::string text;
  size_t cases = 0;
  std::set<std::string> referenced;  // the functions it goes on in
};

// The region's function, and the chunks it hands the pc to.
std::vector<QVEmittedFunction> qv_emit_region(const QVTranslationPlan& plan, const QVRegion& region);

// An entry function that only passes the context on to its region.
QVEmittedFunction qv_emit_forwarder(const QVTranslationPlan& plan, const QVRegion& region,
                                    const QVEntryFunction& entry);
