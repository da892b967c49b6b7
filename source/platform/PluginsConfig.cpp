#include "platform/PluginsConfig.h"

#include "platform/Platform.h"

#include <unistd.h>

#include <fstream>
#include <vector>

namespace platform {

namespace {

std::string trim(const std::string& s) {
  const char* ws = " \t\r\n";
  size_t b = s.find_first_not_of(ws);
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

std::string binaryFolder() {
  std::vector<char> buf(4096);
  ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return "";
  std::string path(buf.data(), static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

}  // namespace

bool pluginsConfigUsable(const std::string& file) {
  std::ifstream in(file);
  if (!in) return false;
  std::string folder = ".";
  std::vector<std::string> plugins;
  std::string line;
  while (std::getline(in, line)) {
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
    if (key == "PluginFolder") folder = value;
    if (key == "Plugin") plugins.push_back(value);
  }
  if (plugins.empty()) return false;
  if (folder.empty()) folder = ".";
  for (const auto& p : plugins) {
    std::string name = p;
    if (name.size() < 3 || name.compare(name.size() - 3, 3, ".so") != 0) name += ".so";
    if (!fileExists(folder + "/" + name)) return false;
  }
  return true;
}

std::string choosePluginsConfig(const std::string& wanted, std::string& why) {
  why.clear();
  if (pluginsConfigUsable(wanted)) return wanted;
  std::string own = binaryFolder() + "/plugins.cfg";
  if (!binaryFolder().empty() && fileExists(own)) {
    why = "\nWARNING: [" + wanted + "] names plug-ins that this system does not have; using [" + own + "]";
    return own;
  }
  return wanted;
}

}  // namespace platform
