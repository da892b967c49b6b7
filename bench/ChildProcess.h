// Runs a part of a benchmark in a child process of its own (the engine starts once in a
// process): the child runs `body` and ends, leaving the engine to the end of its process; the
// parent gets what `body` returned, and the child's resource use in `used` when given.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace bench {

inline std::string runInChild(const std::function<std::string()>& body, rusage* used = nullptr) {
  int fds[2];
  if (pipe(fds) != 0) return "";
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    const std::string out = body();
    if (write(fds[1], out.data(), out.size()) < 0) _exit(2);
    _exit(0);
  }
  close(fds[1]);
  std::string out;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  rusage ignored{};
  wait4(child, &status, 0, used ? used : &ignored);
  return out;
}

}  // namespace bench
