// Animatable objects on the data kit's meshes: the object tests' engine root without render
// system, the kit's meshes, skeletons and sounds as resources, and helpers that run frames and
// collect the notifies they post.
#pragma once

#include "ObjectFixture.h"
#include "objects/AnimatableObject.h"

#include <OgreAnimationState.h>
#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSkeletonInstance.h>
#include <OgreSkeletonManager.h>

#include <cmath>
#include <string>
#include <vector>

namespace at {

// One notify as it left the object.
struct Notify {
  float time;  // seconds since the fixture's clock started
  int param;
  CGameObject* target;
  CGameObject* sender;
};

class AnimTest : public ot::ObjectTest {
 protected:
  static void SetUpTestSuite() {
    ObjectTest::SetUpTestSuite();
    auto& rgm = Ogre::ResourceGroupManager::getSingleton();
    if (!rgm.resourceLocationExists(KRO_DATA_DIR "/meshes", "General")) {
      for (const char* folder : {"/meshes", "/skeletons", "/materials", "/sounds"})
        rgm.addResourceLocation(std::string(KRO_DATA_DIR) + folder, "FileSystem", "General");
    }
  }
  void TearDown() override {
    sceneMgr->clearScene();  // the objects go with their nodes
    Ogre::MeshManager::getSingleton().removeAll();
    Ogre::SkeletonManager::getSingleton().removeAll();
    ObjectTest::TearDown();
  }

  // An object of class T on a node of that name with an entity of the mesh.
  template <class T>
  T* withMesh(const std::string& name, const std::string& mesh) {
    T* o = make<T>(name);
    o->entity = sceneMgr->createEntity(name, mesh);
    o->node->attachObject(o->entity);
    return o;
  }
  // An animatable object with its skeleton prepared, as the loader leaves it.
  CAnimatableObject* character(const std::string& name, const std::string& mesh) {
    auto* o = withMesh<CAnimatableObject>(name, mesh);
    o->initSkeleton();
    return o;
  }

  // Runs `seconds` of frames of `ms` each; collects the notifies of every frame.
  void run(float seconds, int ms, const std::function<void()>& afterFrame = {}) {
    const int n = static_cast<int>(std::lround(seconds * 1000.0f / ms));
    for (int i = 0; i < n; ++i) {
      frame(ms);
      clock += ms / 1000.0f;
      collect();
      if (afterFrame) afterFrame();
    }
  }
  void collect() {
    for (const CMessage& m : g_frame.messages)
      if (m.type == MSG_NOTIFY) notifies.push_back({clock, m.param, m.target.get(), m.sender.get()});
    g_frame.messages.clear();
  }
  std::vector<int> params() const {
    std::vector<int> p;
    for (const Notify& n : notifies) p.push_back(n.param);
    return p;
  }

  static float weight(CAnimatableObject* o, const std::string& name) {
    return o->entity->getAnimationState(name)->getWeight();
  }
  static float timeOf(CAnimatableObject* o, const std::string& name) {
    return o->entity->getAnimationState(name)->getTimePosition();
  }
  // The sum of the weights of the Body animations.
  static float bodySum(CAnimatableObject* o) {
    float s = 0;
    for (const CAnimStateEntry& a : o->animations)
      if (a.layer == 0) s += a.state->getWeight();
    return s;
  }

  // Poses the entity's skeleton by its animation states, as the entity does before it is drawn
  // (which it does once per engine frame; without rendering the frame number stands still).
  static void pose(Ogre::Entity* e) { e->getSkeleton()->setAnimationState(*e->getAllAnimationStates()); }

  // Degrees between a bone's posed orientation and its binding orientation.
  static float boneTurn(Ogre::Entity* e, const std::string& bone) {
    pose(e);
    Ogre::Bone* b = e->getSkeleton()->getBone(bone);
    const Ogre::Quaternion d = b->getInitialOrientation().Inverse() * b->getOrientation();
    Ogre::Radian angle;
    Ogre::Vector3 axis;
    d.ToAngleAxis(angle, axis);
    float deg = angle.valueDegrees();
    return deg > 180.0f ? 360.0f - deg : deg;
  }

  float clock = 0.0f;
  std::vector<Notify> notifies;
};

}  // namespace at
