// The hero: the player's character (handle kind 2).
#pragma once

#include "objects/GameObject.h"

class CHero : public CGameObject {
 public:
  CHero();
  explicit CHero(const std::string& scriptName);
  ~CHero() override;

  // The hero's per-frame work; the linked animation and the timers advance as for any
  // plain object.
  void update(const Ogre::FrameEvent& evt) override;

 private:
  void initHero();
};
