/*
 * Shares one Ogre root across the suites and gives each test a new scene manager, a log listener
 * and an empty message queue. The make helpers hang objects under the root scene node; frame()
 * then advances the game clock before it updates them, and what they send stays in
 * g_frame.messages to be counted.
 */
#include "HeroFixture.h"

#include "objects/MessageQueue.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreEntity.h>
#include <OgreFrameListener.h>
#include <OgreLog.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonManager.h>

namespace ht {

void HeroTest::SetUpTestSuite() {
  // The root is static, so a second suite built on this fixture reuses it; Ogre allows only one
  // Root at a time.
  if (s_root) return;
  // Root creates its own log manager when none exists, so this one has to come first. The flags
  // below make the log the default one and suppress its file.
  if (!Ogre::LogManager::getSingletonPtr()) new Ogre::LogManager();
  Ogre::LogManager::getSingleton().createLog("hero_tests.log", true, false, true);
  s_root = new Ogre::Root("", "", "");
  // Loading a mesh needs a buffer manager, which a render system would otherwise supply.
  new Ogre::DefaultHardwareBufferManager();
  Ogre::MaterialManager::getSingleton().initialise();
  auto& rgm = Ogre::ResourceGroupManager::getSingleton();
  for (const char* folder : {"/meshes", "/skeletons"})
    rgm.addResourceLocation(std::string(KRO_DATA_DIR) + folder, "FileSystem", "General");
}

void HeroTest::SetUp() {
  sceneMgr = s_root->createSceneManager();
  g_app.sceneMgr = sceneMgr;
  g_frame.gameClock = 0;
  g_frame.messages.clear();
  log = new LogLines();
  Ogre::LogManager::getSingleton().getDefaultLog()->addListener(log);
}

void HeroTest::TearDown() {
  // Detached before the delete, or the log would keep a dangling listener.
  Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(log);
  delete log;
  log = nullptr;
  sceneMgr->clearScene();
  for (int i = 0; i < CObjectCollectorTempl::kSlots; ++i) delete g_objects.at(i);
  g_frame.messages.clear();
  g_app.sceneMgr = nullptr;
  g_app.camera = nullptr;
  s_root->destroySceneManager(sceneMgr);
  // Linked skeleton sources live on the shared skeleton: every test starts from fresh files.
  Ogre::MeshManager::getSingleton().removeAll();
  Ogre::SkeletonManager::getSingleton().removeAll();
}

// The node and entity names are fixed, so a second hero in the same scene needs the first one's
// removed.
CHero* HeroTest::makeHero(const Ogre::Vector3& position) {
  auto* hero = new CHero();
  Ogre::SceneNode* node = sceneMgr->getRootSceneNode()->createChildSceneNode("01_guy", position);
  hero->setNode(node);
  Ogre::Entity* entity = sceneMgr->createEntity("01_guy", "01_guy.mesh");
  node->attachObject(entity);
  bindMovable(entity, hero);
  hero->entity = entity;
  hero->initAnimations();
  return hero;
}

// The mesh name also names the node and entity: one walk per mesh until the scene is cleared.
CGameObject* HeroTest::makeWalk(const std::string& mesh, float scale, const Ogre::Vector3& position) {
  auto* object = new CGameObject();
  Ogre::SceneNode* node = sceneMgr->getRootSceneNode()->createChildSceneNode(mesh, position);
  node->setScale(scale, scale, scale);
  object->setNode(node);
  Ogre::Entity* entity = sceneMgr->createEntity(mesh, mesh + ".mesh");
  node->attachObject(entity);
  bindMovable(entity, object);
  object->entity = entity;
  return object;
}

CGameObject* HeroTest::makeObject(const std::string& name) {
  auto* object = new CGameObject();
  object->setNode(sceneMgr->getRootSceneNode()->createChildSceneNode(name));
  return object;
}

void HeroTest::frame(float seconds) {
  // Rounded to whole milliseconds: 1/60 s gives 16.67 + 0.5, cut to 17, so 60 such frames add 1020
  // ms.
  g_frame.gameClock += static_cast<int>(seconds * 1000.0f + 0.5f);
  Ogre::FrameEvent evt{};
  evt.timeSinceLastFrame = seconds;
  evt.timeSinceLastEvent = seconds;
  updateObjects(evt);
}

std::vector<CMessage> HeroTest::notifiesFor(const CGameObject* target) {
  std::vector<CMessage> out;
  for (const CMessage& m : g_frame.messages)
    if (m.type == MSG_NOTIFY && m.target.get() == target) out.push_back(m);
  return out;
}

int HeroTest::notifyCount() {
  int n = 0;
  for (const CMessage& m : g_frame.messages) n += m.type == MSG_NOTIFY;
  return n;
}

int HeroTest::logged(const std::string& text) const { return log->count(text); }

}  // namespace ht
