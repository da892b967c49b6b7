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
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace scriptguard {

namespace {

// The overlay manager lists its elements (which, unlike overlays, keep no origin) only to
// its own kind.
struct OverlayElements : Ogre::OverlayManager {
  static Ogre::OverlayManager::ElementMap& of(Ogre::OverlayManager& manager, bool templates) {
    return manager.*(templates ? &OverlayElements::mTemplates : &OverlayElements::mInstances);
  }
};

// The overlay elements there are, templates and instances, to tell those a script made.
using ElementSet = std::set<std::pair<bool, const Ogre::OverlayElement*>>;

ElementSet overlayElements() {
  ElementSet elements;
  if (auto* overlays = Ogre::OverlayManager::getSingletonPtr())
    for (bool templates : {false, true})
      for (const auto& entry : OverlayElements::of(*overlays, templates)) elements.emplace(templates, entry.second);
  return elements;
}

// Drops what the script `file` had defined before its error: materials, programs,
// compositors, fonts (every resource whose origin it is), particle templates, overlays and
// the overlay elements that were not there before it (`before`).
void dropDefinitions(const std::string& file, const ElementSet& before) {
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
    // Left registered, they would make a later file that defines an element of one of their
    // names fail. (A container's children are elements of their own, in the same lists.)
    for (bool templates : {false, true}) {
      std::vector<std::string> names;
      for (const auto& entry : OverlayElements::of(*overlays, templates))
        if (!before.count({templates, entry.second})) names.push_back(entry.first);
      for (const std::string& name : names) overlays->destroyOverlayElement(name, templates);
    }
  }
}

class GuardedLoader : public Ogre::ScriptLoader {
 public:
  explicit GuardedLoader(Ogre::ScriptLoader* inner)
      : m_inner(inner),
        m_overlays(inner == static_cast<Ogre::ScriptLoader*>(Ogre::OverlayManager::getSingletonPtr())) {}
  Ogre::ScriptLoader* inner() const { return m_inner; }

  const Ogre::StringVector& getScriptPatterns() const override { return m_inner->getScriptPatterns(); }
  Ogre::Real getLoadingOrder() const override { return m_inner->getLoadingOrder(); }

  void parseScript(Ogre::DataStreamPtr& stream, const Ogre::String& groupName) override {
    const std::string file = stream ? stream->getName() : std::string();
    const ElementSet before = m_overlays ? overlayElements() : ElementSet();
    try {
      m_inner->parseScript(stream, groupName);
    } catch (const Ogre::Exception& e) {
      dropDefinitions(file, before);
      const std::string line = "\nERROR: Script " + file + " refused by the engine (" + e.getDescription() +
                               "): the game goes on without what it defines\n";
      // The terminal has it once: under -log the log's own console output takes it there.
      if (!logConsole()) platform::consoleWrite(line);
      printLog("%s", line.c_str());
    }
  }

 private:
  Ogre::ScriptLoader* m_inner;
  bool m_overlays;  // the loader of overlay scripts, which make overlay elements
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
