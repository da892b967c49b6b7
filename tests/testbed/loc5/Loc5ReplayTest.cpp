// Location 5 played by the data kit's "loc5_chapter1.game.env" under -play through the real
// input manager, at the runner's frame length or at the one KRO_REPLAY_FRAME_MS gives
// (milliseconds): the game starts where location 4's second ride leaves the story (step 60 in
// room 01, a new game's state, a ready profile whose save tasks write) and the replay plays
// both story lines with the memory, pills and signs boards to the ride of room 20, which loads
// location 2. The test first checks that each board dealt what the replay was written for,
// then waits on the event player and on what the game sets, and reads the variables, the
// profile's save and the log. Real Ogre with the GL render system in a real X window.
#include "../loc2/Loc2Replays.h"
#include "Loc1Replays.h"
#include "Loc5Replays.h"
#include "Loc5SignsDeal.h"
#include "app/GameApp.h"
#include "input/EventRecorder.h"
#include "input/InputManager.h"
#include "sc-hdr/05_12_base.h"
#include "sc-hdr/05_13_base.h"
#include "sc-hdr/05_14_base.h"
#include "services/ObjectServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using loc2::framesFor;
using Runner = tb::GameRunner;

std::string text(const std::vector<int>& v) {
  std::string s;
  for (int n : v) s += (s.empty() ? "" : " ") + std::to_string(n);
  return s;
}

// The boards' deals as the game meets them, each checked against the replay's deals as soon
// as it is dealt: the memory board's large cards, one a round; the pills board's places and
// the kinds its cups ask for; the signs board's strips, dealt when the location is made.
// `problem` names the board and both layouts at the first that differs.
struct DealWatch {
  std::map<std::string, std::vector<int>> expected;
  std::vector<int> cards, pillPlaces, kinds;
  int lastPicture = -1, lastCup = -1;
  bool discover = std::getenv("KRO_LOC5_DISCOVER") != nullptr;
  std::string problem;

  std::vector<int> want(const std::string& board) const {
    auto it = expected.find(board);
    return it == expected.end() ? std::vector<int>{} : it->second;
  }
  // Empty while `seen` begins the expected deal.
  void check(const std::string& board, const std::vector<int>& seen) {
    const std::vector<int> w = want(board);
    const std::vector<int> prefix(w.begin(), w.begin() + static_cast<long>(std::min(w.size(), seen.size())));
    if (problem.empty()) problem = loc2::dealProblem(board, prefix, seen);
  }

  void tick() {
    if (!problem.empty()) return;
    if (Runner::var("cur_room") == 12) {
      const auto& m = tb::scriptOf<Script_05_12_base>("05_12_base");
      if (m.bigPicture >= 0 && m.bigPicture != lastPicture) {
        lastPicture = m.bigPicture;
        cards.push_back(m.bigPicture);
        if (discover && cards.size() == 1 && want("05_12_base").empty()) discoverMemory(m.bigPicture);
        check("05_12_base", cards);
      }
    }
    if (Runner::var("cur_room") == 13) {
      const auto& b = tb::scriptOf<Script_05_13_base>("05_13_base");
      if (b.cupState == Script_05_13_base::kCupRising && lastCup != Script_05_13_base::kCupRising) {
        if (pillPlaces.empty()) {
          pillPlaces.assign(b.places, b.places + kPillCount);
          check("05_13_base", pillPlaces);
          if (discover && want("05_13_kinds").empty()) discoverPills(b);
        }
        kinds.push_back(b.askedKind);
        check("05_13_kinds", kinds);
      }
      lastCup = b.cupState;
    }
  }

  // The large cards that the play stream will deal from here, drawn as the board draws them
  // (the game is spoiled by the draws: a run that only tells the deal).
  void discoverMemory(int first) {
    std::string s = "05_12_base " + std::to_string(first);
    for (int k = first, round = 1; round < 12; ++round) {
      const int before = k;
      while (k == before) k = ObjectServices::randomValue() % Script_05_12_base::kCards;
      s += " " + std::to_string(k);
    }
    problem = "discovered: " + s;
  }
  // The kinds the cups will ask when each is answered by the first pill of that kind still on
  // the table, and the pills clicked.
  void discoverPills(const Script_05_13_base& b) {
    std::vector<bool> taken(kPillCount, false);
    std::string kindsText = "05_13_kinds", clicks = "pills";
    int asked = b.askedKind;
    for (int n = 0; n < kPillCount; ++n) {
      kindsText += " " + std::to_string(asked);
      int pill = 0;
      while (taken[pill] || pill / kPillsPerKind != asked) ++pill;
      taken[pill] = true;
      clicks += " " + std::to_string(pill);
      ObjectServices::randomValue();  // the landing sound
      if (n + 1 == kPillCount) break;
      int i = ObjectServices::randomValue() % kPillCount;
      while (taken[i]) i = (i + 1) % kPillCount;
      asked = i / kPillsPerKind;
    }
    std::string placesText = "05_13_base";
    for (int p : b.places) placesText += " " + std::to_string(p);
    problem = "discovered: " + placesText + "\n" + kindsText + "\n" + clicks;
  }
};

// The signs board's strips as the location's creation dealt them: first sign, size and the
// first sign's tray place, a strip after another.
std::vector<int> signsDeal() {
  const auto& board = tb::scriptOf<Script_05_14_base>("05_14_base");
  std::vector<int> deal;
  for (int g = 0; g < board.stripCount; ++g) {
    const auto& s = board.strips[g];
    for (float v :
         {static_cast<float>(s.first), static_cast<float>(s.size), board.signPos[s.first].x, board.signPos[s.first].z})
      deal.push_back(static_cast<int>(v));
  }
  return deal;
}

// The dialogs in the story's order: the door phone twice, the shop and the psychologist
// (with the memory board's two introductions) on "main", the mother on "main_mom", the ride's
// two; the box's comment without the key and the counter book's before the coins where the
// replay asks for them.
const std::vector<int> kDialogs = {5001, 5002, 5006, 5026, 5003, 5004, 5007, 5022, 5023, 5009,
                                   5010, 5011, 5012, 5013, 5014, 5016, 5017, 5018, 5024, 5025};

TEST(Loc5Chapter, TheReplayPlaysBothStoryLinesToLocation2) {
  if (const char* ms = std::getenv("KRO_REPLAY_FRAME_MS")) Runner::setFrameSeconds(std::strtof(ms, nullptr) / 1000);
  ASSERT_GT(Runner::frameSeconds(), 0.0f);
  std::cout << "frames of " << Runner::frameSeconds() * 1000 << " ms\n";
  kt::TempDir dir("loc5_chapter1");
  tb::readyProfile(dir.path());
  Runner::startPlaying("loc1", "loc5_chapter1.game.env", dir.path(), loc5::chapterStartVars());
  ASSERT_NE(g_app.input->player, nullptr);
  ASSERT_TRUE(g_app.input->player->playing());

  Runner::frames(2);
  DealWatch watch;
  watch.expected = loc2::dealsOf("loc5_chapter1");
  ASSERT_EQ(loc2::dealProblem("05_14_base", watch.want("05_14_base"), signsDeal()), "");

  Runner::framesUntil(
      [&] {
        watch.tick();
        return !watch.problem.empty() || Runner::replayDone() ||
               Runner::log().find("Event player gives up") != std::string::npos;
      },
      framesFor(1500));
  ASSERT_EQ(watch.problem, "");
  ASSERT_TRUE(loc2::playToTheEnd(1));
  // The mother's last words, and the ride of room 20, which ends in the load of location 2.
  ASSERT_TRUE(Runner::framesUntil(
      [] { return Runner::log().find("Scene 02_location_start.scene loaded") != std::string::npos; }, framesFor(120)))
      << "main thread at task " << Runner::var("thread_00_cur__TASK") << ", main_mom at task "
      << Runner::var("thread_12_cur__TASK") << " in room " << Runner::var("cur_room") << " at progress "
      << Runner::var("game_progress") << "; dialogs " << text(loc5::dialogsIn(Runner::log()));
  const std::string log = Runner::log();
  EXPECT_EQ(loc5::dialogsIn(log), kDialogs);
  EXPECT_EQ(Runner::var("cur_loc"), 2);
  EXPECT_EQ(Runner::var("game_progress"), 80);
  for (const char* v : {"05_01_box", "05_02_az_adv", "05_05_engine_go", "05_06_engine_go"})
    EXPECT_EQ(Runner::var(v), 1) << v;
  for (int item = 145; item <= 158; ++item) EXPECT_EQ(Runner::var("item" + std::to_string(item)), 1) << item;
  EXPECT_EQ(Runner::var("item164"), 1);
  // The last save task ran at step 75, before the coffee went to the mother.
  EXPECT_EQ(tb::savedValue(dir.path(), "game_progress"), "75");

  EXPECT_EQ(log.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(log.find("Exception in script"), std::string::npos);
  EXPECT_EQ(tb::chapterProblems(log, loc5::kExpectedLookups), "");
}

}  // namespace
