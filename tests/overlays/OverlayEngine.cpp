/*
 * Starts a real engine once for the whole test program and gives the tests helpers to render
 * frames, read pixels and text geometry, and follow the engine's log. The environment's SetUp
 * writes the configuration and fonts to a temporary directory, opens the window and fills g_app;
 * the rendering helpers work on that state, so they are valid only until TearDown. For the log, a
 * test keeps the number from logLines and later passes it to logSince.
 */
#include "OverlayEngine.h"

#include "LogLines.h"
#include "TestSupport.h"
#include "app/GameApp.h"

#include <gtest/gtest.h>

#include <Bites/OgreWindowEventUtilities.h>
#include <OgreCamera.h>
#include <OgreDataStream.h>
#include <OgreHardwareVertexBuffer.h>
#include <OgreImage.h>
#include <OgreLog.h>
#include <OgreLogManager.h>
#include <OgreRenderOperation.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreVertexIndexData.h>
#include <OgreViewport.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreOverlaySystem.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <stdexcept>

namespace ot {

namespace {

// Holds the configuration, the fonts and the log file from SetUp to TearDown.
kt::TempDir* g_dir = nullptr;

// The log outlives the recorder (it is never deleted); the recorder leaves it when it goes.
kt::LogLines g_lines;

// Both fonts use one file and size; "GoldenSans" has only the code points 32 to 126.
const char* const kFontDef =
    "font TestSans\n"
    "{\n"
    "\ttype truetype\n"
    "\tsource DejaVuSans.ttf\n"
    "\tsize 24\n"
    "\tresolution 96\n"
    "\tcode_points 32-126 160-255 8364-8364\n"
    "}\n"
    "font GoldenSans\n"
    "{\n"
    "\ttype truetype\n"
    "\tsource DejaVuSans.ttf\n"
    "\tsize 24\n"
    "\tresolution 96\n"
    "\tcode_points 32-126\n"
    "}\n";

class OverlayEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    g_dir = new kt::TempDir("overlays");
    kt::writeMinimalConfig(g_dir->path());
    kt::copyFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", g_dir->file("DejaVuSans.ttf"));
    // Has to be written before the resource groups are initialised, as that is when Ogre parses
    // the scripts it finds.
    kt::writeFile(g_dir->file("test.fontdef"), kFontDef);

    if (!Ogre::LogManager::getSingletonPtr()) new Ogre::LogManager();
    Ogre::Log* log = Ogre::LogManager::getSingleton().createLog(g_dir->file("ogre.log"), true, false, false);
    // Listening starts before the window opens, so the lines of the engine's start are counted
    // too.
    g_lines.listen(log);
    kt::openEngineWindow(g_dir->file("plugins.cfg"), "overlay test", kWidth, kHeight);

    // The overlay system brings the font manager, which reads font definitions. Created after the
    // groups are initialised, it would miss the file.
    g_app.overlaySystem = new Ogre::OverlaySystem();
    Ogre::ResourceGroupManager& rgm = Ogre::ResourceGroupManager::getSingleton();
    rgm.addResourceLocation(g_dir->path(), "FileSystem", "General");
    rgm.initialiseAllResourceGroups();

    g_app.sceneMgr = g_app.root->createSceneManager(Ogre::ST_GENERIC, "overlay test scene");
    // Overlays are queued by this listener; without it none would be drawn.
    g_app.sceneMgr->addRenderQueueListener(g_app.overlaySystem);
    g_app.camera = g_app.sceneMgr->createCamera("default");
    g_app.sceneMgr->getRootSceneNode()->createChildSceneNode("camera node")->attachObject(g_app.camera);
    g_app.camera->setNearClipDistance(0.1f);
    g_app.viewport = g_app.window->addViewport(g_app.camera);
    g_app.viewport->setBackgroundColour(Ogre::ColourValue::Black);
    // The cast keeps the division in floats: 320 / 96 is 3.33, where whole numbers would give 3.
    g_app.camera->setAspectRatio(static_cast<float>(kWidth) / kHeight);
    frames(3);
  }

  void TearDown() override {
    // The listener has to leave before it is deleted, or the scene manager would keep a dangling
    // pointer. The checks cover a SetUp that stopped early.
    if (g_app.sceneMgr && g_app.overlaySystem) g_app.sceneMgr->removeRenderQueueListener(g_app.overlaySystem);
    delete g_app.overlaySystem;
    g_app.overlaySystem = nullptr;
    kt::closeEngineWindow();
    // Goes last, because the engine's files lie in it.
    delete g_dir;
    g_dir = nullptr;
  }
};
// Registered during static initialisation, so it is in place before the tests run; gtest takes
// ownership and deletes it.
[[maybe_unused]] ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new OverlayEnvironment);

}  // namespace

void frames(int n) {
  for (int i = 0; i < n; ++i) {
    OgreBites::WindowEventUtilities::messagePump();
    g_app.root->renderOneFrame(1.0f / 60.0f);
  }
}

// The image is allocated first, since the copy writes into its memory: 320 x 96 pixels of 3 bytes.
void capture(Ogre::Image& image) {
  image.create(Ogre::PF_BYTE_RGB, kWidth, kHeight);
  g_app.window->copyContentsToMemory(Ogre::Box(0, 0, kWidth, kHeight), image.getPixelBox());
}

Ogre::Image loadPng(const std::string& path) {
  std::string bytes = kt::readFile(path);
  // The stream only borrows the bytes, so they have to live until the image is decoded.
  Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(&bytes[0], bytes.size(), false, true));
  Ogre::Image image;
  image.load(stream, "png");
  return image;
}

int logLines() { return static_cast<int>(g_lines.size()); }

// `first` must lie between 0 and the present count. With 10 lines and a first of 8, the last two
// are returned.
std::vector<std::string> logSince(int first) {
  const std::vector<std::string> all = g_lines.lines();
  return std::vector<std::string>(all.begin() + first, all.end());
}

// An existing overlay is reused, but the container and child names must be new, as the manager
// refuses duplicates.
Ogre::TextAreaOverlayElement* makeCaption(const std::string& overlay, const std::string& container,
                                         const std::string& child, float charHeight, const std::string& font) {
  Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
  Ogre::Overlay* ov = om.getByName(overlay);
  if (!ov) ov = om.create(overlay);
  auto* box = static_cast<Ogre::OverlayContainer*>(om.createOverlayElement("Panel", container));
  box->setMetricsMode(Ogre::GMM_RELATIVE);
  box->setPosition(0, 0);
  box->setDimensions(1, 1);
  auto* text = static_cast<Ogre::TextAreaOverlayElement*>(om.createOverlayElement("TextArea", child));
  text->setMetricsMode(Ogre::GMM_RELATIVE);
  text->setPosition(0.03f, 0.06f);
  text->setDimensions(0.94f, 0.9f);
  text->setFontName(font);
  text->setCharHeight(charHeight);
  box->addChild(text);
  ov->add2D(box);
  ov->show();
  return text;
}

std::vector<Ogre::uint32> vertexColours(Ogre::TextAreaOverlayElement* text) {
  Ogre::RenderOperation op;
  text->getRenderOperation(op);
  if (!op.vertexData) throw std::runtime_error("text area without geometry");
  // A text area keeps its colours in buffer 1, apart from the positions in buffer 0.
  const Ogre::HardwareVertexBufferSharedPtr& buffer = op.vertexData->vertexBufferBinding->getBuffer(1);
  std::vector<Ogre::uint32> out(op.vertexData->vertexCount);
  if (!out.empty()) buffer->readData(0, out.size() * sizeof(Ogre::uint32), out.data());
  return out;
}

// Uses the colour layout of the active render system, so that the result compares equal to the
// values from vertexColours.
Ogre::uint32 packed(float r, float g, float b, float a) {
  return Ogre::VertexElement::convertColourValue(Ogre::ColourValue(r, g, b, a),
                                                 Ogre::VertexElement::getBestColourVertexElementType());
}

}  // namespace ot
