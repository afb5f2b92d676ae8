// The game is wholly built: no cartridge source, no row of cartridge/README.md
// and no manifest marks anything as a placeholder, scaffolding or a STAND-IN
// routine (the lowercase "stand-in" names the stand-in cartridge itself).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The words that mark a routine as standing in for code still to come.
bool marks_unfinished(const std::string& line) {
  std::string lower = line;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("placeholder") != std::string::npos || lower.find("scaffold") != std::string::npos ||
         line.find("STAND-IN") != std::string::npos;
}

TEST(FinishedRanges, NoSourceManifestOrDataRowIsMarkedUnfinished) {
  int files = 0;
  for (const char* folder : {"cartridge", "game/manifests"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(QV_SOURCE_DIR) / folder)) {
      if (!entry.is_regular_file()) continue;
      ++files;
      std::ifstream in(entry.path());
      int number = 0;
      for (std::string line; std::getline(in, line);) {
        ++number;
        EXPECT_FALSE(marks_unfinished(line)) << entry.path().string() << ":" << number << ": " << line;
      }
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace
