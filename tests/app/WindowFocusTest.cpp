// The game's frame while its window is away: the real window under Xvfb and the engine's own
// frame (the application as the engine's frame listener), the sound core on OpenAL Soft's
// loopback device. The window is taken away as a player would take it: minimised (xdotool
// unmaps it, as a window manager does) or covered by another window; then it comes back.
#include "EngineFixture.h"
#include "TestSupport.h"

#include "app/GameApp.h"
#include "app/SoundOptions.h"
#include "objects/Timer.h"
#include "platform/Audio.h"
#include "services/ObjectServices.h"
#include "sound/SfxCore.h"

#include <memory>

#include <OgreFrameListener.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

// Last: its macros clash with names in the headers above.
#include <X11/Xlib.h>

using namespace std::chrono_literals;

namespace {

// The objects activated, in the order of their activation messages.
std::vector<OBJECT_HANDLE> g_activated;

// A script that writes down the messages of the game's frame.
struct FocusScript : CodeScript {
  std::vector<int> heard;
  void ON_ACTIVATE() override {
    heard.push_back(MSG_ACTIVATE);
    g_activated.push_back(owner);
  }
  void ON_NOTIFY(int, OBJECT_HANDLE) override { heard.push_back(MSG_NOTIFY); }
  void ON_TIME(int) override { heard.push_back(MSG_TIME); }
  int count(int type) const {
    int n = 0;
    for (int t : heard) n += t == type;
    return n;
  }
};

// Counts the frames the engine's loop starts and adds up their times.
struct FrameCounter : Ogre::FrameListener {
  int frames = 0;
  double seconds = 0;
  bool frameStarted(const Ogre::FrameEvent& evt) override {
    ++frames;
    seconds += evt.timeSinceLastFrame;
    return true;
  }
};

// Loudness of a tenth of a second of the loopback output.
double outputLevel() {
  std::vector<float> out(2 * 4410);
  if (!audio::renderLoopback(out.data(), 4410)) return -1.0;
  double sum = 0;
  for (float v : out) sum += static_cast<double>(v) * v;
  return std::sqrt(sum / static_cast<double>(out.size()));
}

// A window of another program over the whole game window, and its end.
class CoveringWindow {
 public:
  CoveringWindow() {
    m_display = XOpenDisplay(nullptr);
    if (!m_display) return;
    m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, et::kWidth + 20, et::kHeight + 20,
                                   0, 0, 0);
    XMapRaised(m_display, m_window);
    XSync(m_display, False);
  }
  ~CoveringWindow() {
    if (!m_display) return;
    XDestroyWindow(m_display, m_window);
    XCloseDisplay(m_display);
  }
  CoveringWindow(const CoveringWindow&) = delete;
  CoveringWindow& operator=(const CoveringWindow&) = delete;
  bool shown() const { return m_display && m_window; }

 private:
  Display* m_display = nullptr;
  Window m_window = 0;
};

class WindowFocus : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static kt::TempDir dir("focus");
    et::startEngine(dir.path());
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(std::string(KRO_DATA_DIR) + "/sounds",
                                                                  "FileSystem", "General");
    audio::useLoopbackDevice(true);
    g_app.options.setDefaults();  // music at 80
    g_app.soundOn = true;
    sfxCore.init(soundSettings(g_app.options, g_app.soundOn));
    g_app.root->addFrameListener(&g_app);
    g_app.root->addFrameListener(&s_counter);
  }
  static void TearDownTestSuite() {
    g_app.root->removeFrameListener(&s_counter);
    g_app.root->removeFrameListener(&g_app);
    sfxCore.freeAllSounds();
    audio::shutdown();
    sfxCore.enabled = 0;
  }
  void TearDown() override {
    et::xdo({"windowmap", std::to_string(et::windowId())});
    et::clearObjects();
  }

  // The engine's own frames until `done` or the time is up.
  static bool framesUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s) {
    return kt::waitUntil(
        [&] {
          g_app.root->renderOneFrame();
          return done();
        },
        timeout);
  }

  CGameObject* object(const std::string& name, FocusScript** script) {
    CGameObject* o = et::makeObject(name, "", Ogre::Vector3::ZERO);
    *script = new FocusScript();
    (*script)->init("focus.sc", "General");
    (*script)->setOwner(o->handle);
    o->script = *script;
    return o;
  }

  static inline FrameCounter s_counter;
};

TEST_F(WindowFocus, AWindowAwayStopsClockAndSoundAndItsReturnActivatesEveryObject) {
  ASSERT_EQ(sfxCore.enabled, 1) << "no sound core on the loopback device";
  const int music = sfxCore.loadSound("00_music_01", 1);
  ASSERT_GE(music, 1);
  sfxCore.playSound(music, 0, 1, 0);

  struct Way {
    const char* name;
    std::function<void()> away;
    std::function<void()> back;
  };
  std::unique_ptr<CoveringWindow> cover;
  const std::string id = std::to_string(et::windowId());
  const Way ways[] = {
      {"minimised", [&] { ASSERT_TRUE(et::xdo({"windowunmap", id})); }, [&] { ASSERT_TRUE(et::xdo({"windowmap", id})); }},
      {"covered",
       [&] {
         cover = std::make_unique<CoveringWindow>();
         ASSERT_TRUE(cover->shown());
       },
       [&] { cover.reset(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    FocusScript* first = nullptr;
    FocusScript* second = nullptr;
    CGameObject* a = object("focus_a", &first);
    CGameObject* b = object("focus_b", &second);
    ASSERT_TRUE(framesUntil([] { return g_app.window->isActive(); })) << "the window is not active to begin with";
    for (int i = 0; i < 5; ++i) g_app.root->renderOneFrame();
    first->heard.clear();
    second->heard.clear();
    // The clock runs and the music plays.
    const std::int32_t started = g_frame.gameClock;
    ASSERT_TRUE(framesUntil([&] { return g_frame.gameClock > started + 50; }));
    EXPECT_GT(outputLevel(), 0.01);

    way.away();
    ASSERT_TRUE(framesUntil([] { return !g_app.window->isActive(); })) << "the window stays active";
    // Away: frames go on, for longer than the interval of a timer started now, but the clock
    // stands, the timer and a queued message wait, and the output is silent.
    first->heard.clear();
    second->heard.clear();
    g_activated.clear();
    const std::int32_t stopped = g_frame.gameClock;
    ASSERT_NE(createTimer(a, 100, 1, nullptr), 0);
    ObjectServices::sendNotify(a->handle, 0, 7);
    const int framesBefore = s_counter.frames;
    const double secondsBefore = s_counter.seconds;
    ASSERT_TRUE(framesUntil([&] { return s_counter.seconds - secondsBefore > 0.3 && s_counter.frames > framesBefore + 20; }));
    EXPECT_EQ(g_frame.gameClock, stopped);
    EXPECT_TRUE(first->heard.empty());
    EXPECT_TRUE(second->heard.empty());
    EXPECT_EQ(outputLevel(), 0.0) << "the sound plays on while the window is away";
    EXPECT_FALSE(g_frame.messages.empty());

    way.back();
    ASSERT_TRUE(framesUntil([&] { return second->count(MSG_ACTIVATE) > 0; })) << "no activation after the return";
    // The return activates every object once, in slot order, and delivers the held message;
    // the clock and the timer run on from there and the music plays again.
    EXPECT_EQ(g_activated, (std::vector<OBJECT_HANDLE>{a->handle, b->handle}));
    EXPECT_EQ(first->count(MSG_NOTIFY), 1);
    // The return's own frame may be shorter than a clock tick; the clock runs on from there.
    EXPECT_TRUE(framesUntil([&] { return g_frame.gameClock > stopped; })) << "the clock stands after the return";
    EXPECT_GT(outputLevel(), 0.01) << "the sound stays paused";
    EXPECT_TRUE(framesUntil([&] { return first->count(MSG_TIME) == 1; })) << "the timer never fired";
    for (int i = 0; i < 10; ++i) g_app.root->renderOneFrame();
    EXPECT_EQ(first->count(MSG_ACTIVATE), 1) << "activated again without leaving";
    et::clearObjects();
  }
  sfxCore.stopSound(music);
}

}  // namespace
