#include "archive/NoCasePath.h"

#include "base/Log.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace nocase {

std::string slashes(std::string path) {
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

std::string lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

namespace {

bool present(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

std::string join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

bool isFolder(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The names in folder `dir` other than `name` that equal it without regard to case, in
// lexicographic order.
std::vector<std::string> twinsInFolder(const std::string& dir, const std::string& name) {
  std::vector<std::string> found;
  if (DIR* d = ::opendir(dir.empty() ? "." : dir.c_str())) {
    while (const dirent* e = ::readdir(d))
      if (::strcasecmp(e->d_name, name.c_str()) == 0 && name != e->d_name) found.push_back(e->d_name);
    ::closedir(d);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// A player's data copied twice can hold "Media" and "media" side by side, each with some of
// the files: every name that matches a part is tried in turn, depth first, until the whole
// path is there. Made-up trees of such twins could make that search take for ever, so it
// gives up after this many names.
const int kMaxNamesTried = 64;

struct Walk {
  const std::vector<std::string>& parts;
  int left = kMaxNamesTried;
  bool stopped = false;

  // The path of parts[i..] under `current`, or "" when none is there. (The depth is that
  // of the path, which is shorter than the system's longest.)
  std::string from(std::size_t i, const std::string& current) {
    if (i == parts.size()) return current;
    const std::string& part = parts[i];
    if (part == "..") return from(i + 1, join(current, part));
    // The name as it is written first (found even in a folder that cannot be listed); the
    // folder is read for its twins only when the rest of the path is not under that one.
    if (present(join(current, part))) {
      std::string found = tryName(i, current, part);
      if (!found.empty() || stopped) return found;
    }
    for (const std::string& name : twinsInFolder(current, part)) {
      std::string found = tryName(i, current, name);
      if (!found.empty() || stopped) return found;
    }
    return "";
  }

  // The path of parts[i..] with `name` for parts[i].
  std::string tryName(std::size_t i, const std::string& current, const std::string& name) {
    if (left == 0) {
      stopped = true;
      return "";
    }
    --left;
    const std::string candidate = join(current, name);
    if (i + 1 < parts.size() && !isFolder(candidate)) return "";
    return from(i + 1, candidate);
  }
};

}  // namespace

std::string find(const std::string& path, const std::string& base) {
  std::string p = slashes(path);
  if (p.empty()) return "";

  std::string current;
  size_t pos = 0;
  if (p[0] == '/') {
    current = "/";
    pos = 1;
  } else {
    current = base;
  }
  if (present(current.empty() ? std::string(".") : current) && present(join(current, p.substr(pos)))) {
    // The common case: the name is right as it stands.
    std::string exact = join(current, p.substr(pos));
    while (exact.size() > 1 && exact.back() == '/') exact.pop_back();
    return exact;
  }

  // A longer name cannot name a file, and it would make the walk below deep.
  if (p.size() >= PATH_MAX) return "";
  std::vector<std::string> parts;
  while (pos <= p.size()) {
    size_t next = p.find('/', pos);
    if (next == std::string::npos) next = p.size();
    std::string part = p.substr(pos, next - pos);
    pos = next + 1;
    if (part.empty() || part == ".") continue;
    parts.push_back(part);
  }
  if (parts.empty()) return current.empty() ? "." : current;
  Walk walk{parts};
  const std::string found = walk.from(0, current);
  if (walk.stopped)
    printLog(
        "\nWARNING: [%s]: the search for it in folders whose names differ only in letter case stopped after "
        "%d names",
        path.c_str(), kMaxNamesTried);
  return found;
}

}  // namespace nocase
