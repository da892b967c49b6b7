// The loading counter and the loading bar, on a real overlay manager.
#include "LoaderFixture.h"
#include "app/LoadingCounter.h"

#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreOverlaySystem.h>
#include <OgrePanelOverlayElement.h>

namespace {

// The counter takes its clock as a plain function, which cannot capture anything, so the time in
// milliseconds lives in a global that the tests set by hand.
std::uint32_t g_now = 0;
std::uint32_t fakeClock() { return g_now; }

// Builds the overlays and bar elements under the names the loading code looks up, new for each
// test, and reads the result back from the elements themselves.
class LoadingBar : public ::testing::Test {
 protected:
  // The overlay system brings the overlay manager with it and needs the engine's root, hence the
  // order. It is made once for the suite; SetUp only fills it.
  static void SetUpTestSuite() {
    lt::engine();
    overlaySystem = new Ogre::OverlaySystem();
  }
  void SetUp() override {
    Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
    for (const char* name : {"loadingWindow", "LoaderOverlay", "loadingWindow2", "menu", "panel"})
      overlays.push_back(om.create(name));
    frame = static_cast<Ogre::OverlayContainer*>(om.createOverlayElement("Panel", "LoadingTimeFrame2"));
    line = static_cast<Ogre::PanelOverlayElement*>(om.createOverlayElement("Panel", "LoadingTimeLine"));
    frame->addChild(line);
    overlays[0]->add2D(frame);
    for (auto* o : overlays) o->show();
  }
  // Both calls are needed: destroying the overlays does not destroy their elements, and the next
  // SetUp creates the same names again. The stored pointers are dangling by then and are dropped.
  void TearDown() override {
    Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
    om.destroyAll();
    om.destroyAllOverlayElements();
    overlays.clear();
  }
  // Width and texture edge are checked together, because the bar grows by both: a wider panel
  // showing more of the picture, unstretched.
  void expectBar(float width, float u, const std::string& what) {
    EXPECT_NEAR(line->getWidth(), width, 1e-6) << what;
    Ogre::Real u1, v1, u2, v2;
    line->getUV(u1, v1, u2, v2);
    EXPECT_NEAR(u1, 0, 1e-6) << what;
    EXPECT_NEAR(v1, 0, 1e-6) << what;
    EXPECT_NEAR(u2, u, 1e-6) << what;
    EXPECT_NEAR(v2, 1, 1e-6) << what;
  }

  static Ogre::OverlaySystem* overlaySystem;
  std::vector<Ogre::Overlay*> overlays;
  Ogre::OverlayContainer* frame = nullptr;
  Ogre::PanelOverlayElement* line = nullptr;
};
Ogre::OverlaySystem* LoadingBar::overlaySystem = nullptr;

TEST_F(LoadingBar, BarPositionFollowsTheFraction) {
  // The texture edge runs from 0.039 to 0.9531, and the width is 0.375 of it. For 0.5: 0.039 + 0.5
  // * 0.9141 = 0.49605, and 0.375 * 0.49605 = 0.18601875.
  struct Case {
    float x, width, u;
  } cases[] = {{0, 0.039f * 0.375f, 0.039f}, {0.5f, 0.18601875f, 0.49605f}, {1, 0.9531f * 0.375f, 0.9531f}};
  for (const Case& c : cases) {
    setLoadingProgress(c.x);
    expectBar(c.width, c.u, std::to_string(c.x));
  }
}

TEST_F(LoadingBar, BarDrawnAboutOnceASecondWithTheFractionBeforeTheStep) {
  CLoadingCounter counter;
  counter.clock = &fakeClock;
  counter.expectedTotal = expectedLoadingTotal(1);
  ASSERT_EQ(counter.expectedTotal, 2156);
  setLoadingProgress(0);

  // Steps within one second draw nothing.
  g_now = 5000;
  // The first step only sets the start time to 5000. The clock then creeps up to 5999, so no step
  // sees a full second pass.
  for (int i = 0; i < 1078; ++i) {
    counter.notifyProgress("parsing node 'x'");
    g_now = 5000 + static_cast<std::uint32_t>(i) * 1000 / 1078;
  }
  EXPECT_EQ(counter.steps, 1078);
  EXPECT_EQ(counter.framesDrawn, 0);
  EXPECT_EQ(counter.lastUpdate, 5000u);
  expectBar(0.039f * 0.375f, 0.039f, "no frame yet");

  // The step after 1078 counted steps draws the fraction 0.5.
  g_now = 6001;
  // 1001 ms have passed, so a frame is due. It shows 1078 / 2156 = 0.5, taken before this step is
  // counted. The last update moves on by whole seconds to 6000, not 6001, so no remainder is lost.
  counter.notifyProgress("");
  EXPECT_EQ(counter.framesDrawn, 1);
  EXPECT_EQ(counter.steps, 1079);
  EXPECT_EQ(counter.lastUpdate, 6000u);
  expectBar(0.18601875f, 0.49605f, "half");

  // A jump of 3.5 s draws one frame and moves the last update on by 3000 ms.
  g_now = 9500;
  // 9500 - 6000 = 3500: three whole seconds are added at once, but only one frame is drawn for
  // them.
  counter.notifyProgress("");
  EXPECT_EQ(counter.framesDrawn, 2);
  EXPECT_EQ(counter.lastUpdate, 9000u);

  // More steps than expected: the bar stays full.
  counter.steps = 5000;
  g_now = 20000;
  counter.notifyProgress("");
  expectBar(0.9531f * 0.375f, 0.9531f, "over");
  EXPECT_FALSE(g_app.skipFrame);
}

TEST_F(LoadingBar, ExpectedTotalsAndLocationZero) {
  const int totals[] = {0, 2156, 2441, 5193, 4053, 3554, 4129};
  for (int loc = 0; loc <= 6; ++loc) EXPECT_EQ(expectedLoadingTotal(loc), totals[loc]) << loc;
  EXPECT_EQ(expectedLoadingTotal(7), 0);
  EXPECT_EQ(expectedLoadingTotal(-1), 0);

  // The expected total is left at its default. The first step starts the clock at 100, the second
  // comes 1100 ms later and draws; with no total to divide by, the bar is shown full.
  CLoadingCounter counter;
  counter.clock = &fakeClock;
  g_now = 100;
  counter.notifyProgress("");
  g_now = 1200;
  counter.notifyProgress("");
  EXPECT_EQ(counter.framesDrawn, 1);
  expectBar(0.9531f * 0.375f, 0.9531f, "location 0 shows a full bar");
}

TEST_F(LoadingBar, HidingOverlaysForALoadKeepsTheLoadingOverlaysUnlessAll) {
  hideOverlaysForLoading(false);
  for (auto* o : overlays) {
    const bool loading = o->getName() == "loadingWindow" || o->getName() == "LoaderOverlay" ||
                         o->getName() == "loadingWindow2";
    EXPECT_EQ(o->isVisible(), loading) << o->getName();
  }
  // The three loading overlays are still visible from the call before, so this one has to hide
  // them itself.
  hideOverlaysForLoading(true);
  for (auto* o : overlays) EXPECT_FALSE(o->isVisible()) << o->getName();
}

TEST_F(LoadingBar, MissingBarElementsAreIgnored) {
  // Takes the bar apart from the inside out: first the line, then the frame, then the overlay.
  // After each step the call must return quietly at the part it no longer finds.
  frame->removeChild("LoadingTimeLine");
  setLoadingProgress(0.5f);
  overlays[0]->remove2D(frame);
  setLoadingProgress(0.5f);
  Ogre::OverlayManager::getSingleton().destroy("loadingWindow");
  // The first entry points to the overlay just destroyed, so it is removed from the list.
  overlays.erase(overlays.begin());
  setLoadingProgress(0.5f);
  frame->addChild(line);
  EXPECT_FLOAT_EQ(line->getWidth(), 1);  // the default: never reached
}

}  // namespace
