// The mirror zone and the magic mirror of room 01 of location 3 and the clock zone of room
// 02, on the game folder in the test process at 50 frames a second of game clock. The game
// interface, the camera manager, the loader, the sound player, the comment object and the
// relays are stand-ins that record what they hear; the test gives the room entries, and
// clicks the zones with the real pointer and button (xdotool). Real Ogre with the GL render
// system in a real X window.
#include "GameRunner.h"
#include "LocStart.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "objects/Hero.h"
#include "probes/Loc23.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"
#include "services/ScreenServices.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using tb::heard;
using Runner = tb::GameRunner;

const char* const kRelays[] = {"03_01_mirrorcmt", "03_delmkeys",   "03_delmirr",
                               "03_delarrows",    "03_delnumbers", "03_02_watchescmt"};

// The object's own visibility (the rooms' visibility aside).
bool own(const std::string& name) { return Runner::object(name)->entity->getVisible(); }
using tb::guy;
int randomComments(const std::string& zone) {
  int n = 0;
  for (int c = 6001; c <= 6004; ++c) n += heard("03_perscomments", c, zone);
  return n;
}
// The grey of the modulation of unit 0 of that pass; 1 when none was set.
float passGrey(const std::string& material, int pass) {
  Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(material);
  const Ogre::LayerBlendModeEx& op = m->getTechnique(0)->getPass(pass)->getTextureUnitState(0)->getColourBlendMode();
  return op.source2 == Ogre::LBS_MANUAL ? op.colourArg2.r : 1.0f;
}
// A click on the zone with the real pointer and button, as the player clicks it.
void click(const std::string& zone) { ASSERT_EQ(Runner::clickOn(zone), ""); }
void setVars(int progress, int item, int keys) {
  OptionServices::setVarI("game_progress", progress);
  OptionServices::setVarI("current_item", item);
  OptionServices::setVarI("03_01_az_mirror_keys", keys);
}

class Loc3MirrorClock : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("loc3_mirror_clock");
    std::string nodes;
    for (const char* name : {"00_game_interface", "01_cam_move", "00_loader", "00_movies", "03_perscomments"})
      nodes += tb::standIn(name);
    for (const char* relay : kRelays) nodes += tb::standIn(relay);
    // The clock zone is created at story step 25.
    Runner::startOn("loc1", s_dir->path(), tb::locStartVars(3, 1, 25), nodes);
    Runner::frames(3);
    // The pointer on, as the game interface turns it on for the player.
    ScreenServices::setMouseCursor(0);
    Runner::frames(2);
  }
  static kt::TempDir* s_dir;
};
kt::TempDir* Loc3MirrorClock::s_dir = nullptr;

TEST_F(Loc3MirrorClock, ClockZoneCreatedLaterThanTheFirstStepLeavesTheStory) {
  EXPECT_EQ(Runner::var("game_progress"), 25);
}

TEST_F(Loc3MirrorClock, MirrorZoneClicksFollowTheStepTheItemAndTheKeys) {
  struct Case {
    int progress, item, keys;
    int comment;        // the comment heard, 0 none, -1 a random one
    const char* relay;  // the relay that hears 100, or null
  };
  const Case cases[] = {
      {12, 0, 0, 0, "03_01_mirrorcmt"}, {12, 0, 1, 3008, nullptr}, {11, 0, 0, 3009, nullptr}, {13, 0, 1, 0, nullptr},
      {12, 999, 0, -1, nullptr},        {11, 110, 0, -1, nullptr}, {12, 110, 0, -1, nullptr}, {20, 111, 1, -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.progress) + " item " + std::to_string(c.item));
    setVars(c.progress, c.item, c.keys);
    const char* z = "03_01_az_mirror";
    const int comments = randomComments(z),
              remarks = heard("03_perscomments", 3008, z) + heard("03_perscomments", 3009, z);
    int relays = 0;
    for (const char* r : kRelays) relays += heard(r, 100);
    click(z);
    Runner::frames(2);
    EXPECT_EQ(randomComments(z) - comments, c.comment == -1 ? 1 : 0);
    if (c.comment > 0) {
      EXPECT_EQ(heard("03_perscomments", c.comment, z), 1);
    }
    EXPECT_EQ(heard("03_perscomments", 3008, z) + heard("03_perscomments", 3009, z) - remarks, c.comment > 0 ? 1 : 0);
    int now = 0;
    for (const char* r : kRelays) now += heard(r, 100);
    EXPECT_EQ(now - relays, c.relay ? 1 : 0);
    if (c.relay) {
      EXPECT_EQ(heard(c.relay, 100), 1) << "with no sender";
    }
  }
  EXPECT_EQ(heard("01_cam_move", 80701), 0);
}

TEST_F(Loc3MirrorClock, KeysOpenTheLockAndTheShardLeadsIntoThePuzzleAndBackToStep20) {
  OptionServices::setVarI("prev_room", 2);
  setVars(12, 0, 0);
  Runner::notify("03_01_az_mirror", 100);
  Runner::frames(2);
  EXPECT_TRUE(own("03_01_lock"));
  EXPECT_TRUE(own("03_01_mirror"));
  EXPECT_EQ(tb::occurrences(Runner::log(), " PARAM 100: 2 12"), 1);

  setVars(12, 111, 0);
  click("03_01_az_mirror");
  Runner::frames(2);
  EXPECT_EQ(Runner::var("03_01_az_mirror_keys"), 1);
  EXPECT_FALSE(own("03_01_lock"));
  EXPECT_TRUE(own("03_01_mirror"));
  EXPECT_EQ(heard("03_delmkeys", 100), 1);
  EXPECT_EQ(heard("00_movies", 3009, "03_01_az_mirror"), 1);

  // The shard: 100 to its relay at the click, the walk, and at the arrival the puzzle and
  // the relay once more.
  // A short walk to the mirror's walk point (-80, 3650, -194.8).
  guy().place(Ogre::Vector3(-80, 3620, -194.8f), Ogre::Vector3::ZERO);
  OptionServices::setVarI("current_item", 110);
  click("03_01_az_mirror");
  Runner::frames(2);
  EXPECT_EQ(heard("03_delmirr", 100), 1);
  EXPECT_EQ(heard("01_cam_move", 80701), 0);
  ASSERT_GE(tb::msUntil([] { return heard("01_cam_move", 80701, "03_01_az_mirror") == 1; }, 300), 0);
  Runner::frame();
  EXPECT_EQ(heard("03_delmirr", 100), 2);

  // Back from another room at step 13: only the lock and the mirror are hidden.
  OptionServices::setVarI("game_progress", 13);
  OptionServices::setVarI("prev_room", 3);
  Runner::notify("03_01_az_mirror", 100);
  Runner::frames(2);
  EXPECT_FALSE(own("03_01_lock"));
  EXPECT_FALSE(own("03_01_mirror"));
  EXPECT_EQ(heard("00_game_interface", 151, "03_01_az_mirror"), 0);
  EXPECT_EQ(Runner::var("game_progress"), 13);
  // Back from the puzzle of room 07 the mirror is whole: 151 and step 20.
  OptionServices::setVarI("prev_room", 7);
  Runner::notify("03_01_az_mirror", 100);
  Runner::frames(2);
  EXPECT_EQ(heard("00_game_interface", 151, "03_01_az_mirror"), 1);
  EXPECT_EQ(Runner::var("game_progress"), 20);
  EXPECT_EQ(tb::occurrences(Runner::log(), " PARAM 100: 7 13"), 1);
}

// The magic mirror at step 10 and at step 20: the light comes up, the hero walks into the
// mirror, the arrival answers, the light goes down; the material follows the level.
TEST_F(Loc3MirrorClock, MagicMirrorWalksTheHeroInAndAnswersByTheStep) {
  ASSERT_TRUE(readout::magicMirror());
  auto mirror = [] { return readout::magicMirror().value_or(readout::MagicMirror{}); };
  using Step = readout::MagicMirrorStep;
  const char* material = "03_01_mirror_magic_01";
  EXPECT_FLOAT_EQ(Runner::passAlpha(material, 0), 0.0f);
  EXPECT_FLOAT_EQ(passGrey(material, 1), 0.0f);
  struct Case {
    int progress;
    int sound;
    Ogre::Vector3 target;
  };
  const Case cases[] = {{10, 3006, {-272, 3646, -195}}, {20, 3007, {25, 3645, -185}}};
  int answers = 0, loads = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.progress));
    OptionServices::setVarI("game_progress", c.progress);
    guy().place(Ogre::Vector3(-120, 3646, -195), Ogre::Vector3::ZERO);
    Runner::frames(2);
    Runner::notify("03_01_wp_mirror", 151);
    Runner::frame();
    EXPECT_TRUE(own("03_01_mirror_magic"));
    const int sounded = tb::msUntil([&c] { return heard("00_movies", c.sound, "03_01_wp_mirror") == 1; }, 200);
    EXPECT_NEAR(20 + sounded, 1430, 60);
    // While the light comes up the material's alpha and pass-1 grey are its level.
    for (int i = 0; i < 4; ++i) {
      Runner::frames(13);
      ASSERT_EQ(mirror().step, Step::kLightUp);
      EXPECT_GT(mirror().level, 0.0f);
      EXPECT_FLOAT_EQ(Runner::passAlpha(material, 0), mirror().level);
      EXPECT_FLOAT_EQ(passGrey(material, 1), mirror().level);
    }
    ASSERT_GE(tb::msUntil([&mirror] { return mirror().step != Step::kLightUp; }, 100), 0);
    EXPECT_FLOAT_EQ(Runner::passAlpha(material, 0), 1.0f);
    if (c.progress <= 10) {
      ASSERT_GE(tb::msUntil([&] { return heard("00_game_interface", 151, "03_01_wp_mirror") == answers + 1; }, 500), 0);
      ++answers;
    } else {
      ASSERT_GE(tb::msUntil([&] { return heard("00_loader", 1001) == loads + 1; }, 500), 0);
      ++loads;
      EXPECT_EQ(heard("00_loader", 1001, "03_01_wp_mirror"), 0) << "the load is asked with no sender";
    }
    const Ogre::Vector3 at = guy().node->getPosition();
    EXPECT_NEAR(at.x, c.target.x, 30);
    EXPECT_NEAR(at.y, c.target.y, 30);
    // The light goes down and the mirror's timer ends.
    ASSERT_GE(tb::msUntil([&mirror] { return mirror().step == Step::kIdle; }, 100), 0);
    EXPECT_FALSE(own("03_01_mirror_magic"));
    EXPECT_FALSE(mirror().timerRunning);
    EXPECT_LT(Runner::passAlpha(material, 0), 0.05f);
  }
  EXPECT_EQ(heard("00_game_interface", 151, "03_01_wp_mirror"), 1);
  EXPECT_EQ(heard("00_loader", 1001), 1);
}

TEST_F(Loc3MirrorClock, ClockTakesNumbersThenHandsAndSendsTheHeroToThePuzzle) {
  OptionServices::setVarI("cur_room", 2);
  // The clock as the player sees it in room 02.
  g_app.setCamera("03_02_Camera01_cam");
  Runner::frames(2);
  // A click without an item at step 11 sends the remark every time.
  OptionServices::setVarI("game_progress", 11);
  OptionServices::setVarI("current_item", 0);
  click("03_02_az_watches");
  click("03_02_az_watches");
  Runner::frames(2);
  EXPECT_EQ(heard("03_02_watchescmt", 100), 2);
  EXPECT_EQ(Runner::var("03_02_watchescmt"), 1);
  // An item at another step: a random comment only.
  OptionServices::setVarI("game_progress", 12);
  OptionServices::setVarI("current_item", 108);
  const int comments = randomComments("03_02_az_watches");
  click("03_02_az_watches");
  Runner::frames(2);
  EXPECT_EQ(randomComments("03_02_az_watches"), comments + 1);
  EXPECT_EQ(heard("03_delarrows", 100), 0);

  OptionServices::setVarI("game_progress", 11);
  guy().place(Ogre::Vector3(-480, -470, 0), Ogre::Vector3::ZERO);
  OptionServices::setVarI("current_item", 109);
  click("03_02_az_watches");
  Runner::frames(2);
  EXPECT_EQ(heard("03_delnumbers", 100, "03_02_az_watches"), 1);
  EXPECT_TRUE(own("03_02_watches"));
  EXPECT_EQ(Runner::var("03_02_watches_numbers"), 1);
  EXPECT_TRUE(guy().turning) << "numbers alone: the hero only turns";
  Runner::frames(60);
  EXPECT_EQ(heard("01_cam_move", 80601), 0);
  // Both parts in place: a short walk to the clock's walk point (-500, -1245, 0).
  guy().place(Ogre::Vector3(-500, -1215, 0), Ogre::Vector3::ZERO);
  OptionServices::setVarI("current_item", 108);
  click("03_02_az_watches");
  ASSERT_GE(tb::msUntil([] { return heard("01_cam_move", 80601, "03_02_az_watches") == 1; }, 300), 0);
  EXPECT_EQ(heard("03_delarrows", 100, "03_02_az_watches"), 1);
  EXPECT_TRUE(own("03_02_watches_arrows"));
  EXPECT_EQ(Runner::var("03_02_watches_arrows"), 1);
  EXPECT_EQ(Runner::var("game_progress"), 12);
  EXPECT_EQ(heard("00_movies", 3012, "03_02_az_watches"), 2);
}

TEST_F(Loc3MirrorClock, ClockAnswersEntriesWalksOn152RevealsOn154AndAnswers155Later) {
  struct Entry {
    int progress, answer;
  };
  for (const Entry& e : {Entry{10, 151}, Entry{11, 0}, Entry{12, 153}}) {
    OptionServices::setVarI("game_progress", e.progress);
    const int before151 = heard("00_game_interface", 151, "03_02_az_watches");
    const int before153 = heard("00_game_interface", 153, "03_02_az_watches");
    Runner::notify("03_02_az_watches", 100);
    Runner::frames(2);
    EXPECT_EQ(heard("00_game_interface", 151, "03_02_az_watches") - before151, e.answer == 151 ? 1 : 0) << e.progress;
    EXPECT_EQ(heard("00_game_interface", 153, "03_02_az_watches") - before153, e.answer == 153 ? 1 : 0) << e.progress;
  }
  // 152 at step 10: the walk to the clock, then 152 back and step 11.
  OptionServices::setVarI("game_progress", 10);
  guy().place(Ogre::Vector3(-670, -860, 0), Ogre::Vector3::ZERO);
  Runner::notify("03_02_az_watches", 152);
  ASSERT_GE(tb::msUntil([] { return heard("00_game_interface", 152, "03_02_az_watches") == 1; }, 400), 0);
  EXPECT_EQ(Runner::var("game_progress"), 11);
  EXPECT_LT(guy().node->getPosition().distance(Ogre::Vector3(-670, -900, 0)), CHero::kArrivalRadius + 1)
      << "at the clock's walk point";
  // Without its walk mesh the walk cannot start: the arrival runs at once, with a warning.
  CGameObject* floor = Runner::object("03_02_wp_01");
  Ogre::Entity* mesh = floor->entity;
  floor->entity = nullptr;
  OptionServices::setVarI("game_progress", 10);
  Runner::notify("03_02_az_watches", 152);
  Runner::frames(2);
  floor->entity = mesh;
  EXPECT_EQ(heard("00_game_interface", 152, "03_02_az_watches"), 2);
  EXPECT_EQ(Runner::var("game_progress"), 11);
  EXPECT_EQ(tb::occurrences(Runner::log(), "WARNING: [03_02_az_watches]: the walk to (-670, -900, 0) cannot start"), 1);

  for (const char* name : {"03_03_mirr_01", "03_05_az_plank", "03_04_picture"})
    ObjectServices::setVisible(Runner::handle(name), 0);
  Runner::notify("03_02_az_watches", 154);
  Runner::frames(2);
  for (const char* name : {"03_03_mirr_01", "03_05_az_plank", "03_04_picture"}) EXPECT_TRUE(own(name)) << name;

  Runner::notify("03_02_az_watches", 155);
  const int ms = tb::msUntil([] { return heard("00_game_interface", 155, "03_02_az_watches") == 1; }, 50);
  EXPECT_NEAR(ms, 100 + 40, 30);
  EXPECT_EQ(tb::occurrences(Runner::log(), "Exception in script"), 0);
}

}  // namespace
