// A camera's rtt children become render textures drawn by that camera, through the
// render-texture service, in a real GL window; a child without a size is refused.
#include <gtest/gtest.h>

#include "LogLines.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "dsi/dotSceneLoader.h"

#include <OgreCamera.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreLog.h>
#include <OgreLogManager.h>
#include <OgreRenderTexture.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>
#include <unistd.h>

#include <string>

namespace {

using Lines = kt::LogLines;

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
  char buf[4096];
  const std::string oldCwd = getcwd(buf, sizeof buf);
  ASSERT_EQ(chdir(dir.path().c_str()), 0);

  auto* logs = new Ogre::LogManager();
  Ogre::Log* log = logs->createLog(dir.file("ogre.log"), true, false, false);
  Lines lines;
  log->addListener(&lines);
  g_app.root = new Ogre::Root(dir.file("plugins.cfg"), "", "");
  g_app.root->setRenderSystem(g_app.root->getAvailableRenderers().front());
  g_app.root->initialise(false);
  g_app.window = g_app.root->createRenderWindow("rtt test", 64, 64, false);
  Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
  g_app.sceneMgr = g_app.root->createSceneManager();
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

  g_app.root->destroySceneManager(g_app.sceneMgr);
  g_app.sceneMgr = nullptr;
  delete g_app.root;
  g_app.root = nullptr;
  g_app.window = nullptr;
  delete logs;
  ASSERT_EQ(chdir(oldCwd.c_str()), 0);
}

}  // namespace
