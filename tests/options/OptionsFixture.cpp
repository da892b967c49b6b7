/*
 * Gives each test a private XDG_DATA_HOME under its temporary folder and a capture on Ogre's
 * default log, then undoes both afterwards.
 */
#include "OptionsFixture.h"

#include <OgreLog.h>
#include <OgreLogManager.h>

#include <cstdlib>
#include <filesystem>

void OptionsFixture::SetUp() {
  if (!Ogre::LogManager::getSingletonPtr()) new Ogre::LogManager();
  if (!Ogre::LogManager::getSingleton().getDefaultLog())
    Ogre::LogManager::getSingleton().createLog("options-unit.log", true, false, true);
  Ogre::LogManager::getSingleton().getDefaultLog()->addListener(&log);
  const char* old = std::getenv("XDG_DATA_HOME");
  m_hadXdg = old != nullptr;
  // Copied before setenv below, which may invalidate the pointer getenv returned.
  if (old) m_oldXdg = old;
  setenv("XDG_DATA_HOME", (dir.path() + "/appdata").c_str(), 1);
}

void OptionsFixture::TearDown() {
  // The log outlives the fixture, so it must not keep a pointer to the member.
  Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(&log);
  if (m_hadXdg)
    setenv("XDG_DATA_HOME", m_oldXdg.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

std::vector<std::string> OptionsFixture::hiddenFiles(const std::string& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  // With an error code, a missing folder gives an empty list instead of throwing.
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    std::string name = e.path().filename().string();
    if (!name.empty() && name[0] == '.') out.push_back(name);
  }
  return out;
}
