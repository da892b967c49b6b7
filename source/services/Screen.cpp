/*
 * Reads the video memory size from the configuration options of the first available renderer,
 * giving 0 when Ogre's root, a renderer or the option is missing.
 */
#include "services/Screen.h"

#include <OgreRenderSystem.h>
#include <OgreRoot.h>
#include "app/Options.h"

int getVideoMemory() {
  Ogre::Root* root = Ogre::Root::getSingletonPtr();
  if (!root) return 0;
  const auto& systems = root->getAvailableRenderers();
  if (systems.empty()) return 0;
  const Ogre::ConfigOptionMap& opts = systems.front()->getConfigOptions();
  auto it = opts.find("Video Memory");
  if (it == opts.end()) return 0;
  return textToInt(it->second.currentValue);
}
