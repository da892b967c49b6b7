#include "app/GameApp.h"
#include "app/LoadingCounter.h"
#include "app/Log.h"
#include "platform/Platform.h"

#include <Bites/OgreWindowEventUtilities.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgrePanelOverlayElement.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreStaticGeometry.h>

#include <algorithm>
#include <cstdlib>

std::uint32_t CLoadingCounter::defaultClock() { return static_cast<std::uint32_t>(platform::monotonicMs()); }
CLoadingCounter::Clock CLoadingCounter::clockForNewCounters = &CLoadingCounter::defaultClock;

std::int32_t expectedLoadingTotal(int currentLocation) {
  static const std::int32_t kTotals[] = {0, 2156, 2441, 5193, 4053, 3554, 4129};
  if (currentLocation < 0 || currentLocation > 6) return 0;
  return kTotals[currentLocation];
}

void CLoadingCounter::notifyProgress(const std::string&) {
  float fraction = expectedTotal > 0 ? static_cast<float>(steps) / static_cast<float>(expectedTotal) : 1.0f;
  fraction = std::min(fraction, 1.0f);
  const std::uint32_t now = clock();
  if (lastUpdate == 0) lastUpdate = now;
  if (now - lastUpdate > 1000) {
    setLoadingProgress(fraction);
    // The frame drawn here runs only the trace, the title, the activity test and input.
    g_app.skipFrame = true;
    OgreBites::WindowEventUtilities::messagePump();
    if (g_app.root) g_app.root->renderOneFrame();
    g_app.skipFrame = false;
    ++framesDrawn;
    while (now - lastUpdate > 1000) lastUpdate += 1000;
  }
  ++steps;
}

void setLoadingProgress(float x) {
  Ogre::OverlayManager* manager = Ogre::OverlayManager::getSingletonPtr();
  if (!manager) return;
  Ogre::Overlay* window = manager->getByName("loadingWindow");
  if (!window) return;
  Ogre::OverlayContainer* frame = window->getChild("LoadingTimeFrame2");
  if (!frame) return;
  Ogre::OverlayElement* line = nullptr;
  try {
    line = frame->getChild("LoadingTimeLine");
  } catch (const Ogre::Exception&) {
    return;
  }
  const float u = (1 - x) * 0.039f + x * 0.9531f;
  line->setWidth(u * 0.375f);
  if (auto* panel = dynamic_cast<Ogre::PanelOverlayElement*>(line)) panel->setUV(0, 0, u, 1);
}

void hideOverlaysForLoading(bool all) {
  Ogre::OverlayManager* manager = Ogre::OverlayManager::getSingletonPtr();
  if (!manager) return;
  auto it = manager->getOverlayIterator();
  while (it.hasMoreElements()) {
    const std::string name = it.peekNextKey();
    Ogre::Overlay* overlay = it.getNext();
    if (all || (name != "loadingWindow" && name != "LoaderOverlay" && name != "loadingWindow2")) overlay->hide();
  }
}

void loadScene(const std::string& sceneFile, const std::string& groupName) {
  dsi::dotSceneLoader loader;
  if (sceneFile == "start.scene") {
    hideOverlaysForLoading(true);
  } else {
    delete g_app.loadingCounter;
    auto* counter = new CLoadingCounter();
    g_app.loadingCounter = counter;
    hideOverlaysForLoading(false);
    counter->expectedTotal = expectedLoadingTotal(g_app.options.getVarI("cur_loc"));
    counter->steps = 0;
    setLoadingProgress(0);
    counter->lastUpdate = 0;
    loader.addProgressListener(counter);
  }
  printLog("\nCREATE LOADER\n");
  loader.load(sceneFile, groupName.empty() ? "General" : groupName, g_app.sceneMgr, g_app.window);
  g_app.selectFirstCamera();
}

void CGameApp::loadWorld(const std::string& sceneFile) {
  Ogre::StaticGeometry* world = sceneMgr->createStaticGeometry("world");
  world->setRegionDimensions(Ogre::Vector3(500, 500, 500));
  world->setCastShadows(false);
  loadScene(sceneFile, "General");
  world->build();
  if (log) world->dump("world.dump");
}
