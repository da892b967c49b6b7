#include "platform/AtomicFile.h"

#include "platform/RegularFile.h"

#include "base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <mutex>
#include <set>
#include <tuple>

namespace platform {

namespace {

bool writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

const char kTemporaryMark[] = ".tmp-";

bool fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

// A file too large to read is told once in the run: one left in place (it could not be moved
// aside) is met again at every read of it. Another file under the name, or the same one
// changed, is told again.
bool firstRefusalOf(const std::string& path, const struct stat& st) {
  using Key = std::tuple<std::string, dev_t, ino_t, off_t, long long>;
  static std::mutex lock;
  static std::set<Key> told;
  const long long modified = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  std::lock_guard<std::mutex> hold(lock);
  return told.emplace(path, st.st_dev, st.st_ino, st.st_size, modified).second;
}

}  // namespace

bool replaceFile(const std::string& path, const std::string& bytes, std::string* error) {
  static unsigned counter = 0;
  std::string tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    std::string::size_type slash = path.rfind('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    tmp = folder + "." + base + kTemporaryMark + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) return fail(error, "cannot create " + tmp);
  }
  if (fd < 0) return fail(error, "cannot create a temporary file next to " + path);

  // The data reaches the disk before the name does: after a crash the file is either
  // the old one or the new one, never a half-written one. (The folder is not flushed:
  // losing the rename only brings back the old file.)
  if (!writeAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) {
    int saved = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    errno = saved;
    return fail(error, "cannot write " + tmp);
  }
  if (::close(fd) != 0) {
    int saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    return fail(error, "cannot write " + tmp);
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    return fail(error, "cannot replace " + path);
  }
  return true;
}

long temporaryFileWriter(const std::string& fileName) {
  // "." + name + ".tmp-" + process + "-" + number, the name not empty: the last mark counts.
  const std::string::size_type mark = fileName.rfind(kTemporaryMark);
  if (fileName.size() < 2 || fileName[0] != '.' || mark == std::string::npos || mark < 2) return 0;
  const std::string numbers = fileName.substr(mark + sizeof kTemporaryMark - 1);
  const std::string::size_type dash = numbers.find('-');
  // Both numbers as the writer prints them: decimal, a process id and an unsigned counter.
  auto digits = [](const std::string& text) {
    return !text.empty() && text.size() <= 10 && text.find_first_not_of("0123456789") == std::string::npos;
  };
  if (dash == std::string::npos || !digits(numbers.substr(0, dash)) || !digits(numbers.substr(dash + 1))) return 0;
  const long long process = std::stoll(numbers.substr(0, dash));
  return process > 0 && process <= std::numeric_limits<pid_t>::max() ? static_cast<long>(process) : 0;
}

bool readWholeFile(const std::string& path, std::string& bytes, std::size_t limit, ReadFailure* failure) {
  struct stat st {};
  auto fail = [&](int fd, ReadFailure why) {
    if (fd >= 0) ::close(fd);
    if (why == ReadFailure::TooLarge && firstRefusalOf(path, st))
      printLog("\nERROR: [%s] holds more than the %llu bytes it may hold: it is not read", path.c_str(),
               static_cast<unsigned long long>(limit));
    if (failure) *failure = why;
    return false;
  };
  // A name that is no regular file (logged) reads as a missing one.
  const int fd = openRegularFile(path);
  if (fd < 0)
    return fail(
        fd, (errno == ENOENT || errno == ENOTDIR || errno == EINVAL) ? ReadFailure::Missing : ReadFailure::Unreadable);
  if (::fstat(fd, &st) != 0) return fail(fd, ReadFailure::Unreadable);
  if (st.st_size > 0 && static_cast<unsigned long long>(st.st_size) > limit) return fail(fd, ReadFailure::TooLarge);
  std::string out;
  out.reserve(static_cast<size_t>(st.st_size));
  // The size told can be wrong (a file that grows while it is read, a kernel file that
  // tells 0): the reads themselves stop one byte past the limit.
  char buf[65536];
  for (;;) {
    const size_t room = limit - out.size();
    const ssize_t n = ::read(fd, buf, room < sizeof buf ? room + 1 : sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(fd, ReadFailure::Unreadable);
    }
    if (n == 0) break;
    if (static_cast<size_t>(n) > room) return fail(fd, ReadFailure::TooLarge);
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  bytes.swap(out);
  if (failure) *failure = ReadFailure::None;
  return true;
}

}  // namespace platform
