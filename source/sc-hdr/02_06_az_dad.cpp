/*
 * Plays the father's talks: each arrival of the hero gives at most one scene, chosen from two
 * story variables and the game progress, and the matching variable is moved on so that the scene
 * does not repeat. A scenario cue instead turns the hero on the spot, and a timer sends the answer
 * to it.
 */
#include "sc-hdr/02_06_az_dad.h"

#include "objects/GameObject.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Pose.h"
#include "sc-hdr/family/Zone.h"

#include <OgreSceneNode.h>

namespace {

const char* const kStep = "02_06_dad";
const char* const kLastScene = "02_06_dad2";
const char* const kIngredientList = "02_showingredients";
const char* const kPoses = "02_dad_sevil";
constexpr int kLastProgress = 80;
constexpr int kGiveProgress = 29;
constexpr float kTurnTo = 90;  // the hero's heading for the father's 153

}  // namespace

Script_02_06_az_dad::Script_02_06_az_dad() : CharZone("02_06_az_dad.sc") {}

Script_02_06_az_dad::~Script_02_06_az_dad() = default;

void Script_02_06_az_dad::ON_CREATE() {
  KRO_TRACE(" Script_02_06_az_dad::ON_CREATE");
  CharZone::ON_CREATE();
  walkMesh = getObjectHandleByName(row.walkMesh);
  pose::set(personHandle, getVarI(kLastScene) != 0 ? "sleep_stop" : "sstatic");
}

void Script_02_06_az_dad::ON_SETFOCUS() {
  KRO_TRACE(" Script_02_06_az_dad::ON_SETFOCUS");
  // The value becomes 1 with the last scene in ON_NOTIFY, and from then on the condition is false.
  zone::focusWhen(getVarI(kLastScene) != 1);
}

void Script_02_06_az_dad::afterWalk() { sendNotifyByName(kPoses, notify::room::kEnteredAt, owner); }

void Script_02_06_az_dad::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_02_06_az_dad::ON_NOTIFY");
  if (isHero(param)) {
    UpdateGuy1Pos();
    const int c = getVarI(kStep);
    const int gp = getVarI("game_progress");
    // The first talk does not look at the progress, so it precedes the others: from step 0 at
    // progress 29, one arrival gives answer 11 and step 1, the next gives answer 1 and step 2.
    if (c == 0) {
      setVarI(kStep, 1);
      tellStory(notify::gi::kAnswer11);
      sendNotifyByName(kIngredientList, notify::zones::kRelayReport, owner);
    } else if (c == 1 && gp == kGiveProgress) {
      tellStory(notify::gi::kAnswer1);
      setVarI(kStep, 2);
    } else if (gp == kLastProgress && getVarI(kLastScene) == 0) {
      setVarI(kLastScene, 1);
      tellStory(notify::gi::kAnswer2);
    }
  } else if (param == notify::story::kCue3) {
    // The hero turns where he stands: a walk to his own place with the final turn.
    CGameObject* guy = serviceObject(hero);
    if (guy && guy->node) {
      const Ogre::Vector3 here = guy->node->getPosition();
      zone::walkThere(hero, vec3{here.x, here.y, here.z}, walkMesh, vec3{0, 0, kTurnTo}, true);
    }
    // Set even when the hero has no node to turn, so that answer 3 still goes out.
    timer = zone::timerOnce(owner, kTurnAnswerMs);
  }
}

void Script_02_06_az_dad::ON_TIME(int param) {
  KRO_TRACE(" Script_02_06_az_dad::ON_TIME");
  if (timer == 0 || param != timer) return;
  timer = 0;
  tellStory(notify::gi::kAnswer3);
}
