/*
 * Places the persons of a room from a table and plays a long scene in it. Notifications start the
 * scene's stages, while one-shot timers space out what happens inside a stage; sceneState tells
 * stepDone what the shared stepTimer was set for. The path is walk, dialog, frights and report,
 * then, on a further notification, smoke, fade and final places. After each larger stage tellStory
 * reports back, and the next one begins only when another notification comes.
 */
#include "sc-hdr/04_02_az_director.h"

#include "app/GameApp.h"
#include "objects/FrameState.h"
#include "objects/Hero.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Pose.h"
#include "sc-hdr/family/Zone.h"

#include <OgreSceneManager.h>
#include <OgreVector.h>

namespace {

namespace dn = notify::director;

constexpr int kRoomProgress = 82;  // from here the persons of the scene stand in room 02
constexpr int kDialogScene = 4027;
constexpr int kSoundFright = 4001;
constexpr int kModulate = 1;
// Rooms count from 1 and bits from 0, so room 26 has bit 25.
constexpr unsigned kRoom26Mask = 1u << 25;  // the visibility flag of room 26

const char* const kPicture = "04_28_dad";
const char* const kPictureTexture = "04_28_dad_add";
const char* const kPictureCamera = "04_26_Camera01";
const char* const kSmoke = "04_28_dad_smoke_black";

}  // namespace

Script_04_02_az_director::Script_04_02_az_director() : CharZone("04_02_az_director.sc") {}

Script_04_02_az_director::~Script_04_02_az_director() = default;

void Script_04_02_az_director::ON_CREATE() {
  KRO_TRACE(" Script_04_02_az_director::ON_CREATE");
  CharZone::ON_CREATE();
  sceneState = kIdle;
  stepTimer = 0;
  dadHandle = getObjectHandleByName("04_dad");
  directorHandle = personHandle;
  doubleHandle = getObjectHandleByName("01_guy1");
  momHandle = getObjectHandleByName("03_mom");
  brideHandle = getObjectHandleByName("02_bride");
  rivalHandle = getObjectHandleByName("06_rival");
  walkMesh = getObjectHandleByName("04_02_wp_01");
  // The rival is not among those put into the static pose here; he gets it at the end of the fade.
  for (OBJECT_HANDLE h : {brideHandle, momHandle, directorHandle, doubleHandle, dadHandle})
    if (h) pose::set(h, "static");
}

void Script_04_02_az_director::place(Placing placing) {
  for (const PersonPlace& p : kDirectorPlaces) {
    // One table holds the rows of all the placings, so a call picks out its own; a person not
    // found in the scene is passed over.
    if (p.placing != placing) continue;
    const OBJECT_HANDLE h = getObjectHandleByName(p.person);
    if (!h) continue;
    // The hero is placed through CHero instead of the plain object calls, and a row's quaternion
    // is not used for him.
    if (h == hero) {
      if (CHero* guy = zone::hero(h)) guy->place(Ogre::Vector3(p.x, p.y, p.z), Ogre::Vector3(0, 0, p.turn));
      continue;
    }
    setObjPosition(h, vec3{p.x, p.y, p.z});
    if (p.byQuaternion) {
      // The order is w, x, y, z, with w first.
      const float q[4] = {p.w, p.qx, p.qy, p.qz};
      setObjOrientation(h, q);
    } else {
      setObjRotation(h, vec3{0, 0, p.turn});
    }
  }
}

void Script_04_02_az_director::PersToDialog() { place(Placing::ToDialog); }

void Script_04_02_az_director::PersToLoc() {
  // Below progress 82 this moves nobody, though the kToRoom notification that calls it is still
  // answered.
  if (getVarI("game_progress") >= kRoomProgress) place(Placing::ToLoc);
}

void Script_04_02_az_director::PersToFinal() { place(Placing::ToFinal); }

void Script_04_02_az_director::GuyToEnterance() { place(Placing::ToEntrance); }

void Script_04_02_az_director::UpdateGuy1PosToStartMovie() { place(Placing::ToStartMovie); }

void Script_04_02_az_director::NinaFinish() {
  if (brideHandle) pose::set(brideHandle, "static");
  place(Placing::BrideFinish);
}

void Script_04_02_az_director::roomSetUp() {
  if (getVarI("game_progress") >= kRoomProgress) {
    PersToLoc();
    // The game variable makes the move to the entrance happen on the first entry only; later
    // entries leave the hero where he is.
    if (getVarI("04_02_guypos") == 0) {
      setVarI("04_02_guypos", 1);
      GuyToEnterance();
    }
    setVisible(getObjectHandleByName("04_02_az_rival"), 0);
    return;
  }
  // Before progress 82 the scene's persons must not be seen yet, so they are hidden together with
  // the clickable zone.
  setVisible(momHandle, 0);
  setVisible(directorHandle, 0);
  showZone(false);
  setVisible(brideHandle, 0);
}

int Script_04_02_az_director::oneShot(int ms) {
  CGameObject* self = serviceObject(owner);
  // Gives 0 when the owner is not found, a number that ON_TIME ignores.
  return self ? createTimer(self, ms, 1, self) : 0;
}

void Script_04_02_az_director::startScene() {
  UpdateGuy1PosToStartMovie();
  // A second scene finds the texture made by the first: the creation is refused (logged) and
  // the material keeps the first one.
  // Without the camera the picture keeps its own texture and the scene goes on.
  if (g_app.sceneMgr->hasCamera(kPictureCamera)) {
    _createRTT(kPictureTexture, 1, kPictureCamera, 1024, 512, kRoom26Mask, 24);
    materialSetTexturePassUnit(kPicture, 0, 0, kPictureTexture);
  } else {
    printLog("\nWARNING: 04_02_az_director: no camera [%s] for the picture, skipped", kPictureCamera);
  }
  // The picture starts black, because fadeStep later raises this same colour from 0 to 1.
  materialSetColour(kPicture, kModulate, 0, 0, 0);
  sceneState = kWalkIn;
  if (!doubleHandle) return;
  animObjClear(doubleHandle);
  // The end of the walk sends kDoubleArrived to this script, which opens the dialog; the static
  // point queued after it holds him still meanwhile.
  animObjAddMovePoint(doubleHandle, "walk", vec3{-267.4f, -165.1f, 0}, vec3{0, 0, 67.7f}, 1, 1, owner,
                      dn::kDoubleArrived);
  animObjAddPoint(doubleHandle, "static", pose::kForever, 0, 0);
  animObjStart(doubleHandle);
}

// The person takes fright: a "fear" point after the current one, moved on to at once.
void Script_04_02_az_director::frighten(OBJECT_HANDLE who) {
  if (!who) return;
  animObjAddPoint(who, "fear", pose::kForever, 0, 0);
  animObjNextPoint(who);
}

void Script_04_02_az_director::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_04_02_az_director::ON_NOTIFY");
  // The hero's arrival comes as a number in the same parameter, so it is sorted out before the
  // switch compares it with the scene's codes.
  if (isHero(param)) {
    CharZone::ON_NOTIFY(param);
    return;
  }
  switch (param) {
    case dn::kToDialog:
      PersToDialog();
      tellStory(param);
      return;
    case dn::kToRoom:
      PersToLoc();
      tellStory(param);
      return;
    case dn::kRoomEntered:
      roomSetUp();
      return;
    case dn::kSceneStart:
      startScene();
      return;
    case dn::kDoubleArrived:
      sceneState = kDialog;
      sendNotifyByName(notify::kDialogs, kDialogScene, owner);
      return;
    // The dialog's own number coming back moves the scene on to the frights.
    case kDialogScene:
      sceneState = kFrights;
      sendNotifyByName(notify::kMovies, kSoundFright, owner);
      // The frights are staggered: the rival's at 1000 ms through stepDone, the double's at 1100
      // and the director's at 1200. Separate timer fields are needed because all three run at
      // once.
      stepTimer = oneShot(1000);
      doubleFearTimer = oneShot(1100);
      directorFearTimer = oneShot(1200);
      return;
    case dn::kSmoke:
      sceneState = kFade;
      setParticleEmitting(kSmoke, 1);
      // The smoke has four seconds to itself before the picture begins to appear.
      stepTimer = oneShot(4000);
      return;
    case dn::kBrideWalks:
      if (brideHandle) {
        animObjClear(brideHandle);
        animObjAddMovePoint(brideHandle, "walk", vec3{-305.453f, -183.182f, 0}, vec3{0, 0, 5.753f}, 1, 1, owner,
                            dn::kBrideArrived);
        animObjAddPoint(brideHandle, "static", pose::kForever, 0, 0);
        animObjStart(brideHandle);
      }
      // Told at once, without waiting for the walk to end, and also when there is no bride to
      // walk.
      tellStory(param);
      return;
    case dn::kBrideSettled:
      NinaFinish();
      tellStory(param);
      return;
    default:
      return;
  }
}

void Script_04_02_az_director::stepDone() {
  switch (sceneState) {
    case kFrights:
      frighten(rivalHandle);
      sceneState = kReport;
      // The report follows two seconds after the rival's fright, about three seconds after the
      // dialog.
      stepTimer = oneShot(2000);
      return;
    case kReport:
      tellStory(dn::kSceneStart);
      return;
    case kFade:
      if (CGameObject* self = serviceObject(owner)) {
        // A fade timer still running is killed first, so that two never advance the same progress.
        if (fadeTimer) killTimer(self, fadeTimer);
        fadeTimer = createTimer(self, 1, -1, self);
      }
      fadeProgress = 0;
      return;
    default:
      return;
  }
}

void Script_04_02_az_director::fadeStep() {
  if (sceneState != kFade) return;
  // frameTime is in milliseconds: a 20 ms frame adds 0.02 * 0.3 = 0.006, so the whole fade takes
  // about 3.3 seconds.
  fadeProgress += static_cast<float>(g_frame.frameTime) / 1000.0f * fadeSpeed;
  if (fadeProgress < 1) {
    materialSetColour(kPicture, kModulate, fadeProgress, fadeProgress, fadeProgress);
    return;
  }
  // Runs once, on the tick that reaches 1. The frightened persons go back to the static pose at
  // their final places, and the timer is stopped before the story is told.
  PersToFinal();
  for (OBJECT_HANDLE h : {doubleHandle, rivalHandle, directorHandle})
    if (h) pose::set(h, "static");
  killTimer(serviceObject(owner), fadeTimer);
  fadeTimer = 0;
  sceneState = kDone;
  materialSetColour(kPicture, kModulate, 1, 1, 1);
  tellStory(dn::kSmoke);
}

void Script_04_02_az_director::ON_TIME(int param) {
  KRO_TRACE(" Script_04_02_az_director::ON_TIME");
  if (param == 0) return;
  if (param == doubleFearTimer) {
    frighten(doubleHandle);
    doubleFearTimer = 0;
  } else if (param == directorFearTimer) {
    frighten(directorHandle);
    directorFearTimer = 0;
  } else if (param == stepTimer) {
    // Zeroed before stepDone, which may store a new timer here; clearing it afterwards would lose
    // that number and halt the scene.
    stepTimer = 0;
    stepDone();
  } else if (param == fadeTimer) {
    fadeStep();
  }
}
