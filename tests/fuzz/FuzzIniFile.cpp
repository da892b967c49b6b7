// "options.ini": any text parses; a key written into the document reads back as
// written, also after the document went through its text; the reader never gives more
// than 63 characters.
#include "FuzzSupport.h"

#include "platform/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::IniFile ini;
  ini.parse(text);
  std::string value;
  ini.get("Options", "SoundVolume", value);
  ini.get("Options", "Video Mode", value);

  ini.set("Options", "SoundVolume", "42");
  FZ_CHECK(ini.get("Options", "SoundVolume", value) && value == "42");
  platform::IniFile again;
  again.parse(ini.text());
  FZ_CHECK(again.get("Options", "SoundVolume", value) && value == "42");

  static const std::string path = [] {
    fz::quietLog();
    return fz::scratchFile("options.ini");
  }();
  fz::writeBytes(path, data, size);
  const std::string got = platform::getProfileString("Options", "Video Mode", "", 64, path);
  FZ_CHECK(got.size() <= 63);
  FZ_CHECK(platform::writeProfileString("Options", "CurSave", "3", path));
  FZ_CHECK(platform::getProfileString("Options", "CurSave", "", 64, path) == "3");
  return 0;
}
