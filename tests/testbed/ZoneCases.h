// The zone tests' kit, for every location: the start on a location of the game folder with the
// pointer on, the checks every zone test makes (shown or hidden, what a stand-in heard from
// whom, what the log holds, the comment the comment object took ("dialog_custom"), where the
// hero was sent), and the cases of a zone's click as a real release through the message queue.
#pragma once

#include "GameRunner.h"
#include "TestSupport.h"
#include "objects/GameObject.h"
#include "objects/Hero.h"
#include "objects/Message.h"
#include "objects/MessageQueue.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"
#include "services/ScreenServices.h"

#include <OgreMath.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tb {

// Whether the object of that name is shown (false without it).
inline bool shown(const std::string& name) { return ObjectServices::isObjVisible(GameRunner::handle(name)) != 0; }

// How often the log holds `what`.
inline int logged(const std::string& what) { return occurrences(GameRunner::log(), what); }

// "dialog_custom" holds one of the four random comments.
constexpr int kRandomComment = -2;

// Starts the game on the game folder with these set-up variables and extra nodes, in the
// folder of `tag`; false when the loader's fade-in does not end. The pointer is on then, as
// the game interface turns it on once a location has started (the tests put a stand-in in
// its place).
inline bool startZonesOn(const std::string& tag, const std::map<std::string, std::string>& vars,
                         const std::string& extraNodes) {
  GameRunner::startOn("loc1", kt::programDir(tag).path(), vars, extraNodes);
  GameRunner::frames(3);
  if (!loaderFadeOver()) return false;
  ScreenServices::setMouseCursor(0);
  ScreenServices::setMouseCursor(1);
  GameRunner::frames(3);
  return true;
}

// The comment the location's comment object has passed on ("dialog_custom"): `want`, or one
// of the four random ones, or none (0).
inline void expectComment(int want) {
  if (want == kRandomComment) {
    EXPECT_GE(GameRunner::var("dialog_custom"), 6001);
    EXPECT_LE(GameRunner::var("dialog_custom"), 6004);
  } else {
    EXPECT_EQ(GameRunner::var("dialog_custom"), want);
  }
}

// The hero walks to (x, y), or stays where he is.
inline void expectWalk(const CHero& hero, bool walks, float x = 0, float y = 0) {
  if (!walks) {
    EXPECT_TRUE(hero.path.empty()) << "the hero stays";
    return;
  }
  ASSERT_FALSE(hero.path.empty()) << "the hero walks";
  EXPECT_NEAR(hero.path.back().x, x, 1);
  EXPECT_NEAR(hero.path.back().y, y, 1);
}

namespace zc {

using Runner = GameRunner;

// The game started once for the test program on the game folder with these set-up variables,
// the game interface, the sound player and the camera manager as stand-ins that record what
// they hear, and the loader's fade-in over; `moreNodes` are extra nodes beside the stand-ins
// (a test-only scene's objects, kitNodes).
inline void startWithStandIns(const std::string& tag, const std::map<std::string, std::string>& vars,
                              const std::string& moreNodes = "") {
  static kt::TempDir* dir = nullptr;
  if (dir) return;
  dir = &kt::programDir(tag);
  Runner::startOn("loc1", dir->path(), vars,
                  standIn("00_game_interface") + standIn("00_movies") + standIn("01_cam_move") + moreNodes);
  Runner::frames(3);
  ASSERT_TRUE(loaderFadeOver());
  Runner::frames(3);
}

// The game started on its location's start scene with these set-up variables, then that
// location loaded again by the loader, as after a location change or a restored game: the
// start scene's objects are created before the set-up gives the variables, the loaded ones
// with them. "" once the load is logged, else what went wrong; `mark` is the log's length
// before the load.
inline std::string startAndLoadAgain(const std::string& tag, const std::map<std::string, std::string>& vars,
                                     size_t& mark) {
  Runner::startOn("loc1", kt::programDir(tag).path(), vars);
  Runner::frames(3);
  if (!loaderFadeOver()) return "the start's fade never ended";
  const std::string location = vars.at("var.cur_loc");
  const std::string loaded = "Scene 0" + location + "_location_start.scene loaded";
  mark = Runner::log().size();
  Runner::notify("00_loader", 1000 + std::stoi(location));  // the loader's load of a location
  if (Runner::framesUntil([&] { return Runner::log().find(loaded, mark) != std::string::npos; }, 1000)) return "";
  return "no \"" + loaded + "\" in the log; its problems:\n" + Runner::problems();
}

// The numbers the stand-in `who` heard from `from` since `mark` (a length of the log), in order.
inline std::vector<int> heardFrom(size_t mark, const std::string& who, const std::string& from) {
  std::vector<int> got;
  for (const std::string& n : tb::heardFrom(mark, who, from)) got.push_back(std::stoi(n));
  return got;
}

using tb::shown;

inline CHero& hero() { return tb::guy(); }

// The pointer onto the zone (`focus`) or off it: whether the zone set the active-zone
// cursor (any but the normal one), or gave back the normal one.
inline void post(const std::string& zone, MessageType type) {
  CMessage m;
  m.target = Runner::object(zone);
  m.type = type;
  ASSERT_TRUE(m.target) << zone;
  ASSERT_TRUE(postMessage(m)) << zone;
  Runner::frames(2);
}
// The left button released on the zone, as the input manager posts it: the release, the
// zone's notifies, and what a comment object or relay passes on.
inline void release(const std::string& zone) {
  post(zone, MSG_LBUTTONUP);
  Runner::frames(1);
}
inline bool focusSetsCursor(const std::string& zone) {
  const size_t mark = Runner::log().size();
  post(zone, MSG_SETFOCUS);
  return Runner::log().find("Mouse Cursor OFF", mark) != std::string::npos;
}
inline bool leaveGivesNormalCursor(const std::string& zone) {
  const size_t mark = Runner::log().size();
  post(zone, MSG_KILLFOCUS);
  return Runner::log().find("Mouse Cursor ON", mark) != std::string::npos;
}

// The collected-item flags of `names` cleared, then `set` given.
inline void setFlags(const std::vector<int>& names, const std::vector<std::pair<int, int>>& set) {
  for (int n : names) OptionServices::setVarI("item" + std::to_string(n), 0);
  for (const auto& f : set) OptionServices::setVarI("item" + std::to_string(f.first), f.second);
}

// The answer of the comment object: none, one of the four random ones, or that number.
constexpr int kNoComment = 0;
constexpr int kRandom = kRandomComment;

using tb::expectComment;

// Where a zone sent the hero: the end of his planned way and his heading there.
struct Walk {
  bool walks = false;
  float x = 0, y = 0, z = 0, turn = 0;
  bool finalTurn = true;
};
inline Walk walkTo(float x, float y, float z, float turn, bool finalTurn = true) {
  return Walk{true, x, y, z, turn, finalTurn};
}

// The hero at rest at `from` before a case.
inline void heroAt(const Ogre::Vector3& from) {
  hero().place(from, Ogre::Vector3::ZERO);
  Runner::frames(1);
}

inline void expectWalk(const Walk& want) {
  CHero& h = hero();
  if (!want.walks) {
    EXPECT_TRUE(h.path.empty()) << "the hero was sent somewhere";
    return;
  }
  ASSERT_FALSE(h.path.empty()) << "the hero stays";
  const Ogre::Vector3 end = h.path.back();
  EXPECT_NEAR(end.x, want.x, 0.5f);
  EXPECT_NEAR(end.y, want.y, 0.5f);
  EXPECT_NEAR(end.z, want.z, 0.5f);
  EXPECT_EQ(h.finalTurn, want.finalTurn);
  if (!want.finalTurn) return;
  const Ogre::Vector3 facing = h.finalRotation * Ogre::Vector3::UNIT_X;
  const float deg = Ogre::Math::ATan2(facing.y, facing.x).valueDegrees();
  float diff = deg - want.turn;
  while (diff > 180) diff -= 360;
  while (diff < -180) diff += 360;
  EXPECT_NEAR(diff, 0, 0.5f) << "heading " << deg;
}

inline float turnOf(const std::string& name) {
  vec3 r{0, 0, 0};
  ObjectServices::getObjRotation(Runner::handle(name), r);
  return r.z;
}

inline void expectAt(const std::string& name, float x, float y, float z, float turn) {
  const Ogre::Vector3 p = Runner::object(name)->node->getPosition();
  EXPECT_NEAR(p.x, x, 0.01f) << name;
  EXPECT_NEAR(p.y, y, 0.01f) << name;
  EXPECT_NEAR(p.z, z, 0.01f) << name;
  EXPECT_NEAR(turnOf(name), turn, 0.05f) << name;
}

// A click on a zone at a story step with an item in hand (0: none) and collected flags, and
// what it answers: the numbers the game interface heard from the zone (or from `teller`), the
// camera manager's, the comment, the story step after, the hero's walk.
struct ClickCase {
  const char* zone;
  int progress, item;
  std::vector<std::pair<int, int>> flags;
  std::vector<int> told;
  std::vector<int> cam;
  int comment;
  int progressAfter;
  Walk walk;
  const char* teller = nullptr;
};

// Each case from the hero standing at (0, -250, 0); `flagItems` are the flags cleared first.
inline void runClicks(const std::vector<ClickCase>& cases, const std::vector<int>& flagItems) {
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " at " + std::to_string(c.progress) + " item " + std::to_string(c.item));
    heroAt(Ogre::Vector3(0, -250, 0));
    OptionServices::setVarI("game_progress", c.progress);
    OptionServices::setVarI("current_item", c.item);
    OptionServices::setVarI("dialog_custom", 0);
    setFlags(flagItems, c.flags);
    const size_t mark = Runner::log().size();
    release(c.zone);
    EXPECT_EQ(heardFrom(mark, "00_game_interface", c.teller ? c.teller : c.zone), c.told);
    EXPECT_EQ(heardFrom(mark, "01_cam_move", c.zone), c.cam);
    expectComment(c.comment);
    EXPECT_EQ(Runner::var("game_progress"), c.progressAfter);
    expectWalk(c.walk);
  }
  OptionServices::setVarI("current_item", 0);
}

// The numbers `numbers` sent to the zone at a story step with empty hands, the hero at
// (0, -250, 0): numbers the zone does not list, which it ignores (no answer, sound, room
// move, comment, step or walk).
inline void expectIgnored(const char* zone, int progress, const std::vector<int>& numbers) {
  SCOPED_TRACE(std::string(zone) + " at " + std::to_string(progress));
  heroAt(Ogre::Vector3(0, -250, 0));
  OptionServices::setVarI("game_progress", progress);
  OptionServices::setVarI("current_item", 0);
  OptionServices::setVarI("dialog_custom", 0);
  const size_t mark = Runner::log().size();
  for (int n : numbers) Runner::notify(zone, n);
  Runner::frames(3);
  for (const char* who : {"00_game_interface", "00_movies", "01_cam_move"})
    EXPECT_TRUE(heardFrom(mark, who, zone).empty()) << who << " heard from the zone";
  expectComment(kNoComment);
  EXPECT_EQ(Runner::var("game_progress"), progress);
  expectWalk(Walk{});
}

// A turn-and-act zone clicked at a story step with empty hands, the hero standing at
// `from` facing +x: he turns on the spot to face `facing` (the object's node), and the game
// interface hears `told` from the zone at once.
struct TurnCase {
  const char* zone;
  int progress;
  Ogre::Vector3 from;
  const char* facing;
  std::vector<int> told;
};

inline void runTurns(const std::vector<TurnCase>& cases) {
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " at " + std::to_string(c.progress));
    heroAt(c.from);
    OptionServices::setVarI("game_progress", c.progress);
    OptionServices::setVarI("current_item", 0);
    const size_t mark = Runner::log().size();
    release(c.zone);
    EXPECT_EQ(heardFrom(mark, "00_game_interface", c.zone), c.told);
    ASSERT_TRUE(Runner::framesUntil([] { return !hero().turning; }, 200)) << "the hero never ends his turn";
    const Ogre::Vector3 facing = hero().node->getOrientation() * Ogre::Vector3::UNIT_X;
    const Ogre::Vector3 toTarget = Runner::object(c.facing)->node->_getDerivedPosition() - c.from;
    const float heading = Ogre::Math::ATan2(facing.y, facing.x).valueDegrees();
    const float wanted = Ogre::Math::ATan2(toTarget.y, toTarget.x).valueDegrees();
    EXPECT_NEAR(heading, wanted, 1.0f) << "the hero faces " << c.facing;
    EXPECT_LT(hero().node->getPosition().distance(c.from), 0.5f) << "the hero turns on the spot";
  }
}

// A passage that an item opens: the zone, its variable and "clicked" variable, the relay that
// reports a refused click, and the object its opening shows (or null).
struct Gate {
  const char* zone;
  const char* variable;
  const char* clicked;
  const char* relay;
  const char* blocker;
};

// A click on the gate, opened or not, with an item (0: none), and what it answers: the numbers
// to the game interface from the zone and from the relay, to the sound player and the camera
// manager, the comment, the variables after, whether the blocker shows, the hero's walk.
struct GateCase {
  int opened, item;
  std::vector<int> told, relay, movies, cam;
  int comment, openedAfter, clickedAfter;
  bool blockerShown;
  Walk walk;
};

inline void runGate(const Gate& g, int progress, const std::vector<GateCase>& cases) {
  for (const GateCase& c : cases) {
    SCOPED_TRACE(std::string(g.zone) + " opened " + std::to_string(c.opened) + " item " + std::to_string(c.item));
    heroAt(Ogre::Vector3(0, -250, 0));
    OptionServices::setVarI("game_progress", progress);
    OptionServices::setVarI(g.variable, c.opened);
    OptionServices::setVarI(g.clicked, 0);
    OptionServices::setVarI("current_item", c.item);
    OptionServices::setVarI("dialog_custom", 0);
    const size_t mark = Runner::log().size();
    release(g.zone);
    EXPECT_EQ(heardFrom(mark, "00_game_interface", g.zone), c.told);
    EXPECT_EQ(heardFrom(mark, "00_game_interface", g.relay), c.relay);
    EXPECT_EQ(heardFrom(mark, "00_movies", g.zone), c.movies);
    EXPECT_EQ(heardFrom(mark, "01_cam_move", g.zone), c.cam);
    expectComment(c.comment);
    EXPECT_EQ(Runner::var(g.variable), c.openedAfter);
    EXPECT_EQ(Runner::var(g.clicked), c.clickedAfter);
    if (g.blocker) {
      EXPECT_EQ(shown(g.blocker), c.blockerShown);
    }
    expectWalk(c.walk);
  }
  OptionServices::setVarI("current_item", 0);
}

}  // namespace zc
}  // namespace tb
