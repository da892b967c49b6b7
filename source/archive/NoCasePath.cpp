#include "archive/NoCasePath.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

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

// The name in folder `dir` that equals `name` without regard to case, or "".
std::string matchInFolder(const std::string& dir, const std::string& name) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return "";
  std::string best;
  while (const dirent* e = ::readdir(d)) {
    if (::strcasecmp(e->d_name, name.c_str()) != 0) continue;
    if (best.empty() || best.compare(e->d_name) > 0) best = e->d_name;
  }
  ::closedir(d);
  return best;
}

std::string join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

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

  while (pos <= p.size()) {
    size_t next = p.find('/', pos);
    if (next == std::string::npos) next = p.size();
    std::string part = p.substr(pos, next - pos);
    pos = next + 1;
    if (part.empty() || part == ".") continue;
    std::string candidate = join(current, part);
    if (part == ".." || present(candidate)) {
      current = candidate;
      continue;
    }
    std::string match = matchInFolder(current, part);
    if (match.empty()) return "";
    current = join(current, match);
  }
  if (current.empty()) return ".";
  return current;
}

}  // namespace nocase
