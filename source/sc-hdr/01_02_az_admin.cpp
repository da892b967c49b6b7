/*
 * Runs a character whose visibility, idle animation and talks follow game_progress. Talking to him
 * moves the story from 1 to 2 or from 21 to 22. A separate exchange sends him walking off on
 * kAnswer1, and kAnswer2, handed to that walk, then sets progress 6.
 */
#include "sc-hdr/01_02_az_admin.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

namespace {

constexpr Place kAdminPlace{217, -17, 0, -170};
constexpr float kWalkAwayX = 230, kWalkAwayY = -285;  // where the administrator walks off to
constexpr float kHeroAwayX = 150, kHeroAwayY = -285;  // where the hero steps aside
constexpr int kAllowUp = 7;  // from here on the administrator waits upstairs

}  // namespace

Script_01_02_az_admin::Script_01_02_az_admin() : CharZone("01_02_az_admin.sc") {}

Script_01_02_az_admin::~Script_01_02_az_admin() = default;

void Script_01_02_az_admin::ON_CREATE() {
  KRO_TRACE(" Script_01_02_az_admin::ON_CREATE");
  CharZone::ON_CREATE();
  StartAnimCycle();
  // Starts hidden; the kEntered notification decides through showAll whether he appears.
  if (personHandle) setVisible(personHandle, 0);
  UpdateAdminPos();
}

void Script_01_02_az_admin::StartAnimCycle() {
  KRO_TRACE(" Script_01_02_az_admin::StartAnimCycle");
  if (getVarI("game_progress") == 6)
    startIdle(kAdminIdleAtSix, true);
  else
    startIdle({{"static", -1}}, false);
}

void Script_01_02_az_admin::UpdateAdminPos() {
  KRO_TRACE(" Script_01_02_az_admin::UpdateAdminPos");
  placePerson(kAdminPlace);
}

void Script_01_02_az_admin::afterTalk() { sendNotifyByName(notify::kTutorial, notify::tutorial::kNext, owner); }

void Script_01_02_az_admin::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_01_02_az_admin::ON_NOTIFY");
  if (isHero(param)) {
    UpdateGuy1Pos();
    // Read once for both tests below, so a talk moves the story by one step at most. The story is
    // told in either case, after the change.
    const int gp = getVarI("game_progress");
    if (gp == 1) setVarI("game_progress", 2);
    if (gp == 21) setVarI("game_progress", 22);
    tellStory(notify::gi::kCounted);
    return;
  }
  // The handlers are tried in order, and the first that takes the notification ends it; the switch
  // sees only what is left.
  if (restartIdle(param)) return;
  if (takeProgress(param)) {
    if (param == 1101) setVisible(getObjectHandleByName("01_01_az_to02"), 1);
    return;
  }
  switch (param) {
    case notify::room::kEntered: {
      // Tests for progress 7 exactly. While he is away his position is left untouched.
      const bool away = getVarI("game_progress") == kAllowUp;
      showAll(!away);
      if (!away) UpdateAdminPos();
      return;
    }
    case notify::gi::kAnswer1:
      if (personHandle && zone::animatable(personHandle)) {
        // The running idle has to be cleared first, so that the points added next make up the
        // whole animation: the walk, then standing still.
        animObjClear(personHandle);
        animObjAddMovePoint(personHandle, "walk", vec3{kWalkAwayX, kWalkAwayY, 0}, vec3{0, 0, 0}, 1, 1, owner,
                            notify::gi::kAnswer2);
        animObjAddPoint(personHandle, "static", -1, 0, 0);
        animObjStart(personHandle);
      }
      // Independent of the administrator: the hero steps aside even if there is no person to
      // animate.
      if (hero)
        zone::walkThere(hero, vec3{kHeroAwayX, kHeroAwayY, 0}, getObjectHandleByName(row.walkMesh), vec3{0, 0, 0},
                        true);
      return;
    case notify::gi::kAnswer2:
      tellStory(notify::gi::kAnswer1);
      setVarI("game_progress", 6);
      return;
    default:
      return;
  }
}
