// What the puzzle rooms' tests share: the room's own camera made the view, the colour that a
// material's first unit is combined with, and the real pointer onto a piece.
#pragma once

#include "GameRunner.h"
#include "LocStart.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "input/Picking.h"
#include "objects/GameObject.h"
#include "services/ScreenServices.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

namespace tb {

// The puzzle room as the player sees it: its camera is the view and the pointer is on.
inline void enterPuzzleRoom(const std::string& camera) {
  g_app.setCamera(camera);
  ScreenServices::setMouseCursor(0);
  GameRunner::frames(2);
}

inline Ogre::TextureUnitState* firstUnit(const std::string& material) {
  Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(material, "General");
  if (!m) return nullptr;
  return m->getTechnique(0)->getPass(0)->getTextureUnitState(0);
}

// The red part of the manual colour that the unit's colour operation takes, -1 when the
// material is missing or the operation is not `op`.
inline float manualColour(const std::string& material, Ogre::LayerBlendOperationEx op) {
  Ogre::TextureUnitState* u = firstUnit(material);
  if (!u || u->getColourBlendMode().operation != op) return -1.0f;
  return u->getColourBlendMode().colourArg2.r;
}

// The real pointer onto the object, until the game has it under the pointer.
inline void pointOnto(const std::string& name) {
  float x = 0, y = 0;
  CGameObject* o = GameRunner::object(name);
  ASSERT_TRUE(o && objectScreenPos(o, x, y)) << name;
  ASSERT_TRUE(x > 0.02f && x < 0.98f && y > 0.02f && y < 0.98f) << name << " off the screen at " << x << "," << y;
  ASSERT_TRUE(GameRunner::pointerTo(x, y));
  ASSERT_TRUE(GameRunner::framesUntil([&] { return g_app.hovered == o; }, 50)) << "the pointer is not on " << name;
  GameRunner::frame();
}

// One tick moves a glow's alpha by `step` a frame, no further than `limit`.
inline void expectGlowStep(const float& alpha, float step, float limit) {
  const float before = alpha;
  GameRunner::frame();
  EXPECT_NEAR(alpha, step > 0 ? std::min(before + step, limit) : std::max(before + step, limit), 1e-5f);
}

inline void clickHere() {
  ASSERT_TRUE(GameRunner::leftButton(true));
  ASSERT_TRUE(GameRunner::leftButton(false));
}

// A piece's name: `format` ("%02d" or "%d") with the 0-based piece's number + 1.
inline std::string pieceName(const char* format, int piece) {
  char b[64];
  std::snprintf(b, sizeof b, format, piece + 1);
  return b;
}

// The game started on a puzzle room of location `location` of the game folder, once for a
// test suite (in `dir`, a scratch folder `name`), with stand-ins for `standIns` (the objects
// the board sends to, each recording what it hears), and the room's first camera made the
// view.
inline void startOnPuzzleRoom(kt::TempDir*& dir, const char* name, int location, int room,
                              std::initializer_list<const char*> standIns, int progress = 20) {
  if (dir) return;
  dir = &kt::programDir(name);
  std::string nodes;
  for (const char* s : standIns) nodes += standIn(s);
  GameRunner::startOn("loc1", dir->path(), locStartVars(location, room, progress), nodes);
  ASSERT_TRUE(loaderFadeOver());
  char camera[32];
  std::snprintf(camera, sizeof camera, "%02d_%02d_Camera01_cam", location, room);
  enterPuzzleRoom(camera);
}

// Boards whose units are the pointer's 1024 x 768 pixels (x = pixel x, z = -pixel y).

// The pointer's pixel on such a board.
inline int pointerPixelX() { return static_cast<int>(std::lround(g_app.input->cursorX * 1024.0f)); }
inline int pointerPixelY() { return static_cast<int>(std::lround(g_app.input->cursorY * 768.0f)); }

// The real pointer onto the board point (x, z).
inline bool pointAtBoard(float x, float z) {
  return GameRunner::pointerToPixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(-z)));
}

// The real pointer moved by (dx, dz) board units, as far as a piece in hand follows it.
inline bool movePointerBy(float dx, float dz) {
  return GameRunner::pointerToPixel(pointerPixelX() + static_cast<int>(std::lround(dx)),
                                    pointerPixelY() - static_cast<int>(std::lround(dz)));
}

// A carried piece (the pick-and-drop rule): a quick click on it takes it, and a click with
// the pointer moved by the piece's way from (x, z) to (toX, toZ) drops it there.
inline void takeByClick(const std::string& piece) {
  pointOnto(piece);
  clickHere();
}
inline void dropByClick(float x, float z, float toX, float toZ) {
  ASSERT_TRUE(movePointerBy(toX - x, toZ - z));
  clickHere();
}

// Where the window shows the node of object `name`, in the window's 1024 x 768 pixels.
inline ::testing::AssertionResult shownAtPixel(const std::string& name, float& x, float& y) {
  CGameObject* o = GameRunner::object(name);
  if (!o || !objectScreenPos(o, x, y)) return ::testing::AssertionFailure() << name << " is not shown";
  x *= 1024.0f;
  y *= 768.0f;
  return ::testing::AssertionSuccess();
}

// The piece in hand `name` follows the pointer 1:1 on the screen: for each of the pointer's
// moves (dx, dy pixels) from where it is, the piece's node travels as many pixels on the
// screen, within `tolerance` pixels.
inline void expectFollowsPointer(const std::string& name, std::initializer_list<std::pair<int, int>> moves,
                                 float tolerance) {
  for (const auto& [dx, dy] : moves) {
    SCOPED_TRACE("the pointer moved by " + std::to_string(dx) + ", " + std::to_string(dy));
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ASSERT_TRUE(shownAtPixel(name, x0, y0));
    ASSERT_TRUE(GameRunner::pointerToPixel(pointerPixelX() + dx, pointerPixelY() + dy));
    GameRunner::frame();
    ASSERT_TRUE(shownAtPixel(name, x1, y1));
    EXPECT_NEAR(x1 - x0, static_cast<float>(dx), tolerance);
    EXPECT_NEAR(y1 - y0, static_cast<float>(dy), tolerance);
  }
}

}  // namespace tb
