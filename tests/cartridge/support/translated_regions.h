#pragma once
// The translated regions of a bank as the generated units hold them: each
// entry function forwards to the region that holds its address, a
// single-entry region is a function of its own, and the dispatch rows name
// each entry function for its own address.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generated_units.h"

// A region with its entry functions other than its start; a single-entry
// region ("func") has none.
struct TranslatedRegion {
  const char* kind;
  uint16_t start;
  std::vector<uint16_t> entries;
};

inline void expect_translated_regions(int bank, const std::vector<TranslatedRegion>& regions) {
  const std::set<uint16_t> defined = generated_functions_of_bank(bank, " {");
  const std::set<uint16_t> forwarding = generated_functions_of_bank(bank, " { return ");
  for (const TranslatedRegion& region : regions) {
    const std::string body = generated_function_name(region.kind, bank, region.start);
    SCOPED_TRACE(body);
    if (std::string(region.kind) == "func") {
      EXPECT_TRUE(defined.count(region.start));
      EXPECT_FALSE(forwarding.count(region.start)) << "a region of its own";
      EXPECT_EQ(dispatched_function(bank, region.start), body);
      continue;
    }
    const std::set<uint16_t> forwarders = forwarders_of_region(bank, body);
    std::vector<uint16_t> entries = region.entries;
    entries.push_back(region.start);
    for (const uint16_t entry : entries) {
      const std::string name = generated_function_name("func", bank, entry);
      EXPECT_TRUE(forwarders.count(entry)) << name << " -> " << body;
      EXPECT_EQ(dispatched_function(bank, entry), name);
    }
  }
}
