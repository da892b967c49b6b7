// A camera's rtt children become render textures drawn by that camera, through the
// render-texture service, in a real GL window; a child without a size is refused. A billboard
// set's origin, drawn in the window, puts its billboards where the origin says.
#include <gtest/gtest.h>

#include "LogLines.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "dsi/dotSceneLoader.h"

#include <OgreBillboardSet.h>
#include <OgreCamera.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreLog.h>
#include <OgreLogManager.h>
#include <OgreRenderTexture.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Lines = kt::LogLines;

// The game's root with a real GL window of `size` pixels and a scene manager, its log written
// to a file of the test's folder, which is the working folder while it lives; all of it gone
// again at the end, also when an assertion ends the test early.
struct GlScene {
  kt::TempDir& dir;
  std::string oldCwd;
  Ogre::LogManager* logs = nullptr;
  Ogre::Log* log = nullptr;

  GlScene(kt::TempDir& folder, const char* title, int size) : dir(folder) {
    char buf[4096];
    oldCwd = getcwd(buf, sizeof buf);
    if (chdir(dir.path().c_str()) != 0) ADD_FAILURE() << "cannot work in " << dir.path();
    logs = new Ogre::LogManager();
    log = logs->createLog(dir.file("ogre.log"), true, false, false);
    g_app.root = new Ogre::Root(dir.file("plugins.cfg"), "", "");
    g_app.root->setRenderSystem(g_app.root->getAvailableRenderers().front());
    g_app.root->initialise(false);
    g_app.window = g_app.root->createRenderWindow(title, size, size, false);
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    g_app.sceneMgr = g_app.root->createSceneManager();
  }
  ~GlScene() {
    g_app.root->destroySceneManager(g_app.sceneMgr);
    g_app.sceneMgr = nullptr;
    delete g_app.root;
    g_app.root = nullptr;
    g_app.window = nullptr;
    delete logs;
    if (chdir(oldCwd.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << oldCwd;
  }
};

TEST(CameraRtt, EveryRttChildBecomesARenderTextureOfItsCamera) {
  kt::TempDir dir("rtt");
  kt::writeMinimalConfig(dir.path());
  kt::writeFile(dir.file("rtt.scene"),
                "<scene formatVersion='0.2.0'><nodes><node name='n'>"
                "<camera name='mirror' projectionType='perspective'>"
                "<rtt name='mirror_tex' x='128' y='64' visibleFlag='6'/>"
                "<rtt name='mirror_tex32' x='32' y='32' visibleFlag='1' bpp='32'/>"
                "<rtt name='no_size' x='0' y='16' visibleFlag='1'/>"
                "<rtt name='no_flag' x='16' y='16'/>"
                "</camera></node></nodes></scene>");
  Lines lines;  // outlives the window: the engine logs while it closes
  GlScene gl(dir, "rtt test", 64);
  gl.log->addListener(&lines);
  {
    dsi::dotSceneLoader loader;
    loader.load("rtt.scene", "General", g_app.sceneMgr, g_app.window);
  }

  struct Case {
    const char* texture;
    unsigned width, height, mask;
    Ogre::PixelFormat format;
  } cases[] = {{"mirror_tex", 128, 64, 6, Ogre::PF_R8G8B8}, {"mirror_tex32", 32, 32, 1, Ogre::PF_A8R8G8B8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texture);
    Ogre::TexturePtr tex = Ogre::TextureManager::getSingleton().getByName(c.texture, "General");
    ASSERT_TRUE(tex);
    EXPECT_TRUE(tex->getUsage() & Ogre::TU_RENDERTARGET);
    EXPECT_EQ(tex->getWidth(), c.width);
    EXPECT_EQ(tex->getHeight(), c.height);
    EXPECT_EQ(tex->getFormat(), c.format);
    Ogre::RenderTexture* target = tex->getBuffer()->getRenderTarget();
    ASSERT_EQ(target->getNumViewports(), 1u);
    EXPECT_EQ(target->getViewport(0)->getCamera()->getName(), "mirror");
    EXPECT_EQ(target->getViewport(0)->getVisibilityMask(), c.mask);
    // Not drawn every frame and without overlays: the scripts update it when they need it.
    EXPECT_FALSE(target->isAutoUpdated());
    EXPECT_FALSE(target->getViewport(0)->getOverlaysEnabled());
  }
  EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists("no_size", "General"));
  EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists("no_flag", "General"));
  EXPECT_TRUE(lines.has("dsi::ERROR->render texture 'no_size' of camera 'mirror' not created: its size is 0 x 16"));
  EXPECT_TRUE(lines.has("dsi::ERROR->rtt of camera 'mirror' needs the attributes name, x, y and visibleFlag, "
                        "skipping it"));

}

// Each of the nine origins, drawn: the billboard, a white square on black straight in front of
// the camera, lies on the side of its position that the origin names (top left: the position is
// its top left corner, so the square lies right of and below it; centre: around it).
TEST(BillboardOrigins, EachOriginPutsTheBillboardOnItsSideOfItsPosition) {
  kt::TempDir dir("billboards");
  kt::writeMinimalConfig(dir.path());
  const struct {
    const char* word;
    int right, down;  // where the square lies from its position: -1, 0 (around it) or 1
  } cases[] = {
      {"topLeft", 1, 1},      {"topCenter", 0, 1},   {"topRight", -1, 1},     {"centerLeft", 1, 0},    {"center", 0, 0},
      {"centerRight", -1, 0}, {"bottomLeft", 1, -1}, {"bottomCenter", 0, -1}, {"bottomRight", -1, -1},
  };
  std::string nodes;
  for (const auto& c : cases)
    nodes += std::string("<node name='n_") + c.word + "'><position x='0' y='0' z='0'/><billboardSet name='o_" + c.word +
             "' origin='" + c.word +
             "' width='20' height='20' material='BaseWhiteNoLighting'><billboard><position x='0' y='0' z='0'/>"
             "</billboard></billboardSet></node>";
  kt::writeFile(dir.file("billboards.scene"), "<scene formatVersion='0.2.0'><nodes>" + nodes + "</nodes></scene>");
  constexpr int kSize = 64;
  GlScene gl(dir, "billboard test", kSize);
  {
    dsi::dotSceneLoader loader;
    loader.load("billboards.scene", "General", g_app.sceneMgr, g_app.window);
  }
  Ogre::Camera* camera = g_app.sceneMgr->createCamera("view");
  camera->setNearClipDistance(1);
  camera->setFOVy(Ogre::Degree(45));
  Ogre::SceneNode* eye = g_app.sceneMgr->getRootSceneNode()->createChildSceneNode();
  eye->setPosition(0, 0, 100);
  eye->attachObject(camera);
  Ogre::Viewport* view = g_app.window->addViewport(camera);
  view->setBackgroundColour(Ogre::ColourValue::Black);
  camera->setAspectRatio(1);

  for (const auto& shown : cases) {
    SCOPED_TRACE(shown.word);
    for (const auto& c : cases) g_app.sceneMgr->getBillboardSet(std::string("o_") + c.word)->setVisible(&c == &shown);
    g_app.root->renderOneFrame();
    std::vector<unsigned char> pixels(kSize * kSize * 4);
    Ogre::PixelBox box(kSize, kSize, 1, Ogre::PF_BYTE_RGBA, pixels.data());
    g_app.window->copyContentsToMemory(box, box);
    // The lit pixels' middle, from the window's middle (the position), in pixels.
    double sx = 0, sy = 0;
    int lit = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (pixels[(y * kSize + x) * 4] > 128) {
          sx += x + 0.5 - kSize / 2.0;
          sy += y + 0.5 - kSize / 2.0;
          ++lit;
        }
    ASSERT_GT(lit, 50) << "the billboard is not drawn";
    // A 20-unit square 100 in front of a 45-degree view: about 15 pixels wide.
    const double side = std::sqrt(static_cast<double>(lit));
    EXPECT_NEAR(sx / lit, shown.right * side / 2, 1.5) << lit << " pixels lit";
    EXPECT_NEAR(sy / lit, shown.down * side / 2, 1.5) << lit << " pixels lit";
  }

}

}  // namespace
