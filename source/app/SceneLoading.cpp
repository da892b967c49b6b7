// Loading and unloading scenes, and the frame's delivery of the message queue that
// asks for them.
#include "app/GameApp.h"
#include "app/LoadingCounter.h"
#include "base/Log.h"
#include "base/Text.h"
#include "objects/FrameState.h"
#include "objects/GameObject.h"
#include "objects/MessageQueue.h"
#include "platform/Platform.h"
#include "scripts/CodeScript.h"

#include <Bites/OgreWindowEventUtilities.h>
#include <OgreCamera.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonManager.h>
#include <OgreStaticGeometry.h>
#include <OgreTexture.h>
#include <OgreTextureManager.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The cast keeps the low 32 bits, so the value wraps after about 49.7 days; the unsigned
// subtraction in notifyProgress still gives the right interval across a wrap.
std::uint32_t CLoadingCounter::defaultClock() { return static_cast<std::uint32_t>(platform::monotonicMs()); }
CLoadingCounter::Clock CLoadingCounter::clockForNewCounters = &CLoadingCounter::defaultClock;

std::int32_t expectedLoadingTotal(int currentLocation) {
  // Indexed by location. Location 0 gives 0, as an unknown one does, and notifyProgress then shows
  // a full bar instead of dividing by zero.
  static const std::int32_t kTotals[] = {0, 2156, 2441, 5193, 4053, 3554, 4129};
  if (currentLocation < 0 || currentLocation > 6) return 0;
  return kTotals[currentLocation];
}

void CLoadingCounter::notifyProgress(const std::string&) {
  // With 1078 steps of 2156 the bar stands at 0.5. A load that takes more steps than expected is
  // held at 1 by the next line.
  float fraction = expectedTotal > 0 ? static_cast<float>(steps) / static_cast<float>(expectedTotal) : 1.0f;
  fraction = std::min(fraction, 1.0f);
  // Read once, so the time the frame below takes counts towards the next interval.
  const std::uint32_t now = clock();
  // The first step only starts the clock: the difference is then 0 and nothing is drawn.
  if (lastUpdate == 0) lastUpdate = now;
  // However long the gap, one frame is drawn. With lastUpdate at 5000 and now at 7500, lastUpdate
  // moves on in whole seconds to 7000, and the remaining 500 ms count towards the next frame.
  if (now - lastUpdate > 1000) {
    setLoadingProgress(fraction);
    // The frame drawn here runs only the trace, the title, the activity test and input.
    g_app.skipFrame = true;
    // The load blocks the main loop, so window events are handled here, before the frame.
    OgreBites::WindowEventUtilities::messagePump();
    if (g_app.root) g_app.root->renderOneFrame();
    // Must be cleared again, or the ordinary frames after the load would be cut short too.
    g_app.skipFrame = false;
    ++framesDrawn;
    while (now - lastUpdate > 1000) lastUpdate += 1000;
  }
  // Counted after the drawing, so the bar shows the steps finished before this one.
  ++steps;
}

void hideOverlaysForLoading(bool all) {
  Ogre::OverlayManager* manager = Ogre::OverlayManager::getSingletonPtr();
  if (!manager) return;
  auto it = manager->getOverlayIterator();
  while (it.hasMoreElements()) {
    // The key has to be read first, since getNext moves the iterator on.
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
    // A counter from an earlier load may still be here if no message has ended its progress;
    // deleting null does nothing.
    delete g_app.loadingCounter;
    auto* counter = new CLoadingCounter();
    g_app.loadingCounter = counter;
    hideOverlaysForLoading(false);
    counter->expectedTotal = expectedLoadingTotal(g_app.options.getVarI("cur_loc"));
    counter->steps = 0;
    setLoadingProgress(0);
    // Zero makes the first step set the start time, so what passes before it does not count.
    counter->lastUpdate = 0;
    // The counter outlives the local loader: processMessages goes on counting with it and deletes
    // it at the first targeted message that is not MSG_CREATE.
    loader.addProgressListener(counter);
  }
  printLog("\nCREATE LOADER\n");
  loader.load(sceneFile, groupName.empty() ? "General" : groupName, g_app.sceneMgr, g_app.window);
  g_app.selectFirstCamera();
}

void CGameApp::loadWorld(const std::string& sceneFile) {
  // Ogre raises an error if a static geometry of this name exists, so the previous scene has to be
  // deleted first; clearScene in deleteSceneNow removes it.
  Ogre::StaticGeometry* world = sceneMgr->createStaticGeometry("world");
  // The geometry is batched in cells of 500 units a side, which are culled one by one.
  world->setRegionDimensions(Ogre::Vector3(500, 500, 500));
  world->setCastShadows(false);
  loadScene(sceneFile, "General");
  // Builds the batches from what has been queued by now, so it has to follow the load.
  world->build();
  if (log) world->dump("world.dump");
}

namespace {

// Milliseconds of a monotonic clock, for the delivery statistics and the load time.
std::int64_t nowMs() {
  using namespace std::chrono;
  // A steady clock, so that setting the system time cannot distort the measured durations.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void appendf(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Each call adds at most 511 characters; vsnprintf cuts longer text and still ends it with a zero.
void appendf(std::string& out, const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  out += buffer;
}

// "scripts.log" stays open from its first write on: each pass writes its text over the file
// from the start and cuts the file to that length, so that after every pass it holds that
// pass's statistics alone. Where the file was removed or replaced since (or the working folder
// changed), it is opened anew.
class StatisticsFile {
 public:
  ~StatisticsFile() {
    if (m_fd >= 0) ::close(m_fd);
  }
  bool write(const std::string& content) {
    struct stat named {};
    // Device and inode tell whether the name still leads to the open file; a replaced file has the
    // same name but another inode.
    const bool same = m_fd >= 0 && ::stat(kName, &named) == 0 && named.st_dev == m_dev && named.st_ino == m_ino;
    if (!same && !open()) return false;
    const char* p = content.data();
    std::size_t left = content.size();
    off_t at = 0;
    // pwrite may take only part of the text, so the loop goes on from the offset reached; a call
    // interrupted by a signal is repeated.
    while (left > 0) {
      const ssize_t n = ::pwrite(m_fd, p, left, at);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      p += n;
      at += n;
      left -= static_cast<std::size_t>(n);
    }
    // Removes the tail of a longer earlier pass: 900 bytes written over 1200 leave a file of 900.
    return ::ftruncate(m_fd, at) == 0;
  }

 private:
  static constexpr const char* kName = "scripts.log";
  bool open() {
    if (m_fd >= 0) ::close(m_fd);
    // Opened without truncation; the old content is overwritten and then cut by write().
    m_fd = ::open(kName, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd < 0) return false;
    struct stat own {};
    if (::fstat(m_fd, &own) != 0) {
      ::close(m_fd);
      // Marks the file as closed, so that neither the destructor nor the next open() closes the
      // descriptor again.
      m_fd = -1;
      return false;
    }
    m_dev = own.st_dev;
    m_ino = own.st_ino;
    return true;
  }
  int m_fd = -1;
  dev_t m_dev = 0;
  ino_t m_ino = 0;
};

void writeStatistics(std::string& text, std::int64_t started, int delivered) {
  // Static, so the descriptor is kept from one pass to the next.
  static StatisticsFile file;
  appendf(text, "\n\nTotal process time: %d", static_cast<int>(nowMs() - started));
  appendf(text, "\nTotal messages: %d", delivered);
  if (!file.write(text)) printLog("\nWARNING: can't write scripts.log");
}

}  // namespace

// ---------------------------------------------------------------------------------
// Requests

void requestSceneLoad(const std::string& sceneFile) {
  // Only posts the request; the load itself runs when processMessages delivers this message, which
  // has no target.
  CMessage m;
  m.type = MSG_LOADSCENE;
  m.setSceneFile(sceneFile.c_str());
  postMessage(m);
}

void requestSceneDelete() {
  // Switches away from the scene's cameras, since deleteSceneNow destroys all but "default".
  if (g_app.sceneMgr && g_app.sceneMgr->hasCamera("default")) g_app.setCamera("default");
  for (int i = 0; i < g_objects.count(); ++i) {
    if (CGameObject* o = g_objects.at(i)) {
      CMessage m;
      m.target = o;
      m.type = MSG_DESTROY;
      postMessage(m);
    }
  }
  // Posted after the destroy messages, so that the scripts can handle those while the scene still
  // exists.
  CMessage del;
  del.type = MSG_DELETESCENE;
  postMessage(del);
}

// ---------------------------------------------------------------------------------
// Delivery

namespace {

void loadSceneNow(const CMessage& m) {
  const std::int64_t started = nowMs();
  g_app.hovered = nullptr;
  g_app.pointerOverControl = false;
  // Has to come before the load, which posts the new scene's create messages to this same queue.
  // Since m is read again below, deliver must pass a message that stays valid after the clear.
  g_frame.messages.clear();
  // Nothing can be pointed at until a script sets the mask again; the next picking
  // update creates the query with the new mask.
  g_app.queryMask = 0;
  if (g_app.pickQuery && g_app.sceneMgr) {
    g_app.sceneMgr->destroyQuery(g_app.pickQuery);
    g_app.pickQuery = nullptr;
  }
  const std::string name = boundedText(m.sceneFile, sizeof m.sceneFile);
  g_app.loadWorld(name);
  printLog("\n\n* * * Scene %s loaded for %.2f sec * * *", name.c_str(),
           static_cast<double>(nowMs() - started) / 1000.0);
}

void unloadManager(Ogre::ResourceManager* manager) {
  // False includes the resources that cannot be reloaded. Unloading frees their data but leaves
  // them registered with the manager.
  if (manager) manager->unloadAll(false);
}

int kilobytes(Ogre::ResourceManager* manager) {
  // Whole kilobytes, rounded down: 2047 bytes give 1.
  return manager ? static_cast<int>(manager->getMemoryUsage() / 1024) : 0;
}

// Works from the users to the used: first the pointers and the query that refer to the scene, then
// its content, then the resources, and the cameras last.
void deleteSceneNow() {
  g_app.followedObject = nullptr;
  g_app.cameraHolder = nullptr;
  g_app.followedBone.clear();
  Ogre::SceneManager* sm = g_app.sceneMgr;
  if (sm && g_app.pickQuery) sm->destroyQuery(g_app.pickQuery);
  g_app.pickQuery = nullptr;

  // Every game object still alive goes with its node.
  if (sm) sm->clearScene();

  Ogre::TextureManager* textures = Ogre::TextureManager::getSingletonPtr();
  if (textures) {
    // Collected first, because removing a texture changes the map that the iterator walks.
    std::vector<Ogre::ResourcePtr> targets;
    auto it = textures->getResourceIterator();
    while (it.hasMoreElements()) {
      Ogre::ResourcePtr res = it.getNext();
      if (Ogre::static_pointer_cast<Ogre::Texture>(res)->getUsage() & Ogre::TU_RENDERTARGET) targets.push_back(res);
    }
    for (const Ogre::ResourcePtr& tex : targets) {
      printLog("\n\nRemove rtt texture %s", tex->getName().c_str());
      // Render targets are taken out of the manager altogether; the other textures are only
      // unloaded below.
      textures->remove(tex);
    }
  }

  Ogre::SkeletonManager* skeletons = Ogre::SkeletonManager::getSingletonPtr();
  Ogre::MeshManager* meshes = Ogre::MeshManager::getSingletonPtr();
  Ogre::MaterialManager* materials = Ogre::MaterialManager::getSingletonPtr();
  unloadManager(skeletons);
  unloadManager(meshes);
  unloadManager(materials);
  unloadManager(textures);
  unloadManager(materials);

  printLog("\n\n***SkeletonManager %d KBytes***", kilobytes(skeletons));
  printLog("\n\n***MeshManager %d KBytes***", kilobytes(meshes));
  printLog("\n\n***MaterialManager %d KBytes***", kilobytes(materials));
  printLog("\n\n***Texture %d KBytes***", kilobytes(textures));
  if (textures && textures->getMemoryUsage() > 0) {
    // Names every texture still registered, whether its data is loaded or not.
    auto it = textures->getResourceIterator();
    while (it.hasMoreElements()) printLog("\n!!!!\nTexture name: %s", it.getNext()->getName().c_str());
  }

  if (sm) {
    // Collected first, since destroyCamera changes the map that getCameras returns.
    std::vector<Ogre::Camera*> doomed;
    for (const auto& entry : sm->getCameras()) {
      if (entry.first != "default") doomed.push_back(entry.second);
    }
    bool currentGone = false;
    for (Ogre::Camera* cam : doomed) {
      printLog("\nDestroy camera %s", cam->getName().c_str());
      // Compared before the camera is destroyed, while the pointer is still valid.
      if (cam == g_app.camera) currentGone = true;
      sm->destroyCamera(cam);
    }
    // The current camera must not outlive the scene that held it.
    if (currentGone) {
      // Stays null when there is no "default" camera to switch to.
      g_app.camera = nullptr;
      if (sm->hasCamera("default")) g_app.setCamera("default");
    }
  }
  printLog("\n\n***Scene deleted***");
}

}  // namespace

void CGameApp::processMessages() {
  const std::int64_t started = nowMs();
  std::string stats;
  bool sceneLoaded = false;

  // The callback handles targeted messages first, then the two scene requests. It returns false
  // only after a scene was loaded or deleted, and true in all other cases.
  const int delivered = g_frame.messages.deliver([&](const CMessage& m) {
    if (m.target.isSet()) {
      CGameObject* target = m.target.get();
      if (!target) return true;  // its object has been destroyed since it was posted
      if (loadingCounter) {
        // The new scene's create messages are the last steps of its load; the first
        // other message ends the load's progress.
        if (m.type == MSG_CREATE) {
          // These steps come after the loader has finished, so the bar goes on moving while the
          // new objects' scripts run.
          loadingCounter->notifyProgress("");
        } else {
          setLoadingProgress(1.0f);
          printLog("\nPROGRESS %d/%d\n", loadingCounter->steps, loadingCounter->expectedTotal);
          delete loadingCounter;
          loadingCounter = nullptr;
        }
      }
      const std::int64_t t0 = nowMs();
      if (target->script) target->script->dispatch(m);
      if (log) {
        const int took = static_cast<int>(nowMs() - t0);
        // Resolved again, because the script may have destroyed its own object during dispatch.
        CGameObject* to = m.target.get();
        CGameObject* from = m.sender.get();
        const char* toName = to ? to->nodeName().c_str() : "";
        if (from)
          appendf(stats, "\n%10d\t%d\t%s (source: %s)", took, m.type, toName, from->nodeName().c_str());
        else
          appendf(stats, "\n%10d\t%d\t%s", took, m.type, toName);
      }
      // The script has seen the message by now, so it could still use its object; the object goes
      // only afterwards.
      if (m.type == MSG_DESTROY) {
        if (CGameObject* to = m.target.get()) destroyObject(to);
      }
      return true;
    }
    if (m.type == MSG_LOADSCENE) {
      loadSceneNow(m);  // the queue now holds the new scene's messages only
      sceneLoaded = true;
      return false;
    }
    if (m.type == MSG_DELETESCENE) {
      deleteSceneNow();
      return false;
    }
    return true;  // any other message without a target is dropped
  });

  // One logged message takes more than 5 characters, as its time alone is padded to 10, so this
  // holds once anything was logged. A pass that loaded a scene writes no statistics.
  if (!sceneLoaded && log && stats.size() > 5) writeStatistics(stats, started, delivered);
}

void CGameApp::destroyObject(CGameObject* object) {
  if (!object) return;
  Ogre::SceneNode* node = object->node;
  // Without a node or a scene manager there is nothing to detach, so the object is deleted
  // directly.
  if (!node || !sceneMgr) {
    delete object;
    return;
  }
  Ogre::SceneNode* rootNode = sceneMgr->getRootSceneNode();
  Ogre::SceneNode* parent = node->getParentSceneNode();
  if (parent && parent != rootNode) {
    parent->removeChild(node);
    rootNode->addChild(node);
  }
  // Queued messages to the object resolve to nobody from now on; they are dropped
  // when their turn comes. The node's listener, the object, deletes itself.
  if (node->getListener() == object) {
    // Destroying the node notifies its listener, and the object deletes itself there; a delete
    // here would free it twice.
    sceneMgr->destroySceneNode(node);
    return;
  }
  // The node has another listener or none, so the object is deleted here. Its pointer is cleared
  // first, so that its destructor does not find a destroyed node.
  object->node = nullptr;
  sceneMgr->destroySceneNode(node);
  delete object;
}
