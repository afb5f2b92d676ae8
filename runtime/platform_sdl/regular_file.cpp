#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a special file";
}

}  // namespace

QVFile open_regular_file(const std::string& path, std::string* refusal) {
  refusal->clear();
  // Opening a FIFO without O_NONBLOCK waits for a writer; on a regular file the
  // flag changes nothing.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info;
  const bool known = ::fstat(fd, &info) == 0;
  if (!known || !S_ISREG(info.st_mode)) {
    if (known) *refusal = kind_of(info.st_mode);
    ::close(fd);
    return nullptr;
  }
  QVFile file(::fdopen(fd, "rb"));
  if (!file) ::close(fd);
  return file;
}
