/*
 * Drives a glow's brightness from a timer that ON_CREATE starts after reading the object's
 * properties. Each tick compares the camera distance with dist to pick a fade direction, moves
 * glow between 0 and 1, then writes glow times screen weight, with optional flicker, into the
 * material. ON_NOTIFY merely sets state that a later tick acts on. Particle systems have their
 * emission switched instead, and tick leaves the material alone for them.
 */
#include "sc-hdr/00_billbord_depth_glow.h"

#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "objects/Timer.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kModulate = 1;

// A parameter in hundredths (150 is 1.5); 0 or missing keeps `value`.
void readHundredths(OBJECT_HANDLE h, const char* key, float& value) {
  const int v = ObjectServices::getObjPropI(h, key);
  if (v != 0) value = static_cast<float>(v) / 100.0f;
}

}  // namespace

Script_00_billbord_depth_glow::Script_00_billbord_depth_glow() = default;

Script_00_billbord_depth_glow::~Script_00_billbord_depth_glow() = default;

// Each factor falls from 1 at the centre to 0 at an edge, and the 10 confines the dimming to a
// thin border: at y 0.5, x 0.02 gives 0.4 and x 0.05 already gives 1.
float Script_00_billbord_depth_glow::screenWeight(float x, float y) {
  const float u = 2 * x - 1, v = 2 * y - 1;
  return std::clamp((1 - std::fabs(u)) * (1 - std::fabs(v)) * 10, 0.0f, 1.0f);
}

void Script_00_billbord_depth_glow::showGlow(int show) {
  if (present) setBillboardVisible(bbName, show);
}

void Script_00_billbord_depth_glow::emit(int on) {
  if (present) setParticleEmitting(bbName, on);
}

void Script_00_billbord_depth_glow::ON_CREATE() {
  KRO_TRACE(" Script_00_billbord_depth_glow::ON_CREATE");
  getObjPropS(owner, "mat", mat);
  getObjPropS(owner, "bbname", bbName);
  dist = static_cast<float>(getObjPropI(owner, "dist"));
  noFlash = getObjPropI(owner, "no_flash");
  dontCareCameraMove = getObjPropI(owner, "dont_care_camera_move");
  particles = getObjPropI(owner, "particles");
  readHundredths(owner, "show_speed", showSpeed);
  readHundredths(owner, "hide_speed", hideSpeed);
  readHundredths(owner, "base_a", baseA);
  readHundredths(owner, "ampl_a", amplA);
  // Looked up once: a set or system the scene lacks would raise the not-found exception
  // on every frame.
  Ogre::SceneManager* sm = g_app.sceneMgr;
  // A named glow also counts as missing without a scene manager, and ON_TIME then skips every
  // tick.
  present = !bbName[0] || (sm && (particles ? sm->hasParticleSystem(bbName) : sm->hasBillboardSet(bbName)));
  if (!present)
    printLog("\nWARNING: glow %s [%s] not found, the glow stays hidden",
             particles ? "particle system" : "billboard set", bbName);
  printLog("\n................%f %f", baseA, amplA);
  // disabled keeps tick from starting a fade-in until a kFadeIn notification clears it.
  if (getObjPropI(owner, "hide") != 0) {
    glowState = 0;
    if (!particles) materialSetColour(mat, kModulate, 0, 0, 0);
    showGlow(0);
    disabled = 1;
  }
  CGameObject* self = getObjectByHandle(owner);
  tickTimer = createTimer(self, 1, -1, self);
}

void Script_00_billbord_depth_glow::ON_NOTIFY(int p) {
  KRO_TRACE(" Script_00_billbord_depth_glow::ON_NOTIFY");
  if (p == kFadeOut || p == kOffAtOnce) {
    glowState = 3;
    disabled = 1;
    // The state stays 3, so the next tick with time elapsed takes glow below 0 and hides the set.
    if (p == kOffAtOnce) glow = 0;
  } else if (p == kFadeIn) {
    glowState = 1;
    disabled = 0;
  }
}

void Script_00_billbord_depth_glow::ON_TIME(int id) {
  KRO_TRACE(" Script_00_billbord_depth_glow::ON_TIME");
  if (id == 0 || id != tickTimer || !present) return;
  tick();
}

void Script_00_billbord_depth_glow::tick() {
  const float dt = static_cast<float>(g_frame.frameTime) / 1000.f;
  float w = 0;
  if (glowState != 0) {
    float x = 0, y = 0;
    if (getObjScreenPos(owner, x, y)) w = screenWeight(x, y);
  }
  CGameObject* self = getObjectByHandle(owner);
  float d = 0;
  if (self && self->node && g_app.camera)
    d = (self->node->_getDerivedPosition() - g_app.camera->getDerivedPosition()).length();
  if (d > dist) {
    if (glowState != 0) glowState = 3;
    if (particles) emit(0);
  } else {
    if (particles) emit(1);
    // Camera motion blocks only the start of a fade-in; one already running goes on.
    if ((dontCareCameraMove || getVarI("is_camera_moving") == 0) && disabled == 0 && glowState != 2) {
      glowState = 1;
      if (!particles) showGlow(1);
    }
  }
  if (glowState == 1) {
    glow += dt * showSpeed;
    if (glow > 1) {
      glow = 1;
      glowState = 2;
    }
  } else if (glowState == 3) {
    glow -= dt * hideSpeed;
    if (glow < 0) {
      glow = 0;
      glowState = 0;
      if (!particles) showGlow(0);
    }
  }
  const float t = static_cast<float>(g_frame.gameClock);
  if (t > nextFlicker) {
    prevFlickerA = flickerA;
    flickerA = static_cast<float>(cosmeticRandomValue() % 100) / 100.0f * amplA + baseA;
    nextFlicker = t + flickerPeriod;
  }
  if (t < nextFlicker && particles == 0) {
    // k runs from 1 at a new draw towards 0 one period later, so brightness glides from the old
    // value to the new: 25 ms into 100, m is a quarter flickerA and three quarters prevFlickerA.
    const float k = (nextFlicker - t) / flickerPeriod;
    const float m = (1 - k) * flickerA + k * prevFlickerA;
    const float c = noFlash ? w * glow : w * glow * m;
    materialSetColour(mat, kModulate, c, c, c);
  }
}
