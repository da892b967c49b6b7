#include "objects/Hero.h"

CHero::CHero() { initHero(); }

CHero::CHero(const std::string& scriptName) : CGameObject(scriptName) { initHero(); }

CHero::~CHero() = default;

void CHero::initHero() { setKind(KIND_HERO); }

void CHero::update(const Ogre::FrameEvent& evt) { CGameObject::update(evt); }
