// What the puzzle rooms' tests share: the room's own camera made the view, the colour that a
// material's first unit is combined with, and the real pointer onto a piece.
#pragma once

#include "GameRunner.h"
#include "app/GameApp.h"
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
#include <string>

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

}  // namespace tb
