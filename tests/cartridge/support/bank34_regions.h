#pragma once
// The translated regions of bank 34 as the layout tests check them: each a
// function of its own, its entry functions forwarding to it, and the
// dispatch rows naming each entry function for its address.

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "generated_units.h"

namespace bank34 {

constexpr int kBank = 0x34;

// "body_34_5501", "func_34_5506".
inline std::string function_name(const char* kind, uint16_t address) {
  char name[16];
  std::snprintf(name, sizeof name, "%s_34_%04x", kind, address);
  return name;
}

// A region with its entry functions other than its start; a single-entry
// region ("func") has none.
struct Region {
  const char* kind;
  uint16_t start;
  std::vector<uint16_t> entries;
};

inline void expect_regions_and_entry_functions(const std::vector<Region>& regions) {
  const std::set<uint16_t> defined = generated_functions_of_bank(kBank, " {");
  const std::set<uint16_t> forwarding = generated_functions_of_bank(kBank, " { return ");
  for (const Region& region : regions) {
    const std::string body = function_name(region.kind, region.start);
    SCOPED_TRACE(body);
    if (std::string(region.kind) == "func") {
      EXPECT_TRUE(defined.count(region.start));
      EXPECT_FALSE(forwarding.count(region.start)) << "a region of its own";
      EXPECT_EQ(dispatched_function(kBank, region.start), body);
      continue;
    }
    const std::set<uint16_t> forwarders = forwarders_of_region(kBank, body);
    std::vector<uint16_t> entries = region.entries;
    entries.push_back(region.start);
    for (const uint16_t entry : entries) {
      EXPECT_TRUE(forwarders.count(entry)) << function_name("func", entry) << " -> " << body;
      EXPECT_EQ(dispatched_function(kBank, entry), function_name("func", entry));
    }
  }
}

}  // namespace bank34
