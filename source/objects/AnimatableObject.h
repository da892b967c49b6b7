// Animatable objects: the characters and moving props other than the hero (handle kind 3).
#pragma once

#include "objects/GameObject.h"

class CAnimatableObject : public CGameObject {
 public:
  CAnimatableObject();
  explicit CAnimatableObject(const std::string& scriptName);
  ~CAnimatableObject() override;

  // Does not run the plain object's update: the timers and the linked animation of an
  // animatable object never advance.
  void update(const Ogre::FrameEvent& evt) override;

 private:
  void initHandle();
};
