#pragma once
// C++ for one region: one function with a case for every instruction it holds,
// each instruction run through the shared semantics and followed by the tests
// and the transfer it makes.

#include <set>
#include <string>

#include "translation_plan.h"

// The region's function. Adds to `referenced` the functions it continues in.
std::string qv_emit_region(const QVTranslationPlan& plan, const QVRegion& region, std::set<std::string>* referenced);

// An entry function that only passes the context on to its region.
std::string qv_emit_forwarder(const QVRegion& region, const QVEntryFunction& entry);
