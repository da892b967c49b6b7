#include "sc-hdr/family/PassageZone.h"

#include "objects/GameObject.h"
#include "sc-hdr/family/Loc1Zone.h"

namespace {

constexpr int kRoomMove = 80001;  // + room × 100: camera 01 of that room
constexpr int kChestKey = 102;
constexpr int kChestOpens = 1017;  // the key turning, on "00_movies"
constexpr int kChestRattles = 1002;
constexpr int kChestComment = 1017;
constexpr int kCounted = 777;
constexpr int kTutorialNext = 151;

bool within(int v, int low, int high) { return v >= low && v <= high; }

}  // namespace

PassageZone::PassageZone(const char* script) : targetRoom(passageRow(script).room), row(passageRow(script)) {}

void PassageZone::ON_CREATE() {
  KRO_TRACE(" PassageZone::ON_CREATE");
  hero = getObjectHandleByName("01_guy");
  walkMesh = getObjectHandleByName(row.walkMesh);
  if (row.guard == PassageGuard::Chest && getVarI("01_02_opened") == 0)
    setVisible(getObjectHandleByName("01_02_chest"), 0);
}

bool PassageZone::inert() const {
  return row.guard == PassageGuard::Stairs && within(getVarI("game_progress"), 22, 25);
}

void PassageZone::ON_SETFOCUS() {
  KRO_TRACE(" PassageZone::ON_SETFOCUS");
  if (!inert()) loc1::focus();
}

void PassageZone::ON_KILLFOCUS() {
  KRO_TRACE(" PassageZone::ON_KILLFOCUS");
  if (!inert()) loc1::leave();
}

bool PassageZone::shut(int gp, int item) {
  switch (row.guard) {
    case PassageGuard::Open:
      return false;
    case PassageGuard::BackDoor: {
      const int item118 = getVarI("item118");
      if (item118 == 0 && within(gp, 22, 24)) {
        loc1::comment(1018, owner);
        return true;
      }
      if (item118 != 0 && within(gp, 22, 23)) {
        loc1::comment(1019, owner);
        return true;
      }
      return false;
    }
    case PassageGuard::Chest:
      if (getVarI("01_02_opened") == 1) return false;
      if (item == kChestKey) {
        sendNotifyByName("00_movies", kChestOpens, owner);
        return false;
      }
      if (item != 0) {
        loc1::randomComment(owner);
      } else {
        sendNotifyByName("00_movies", kChestRattles, owner);
        loc1::comment(kChestComment, owner);
        sendNotifyByName("00_tutorial", kTutorialNext, owner);
      }
      return true;
    case PassageGuard::Office:
      if (gp > 21) return false;
      if (gp == 20) {
        loc1::comment(1012, owner);
      } else if (gp == 21) {
        loc1::comment(1014, owner);
      } else {
        loc1::comment(1013, owner);
        sendNotifyByName("00_tutorial", kTutorialNext, owner);
      }
      return true;
    case PassageGuard::Stairs:
      if (gp > 5) return false;
      loc1::comment(1006, owner);
      sendNotifyByName("00_tutorial", kTutorialNext, owner);
      return true;
  }
  return false;
}

void PassageZone::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" PassageZone::ON_LBUTTONUP");
  if (inert()) return;
  const int gp = getVarI("game_progress");
  targetRoom = row.room;
  if (shut(gp, getVarI("current_item"))) return;
  loc1::walkThere(hero, vec3{row.x, row.y, row.z}, walkMesh, vec3{0, 0, row.turn}, true);
  if (row.guard == PassageGuard::BackDoor) {
    if (gp == 24) {
      targetRoom = 19;
      sendNotifyByName("00_game_interface", kTutorialNext, owner);
    } else if (gp == 45) {
      targetRoom = 20;
    }
  }
  // The move is handled at once: the fade has begun before the tutorial hears anything.
  if (row.heroNotify)
    ON_NOTIFY(hero);
  else
    arrive();
  if (row.tutorial) sendNotifyByName("00_tutorial", row.tutorial, owner);
}

void PassageZone::ON_NOTIFY(int param) {
  KRO_TRACE(" PassageZone::ON_NOTIFY");
  // The camera manager's answer at full black carries the camera number: nothing to do.
  if (row.heroNotify && param == hero) arrive();
}

void PassageZone::arrive() {
  if (row.guard == PassageGuard::Chest) {
    setVarI("01_02_opened", 1);
    setVisible(getObjectHandleByName("01_02_chest"), 1);
    sendNotifyByName("00_game_interface", kCounted, owner);
  }
  sendNotifyByName("01_cam_move", kRoomMove + targetRoom * 100, owner);
  if (row.reached) setVarI(row.reached, 1);
}
