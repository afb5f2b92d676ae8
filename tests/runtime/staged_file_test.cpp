#include "state/staged_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "../helpers/staged_write_contents.h"
#include "support/audio_temp_dir.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> bytes_of(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

void write_ok(const std::string& path, const std::vector<uint8_t>& data) {
  const QVStagedWriteResult result = qv_write_staged_file(path, data.data(), data.size());
  ASSERT_EQ(result.failed_step, QVStagedStep::none) << "errno " << result.error;
  EXPECT_EQ(result.bytes_written, data.size());
}

}  // namespace

TEST(StagedFile, CreatesAndReplacesWithoutLeavingAStage) {
  ScopedTempDir dir;
  for (const std::string& text : {std::string("first version"), std::string("second, longer version"), std::string()}) {
    write_ok("save.sav", bytes_of(text));
    EXPECT_EQ(read_file_bytes("save.sav"), bytes_of(text));
    EXPECT_FALSE(fs::exists("save.sav.tmp-v1"));
  }
  write_ok((dir.path / "absolute.sav").string(), bytes_of("x"));
  EXPECT_EQ(read_file_bytes("absolute.sav"), bytes_of("x"));
}

TEST(StagedFile, StagePathAppendsTheSuffixInTheSameFolder) {
  EXPECT_EQ(qv_staged_path("saves/game.sav"), "saves/game.sav.tmp-v1");
}

TEST(StagedFile, MissingFolderFailsAtTheStage) {
  ScopedTempDir dir;
  const QVStagedWriteResult result = qv_write_staged_file("missing/save.sav", "data", 4);
  EXPECT_EQ(result.failed_step, QVStagedStep::open_stage);
  EXPECT_EQ(result.error, ENOENT);
  EXPECT_EQ(result.bytes_written, 0u);
}

TEST(StagedFile, FailedReplaceKeepsTheTargetAndRemovesTheStage) {
  ScopedTempDir dir;
  fs::create_directories("target.sav/inside");
  const QVStagedWriteResult result = qv_write_staged_file("target.sav", "data", 4);
  EXPECT_EQ(result.failed_step, QVStagedStep::rename);
  EXPECT_NE(result.error, 0);
  EXPECT_EQ(result.bytes_written, 4u);
  EXPECT_TRUE(fs::is_directory("target.sav/inside"));
  EXPECT_FALSE(fs::exists("target.sav.tmp-v1"));
}

// A file-size limit makes the write itself come up short, as a full disk does.
TEST(StagedFile, ShortWriteKeepsThePreviousFile) {
  ScopedTempDir dir;
  write_ok("save.sav", bytes_of("previous"));
  const std::vector<uint8_t> big(8192, 0x5A);
  QVStagedWriteResult result;
  {
    FileSizeLimit limit(4096);
    result = qv_write_staged_file("save.sav", big.data(), big.size());
  }

  EXPECT_EQ(result.failed_step, QVStagedStep::write);
  EXPECT_EQ(result.error, EFBIG);
  EXPECT_EQ(result.bytes_written, 4096u);
  EXPECT_EQ(read_file_bytes("save.sav"), bytes_of("previous"));
  EXPECT_FALSE(fs::exists("save.sav.tmp-v1"));
}

// A writer killed at random moments never leaves a mix, a truncation or an empty
// file: the target is always one of the two contents, whole.
TEST(StagedFile, KilledWriterLeavesOneWholeVersion) {
  ScopedTempDir dir;
  const std::vector<uint8_t> contents[2] = {staged_write_content(0), staged_write_content(1)};
  const std::string target = (dir.path / "save.sav").string();
  write_ok(target, contents[0]);

  std::mt19937 random(20240607);
  std::uniform_int_distribution<int> delay_us(0, 20000);
  int seen[2] = {0, 0};
  for (int run = 0; run < 150; ++run) {
    char program[] = QV_STAGED_WRITE_LOOP_EXE;
    std::string path = target;
    char* argv[] = {program, path.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program, nullptr, nullptr, argv, environ), 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in run " << run;

    const std::vector<uint8_t> now = read_file_bytes(target);
    const bool first = now == contents[0];
    ASSERT_TRUE(first || now == contents[1]) << "run " << run << ": " << now.size() << " bytes of neither version";
    seen[first ? 0 : 1]++;
  }
  EXPECT_GT(seen[1], 0) << "the writer never replaced the file";
}
