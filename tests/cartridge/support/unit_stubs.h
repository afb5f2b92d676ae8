#pragma once
// The entry stubs of the generated units and the dispatch rows that send
// addresses to them, as a layout test asserts them.

#include <set>
#include <string>
#include <vector>

#include "code_layout.h"
#include "generated_units.h"

// A unit and the stubs that forward to it.
struct UnitStubs {
  std::string body;
  std::vector<uint16_t> stubs;
};

inline void expect_stubs_reach_their_units(int bank, const std::vector<UnitStubs>& units) {
  for (const UnitStubs& unit : units) {
    const std::set<uint16_t> stubs = forwarders_of_region(bank, unit.body);
    for (const uint16_t stub : unit.stubs) EXPECT_TRUE(stubs.count(stub)) << unit.body << " " << std::hex << stub;
  }
}

// Every instruction from `first` to `last`, decoded from `first`, has its
// dispatch row naming `unit`.
struct DispatchedSpan {
  int first, last;
  const char* unit;
};

inline void expect_dispatched_to(int bank, const std::vector<DispatchedSpan>& spans) {
  for (const DispatchedSpan& t : spans) {
    for (int at = t.first; at <= t.last; at = int(decode_to(bank, uint32_t(at), uint32_t(at) + 1))) {
      EXPECT_EQ(dispatched_function(bank, at), t.unit) << std::hex << at;
    }
  }
}
