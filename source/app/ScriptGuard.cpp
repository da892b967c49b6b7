#include "app/ScriptGuard.h"

#include "base/Log.h"
#include "platform/Platform.h"

#include <OgreException.h>
#include <OgreParticleSystem.h>
#include <OgreParticleSystemManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreResourceManager.h>
#include <OgreScriptLoader.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>

#include <memory>
#include <string>
#include <vector>

namespace scriptguard {

namespace {

// Drops what the script `file` had defined before its error: materials, programs,
// compositors, fonts (every resource whose origin it is), particle templates and overlays.
void dropDefinitions(const std::string& file) {
  for (const auto& entry : Ogre::ResourceGroupManager::getSingleton().getResourceManagers()) {
    Ogre::ResourceManager* manager = entry.second;
    std::vector<Ogre::ResourceHandle> handles;
    for (const auto& resource : manager->getResourceIterator())
      if (resource.second->getOrigin() == file) handles.push_back(resource.first);
    for (Ogre::ResourceHandle handle : handles) manager->remove(handle);
  }
  if (auto* particles = Ogre::ParticleSystemManager::getSingletonPtr()) {
    std::vector<std::string> names;
    for (const auto& entry : particles->getTemplateIterator())
      if (entry.second->getOrigin() == file) names.push_back(entry.first);
    for (const std::string& name : names) particles->removeTemplate(name);
  }
  if (auto* overlays = Ogre::OverlayManager::getSingletonPtr()) {
    std::vector<Ogre::Overlay*> found;
    auto it = overlays->getOverlayIterator();
    while (it.hasMoreElements()) {
      Ogre::Overlay* overlay = it.getNext();
      if (overlay->getOrigin() == file) found.push_back(overlay);
    }
    for (Ogre::Overlay* overlay : found) overlays->destroy(overlay);
  }
}

class GuardedLoader : public Ogre::ScriptLoader {
 public:
  explicit GuardedLoader(Ogre::ScriptLoader* inner) : m_inner(inner) {}
  Ogre::ScriptLoader* inner() const { return m_inner; }

  const Ogre::StringVector& getScriptPatterns() const override { return m_inner->getScriptPatterns(); }
  Ogre::Real getLoadingOrder() const override { return m_inner->getLoadingOrder(); }

  void parseScript(Ogre::DataStreamPtr& stream, const Ogre::String& groupName) override {
    const std::string file = stream ? stream->getName() : std::string();
    try {
      m_inner->parseScript(stream, groupName);
    } catch (const Ogre::Exception& e) {
      dropDefinitions(file);
      const std::string line = "\nERROR: Script " + file + " refused by the engine (" + e.getDescription() +
                               "): the game goes on without what it defines\n";
      platform::consoleWrite(line);
      printLog("%s", line.c_str());
    }
  }

 private:
  Ogre::ScriptLoader* m_inner;
};

std::vector<std::unique_ptr<GuardedLoader>>& guards() {
  static std::vector<std::unique_ptr<GuardedLoader>> list;
  return list;
}

}  // namespace

void install() {
  if (!guards().empty()) return;
  Ogre::ResourceGroupManager& rgm = Ogre::ResourceGroupManager::getSingleton();
  std::vector<Ogre::ScriptLoader*> loaders;
  for (const char* pattern :
       {"*.program", "*.material", "*.particle", "*.compositor", "*.os", "*.overlay", "*.fontdef"}) {
    Ogre::ScriptLoader* loader = rgm._findScriptLoader(pattern);
    if (!loader) continue;
    bool seen = false;
    for (Ogre::ScriptLoader* l : loaders) seen = seen || l == loader;
    if (!seen) loaders.push_back(loader);
  }
  for (Ogre::ScriptLoader* loader : loaders) {
    rgm._unregisterScriptLoader(loader);
    guards().push_back(std::make_unique<GuardedLoader>(loader));
    rgm._registerScriptLoader(guards().back().get());
  }
}

void uninstall() {
  if (auto* rgm = Ogre::ResourceGroupManager::getSingletonPtr()) {
    for (const auto& guard : guards()) {
      rgm->_unregisterScriptLoader(guard.get());
      rgm->_registerScriptLoader(guard->inner());
    }
  }
  guards().clear();
}

}  // namespace scriptguard
