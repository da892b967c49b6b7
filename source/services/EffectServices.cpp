/*
 * Finds particle systems, billboard sets and textures by name and changes them directly. The scene
 * manager lookups throw for an unknown name, so their results are used without a null test; the
 * texture manager returns null instead, which unloadTexture checks. The scene manager in g_view
 * must be set before the services that use it.
 */
#include "services/EffectServices.h"

#include "objects/ViewState.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>
#include <OgreTextureManager.h>

namespace {

bool named(const char* name) { return name && *name; }

}  // namespace

void EffectServices::setParticleVisible(const char* name, int show) {
  if (!name) return;
  g_view.sceneMgr->getParticleSystem(name)->setVisible(show != 0);
}

void EffectServices::setParticleEmitting(const char* name, int on) {
  if (!named(name)) return;
  Ogre::ParticleSystem* ps = g_view.sceneMgr->getParticleSystem(name);
  for (unsigned short i = 0; i < ps->getNumEmitters(); ++i) ps->getEmitter(i)->setEnabled(on != 0);
}

void EffectServices::setEmitterColour(const char* name, int index, float grey) {
  if (!named(name)) return;
  Ogre::ParticleSystem* ps = g_view.sceneMgr->getParticleSystem(name);
  // Tested before the narrowing cast, which would turn -1 into 65535.
  if (index < 0 || index >= ps->getNumEmitters()) return;
  ps->getEmitter(static_cast<unsigned short>(index))->setColour(Ogre::ColourValue(grey, grey, grey, 1.0f));
}

void EffectServices::particleFastForward(const char* name, float seconds) {
  if (!name) return;
  Ogre::ParticleSystem* ps = g_view.sceneMgr->getParticleSystem(name);
  ps->clear();
  // With seconds = 2 this simulates about 20 steps; zero or less leaves the system just cleared.
  if (seconds > 0) ps->fastForward(seconds, 0.1f);
}

void EffectServices::setBillboardSize(const char* name, float width, float height) {
  if (!name) return;
  Ogre::BillboardSet* set = g_view.sceneMgr->getBillboardSet(name);
  // An empty set is left alone, as there is no billboard 0 to size.
  if (set->getNumBillboards() > 0) set->getBillboard(0)->setDimensions(width, height);
}

void EffectServices::setBillboardVisible(const char* name, int show) {
  if (!named(name)) return;
  g_view.sceneMgr->getBillboardSet(name)->setVisible(show != 0);
}

void EffectServices::unloadTexture(const char* name) {
  if (!name) return;
  Ogre::TextureManager& tm = Ogre::TextureManager::getSingleton();
  Ogre::TexturePtr texture = tm.getByName(name);
  if (!texture) return;
  // Unloading frees the texture's data and remove drops the manager's entry; the local pointer
  // keeps the object alive until both are done.
  texture->unload();
  tm.remove(texture);
}
