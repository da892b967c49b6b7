#include "platform/RegularFile.h"

#include "base/Log.h"
#include "platform/Platform.h"

#include <OgreLogManager.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

const char* kindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

void refuse(const std::string& path, mode_t mode) {
  const std::string line = "\nERROR: [" + path + "] is " + kindOf(mode) + ", not a file: it is not read";
  printLog("%s", line.c_str());
  // Before the engine's log exists (the start reads "loc.cfg" first) the line goes to the
  // terminal, unless the log's own console output already took it there.
  if (!Ogre::LogManager::getSingletonPtr() && !logConsole()) consoleWrite(line + "\n");
}

}  // namespace

FileCheck checkRegularFile(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return FileCheck::Missing;
  if (S_ISREG(st.st_mode)) return FileCheck::Regular;
  refuse(path, st.st_mode);
  return FileCheck::Refused;
}

int openRegularFile(const std::string& path) {
  switch (checkRegularFile(path)) {
    case FileCheck::Missing:
      errno = ENOENT;
      return -1;
    case FileCheck::Refused:
      errno = EINVAL;
      return -1;
    case FileCheck::Regular:
      break;
  }
  // Without O_NONBLOCK a FIFO put in the file's place since the check would block here.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    refuse(path, st.st_mode);
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

}  // namespace platform
