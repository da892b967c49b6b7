// Location 1's dialog lines and the people of its stake and photo scenes, on the
// location's fixture in the test process at 50 frames a second of game clock: every line
// that a dialog of the location says has its text in the location's strings and its voice
// in the dialog player's cache, loaded from its Ogg file; the stake hangs on the right hand
// of the hero's dialog copy, who plays the stake scene's animation, and the administrator
// takes his photograph pose in the photo dialog. The real dialog player, camera manager
// and loader run; the game interface is a stand-in. Real Ogre with the GL render system in
// a real X window.
#include "GameRunner.h"
#include "Loc1Start.h"
#include "LocSuite.h"
#include "TestSupport.h"
#include "ZoneCases.h"
#include "app/GameApp.h"
#include "objects/AnimatableObject.h"
#include "probes/ReadOut.h"
#include "sc-hdr/tables/Dialogs.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using Runner = tb::GameRunner;

using tb::logged;

class Loc1Voices : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &tb::startLocationSuite("loc1_voices", tb::loc1StartVars(), {"00_game_interface"});
  }
  static kt::TempDir* s_dir;
};
kt::TempDir* Loc1Voices::s_dir = nullptr;

TEST_F(Loc1Voices, EveryLineOfTheLocationsDialogsHasItsTextAndItsVoice) {
  ASSERT_GE(readout::dialogSteps(), 0) << "no dialog player";
  const CStringTable::Text notFound = g_app.strings.getString("no such key");
  bool any = false;
  for (int id : dialogIds()) {
    if (id / 1000 != 1) continue;  // the location's dialogs are 1000 to 1999
    for (const DialogCall& c : dialogCalls(id)) {
      if (c.kind != DialogCall::Line || c.value == -1) continue;
      SCOPED_TRACE("dialog " + std::to_string(id) + ", line " + std::to_string(c.value));
      any = true;
      EXPECT_NE(g_app.strings.getString(c.value), notFound);
      int length = 0;
      EXPECT_GE(readout::dialogVoiceCached(c.value, length), 0);
      EXPECT_GT(length, 0);
      EXPECT_TRUE(kt::fileExists(s_dir->path() + "/" + std::to_string(c.value) + ".ogg"));
    }
  }
  EXPECT_TRUE(any);
}

TEST_F(Loc1Voices, StakeAndPhotoScenesFindTheirBonesAndAnimations) {
  struct Case {
    const char* scene;
    const char* person;
    const char* animation;
    const char* onBone;  // the entity the scene hangs on a bone of the person, or null
  };
  const Case cases[] = {{"01_28_kol", "01_guy1", "kol", "01_28_kol"}, {"01_31_foto", "05_admin", "foto", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    auto* person = dynamic_cast<CAnimatableObject*>(Runner::object(c.person));
    ASSERT_NE(person, nullptr);
    Runner::notify(c.scene, 151);
    // The scene's point with its animation comes within a few frames (the photo dialog
    // sets it with its first line).
    auto playing = [&] {
      for (const CAnimPoint& p : person->mPointList)
        if (!p.layers.empty() && p.layers[0].animIndex >= 0 &&
            person->animations.at(static_cast<size_t>(p.layers[0].animIndex)).name == c.animation)
          return true;
      return false;
    };
    EXPECT_TRUE(Runner::framesUntil(playing, 50));
    if (c.onBone) {
      EXPECT_TRUE(g_app.sceneMgr->getEntity(c.onBone)->isParentTagPoint());
    }
    EXPECT_EQ(logged("Can't find animation '" + std::string(c.animation) + "'"), 0);
  }
  EXPECT_EQ(logged("attachObjToBone failed"), 0);
  EXPECT_EQ(logged("no such animation"), 0);
}

}  // namespace
