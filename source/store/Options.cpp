#include "store/Options.h"

#include "base/Log.h"
#include "base/Text.h"
#include "platform/AtomicFile.h"
#include "platform/IniFile.h"
#include "platform/Platform.h"
#include "platform/RegularFile.h"

#include <OgreConfigFile.h>
#include <OgreException.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

namespace {

const char kOptionsFile[] = "options.ini";
const char kOptionsSection[] = "Options";
const char kMakerFolder[] = "Tallbird Works";
const char kDefaultProduct[] = "Ashgrove Vessiks - Orvelin Draum";
// The reader's buffer: at most 63 characters of a value come back.
const std::size_t kValueBuffer = 64;

struct Default {
  const char* key;
  const char* value;
};

// In key order, which is also the order of "options.ini".
const Default kDefaults[] = {
    {"Allow NVPerfHUD", "No"},
    {"Anti aliasing", "None"},
    {"CurSave", "-1"},
    {"Floating-point mode", "Fastest"},
    {"Full Screen", "Yes"},
    {"MusicVolume", "80"},
    {"RenderSubsystem", "Direct3D8 Rendering Subsystem"},
    {"Rendering Device", "Auto"},
    {"SoundVolume", "80"},
    {"VSync", "Yes"},
    {"Video Mode", "1024 x 768 @ 32-bit colour"},
};

void makeFolders(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
}

bool usableFolderName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// The value of `key` as the private-profile reader gives it, cut to 63 characters.
bool readOption(const platform::IniFile& ini, const std::string& key, std::string& value) {
  std::string v;
  if (!ini.get(kOptionsSection, key, v)) return false;
  if (v.size() > kValueBuffer - 1) v.resize(kValueBuffer - 1);
  if (v.empty()) return false;
  value = v;
  return true;
}

}  // namespace

COptions::COptions() { vars["CUR_LOC"] = std::string(1, '\x01'); }

COptions::~COptions() = default;

bool COptions::has(const std::string& key) const { return options.count(key) != 0; }

OptionValue& COptions::operator[](const std::string& key) { return options[key]; }

void COptions::loadConfig(const std::string& fileName) {
  options.clear();
  Ogre::ConfigFile cf;
  // A name that is no regular file (logged) counts as a missing file.
  if (platform::checkRegularFile(fileName) != platform::FileCheck::Regular) return;
  try {
    cf.load(fileName, "\t:=", true);
  } catch (const Ogre::FileNotFoundException&) {
    return;
  } catch (const Ogre::Exception& e) {
    printLog("\nERROR: Can't read configuration file %s: %s\n", fileName.c_str(), e.getDescription().c_str());
    return;
  }
  for (const auto& section : cf.getSettingsBySection())
    for (const auto& kv : section.second) options[kv.first] = OptionValue{kv.second, 0};
}

void COptions::setDefaults() {
  for (const Default& d : kDefaults) options[d.key] = OptionValue{d.value, 1};
}

bool COptions::loadOption(const std::string& key) {
  platform::IniFile ini;
  ini.load(getFullName(kOptionsFile, true));
  std::string value;
  if (!readOption(ini, key, value)) return false;
  options[key] = OptionValue{value, 1};
  return true;
}

void COptions::loadOptions() {
  // One read of the file serves every key.
  platform::IniFile ini;
  platform::ReadFailure failure = platform::ReadFailure::None;
  ini.load(getFullName(kOptionsFile, true), &failure);
  // A file too large to be read (logged) is the player's all the same: it is kept under
  // another name, and the defaults written back at the start make a new one. (Left in
  // place, as when it cannot be moved, it is never written over: a write reads it first.)
  std::string movedTo;
  if (failure == platform::ReadFailure::TooLarge && moveAsideUserFile(kOptionsFile, movedTo))
    printLog("\nThe damaged options file %s is kept as %s", kOptionsFile, movedTo.c_str());
  for (auto& kv : options) {
    std::string value;
    if (kv.second.persist == 1 && readOption(ini, kv.first, value)) kv.second.text = value;
  }
}

bool COptions::saveOption(const std::string& key) {
  const std::string path = getFullName(kOptionsFile, true);
  std::string error;
  if (!platform::writeProfileString(kOptionsSection, key, options[key].text, path, &error)) {
    printLog("\nERROR: Can't write option [%s] to %s: %s\n", key.c_str(), path.c_str(), error.c_str());
    return false;
  }
  return true;
}

bool COptions::saveOptions() {
  // The keys go into the document one at a time, in key order, and the file is
  // written once.
  const std::string path = getFullName(kOptionsFile, true);
  platform::IniFile ini;
  std::string error = "cannot read " + path;
  bool ok = ini.load(path);
  if (ok) {
    for (const auto& kv : options)
      if (kv.second.persist == 1) ini.set(kOptionsSection, kv.first, kv.second.text);
    ok = ini.save(path, &error);
  }
  if (!ok) printLog("\nERROR: Can't write options to %s: %s\n", path.c_str(), error.c_str());
  return ok;
}

std::string COptions::getUserFolder() {
  const std::string appData = platform::appDataFolder();
  makeFolders(appData);
  std::string product = kDefaultProduct;
  auto it = options.find("opt_name");
  if (it != options.end()) {
    if (usableFolderName(it->second.text)) {
      product = it->second.text;
    } else if (!m_badNameReported || m_reportedBadName != it->second.text) {
      m_badNameReported = true;
      m_reportedBadName = it->second.text;
      printLog("\nWARNING: Option opt_name [%s] can't name the user folder; using [%s]\n",
               it->second.text.c_str(), kDefaultProduct);
    }
  }
  return appData + "/" + kMakerFolder + "/" + product;
}

std::string COptions::getFullName(const std::string& name, bool create) {
  const std::string folder = getUserFolder();
  if (create) makeFolders(folder);
  const std::string result = folder + "/" + name;
  printLog("\ngetFullName: %s", result.c_str());
  return result;
}

int COptions::removeInterruptedWrites() {
  const std::string folder = getUserFolder();
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  if (error) return 0;
  // The names first, then the removals: the folder is not changed while it is read.
  std::vector<std::string> left;
  for (const auto end = std::filesystem::directory_iterator(); it != end; it.increment(error)) {
    if (error) break;
    const std::string name = it->path().filename().string();
    const long writer = platform::temporaryFileWriter(name);
    if (writer == 0) continue;
    // A writer that still runs (another copy of the game on this folder) finishes its file;
    // this process has written nothing yet, so a name of its own is an older one's.
    if (writer != ::getpid() && (::kill(static_cast<pid_t>(writer), 0) == 0 || errno == EPERM)) continue;
    left.push_back(name);
  }
  int removed = 0;
  for (const std::string& name : left) {
    const std::string path = folder + "/" + name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::unlink(path.c_str()) == 0) {
      ++removed;
      printLog("\nWARNING: Removed [%s] from the user folder: a write that did not finish left it\n", name.c_str());
    } else {
      printLog("\nWARNING: Can't remove [%s], left in the user folder by a write that did not finish\n", name.c_str());
    }
  }
  return removed;
}

bool COptions::getVar(const std::string& key, std::string& value) const {
  auto it = vars.find(key);
  if (it == vars.end()) return false;
  value = it->second;
  return true;
}

int COptions::getVarI(const std::string& key) const {
  auto it = vars.find(key);
  return it == vars.end() ? 0 : textToInt(it->second);
}

void COptions::setVar(const std::string& key, const std::string& value) { vars[key] = value; }

void COptions::setVarI(const std::string& key, int value) { vars[key] = intToText(value); }
