// The hero on an engine root without render system (software buffers): the data kit's hero
// and walk meshes loaded for real, a scene manager per test, frames run by hand with a fixed
// time step, the notifies read from the message queue, and the log captured.
#pragma once

#include "LogLines.h"
#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "objects/Hero.h"

#include <OgreLog.h>
#include <OgreVector.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Ogre {
class SceneManager;
class Root;
}  // namespace Ogre

namespace ht {

using kt::LogLines;

class HeroTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // The hero "01_guy" on its node at `position`, its entity bound and its animations set up
  // as the loader does it.
  CHero* makeHero(const Ogre::Vector3& position = Ogre::Vector3::ZERO);
  // A plain object with an entity of the walk mesh `mesh` on a node scaled by `scale`.
  CGameObject* makeWalk(const std::string& mesh, float scale = 1.0f, const Ogre::Vector3& position = Ogre::Vector3::ZERO);
  // A plain object without entity (a requester).
  CGameObject* makeObject(const std::string& name);

  // One frame of `seconds`: the game clock advances, every object is updated.
  static void frame(float seconds);
  // Frames of `seconds` until `done` holds or `limit` seconds of game time have passed;
  // the game time used.
  template <class F>
  static float framesUntil(F done, float seconds, float limit) {
    float t = 0;
    while (t < limit && !done()) {
      frame(seconds);
      t += seconds;
    }
    return t;
  }

  // The notifies in the queue for `target` (MSG_NOTIFY), in order; the queue is not changed.
  static std::vector<CMessage> notifiesFor(const CGameObject* target);
  static int notifyCount();
  // How many captured log lines contain the text.
  int logged(const std::string& text) const;

  Ogre::SceneManager* sceneMgr = nullptr;
  LogLines* log = nullptr;
  static inline Ogre::Root* s_root = nullptr;
};

}  // namespace ht
