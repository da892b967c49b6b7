/*
 * Gives the fuzz targets one temporary folder and one Ogre root per process, each built on first
 * use and kept in a function-local static for later inputs.
 */
#include "FuzzSupport.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreRoot.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fz {

const std::string& scratch() {
  static const std::string path = [] {
    char name[] = "/tmp/kro-fuzz-XXXXXX";
    if (!mkdtemp(name)) throw std::runtime_error("no scratch folder");
    std::string p = name;
    // atexit takes a plain function pointer, so the handler can't capture p, and path is destroyed
    // before it runs. This copy, constructed before the registration, outlives the handler.
    static std::string removeAtExit;
    removeAtExit = p;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(removeAtExit, ec);
    });
    return p;
  }();
  return path;
}

std::string scratchFile(const std::string& name) { return scratch() + "/" + name; }

void writeBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  // Opening with "wb" already emptied the file, so size 0 with null data leaves it empty.
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

void quietLog() {
  if (Ogre::LogManager::getSingletonPtr()) return;
  auto* lm = new Ogre::LogManager();
  lm->createLog("fuzz.log", true, false, true);
}

Ogre::Root& bareRoot() {
  static Ogre::Root* root = [] {
    // Must come before Root, which creates its own log manager when none exists.
    quietLog();
    auto* r = new Ogre::Root("", "", "");
    new Ogre::DefaultHardwareBufferManager();
    Ogre::MaterialManager::getSingleton().initialise();
    return r;
  }();
  return *root;
}

}  // namespace fz
