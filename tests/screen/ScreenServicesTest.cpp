// The screen services in a real window: viewport points before the camera, render
// targets drawn by the GL render system, the cursor modes with picking.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "scripts/VirtualScript.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreImage.h>
#include <OgreMaterialManager.h>
#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgrePass.h>
#include <OgreRenderTexture.h>
#include <OgreRenderSystem.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <chrono>
#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

namespace {

// Adds nothing; the tests call the static services of CVirtualScript through this short name.
struct Svc : CVirtualScript {};

// Copies the entire window to read one pixel. The box and the image are both kWidth by kHeight, so
// the window must have that size, and x and y must lie inside it.
Ogre::ColourValue windowPixel(int x, int y) {
  Ogre::Image image;
  image.create(Ogre::PF_BYTE_RGB, et::kWidth, et::kHeight);
  g_app.window->copyContentsToMemory(Ogre::Box(0, 0, et::kWidth, et::kHeight), image.getPixelBox());
  return image.getColourAt(static_cast<size_t>(x), static_cast<size_t>(y), 0);
}

// Returns an unlit material of one colour, or one showing the named texture. A name that exists
// already is returned as it is, so the colour and texture of a second call with that name have no
// effect.
Ogre::MaterialPtr flat(const std::string& name, const Ogre::ColourValue& colour, const std::string& texture = "") {
  Ogre::MaterialManager& mm = Ogre::MaterialManager::getSingleton();
  if (Ogre::MaterialPtr m = mm.getByName(name, "General")) return m;
  Ogre::MaterialPtr m = mm.create(name, "General");
  Ogre::Pass* p = m->getTechnique(0)->getPass(0);
  p->setLightingEnabled(false);
  p->setDiffuse(colour);
  // Without culling the square is drawn whichever way its corners wind.
  p->setCullingMode(Ogre::CULL_NONE);
  if (!texture.empty()) {
    p->createTextureUnitState(texture);
  } else {
    // Unlit: the colour comes from a unit that outputs it.
    p->createTextureUnitState()->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT, colour);
  }
  return m;
}

// Puts the camera 10 units up the z axis, looking down it at the origin, before a black
// background: the pixel checks rely on both. Engine state is global and outlives a test, so
// TearDown undoes what the tests leave in it.
class Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    et::startEngine(dir.path());
    Ogre::SceneNode* camNode = g_app.camera->getParentSceneNode();
    camNode->setPosition(0, 0, 10);
    camNode->setOrientation(Ogre::Quaternion::IDENTITY);
    g_app.viewport->setBackgroundColour(Ogre::ColourValue::Black);
  }
  void TearDown() override {
    et::clearObjects();
    // Deleting null does nothing, so tests that made no input manager pass through here too. The
    // pointer is cleared so that nothing later reaches the deleted object.
    delete g_app.input;
    g_app.input = nullptr;
    g_app.sceneMgr->destroyAllParticleSystems();
    // A test that changed the window's size gives the next one the window it started with.
    if (g_app.window->getWidth() != et::kWidth || g_app.window->getHeight() != et::kHeight) {
      // The new size may take some frames to arrive, so the frames run until the window reports
      // it, for at most 10 seconds.
      g_app.window->setFullscreen(false, et::kWidth, et::kHeight);
      EXPECT_TRUE(et::framesUntil(
          [] { return g_app.window->getWidth() == et::kWidth && g_app.window->getHeight() == et::kHeight; }, 10s,
          false))
          << "the window stays " << g_app.window->getWidth() << " x " << g_app.window->getHeight();
    }
    // Messages still queued would otherwise be seen by the next test.
    g_frame.messages.clear();
  }
  kt::TempDir dir{"screen"};
};

TEST_F(Screen, ViewportPointsBeforeTheCameraInCameraSpace) {
  Ogre::Camera* cam = g_app.camera;
  Ogre::SceneNode* node = cam->getParentSceneNode();
  // Half the height of the view at distance 1. At distance d a viewport point (x, y) lies at ((2x
  // - 1) * d * tanY * aspect, (1 - 2y) * d * tanY, -d). For (0, 1) at distance 2 that gives -2 *
  // tanY * aspect, -2 * tanY and -2, the last case below.
  const float tanY = std::tan(cam->getFOVy().valueRadians() / 2);
  const float aspect = cam->getAspectRatio();
  struct Case {
    float x, y, d;
    Ogre::Vector3 want;
  } cases[] = {
      {0.5f, 0.5f, 5, {0, 0, -5}},
      {0.5f, 0.5f, 12.5f, {0, 0, -12.5f}},
      {1.0f, 0.5f, 4, {4 * tanY * aspect, 0, -4}},
      {0.5f, 0.0f, 4, {0, 4 * tanY, -4}},  // y downwards on the viewport, up in the camera
      {0.0f, 1.0f, 2, {-2 * tanY * aspect, -2 * tanY, -2}},
  };
  // The answer is the camera's own: moving and turning the camera's node changes nothing.
  for (const Ogre::Quaternion& q : {Ogre::Quaternion::IDENTITY, Ogre::Quaternion(Ogre::Degree(70), Ogre::Vector3::UNIT_Y)}) {
    node->setPosition(3, -4, 20);
    node->setOrientation(q);
    for (const Case& c : cases) {
      // Filled with 9, which no case expects, so a component the call leaves unwritten fails its
      // check.
      vec3 out{9, 9, 9};
      Svc::screenToWorld(c.x, c.y, c.d, out);
      EXPECT_NEAR(out.x, c.want.x, 1e-3) << c.x << "," << c.y << "," << c.d;
      EXPECT_NEAR(out.y, c.want.y, 1e-3) << c.x << "," << c.y << "," << c.d;
      EXPECT_NEAR(out.z, c.want.z, 1e-3) << c.x << "," << c.y << "," << c.d;
    }
  }

  et::LogCapture log;
  // With the camera off its node the service logs an error, sets x and y to 0 and leaves z as it
  // was, hence the 9 expected below. The camera is attached again straight after the call, because
  // SetUp reaches its node through the camera.
  node->detachObject(cam);
  vec3 out{9, 9, 9};
  Svc::screenToWorld(0.5f, 0.5f, 5, out);
  node->attachObject(cam);
  EXPECT_EQ(log.count("ERROR: No parent node of camera"), 1) << log.text();
  EXPECT_EQ(out.x, 0);
  EXPECT_EQ(out.y, 0);
  EXPECT_EQ(out.z, 9);
}

TEST_F(Screen, RenderTargetShowsASecondCameraOnARectangle) {
  // A red square far off, seen by the camera "rtt cam"; the main view shows a square
  // that wears the target's texture.
  Ogre::Camera* rttCam = g_app.sceneMgr->hasCamera("rtt cam") ? g_app.sceneMgr->getCamera("rtt cam")
                                                                : g_app.sceneMgr->createCamera("rtt cam");
  // The camera is made and attached only when absent, as Ogre refuses a second camera of the same
  // name. Its node stands at x = 100, z = 5 and looks down z at the red square at x = 100, z = 0,
  // far to the side of what the main camera sees.
  if (!rttCam->getParentSceneNode())
    g_app.sceneMgr->getRootSceneNode()->createChildSceneNode("rtt cam node", Ogre::Vector3(100, 0, 5))->attachObject(rttCam);
  rttCam->setNearClipDistance(0.1f);
  flat("s_red", Ogre::ColourValue::Red);
  CGameObject* red = et::makeObject("red", et::quadMesh("s_quad", 4), Ogre::Vector3(100, 0, 0));
  red->entity->setMaterialName("s_red");
  // Flag 2 matches the target's mask of 2, while the square wearing the texture gets flag 1. The
  // target therefore draws the red square and not the surface that shows the target itself.
  red->entity->setVisibilityFlags(2);

  et::LogCapture log;
  Svc::_createRTT("s_rtt", 0, "rtt cam", 64, 64, 2, 32);
  Ogre::TexturePtr tex = Ogre::TextureManager::getSingleton().getByName("s_rtt", "General");
  ASSERT_TRUE(tex);
  Ogre::RenderTexture* target = tex->getBuffer()->getRenderTarget();
  // Stops the test here if there is no viewport, since viewport 0 is used from now on.
  ASSERT_EQ(target->getNumViewports(), 1u);
  Ogre::Viewport* vp = target->getViewport(0);
  EXPECT_EQ(vp->getCamera(), rttCam);
  EXPECT_EQ(vp->getBackgroundColour(), Ogre::ColourValue(0, 0, 0, 0));
  EXPECT_FALSE(vp->getOverlaysEnabled());
  EXPECT_EQ(vp->getVisibilityMask(), 2u);
  // Flags of 0 leave the target without automatic updates, so its picture changes in this test
  // only through updateRTT.
  EXPECT_FALSE(target->isAutoUpdated());

  // The material finds the texture by its name, s_rtt, so the target has to be made first.
  flat("s_screen", Ogre::ColourValue::White, "s_rtt");
  CGameObject* screen = et::makeObject("screen", et::quadMesh("s_quad", 4), Ogre::Vector3::ZERO);
  screen->entity->setMaterialName("s_screen");
  screen->entity->setVisibilityFlags(1);

  // The target is drawn first and the window after it, so the frames show the new picture.
  Svc::updateRTT("s_rtt");
  et::frames(2, false);
  Ogre::ColourValue c = windowPixel(et::kWidth / 2, et::kHeight / 2);
  EXPECT_GT(c.r, 0.9f);
  // Red alone would not settle it: a white surface also has full red. Low green tells the target's
  // picture from the plain white of the material.
  EXPECT_LT(c.g, 0.1f);

  // A mask that shares no bit with the square shows the transparent background.
  vp->setVisibilityMask(4);
  // 4 and 2 share no bit, so the target holds just its clear colour after this update, and the
  // middle of the window goes dark.
  Svc::updateRTT("s_rtt");
  et::frames(2, false);
  c = windowPixel(et::kWidth / 2, et::kHeight / 2);
  EXPECT_LT(c.r, 0.1f);

  // A name in use and a wrong depth: their log lines, nothing changed or made.
  Svc::_createRTT("s_rtt", 3, "default", 32, 32, 1, 24);
  EXPECT_EQ(log.count("ERROR: Can't create RTT s_rtt, texture name already in use"), 1) << log.text();
  // The refused call asked for the camera "default"; finding the first camera still here shows
  // that the existing target was not set up again.
  EXPECT_EQ(target->getViewport(0)->getCamera(), rttCam);
  Svc::_createRTT("s_rtt16", 1, "default", 32, 32, 1, 16);
  EXPECT_EQ(log.count("ERROR: _createRTT()  unabled bpp parameter (bpp = 16)"), 1) << log.text();
  // The depth is rejected before a texture is made, so the name stays free.
  EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists("s_rtt16", "General"));
  Svc::updateRTT("s_none");
  EXPECT_EQ(log.count("ERROR: RTT s_none not found"), 1) << log.text();

  // Flags: bit 0 updated every frame, bit 1 overlays; 24 bits give RGB.
  Svc::_createRTT("s_auto", 3, "rtt cam", 16, 16, 1, 24);
  // 3 is binary 11, so both flags are set, against the 0 of the first target.
  Ogre::TexturePtr autoTex = Ogre::TextureManager::getSingleton().getByName("s_auto", "General");
  ASSERT_TRUE(autoTex);
  EXPECT_TRUE(autoTex->getBuffer()->getRenderTarget()->isAutoUpdated());
  EXPECT_TRUE(autoTex->getBuffer()->getRenderTarget()->getViewport(0)->getOverlaysEnabled());
  EXPECT_EQ(Ogre::PixelUtil::hasAlpha(autoTex->getFormat()), false);

  // A camera the scene lacks raises; the texture stays without viewport.
  EXPECT_THROW(Svc::_createRTT("s_nocam", 0, "no such camera", 16, 16, 1, 32), Ogre::Exception);
  // The texture is made before the camera is looked up, so a failed call still leaves the name in
  // use.
  Ogre::TexturePtr noCam = Ogre::TextureManager::getSingleton().getByName("s_nocam", "General");
  ASSERT_TRUE(noCam);
  EXPECT_EQ(noCam->getBuffer()->getRenderTarget()->getNumViewports(), 0u);

  Svc::unloadTexture("s_auto");
  // Asks the manager by name, because autoTex still holds a reference to the texture itself.
  EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists("s_auto", "General"));
}

TEST_F(Screen, CursorModesSwitchThePointerAndTheCursorParticle) {
  // The fixture's TearDown deletes this manager.
  g_app.input = new CInputManager(-1, "game.env");
  CInputManager& in = *g_app.input;
  in.pointerActive = 1;
  // The modes act on the particle system of this name. It gets an emitter so that the test can
  // read whether the system is emitting.
  Ogre::ParticleSystem* ps = g_app.sceneMgr->createParticleSystem("cur_new_loc", 50);
  ps->addEmitter("Point");
  auto emitting = [&] { return ps->getEmitter(0)->getEnabled(); };

  CGameObject* box = et::makeObject("target", et::boxMesh("s_box", 3), Ogre::Vector3::ZERO);
  ASSERT_TRUE(et::movePointer(et::kWidth / 2, et::kHeight / 2));
  // The hover has to be established first; otherwise finding it empty after mode -1 would prove
  // nothing.
  ASSERT_TRUE(et::framesUntil([&] { return g_app.hovered == box; }, 5s));

  et::LogCapture log;
  // Mode -1 switches the pointer off, drops the hovered object and stops the emitter, all before
  // another frame runs.
  Svc::setMouseCursor(-1);
  EXPECT_EQ(in.pointerActive, 0);
  EXPECT_EQ(g_app.hovered, nullptr);
  EXPECT_FALSE(emitting());
  // Hidden by hand so that a mode which shows the system again can be told from one that leaves it
  // alone.
  ps->setVisible(false);
  Svc::setMouseCursor(3);  // inactive: only the log and the particle stopped
  EXPECT_EQ(in.pointerActive, 0);
  EXPECT_FALSE(emitting());
  EXPECT_FALSE(ps->isVisible());
  Svc::setMouseCursor(1);
  EXPECT_EQ(in.pointerActive, 0);
  // Three calls, three lines: the modes log even while the pointer is inactive.
  EXPECT_EQ(log.count("Mouse Cursor OFF "), 2) << log.text();
  EXPECT_EQ(log.count("Mouse Cursor ON "), 1) << log.text();

  // Mode 0 makes the pointer active again. No frame runs before the checks, so the picking has to
  // happen inside the call.
  Svc::setMouseCursor(0);
  EXPECT_EQ(in.pointerActive, 1);
  EXPECT_EQ(g_app.hovered, box) << "the object under the mouse is found again at once";
  EXPECT_FALSE(ps->isVisible()) << "mode 0 leaves the particle";
  Svc::setMouseCursor(3);
  // The same mode 3 that changed nothing while the pointer was off now starts the emitter and
  // shows the system.
  EXPECT_TRUE(emitting());
  EXPECT_TRUE(ps->isVisible());
  Svc::setMouseCursor(2);
  EXPECT_TRUE(emitting()) << "mode 2 leaves the particle";
  Svc::setMouseCursor(1);
  // Mode 1 stops the emitter but leaves the system visible and the pointer active.
  EXPECT_FALSE(emitting());
  EXPECT_TRUE(ps->isVisible());
  EXPECT_EQ(in.pointerActive, 1);

  // The start values of -1 show up if the call fails to write its reference arguments.
  float x = -1, y = -1;
  Svc::getCursorPos(x, y);
  EXPECT_FLOAT_EQ(x, in.cursorX);
  EXPECT_FLOAT_EQ(y, in.cursorY);

  // Without the cursor particle in the scene the modes still switch the pointer.
  g_app.sceneMgr->destroyParticleSystem(ps);
  // ps points to a destroyed system from here on, so neither it nor the emitting lambda may be
  // used again.
  EXPECT_NO_THROW(Svc::setMouseCursor(4));
  EXPECT_NO_THROW(Svc::setMouseCursor(-1));
  EXPECT_EQ(in.pointerActive, 0);
}

// The GL render system offers no "Video Memory" option, so the answer is 0; a render system
// that offers it is stood in for by the same render system given the option for the test.
TEST_F(Screen, VideoMemoryIsTheRenderSystemsOptionOrZero) {
  Ogre::RenderSystem* system = g_app.root->getAvailableRenderers().front();
  // The cast gives write access to the render system's own map, so an option put in here is what
  // the service reads. The map is shared with later tests, which is why the option is erased at
  // the end.
  auto& options = const_cast<Ogre::ConfigOptionMap&>(system->getConfigOptions());
  // An option that really existed would be overwritten and then erased below, so the test stops
  // instead.
  ASSERT_EQ(options.count("Video Memory"), 0u) << "this render system offers the option itself";
  EXPECT_EQ(Svc::getVideoMemory(), 0);
  const std::pair<const char*, int> cases[] = {{"256", 256}, {"64", 64}, {"0", 0}};
  for (const auto& [value, megabytes] : cases) {
    Ogre::ConfigOption option;
    option.name = "Video Memory";
    option.currentValue = value;
    option.possibleValues = {value};
    option.immutable = false;
    options["Video Memory"] = option;
    EXPECT_EQ(Svc::getVideoMemory(), megabytes) << value;
  }
  options.erase("Video Memory");
  EXPECT_EQ(Svc::getVideoMemory(), 0);
}

TEST_F(Screen, WindowModeTakesTheDesktopsSizeAndActivatesEveryObject) {
  int w = 0, h = 0;
  // Desktop height against the expected window size. The pairs 600/601 and 800/801 pin the limits:
  // up to 600 gives 640 x 480, 601 to 800 gives 800 x 600, and 801 gives 1024 x 768.
  const std::pair<int, std::pair<int, int>> table[] = {{480, {640, 480}}, {600, {640, 480}}, {601, {800, 600}},
                                                       {800, {800, 600}}, {801, {1024, 768}}, {1200, {1024, 768}}};
  for (const auto& row : table) {
    chooseDefaultResolution(row.first, w, h);
    EXPECT_EQ(w, row.second.first) << row.first;
    EXPECT_EQ(h, row.second.second) << row.first;
  }

  CGameObject* a = et::makeObject("a", "", Ogre::Vector3::ZERO);
  CGameObject* b = et::makeObject("b", "", Ogre::Vector3::ZERO);
  // Drops whatever making the objects may have queued, so that the activations counted below come
  // from the switch.
  g_frame.messages.clear();
  // The Xvfb screen is 1024 x 768 at 24 bits: the window becomes 800 x 600.
  Svc::switchScreenMode(0);
  et::frames(3, false);
  EXPECT_EQ(g_app.window->getWidth(), 800u);
  EXPECT_EQ(g_app.window->getHeight(), 600u);
  // Other objects may be activated as well, so a and b are looked up in the list instead of
  // comparing it whole.
  std::vector<CGameObject*> activated;
  for (const CMessage& m : g_frame.messages)
    if (m.type == MSG_ACTIVATE) activated.push_back(m.target.get());
  EXPECT_NE(std::find(activated.begin(), activated.end(), a), activated.end());
  EXPECT_NE(std::find(activated.begin(), activated.end(), b), activated.end());
  // The objects are activated in the order they were made: a before b.
  EXPECT_LT(std::find(activated.begin(), activated.end(), a), std::find(activated.begin(), activated.end(), b));
}

}  // namespace
