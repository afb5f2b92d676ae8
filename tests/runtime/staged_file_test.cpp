#include "state/staged_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <climits>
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

pid_t start_write_loop(const std::string& target) {
  char program[] = QV_STAGED_WRITE_LOOP_EXE;
  std::string path = target;
  char* argv[] = {program, path.data(), nullptr};
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, program, nullptr, nullptr, argv, environ), 0);
  return pid;
}

// Kills a writer that should still be running; false when it had stopped by itself.
bool kill_write_loop(pid_t pid) {
  kill(pid, SIGKILL);
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFSIGNALED(status);
}

}  // namespace

TEST(StagedFile, CreatesAndReplacesWithoutLeavingAStage) {
  ScopedTempDir dir;
  for (const std::string& text : {std::string("first version"), std::string("second, longer version"), std::string()}) {
    write_ok("save.sav", bytes_of(text));
    EXPECT_EQ(read_file_bytes("save.sav"), bytes_of(text));
    EXPECT_EQ(file_names_in(dir.path), std::vector<std::string>{"save.sav"});
  }
  write_ok((dir.path / "absolute.sav").string(), bytes_of("x"));
  EXPECT_EQ(read_file_bytes("absolute.sav"), bytes_of("x"));
}

// Each write stages under a name of its own beside the target; a name that the
// suffix would push past the file-name limit is cut short in the stage only.
TEST(StagedFile, EveryWriteStagesUnderANewNameBesideTheTarget) {
  ScopedTempDir dir;
  fs::create_directory("saves");
  const QVStagedWriteResult first = qv_write_staged_file("saves/game.sav", "1", 1);
  const QVStagedWriteResult second = qv_write_staged_file("saves/game.sav", "2", 1);
  for (const QVStagedWriteResult* result : {&first, &second}) {
    EXPECT_EQ(result->failed_step, QVStagedStep::none);
    EXPECT_EQ(result->stage_path.rfind("saves/game.sav.tmp-", 0), 0u) << result->stage_path;
    EXPECT_EQ(result->stage_path.size(), std::string("saves/game.sav.tmp-").size() + 6);
  }
  EXPECT_NE(first.stage_path, second.stage_path);

  const std::string longest(NAME_MAX, 'n');
  const QVStagedWriteResult cut = qv_write_staged_file("saves/" + longest, "3", 1);
  EXPECT_EQ(cut.failed_step, QVStagedStep::none) << "errno " << cut.error;
  EXPECT_EQ(fs::path(cut.stage_path).filename().string().size(), size_t{NAME_MAX});
  EXPECT_EQ(read_file_bytes("saves/" + longest), bytes_of("3"));
  EXPECT_EQ(file_names_in("saves"), (std::vector<std::string>{"game.sav", longest}));
}

// A link planted where the stage used to be named never redirects the write to
// the file behind it.
TEST(StagedFile, APlantedLinkIsNeverFollowed) {
  ScopedTempDir dir;
  fs::create_directories("outside");
  fs::create_directories("saves");
  write_file_bytes("outside/victim.txt", bytes_of("victim"));
  fs::create_symlink("../outside/victim.txt", "saves/game.sav.tmp-v1");
  write_ok("saves/game.sav", bytes_of("progress"));
  EXPECT_EQ(read_file_bytes("outside/victim.txt"), bytes_of("victim"));
  EXPECT_EQ(read_file_bytes("saves/game.sav"), bytes_of("progress"));
  EXPECT_TRUE(fs::is_symlink("saves/game.sav.tmp-v1"));
}

TEST(StagedFile, MissingFolderFailsAtTheStage) {
  ScopedTempDir dir;
  const QVStagedWriteResult result = qv_write_staged_file("missing/save.sav", "data", 4);
  EXPECT_EQ(result.failed_step, QVStagedStep::open_stage);
  EXPECT_EQ(result.error, ENOENT);
  EXPECT_EQ(result.bytes_written, 0u);
}

// The probe makes a stage where a write would and leaves nothing behind; where
// no stage can be made it says why, as the write's first step would.
TEST(StagedFile, AProbeTellsWhetherAStageCanBeMade) {
  ScopedTempDir dir;
  write_file_bytes("save.sav", bytes_of("kept"));
  EXPECT_EQ(qv_probe_stage_file("save.sav"), 0);
  EXPECT_EQ(file_names_in(dir.path), std::vector<std::string>{"save.sav"});
  EXPECT_EQ(read_file_bytes("save.sav"), bytes_of("kept"));
  EXPECT_EQ(qv_probe_stage_file("missing/save.sav"), ENOENT);
}

TEST(StagedFile, FailedReplaceKeepsTheTargetAndRemovesTheStage) {
  ScopedTempDir dir;
  fs::create_directories("target.sav/inside");
  const QVStagedWriteResult result = qv_write_staged_file("target.sav", "data", 4);
  EXPECT_EQ(result.failed_step, QVStagedStep::rename);
  EXPECT_NE(result.error, 0);
  EXPECT_EQ(result.bytes_written, 4u);
  EXPECT_TRUE(fs::is_directory("target.sav/inside"));
  EXPECT_EQ(file_names_in(dir.path), std::vector<std::string>{"target.sav"});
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
  EXPECT_EQ(file_names_in(dir.path), std::vector<std::string>{"save.sav"});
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
    const pid_t pid = start_write_loop(target);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ASSERT_TRUE(kill_write_loop(pid)) << "the writer stopped by itself in run " << run;

    const std::vector<uint8_t> now = read_file_bytes(target);
    const bool first = now == contents[0];
    ASSERT_TRUE(first || now == contents[1]) << "run " << run << ": " << now.size() << " bytes of neither version";
    seen[first ? 0 : 1]++;
  }
  EXPECT_GT(seen[1], 0) << "the writer never replaced the file";
  // What the killed writes left behind goes, once old enough; the target stays.
  for (const auto& entry : fs::directory_iterator(dir.path)) date_back(entry.path());
  qv_remove_leftover_stage_files(target);
  EXPECT_EQ(file_names_in(dir.path), std::vector<std::string>{"save.sav"});
}

// Only the old stage names of the file itself go: not another file's stages,
// nor names of another length or with other characters, nor a folder so named,
// nor a stage written a moment ago, which another instance's write may own.
TEST(StagedFile, LeftoverStagesOfOneFileAreRemoved) {
  ScopedTempDir dir;
  for (const char* name : {"game.sav.tmp-Ab3xZ9", "game.sav.tmp-000000", "game.sav", "game.state1.tmp-Ab3xZ9",
                           "other.sav.tmp-Ab3xZ9", "game.sav.tmp-Ab3xZ", "game.sav.tmp-Ab3xZ90", "game.sav.tmp-Ab3x-9"}) {
    write_file_bytes(name, bytes_of("x"));
    date_back(name);
  }
  fs::create_directory("game.sav.tmp-folder");
  date_back("game.sav.tmp-folder");
  write_file_bytes("game.sav.tmp-Live01", bytes_of("x"));
  EXPECT_EQ(qv_remove_leftover_stage_files("game.sav"), 2u);
  EXPECT_EQ(file_names_in(dir.path),
            (std::vector<std::string>{"game.sav", "game.sav.tmp-Ab3x-9", "game.sav.tmp-Ab3xZ", "game.sav.tmp-Ab3xZ90",
                                      "game.sav.tmp-Live01", "game.sav.tmp-folder", "game.state1.tmp-Ab3xZ9",
                                      "other.sav.tmp-Ab3xZ9"}));
}

// Two processes saving one file at once (two instances of the program) never
// fail each other's writes, and the file is one whole version all along.
TEST(StagedFile, TwoWritersAtOnceLeaveOneWholeVersion) {
  ScopedTempDir dir;
  const std::vector<uint8_t> contents[2] = {staged_write_content(0), staged_write_content(1)};
  const std::string target = (dir.path / "save.sav").string();
  write_ok(target, contents[0]);

  const pid_t writers[2] = {start_write_loop(target), start_write_loop(target)};
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  int reads = 0;
  bool whole = true;
  while (whole && std::chrono::steady_clock::now() < end) {
    const std::vector<uint8_t> now = read_file_bytes(target);
    whole = now == contents[0] || now == contents[1];
    ++reads;
  }
  const bool first_ran = kill_write_loop(writers[0]);
  const bool second_ran = kill_write_loop(writers[1]);
  EXPECT_TRUE(whole) << "read " << reads << " held neither version";
  EXPECT_TRUE(first_ran && second_ran) << "a writer's save failed";
}
