// "loc.cfg" and "options.ini" through the option store as start-up reads them: the
// configuration file, the defaults, then the options file over them.
#include "FuzzSupport.h"

#include "store/Options.h"
#include "base/Text.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static COptions* options = [] {
    fz::quietLog();
    setenv("XDG_DATA_HOME", fz::scratch().c_str(), 1);
    return new COptions();
  }();
  // The first byte chooses which file gets the input; the other one is left out.
  const bool asConfig = size == 0 || (data[0] & 1) == 0;
  const std::string cfg = fz::scratchFile("loc.cfg");
  if (asConfig) {
    fz::writeBytes(cfg, data, size);
  } else {
    std::remove(cfg.c_str());
  }
  options->loadConfig(cfg);
  // A folder name from the file must not lead the user folder out of its place.
  const std::string folder = options->getUserFolder();
  FZ_CHECK(folder.compare(0, fz::scratch().size(), fz::scratch()) == 0);
  FZ_CHECK(folder.find("/../") == std::string::npos);
  const std::string ini = options->getFullName("options.ini", true);
  if (asConfig) {
    std::remove(ini.c_str());
  } else {
    fz::writeBytes(ini, data, size);
  }
  options->setDefaults();
  options->loadOptions();
  for (const char* key : {"Full Screen", "SoundVolume", "Video Mode", "CurSave"}) {
    FZ_CHECK(options->has(key));
    FZ_CHECK(!(*options)[key].text.empty());
    FZ_CHECK((*options)[key].text.size() <= 63);
    FZ_CHECK((*options)[key].persist == 1);
  }
  textToInt((*options)["SoundVolume"].text);
  return 0;
}
