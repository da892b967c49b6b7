#include "sc-hdr/03_02_nina.h"

#include "objects/Hero.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Easing.h"
#include "sc-hdr/family/Pose.h"
#include "sc-hdr/family/Zone.h"
#include "services/MaterialServices.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>

#include <cmath>
#include <iterator>
#include <string>

namespace {

enum {
  kWaiting = -1,
  kIdle = 0,
  kBrideClears = 1,
  kBrideShown = 2,
  kDadComes = 3,
  kDadShown = 4,
  kDadFades = 5,
  kDone = 6
};
constexpr int kAct2 = 3004;  // from the scenario, answered with the same number
constexpr int kSoundBolt = 3005, kSoundBride = 3013, kSoundDad = 3014;
constexpr float kWaitRate = 0.3f;
constexpr int kAdd = 0, kModulate = 1;
constexpr int kPointerOff = -1, kPointerOn = 0;

constexpr const char* kNina = "03_02_nina";
constexpr const char* kDad = "03_02_dad";
const char* const kWhiteSmoke = "03_02_nina_smoke_white";
const char* const kBlackSmoke = "03_02_dad_smoke_black";

// A render target of the scene: what a camera of a cut-in room sees, through the visibility
// flag of that room only, as the texture of an image's material.
struct Target {
  const char* texture;
  const char* camera;
  unsigned mask;
  const char* material;
};
constexpr Target kTargets[] = {
    {"03_02_nina_add", "03_31_Camera01", 1u << 30, kNina},
    {"03_02_dad_add", "03_30_Camera01", 1u << 29, kDad},
};
constexpr int kTargetSize = 512, kTargetBits = 24, kAutoUpdated = 1;

// The lightning: each bolt runs its phases 0 (wait), 1 (flash up), 2 (hold), 3 (fade); a
// phase ends when its progress reaches 1.
enum { kBoltWait = 0, kBoltFlash = 1, kBoltHold = 2, kBoltFade = 3 };
struct Bolt {
  const char* material;  // and object
  float rates[4];        // progress per second in each phase
  int soundAtShow;       // 0: none
  bool endsLightning;    // its fade ends the lightning; otherwise it stays in its fade, hidden
};
constexpr Bolt kBolts[2] = {
    {"03_02_molnia_01", {0.3f, 0.9f, 1.2f, 1.2f}, kSoundBolt, false},
    {"03_02_molnia_02", {0.25f, 0.9f, 1.2f, 1.2f}, 0, true},
};

void grey(const char* material, int type, float v) { MaterialServices::materialSetColour(material, type, v, v, v); }

// The pose that loops without end.
void stand(OBJECT_HANDLE h) { pose::set(h, "static", pose::kForever); }

}  // namespace

Script_03_02_nina::Script_03_02_nina() = default;

Script_03_02_nina::~Script_03_02_nina() = default;


void Script_03_02_nina::ON_CREATE() {
  KRO_TRACE(" Script_03_02_nina::ON_CREATE");
  dadImage = getObjectHandleByName(kDad);
  dad = getObjectHandleByName("04_dad");
  bolt1 = getObjectHandleByName(kBolts[0].material);
  bolt2 = getObjectHandleByName(kBolts[1].material);
  ninaImage = getObjectHandleByName(kNina);
  bride = getObjectHandleByName("02_bride");
  stand(bride);
  stand(dad);
  setVisible(dadImage, 0);
  setVisible(ninaImage, 0);
  MolniiInit();
}

void Script_03_02_nina::MolniiInit() {
  setVisible(bolt1, 0);
  setVisible(bolt2, 0);
  for (const Bolt& b : kBolts) grey(b.material, kModulate, 0);
  boltsOn = 0;
  bolt1State = bolt2State = 0;
  bolt1Progress = bolt2Progress = 0;
}

void Script_03_02_nina::MolniiStart() {
  boltsOn = 1;
  bolt1State = bolt2State = 0;
  bolt1Progress = bolt2Progress = 0;
}

bool Script_03_02_nina::boltStep(int bolt, int& phase, float& progress) {
  const Bolt& b = kBolts[bolt];
  const OBJECT_HANDLE h = bolt == 0 ? bolt1 : bolt2;
  if (phase < kBoltWait || phase > kBoltFade) return true;
  progress += dt * b.rates[phase];
  if (progress < 1) {
    if (phase == kBoltFlash) grey(b.material, kModulate, ease::cosFunc(progress));
    if (phase == kBoltFade) grey(b.material, kModulate, 1 - ease::cosFunc(progress));
    return true;
  }
  progress = 0;
  switch (phase) {
    case kBoltWait:
      setVisible(h, 1);
      if (b.soundAtShow) sendNotifyByName(notify::kMovies, b.soundAtShow, owner);
      phase = kBoltFlash;
      break;
    case kBoltFlash:
      grey(b.material, kModulate, 1);
      phase = kBoltHold;
      break;
    case kBoltHold:
      phase = kBoltFade;
      break;
    default:
      setVisible(h, 0);
      grey(b.material, kModulate, 0);
      if (b.endsLightning) return false;
      break;
  }
  return true;
}

void Script_03_02_nina::MolniiProgress() {
  if (!boltsOn) return;
  boltStep(0, bolt1State, bolt1Progress);
  if (!boltStep(1, bolt2State, bolt2Progress)) boltsOn = 0;
}

void Script_03_02_nina::UpdateGuy1Pos() {
  if (CHero* h = zone::hero(getObjectHandleByName("01_guy")))
    h->place(Ogre::Vector3(-668, -1218, 5), Ogre::Vector3(0, 0, -34.3f));
}

// 3004 and 152 may come to a fresh script (a restored game): they start the timer then.
void Script_03_02_nina::startTimer() {
  CGameObject* self = serviceObject(owner);
  timer = createTimer(self, 1, -1, self);
}

void Script_03_02_nina::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_03_02_nina::ON_NOTIFY");
  if (p == notify::story::kCue1) {
    if (state != kIdle) return;
    sendNotifyByName("03_02_wings", notify::effect::kStart, 0);
    state = kWaiting;
    startTimer();
    fade = 1;
  } else if (p == kAct2) {
    // A game restored in this act starts here on a fresh script, before any target was made:
    // the images look through them now, the father out of black as the first act leaves him.
    if (!Ogre::TextureManager::getSingleton().resourceExists(kTargets[1].texture, Ogre::RGN_AUTODETECT)) {
      makeTargets();
      grey(kDad, kModulate, 0);
    }
    state = kDadComes;
    fade = 1;
    setVisible(dadImage, 1);
    setMouseCursor(kPointerOff);
    setParticleEmitting(kWhiteSmoke, 0);
    setParticleEmitting(kBlackSmoke, 1);
    MolniiStart();
    sendNotifyByName(notify::kMovies, kSoundDad, owner);
    if (!timer) startTimer();
  } else if (p == notify::story::kCue2) {
    UpdateGuy1Pos();
    state = kDadFades;
    fade = 1;
    setParticleEmitting(kBlackSmoke, 0);
    MolniiStart();
    bolt1Progress = 0.7f;
    bolt2Progress = 0.5f;
    if (!timer) startTimer();
  }
}

// The texture of unit 0 of pass 0 of the material, "" when it has none.
std::string Script_03_02_nina::imageTexture(const char* material) {
  Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(material);
  if (!m || m->getNumTechniques() == 0 || m->getTechnique(0)->getNumPasses() == 0) return "";
  Ogre::Pass* pass = m->getTechnique(0)->getPass(0);
  return pass->getNumTextureUnitStates() ? pass->getTextureUnitState(0)->getTextureName() : "";
}

void Script_03_02_nina::makeTargets() {
  for (std::size_t i = 0; i < std::size(kTargets); ++i) {
    const Target& t = kTargets[i];
    ownTexture[i] = imageTexture(t.material);
    _createRTT(t.texture, kAutoUpdated, t.camera, kTargetSize, kTargetSize, t.mask, kTargetBits);
    materialSetTexturePassUnit(t.material, 0, 0, t.texture);
  }
}

// Once the images are hidden for good the targets need not be drawn any longer: the
// materials get their own textures back and the targets go.
void Script_03_02_nina::releaseTargets() {
  for (std::size_t i = 0; i < std::size(kTargets); ++i) {
    const Target& t = kTargets[i];
    if (ownTexture[i].empty() || imageTexture(t.material) != t.texture) continue;
    materialSetTexturePassUnit(t.material, 0, 0, ownTexture[i].c_str());
    unloadTexture(t.texture);
  }
}

void Script_03_02_nina::ON_TIME(int id) {
  KRO_TRACE(" Script_03_02_nina::ON_TIME");
  dt = zone::FrameTimer::step();
  switch (state) {
    case kWaiting:
      fade -= dt * kWaitRate;
      if (fade <= 0) {
        makeTargets();
        grey(kNina, kAdd, 1);
        grey(kDad, kModulate, 0);
        state = kBrideClears;
        setVisible(ninaImage, 1);
        fade = 1;
        setMouseCursor(kPointerOff);
        setParticleEmitting(kWhiteSmoke, 1);
        sendNotifyByName(notify::kMovies, kSoundBride, owner);
      }
      break;
    case kBrideClears: {
      fade -= dt * fadeRate;
      if (fade <= 0) {
        fade = 0;
        state = kBrideShown;
        sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
      }
      const float x = fade < 0.5f ? (0.5f - fade) * 2 : 0;
      grey(kNina, kAdd, 1 - x);
      break;
    }
    case kDadComes:
      fade -= dt * fadeRate;
      if (fade <= 0) {
        fade = 0;
        state = kDadShown;
        sendNotifyByName(notify::kGameInterface, kAct2, owner);
        grey(kDad, kModulate, 1);
        setVisible(ninaImage, 0);
      } else if (fade >= 0.5f) {
        grey(kNina, kAdd, 1 - (fade - 0.5f) * 2);
      } else {
        grey(kDad, kModulate, (0.5f - fade) * 2);
        grey(kNina, kAdd, 1);
      }
      break;
    case kDadFades:
      fade -= dt * fadeRate;
      if (fade > 0) {
        grey(kDad, kModulate, fade >= 0.5f ? (fade - 0.5f) * 2 : 0);
      } else {
        setMouseCursor(kPointerOn);
        fade = 0;
        state = kDone;
        setVisible(dadImage, 0);
        killTimer(serviceObject(owner), timer);
        timer = 0;
        releaseTargets();
        sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer2, owner);
        sendNotifyByName("03_02_az_watches", notify::story::kCue4, owner);
      }
      break;
    default:
      break;
  }
  MolniiProgress();
}
