// The Ogg duration scan over any file in the resources: it ends, whatever the pages hold.
#include "FuzzSupport.h"

#include "sound/SfxCore.h"

#include <OgreResourceGroupManager.h>

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = [] {
    fz::bareRoot();
    const std::string folder = fz::scratchFile("res");
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/fuzz_voice.ogg";
    fz::writeBytes(file, nullptr, 0);
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(folder, "FileSystem", "General");
    return file;
  }();
  fz::writeBytes(path, data, size);
  sfxCore.getSoundDuration("fuzz_voice");
  return 0;
}
