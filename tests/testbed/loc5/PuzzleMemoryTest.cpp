// The memory cards of room 12 of location 5 on the fixture folder, in the test process at
// 50 frames a second of game clock, with the scripts' random numbers fixed and the dialog
// player as a recorder: the start delay, the two introductions whose first input only
// acknowledges them, the large card's pictures, right and wrong answers with the real
// pointer and button (xdotool), the blinking error card, the bar, and the ending once the bar
// is full. Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "LocStart.h"
#include "PuzzleSupport.h"
#include "TestSupport.h"
#include "objects/GameObject.h"
#include "sc-hdr/05_12_base.h"
#include "sc-hdr/family/Minigame.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using tb::heard;
using Runner = tb::GameRunner;
using Base = Script_05_12_base;

std::string zoneName(int k) { return "05_12_az_card" + std::to_string(k + 1) + "s"; }
std::string cardName(int k) { return "05_12_card" + std::to_string(k + 1) + "s"; }

class Memory : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("loc5_memory");
    Runner::startOn("loc1", s_dir->path(), tb::locStartVars(5, 12, 64),
                    tb::standIn("00_game_interface") + tb::standIn("00_movies") + tb::standIn("interface") +
                        tb::standIn("02_dialogs"));
    ASSERT_TRUE(tb::loaderFadeOver());
    tb::enterPuzzleRoom("05_12_Camera01_cam");
  }

  static Base& base() { return tb::scriptOf<Base>("05_12_base"); }
  static void waitFor(int state) {
    ASSERT_TRUE(Runner::framesUntil([&] { return base().state == state; }, 200)) << "state " << state;
    Runner::frames(2);  // what the base sent has reached the recorders
  }
  // A click with the pointer in the middle of the board, where the large card stands.
  static void clickBoard() {
    ASSERT_TRUE(Runner::pointerTo(0.5f, 0.45f));
    tb::clickHere();
    Runner::frames(2);
  }
  static void clickCard(int k) {
    tb::pointOnto(zoneName(k));
    tb::clickHere();
    Runner::frames(2);
  }
  static float barScale() { return Runner::object("05_12_timeline")->node->getScale().x; }
  static std::string bigMaterial() { return Runner::object("05_12_card")->entity->getSubEntity(0)->getMaterialName(); }
  static bool shown(const std::string& name) { return Runner::object(name)->entity->isVisible(); }
  // One round: the large card left, the small cards up, the card k clicked.
  static void answer(int k) {
    waitFor(Base::kBigStands);
    clickBoard();
    waitFor(Base::kSmallStand);
    clickCard(k);
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* Memory::s_dir = nullptr;

TEST_F(Memory, EverythingStartsHiddenAndTheFirstCardComesUpAfterASecond) {
  EXPECT_EQ(tb::occurrences(Runner::problems(), "05_12_"), 0) << Runner::problems();
  EXPECT_FALSE(shown("05_12_card"));
  EXPECT_FALSE(shown("05_12_card_er"));
  for (int k = 0; k < 9; ++k) {
    EXPECT_FALSE(shown(cardName(k)));
    EXPECT_FALSE(shown(zoneName(k)));
  }
  // Every picture was put on the large card once; it ends with the ninth.
  EXPECT_EQ(bigMaterial(), "05_12_card9");
  ObjectServices::seedRandomValue(ObjectServices::kFixedRandomSeed);
  Runner::notify("05_12_base", 151);
  Runner::frames(45);
  EXPECT_EQ(base().state, Base::kBigComesUp);
  EXPECT_EQ(base().t, 0.0f);
  EXPECT_EQ(Runner::object("05_12_card")->node->getScale().x, 0.0f);
  waitFor(Base::kBigStands);
  EXPECT_EQ(bigMaterial(), "05_12_card" + std::to_string(base().bigPicture + 1));
  EXPECT_EQ(heard("00_movies", 5004, "05_12_base"), 1);
}

TEST_F(Memory, TheFirstInputsOnlyAcknowledgeTheIntroductionsAndAWrongCardAtScoreZeroKeepsTheBar) {
  waitFor(Base::kBigStands);
  EXPECT_EQ(heard("02_dialogs", 5022, "05_12_base"), 1);
  EXPECT_EQ(base().waitFlag, 1);
  // The first release only acknowledges the line.
  clickBoard();
  EXPECT_EQ(base().state, Base::kBigStands);
  EXPECT_EQ(base().waitFlag, 0);
  clickBoard();
  waitFor(Base::kSmallStand);
  EXPECT_EQ(heard("02_dialogs", 5023, "05_12_base"), 1);
  EXPECT_EQ(heard("00_movies", 5003, "05_12_base"), 1);
  // The first card click only acknowledges the second line, even on the right card.
  const int right = base().bigPicture;
  clickCard(right);
  EXPECT_EQ(base().state, Base::kSmallStand);
  EXPECT_EQ(base().score, 0);
  EXPECT_EQ(base().waitFlag, 0);
  // A wrong card: the score stays at 0, the bar where it is; the error card blinks over the
  // right one eleven times (at eight a second), then the round goes on.
  const int wrong = (right + 1) % 9;
  clickCard(wrong);
  EXPECT_EQ(base().state, Base::kWrongShown);
  EXPECT_EQ(base().score, 0);
  EXPECT_TRUE(shown("05_12_card_er"));
  EXPECT_EQ(Runner::object("05_12_card_er")->node->getPosition(), Runner::object(cardName(right))->node->getPosition());
  const int ms = tb::msUntil([] { return base().state != Base::kWrongShown; }, 200);
  EXPECT_NEAR(ms, 1540, 80);  // 11 blinks of 7 ticks, the first begun
  EXPECT_FALSE(shown("05_12_card_er"));
  EXPECT_EQ(base().blinks, 11);
  EXPECT_EQ(barScale(), 0.0f);
  waitFor(Base::kBigComesUp);
  EXPECT_NE(base().bigPicture, right);
  // The introductions are not said again.
  answer(base().bigPicture);
  EXPECT_EQ(base().score, 1);
  EXPECT_EQ(heard("02_dialogs", 5022, "05_12_base") + heard("02_dialogs", 5023, "05_12_base"), 2);
}

TEST_F(Memory, NumbersOutsideTheBoardAndAnswersOutsideTheSmallCardsDoNothing) {
  waitFor(Base::kBigStands);
  const int score = base().score;
  for (int n : {200, 210, 5021, 5024}) Runner::notify("05_12_base", n);
  Runner::notify("05_12_base", 201 + base().bigPicture);  // the small cards are not up
  Runner::frames(2);
  EXPECT_EQ(base().state, Base::kBigStands);
  EXPECT_EQ(base().score, score);
}

// The puzzle bases' picture swap, as the cards, the cups and the signs use it.
struct PictureProbe : Minigame {
  PictureProbe() : Minigame(12) {}
  using Minigame::setPicture;
};

TEST_F(Memory, APictureTheGameLacksIsNotPutOnAndIsWarnedAboutOnce) {
  Ogre::SubEntity* bar = Runner::object("05_12_timeline")->entity->getSubEntity(0);
  PictureProbe probe;
  const OBJECT_HANDLE h = Runner::handle("05_12_timeline");
  const int before = tb::occurrences(Runner::log(), "no material 05_12_card10 for a picture");
  probe.setPicture(h, "05_12_card10");
  probe.setPicture(h, "05_12_card10");
  EXPECT_EQ(bar->getMaterialName(), "05_12_timeline");
  EXPECT_EQ(tb::occurrences(Runner::log(), "no material 05_12_card10 for a picture"), before + 1);
  probe.setPicture(h, "05_12_card3");
  EXPECT_EQ(bar->getMaterialName(), "05_12_card3");
  probe.setPicture(h, "05_12_timeline");
}

TEST_F(Memory, NineRightAnswersFillTheBarAndOnlyThenEndThePuzzle) {
  int last = base().bigPicture;
  while (base().score < 9) {
    SCOPED_TRACE(base().score);
    waitFor(Base::kBigStands);
    // The large card never shows the same picture twice in a row.
    if (base().score > 1) {
      EXPECT_NE(base().bigPicture, last);
    }
    last = base().bigPicture;
    answer(base().bigPicture);
  }
  EXPECT_EQ(base().complete, 1);
  // From the ninth point on nothing is heard, the skip included, until the bar is full.
  Runner::notify("05_12_base", 301);
  Runner::notify("05_12_base", 151);
  Runner::frame();
  EXPECT_FALSE(base().ended);
  bool early = false;
  ASSERT_TRUE(Runner::framesUntil(
      [&] {
        if (barScale() < 1.0f && heard("interface", 20001) > 0) early = true;
        return base().ended;
      },
      600));
  EXPECT_FALSE(early);
  EXPECT_EQ(barScale(), 1.0f);
  EXPECT_EQ(base().state, Base::kIdle);
  Runner::frames(2);
  EXPECT_EQ(Runner::var("game_progress"), 65);
  EXPECT_EQ(heard("interface", 20001), 1);
  EXPECT_EQ(heard("00_game_interface", 151, "05_12_base"), 1);
  Runner::notify("05_12_base", 301);
  Runner::notify("05_12_base", 151);
  Runner::frames(60);
  EXPECT_EQ(heard("interface", 20001), 1);
  EXPECT_EQ(base().state, Base::kIdle);
}

}  // namespace
