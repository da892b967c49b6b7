/*
 * Implements the option store: text values looked up by key, a separate table of variables that
 * the constructor seeds, and the built-in settings that setDefaults writes.
 */
#include "app/Options.h"

#include "platform/Platform.h"

COptions::COptions() { vars["CUR_LOC"] = std::string(1, '\x01'); }
COptions::~COptions() = default;

bool COptions::has(const std::string& key) const { return options.count(key) != 0; }
// Looking up a key that is not there adds an empty entry, after which has() finds it.
OptionValue& COptions::operator[](const std::string& key) { return options[key]; }

void COptions::loadConfig(const std::string&) {}

void COptions::setDefaults() {
  static const char* const defaults[][2] = {
      {"Allow NVPerfHUD", "No"},   {"Anti aliasing", "None"},
      {"CurSave", "-1"},           {"Floating-point mode", "Fastest"},
      {"Full Screen", "Yes"},      {"MusicVolume", "80"},
      {"RenderSubsystem", "Direct3D8 Rendering Subsystem"},
      {"Rendering Device", "Auto"}, {"SoundVolume", "80"},
      {"VSync", "Yes"},            {"Video Mode", "1024 x 768 @ 32-bit colour"}};
  // Replaces the entries of these keys only; other keys keep theirs.
  for (const auto& d : defaults) options[d[0]] = OptionValue{d[1], 1};
}

bool COptions::loadOption(const std::string&) { return false; }
void COptions::loadOptions() {}
bool COptions::saveOption(const std::string&) { return true; }
void COptions::saveOptions() {}
std::string COptions::getUserFolder() { return platform::appDataFolder(); }
