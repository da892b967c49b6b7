/*
 * Plays the candle scene as several small countdowns and levels that one repeating timer moves
 * forward together. ON_NOTIFY sets them up: 99 poses the director and hangs the candles, 151
 * starts the walk and creates the timer, 153 loads the blow-out delays. Each tick turns the frame
 * time into dt, which the light, flame, picture and ending steps all read, so dt has to be set
 * before them. Since 153 creates no timer itself, it needs the one from 151. The ending step
 * reports 153 and kills the timer.
 */
#include "sc-hdr/01_25_base.h"

#include "app/GameApp.h"
#include "base/Log.h"
#include "objects/GameObject.h"
#include "objects/Timer.h"
#include "sc-hdr/family/CutIn.h"
#include "sc-hdr/Notify.h"

#include <OgreLight.h>
#include <OgreSceneManager.h>

namespace {

constexpr int kRoomEntered = 99;
constexpr int kWalkUp = 151, kArrived = 152, kBlowOut = 153;
constexpr int kSoundWalk = 1013, kSoundBlow = 1014;
constexpr int kModulate = 1;

const char* const kCityPicture = "01_25_zoreduva_rari";
const char* const kBackground = "01_25_bk2";
const char* const kHandBone = "09_director_Bip01_L_Hand";

// A candle of the candelabrum: its bone, what hangs on it and its particle system.
struct Candle {
  const char* bone;
  const char* fire;  // material and object of the same name
  const char* fireParticles;
  const char* light;  // material and object of the same name
  const char* system;
};
// The row number is the candle number throughout: it also indexes kCandleDelays, candleDelay and
// fireLevel and picks the candle's bit in warned.
const Candle kCandleRows[Script_01_25_base::kCandles] = {
    {"00_sveca_bone_02", "01_25_sfire1", "01_25_sfire1_ps", "01_25_biglight", "01_25_candle_pe_01"},
    {"00_sveca_bone_03", "01_25_sfire2", "01_25_sfire2_ps", "01_25_biglight2", "01_25_candle_pe_02"},
    {"00_sveca_bone_04", "01_25_sfire3", "01_25_sfire3_ps", "01_25_biglight3", "01_25_candle_pe_03"},
};
// When the candles go out after 153, in seconds: candle 1, 2, 3.
constexpr float kCandleDelays[Script_01_25_base::kCandles] = {2.2f, 2.7f, 1.6f};

// The first bit above the candles' own: with three candles 1u << 3 = 8, so it moves along if
// kCandles grows.
constexpr unsigned kLightWarned = 1u << Script_01_25_base::kCandles;

}  // namespace

Script_01_25_base::Script_01_25_base() = default;

Script_01_25_base::~Script_01_25_base() = default;

void Script_01_25_base::ON_CREATE() {
  KRO_TRACE(" Script_01_25_base::ON_CREATE");
  // Black until cityStep fades it in; otherwise the picture would show from the start of the
  // scene.
  materialSetColour(kCityPicture, kModulate, 0, 0, 0);
  director = getObjectHandleByName("09_director");
  candelabrum = getObjectHandleByName("01_25_sveca");
  candleLight = getObjectHandleByName("01_25_Omni01");
  lightOffset = vec3{35.38f, 21.784f, 164.97f};
  // Below zero on purpose: flickerSpeed starts at 0, so a flicker of 0 would never move. From -1
  // the first SyncSvecaOmni takes the branch below 0, which sets flicker to 0 and draws a speed.
  flicker = -1;
  fireOn = 0;
}

// A particle system the scene lacks is skipped with a warning (once), so that the rest of
// the scene still plays.
void Script_01_25_base::setEmitting(int candle, int on) {
  const char* system = kCandleRows[candle].system;
  if (g_app.sceneMgr->hasParticleSystem(system)) {
    setParticleEmitting(system, on);
  } else if (!(warned & (1u << candle))) {
    warned |= 1u << candle;
    printLog("\nWARNING: 01_25_base: no particle system [%s], skipped", system);
  }
}

void Script_01_25_base::UpdateDirectorPos() {
  setObjPosition(director, vec3{-448, 0, 0});
  setObjRotation(director, vec3{0, 0, 0});
}

void Script_01_25_base::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_01_25_base::ON_NOTIFY");
  if (p == kRoomEntered) {
    setVisible(director, 1);
    UpdateDirectorPos();
    for (const Candle& c : kCandleRows) {
      materialSetColour(c.fire, kModulate, 1, 1, 1);
      materialSetColour(c.light, kModulate, 0.2f, 0.2f, 0.2f);
      for (const char* part : {c.fire, c.fireParticles, c.light})
        attachObjToBone(getObjectHandleByName(part), candelabrum, c.bone, 0);
    }
    attachObjToBone(candelabrum, director, kHandBone, 0);
    for (int i = 0; i < kCandles; ++i) setEmitting(i, 1);
    // The whole walk is queued on entry: he stands until 151 moves the queue on, then walks, then
    // stands again. The walk carries owner and 152, so the arrival comes back to this handler.
    animObjClear(director);
    animObjAddPoint(director, "sv_static", -1, 0, 0);
    animObjAddMovePoint(director, "sv_walk", vec3{-74, 0, 0}, vec3{0, 0, 0}, 1, 1, owner, kArrived);
    animObjAddPoint(director, "sv_static", -1, 0, 0);
    animObjStart(director);
    lightLevel = 0;
    lightStage = 1;
    // With no time passed, the call below only applies the starting look: a black background and a
    // lit candle light. The brightening itself waits for the timer that 151 creates.
    dt = 0;
    SyncSvecaOmni();
    DoFire();
  } else if (p == kWalkUp) {
    animObjNextPoint(director);
    sendNotifyByName(notify::kMovies, kSoundWalk, owner);
    CGameObject* self = serviceObject(owner);
    // A repeated 151 replaces the timer, so two never run at once and the scene keeps its pace.
    if (sceneTimer) killTimer(self, sceneTimer);
    sceneTimer = createTimer(self, 1, -1, self);
  } else if (p == kArrived) {
    // The arrival is answered with 151, the number that ordered the walk, not with 152.
    sendNotifyByName(notify::kGameInterface, kWalkUp, owner);
  } else if (p == kBlowOut) {
    sendNotifyByName(notify::kMovies, kSoundBlow, owner);
    // The blow-out plays once, then he stands; neither point drives a mouth by a sound.
    animObjAddBlendPoint(director, "sv_zadul", 1, "sv_zadul_rot", -1, 0, 0);
    animObjAddBlendPoint(director, "sv_static", -1, "sv_static_rot", -1, 0, 0);
    animObjNextPoint(director);
    endingOn = 1;
    camPending = 1;
    fireOn = 1;
    // Both delays count from this moment: the camera starts at 4 s, the picture fades in from
    // about 6 s to 9 s, and the scene ends at 10.5 s.
    endDelay = 10.5f;
    camDelay = 4;
    lightStage = 2;
    lightLevel = 1;
    for (int i = 0; i < kCandles; ++i) {
      candleDelay[i] = kCandleDelays[i];
      fireLevel[i] = 1;
    }
    setVisible(getObjectHandleByName("01_01_az_to02"), 0);
  }
}

// Moves the light level and the flicker on by dt, then colours the background and the lamp from
// them. Brightening takes 1 / 0.5 = 2 s and dimming 1 / 0.24, about 4.2 s, so the room is nearly
// dark when the camera starts.
void Script_01_25_base::SyncSvecaOmni() {
  if (lightStage == 1) {
    lightLevel += 0.5f * dt;
    if (lightLevel >= 1) {
      lightLevel = 1;
      lightStage = 0;
    }
  } else if (lightStage == 2) {
    lightLevel -= 0.24f * dt;
    if (lightLevel <= 0) {
      lightLevel = 0;
      lightStage = 3;
    }
  }
  flicker += dt * flickerSpeed;
  if (flicker > 1) {
    flicker = 1;
    // The flame falls slower than it rises. For a random value of 0 or more the fall speed is 4 to
    // 6.5 per second and the rise speed 12.5 to 17, so a full fall takes about 0.15 to 0.25 s and
    // a rise 0.06 to 0.08 s.
    flickerSpeed = -static_cast<float>(8 + cosmeticRandomValue() % 6) / 2.0f;
  } else if (flicker < 0) {
    flicker = 0;
    flickerSpeed = static_cast<float>(25 + cosmeticRandomValue() % 10) / 2.0f;
  }
  // flicker is held within 0 to 1, so the brightness swings between 0.85 and 1.
  const float b = 0.15f * flicker + 0.85f;
  materialSetColour(kBackground, kModulate, b * lightLevel, b * lightLevel, b * lightLevel);
  const char* light = "01_25_Omni01";
  if (!g_app.sceneMgr->hasLight(light)) {
    if (!(warned & kLightWarned)) printLog("\nWARNING: 01_25_base: no light [%s], skipped", light);
    warned |= kLightWarned;
  } else {
    // The lamp follows lightLevel only from the dimming on; while the background still brightens,
    // it already burns at full flicker strength.
    const float g = lightStage >= 2 ? b * lightLevel : b;
    Ogre::Light* l = g_app.sceneMgr->getLight(light);
    l->setDiffuseColour(g, g, g);
    l->setSpecularColour(g, g, g);
  }
  // Without the light's object nothing follows the director (handle 0 names nobody here).
  CGameObject* who = serviceObject(director);
  if (candleLight && who && who->node) {
    // The offset is added along the axes as it is and does not turn with the director.
    const Ogre::Vector3 at = who->node->getPosition();
    setObjPosition(candleLight, vec3{at.x + lightOffset.x, at.y + lightOffset.y, at.z + lightOffset.z});
  }
}

void Script_01_25_base::DoFire() {
  // Set only by 153; before that the delays are 0 and would count as run out.
  if (!fireOn) return;
  for (float& d : candleDelay)
    if (d > 0) d -= dt;
  for (int i = 0; i < kCandles; ++i) {
    if (candleDelay[i] > 0) continue;
    const Candle& c = kCandleRows[i];
    // A flame dies in 1 / 4 = 0.25 s once its delay has run out: candle 3 from 1.6 s, candle 1
    // from 2.2 s, candle 2 from 2.7 s. A dead flame stays at 0, and its system is merely told
    // again to stop.
    fireLevel[i] -= 4 * dt;
    if (fireLevel[i] < 0) {
      fireLevel[i] = 0;
      setEmitting(i, 0);
    }
    const float f = fireLevel[i];
    materialSetColour(c.fire, kModulate, f, f, f);
    // A fifth of the flame's level, so a full flame gives the 0.2 that was set on entry and the
    // glow does not jump when the fading starts.
    materialSetColour(c.light, kModulate, f / 5, f / 5, f / 5);
  }
}

// Idle until endingStep sets cityWait with the camera's start; then 2 s of waiting and 3 s of
// fading, each phase switching on the next.
void Script_01_25_base::cityStep() {
  if (cityWait) {
    cityWaitLeft -= dt;
    if (cityWaitLeft <= 0) {
      cityWait = 0;
      cityFading = 1;
      cityLevel = 0;
    }
  } else if (cityFading) {
    cityLevel += dt / 3;
    if (cityLevel >= 1) {
      cityLevel = 1;
      cityFading = 0;
    }
    materialSetColour(kCityPicture, kModulate, cityLevel, cityLevel, cityLevel);
  }
}

void Script_01_25_base::endingStep() {
  if (!endingOn) return;
  if (camPending == 1) {
    camDelay -= dt;
    if (camDelay <= 0) {
      // Cleared so that the camera path starts once, though this step runs on until the end.
      camPending = 0;
      const OBJECT_HANDLE cam = getObjectHandleByName(notify::kCamMove);
      cutin::startLinked("01_25_base", cam, "01_25_anim_cam_go.skeleton", "go", 1, owner);
      cityWait = 1;
      cityWaitLeft = 2;
    }
  }
  endDelay -= dt;
  if (endDelay <= 0) {
    sendNotifyByName(notify::kGameInterface, kBlowOut, owner);
    endingOn = 0;
    killTimer(serviceObject(owner), sceneTimer);
    // Zero stands for no timer, so a later 151 does not kill an old id.
    sceneTimer = 0;
  }
}

void Script_01_25_base::tick() {
  dt = static_cast<float>(g_frame.frameTime) / 1000.0f;
  SyncSvecaOmni();
  DoFire();
  cityStep();
  endingStep();
}

void Script_01_25_base::ON_TIME(int id) {
  KRO_TRACE(" Script_01_25_base::ON_TIME");
  // The test for 0 matters when no timer runs: sceneTimer is 0 then, and an id of 0 would match
  // it.
  if (id == 0 || id != sceneTimer) return;
  tick();
}
