// Frames drawn from inside a scene load: the bar moves, and the frame does no game work
// (no clock, objects, messages or picking). Real Ogre with the GL render system in a
// real X window.
#include "TestSupport.h"
#include "app/GameApp.h"
#include "app/LoadingCounter.h"
#include "objects/GameObject.h"
#include "objects/MessageQueue.h"
#include "scripts/CodeScript.h"

#include <Bites/OgreWindowEventUtilities.h>
#include <OgreCamera.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreOverlaySystem.h>
#include <OgrePanelOverlayElement.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Runs whole scene loads through g_app in a real window and checks what a load changes and what it
// must leave alone. The engine is built once for the suite, while each test gets a fresh overlay
// bar and a listener that samples every frame. The tests write scene files into a temporary
// folder, load them directly or by queued request, and then read g_app, g_frame and g_objects.
// Those globals outlive a test, so each one clears the scene at its end.
std::uint32_t g_fakeNow = 10000;
// Every reading of the clock is 50 ms later: a load of a few hundred steps "takes" seconds.
std::uint32_t slowClock() { return g_fakeNow += 50; }

// The three vectors grow together, one entry per frame, so the same index in each describes the
// same frame.
struct FrameProbe : Ogre::FrameListener {
  std::vector<float> widths;
  std::vector<std::int32_t> clocks;
  std::vector<size_t> queueSizes;
  // Not owned. It must be set before the probe is registered, because the callback reads it
  // without a check; TearDown destroys the element.
  Ogre::OverlayElement* line = nullptr;
  // Ogre calls this after the frame's draw commands are issued and before the buffers swap.
  // Returning false would tell Ogre to stop rendering.
  bool frameRenderingQueued(const Ogre::FrameEvent&) override {
    widths.push_back(line->getWidth());
    clocks.push_back(g_frame.gameClock);
    queueSizes.push_back(g_frame.messages.size());
    return true;
  }
};

class LoadingFrames : public ::testing::Test {
 protected:
  // The order matters: Root comes first, the window brings the GL context, and the overlay system
  // must exist before the resource groups are initialised and before SetUp asks for the
  // OverlayManager singleton.
  static void SetUpTestSuite() {
    dir = new kt::TempDir("frames");
    kt::writeFile(dir->file("plugins.cfg"), kt::pluginsCfg());
    auto* root = new Ogre::Root(dir->file("plugins.cfg"), "", dir->file("ogre.log"));
    // plugins.cfg has to load at least one render system, since front() needs a non-empty list.
    root->setRenderSystem(root->getAvailableRenderers().front());
    // With false Ogre opens no window of its own; the 320 by 240 one is created below.
    root->initialise(false);
    g_app.root = root;
    g_app.window = root->createRenderWindow("loading frames", 320, 240, false);
    OgreBites::WindowEventUtilities::_addRenderWindow(g_app.window);
    g_app.sceneMgr = root->createSceneManager();
    g_app.overlaySystem = new Ogre::OverlaySystem();
    g_app.sceneMgr->addRenderQueueListener(g_app.overlaySystem);
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    g_app.camera = g_app.sceneMgr->createCamera("default");
    g_app.sceneMgr->getRootSceneNode()->attachObject(g_app.camera);
    g_app.viewport = g_app.window->addViewport(g_app.camera);
    root->addFrameListener(&g_app);
  }
  // The folder goes last because the engine's log lies in it.
  static void TearDownTestSuite() {
    g_app.releaseEngine();
    delete dir;
  }
  // Nothing hands these elements to g_app, so their names are the only link between the loading
  // code and the bar that the probe measures.
  void SetUp() override {
    Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
    Ogre::Overlay* window = om.create("loadingWindow");
    auto* frame = static_cast<Ogre::OverlayContainer*>(om.createOverlayElement("Panel", "LoadingTimeFrame2"));
    probe.line = om.createOverlayElement("Panel", "LoadingTimeLine");
    frame->addChild(probe.line);
    window->add2D(frame);
    window->show();
    g_app.root->addFrameListener(&probe);
    char buf[4096];
    // The working directory belongs to the whole process, so it is kept here for TearDown to
    // restore. The tests load their scenes by bare file name from the temporary folder.
    oldCwd = getcwd(buf, sizeof buf);
    ASSERT_EQ(chdir(dir->path().c_str()), 0);
  }
  // The probe is removed first, since its callback reads an element destroyed below. Overlay names
  // must be unique, so without this cleanup the next SetUp would throw when it creates
  // loadingWindow again.
  void TearDown() override {
    g_app.root->removeFrameListener(&probe);
    Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
    om.destroyAll();
    om.destroyAllOverlayElements();
    if (!oldCwd.empty()) {
      ASSERT_EQ(chdir(oldCwd.c_str()), 0);
    }
  }

  static kt::TempDir* dir;
  FrameProbe probe;
  std::string oldCwd;
};
kt::TempDir* LoadingFrames::dir = nullptr;

// The load runs on a fake clock with one message already waiting. The probe's samples show the
// state during each frame, and the checks on g_frame show the state afterwards.
TEST_F(LoadingFrames, BarAdvancesInFramesThatDoNoGameWork) {
  std::string text = "<scene formatVersion='0.2.0'><nodes>";
  // The count feeds two expectations below: 6 + 400 + 1 = 407 steps, and 1 + 400 = 401 messages.
  const int nodes = 400;
  for (int i = 0; i < nodes; ++i)
    text += "<node name='n" + std::to_string(i) + "' script='probe.sc'><params><param name='i' value='" +
            std::to_string(i) + "'/></params></node>";
  text += "</nodes></scene>";
  kt::writeFile(dir->file("big.scene"), text);

  g_app.options.setVarI("cur_loc", 1);
  g_frame.messages.clear();
  CMessage pending;  // a message queued before the load: no frame of the load may deliver it
  pending.type = MSG_SPARE;
  postMessage(pending);
  g_frame.gameClock = 4242;
  // Installed before the load, which creates the counter. At one reading per step, 407 steps would
  // span 407 * 50 = 20350 ms of fake time, however fast the machine is.
  CLoadingCounter::clockForNewCounters = &slowClock;
  g_app.loadWorld("big.scene");
  // Put back before the first assertion, so a failing check cannot leave the slow clock to later
  // tests.
  CLoadingCounter::clockForNewCounters = &CLoadingCounter::defaultClock;

  ASSERT_NE(g_app.loadingCounter, nullptr);
  const CLoadingCounter& counter = *g_app.loadingCounter;
  EXPECT_EQ(counter.steps, 6 + nodes + 1);  // the section messages, one per node, "done loading"
  // This total does not follow the file: the load makes 407 steps, yet 2156 are expected.
  EXPECT_EQ(counter.expectedTotal, 2156);
  EXPECT_GE(counter.framesDrawn, 10);
  // Equal counts mean that the probe saw each frame the counter drew, and that no other frame was
  // rendered meanwhile.
  ASSERT_EQ(probe.widths.size(), static_cast<size_t>(counter.framesDrawn));
  // Strictly greater: a frame that left the bar at its old width would fail here.
  for (size_t i = 1; i < probe.widths.size(); ++i) EXPECT_GT(probe.widths[i], probe.widths[i - 1]) << i;
  for (std::int32_t clock : probe.clocks) EXPECT_EQ(clock, 4242);
  // The waiting message alone makes the size 1; create messages queued so far may add to it, so
  // only the lower bound is fixed.
  for (size_t i = 0; i < probe.queueSizes.size(); ++i) EXPECT_GE(probe.queueSizes[i], 1u);
  EXPECT_EQ(g_frame.gameClock, 4242);
  ASSERT_GE(g_frame.messages.size(), 1u);
  // The create messages were added behind the waiting one, which keeps its place at the front.
  EXPECT_EQ(g_frame.messages.front().type, MSG_SPARE);
  EXPECT_EQ(g_frame.messages.size(), 1u + nodes);  // and the create messages, none delivered
  EXPECT_FALSE(g_app.skipFrame);
  // The static geometry exists even though no node in this scene carries an entity.
  EXPECT_TRUE(g_app.sceneMgr->hasStaticGeometry("world"));

  // The messages target the objects, so they are dropped before the objects are deleted.
  g_frame.messages.clear();
  delete g_app.loadingCounter;
  g_app.loadingCounter = nullptr;
  g_app.sceneMgr->clearScene();
  for (int i = 0; i < g_objects.count(); ++i) delete g_objects.at(i);
}

// The menu and the loading window are both visible before the load, so finding them hidden
// afterwards shows that the load did it. Without a counter no frame is drawn, and the probe stays
// empty.
TEST_F(LoadingFrames, StartSceneHasNoBarAndHidesEveryOverlay) {
  Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
  Ogre::Overlay* menu = om.create("menu");
  menu->show();
  kt::writeFile(dir->file("start.scene"), "<scene formatVersion='0.2.0'><nodes><node name='s'/></nodes></scene>");
  // A counter left over from another test would make the null check below fail. Deleting a null
  // pointer does nothing.
  delete g_app.loadingCounter;
  g_app.loadingCounter = nullptr;
  g_app.loadWorld("start.scene");
  EXPECT_EQ(g_app.loadingCounter, nullptr);
  EXPECT_TRUE(probe.widths.empty());
  EXPECT_FALSE(menu->isVisible());
  EXPECT_FALSE(om.getByName("loadingWindow")->isVisible());
  g_app.sceneMgr->clearScene();
  for (int i = 0; i < g_objects.count(); ++i) delete g_objects.at(i);
}

// A test-only script put in place of an object's own: records the create messages it gets.
std::vector<std::string> g_created;
class CreateProbe : public CodeScript {
 public:
  explicit CreateProbe(std::string n) : name(std::move(n)) {}
  void ON_CREATE() override { g_created.push_back(name); }
  std::string name;
};

// Each processMessages call is one stage: load the first scene, deliver its create messages,
// remove that scene, load the second.
TEST_F(LoadingFrames, ScriptedObjectsGetTheirCreateMessagesAndALaterSceneReplacesTheFirst) {
  kt::writeFile(dir->file("first.scene"),
                "<scene formatVersion='0.2.0'>"
                "<script_aliases><alias pattern='probe_*' script='00_msg.sc'/></script_aliases><nodes>"
                "<node name='hero' type='T_HERO_OBJ' script='00_msg.sc'><node name='hero_child' script='probe_x.sc'/></node>"
                "<node name='chest' type='T_ANIM_OBJ' script='00_msg.sc'/>"
                "<node name='lower' type='t_hero_obj' script='00_msg.sc'/>"
                "<node name='unknown' script='no_such_script.sc'/>"
                "<node name='plain'/>"
                "</nodes></scene>");
  kt::writeFile(dir->file("second.scene"),
                "<scene formatVersion='0.2.0'><nodes><node name='next' script='00_msg.sc'/></nodes></scene>");
  g_frame.messages.clear();
  g_created.clear();
  // This only queues a request; the objects appear once processMessages has run.
  requestSceneLoad("first.scene");
  g_app.processMessages();  // the load
  struct Case {
    const char* node;
    int kind;
    bool script;
  } cases[] = {{"hero", KIND_HERO, true},      {"hero_child", KIND_OBJECT, true}, {"chest", KIND_ANIMATABLE, true},
               {"lower", KIND_OBJECT, true},   {"unknown", KIND_OBJECT, false},   {"plain", KIND_OBJECT, false}};
  for (const Case& c : cases) {
    CGameObject* o = findObjectByName(c.node);
    ASSERT_NE(o, nullptr) << c.node;
    EXPECT_EQ(handleKind(o->handle), c.kind) << c.node;
    EXPECT_EQ(o->script != nullptr, c.script) << c.node;
    EXPECT_EQ(o->sceneFile, "first.scene") << c.node;
    // The swap has to happen between the load and the next processMessages, while the create
    // messages still wait. The probe gets its owner before it takes the old script's place.
    if (o->script) {
      auto* probe = new CreateProbe(c.node);
      probe->setOwner(o->handle);
      delete o->script;
      o->script = probe;
    }
  }
  // One create message per scripted node (an unknown script still counts), in document order;
  // none is delivered during the load.
  EXPECT_EQ(g_frame.messages.size(), 5u);
  EXPECT_TRUE(g_created.empty());
  // Five messages go out but four names are recorded, because the object called unknown has no
  // script to receive its message.
  g_app.processMessages();
  EXPECT_EQ(g_created, (std::vector<std::string>{"hero", "hero_child", "chest", "lower"}));

  // The delete is requested before the load, and the two take separate passes: the old scene is
  // gone before the new one is read.
  requestSceneDelete();
  requestSceneLoad("second.scene");
  g_app.processMessages();  // destroy messages, then the scene goes
  g_app.processMessages();  // the new scene
  EXPECT_EQ(findObjectByName("hero"), nullptr);
  EXPECT_FALSE(g_app.sceneMgr->hasSceneNode("plain"));
  CGameObject* next = findObjectByName("next");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->sceneFile, "second.scene");
  // Exactly one message also shows that nothing addressed to the first scene's objects is left.
  // The assertion guards the index below.
  ASSERT_EQ(g_frame.messages.size(), 1u);
  EXPECT_EQ(g_frame.messages[0].target.get(), next);
  EXPECT_EQ(g_frame.messages[0].type, MSG_CREATE);

  g_frame.messages.clear();
  delete g_app.loadingCounter;
  g_app.loadingCounter = nullptr;
  g_app.sceneMgr->clearScene();
}

}  // namespace
