/*
 * Decides which plug-in list suits this system by reading the list with Ogre's own parser and
 * looking for each named library on disk. choosePluginsConfig() tests the wanted list first and
 * turns to the one beside the binary only when that test fails.
 */
#include "platform/PluginsConfig.h"

#include "platform/Platform.h"
#include "platform/RegularFile.h"

#include <OgreConfigFile.h>
#include <OgreException.h>
#include <OgreString.h>

#include <unistd.h>

#include <vector>

namespace platform {

namespace {

// Gives "" when the link cannot be read. readlink adds no terminating zero, so the string is built
// from the returned length.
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
  Ogre::ConfigFile config;
  if (checkRegularFile(file) != FileCheck::Regular) return false;  // a FIFO would block the read
  try {
    config.loadDirect(file, "=", true);
  } catch (const Ogre::Exception&) {
    return false;  // missing or unreadable
  }
  std::string folder = ".";
  std::vector<std::string> plugins;
  // Keys under a section heading count as well.
  for (const auto& section : config.getSettingsBySection()) {
    for (const auto& setting : section.second) {
      // A later PluginFolder replaces an earlier one, and the last one applies to all plug-ins.
      if (setting.first == "PluginFolder") folder = setting.second;
      if (setting.first == "Plugin") plugins.push_back(setting.second);
    }
  }
  if (plugins.empty()) return false;
  if (folder.empty()) folder = ".";
  for (std::string name : plugins) {
    // "Plugin_X" is looked for as "Plugin_X.so"; a name that already ends so stays.
    if (!Ogre::StringUtil::endsWith(name, ".so", false)) name += ".so";
    if (!fileExists(folder + "/" + name)) return false;
  }
  return true;
}

std::string choosePluginsConfig(const std::string& wanted, std::string& why) {
  why.clear();
  if (pluginsConfigUsable(wanted)) return wanted;
  std::string own = binaryFolder() + "/plugins.cfg";
  // This list is only checked for existence, not for its plug-ins.
  if (!binaryFolder().empty() && fileExists(own)) {
    why = "\nWARNING: [" + wanted + "] names plug-ins that this system does not have; using [" + own + "]";
    return own;
  }
  return wanted;
}

}  // namespace platform
