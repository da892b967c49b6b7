// Picking on a real scene in a real window: the pointer is moved and clicked with
// xdotool, the messages reach real scripts through the message queue.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "input/Picking.h"

#include <OgreAnimationState.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

using namespace std::chrono_literals;
using et::RecordingScript;

namespace {

using et::pixelOf;

// Every test runs against the global g_app, so the fixture puts the state the tests depend on to
// known values before each one and puts it back after. Messages arrive some frames after the
// action that causes them, so a test waits in hears() for what must come and lets settle() pass
// before it checks that nothing came.
class Picking : public ::testing::Test {
 protected:
  void SetUp() override {
    // The engine has to be up first: the next line already goes through g_app.camera.
    et::startEngine(dir.path());
    // With the camera at z 10, a box of half size 1 at the origin shows its front face at z 1,
    // nine units away.
    g_app.camera->getParentSceneNode()->setPosition(0, 0, 10);
    g_app.pickingOff = 0;
    g_app.queryMask = 1;
    g_app.input = new CInputManager(-1, "game.env");
    g_app.input->pointerActive = 1;
    g_app.options.setVarI("stateInv", 0);
  }
  // pickingOff and queryMask are globals that tests change, so they are reset here or the next
  // test would start with them. Objects are cleared while the input manager still exists, and the
  // pointer is nulled so that nothing keeps a deleted manager.
  void TearDown() override {
    et::clearObjects();
    delete g_app.input;
    g_app.input = nullptr;
    g_app.pickingOff = 0;
    g_app.queryMask = 1;
  }
  // Takes a world point, not a pixel, so tests aim at the front face they expect to hit. A failing
  // ASSERT in this helper returns from the helper only; the test is marked failed but runs on.
  void pointAt(const Ogre::Vector3& world) {
    int x = 0, y = 0;
    pixelOf(world, x, y);
    ASSERT_TRUE(et::movePointer(x, y));
  }
  // Runs frames until the script has heard at least n messages of the type, or gives up after 5
  // seconds. More than n also passes, so tests that need an exact number compare count()
  // afterwards.
  bool hears(RecordingScript* s, int type, int n = 1) {
    return et::framesUntil([&] { return s->count(type) >= n; }, 5s);
  }
  // Frames enough for anything that would come to come.
  void settle() { et::frames(15); }

  kt::TempDir dir{"picking"};
};

TEST_F(Picking, FocusFollowsThePointerAndClicksCarryTheHitPoint) {
  RecordingScript* box = nullptr;
  et::makeObject("box", et::boxMesh("box.mesh", 1), Ogre::Vector3::ZERO, &box);
  ASSERT_TRUE(et::movePointer(512, 384));
  ASSERT_TRUE(hears(box, MSG_SETFOCUS)) << "no focus gained over the box";
  EXPECT_TRUE(g_app.hovered && g_app.hovered->hovered);

  ASSERT_TRUE(et::xdo({"click", "1"}));
  ASSERT_TRUE(hears(box, MSG_LBUTTONUP));
  // An exact size, checked before heard[1] and heard[2] are read: focus, button down, button up
  // and nothing in between.
  ASSERT_EQ(box->heard.size(), 3u);
  EXPECT_EQ(box->heard[1].type, MSG_LBUTTONDOWN);
  EXPECT_EQ(box->heard[2].type, MSG_LBUTTONUP);
  for (int i : {1, 2}) {
    EXPECT_NEAR(box->heard[i].pos.x, 0.0f, 1e-3);
    EXPECT_NEAR(box->heard[i].pos.y, 0.0f, 1e-3);
    EXPECT_NEAR(box->heard[i].pos.z, 1.0f, 1e-3) << "the hit point is on the box's front face";
  }

  ASSERT_TRUE(et::movePointer(40, 40));
  ASSERT_TRUE(hears(box, MSG_KILLFOCUS)) << "no focus lost when the pointer left";
  EXPECT_EQ(g_app.hovered, nullptr);
  // Focus is sent on a change, not on each frame: after further frames both counts must still be
  // 1.
  settle();
  EXPECT_EQ(box->count(MSG_SETFOCUS), 1);
  EXPECT_EQ(box->count(MSG_KILLFOCUS), 1);
}

TEST_F(Picking, FocusMovesFromOneObjectToTheNextLostFirst) {
  RecordingScript* left = nullptr;
  RecordingScript* right = nullptr;
  et::makeObject("left", et::boxMesh("box.mesh", 1), Ogre::Vector3(-2, 0, 0), &left);
  et::makeObject("right", et::boxMesh("box.mesh", 1), Ogre::Vector3(2, 0, 0), &right);
  pointAt({-2, 0, 1});
  ASSERT_TRUE(hears(left, MSG_SETFOCUS));
  pointAt({2, 0, 1});
  ASSERT_TRUE(hears(right, MSG_SETFOCUS));
  // Checked without waiting: by the time the right box has its focus, the left one must already
  // have heard its loss. This is what holds the order.
  EXPECT_EQ(left->count(MSG_KILLFOCUS), 1);
  ASSERT_TRUE(et::xdo({"click", "1"}));
  ASSERT_TRUE(hears(right, MSG_LBUTTONUP));
  EXPECT_EQ(left->count(MSG_LBUTTONDOWN), 0);
}

TEST_F(Picking, PickingOffFreezesTheHoveredObjectAndSilencesButtons) {
  RecordingScript* box = nullptr;
  et::makeObject("box", et::boxMesh("box.mesh", 1), Ogre::Vector3::ZERO, &box);
  ASSERT_TRUE(et::movePointer(512, 384));
  ASSERT_TRUE(hears(box, MSG_SETFOCUS));
  // Set while the box is hovered, so the click lands on a hovered object and still must not be
  // heard, and the move to 40, 40 must not take the focus away.
  g_app.pickingOff = 1;
  ASSERT_TRUE(et::xdo({"click", "1"}));
  ASSERT_TRUE(et::movePointer(40, 40));
  settle();
  EXPECT_EQ(box->count(MSG_KILLFOCUS), 0) << "the hovered object must stay while picking is off";
  EXPECT_EQ(box->count(MSG_LBUTTONDOWN) + box->count(MSG_LBUTTONUP), 0);
  // The pointer stays at 40, 40 from here on, so the focus loss must come from the next update and
  // not from a new pointer movement.
  g_app.pickingOff = 0;
  EXPECT_TRUE(hears(box, MSG_KILLFOCUS));
}

TEST_F(Picking, MaskZeroHoversNothingAndTheMaskIsTheQueryFlags) {
  RecordingScript* box = nullptr;
  RecordingScript* other = nullptr;
  et::makeObject("box", et::boxMesh("box.mesh", 1), Ogre::Vector3(-2, 0, 0), &box);
  CGameObject* o = et::makeObject("other", et::boxMesh("box.mesh", 1), Ogre::Vector3(2, 0, 0), &other);
  // Flags 2 and mask 1 have no bit in common (2 & 1 is 0), so this object can be hovered only once
  // the mask holds bit 2.
  o->entity->setQueryFlags(2);
  pointAt({-2, 0, 1});
  ASSERT_TRUE(hears(box, MSG_SETFOCUS));
  createPickQuery(0);
  ASSERT_TRUE(hears(box, MSG_KILLFOCUS)) << "mask 0: the hovered object loses focus at the next update";
  ASSERT_TRUE(et::xdo({"click", "1"}));
  // The pointer visits both objects under mask 0 and ends on the box. That resting place matters:
  // once the mask is 1 again, the box must gain its second focus without being pointed at anew.
  pointAt({2, 0, 1});
  settle();
  pointAt({-2, 0, 1});
  settle();
  EXPECT_EQ(box->count(MSG_SETFOCUS), 1);
  EXPECT_EQ(box->count(MSG_LBUTTONDOWN), 0);
  EXPECT_EQ(other->count(MSG_SETFOCUS), 0);

  createPickQuery(1);
  EXPECT_TRUE(hears(box, MSG_SETFOCUS, 2));
  pointAt({2, 0, 1});
  settle();
  EXPECT_EQ(other->count(MSG_SETFOCUS), 0) << "query flags 2 do not share a bit with mask 1";
  // The pointer already rests on the other object; changing the mask alone must be enough to hover
  // it.
  createPickQuery(2);
  EXPECT_TRUE(hears(other, MSG_SETFOCUS));
}

TEST_F(Picking, PointerOffPostsNoButtonMessages) {
  RecordingScript* box = nullptr;
  et::makeObject("box", et::boxMesh("box.mesh", 1), Ogre::Vector3::ZERO, &box);
  ASSERT_TRUE(et::movePointer(512, 384));
  ASSERT_TRUE(hears(box, MSG_SETFOCUS));
  g_app.input->pointerActive = 0;
  ASSERT_TRUE(et::xdo({"click", "1"}));
  settle();
  EXPECT_EQ(box->count(MSG_LBUTTONDOWN) + box->count(MSG_LBUTTONUP), 0);
  g_app.input->pointerActive = 1;
  // The same click, now heard, shows that the silence before came from pointerActive and not from
  // a click that missed the window.
  ASSERT_TRUE(et::xdo({"click", "1"}));
  EXPECT_TRUE(hears(box, MSG_LBUTTONUP));
}

// Each case spoils one condition on an object that would otherwise be hit at the centre of the
// view, before the pointer gets there.
TEST_F(Picking, HiddenOrUnclickableObjectsAreNotHovered) {
  struct Case {
    const char* what;
    std::function<void(CGameObject*)> spoil;
  } cases[] = {
      {"hidden entity", [](CGameObject* o) { o->entity->setVisible(false); }},
      {"not clickable", [](CGameObject* o) { o->clickable = false; }},
      {"no entity", [](CGameObject* o) { o->entity = nullptr; }},
  };
  for (const auto& c : cases) {
    RecordingScript* box = nullptr;
    CGameObject* o = et::makeObject("box", et::boxMesh("box.mesh", 1), Ogre::Vector3::ZERO, &box);
    c.spoil(o);
    // The previous round left the pointer at 512, 384. Going through 510, 380 makes it really move
    // in each round.
    ASSERT_TRUE(et::movePointer(510, 380));
    ASSERT_TRUE(et::movePointer(512, 384));
    settle();
    EXPECT_EQ(box->count(MSG_SETFOCUS), 0) << c.what;
    EXPECT_EQ(g_app.hovered, nullptr) << c.what;
    // Each round makes an object named "box" again, so the old one has to go first.
    et::clearObjects();
  }
}

TEST_F(Picking, OnlyFrontFacesCount) {
  // A square between the camera and a box: seen from its back it lets the ray through
  // to the box; turned toward the camera it is hit first.
  RecordingScript* box = nullptr;
  RecordingScript* square = nullptr;
  et::makeObject("box", et::boxMesh("box.mesh", 1), Ogre::Vector3::ZERO, &box);
  CGameObject* sq = et::makeObject("square", et::quadMesh("quad.mesh", 2), Ogre::Vector3(0, 0, 4), &square);
  // The square stands at z 4, six units from the camera, and the box's front face is nine away.
  // Distance alone would pick the square; only the side it shows lets the ray pass.
  sq->node->yaw(Ogre::Degree(180));
  ASSERT_TRUE(et::movePointer(512, 384));
  ASSERT_TRUE(hears(box, MSG_SETFOCUS)) << "the back of the square hid the box";
  EXPECT_EQ(square->count(MSG_SETFOCUS), 0);
  // A second half turn brings the square back to its first orientation. The pointer is not moved,
  // so the change must be noticed from the scene alone.
  sq->node->yaw(Ogre::Degree(180));
  ASSERT_TRUE(hears(square, MSG_SETFOCUS));
  EXPECT_EQ(box->count(MSG_KILLFOCUS), 1);
}

TEST_F(Picking, SkinnedObjectIsHitWhereItsPoseIs) {
  RecordingScript* body = nullptr;
  CGameObject* o = et::makeObject("body", et::skinnedBoxMesh("skinned.mesh", 1, 3), Ogre::Vector3::ZERO, &body);
  Ogre::AnimationState* slide = o->entity->getAnimationState("slide");
  slide->setEnabled(true);
  // Ogre wraps the time position of a looping animation at its length; without looping it is
  // clamped, so time 1 cannot turn into the start pose.
  slide->setLoop(false);
  slide->setTimePosition(1.0f);
  pointAt({0, 0, 1});
  settle();
  EXPECT_EQ(body->count(MSG_SETFOCUS), 0) << "hit at the bind pose, where the box no longer is";
  // The slide moves the box 3 along x, so it now covers x from 2 to 4 and its old place at 0 is
  // empty.
  pointAt({3, 0, 1});
  EXPECT_TRUE(hears(body, MSG_SETFOCUS)) << "not hit where the animated box is";
  slide->setTimePosition(0.0f);
  EXPECT_TRUE(hears(body, MSG_KILLFOCUS)) << "still hit after the box slid back";
}

TEST_F(Picking, ObjectUnderAScaledParentIsTestedAtTheSizeItIsDrawn) {
  RecordingScript* box = nullptr;
  et::makeObject("parent", "", Ogre::Vector3::ZERO, nullptr)->node->setScale(2, 2, 2);
  Ogre::SceneNode* parent = g_app.sceneMgr->getSceneNode("parent");
  et::makeObject("box", et::boxMesh("box.mesh", 1), Ogre::Vector3::ZERO, &box, parent);
  // Drawn with half size 2: a point 1.5 from the centre on its front face is on it.
  pointAt({1.5f, 0, 2});
  // Tested at its unscaled size, the box would reach only to x 1 and this ray would miss it. At
  // scale 2 it reaches x 2, so 1.5 hits and 2.5 below misses.
  EXPECT_TRUE(hears(box, MSG_SETFOCUS));
  pointAt({2.5f, 0, 2});
  EXPECT_TRUE(hears(box, MSG_KILLFOCUS));
}

TEST_F(Picking, WheelTurnsTheViewOnlyWhileTheInventoryIsShown) {
  RecordingScript* cam = nullptr;
  et::makeObject("01_cam_move", "", Ogre::Vector3::ZERO, &cam);
  ASSERT_TRUE(et::movePointer(512, 384));
  et::frames(3);
  // Under X the wheel is reported as buttons: 4 is a turn up, 5 a turn down. The checks below tie
  // them to 7771 and 7770 in that order.
  ASSERT_TRUE(et::xdo({"click", "4"}));
  settle();
  EXPECT_EQ(cam->count(MSG_NOTIFY), 0) << "wheel without the inventory";
  g_app.options.setVarI("stateInv", 1);
  ASSERT_TRUE(et::xdo({"click", "4"}));
  ASSERT_TRUE(hears(cam, MSG_NOTIFY, 1));
  ASSERT_TRUE(et::xdo({"click", "5"}));
  ASSERT_TRUE(hears(cam, MSG_NOTIFY, 2));
  // The index is sound because the turn made without the inventory left nothing in the list.
  EXPECT_EQ(cam->heard[0].param, 7771);
  EXPECT_EQ(cam->heard[1].param, 7770);
  EXPECT_EQ(cam->heard[0].who, 0) << "no sender";
  g_app.input->pointerActive = 0;
  ASSERT_TRUE(et::xdo({"click", "4"}));
  settle();
  EXPECT_EQ(cam->count(MSG_NOTIFY), 2) << "the wheel is ignored while the pointer is off";
}

TEST_F(Picking, DestroyedHoveredObjectIsForgottenWithoutMessages) {
  RecordingScript* box = nullptr;
  RecordingScript* back = nullptr;
  et::makeObject("box", et::boxMesh("box.mesh", 1), Ogre::Vector3::ZERO, &box);
  et::makeObject("back", et::boxMesh("box.mesh", 1), Ogre::Vector3(0, 0, -5), &back);
  ASSERT_TRUE(et::movePointer(512, 384));
  ASSERT_TRUE(hears(box, MSG_SETFOCUS));
  // The node is destroyed directly through the scene manager while it is hovered.
  g_app.sceneMgr->destroySceneNode("box");
  // No frame runs in between, so the destruction itself must clear the pointer; waiting for the
  // next update would leave it dangling until then.
  EXPECT_EQ(g_app.hovered, nullptr);
  EXPECT_TRUE(hears(back, MSG_SETFOCUS)) << "the object behind comes under the pointer";
}

}  // namespace
