// A scene manager on an engine root without render system, the object table and the
// queue emptied around every test, and scripts that record what reaches them.
#pragma once

#include "LogLines.h"
#include "app/GameApp.h"
#include "base/Log.h"
#include "objects/GameObject.h"
#include "objects/MessageQueue.h"
#include "scripts/CodeScript.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreFrameListener.h>
#include <OgreLog.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ot {

// What every RecordingScript saw, in order, as "<script name>:<handler>[:<value>]".
inline std::vector<std::string>& calls() {
  static std::vector<std::string> c;
  return c;
}

// A script that records its handlers; a test can hook a reaction to notifies.
class RecordingScript : public CodeScript {
 public:
  std::function<void(int param, OBJECT_HANDLE who)> onNotify;
  std::function<void()> onDestroy;

  void ON_CREATE() override { rec("ON_CREATE"); }
  void ON_DESTROY() override {
    rec("ON_DESTROY");
    if (onDestroy) onDestroy();
  }
  void ON_TIME(int id) override { rec("ON_TIME", id); }
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override {
    rec("ON_NOTIFY", param);
    if (onNotify) onNotify(param, who);
  }
  void ON_ACTIVATE() override { rec("ON_ACTIVATE"); }

 private:
  void rec(const char* what) { calls().push_back(name + ":" + what); }
  void rec(const char* what, int v) { calls().push_back(name + ":" + what + ":" + std::to_string(v)); }
};

using LogCapture = kt::LogLines;

class ObjectTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!Ogre::LogManager::getSingletonPtr()) new Ogre::LogManager();
    if (!Ogre::LogManager::getSingleton().getDefaultLog())
      Ogre::LogManager::getSingleton().createLog("objects.log", true, false, true);
    if (!s_root) {
      s_root = new Ogre::Root("", "", "");
      // Cameras need vertex data; without a render system the engine's software buffers serve.
      new Ogre::DefaultHardwareBufferManager();
      Ogre::MaterialManager::getSingleton().initialise();
    }
  }

  void SetUp() override {
    sceneMgr = s_root->createSceneManager();
    g_app.sceneMgr = sceneMgr;
    g_frame.gameClock = 0;
    g_frame.messages.clear();
    g_app.hovered = nullptr;
    g_app.log = false;
    calls().clear();
    Ogre::LogManager::getSingleton().getDefaultLog()->addListener(&log);
  }

  void TearDown() override {
    Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(&log);
    sceneMgr->clearScene();
    for (int i = 0; i < CObjectCollectorTempl::kSlots; ++i) delete g_objects.at(i);
    ASSERT_EQ(g_objects.count(), 0);
    g_frame.messages.clear();
    g_app.sceneMgr = nullptr;
    g_app.pickQuery = nullptr;
    g_app.camera = nullptr;
    s_root->destroySceneManager(sceneMgr);
  }

  // An object on a new scene node of that name under the root node.
  template <class T = CGameObject>
  T* make(const std::string& nodeName, bool withScript = true) {
    T* o = new T();
    Ogre::SceneNode* n = sceneMgr->getRootSceneNode()->createChildSceneNode(nodeName);
    o->setNode(n);
    if (withScript) giveScript(o, nodeName);
    return o;
  }

  static RecordingScript* giveScript(CGameObject* o, const std::string& name) {
    auto* s = new RecordingScript();
    s->name = name;
    s->setOwner(o->handle);
    delete o->script;
    o->script = s;
    return s;
  }
  static RecordingScript* scriptOf(CGameObject* o) { return static_cast<RecordingScript*>(o->script); }

  static void notify(CGameObject* target, int param, CGameObject* sender = nullptr) {
    CMessage m;
    m.type = MSG_NOTIFY;
    m.target = target;
    m.sender = sender;
    m.param = param;
    postMessage(m);
  }

  // One frame's update of every object after the game clock moved by `ms`.
  static void frame(int ms) {
    g_frame.gameClock += ms;
    Ogre::FrameEvent evt{};
    evt.timeSinceLastFrame = ms / 1000.0f;
    evt.timeSinceLastEvent = evt.timeSinceLastFrame;
    updateObjects(evt);
  }

  Ogre::SceneManager* sceneMgr = nullptr;
  LogCapture log;
  static inline Ogre::Root* s_root = nullptr;
};

}  // namespace ot
