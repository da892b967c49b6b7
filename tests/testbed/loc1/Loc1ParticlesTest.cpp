// A location's particle systems draw no random number (location 1's, or under
// KRO_PARTICLES_LOCATION another location's of the game folder), in the test process at 50 frames a
// second of game clock: the engine's emitters draw from the C library's random sequence,
// which the hero's side steps and idle choices draw from as well, so a replay stays the
// same only while no particle takes from it. Every system of the location, shown and
// emitting, runs under watch of that sequence; beside them, one system of each kit template
// in the same scene shows that a template whose emitter does draw moves it. Real Ogre with
// the GL render system in a real X window.
#include "BedEnv.h"
#include "GameRunner.h"
#include "Loc1Start.h"
#include "LocStart.h"
#include "LocSuite.h"
#include "TestSupport.h"
#include "app/GameApp.h"

#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Runner = tb::GameRunner;

constexpr unsigned kSeed = 4711;

class Loc1Particles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    if (location() != 1)
      // Another location of the game folder, in its first room.
      s_dir = &tb::startLocationSuite("loc_particles", tb::locStartVars(location(), 1, 0));
    else
      s_dir = &tb::startLocationSuite("loc1_particles", tb::loc1StartVars());
  }
  static int location() { return tb::envInt("KRO_PARTICLES_LOCATION", 1); }

  static std::vector<Ogre::ParticleSystem*> systems() {
    std::vector<Ogre::ParticleSystem*> all;
    for (const auto& m : g_app.sceneMgr->getMovableObjects("ParticleSystem"))
      all.push_back(static_cast<Ogre::ParticleSystem*>(m.second));
    return all;
  }
  static void showAndEmit(Ogre::ParticleSystem* ps) {
    ps->setVisible(true);
    for (unsigned short i = 0; i < ps->getNumEmitters(); ++i) ps->getEmitter(i)->setEnabled(true);
  }
  // The number the random sequence gives next once seeded; the sequence is seeded again.
  static int firstAfterSeed() {
    std::srand(kSeed);
    const int first = std::rand();
    std::srand(kSeed);
    return first;
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* Loc1Particles::s_dir = nullptr;

TEST_F(Loc1Particles, EverySystemOfTheLocationEmitsWithoutTakingARandomNumber) {
  const std::vector<Ogre::ParticleSystem*> all = systems();
  std::vector<std::string> names;
  for (Ogre::ParticleSystem* ps : all) names.push_back(ps->getName());
  for (const char* wanted : {"cur_new_loc", "00_help_particle", "00_pick_01", "00_downexplode_01", "00_upexplode_02"})
    EXPECT_NE(std::find(names.begin(), names.end(), wanted), names.end()) << wanted;
  if (location() == 1) {
    EXPECT_NE(std::find(names.begin(), names.end(), "01_25_candle_pe_01"), names.end());
  }

  for (Ogre::ParticleSystem* ps : all) showAndEmit(ps);
  const int expected = firstAfterSeed();
  Runner::frames(50);
  // The scripts may switch their systems off again; run on, each one emits for a second.
  for (Ogre::ParticleSystem* ps : all) {
    showAndEmit(ps);
    ps->fastForward(1.0f, tb::kFrameSeconds);
    EXPECT_GT(ps->getNumParticles(), 0u) << ps->getName() << " emitted nothing";
  }
  EXPECT_EQ(std::rand(), expected) << "a particle system took numbers from the random sequence";
}

TEST_F(Loc1Particles, OnlyATemplateWhoseEmittersRandomiseTakesRandomNumbers) {
  struct Case {
    const char* templ;
    bool draws;
  };
  const Case cases[] = {
      {"00_cursor_fx", false},
      {"00_gi_help_magic", false},
      {"00_gi_pick", false},
      {"00_gi_burst", false},
      // The demo's fire and sparkles spread in a cone, at a range of speeds and colours.
      {"00_fire", true},
      {"00_sparkles", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templ);
    Ogre::ParticleSystem* ps = g_app.sceneMgr->createParticleSystem(std::string("rand_") + c.templ, c.templ);
    Ogre::SceneNode* node = g_app.sceneMgr->getRootSceneNode()->createChildSceneNode();
    node->attachObject(ps);
    const int expected = firstAfterSeed();
    Runner::frames(10);
    const int next = std::rand();
    EXPECT_GT(ps->getNumParticles(), 0u);
    EXPECT_EQ(next != expected, c.draws);
    node->detachAllObjects();
    g_app.sceneMgr->destroyParticleSystem(ps);
    g_app.sceneMgr->destroySceneNode(node);
  }
}

}  // namespace
