#pragma once
// Limits the size of files this process may write, while in scope: a write past
// the limit comes up short (EFBIG), as on a full disk, instead of raising SIGXFSZ.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

struct FileSizeLimit {
  rlimit saved{};
  void (*previous_handler)(int) = nullptr;

  explicit FileSizeLimit(rlim_t bytes) {
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    previous_handler = signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous_handler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};
