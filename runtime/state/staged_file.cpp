#include "state/staged_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

constexpr char kStageMark[] = ".tmp-";
constexpr char kLetters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr size_t kRandomLetters = 6;
constexpr size_t kStageSuffixLength = sizeof(kStageMark) - 1 + kRandomLetters;
constexpr int kStageAttempts = 100;  // names already taken before giving up
// A stage younger than this may belong to a write still in progress (another
// instance saving into the same folder); an older one was left by a killed write.
constexpr auto kLeftoverAge = std::chrono::minutes(1);

QVStagedWriteResult outcome(QVStagedStep step, int error, size_t written, std::string stage) {
  return QVStagedWriteResult{step, error, written, std::move(stage)};
}

// Writes the whole buffer, resuming after partial writes and interruptions.
// Returns the bytes written; on a shortfall errno tells why.
size_t write_all(int fd, const void* data, size_t length) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  size_t written = 0;
  while (written < length) {
    const ssize_t n = ::write(fd, bytes + written, length - written);
    if (n > 0) {
      written += static_cast<size_t>(n);
    } else if (n == 0) {
      errno = EIO;
      break;
    } else if (errno != EINTR) {
      break;
    }
  }
  return written;
}

std::string folder_of(const std::string& path) {
  const std::string parent = fs::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

int sync_folder(const std::string& path) {
  const int fd = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

// The start of every stage name for the target: its file name, cut so that the
// suffix still fits the folder's limit on names.
std::string stage_stem(const std::string& path) {
  const long limit = ::pathconf(folder_of(path).c_str(), _PC_NAME_MAX);
  const size_t longest = limit > 0 ? static_cast<size_t>(limit) : NAME_MAX;
  const fs::path target(path);
  std::string name = target.filename().string();
  if (name.size() + kStageSuffixLength > longest) {
    name.resize(longest > kStageSuffixLength ? longest - kStageSuffixLength : 0);
  }
  return (target.parent_path() / (name + kStageMark)).string();
}

// Creates a stage file of a new name, exclusively and not through a link; -1
// with errno when none could be made.
int create_stage(const std::string& path, std::string* stage) {
  std::random_device random;
  std::uniform_int_distribution<size_t> letter(0, sizeof(kLetters) - 2);
  const std::string stem = stage_stem(path);
  for (int attempt = 0; attempt < kStageAttempts; ++attempt) {
    *stage = stem;
    for (size_t i = 0; i < kRandomLetters; ++i) *stage += kLetters[letter(random)];
    const int fd = ::open(stage->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Whether a file name is one of the stage names that `stage_stem` starts.
bool is_stage_name(const std::string& name, const std::string& stem_name) {
  if (name.size() != stem_name.size() + kRandomLetters || name.compare(0, stem_name.size(), stem_name) != 0) {
    return false;
  }
  return name.find_first_not_of(kLetters, stem_name.size()) == std::string::npos;
}

// Whether a stage file was last written long enough ago that no write owns it.
bool is_left_over(const fs::directory_entry& entry) {
  std::error_code error;
  const fs::file_time_type written = entry.last_write_time(error);
  return !error && written < fs::file_time_type::clock::now() - kLeftoverAge;
}

}  // namespace

QVStagedWriteResult qv_write_staged_file(const std::string& path, const void* data, size_t length) {
  std::string stage;
  const int fd = create_stage(path, &stage);
  if (fd < 0) return outcome(QVStagedStep::open_stage, errno, 0, std::move(stage));

  const size_t written = write_all(fd, data, length);
  QVStagedStep failed = QVStagedStep::none;
  int error = 0;
  if (written != length) {
    failed = QVStagedStep::write;
    error = errno;
  } else if (::fsync(fd) != 0) {
    failed = QVStagedStep::sync;
    error = errno;
  }
  // A failed close can mean lost data on some file systems, so it counts too.
  if (::close(fd) != 0 && failed == QVStagedStep::none) {
    failed = QVStagedStep::close;
    error = errno;
  }
  if (failed == QVStagedStep::none && std::rename(stage.c_str(), path.c_str()) != 0) {
    failed = QVStagedStep::rename;
    error = errno;
  }
  if (failed != QVStagedStep::none) {
    ::unlink(stage.c_str());
    return outcome(failed, error, written, std::move(stage));
  }
  if (const int folder_error = sync_folder(path)) {
    return outcome(QVStagedStep::sync_folder, folder_error, written, std::move(stage));
  }
  return outcome(QVStagedStep::none, 0, written, std::move(stage));
}

int qv_probe_stage_file(const std::string& path) {
  std::string stage;
  const int fd = create_stage(path, &stage);
  if (fd < 0) return errno;
  ::close(fd);
  ::unlink(stage.c_str());
  return 0;
}

size_t qv_remove_leftover_stage_files(const std::string& path) {
  const std::string stem_name = fs::path(stage_stem(path)).filename().string();
  std::error_code error;
  size_t removed = 0;
  for (fs::directory_iterator entry(folder_of(path), error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    std::error_code ignored;
    if (is_stage_name(name, stem_name) && entry->symlink_status(ignored).type() == fs::file_type::regular &&
        is_left_over(*entry) && ::unlink(entry->path().c_str()) == 0) {
      ++removed;
    }
  }
  return removed;
}
