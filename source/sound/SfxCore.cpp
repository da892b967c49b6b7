#include "sound/SfxCore.h"

#include "app/Log.h"

SFX_CORE sfxCore;

bool SFX_CORE::init(bool soundOn) {
  m_started = false;
  printLog("\nWARNING: sound core start failed, the game runs without sound");
  return false;
}
void SFX_CORE::update() {}
void SFX_CORE::freeAllSounds() {}
void SFX_CORE::pauseOutput() {}
void SFX_CORE::resumeOutput() {}
