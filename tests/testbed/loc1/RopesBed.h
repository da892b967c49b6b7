// The ropes board of room 17 on location 1's fixture as its test files play it: the game
// started once with the pieces of the other puzzles hung on the board, the board read out
// (probes/Ropes.h), dealt afresh by loading the location again once it has ended,
// and cleared before every test by real presses and drags.
#pragma once

#include "GameRunner.h"
#include "Loc1Boards.h"
#include "PuzzleSupport.h"
#include "TestSupport.h"
#include "probes/Ropes.h"
#include "sc-hdr/tables/PuzzlePieces.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace ropes_bed {

using Runner = tb::GameRunner;

// The rope in hand, "01_17_rope_11"; ropes 0-9 hang from the left pins of their numbers.
constexpr int kHeldRope = 10;

// The puzzle bases that location 1's fixture has: they hear their pieces themselves, and
// the game logs each notify they are handed (with the base's script).
struct RealBase {
  const char* object;
  const char* script;
};
inline const RealBase kRealBases[] = {{"01_19_rectbk", "01_19_base.sc"}, {"01_21_base", "01_21_base.sc"}};

inline const RealBase* realBase(const std::string& base) {
  for (const RealBase& b : kRealBases)
    if (base == b.object) return &b;
  return nullptr;
}

inline bool onTheBoard(const PuzzlePieceRow& r) {
  const std::string script = r.script;
  return script == "01_17_pin.sc" || script == "01_18_az_btn.sc";
}

inline std::string pieceName(const PuzzlePieceRow& r) {
  const std::string script = r.script;
  return "piece_" + script.substr(0, script.size() - 3);
}

// The pieces of the other puzzles, each with number 7, and a stand-in for each base that
// the fixture lacks; the set-up hangs the pieces on the ropes board, in a row below it.
inline std::string pieceNodes() {
  std::string s;
  for (const PuzzlePieceRow& r : kPuzzlePieces) {
    if (onTheBoard(r)) continue;
    const std::string name = pieceName(r);
    char b[640];
    std::snprintf(b, sizeof b,
                  "<node name=\"%s\" script=\"%s\"><scale x=\"0.3\" y=\"0.3\" z=\"0.3\"/>"
                  "<entity name=\"%s\" meshFile=\"00_box.mesh\" selectable=\"true\"/>"
                  "<params><param name=\"%s\" value=\"7\"/></params></node>\n",
                  name.c_str(), r.script, name.c_str(), r.param);
    s += b;
    if (!realBase(r.base)) s += tb::standIn(r.base);
  }
  return s;
}

inline std::string pinName(int pin) {
  char b[32];
  std::snprintf(b, sizeof b, pin < 10 ? "01_17_pinL_%02d" : "01_17_pinR_%02d", pin % 10 + 1);
  return b;
}

inline std::string ropeName(int n) {
  char b[32];
  std::snprintf(b, sizeof b, "01_17_rope_%02d", n + 1);
  return b;
}

// The board as it is now; throws when it is not there.
inline readout::RopesBoard board() { return tb::present(readout::ropesBoard(), "ropes board"); }

class Ropes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("ropes");
    Runner::startOn(
        "loc1", s_dir->path(),
        {{"opt.game_state", "0"}, {"var.cur_loc", "1"}, {"var.cur_room", "17"}, {"var.game_progress", "5"}},
        tb::standIn("00_game_interface") + tb::standIn("00_movies") + tb::standIn("interface") + pieceNodes());
    // The loader's fade at the start turns picking off and on again; the pieces' focus
    // numbers are counted after it.
    ASSERT_TRUE(tb::loaderFadeOver());
    enterRoom();
  }
  // Every test starts on a board that has not ended, without ropes and with nothing in hand.
  void SetUp() override {
    if (board().ended) {
      ASSERT_NO_FATAL_FAILURE(dealAfresh());
    }
    OptionServices::setVarI("cur_room", 17);
    ASSERT_NO_FATAL_FAILURE(clearBoard());
    Runner::frames(2);
  }

  // The room as the tests play it: the pieces in a row between the two columns of pins,
  // below the rope segments, in the board's units, the administrator out of the way and the
  // room's camera the view.
  static void enterRoom() {
    Ogre::SceneNode* shelf = g_app.sceneMgr->getSceneNode("01_17_board");
    int i = 0;
    for (const PuzzlePieceRow& r : kPuzzlePieces) {
      if (onTheBoard(r)) continue;
      Ogre::SceneNode* n = Runner::object(pieceName(r))->node;
      n->getParentSceneNode()->removeChild(n);
      shelf->addChild(n);
      n->setPosition(static_cast<float>(260 + 46 * i++), 0, -560);
    }
    ObjectServices::setVisible(Runner::handle("05_admin"), 0);
    tb::enterPuzzleRoom("01_17_Camera01_cam");
  }
  // A fresh board, as the game deals one: the location loaded anew (which makes the
  // location's first room current).
  static void dealAfresh() {
    OptionServices::setVarI("01_17_base_done", 0);
    tb::reloadLocation("01_17_base", [] {
      const auto b = readout::ropesBoard();
      return b && !b->ended;
    });
    enterRoom();
  }
  // The board cleared as a player clears it: a rope in hand let go over the empty board, and
  // each joined rope pressed at its left pin and dragged off the board; then the pins'
  // glows under the pointer gone out.
  static void clearBoard() {
    pointAway();
    if (board().hangingPin != -1) tb::clickHere();
    for (int l = 0; l < 10; ++l) {
      if (board().joinedTo[l] == -1) continue;
      pointAtPin(l);
      ASSERT_TRUE(Runner::leftButton(true));
      pointAway();
      ASSERT_TRUE(Runner::leftButton(false));
    }
    ASSERT_EQ(board().hangingPin, -1);
    for (int l = 0; l < 10; ++l) ASSERT_EQ(board().joinedTo[l], -1) << l;
    ASSERT_TRUE(Runner::framesUntil(
        [] {
          for (const readout::RopePinLight& l : board().lights)
            if (l.state == 0 && l.alpha != 0.0f) return false;
          return true;
        },
        20));
  }

  static Ogre::Entity* entity(const std::string& name) { return g_app.sceneMgr->getEntity(name); }
  static Ogre::Bone* bone(int rope, const char* name) { return entity(ropeName(rope))->getSkeleton()->getBone(name); }
  static bool ropeShown(int rope) { return entity(ropeName(rope))->getVisible(); }

  // The pointer onto a pin, until the board has it as the pin under the pointer.
  static void pointAtPin(int pin) {
    tb::pointOnto(pinName(pin));
    ASSERT_TRUE(Runner::framesUntil([&] { return board().hovered == pin; }, 10)) << pinName(pin);
  }
  // The pointer onto the empty middle of the board.
  static void pointAway() {
    ASSERT_TRUE(Runner::pointerTo(0.5f, 0.5f));
    ASSERT_TRUE(Runner::framesUntil([] { return board().hovered == -1; }, 10));
  }
  // The pointer onto the window pixel of the board point `dx`, `dz` off the pin, and a tick
  // after it.
  static void pointOffPin(int pin, float dx, float dz) {
    const readout::BoardPoint p = board().pins[pin];
    const float px = (p.x + dx - 83.0f) * 1.19f, py = -(p.z + dz + 74.0f) * 1.19f;
    ASSERT_TRUE(Runner::pointerTo(px / 1024.0f, py / 768.0f));
    Runner::frame();
  }
  static void clickPin(int pin) {
    pointAtPin(pin);
    tb::clickHere();
  }
  static void join(int a, int b) {
    clickPin(a);
    clickPin(b);
  }
  static void expectAt(const Ogre::Bone* b, const readout::BoardPoint& p) {
    EXPECT_NEAR(b->getPosition().x, p.x, 0.01f);
    EXPECT_NEAR(b->getPosition().z, p.z, 0.01f);
  }

  inline static kt::TempDir* s_dir = nullptr;
};

}  // namespace ropes_bed
