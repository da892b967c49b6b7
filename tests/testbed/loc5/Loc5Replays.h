// Location 5's replay as the tests see it: the start where location 4's second ride leaves
// the story, and the dialogs of a log in their order.
#pragma once

#include "../loc2/Loc2Replays.h"
#include "GameRunner.h"
#include "Loc1Menu.h"
#include "LocStart.h"
#include "TestSupport.h"
#include "probes/Loc45.h"
#include "sc-hdr/tables/Pills.h"
#include "services/ObjectServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace loc5 {

// Location 5 at story step 60 in room 01, a new game's state (the scenario shows and hides
// its pieces), the ready profile's name as the front end set it, and the items of location 4
// that its second ride leaves collected.
inline std::map<std::string, std::string> chapterStartVars() {
  std::map<std::string, std::string> vars = tb::locStartVars(5, 1, 60, "100");
  vars["opt.load_from_save"] = "0";
  vars["var.name"] = tb::kReadyProfileName;
  for (const char* item : {"item142", "item143", "item144"}) vars[std::string("var.") + item] = "1";
  return vars;
}

// The lines every start of the location logs that are not faults: the tutorial looks up
// location 1's plate and papers wherever it is created. (The engine zones that name no
// engine are the fixture folder's, for the engine zone's own tests: the played location
// holds none, and its log no line of theirs.)
inline const std::vector<std::string> kExpectedLookups = {"Can't find object [01_03_az_plate] by name!",
                                                          "Can't find object [01_05_az_papers] by name!"};

// The dialogs that the dialog player started, in their order ("\n-------dialog %d\n").
inline std::vector<int> dialogsIn(const std::string& log) {
  std::vector<int> dialogs;
  const std::string head = "\n-------dialog ";
  for (size_t at = log.find(head); at != std::string::npos; at = log.find(head, at + 1))
    dialogs.push_back(std::atoi(log.c_str() + at + head.size()));
  return dialogs;
}

// The dialogs in the story's order: the door phone twice, the shop and the psychologist
// (with the memory board's two introductions) on "main", the mother on "main_mom", the ride's
// two; the box's comment without the key and the counter book's before the coins where the
// replay asks for them.
inline const std::vector<int> kDialogs = {5001, 5002, 5006, 5026, 5003, 5004, 5007, 5022, 5023, 5009,
                                   5010, 5011, 5012, 5013, 5014, 5016, 5017, 5018, 5024, 5025};

// The signs board's strips as the location's creation dealt them: first sign, size and the
// first sign's tray place, a strip after another.
inline std::vector<int> signsDeal(const readout::SignsBoard& board) {
  std::vector<int> deal;
  for (const readout::SignStrip& s : board.strips) {
    for (float v :
         {static_cast<float>(s.first), static_cast<float>(s.size), board.signPos[s.first].x, board.signPos[s.first].z})
      deal.push_back(static_cast<int>(v));
  }
  return deal;
}
inline std::vector<int> signsDeal() { return signsDeal(readout::signsBoard().value()); }

// The boards' deals as the game meets them, each checked against the replay's deals as soon
// as it is dealt: the memory board's large cards, one a round; the pills board's places and
// the kinds its cups ask for; the signs board's strips, dealt when the location is made.
// `problem` names the board and both layouts at the first that differs.
struct DealWatch {
  std::map<std::string, std::vector<int>> expected;
  std::vector<int> cards, pillPlaces, kinds;
  int lastPicture = -1;
  readout::CupState lastCup = readout::CupState::kOther;
  bool signsChecked = false;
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
    if (!signsChecked) {
      const auto signs = readout::signsBoard();
      if (signs && !signs->strips.empty()) {
        signsChecked = true;
        problem = loc2::dealProblem("05_14_base", want("05_14_base"), signsDeal(*signs));
        if (!problem.empty()) return;
      }
    }
    if (tb::GameRunner::var("cur_room") == 12) {
      const readout::MemoryBoard m = readout::memoryBoard().value();
      if (m.bigPicture >= 0 && m.bigPicture != lastPicture) {
        lastPicture = m.bigPicture;
        cards.push_back(m.bigPicture);
        if (discover && cards.size() == 1 && want("05_12_base").empty()) discoverMemory(m.bigPicture, m.cards);
        check("05_12_base", cards);
      }
    }
    if (tb::GameRunner::var("cur_room") == 13) {
      const readout::PillsTable b = readout::pillsTable().value();
      if (b.cup == readout::CupState::kRising && lastCup != readout::CupState::kRising) {
        if (pillPlaces.empty()) {
          pillPlaces = b.places;
          check("05_13_base", pillPlaces);
          if (discover && want("05_13_kinds").empty()) discoverPills(b);
        }
        kinds.push_back(b.askedKind);
        check("05_13_kinds", kinds);
      }
      lastCup = b.cup;
    }
  }

  // The large cards that the play stream will deal from here, drawn as the board draws them
  // (the game is spoiled by the draws: a run that only tells the deal).
  void discoverMemory(int first, int cardCount) {
    std::string s = "05_12_base " + std::to_string(first);
    for (int k = first, round = 1; round < 12; ++round) {
      const int before = k;
      while (k == before) k = ObjectServices::randomValue() % cardCount;
      s += " " + std::to_string(k);
    }
    problem = "discovered: " + s;
  }
  // The kinds the cups will ask when each is answered by the first pill of that kind still on
  // the table, and the pills clicked.
  void discoverPills(const readout::PillsTable& b) {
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

// The replay played on from here with each board's deal checked as it is dealt, to its end;
// then the ride waited out to the load of location 2, and the end checked: the dialogs in
// their order, the story's step, what the location leaves, the profile's last save (in the
// user folder of the run in `dir`) and a clean log.
inline void playToLocation2(const std::string& dir) {
  DealWatch watch;
  watch.expected = loc2::dealsOf("loc5_chapter1");
  tb::LogFind gaveUp("Event player gives up");
  tb::GameRunner::framesUntil(
      [&] {
        watch.tick();
        return !watch.problem.empty() || tb::GameRunner::replayDone() || gaveUp();
      },
      loc2::framesFor(1500));
  ASSERT_EQ(watch.problem, "");
  ASSERT_TRUE(loc2::playToTheEnd(1));
  // The mother's last words, and the ride of room 20, which ends in the load of location 2.
  tb::LogFind location2Loaded("Scene 02_location_start.scene loaded");
  const int rideMs = tb::msUntil([&] { return location2Loaded(); }, loc2::framesFor(120));
  std::cout << "location 2 loaded " << rideMs << " ms of game clock after the replay's last record\n";
  ASSERT_GE(rideMs, 0)
      << "main thread at task " << tb::GameRunner::var("thread_00_cur__TASK") << ", main_mom at task "
      << tb::GameRunner::var("thread_12_cur__TASK") << " in room " << tb::GameRunner::var("cur_room") << " at progress "
      << tb::GameRunner::var("game_progress") << "; dialogs " << loc2::layoutText(dialogsIn(tb::GameRunner::log()));
  const std::string log = tb::GameRunner::log();
  EXPECT_EQ(dialogsIn(log), kDialogs);
  EXPECT_EQ(tb::GameRunner::var("cur_loc"), 2);
  EXPECT_EQ(tb::GameRunner::var("game_progress"), 80);
  for (const char* v : {"05_01_box", "05_02_az_adv", "05_05_engine_go", "05_06_engine_go"})
    EXPECT_EQ(tb::GameRunner::var(v), 1) << v;
  for (int item = 145; item <= 158; ++item) EXPECT_EQ(tb::GameRunner::var("item" + std::to_string(item)), 1) << item;
  EXPECT_EQ(tb::GameRunner::var("item164"), 1);
  // The last save task ran at step 75, before the coffee went to the mother.
  EXPECT_EQ(tb::savedValue(dir, "game_progress"), "75");

  EXPECT_EQ(log.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(log.find("Exception in script"), std::string::npos);
  EXPECT_EQ(tb::chapterProblems(log, kExpectedLookups), "");
}

}  // namespace loc5
