// What the zone tests of locations 2 to 5 share: the start on a location of the game folder
// with the pointer on, and the checks of a click's comment and of the hero's walk.
#pragma once

#include "GameRunner.h"
#include "TestSupport.h"
#include "objects/Hero.h"
#include "services/ScreenServices.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tb {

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

}  // namespace tb
