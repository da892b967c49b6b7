#include "objects/MessageQueue.h"

#include "app/GameApp.h"
#include "app/LoadingCounter.h"
#include "app/Log.h"
#include "objects/GameObject.h"
#include "scripts/CodeScript.h"

#include <OgreCamera.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonManager.h>
#include <OgreTexture.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Milliseconds of a monotonic clock, for the delivery statistics and the load time.
std::int64_t nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string boundedText(const char* text, std::size_t size) { return std::string(text, strnlen(text, size)); }

void appendf(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void appendf(std::string& out, const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  out += buffer;
}

void writeStatistics(const std::string& text, std::int64_t started, int delivered) {
  std::FILE* f = std::fopen("scripts.log", "w+");
  if (!f) {
    printLog("\nWARNING: can't write scripts.log");
    return;
  }
  std::fputs(text.c_str(), f);
  std::fprintf(f, "\n\nTotal process time: %d", static_cast<int>(nowMs() - started));
  std::fprintf(f, "\nTotal messages: %d", delivered);
  std::fclose(f);
}

}  // namespace

// ---------------------------------------------------------------------------------
// Lookups

CGameObject* getObjectByHandle(OBJECT_HANDLE handle) {
  if (handle != 0) return g_objects.at(handleSlot(handle));
  for (int i = 0; i < g_objects.count(); ++i) {
    CGameObject* o = g_objects.at(i);
    if (o && handleKind(o->handle) == KIND_HERO) return o;
  }
  return nullptr;
}

CGameObject* findObjectByNode(const Ogre::SceneNode* node) {
  if (!node) return nullptr;
  for (int i = 0; i < g_objects.count(); ++i) {
    CGameObject* o = g_objects.at(i);
    if (o && o->node == node) return o;
  }
  return nullptr;
}

CGameObject* findObjectByName(const std::string& name) {
  if (name.empty() || !g_app.sceneMgr) return nullptr;
  Ogre::SceneNode* node = g_app.sceneMgr->getSceneNode(name, false);
  return node ? findObjectByNode(node) : nullptr;
}

OBJECT_HANDLE getObjectHandleByName(const std::string& name) {
  if (CGameObject* o = findObjectByName(name)) return o->handle;
  printLog("\nWARNING: Can't find object [%s] by name!", name.c_str());
  return 0;
}

// ---------------------------------------------------------------------------------
// Posting

bool postMessage(CMessage message) {
  if (!message.target.isSet()) message.target = findObjectByName(boundedText(message.targetName, sizeof message.targetName));
  g_app.messages.push_back(message);
  return true;
}

void postNotify(CGameObject* target, CGameObject* sender, std::int32_t param) {
  CMessage m;
  m.type = MSG_NOTIFY;
  m.target = target;
  m.sender = sender;
  m.param = param;
  // The camera manager answers inside the sender's call.
  if (target && target->node && target->nodeName() == "01_cam_move") {
    if (target->script) target->script->dispatch(m);
    return;
  }
  postMessage(m);
}

void requestSceneLoad(const std::string& sceneFile) {
  CMessage m;
  m.type = MSG_LOADSCENE;
  m.setSceneFile(sceneFile.c_str());
  g_app.messages.push_back(m);
}

void requestSceneDelete() {
  if (g_app.sceneMgr && g_app.sceneMgr->hasCamera("default")) g_app.setCamera("default");
  for (int i = 0; i < g_objects.count(); ++i) {
    if (CGameObject* o = g_objects.at(i)) {
      CMessage m;
      m.target = o;
      m.type = MSG_DESTROY;
      g_app.messages.push_back(m);
    }
  }
  CMessage del;
  del.type = MSG_DELETESCENE;
  g_app.messages.push_back(del);
}

// ---------------------------------------------------------------------------------
// Delivery

namespace {

void loadSceneNow(const CMessage& m) {
  const std::int64_t started = nowMs();
  g_app.hovered = nullptr;
  g_app.messages.clear();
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
  if (manager) manager->unloadAll(false);
}

int kilobytes(Ogre::ResourceManager* manager) {
  return manager ? static_cast<int>(manager->getMemoryUsage() / 1024) : 0;
}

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
    std::vector<Ogre::ResourcePtr> targets;
    auto it = textures->getResourceIterator();
    while (it.hasMoreElements()) {
      Ogre::ResourcePtr res = it.getNext();
      if (Ogre::static_pointer_cast<Ogre::Texture>(res)->getUsage() & Ogre::TU_RENDERTARGET) targets.push_back(res);
    }
    for (const Ogre::ResourcePtr& tex : targets) {
      printLog("\n\nRemove rtt texture %s", tex->getName().c_str());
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
    auto it = textures->getResourceIterator();
    while (it.hasMoreElements()) printLog("\n!!!!\nTexture name: %s", it.getNext()->getName().c_str());
  }

  if (sm) {
    std::vector<Ogre::Camera*> doomed;
    for (const auto& entry : sm->getCameras()) {
      if (entry.first != "default") doomed.push_back(entry.second);
    }
    bool currentGone = false;
    for (Ogre::Camera* cam : doomed) {
      printLog("\nDestroy camera %s", cam->getName().c_str());
      if (cam == g_app.camera) currentGone = true;
      sm->destroyCamera(cam);
    }
    // The current camera must not outlive the scene that held it.
    if (currentGone) {
      g_app.camera = nullptr;
      if (sm->hasCamera("default")) g_app.setCamera("default");
    }
  }
  printLog("\n\n***Scene deleted***");
}

}  // namespace

void CGameApp::processMessages() {
  std::size_t n = messages.size();
  const std::int64_t started = nowMs();
  std::string stats;

  for (std::size_t i = 0; i < n; ++i) {
    const CMessage m = messages[i];  // the queue may grow while this one is delivered
    if (m.target.isSet()) {
      CGameObject* target = m.target.get();
      if (!target) continue;  // its object has been destroyed since it was posted
      if (loadingCounter) {
        // The new scene's create messages are the last steps of its load; the first
        // other message ends the load's progress.
        if (m.type == MSG_CREATE) {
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
        CGameObject* to = m.target.get();
        CGameObject* from = m.sender.get();
        const char* toName = to ? to->nodeName().c_str() : "";
        if (from)
          appendf(stats, "\n%10d\t%d\t%s (source: %s)", took, m.type, toName, from->nodeName().c_str());
        else
          appendf(stats, "\n%10d\t%d\t%s", took, m.type, toName);
      }
      if (m.type == MSG_DESTROY) {
        if (CGameObject* to = m.target.get()) destroyObject(to);
      }
      continue;
    }
    if (m.type == MSG_LOADSCENE) {
      loadSceneNow(m);
      return;  // the queue now holds the new scene's messages only
    }
    if (m.type == MSG_DELETESCENE) {
      deleteSceneNow();
      n = i + 1;
      break;
    }
    // Any other message without a target is dropped.
  }

  if (log && stats.size() > 5) writeStatistics(stats, started, static_cast<int>(n));
  messages.erase(messages.begin(), messages.begin() + static_cast<std::ptrdiff_t>(n));
}

void CGameApp::destroyObject(CGameObject* object) {
  if (!object) return;
  Ogre::SceneNode* node = object->node;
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
    sceneMgr->destroySceneNode(node);
    return;
  }
  object->node = nullptr;
  sceneMgr->destroySceneNode(node);
  delete object;
}
