// The loader's scene loads in the test process: the location being played waits on its
// loading window for a click (xdotool on the real window), then fades in and reports
// 550 before 555; a load from the menu fades in at once. Real Ogre in a real X window.
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "probes/ReadOut.h"

#include <OgreMaterialManager.h>
#include <OgreOverlayElement.h>
#include <OgrePass.h>
#include <OgreRenderWindow.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>
#include <OgreViewport.h>
#include <gtest/gtest.h>

namespace {

// Whether the location loader runs; its fade (0 idle, 1 fading in, 2 fading out).
bool loader() { return readout::loaderFadeState() != -1; }
int fadeState() { return readout::loaderFadeState(); }

// The interface stand-in's notifies from the loader, in order, since `from` in the log.
std::vector<int> interfaceHeard(size_t from) {
  std::vector<int> v;
  const std::string log = tb::GameRunner::log();
  const std::string key = "test_echo 00_game_interface: notify ";
  for (size_t at = log.find(key, from); at != std::string::npos; at = log.find(key, at + 1))
    v.push_back(std::atoi(log.c_str() + at + key.size()));
  return v;
}

std::string caption(const std::string& element) {
  Ogre::OverlayElement* e = tb::GameRunner::element(element);
  return e ? e->getCaption().asUTF8() : std::string("(none)");
}

std::string pictureOfLoadingWindow() {
  Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName("loading/empty");
  return m ? m->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getTextureName() : "";
}

// Clicks into the game's window with the real pointer.
void clickWindow() {
  unsigned long id = 0;
  g_app.window->getCustomAttribute("WINDOW", &id);
  ASSERT_TRUE(kt::xdotool({"mousemove", "--window", std::to_string(id), "100", "100"}));
  ASSERT_TRUE(kt::xdotool({"mousedown", "1"}));
  bool held = tb::GameRunner::framesUntil([] { return g_app.input->leftButton != 0; }, 100);
  ASSERT_TRUE(kt::xdotool({"mouseup", "1"}));
  ASSERT_TRUE(held) << "the game saw no press";
}

// The fade's flag that the panel and the zones wait on.
int faderBusy() { return tb::GameRunner::var("00_fader_busy"); }

// Waits until one more loader has been created than `before`, and has run its creation.
int loadersMade() { return kt::countOf(tb::GameRunner::log(), "CodeScript 00_loader.sc"); }
bool newLoader(int before) {
  if (!tb::GameRunner::framesUntil([before] { return loadersMade() > before; }, 400)) return false;
  tb::GameRunner::frames(2);
  return loader();
}

TEST(LoaderScene, LoadsWaitForTheClickAndEndWith550Then555) {
  kt::TempDir dir("loader_scene");
  tb::GameRunner::start(
      dir.path(), {{"opt.game_state", "100"}, {"var.cur_loc", "1"}},
      tb::scriptNode("00_loader", "00_loader.sc") + tb::standIn("00_game_interface") + tb::standIn("00_hint"),
      {"01_rooms.scene"});
  // A location being played starts behind its loading window, offering to continue.
  tb::GameRunner::frames(3);
  ASSERT_TRUE(loader());
  EXPECT_TRUE(tb::GameRunner::overlayShown("loadingWindow"));
  EXPECT_EQ(caption("LoadingText"), "Click to continue");
  EXPECT_EQ(fadeState(), 0);
  const float pulse = readout::loaderButtonPulse();
  tb::GameRunner::frames(10);
  EXPECT_NE(readout::loaderButtonPulse(), pulse) << "the button pulses";
  EXPECT_TRUE(interfaceHeard(0).empty());

  size_t mark = tb::GameRunner::log().size();
  clickWindow();
  ASSERT_TRUE(tb::GameRunner::framesUntil(tb::loaderFaded, 300));
  tb::GameRunner::frames(2);  // the queued notifies reach the stand-in
  EXPECT_EQ(interfaceHeard(mark), (std::vector<int>{555, 550, 555}));
  EXPECT_EQ(g_app.queryMask, 1);
  EXPECT_EQ(faderBusy(), 0);

  // 1002 while playing: the hint hides, the scene darkens, the window with picture 01
  // shows, and location 2 loads behind it.
  mark = tb::GameRunner::log().size();
  const int first = loadersMade();
  tb::GameRunner::notify("00_loader", 1002, "");
  tb::GameRunner::frame();
  EXPECT_EQ(g_app.queryMask, 0);
  EXPECT_EQ(pictureOfLoadingWindow(), "00_menu_loading_window_01.tga");
  ASSERT_TRUE(newLoader(first));
  EXPECT_EQ(tb::GameRunner::var("cur_loc"), 2);
  EXPECT_EQ(tb::GameRunner::var("prev_loc"), 1);
  EXPECT_EQ(tb::GameRunner::option("game_state"), "100");
  EXPECT_NE(tb::GameRunner::log().find("test_echo 00_hint: notify 100", mark), std::string::npos);
  tb::GameRunner::frames(20);
  EXPECT_EQ(fadeState(), 0) << "waits for the player";
  EXPECT_TRUE(tb::GameRunner::overlayShown("loadingWindow"));
  mark = tb::GameRunner::log().size();
  clickWindow();
  ASSERT_TRUE(tb::GameRunner::framesUntil(tb::loaderFaded, 300));
  tb::GameRunner::frames(2);  // the queued notifies reach the stand-in
  EXPECT_EQ(interfaceHeard(mark), (std::vector<int>{555, 550, 555}));
  EXPECT_FALSE(tb::GameRunner::overlayShown("loadingWindow"));
  EXPECT_EQ(faderBusy(), 0);

  // 1002 from the menu state: game_state becomes -11 and the new scene fades in at once.
  g_app.options["game_state"].text = "0";
  const int second = loadersMade();
  mark = tb::GameRunner::log().size();
  tb::GameRunner::notify("00_loader", 1002, "");
  ASSERT_TRUE(newLoader(second));
  EXPECT_EQ(tb::GameRunner::option("game_state"), "-11");
  EXPECT_EQ(fadeState(), 1);
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return fadeState() == 0; }, 300));
  tb::GameRunner::frames(2);
  EXPECT_EQ(interfaceHeard(mark), (std::vector<int>{550, 555}));
  EXPECT_EQ(faderBusy(), 0);

  // 1100 back to the menu: picture 00, black at half the curve without the loading
  // window, then the bare menu scene with nothing drawn of the location.
  tb::GameRunner::notify("00_loader", 1100, "");
  tb::GameRunner::frame();
  EXPECT_EQ(pictureOfLoadingWindow(), "00_menu_loading_window_00.tga");
  EXPECT_EQ(tb::GameRunner::option("game_state"), "0");
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return tb::GameRunner::object("00_loader") == nullptr; }, 200));
  EXPECT_EQ(g_app.viewport->getVisibilityMask(), 0u);
  EXPECT_EQ(faderBusy(), 0);
  EXPECT_EQ(tb::GameRunner::var("prev_loc"), 2);
  EXPECT_EQ(tb::GameRunner::var("cur_loc"), 2);
  EXPECT_FALSE(tb::GameRunner::overlayShown("loadingWindow"));
  EXPECT_EQ(tb::GameRunner::problems(), "");
}

}  // namespace
