// The effect services on real ParticleFX systems, billboard sets and textures.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "scripts/VirtualScript.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTextureManager.h>

namespace {

// Gives the tests a short name for the script base. The services are called as Svc::name without
// an object, so they have to stay static members.
struct Svc : CVirtualScript {};

// gtest builds a fresh fixture for each test, while the scene manager is reached through the
// global g_app, so TearDown destroys the systems and sets a test made. Ogre refuses a second
// particle system or billboard set under a name still in use.
class Effects : public ::testing::Test {
 protected:
  void SetUp() override {
    et::startEngine(dir.path());
    g_app.camera->getParentSceneNode()->setPosition(0, 0, 10);
  }
  void TearDown() override {
    et::clearObjects();
    g_app.sceneMgr->destroyAllParticleSystems();
    g_app.sceneMgr->destroyAllBillboardSets();
  }

  // A system of `emitters` point emitters (20 particles a second, 5 s life each).
  static Ogre::ParticleSystem* system(const std::string& name, int emitters) {
    // The quota of 500 leaves room: an emitter has at most about 20 x 5 = 100 particles alive, so
    // two emitters stay near 200 and the quota does not distort the counts.
    Ogre::ParticleSystem* ps = g_app.sceneMgr->createParticleSystem(name, 500);
    for (int i = 0; i < emitters; ++i) {
      Ogre::ParticleEmitter* e = ps->addEmitter("Point");
      e->setEmissionRate(20);
      e->setTimeToLive(5);
      // Red marks an emitter that no service has recoloured; the colour test compares against it.
      e->setColour(Ogre::ColourValue(1, 0, 0, 1));
    }
    g_app.sceneMgr->getRootSceneNode()->createChildSceneNode(name + " node")->attachObject(ps);
    return ps;
  }
  // Frames of a tenth of a second each.
  static void run(int frames) {
    // The step is passed in, so particles age by simulated time and not by the clock: run(10) is
    // one second however fast the machine draws.
    for (int i = 0; i < frames; ++i) g_app.root->renderOneFrame(0.1f);
  }

  kt::TempDir dir{"effects"};
};

// Switching emission off must leave living particles to age out. After 1 s about 2 x 20 = 40 are
// out.
TEST_F(Effects, EmittingOffKeepsTheParticlesOutAndAddsNoMore) {
  Ogre::ParticleSystem* ps = system("fx", 2);
  run(10);
  ASSERT_GT(ps->getNumParticles(), 0u);

  Svc::setParticleEmitting("fx", 0);
  for (unsigned short i = 0; i < 2; ++i) EXPECT_FALSE(ps->getEmitter(i)->getEnabled());
  Svc::setParticleVisible("fx", 0);
  EXPECT_FALSE(ps->isVisible());
  Svc::setParticleVisible("fx", 1);
  EXPECT_TRUE(ps->isVisible());
  const size_t out = ps->getNumParticles();
  // Half a second later the oldest particle is about 1.5 s old, well under its 5 s life, so some
  // must remain, and the count may not have grown.
  run(5);
  EXPECT_GT(ps->getNumParticles(), 0u);
  EXPECT_LE(ps->getNumParticles(), out);
  run(60);  // past every particle's life
  EXPECT_EQ(ps->getNumParticles(), 0u);

  Svc::setParticleEmitting("fx", 1);
  run(5);
  EXPECT_GT(ps->getNumParticles(), 0u);
}

// The time argument replaces the system's state: 0 leaves it empty, and 3 leaves what three
// seconds of emission produce.
TEST_F(Effects, FastForwardEmptiesThenWarmsUp) {
  Ogre::ParticleSystem* ps = system("warm", 1);
  run(10);
  ASSERT_GT(ps->getNumParticles(), 0u);
  Svc::particleFastForward("warm", 0);
  EXPECT_EQ(ps->getNumParticles(), 0u);
  Svc::particleFastForward("warm", 3);
  // 3 s at 20 a second, none old enough to die.
  EXPECT_NEAR(static_cast<double>(ps->getNumParticles()), 60.0, 3.0);
  // A null name with time 0 would empty the system if it were acted on, so the surviving particles
  // show that it was ignored.
  Svc::particleFastForward(nullptr, 0);
  EXPECT_GT(ps->getNumParticles(), 0u);
}

// One value fills red, green and blue, with alpha 1. With two emitters, index 2 is the first past
// the end and -1 lies below the range; both must leave the colours as they were.
TEST_F(Effects, EmitterColourOnlyForAnEmitterTheSystemHas) {
  Ogre::ParticleSystem* ps = system("tint", 2);
  Svc::setEmitterColour("tint", 1, 0.25f);
  EXPECT_EQ(ps->getEmitter(1)->getColour(), Ogre::ColourValue(0.25f, 0.25f, 0.25f, 1));
  EXPECT_EQ(ps->getEmitter(0)->getColour(), Ogre::ColourValue(1, 0, 0, 1));
  Svc::setEmitterColour("tint", 2, 0.5f);
  Svc::setEmitterColour("tint", -1, 0.5f);
  EXPECT_EQ(ps->getEmitter(0)->getColour(), Ogre::ColourValue(1, 0, 0, 1));
  EXPECT_EQ(ps->getEmitter(1)->getColour(), Ogre::ColourValue(0.25f, 0.25f, 0.25f, 1));
}

TEST_F(Effects, NullAndEmptyNamesAreIgnoredUnknownNamesRaise) {
  system("p", 1);
  g_app.sceneMgr->createBillboardSet("b");
  // The cast is needed because a bare nullptr and a string literal have no common type from which
  // the list could be deduced.
  for (const char* name : {static_cast<const char*>(nullptr), ""}) {
    EXPECT_NO_THROW(Svc::setParticleEmitting(name, 0));
    EXPECT_NO_THROW(Svc::setEmitterColour(name, 0, 0.5f));
    EXPECT_NO_THROW(Svc::setBillboardVisible(name, 0));
  }
  EXPECT_NO_THROW(Svc::setParticleVisible(nullptr, 0));
  EXPECT_NO_THROW(Svc::particleFastForward(nullptr, 1));
  EXPECT_NO_THROW(Svc::setBillboardSize(nullptr, 1, 1));
  EXPECT_NO_THROW(Svc::unloadTexture(nullptr));

  // Ogre raises this exception for a name the scene manager does not hold, and the services must
  // let it reach the caller.
  EXPECT_THROW(Svc::setParticleVisible("missing", 1), Ogre::ItemIdentityException);
  EXPECT_THROW(Svc::setParticleEmitting("missing", 1), Ogre::ItemIdentityException);
  EXPECT_THROW(Svc::particleFastForward("missing", 1), Ogre::ItemIdentityException);
  EXPECT_THROW(Svc::setBillboardVisible("missing", 1), Ogre::ItemIdentityException);
  EXPECT_THROW(Svc::setBillboardSize("missing", 1, 1), Ogre::ItemIdentityException);
}

TEST_F(Effects, BillboardSizeAndVisibility) {
  Ogre::BillboardSet* set = g_app.sceneMgr->createBillboardSet("flare");
  EXPECT_NO_THROW(Svc::setBillboardSize("flare", 2, 3));  // no billboards: nothing
  set->createBillboard(0, 0, 0);
  set->createBillboard(1, 0, 0);
  // The size goes to billboard 0 alone; billboard 1 keeps using the set's default dimensions.
  Svc::setBillboardSize("flare", 2, 3);
  Ogre::Billboard* b = set->getBillboard(0);
  ASSERT_TRUE(b->hasOwnDimensions());
  EXPECT_FLOAT_EQ(b->getOwnWidth(), 2);
  EXPECT_FLOAT_EQ(b->getOwnHeight(), 3);
  EXPECT_FALSE(set->getBillboard(1)->hasOwnDimensions());

  Svc::setBillboardVisible("flare", 0);
  EXPECT_FALSE(set->isVisible());
  Svc::setBillboardVisible("flare", 1);
  EXPECT_TRUE(set->isVisible());
}

TEST_F(Effects, UnloadTextureRemovesAKnownTexture) {
  Ogre::TextureManager& tm = Ogre::TextureManager::getSingleton();
  // A manual texture needs no image file, so the test depends on the texture manager alone. The
  // second unload below meets a name that is already gone.
  tm.createManual("fx_made", "General", Ogre::TEX_TYPE_2D, 8, 8, 0, Ogre::PF_BYTE_RGBA);
  ASSERT_TRUE(tm.resourceExists("fx_made", "General"));
  Svc::unloadTexture("fx_made");
  EXPECT_FALSE(tm.resourceExists("fx_made", "General"));
  EXPECT_NO_THROW(Svc::unloadTexture("fx_made"));
}

}  // namespace
