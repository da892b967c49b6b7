// The game on the demo folder, run inside the test process with a fixed frame time, so
// that every frame (particles, scrolling and turning textures, the wisp and its trail) is the
// same in every run. The picture comes from the game's own screenshot, a middle click
// under -screens, and is compared with the golden picture in tests/demo.
//
// KRO_UPDATE_GOLDEN=1 writes the golden picture instead of comparing.
#include <gtest/gtest.h>

#include "LogLines.h"
#include "TestSupport.h"
#include "app/GameApp.h"

#include <Bites/OgreWindowEventUtilities.h>
#include <OgreAnimationState.h>
#include <OgreDataStream.h>
#include <OgreEntity.h>
#include <OgreImage.h>
#include <OgreLog.h>
#include <OgreLogManager.h>
#include <OgreMath.h>
#include <OgreParticleSystem.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kGolden = std::string(KRO_SOURCE_DIR) + "/tests/demo/golden_demo.png";
constexpr float kFrameTime = 1.0f / 30.0f;
constexpr int kFrames = 75;

std::vector<std::string> screenshots(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("orvelin_draum_", 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == ".png")
      names.push_back(name);
  }
  return names;
}

Ogre::Image loadPng(const std::string& path) {
  std::string bytes = kt::readFile(path);
  Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(&bytes[0], bytes.size(), false, true));
  Ogre::Image image;
  image.load(stream, "png");
  return image;
}

// The logged lines at the critical level, and the errors.
std::vector<std::string> errorLines(const kt::LogLines& log) {
  std::vector<std::string> out;
  for (const kt::LogLines::Line& l : log.entries()) {
    if (l.level == Ogre::LML_CRITICAL || l.text.find("dsi::ERROR") != std::string::npos ||
        l.text.find("rror") != std::string::npos)
      out.push_back(l.text);
  }
  return out;
}

// The engine's random numbers (the particles' emission) from a sequence of their own, so
// that what the rest of the game draws from the C library's generator changes nothing.
class FixedRandom : public Ogre::Math::RandomValueProvider {
 public:
  Ogre::Real getRandomUnit() override {
    m_state = m_state * 1103515245u + 12345u;
    return static_cast<Ogre::Real>((m_state >> 8) & 0xFFFFFF) / static_cast<Ogre::Real>(0xFFFFFF);
  }

  void restart() { m_state = 1; }

 private:
  std::uint32_t m_state = 1;
};

// One frame of the game's render loop with the given frame time.
void frame(float seconds) {
  ASSERT_TRUE(g_app.root->renderOneFrame(seconds)) << "the game ended its render loop";
}

TEST(DemoShot, TheDemoRoomMatchesItsGoldenPicture) {
  // A copy of the demo folder whose resource locations point at this build's kit.
  kt::TempDir dir("demoshot");
  kt::copyDemoFolder(dir.path());
  ASSERT_EQ(setenv("XDG_DATA_HOME", dir.file("user").c_str(), 1), 0);
  ASSERT_EQ(chdir(dir.path().c_str()), 0);

  // Start-up as the entry point does it, with the render loop below in place of the
  // engine's own.
  FixedRandom random;
  Ogre::Math::SetRandomValueProvider(&random);
  g_app.options.loadConfig("loc.cfg");
  g_app.applyFlags(parseCommandLine("-screens"));
  kt::LogLines errors;
  // The start scene loads without the loading bar, so no frame is drawn before the fixed
  // frames below; the random sequence starts afresh after the load.
  ASSERT_TRUE(g_app.setup());
  // Ogre updates particle systems in the order of their controllers' addresses, so the
  // systems would share out the one random sequence differently from run to run: the
  // harness updates them itself, in the order of their names, and Ogre's own update
  // (at speed 0) changes nothing.
  std::vector<Ogre::ParticleSystem*> systems;
  for (const auto& entry : g_app.sceneMgr->getMovableObjects("ParticleSystem")) {
    auto* ps = static_cast<Ogre::ParticleSystem*>(entry.second);
    ps->setSpeedFactor(0.0f);
    systems.push_back(ps);
  }
  std::sort(systems.begin(), systems.end(),
            [](Ogre::ParticleSystem* a, Ogre::ParticleSystem* b) { return a->getName() < b->getName(); });
  random.restart();
  Ogre::LogManager::getSingleton().getDefaultLog()->addListener(&errors);
  ASSERT_TRUE(g_app.window);

  // No script runs in the demo: the harness sets the wisp circling as a script would, so
  // that the ribbon trail on its bone has a path to draw.
  Ogre::Entity* wisp = g_app.sceneMgr->getEntity("00_demo_wisp");
  ASSERT_TRUE(wisp->hasAnimationState("circle"));
  Ogre::AnimationState* circle = wisp->getAnimationState("circle");
  circle->setEnabled(true);
  circle->setLoop(true);
  for (int i = 0; i < kFrames; ++i) {
    circle->addTime(kFrameTime);
    for (Ogre::ParticleSystem* ps : systems) {
      ps->setSpeedFactor(1.0f);
      ps->_update(kFrameTime);
      ps->setSpeedFactor(0.0f);
    }
    frame(kFrameTime);
  }
  // From here time stands still: frames until the game's screenshot of the middle click.
  // A picture taken earlier (a click that reached the window from elsewhere) is not it.
  for (const auto& name : screenshots(dir.path())) fs::remove(dir.file(name));
  unsigned long xid = 0;
  g_app.window->getCustomAttribute("WINDOW", &xid);
  const std::string win = std::to_string(xid);
  bool shot = false;
  for (int attempt = 0; attempt < 100 && !shot; ++attempt) {
    kt::xdotool({"mousemove", "--window", win, "400", "300"});
    kt::xdotool({"click", "2"});
    for (int i = 0; i < 5 && !shot; ++i) {
      OgreBites::WindowEventUtilities::messagePump();
      frame(0.0f);
      shot = !screenshots(dir.path()).empty();
    }
  }
  ASSERT_TRUE(shot) << "no screenshot after middle clicks";
  Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(&errors);
  const std::string path = dir.file(screenshots(dir.path()).front());
  const bool update = std::getenv("KRO_UPDATE_GOLDEN") != nullptr;
  if (update) kt::copyFile(path, kGolden);
  // Pictures are decoded while the engine's codecs are still there.
  Ogre::Image picture = loadPng(path);
  const bool haveGolden = kt::fileExists(kGolden);
  Ogre::Image golden;
  if (haveGolden) golden = loadPng(kGolden);

  g_app.shutdown();
  g_app.releaseEngine();
  Ogre::Math::SetRandomValueProvider(nullptr);
  for (const auto& line : errorLines(errors)) ADD_FAILURE() << "logged: " << line;
  if (update) GTEST_SKIP() << "golden picture written to " << kGolden;
  ASSERT_TRUE(haveGolden) << "no golden picture; run with KRO_UPDATE_GOLDEN=1 to write it";
  ASSERT_EQ(picture.getWidth(), golden.getWidth());
  ASSERT_EQ(picture.getHeight(), golden.getHeight());
  const unsigned total = static_cast<unsigned>(picture.getWidth() * picture.getHeight());
  unsigned differing = 0;
  for (unsigned y = 0; y < picture.getHeight(); ++y) {
    for (unsigned x = 0; x < picture.getWidth(); ++x) {
      const Ogre::ColourValue a = picture.getColourAt(x, y, 0), b = golden.getColourAt(x, y, 0);
      if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 0.08f) ++differing;
    }
  }
  // At most 0.2 % of the pixels may differ (the g++ and the clang sanitizer build rasterise
  // a few edges apart).
  const unsigned allowedPer = 500;
  const std::string actual = std::string(KRO_BINARY_DIR) + "/demo_shot_actual.png";
  if (differing * allowedPer > total) kt::copyFile(path, actual);
  EXPECT_LE(differing * allowedPer, total) << differing << " of " << total << " pixels differ; see " << actual
                                    << " (when the change is meant, look at it and rewrite the golden picture with "
                                       "KRO_UPDATE_GOLDEN=1)";
}

}  // namespace
