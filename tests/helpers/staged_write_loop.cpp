// Writes two contents to one file alternately through the staged writer, until it
// is killed. The staged-writer test kills it at random moments and checks that
// the file always holds one of the two, whole.

#include <cstdio>

#include "staged_write_contents.h"
#include "state/staged_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: staged_write_loop FILE\n");
    return 2;
  }
  const std::vector<uint8_t> contents[2] = {staged_write_content(0), staged_write_content(1)};
  for (unsigned turn = 1;; ++turn) {
    const std::vector<uint8_t>& next = contents[turn % 2];
    if (qv_write_staged_file(argv[1], next.data(), next.size()).failed_step != QVStagedStep::none) return 1;
  }
}
