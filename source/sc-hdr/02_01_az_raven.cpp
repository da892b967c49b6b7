/*
 * Moves the raven through states 0, 1 and 2 on scenario cues, while act() only sends the answer
 * that fits the state. The wake-up, the flight and the gear's fall each keep a value in a member
 * while they run and report to the game interface when they are over. ON_NOTIFY tests idleAnim
 * before flyAnim, and both can hold the same value, so idleAnim has to be 0 before a flight
 * starts. A flight or fall that does not start is finished at once by the method that handles its
 * normal end.
 */
#include "sc-hdr/02_01_az_raven.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/CharZone.h"
#include "sc-hdr/family/Zone.h"

namespace {

const char* const kStory = "02_01_raven";
const char* const kGear = "02_01_rgear";
const char* const kHeadBone = "voron_Bip01_Head";
const char* const kBusi = "02_28_busi";
const char* const kGearFall = "02_28_rgear_anim";
const char* const kBusiRelay = "02_01_delbusi";
const char* const kWalkMeshName = "02_01_wp_01";
constexpr int kBusiItem = 120;

constexpr vec3 kWalkTo{-90, -920, -167};
constexpr float kWalkTurn = 180;
constexpr vec3 kGearLanding{-161.257f, -1205.148f, -179.139f};

constexpr int kSoundWake = 2007, kSoundFlight = 2008;

}  // namespace

Script_02_01_az_raven::Script_02_01_az_raven() = default;

Script_02_01_az_raven::~Script_02_01_az_raven() = default;

void Script_02_01_az_raven::ON_CREATE() {
  KRO_TRACE(" Script_02_01_az_raven::ON_CREATE");
  hero = getObjectHandleByName("01_guy");
  raven = getObjectHandleByName("02_01_raven");
  attachObjToBone(getObjectHandleByName(kGear), raven, kHeadBone, 0);
  flyAnim = 0;
  gearAnim = 0;
  setVisible(getObjectHandleByName(kBusi), 0);
  setVisible(getObjectHandleByName(kGearFall), 0);
  const int r = getVarI(kStory);
  if (r == 1) {
    startIdle(false);
  } else if (r == 2) {
    setVisible(raven, 0);
    setVisible(owner, 0);
  }
}

void Script_02_01_az_raven::ON_SETFOCUS() {
  KRO_TRACE(" Script_02_01_az_raven::ON_SETFOCUS");
  zone::focus();
}

void Script_02_01_az_raven::ON_KILLFOCUS() {
  KRO_TRACE(" Script_02_01_az_raven::ON_KILLFOCUS");
  zone::leave();
}

void Script_02_01_az_raven::startIdle(bool fidget) {
  idleAnim = fidget ? startLinkedAnimation(raven, "02_01_raven_04.skeleton", "04", 1, owner)
                    : startLinkedAnimation(raven, "02_01_raven_02.skeleton", "02", 1, owner);
  lastWasFidget = fidget ? 1 : 0;
}

void Script_02_01_az_raven::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" Script_02_01_az_raven::ON_LBUTTONUP");
  const int item = getVarI("current_item");
  int number = 0;
  const CharAnswer answer = answerOf(kRavenClicks, getVarI(kStory), item, number);
  if (sayAnswer(answer, number, owner) || answer != CharAnswer::Talk) return;
  zone::walkThere(hero, kWalkTo, getObjectHandleByName(kWalkMeshName), vec3{0, 0, kWalkTurn}, true);
  act();
  // Tests the item read at the click, not what is current after act().
  if (item == kBusiItem) sendNotifyByName(kBusiRelay, notify::zones::kRelayReport, 0);
}

// State 2 matches neither branch, so the hero's handle coming in after the flight has begun sends
// nothing.
void Script_02_01_az_raven::act() {
  const int r = getVarI(kStory);
  if (r == 0)
    sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
  else if (r == 1)
    sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer3, owner);
}

void Script_02_01_az_raven::ON_NOTIFY(int param, OBJECT_HANDLE) {
  KRO_TRACE(" Script_02_01_az_raven::ON_NOTIFY");
  if (idleAnim != 0 && param == idleAnim) {
    // Two fidgets never follow each other: after one, the random value is not even drawn.
    // Otherwise a remainder below 60 repeats the idle and the rest give the fidget, so 59 idles
    // and 60 fidgets. In any state but 1 no new idle starts and the loop ends.
    if (getVarI(kStory) == 1) startIdle(lastWasFidget != 1 && randomValue() % 100 >= kIdleChancePercent);
  } else if (hero != 0 && param == hero) {
    act();
  } else if (param == notify::story::kCue2) {
    sendNotifyByName(notify::kMovies, kSoundWake, owner);
    setVarI(kStory, 1);
    // The end value is not kept, so the end of this animation does not start the idle; ON_TIME
    // does, 7000 ms after the cue.
    startLinkedAnimation(raven, "02_01_raven_01.skeleton", "01", 1, owner);
    timer = zone::timerOnce(owner, kWakeMs);
  } else if (param == notify::story::kCue4) {
    // Has to come before the flight: with the idle's value still held, the flight's end would
    // enter the first branch and flightOver() would not run.
    idleAnim = 0;
    setVarI(kStory, 2);
    sendNotifyByName(notify::kMovies, kSoundFlight, owner);
    setObjPosition(raven, vec3{0, 0, 0});
    setObjRotation(raven, vec3{0, 0, 0});
    flyAnim = startLinkedAnimation(raven, "02_01_raven_03.skeleton", "03", 1, owner);
    const OBJECT_HANDLE gear = getObjectHandleByName(kGear);
    attachObjToBone(gear, raven, nullptr, 0);
    setVisible(gear, 0);
    const OBJECT_HANDLE busi = getObjectHandleByName(kBusi);
    setVisible(busi, 1);
    startLinkedAnimation(busi, "02_28_busi_03.skeleton", "03", 1, 0);
    // The scenario's cut scene waits for the flight's end: one that never started ends now.
    if (flyAnim == 0) {
      printLog("\nWARNING: 02_01_az_raven: the flight \"03\" did not start, it ends at once");
      // Stands after the lines that show 02_28_busi because flightOver() hides it; called earlier,
      // it would leave that object visible.
      flightOver();
    }
  } else if (flyAnim != 0 && param == flyAnim) {
    flightOver();
  } else if (param == notify::story::kCue5) {
    const OBJECT_HANDLE fall = getObjectHandleByName(kGearFall);
    setVisible(fall, 1);
    gearAnim = startLinkedAnimation(fall, "02_28_rgear_anim_01.skeleton", "01", 1, owner);
    setVisible(getObjectHandleByName("02_28_bk"), 0);
    setVisible(getObjectHandleByName("02_28_bk_svet"), 0);
    if (gearAnim == 0) {
      printLog("\nWARNING: 02_01_az_raven: the gear's fall \"01\" did not start, it lands at once");
      gearLanded();
    }
  } else if (gearAnim != 0 && param == gearAnim) {
    gearLanded();
  }
}

void Script_02_01_az_raven::flightOver() {
  setVisible(raven, 0);
  setVisible(getObjectHandleByName(kBusi), 0);
  sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer4, owner);
  flyAnim = 0;
}

void Script_02_01_az_raven::gearLanded() {
  setObjPosition(getObjectHandleByName(kGear), kGearLanding);
  // Goes to the gear's own script, a relay, which turns it into a message to the game interface.
  sendNotifyByName(kGear, notify::zones::kRelayTaken, 0);
  setVisible(owner, 0);
  setVisible(getObjectHandleByName(kGearFall), 0);
  sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer5, owner);
  gearAnim = 0;
}

void Script_02_01_az_raven::ON_TIME(int) {
  KRO_TRACE(" Script_02_01_az_raven::ON_TIME");
  // The parameter is not compared: while timer is set, any timer message ends the wait. Clearing
  // it lets later messages pass without starting the idle or sending answer 2 again.
  if (timer == 0) return;
  timer = 0;
  startIdle(false);
  sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer2, owner);
}
