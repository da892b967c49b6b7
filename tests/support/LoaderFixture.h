// A real Ogre root without render system (software hardware buffers), a scene manager
// per test, the loader's log lines captured, and a working folder of its own.
#pragma once

#include "LogLines.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "dsi/XmlRecords.h"
#include "dsi/dotSceneLoader.h"
#include "objects/GameObject.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace lt {

using LogCapture = kt::LogLines;

// The process's one engine root.
inline Ogre::Root& engine() {
  static Ogre::Root* root = [] {
    auto* r = new Ogre::Root("", "", "loader_tests.log");
    new Ogre::DefaultHardwareBufferManager();
    Ogre::MaterialManager::getSingleton().initialise();
    Ogre::LogManager::getSingleton().getDefaultLog()->setDebugOutputEnabled(false);
    // The loader reads the parser's records in place where it can; a second run of the
    // tests goes through the parser's own calls, the way where it cannot.
    if (std::getenv("KRO_SCENE_XML_THROUGH_CALLS")) dsi::xml::readInPlace(false);
    return r;
  }();
  return *root;
}

struct Recorder : dsi::progressListener {
  std::vector<std::string> messages;
  void notifyProgress(const std::string& text) override { messages.push_back(text); }
  int count(const std::string& text) const {
    int n = 0;
    for (const auto& m : messages) n += m == text;
    return n;
  }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine();
    Ogre::LogManager::getSingleton().getDefaultLog()->addListener(&log);
    char buf[4096];
    oldCwd = getcwd(buf, sizeof buf);
    ASSERT_EQ(chdir(work.path().c_str()), 0);
    sceneManager = engine().createSceneManager();
    g_frame.messages.clear();
  }
  void TearDown() override {
    sceneManager->clearScene();
    for (int i = 0; i < g_objects.count(); ++i) delete g_objects.at(i);
    engine().destroySceneManager(sceneManager);
    Ogre::ResourceGroupManager& rgm = Ogre::ResourceGroupManager::getSingleton();
    if (!resourceFolder.empty()) rgm.removeResourceLocation(resourceFolder, "General");
    Ogre::MeshManager::getSingleton().removeAll();
    g_frame.messages.clear();
    Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(&log);
    ASSERT_EQ(chdir(oldCwd.c_str()), 0);
  }

  void write(const std::string& name, const std::string& text) { kt::writeFile(work.file(name), text); }

  // Serves `res` as a resource location of "General".
  void useResourceFolder() {
    resourceFolder = res.path();
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(resourceFolder, "FileSystem", "General");
  }

  // Loads through the front with the recorder listening.
  void load(const std::string& name) {
    dsi::dotSceneLoader loader;
    loader.addProgressListener(&progress);
    loader.load(name, "General", sceneManager, nullptr);
  }

  // The game object of a scene node, by a walk of the object table.
  CGameObject* objectOf(const std::string& nodeName) {
    if (!sceneManager->hasSceneNode(nodeName)) return nullptr;
    Ogre::SceneNode* node = sceneManager->getSceneNode(nodeName);
    for (int i = 0; i < g_objects.count(); ++i)
      if (CGameObject* o = g_objects.at(i); o && o->node == node) return o;
    return nullptr;
  }

  kt::TempDir work{"loader"};
  kt::TempDir res{"loader-res"};
  std::string resourceFolder;
  std::string oldCwd;
  Ogre::SceneManager* sceneManager = nullptr;
  LogCapture log;
  Recorder progress;
};

}  // namespace lt
