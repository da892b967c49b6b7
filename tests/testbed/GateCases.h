// What the gate tests of locations 2 to 5 share: the passages and character zones that open on
// a story step or an item, each clicked at the step just before the one that opens it (the
// story a step short, the other item in hand, empty hands, the opening variable not yet set).
// A shut gate asks the camera manager for no room move, sends the hero nowhere, leaves the
// story step and its own variables as they were, and answers with no more than its comment
// (or a number of its own) to the game interface.
#pragma once

#include "GameRunner.h"
#include "LocStart.h"
#include "ZoneCases.h"
#include "TestSupport.h"
#include "objects/GameObject.h"
#include "objects/Hero.h"
#include "objects/Message.h"
#include "objects/MessageQueue.h"
#include "services/OptionServices.h"

#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tb {
namespace gates {

// The game started once for the test program on room `room` of location `location` of the
// game folder at story step `progress` (and the set-up variables `vars`), the game interface,
// the sound player and the camera manager standing in as recorders (with `more` stand-ins
// beside them), the loader's fade-in over.
inline void startOn(const std::string& tag, int location, int room, int progress,
                    const std::vector<std::string>& more = {}, const std::map<std::string, std::string>& vars = {}) {
  static bool started = false;
  if (started) return;
  started = true;
  std::string nodes = standIn("00_game_interface") + standIn("00_movies") + standIn("01_cam_move");
  for (const std::string& s : more) nodes += standIn(s);
  std::map<std::string, std::string> all = locStartVars(location, room, progress);
  for (const auto& [name, value] : vars) all[name] = value;
  ASSERT_TRUE(startZonesOn(tag, all, nodes));
}

// The left button's release on `zone`, posted as the input manager posts it, then three
// frames for what it starts.
inline ::testing::AssertionResult releaseOn(const char* zone) {
  CMessage m;
  m.target = GameRunner::object(zone);
  m.type = MSG_LBUTTONUP;
  if (!m.target) return ::testing::AssertionFailure() << "no object " << zone;
  if (!postMessage(m)) return ::testing::AssertionFailure() << "the queue refused a release on " << zone;
  GameRunner::frames(3);
  return ::testing::AssertionSuccess();
}

// A gate clicked one step before it opens.
struct ShutCase {
  const char* zone;
  const char* step;                  // that step, in words
  std::map<std::string, int> vars;   // set before the click, and as they must stay ("game_progress" among them)
  int item;                          // the item in hand, 0 for empty hands
  int comment;                       // the hero's comment then (kRandomComment: one of the four; 0 none)
  std::vector<std::string> told{};   // what the game interface hears from the zone
  std::vector<std::string> quiet{};  // other recorders that hear nothing from the zone
};

// Each case's click, as the input manager posts the left button's release on the zone, with
// the hero standing still where he is.
inline void expectShut(const std::vector<ShutCase>& cases) {
  CHero* hero = dynamic_cast<CHero*>(GameRunner::object("01_guy"));
  ASSERT_TRUE(hero);
  for (const ShutCase& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + ", " + c.step);
    hero->place(hero->node->getPosition(), Ogre::Vector3::ZERO);
    for (const auto& [name, value] : c.vars) OptionServices::setVarI(name.c_str(), value);
    OptionServices::setVarI("current_item", c.item);
    OptionServices::setVarI("dialog_custom", 0);
    GameRunner::frames(1);
    const size_t mark = GameRunner::log().size();
    ASSERT_TRUE(releaseOn(c.zone));
    EXPECT_EQ(heardFrom(mark, "01_cam_move", c.zone), std::vector<std::string>{}) << "a room move";
    EXPECT_EQ(heardFrom(mark, "00_game_interface", c.zone), c.told);
    for (const std::string& who : c.quiet) EXPECT_EQ(heardFrom(mark, who, c.zone), std::vector<std::string>{}) << who;
    expectComment(c.comment);
    EXPECT_TRUE(hero->path.empty()) << "the hero was sent on";
    for (const auto& [name, value] : c.vars) EXPECT_EQ(GameRunner::var(name), value) << name;
  }
  OptionServices::setVarI("current_item", 0);
}

// A gate swept over the story: clicked with `item` in hand (0: empty hands) at every step of
// each range, each range with what a click does there: the hero sent on (the gate open), the
// comment (shut; 0 for none, nothing at all happens).
struct StepRange {
  int from, to;  // the steps, both included
  bool opens;    // the hero walks on; else the gate is shut and answers with `comment`
  int comment = 0;
};
struct Sweep {
  const char* zone;
  int item;
  std::vector<StepRange> ranges;
  std::map<std::string, int> vars{};  // set before each click, besides the step
};

// Each click of each sweep as in expectShut, from the same place of the hero. An open gate's
// walk is played to its end before the next click, the story step then set again.
inline void expectSweeps(const std::vector<Sweep>& sweeps) {
  CHero* hero = dynamic_cast<CHero*>(GameRunner::object("01_guy"));
  ASSERT_TRUE(hero);
  const Ogre::Vector3 start = hero->node->getPosition();
  for (const Sweep& w : sweeps)
    for (const StepRange& r : w.ranges)
      for (int step = r.from; step <= r.to; ++step) {
        SCOPED_TRACE(std::string(w.zone) + " at step " + std::to_string(step) + " with item " + std::to_string(w.item));
        hero->place(start, Ogre::Vector3::ZERO);
        for (const auto& [name, value] : w.vars) OptionServices::setVarI(name.c_str(), value);
        OptionServices::setVarI("game_progress", step);
        OptionServices::setVarI("current_item", w.item);
        OptionServices::setVarI("dialog_custom", 0);
        GameRunner::frames(1);
        const size_t mark = GameRunner::log().size();
        ASSERT_TRUE(releaseOn(w.zone));
        if (r.opens) {
          EXPECT_FALSE(hero->path.empty()) << "the hero stays at an open gate";
          EXPECT_EQ(GameRunner::var("dialog_custom"), 0) << "a comment at an open gate";
          ASSERT_TRUE(GameRunner::framesUntil([&] { return hero->path.empty(); }, 3000)) << "the walk never ends";
          GameRunner::frames(5);
          continue;
        }
        EXPECT_EQ(heardFrom(mark, "01_cam_move", w.zone), std::vector<std::string>{}) << "a room move";
        EXPECT_TRUE(hero->path.empty()) << "the hero was sent on";
        expectComment(r.comment);
        EXPECT_EQ(GameRunner::var("game_progress"), step);
      }
  hero->place(start, Ogre::Vector3::ZERO);
  OptionServices::setVarI("current_item", 0);
  GameRunner::frames(5);
}

}  // namespace gates
}  // namespace tb
