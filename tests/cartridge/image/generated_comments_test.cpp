// The comments of the stand-in's generated units: beside an operand the one
// RAM name that the instruction's source writes, so that a work byte that the
// object kinds share shows each kind's own name in its routines, and no line
// longer than 160 characters.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr size_t kLongestLine = 160;

TEST(GeneratedComments, NoLineRunsPast160Characters) {
  int units = 0;
  for (const auto& entry : fs::directory_iterator(QV_TRANSLATIONS_DIR)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    ++units;
    std::ifstream in(entry.path());
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      EXPECT_LE(line.size(), kLongestLine) << entry.path().filename().string() << ":" << number << ": " << line;
    }
  }
  EXPECT_GT(units, 0);
}

// Bank 31's kinds each name h_obj_work + 2 (FF97) as they use it, beside
// the reads and writes of it.
TEST(GeneratedComments, ASharedWorkByteTakesEachKindsOwnName) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(QV_TRANSLATIONS_DIR)) {
    if (entry.path().filename().string().rfind("bank_31", 0) != 0) continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      for (const std::string access : {"  LDH A,($97)  ", "  LDH ($97),A  "}) {
        const size_t at = line.find(access);
        if (at != std::string::npos) names.insert(line.substr(at + access.size()));
      }
    }
  }
  for (const char* name : {"h_boss_room_left", "h_leaper_high", "h_pacer_phase", "h_rising_grabber_pause"}) {
    EXPECT_EQ(names.count(name), 1u) << name;
  }
}

}  // namespace
