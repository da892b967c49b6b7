// The memory cards of room 12 of location 5 on the fixture folder, in the test process at
// 50 frames a second of game clock, with the scripts' random numbers fixed and the dialog
// player as a recorder: the start delay, the two introductions whose first input only
// acknowledges them, the large card's pictures, right and wrong answers with the real
// pointer and button (xdotool), the blinking error card, the bar, and the ending once the bar
// is full. Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "LocStart.h"
#include "PuzzleSupport.h"
#include "RoomTurns.h"
#include "TestSupport.h"
#include "objects/GameObject.h"
#include "probes/Loc45.h"
#include "services/ObjectServices.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tb::heard;
using Runner = tb::GameRunner;
using State = readout::MemoryState;

std::string zoneName(int k) { return "05_12_az_card" + std::to_string(k + 1) + "s"; }
std::string cardName(int k) { return "05_12_card" + std::to_string(k + 1) + "s"; }
// The material of the picture k.
std::string picture(int k) { return "05_12_card" + std::to_string(k + 1); }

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

  static readout::MemoryBoard base() { return readout::memoryBoard().value(); }
  static void waitFor(State state) {
    ASSERT_TRUE(Runner::framesUntil([&] { return base().state == state; }, 200)) << "state " << static_cast<int>(state);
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
  static std::string materialOf(const std::string& name) {
    return Runner::object(name)->entity->getSubEntity(0)->getMaterialName();
  }
  static std::string bigMaterial() { return materialOf("05_12_card"); }
  static bool shown(const std::string& name) { return Runner::object(name)->entity->isVisible(); }
  // One round: the large card left, the small cards up, the card k clicked.
  static void answer(int k) {
    waitFor(State::kBigStands);
    clickBoard();
    waitFor(State::kSmallStand);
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
  EXPECT_EQ(base().state, State::kBigComesUp);
  EXPECT_EQ(base().t, 0.0f);
  EXPECT_EQ(Runner::object("05_12_card")->node->getScale().x, 0.0f);
  waitFor(State::kBigStands);
  EXPECT_EQ(bigMaterial(), picture(base().bigPicture));
  EXPECT_EQ(heard("00_movies", 5004, "05_12_base"), 1);
}

TEST_F(Memory, TheFirstInputsOnlyAcknowledgeTheIntroductionsAndAWrongCardAtScoreZeroKeepsTheBar) {
  waitFor(State::kBigStands);
  EXPECT_EQ(heard("02_dialogs", 5022, "05_12_base"), 1);
  EXPECT_EQ(base().waitFlag, 1);
  // The first release only acknowledges the line.
  clickBoard();
  EXPECT_EQ(base().state, State::kBigStands);
  EXPECT_EQ(base().waitFlag, 0);
  clickBoard();
  waitFor(State::kSmallStand);
  EXPECT_EQ(heard("02_dialogs", 5023, "05_12_base"), 1);
  EXPECT_EQ(heard("00_movies", 5003, "05_12_base"), 1);
  // The first card click only acknowledges the second line, even on the right card.
  const int right = base().bigPicture;
  clickCard(right);
  EXPECT_EQ(base().state, State::kSmallStand);
  EXPECT_EQ(base().score, 0);
  EXPECT_EQ(base().waitFlag, 0);
  // A wrong card: the score stays at 0, the bar where it is; the error card blinks over the
  // right one eleven times (at eight a second), then the round goes on.
  const int wrong = (right + 1) % 9;
  clickCard(wrong);
  EXPECT_EQ(base().state, State::kWrongShown);
  EXPECT_EQ(base().score, 0);
  EXPECT_TRUE(shown("05_12_card_er"));
  EXPECT_EQ(Runner::object("05_12_card_er")->node->getPosition(), Runner::object(cardName(right))->node->getPosition());
  const int ms = tb::msUntil([] { return base().state != State::kWrongShown; }, 200);
  EXPECT_NEAR(ms, 1540, 80);  // 11 blinks of 7 ticks, the first begun
  EXPECT_FALSE(shown("05_12_card_er"));
  EXPECT_EQ(base().blinks, 11);
  EXPECT_EQ(barScale(), 0.0f);
  waitFor(State::kBigComesUp);
  EXPECT_NE(base().bigPicture, right);
  // The introductions are not said again.
  answer(base().bigPicture);
  EXPECT_EQ(base().score, 1);
  EXPECT_EQ(heard("02_dialogs", 5022, "05_12_base") + heard("02_dialogs", 5023, "05_12_base"), 2);
}

TEST_F(Memory, NumbersOutsideTheBoardAndAnswersOutsideTheSmallCardsDoNothing) {
  waitFor(State::kBigStands);
  const int score = base().score;
  for (int n : {200, 210, 5021, 5024}) Runner::notify("05_12_base", n);
  Runner::notify("05_12_base", 201 + base().bigPicture);  // the small cards are not up
  Runner::frames(2);
  EXPECT_EQ(base().state, State::kBigStands);
  EXPECT_EQ(base().score, score);
}

// The puzzle bases' picture swap, as the cards, the cups and the signs use it, on game data
// that lacks pictures: the large card's next draw while every picture but the one it shows is
// missing. The card and the error card over it keep what they show, and the picture is
// named once though both ask for it; back in the data, the next draw is put on.
TEST_F(Memory, APictureTheGameLacksIsNotPutOnAndIsWarnedAboutOnce) {
  waitFor(State::kBigStands);
  const int shown = base().bigPicture;
  ASSERT_EQ(bigMaterial(), picture(shown));
  clickBoard();
  waitFor(State::kSmallStand);
  Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
  std::vector<Ogre::MaterialPtr> lacking;
  for (int k = 0; k < base().cards; ++k) {
    if (k == shown) continue;
    lacking.push_back(materials.getByName(picture(k)));
    ASSERT_TRUE(lacking.back()) << picture(k);
    materials.remove(lacking.back());
  }
  const size_t mark = Runner::log().size();
  clickCard(shown);
  waitFor(State::kBigComesUp);
  for (const Ogre::MaterialPtr& m : lacking) m->clone(m->getName());
  const int drawn = base().bigPicture;
  ASSERT_NE(drawn, shown);
  EXPECT_EQ(bigMaterial(), picture(shown));
  EXPECT_EQ(materialOf("05_12_card_er"), picture(shown));
  const std::string warning = "no material " + picture(drawn) + " for a picture";
  EXPECT_EQ(tb::occurrences(Runner::log().substr(mark), warning), 1);
  EXPECT_EQ(tb::occurrences(Runner::log().substr(mark), "for a picture"), 1);
  // The next round's card, with its picture in the data again.
  answer(drawn);
  waitFor(State::kBigStands);
  EXPECT_EQ(bigMaterial(), picture(base().bigPicture));
  EXPECT_EQ(tb::occurrences(Runner::log().substr(mark), "for a picture"), 1);
}

// Near misses one point short of the win: at a score of 8 the card next to the right one on
// either side. Each costs a point and shows the error card over the right card; the puzzle
// is neither complete nor ended, and the story does not move on.
TEST_F(Memory, AWrongCardOnePointShortOfTheWinCostsAPointAndEndsNothing) {
  struct Case {
    const char* what;
    int offset;  // the card clicked: the right one's number plus this, round the nine
  };
  const Case cases[] = {{"the card after the right one", 1}, {"the card before the right one", 8}};
  const int progress = Runner::var("game_progress");
  const int overs = heard("interface", 20001), answers = heard("00_game_interface", 151, "05_12_base");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Right answers up to 8 points, each on the large card of its own round.
    for (int round = 0; round < 20 && base().score < 8; ++round) {
      SCOPED_TRACE(base().score);
      ASSERT_NO_FATAL_FAILURE(waitFor(State::kBigStands));
      ASSERT_NO_FATAL_FAILURE(answer(base().bigPicture));
    }
    ASSERT_EQ(base().score, 8);
    ASSERT_NO_FATAL_FAILURE(waitFor(State::kBigStands));
    const int right = base().bigPicture;
    ASSERT_NO_FATAL_FAILURE(answer((right + c.offset) % 9));
    EXPECT_EQ(base().score, 7);
    EXPECT_EQ(base().complete, 0);
    EXPECT_EQ(base().state, State::kWrongShown);
    EXPECT_TRUE(shown("05_12_card_er"));
    const Ogre::Vector3 er = Runner::object("05_12_card_er")->node->getPosition();
    EXPECT_EQ(er, Runner::object(cardName(right))->node->getPosition());
    ASSERT_TRUE(Runner::framesUntil([] { return base().state == State::kBigComesUp; }, 300));
    EXPECT_LT(barScale(), 1.0f);
    EXPECT_FALSE(base().ended);
    EXPECT_EQ(Runner::var("game_progress"), progress);
    EXPECT_EQ(heard("interface", 20001), overs);
    EXPECT_EQ(heard("00_game_interface", 151, "05_12_base"), answers);
  }
}

TEST_F(Memory, NineRightAnswersFillTheBarAndOnlyThenEndThePuzzle) {
  int last = base().bigPicture;
  for (int round = 0; base().score < 9; ++round) {
    SCOPED_TRACE(base().score);
    waitFor(State::kBigStands);
    // The large card never shows the same picture twice in a row.
    if (round > 0) {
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
  EXPECT_EQ(base().state, State::kIdle);
  Runner::frames(2);
  EXPECT_EQ(Runner::var("game_progress"), 65);
  EXPECT_EQ(heard("interface", 20001), 1);
  EXPECT_EQ(heard("00_game_interface", 151, "05_12_base"), 1);
  Runner::notify("05_12_base", 301);
  Runner::notify("05_12_base", 151);
  Runner::frames(60);
  EXPECT_EQ(heard("interface", 20001), 1);
  EXPECT_EQ(base().state, State::kIdle);
}

// Last: it moves through the rooms with more than one camera.
TEST_F(Memory, TurningToAnotherCameraOfARoomKeepsTheRoomOnScreen) { tb::expectTurnsKeepTheirRoom(5, {15, 16, 17}); }

}  // namespace
