// Scene files through the loader's front as the game loads them, on an engine root
// without render system: any text either loads (with log lines for what is wrong) or
// ends in the engine exception that the game shows before it ends; nothing else
// escapes, and the scene can be cleared afterwards. An input can include the files that
// the target keeps beside it (fuzz_back.scene, fuzz_chain_00.scene to fuzz_chain_23.scene).
#include "FuzzSupport.h"
#include "SceneChains.h"

#include "app/GameApp.h"
#include "dsi/dotSceneLoader.h"
#include "objects/GameObject.h"

#include <OgreException.h>
#include <OgreMeshManager.h>
#include <OgreOverlaySystem.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSkeletonManager.h>
#include <unistd.h>

namespace {

struct Quiet : dsi::progressListener {
  int count = 0;
  void notifyProgress(const std::string&) override { ++count; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Ogre::Root* root = [] {
    Ogre::Root* r = &fz::bareRoot();
    new Ogre::OverlaySystem();
    Ogre::ResourceGroupManager& rgm = Ogre::ResourceGroupManager::getSingleton();
    for (const char* sub : {"/meshes", "/skeletons"})
      rgm.addResourceLocation(std::string(KRO_DATA_DIR) + sub, "FileSystem", "General");
    if (chdir(fz::scratch().c_str()) != 0) std::abort();
    // Files that an input can include: one that includes the input back (a cycle of two)
    // and a chain of 24 files, each including the next one twice.
    auto put = [](const std::string& name, const std::string& text) {
      fz::writeBytes(name, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    };
    put("fuzz_back.scene", "<scene formatVersion='0.2.0'><includes><include name='fuzz.scene'/></includes></scene>");
    for (const auto& [name, text] : kt::includeChain("fuzz_chain_", 24, 2)) put(name, text);
    return r;
  }();
  fz::writeBytes("fuzz.scene", data, size);
  Ogre::SceneManager* sceneManager = root->createSceneManager();
  Quiet progress;
  try {
    dsi::dotSceneLoader loader;
    loader.addProgressListener(&progress);
    loader.load("fuzz.scene", "General", sceneManager, nullptr);
  } catch (const Ogre::Exception&) {
    // The game shows these in its message box and ends.
  }
  sceneManager->clearScene();
  for (int i = 0; i < g_objects.count(); ++i) delete g_objects.at(i);
  root->destroySceneManager(sceneManager);
  g_frame.messages.clear();
  return 0;
}
