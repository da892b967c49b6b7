// The per-frame work of animatable characters: their own update (points, crossfades, the mouth,
// the binding-pose blend) and, for comparison, the engine's posing of their skeletons.
#include "app/GameApp.h"
#include "objects/AnimatableObject.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreEntity.h>
#include <OgreFrameListener.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The static initialiser sets the engine up once per process, at the first call. Later calls, from
// either benchmark, get the same scene manager back.
Ogre::SceneManager* scene() {
  static Ogre::SceneManager* sm = [] {
    // Made before the Root, which would otherwise create a log manager of its own. The last
    // argument suppresses the file, so no bench.log is written.
    auto* lm = new Ogre::LogManager();
    lm->createLog("bench.log", true, false, true);
    auto* root = new Ogre::Root("", "", "");
    // Keeps vertex and index buffers in plain memory, so meshes load with no render system or
    // window.
    new Ogre::DefaultHardwareBufferManager();
    Ogre::MaterialManager::getSingleton().initialise();
    auto& rgm = Ogre::ResourceGroupManager::getSingleton();
    for (const char* folder : {"/meshes", "/skeletons"})
      rgm.addResourceLocation(std::string(KRO_DATA_DIR) + folder, "FileSystem", "General");
    return root->createSceneManager();
  }();
  g_app.sceneMgr = sm;
  return sm;
}

// `n` characters talking and changing their body animation every 2.5 s with a 0.5 s crossfade.
std::vector<CAnimatableObject*> characters(int n) {
  Ogre::SceneManager* sm = scene();
  std::vector<CAnimatableObject*> all;
  for (int i = 0; i < n; ++i) {
    const std::string name = "guy_" + std::to_string(i);
    auto* o = new CAnimatableObject();
    // The node has to be set first: the entity is attached through it below.
    o->setNode(sm->getRootSceneNode()->createChildSceneNode(name));
    o->entity = sm->createEntity(name, "01_guy.mesh");
    o->node->attachObject(o->entity);
    o->initSkeleton();
    o->addAnimation("rassugd", "01_guy_rassugd.skeleton", 0, 20, 2, 0);
    o->addAnimation("idle", "01_guy_idle.skeleton", 0, 25, 2, 0);
    o->addAnimation("dlg", "01_guy_dlg.skeleton", 0, 0, 2, 1);
    o->addPoint2(1, "rassugd", 1000, "dlg", -1, 0, 0);
    o->addPoint2(1, "idle", 1000, "dlg", -1, 0, 0);
    o->mLoop = 1;
    o->start();
    all.push_back(o);
  }
  return all;
}

void BM_AnimatableUpdate(benchmark::State& state) {
  std::vector<CAnimatableObject*> all = characters(static_cast<int>(state.range(0)));
  Ogre::FrameEvent evt{};
  evt.timeSinceLastFrame = 0.016f;
  for (auto _ : state)
    for (CAnimatableObject* o : all) o->update(evt);
  // Counts one item per character per frame: 1000 iterations with 20 characters give 20,000 items,
  // so the rates for 1 and 20 characters compare directly.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // The library may call this function several times, and each call names its nodes and entities
  // from "guy_0" up. Ogre throws on a duplicate name, so the scene is emptied here, outside the
  // timed loop.
  scene()->clearScene();
  Ogre::MeshManager::getSingleton().removeAll();
}
BENCHMARK(BM_AnimatableUpdate)->Arg(1)->Arg(20);

// The same frame followed by the engine posing each skeleton from its states.
void BM_AnimatableUpdateAndPose(benchmark::State& state) {
  std::vector<CAnimatableObject*> all = characters(static_cast<int>(state.range(0)));
  Ogre::FrameEvent evt{};
  evt.timeSinceLastFrame = 0.016f;
  for (auto _ : state)
    for (CAnimatableObject* o : all) {
      o->update(evt);
      // Runs after the update so that the pose uses this frame's animation times and weights.
      o->skeleton->setAnimationState(*o->entity->getAllAnimationStates());
    }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  scene()->clearScene();
  Ogre::MeshManager::getSingleton().removeAll();
}
// Set against BM_AnimatableUpdate at 20 characters, the extra time is the cost of posing.
BENCHMARK(BM_AnimatableUpdateAndPose)->Arg(20);

}  // namespace
