#include "objects/AnimatableObject.h"

CAnimatableObject::CAnimatableObject() { initHandle(); }

CAnimatableObject::CAnimatableObject(const std::string& scriptName) : CGameObject(scriptName) { initHandle(); }

CAnimatableObject::~CAnimatableObject() = default;

void CAnimatableObject::initHandle() { setKind(KIND_ANIMATABLE); }

void CAnimatableObject::update(const Ogre::FrameEvent&) {}
