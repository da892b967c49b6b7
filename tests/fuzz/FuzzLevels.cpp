// ".lvl" level caches as the sound core reads them through the resources: any file
// gives an envelope or none; the level at any time, for a looping or a single voice,
// comes back in 0 to 1 and at once.
#include "FuzzSupport.h"

#include "sound/SfxCore.h"
#include "sound/SoundLevels.h"

#include <OgreResourceGroupManager.h>

#include <cmath>
#include <cstring>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = [] {
    fz::bareRoot();
    const std::string folder = fz::scratchFile("res");
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/10512.ogg.lvl";
    fz::writeBytes(file, nullptr, 0);
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(folder, "FileSystem", "General");
    return file;
  }();
  fz::writeBytes(path, data, size);
  SoundSlot& slot = soundSlots[1];
  std::strcpy(slot.fileName, "10512.ogg");
  slot.levels.clear();
  slot.levelsValid = 0;
  const bool loaded = loadSoundLevels(1);
  FZ_CHECK(loaded == (slot.levelsValid == 1));
  if (!loaded) {
    FZ_CHECK(slot.levels.empty());
    return 0;
  }
  for (int loop = 0; loop < 2; ++loop) {
    slot.loop = loop;
    for (float t : {-1.0f, 0.0f, 0.05f, 0.5f, 3.25f, 60.0f, 3600.0f, 1e9f}) {
      const float level = sfxCore.getSoundLevel(1, t);
      FZ_CHECK(std::isfinite(level));
      FZ_CHECK(level >= -0.01f && level <= 1.01f);
    }
  }
  slot.loop = 0;
  sfxCore.getSoundDuration("10512");
  return 0;
}
