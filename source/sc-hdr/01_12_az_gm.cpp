/*
 * Takes two items in either order, then runs a timed scene with a turning object. A click leads to
 * place, which records the item and, once both are down, walks the hero over and calls ON_NOTIFY
 * with his handle; that ends in arrive. Notifications switch the machine on and start the scene,
 * and tick and arrive then carry sceneState from 1 to 4. As arrive needs activeFlag, 151 must come
 * before 152, or the scene stays in state 2.
 */
#include "sc-hdr/01_12_az_gm.h"

#include "objects/Hero.h"
#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"

namespace {
constexpr int kDisks = 105;
constexpr int kCrystals = 106;
constexpr int kRelayed = 100;
constexpr int kPlacedSound = 1018;
constexpr int kEmptyHandsComment = 1008;
constexpr int kEnable = 151;
constexpr int kCutScene = 152;
constexpr int kOpenLocation3 = 153;
constexpr int kLoadLocation3 = 1003;
constexpr float kTurnSpeed = 90.0f;  // degrees a second
}  // namespace

Script_01_12_az_gm::Script_01_12_az_gm() = default;

Script_01_12_az_gm::~Script_01_12_az_gm() = default;

void Script_01_12_az_gm::ON_CREATE() {
  KRO_TRACE(" Script_01_12_az_gm::ON_CREATE");
  // What is visible is worked out from the stored variables, so an item placed earlier shows again
  // when the script is created anew.
  if (getVarI("game_progress") >= 20) setVisible(getObjectHandleByName("01_12_az_gm"), 0);
  if (getVarI("01_12_az_gm_disks") == 0) setVisible(getObjectHandleByName("01_12_diskrot"), 0);
  if (getVarI("01_12_az_gm_crystals") == 0) setVisible(getObjectHandleByName("01_12_gmlight"), 0);
  hero = getObjectHandleByName("01_guy");
  diskRotHandle = getObjectHandleByName("01_12_diskrot");
  diskRot = vec3{0, 0, 0};
}

void Script_01_12_az_gm::ON_SETFOCUS() {
  KRO_TRACE(" Script_01_12_az_gm::ON_SETFOCUS");
  zone::focus();
}

void Script_01_12_az_gm::ON_KILLFOCUS() {
  KRO_TRACE(" Script_01_12_az_gm::ON_KILLFOCUS");
  zone::leave();
}

void Script_01_12_az_gm::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" Script_01_12_az_gm::ON_LBUTTONUP");
  const int item = getVarI("current_item");
  // Tested before activeFlag, so empty hands at progress 7 get their comment even while the
  // machine is off.
  if (item == 0 && getVarI("game_progress") == 7) {
    zone::comment(kEmptyHandsComment, owner);
    return;
  }
  if (activeFlag == 0) return;
  if (item == kDisks)
    place("01_12_diskrot", "01_12_az_gm_disks", "01_12_deldisks", "01_12_az_gm_crystals");
  else if (item == kCrystals)
    place("01_12_gmlight", "01_12_az_gm_crystals", "01_12_delcrystals", "01_12_az_gm_disks");
  else if (item != 0)
    zone::randomComment(owner);
}

// The item's own variable is set before the other is read. With the disks first, the crystals
// still read 0 and the hero only turns; when the crystals follow, the disks read 1 and he walks
// over.
void Script_01_12_az_gm::place(const char* shown, const char* variable, const char* relay, const char* other) {
  setVisible(getObjectHandleByName(shown), 1);
  setVarI(variable, 1);
  sendNotifyByName(relay, kRelayed, owner);
  sendNotifyByName(notify::kMovies, kPlacedSound, owner);
  if (getVarI(other) == 1) {
    zone::walkThere(hero, vec3{-220, 50, 0}, getObjectHandleByName("01_12_wp_01"), vec3{0, 0, 90}, true);
    ON_NOTIFY(hero);
  } else {
    zone::turnToward(hero, diskRotHandle);
  }
}

void Script_01_12_az_gm::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_01_12_az_gm::ON_NOTIFY");
  if (param == kEnable) {
    activeFlag = 1;
  } else if (param == kCutScene) {
    sceneState = 1;
    timer.start(owner);
  } else if (param == kOpenLocation3) {
    sendNotifyByName(notify::kLoader, kLoadLocation3, 0);
  } else if (param == hero) {
    arrive();
  }
}

// The meaning depends on sceneState: at 0 the story is told if both item variables are 1, at 2 the
// closing delay begins. In the other states nothing happens.
void Script_01_12_az_gm::arrive() {
  if (activeFlag != 1) return;
  if (sceneState == 0) {
    if (getVarI("item105") == 1 && getVarI("item106") == 1)
      sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
  } else if (sceneState == 2) {
    sceneState = 3;
  }
}

void Script_01_12_az_gm::ON_TIME(int) {
  KRO_TRACE(" Script_01_12_az_gm::ON_TIME");
  tick(zone::FrameTimer::step());
}

void Script_01_12_az_gm::tick(float seconds) {
  // Outside room 12 both delays and the turning stand still, and the scene resumes where it
  // stopped.
  if (getVarI("cur_room") != 12) return;
  // The copy keeps the turning back until the tick after the hero is placed, while the closing
  // delay below reads the live state and may begin in the same tick.
  const int state = sceneState;
  if (state == 1) {
    startDelay -= seconds;
    if (startDelay <= 0) {
      // Without a hero object the placing is skipped and the scene still goes on.
      if (CHero* h = zone::hero(hero)) h->place(Ogre::Vector3(-220, -190, 0), Ogre::Vector3(0, 0, 90));
      sceneState = 2;
      arrive();
    }
  }
  // State 4 is included, so the disks keep turning after the report.
  if (state >= 2) {
    // Half a second turns the disks by -45 degrees; the wrap makes -361 into -1, so the angle
    // stays bounded.
    diskRot.y -= kTurnSpeed * seconds;
    while (diskRot.y < -360.0f) diskRot.y += 360.0f;
    setObjRotation(diskRotHandle, diskRot);
  }
  if (sceneState == 3) {
    endDelay -= seconds;
    if (endDelay <= 0) {
      sceneState = 4;
      sendNotifyByName(notify::kGameInterface, kCutScene, owner);
    }
  }
}
