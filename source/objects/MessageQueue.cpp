#include "objects/MessageQueue.h"

#include "app/GameApp.h"
#include "base/Text.h"
#include "objects/GameObject.h"
#include "scripts/CodeScript.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <string>

// ---------------------------------------------------------------------------------
// The queue

int CMessageQueue::deliver(const std::function<bool(const CMessage&)>& deliverOne) {
  const std::size_t n = m_waiting.size();
  const std::uint32_t clears = m_clears;
  std::size_t i = 0;
  while (i < n) {
    const CMessage m = m_waiting[i];  // the queue may grow while this one is delivered
    ++i;
    const bool goOn = deliverOne(m);
    if (m_clears != clears) return static_cast<int>(i);  // the queue holds only newer messages
    if (!goOn) break;
  }
  m_waiting.erase(m_waiting.begin(), m_waiting.begin() + static_cast<std::ptrdiff_t>(i));
  return static_cast<int>(i);
}

void CMessageQueue::clear() {
  m_waiting.clear();
  ++m_clears;
}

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
  g_app.messages.post(message);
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
  g_app.messages.post(m);
}

void requestSceneDelete() {
  if (g_app.sceneMgr && g_app.sceneMgr->hasCamera("default")) g_app.setCamera("default");
  for (int i = 0; i < g_objects.count(); ++i) {
    if (CGameObject* o = g_objects.at(i)) {
      CMessage m;
      m.target = o;
      m.type = MSG_DESTROY;
      g_app.messages.post(m);
    }
  }
  CMessage del;
  del.type = MSG_DELETESCENE;
  g_app.messages.post(del);
}
