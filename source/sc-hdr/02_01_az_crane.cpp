/*
 * Runs a story kept in one variable, moved on by at most one step per call of act(), to which
 * clicks, the hero's handle and a scenario cue all lead. In states 0 to 2 a call answers the game
 * interface and adds one; in state 3 it swings the arm or, with the leg, goes to 4. The arm's end
 * value comes back to ON_NOTIFY, which starts the next swing in state 4 and lets clicks through
 * again before that. The flags armBusy, legUsed and scenarioRun carry what one handler knows over
 * to the next.
 */
#include "sc-hdr/02_01_az_crane.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/CharZone.h"
#include "sc-hdr/family/Zone.h"

namespace {

const char* const kStory = "02_01_crane";
const char* const kHand = "02_01_cranehnd01";
const char* const kArm = "02_01_cranearm01";
const char* const kLeg = "02_01_leg1";
const char* const kLegRelay = "02_01_delnoga";
// What the return from the crane's close-up (room 31) hides, and the next entry shows.
const char* const kRoomWay[] = {"02_01_wp_01", "02_01_az_to02", "02_01_az_to03", "02_01_az_to04"};
constexpr int kCloseUpRoom = 31;
constexpr int kWaysBackBelow = 80;  // from this progress on the entry shows nothing again

constexpr vec3 kWalkTo{685, -125, 0};
constexpr float kWalkTurn = 90;

constexpr int kSoundWorking = 2006, kSoundLeg = 2009, kSoundSecond = 2010;
constexpr int kCommentSwing = 2030;

}  // namespace

Script_02_01_az_crane::Script_02_01_az_crane() = default;

Script_02_01_az_crane::~Script_02_01_az_crane() = default;

void Script_02_01_az_crane::workingSound() {
  // The working arm is restarted whatever room is in view, so the sound is tied to room 1 here.
  if (getVarI("cur_room") == 1) sendNotifyByName(notify::kMovies, kSoundWorking, owner);
}

void Script_02_01_az_crane::startArm() {
  // The owner is told of the end, and ON_NOTIFY recognises it by the value kept here; 0 means that
  // nothing started.
  armAnim = startLinkedAnimation(getObjectHandleByName(kArm), "02_01_cranearm01_01.skeleton", "01", 1, owner);
}

void Script_02_01_az_crane::ON_CREATE() {
  KRO_TRACE(" Script_02_01_az_crane::ON_CREATE");
  hero = getObjectHandleByName("01_guy");
  walkMesh = getObjectHandleByName("02_01_wp_01");
  const OBJECT_HANDLE leg = getObjectHandleByName(kLeg);
  if (getVarI(kStory) > 3) {
    setVisible(leg, 1);
    startLinkedAnimation(getObjectHandleByName(kHand), "02_01_cranehnd01_02.skeleton", "02", 1, 0);
    workingSound();
    startArm();
  } else {
    setVisible(leg, 0);
  }
}

void Script_02_01_az_crane::ON_SETFOCUS() {
  KRO_TRACE(" Script_02_01_az_crane::ON_SETFOCUS");
  zone::focus();
}

void Script_02_01_az_crane::ON_KILLFOCUS() {
  KRO_TRACE(" Script_02_01_az_crane::ON_KILLFOCUS");
  zone::leave();
}

void Script_02_01_az_crane::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" Script_02_01_az_crane::ON_LBUTTONUP");
  const int s = getVarI(kStory);
  const int item = getVarI("current_item");
  // A plain swing blocks clicks, but item 124 in state 3 still gets through with armBusy at 1, and
  // act() then lets that swing run on into the working loop.
  if (armBusy == 1 && !(s == 3 && item == kLegItem)) return;
  // Cleared before the answer is chosen, so only a Turn answer to this very click, made with the
  // leg, takes act() into the leg branch.
  legUsed = 0;
  int number = 0;
  const CharAnswer answer = answerOf(kCraneClicks, s, item, number);
  if (sayAnswer(answer, number, owner)) return;
  switch (answer) {
    case CharAnswer::Nothing:
    case CharAnswer::Walk:
    case CharAnswer::Comment:
    case CharAnswer::Random:
      return;
    case CharAnswer::Talk:
      zone::walkThere(hero, kWalkTo, walkMesh, vec3{0, 0, kWalkTurn}, true);
      break;
    case CharAnswer::Turn:
      if (item == kLegItem) legUsed = 1;
      zone::turnToward(hero, owner);
      break;
  }
  act();
}

void Script_02_01_az_crane::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_02_01_az_crane::ON_NOTIFY");
  if (armAnim != 0 && param == armAnim) {
    // The story may have moved while the arm swung: a swing begun in state 3 is followed by
    // another if the leg has brought state 4 meanwhile.
    if (getVarI(kStory) > 3) {
      workingSound();
      startArm();
    } else {
      armAnim = 0;
      armBusy = 0;
    }
  } else if (param == notify::room::kEnteredAt) {
    if (getVarI("prev_room") == kCloseUpRoom) {
      for (const char* name : kRoomWay) setVisible(getObjectHandleByName(name), 0);
    } else if (getVarI("game_progress") < kWaysBackBelow) {
      for (const char* name : kRoomWay) setVisible(getObjectHandleByName(name), 1);
    }
  } else if (param == notify::story::kCue4) {
    // In an earlier state act() only moves the story on, and the flag stays set until a later call
    // reaches the swing.
    scenarioRun = 1;
    act();
  } else if (hero != 0 && param == hero) {
    act();
  }
}

void Script_02_01_az_crane::act() {
  const OBJECT_HANDLE hand = getObjectHandleByName(kHand);
  switch (getVarI(kStory)) {
    case 0:
      sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
      setVarI(kStory, 1);
      startLinkedAnimation(hand, "02_01_cranehnd01_01.skeleton", "01", 1, 0);
      return;
    case 1:
      setVarI(kStory, 2);
      sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer2, owner);
      sendNotifyByName(notify::kCamMove, notify::cam::roomMove(11), owner);
      return;
    case 2:
      sendNotifyByName(notify::kMovies, kSoundSecond, owner);
      setVarI(kStory, 3);
      sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer3, owner);
      return;
    case 3:
      break;
    default:
      return;
  }
  if (legUsed) {
    legUsed = 0;
    sendNotifyByName(kLegRelay, notify::zones::kRelayReport, 0);
    setVisible(getObjectHandleByName(kLeg), 1);
    setVarI(kStory, 4);
    sendNotifyByName(notify::kMovies, kSoundLeg, owner);
    if (armBusy == 0) workingSound();
    startLinkedAnimation(hand, "02_01_cranehnd01_02.skeleton", "02", 1, 0);
    // A swing that runs goes on, and its end starts the next as the working arm's do.
    if (armBusy == 0)
      startArm();
    else
      armBusy = 0;
    return;
  }
  startLinkedAnimation(hand, "02_01_cranehnd01_01.skeleton", "01", 1, 0);
  workingSound();
  startArm();
  // A swing that did not start blocks nothing.
  armBusy = armAnim != 0 ? 1 : 0;
  // The scenario's swing is answered from ON_TIME after 500 ms and gets no comment; a click's
  // swing gets comment 2030 and no answer.
  if (scenarioRun) {
    scenarioRun = 0;
    timer = zone::timerOnce(owner, kAnswerDelayMs);
  } else {
    zone::comment(kCommentSwing, owner);
  }
}

void Script_02_01_az_crane::ON_TIME(int param) {
  KRO_TRACE(" Script_02_01_az_crane::ON_TIME");
  if (timer == 0 || param != timer) return;
  timer = 0;
  sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer4, owner);
}
