/*
 * Reopens stdout on the file, then points stderr's descriptor at the same open file, so both share
 * one write offset.
 */
#include "log_redirection.h"

#include <unistd.h>

#include <cstdio>

bool redirect_log_to_file(const char* path) {
  if (!std::freopen(path, "w", stdout)) {
    std::fprintf(stderr, "Failed to open log file '%s' for stdout redirection\n", path);
    return false;
  }
  if (dup2(fileno(stdout), fileno(stderr)) < 0) {
    std::fprintf(stdout, "Failed to open log file '%s' for stderr redirection\n", path);
    std::fflush(stdout);
    return false;
  }
  // Without buffers, lines from the two streams land in the order they were written.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::setvbuf(stderr, nullptr, _IONBF, 0);
  std::fprintf(stderr, "[LOG] Redirecting runtime output to %s\n", path);
  return true;
}
