#include "state/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string not_a_file(mode_t mode) {
  const char* kind = S_ISDIR(mode)                    ? "a folder"
                     : S_ISFIFO(mode)                 ? "a FIFO"
                     : S_ISSOCK(mode)                 ? "a socket"
                     : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                      : "a special file";
  return std::string(kind) + ", not a file";
}

// Why nothing could be opened at the path: empty when nothing is there. A
// socket cannot be opened at all, so its status tells what it is.
std::string open_failure(const std::string& path, int error) {
  struct stat info;
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return not_a_file(info.st_mode);
  if (error == ENOENT || error == ENOTDIR) return {};
  return std::strerror(error);
}

}  // namespace

QVFile open_regular_file(const std::string& path, std::string* refusal) {
  refusal->clear();
  // Opening a FIFO without O_NONBLOCK waits for a writer; on a regular file the
  // flag changes nothing.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    *refusal = open_failure(path, errno);
    return nullptr;
  }
  struct stat info;
  if (::fstat(fd, &info) != 0) {
    *refusal = std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    *refusal = not_a_file(info.st_mode);
  } else if (QVFile file{::fdopen(fd, "rb")}) {
    return file;
  } else {
    *refusal = std::strerror(errno);
  }
  ::close(fd);
  return nullptr;
}
