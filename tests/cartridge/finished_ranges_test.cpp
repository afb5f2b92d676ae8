// The code ranges that are wholly built carry no placeholder, scaffolding or
// stand-in routine: no source of theirs says it is one, and no manifest row
// that translates code of theirs sits under a comment (its own or its file's
// heading) that says so.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A bank's range of addresses, both ends included, and the sources that hold it.
struct FinishedRange {
  int bank;
  int first, last;
  std::vector<std::string> sources;  // files, or folders whose every file counts
};

const FinishedRange kFinishedRanges[] = {
    {0x16, 0x4000, 0x7FFF, {"cartridge/bank16"}},
    {0x13, 0x6A8E, 0x6FCB, {"cartridge/bank13/closing_screen_movers.asm"}},
};

// The words that mark a routine as standing in for code still to come.
bool marks_unfinished(const std::string& line) {
  std::string lower = line;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("placeholder") != std::string::npos || lower.find("scaffold") != std::string::npos ||
         line.find("STAND-IN") != std::string::npos;
}

std::vector<std::string> lines_of(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<fs::path> files_of(const std::string& source) {
  const fs::path path = fs::path(QV_SOURCE_DIR) / source;
  if (!fs::is_directory(path)) return {path};
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(path)) files.push_back(entry.path());
  return files;
}

TEST(FinishedRanges, NoSourceIsMarkedUnfinished) {
  for (const FinishedRange& range : kFinishedRanges) {
    for (const std::string& source : range.sources) {
      const std::vector<fs::path> files = files_of(source);
      ASSERT_FALSE(files.empty()) << source;
      for (const fs::path& file : files) {
        ASSERT_TRUE(fs::exists(file)) << file;
        const std::vector<std::string> lines = lines_of(file);
        for (size_t i = 0; i < lines.size(); ++i)
          EXPECT_FALSE(marks_unfinished(lines[i])) << file.string() << ":" << i + 1 << ": " << lines[i];
      }
    }
  }
}

// A manifest row's bank and the addresses it names: the head's address
// (`func BB:AAAA`, `body BB:AAAA`, `extend body_BB_AAAA`) and every address
// and span of its `code` and `entry` lines.
struct ManifestRow {
  int bank = -1;
  std::vector<std::pair<int, int>> spans;
};

int bank_of_head(const std::string& keyword, const std::string& operand) {
  if (keyword == "extend") {
    const size_t underscore = operand.find('_');
    const size_t second = operand.find('_', underscore + 1);
    if (second == std::string::npos) return 0;  // bank 00 drops the bank from the name
    return std::stoi(operand.substr(underscore + 1, second - underscore - 1), nullptr, 16);
  }
  return std::stoi(operand.substr(0, operand.find(':')), nullptr, 16);
}

std::pair<int, int> span_of(const std::string& word) {
  const std::string address = word.substr(word.find(':') == std::string::npos ? 0 : word.find(':') + 1);
  const size_t dash = address.find('-');
  const int first = std::stoi(address.substr(0, dash), nullptr, 16);
  return {first, dash == std::string::npos ? first : std::stoi(address.substr(dash + 1), nullptr, 16)};
}

bool overlaps(const FinishedRange& range, const ManifestRow& row) {
  if (row.bank != range.bank) return false;
  return std::any_of(row.spans.begin(), row.spans.end(),
                     [&](const auto& span) { return span.first <= range.last && span.second >= range.first; });
}

TEST(FinishedRanges, NoManifestRowIsMarkedUnfinished) {
  const fs::path folder = fs::path(QV_SOURCE_DIR) / "game/manifests";
  int rows_seen = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".manifest") continue;
    bool file_marked = false, heading = true, comment_marked = false, comment_open = false;
    ManifestRow row;
    bool row_marked = false;
    const auto check_row = [&](int line_number) {
      for (const FinishedRange& range : kFinishedRanges)
        EXPECT_FALSE(row_marked && overlaps(range, row)) << entry.path().string() << ", the row before line " << line_number;
      row = {};
    };
    const std::vector<std::string> lines = lines_of(entry.path());
    for (size_t i = 0; i < lines.size(); ++i) {
      std::istringstream words(lines[i].substr(0, lines[i].find('#')));
      std::string keyword, operand;
      words >> keyword;
      if (keyword.empty()) {
        if (lines[i].find('#') == std::string::npos) continue;
        if (!comment_open) comment_marked = false;
        comment_open = true;
        comment_marked = comment_marked || marks_unfinished(lines[i]);
        if (heading) file_marked = file_marked || marks_unfinished(lines[i]);
        continue;
      }
      heading = heading && keyword == "banks";
      comment_open = false;
      if (keyword == "func" || keyword == "body" || keyword == "extend") {
        check_row(static_cast<int>(i) + 1);
        words >> operand;
        row.bank = bank_of_head(keyword, operand);
        if (keyword != "extend") row.spans.push_back(span_of(operand));
        row_marked = file_marked || comment_marked;
        ++rows_seen;
      } else if (keyword == "code" || keyword == "entry") {
        for (std::string word; words >> word;) row.spans.push_back(span_of(word));
      }
    }
    check_row(static_cast<int>(lines.size()));
  }
  EXPECT_GT(rows_seen, 0);
}

}  // namespace
