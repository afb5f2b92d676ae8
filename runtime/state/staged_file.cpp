#include "state/staged_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace {

QVStagedWriteResult outcome(QVStagedStep step, int error, size_t written) {
  return QVStagedWriteResult{step, error, written};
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
  const std::string parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

int sync_folder(const std::string& path) {
  const int fd = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

}  // namespace

std::string qv_staged_path(const std::string& path) { return path + ".tmp-v1"; }

QVStagedWriteResult qv_write_staged_file(const std::string& path, const void* data, size_t length) {
  const std::string stage = qv_staged_path(path);
  const int fd = ::open(stage.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return outcome(QVStagedStep::open_stage, errno, 0);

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
    return outcome(failed, error, written);
  }
  if (const int folder_error = sync_folder(path)) return outcome(QVStagedStep::sync_folder, folder_error, written);
  return outcome(QVStagedStep::none, 0, written);
}
