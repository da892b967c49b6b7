// The director's zone of location 4 on the kit's fixture location, started in room 02 at story
// step 82: its clicks and talk arrivals by the story step, the room's set-up on entry and the
// dialog places, and the scene it plays for the scenario (the double's walk, the dialog, the
// frights, the smoke and the father's picture fading in, the final places, the bride). The game
// interface, the camera manager, the sound player and the dialog player are stand-ins that
// record what they hear.
#include "GameRunner.h"
#include "LocStart.h"
#include "ScenePersons.h"
#include "TestSupport.h"
#include "ZoneCases.h"
#include "probes/Loc45.h"
#include "services/EffectServices.h"

#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>
#include <OgreTextureUnitState.h>
#include <gtest/gtest.h>

#include "app/GameApp.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tb::zc;
using tb::scene::playing;

const char* const kStandIns[] = {"00_game_interface", "00_movies", "01_cam_move", "02_dialogs"};
const char* const kZone = "04_02_az_director";

class Loc4Director : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("loc4_director");
    std::string nodes;
    for (const char* n : kStandIns) nodes += tb::standIn(n);
    Runner::startOn("loc1", s_dir->path(), tb::locStartVars(4, 2, 82), nodes);
    Runner::frames(3);
    ASSERT_TRUE(tb::loaderFadeOver());
    Runner::frames(3);
  }
  static kt::TempDir* s_dir;
};
kt::TempDir* Loc4Director::s_dir = nullptr;

readout::DirectorScene director() { return readout::directorScene(kZone).value(); }
using Step = readout::DirectorStep;

bool smokeEmitting() {
  Ogre::ParticleSystem* ps = g_app.sceneMgr->getParticleSystem("04_28_dad_smoke_black");
  return ps->getNumEmitters() > 0 && ps->getEmitter(0)->getEnabled();
}

void send(int value, const std::string& from = "") {
  Runner::notify(kZone, value, from);
  Runner::frames(2);
}

TEST_F(Loc4Director, ClicksTalkOrCommentByTheStoryStepTheLampsAndItem165) {
  const Walk talk = walkTo(-267.4f, -165, 0, 67.7f);
  const Walk stays{};
  const std::vector<int> flags = {165};
  OptionServices::setVarI("04_08_lamps", 0);
  runClicks(
      {
          {kZone, 81, 0, {}, {}, {}, kNoComment, 81, stays},
          {kZone, 81, 105, {}, {}, {}, kRandom, 81, stays},
          {kZone, 82, 0, {}, {151}, {}, kNoComment, 83, talk},
          {kZone, 82, 105, {}, {}, {}, kRandom, 82, stays},
          {kZone, 83, 0, {}, {}, {}, 4051, 83, stays},
          {kZone, 83, 105, {}, {}, {}, kRandom, 83, stays},
          {kZone, 84, 0, {}, {}, {}, 4051, 84, stays},
          {kZone, 84, 165, {}, {153}, {}, kNoComment, 85, talk},
          {kZone, 84, 0, {{165, 1}}, {153}, {}, kNoComment, 85, talk},
          {kZone, 84, 105, {{165, 1}}, {153}, {}, kNoComment, 85, talk},
          {kZone, 84, 105, {}, {}, {}, kRandom, 84, stays},
          {kZone, 85, 0, {}, {}, {}, 4051, 85, stays},
          {kZone, 85, 163, {}, {154}, {}, kNoComment, 86, talk},
          {kZone, 85, 105, {}, {}, {}, kRandom, 85, stays},
          {kZone, 86, 0, {}, {}, {}, 4051, 86, stays},
          {kZone, 86, 163, {}, {}, {}, kRandom, 86, stays},
      },
      flags);
  OptionServices::setVarI("04_08_lamps", 1);
  runClicks({{kZone, 83, 0, {}, {152}, {}, kNoComment, 84, talk}, {kZone, 83, 163, {}, {}, {}, kRandom, 83, stays}},
            flags);
  // A talk puts the double at the talk point.
  expectAt("01_guy1", -267.4f, -165, 0, 67.7f);
}

TEST_F(Loc4Director, RoomEntryHidesThePersonsBeforeStep82AndPlacesThemFrom82) {
  for (const char* n : {"03_mom", "09_director", "02_bride", kZone}) ObjectServices::setVisible(Runner::handle(n), 1);
  OptionServices::setVarI("game_progress", 81);
  OptionServices::setVarI("04_02_guypos", 0);
  send(101);
  for (const char* n : {"03_mom", "09_director", "02_bride", kZone}) EXPECT_FALSE(shown(n)) << n;
  EXPECT_EQ(Runner::var("04_02_guypos"), 0);

  ObjectServices::setVisible(Runner::handle("04_02_az_rival"), 1);
  OptionServices::setVarI("game_progress", 82);
  heroAt(Ogre::Vector3(0, -250, 0));
  send(101);
  expectAt("06_rival", -119.135f, -32.694f, 0, -82.797f);
  expectAt("09_director", -149.91f, -80.824f, 0, -104.626f);
  expectAt("01_guy", -525, -13, 0, 0);
  EXPECT_EQ(Runner::var("04_02_guypos"), 1);
  EXPECT_FALSE(shown("04_02_az_rival"));
  // The hero starts at the entrance only the first time.
  heroAt(Ogre::Vector3(0, -250, 0));
  send(101);
  EXPECT_NEAR(Runner::object("01_guy")->node->getPosition().x, 0, 0.01f);
}

TEST_F(Loc4Director, DialogPlacesAndBackAreAnswered) {
  OptionServices::setVarI("game_progress", 82);
  const size_t mark = Runner::log().size();
  send(98);
  expectAt("06_rival", -165.41f, -5.833f, 0, -119.594f);
  expectAt("09_director", -223.316f, -72.739f, 0, -111.988f);
  send(99);
  expectAt("06_rival", -119.135f, -32.694f, 0, -82.797f);
  EXPECT_EQ(heardFrom(mark, "00_game_interface", kZone), (std::vector<int>{98, 99}));
  // Below step 82 the persons are not put back into the room.
  OptionServices::setVarI("game_progress", 81);
  send(98);
  send(99);
  expectAt("06_rival", -165.41f, -5.833f, 0, -119.594f);
  OptionServices::setVarI("game_progress", 82);
}

// The game-clock milliseconds from now until each test holds, in the order given; -1 for one
// that never did within `maxFrames`.
std::vector<int> timesOf(const std::vector<std::function<bool()>>& tests, int maxFrames) {
  std::vector<int> at(tests.size(), -1);
  int ms = 0;
  for (int f = 0; f < maxFrames; ++f) {
    Runner::frame();
    ms += static_cast<int>(tb::kFrameSeconds * 1000 + 0.5f);
    for (size_t i = 0; i < tests.size(); ++i)
      if (at[i] < 0 && tests[i]()) at[i] = ms;
  }
  return at;
}

TEST_F(Loc4Director, TheScenePlaysItsStepsOnTime) {
  OptionServices::setVarI("game_progress", 86);
  EffectServices::setParticleEmitting("04_28_dad_smoke_black", 0);
  size_t mark = Runner::log().size();
  send(161);
  EXPECT_EQ(Runner::unitTexture("04_28_dad", 0), "04_28_dad_add");
  EXPECT_NEAR(Runner::unitGrey("04_28_dad"), 0, 1e-4);
  EXPECT_EQ(director().step, Step::kWalkIn);
  // The double walks in from the scene's start and reports his arrival himself.
  ASSERT_GE(tb::msUntil([] { return tb::heard("02_dialogs", 4027, kZone) > 0; }, 200), 0);
  EXPECT_EQ(director().step, Step::kDialog);
  EXPECT_NEAR(Runner::object("01_guy1")->node->getPosition().y, -165.1f, 5);
  EXPECT_TRUE(heardFrom(mark, "00_game_interface", kZone).empty());

  // The dialog's end: the frights one after the other, then the report.
  mark = Runner::log().size();
  Runner::notify(kZone, 4027, "02_dialogs");
  // From the frame that handled the dialog's end; the report is heard a frame after it is sent.
  const std::vector<int> at =
      timesOf({[] { return director().step == Step::kFrights; }, [] { return playing("06_rival") == "fear"; },
               [] { return playing("01_guy1") == "fear"; }, [] { return playing("09_director") == "fear"; },
               [&] { return !heardFrom(mark, "00_game_interface", kZone).empty(); }},
              170);
  const int frame = static_cast<int>(tb::kFrameSeconds * 1000);
  const int want[] = {1000, 1100, 1200, 3000 + frame};
  // The report's timer is made in the tick of the first one: it may end a frame later.
  const int slack[] = {frame, frame, frame, 2 * frame};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(at[i + 1] - at[0], want[i], slack[i]) << "step " << i;
  EXPECT_EQ(heardFrom(mark, "00_game_interface", kZone), std::vector<int>{161});
  EXPECT_EQ(heardFrom(mark, "00_movies", kZone), std::vector<int>{4001});
  EXPECT_EQ(director().step, Step::kReport);

  // The smoke at once; the picture fades in from black from 4 s on, over 1 / 0.3 s.
  mark = Runner::log().size();
  Runner::notify(kZone, 163);
  ASSERT_GE(tb::msUntil([] { return director().step == Step::kFade; }, 5), 0);
  EXPECT_TRUE(smokeEmitting());
  Runner::frames(195);
  EXPECT_NEAR(Runner::unitGrey("04_28_dad"), 0, 1e-4) << "the fade began early";
  float last = 0;
  bool rising = true;
  const int ms = tb::msUntil(
      [&] {
        const float g = Runner::unitGrey("04_28_dad");
        rising = rising && g >= last;
        last = g;
        return !heardFrom(mark, "00_game_interface", kZone).empty();
      },
      400);
  EXPECT_NEAR(ms + 195 * frame, 4000 + 3333 + frame, 2 * frame);
  EXPECT_TRUE(rising);
  EXPECT_EQ(Runner::unitGrey("04_28_dad"), 1.0f);
  EXPECT_EQ(heardFrom(mark, "00_game_interface", kZone), std::vector<int>{163});
  EXPECT_EQ(director().step, Step::kDone);
  EXPECT_EQ(director().fadeTimer, 0);
  expectAt("03_mom", -63.221f, -19.833f, 0, -30.764f);
  expectAt("09_director", -285.863f, -95.292f, 0, -9.664f);
  expectAt("01_guy1", -255.701f, -150.739f, 0, -0.674f);
  expectAt("02_bride", -429.696f, -195.699f, 0, 5.753f);
  const Ogre::Quaternion q = Runner::object("06_rival")->node->getOrientation();
  EXPECT_NEAR(q.w, 0.9759f, 1e-3);
  EXPECT_NEAR(q.z, -0.2048f, 1e-3);
  for (const char* n : {"01_guy1", "06_rival", "09_director"}) EXPECT_EQ(playing(n), "static") << n;

  // A second scene keeps the picture's texture: the render target is not made again.
  const Ogre::TextureUnitState* unit = Runner::unitOf("04_28_dad", 0);
  const void* first = unit->_getTexturePtr().get();
  mark = Runner::log().size();
  send(161);
  EXPECT_NE(Runner::log().find("Can't create RTT 04_28_dad_add", mark), std::string::npos);
  EXPECT_EQ(Runner::unitOf("04_28_dad", 0)->_getTexturePtr().get(), first);
  ASSERT_GE(tb::msUntil([] { return tb::heard("02_dialogs", 4027, kZone) == 2; }, 200), 0);
}

TEST_F(Loc4Director, SmokeBeforeTheReportStillFadesThePictureIn) {
  // The scene started anew and at its dialog, well before the report: the picture black.
  const int dialogs = tb::heard("02_dialogs", 4027, kZone);
  send(161);
  ASSERT_GE(tb::msUntil([&] { return tb::heard("02_dialogs", 4027, kZone) > dialogs; }, 200), 0);
  ASSERT_EQ(director().step, Step::kDialog);
  ASSERT_NEAR(Runner::unitGrey("04_28_dad"), 0, 1e-4);
  EffectServices::setParticleEmitting("04_28_dad_smoke_black", 0);
  const size_t mark = Runner::log().size();
  send(163);
  EXPECT_TRUE(smokeEmitting());
  ASSERT_GE(tb::msUntil([&] { return !heardFrom(mark, "00_game_interface", kZone).empty(); }, 500), 0);
  EXPECT_EQ(Runner::unitGrey("04_28_dad"), 1.0f);
}

TEST_F(Loc4Director, TheBrideWalksOverAndIsSettled) {
  size_t mark = Runner::log().size();
  Runner::object("02_bride")->node->setPosition(-430, -196, 0);
  send(164);
  EXPECT_EQ(heardFrom(mark, "00_game_interface", kZone), std::vector<int>{164});
  ASSERT_GE(tb::msUntil([] { return playing("02_bride") == "static"; }, 300), 0);
  const Ogre::Vector3 there = Runner::object("02_bride")->node->getPosition();
  EXPECT_LT(there.distance(Ogre::Vector3(-305.453f, -183.182f, 0)), 5.0f);
  // Her arrival (165) changes nothing.
  EXPECT_EQ(heardFrom(mark, "00_game_interface", kZone), std::vector<int>{164});
  mark = Runner::log().size();
  Runner::object("02_bride")->node->setPosition(0, 0, 0);
  send(166);
  expectAt("02_bride", -305.453f, -183.182f, 0, 5.753f);
  EXPECT_EQ(playing("02_bride"), "static");
  EXPECT_EQ(heardFrom(mark, "00_game_interface", kZone), std::vector<int>{166});
}

}  // namespace
