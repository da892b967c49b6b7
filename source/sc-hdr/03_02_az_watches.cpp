/*
 * Carries the clock's part of the story from step 10 to step 12. A cue sends the hero to the
 * clock, and his arrival runs action, which answers the scenario and moves the step to 11. Clicks
 * with the two parts then go to placePart, and the second part starts another walk, whose arrival
 * opens room 6 and sets step 12. One variable per part records what is on the clock, so that
 * ON_CREATE can show it again and placePart can tell when both are in.
 */
#include "sc-hdr/03_02_az_watches.h"

#include "objects/Hero.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"
#include "sc-hdr/tables/ClockReveal.h"

namespace {

constexpr int kStartProgress = 10, kPartsProgress = 11, kPuzzleProgress = 12;
constexpr int kHands = 108, kNumbers = 109;
constexpr int kPuzzleRoom = 6;
constexpr int kSoundPart = 3012;
constexpr int kAnswerDelayMs = 100;
const char* const kHandsObject = "03_02_watches_arrows";  // also the variable of the hands
const char* const kNumbersObject = "03_02_watches";
const char* const kNumbersVar = "03_02_watches_numbers";
const char* const kRemark = "03_02_watchescmt";  // the relay and its variable
const char* const kWalkMesh = "03_02_wp_01";

}  // namespace

Script_03_02_az_watches::Script_03_02_az_watches() = default;

Script_03_02_az_watches::~Script_03_02_az_watches() = default;

void Script_03_02_az_watches::ON_CREATE() {
  KRO_TRACE(" Script_03_02_az_watches::ON_CREATE");
  CHero* h = zone::hero(0);
  hero = h ? h->handle : 0;
  clock = getObjectHandleByName(kNumbersObject);
  // Raises the step but never lowers it, so a script created at step 11 or 12 keeps the story
  // where it is.
  if (getVarI("game_progress") < kStartProgress) setVarI("game_progress", kStartProgress);
  setVisible(clock, getVarI(kNumbersVar) == 1 ? 1 : 0);
  setVisible(getObjectHandleByName(kHandsObject), getVarI(kHandsObject) == 1 ? 1 : 0);
}

void Script_03_02_az_watches::ON_SETFOCUS() {
  KRO_TRACE(" Script_03_02_az_watches::ON_SETFOCUS");
  zone::focusWhen(getVarI("game_progress") < kPuzzleProgress);
}

void Script_03_02_az_watches::ON_KILLFOCUS() {
  KRO_TRACE(" Script_03_02_az_watches::ON_KILLFOCUS");
  zone::leave();
}

// The caller names the other part's variable, so either order works. With the hands first, the
// numbers are still unset and the hero only turns to the clock; the numbers then find the hands at
// 1 and start the walk.
void Script_03_02_az_watches::placePart(const char* relay, const char* object, const char* variable,
                                        const char* other) {
  sendNotifyByName(relay, notify::zones::kRelayReport, owner);
  setVisible(getObjectHandleByName(object), 1);
  setVarI(variable, 1);
  sendNotifyByName(notify::kMovies, kSoundPart, owner);
  if (getVarI(other) == 1) {
    zone::walkThere(hero, vec3{-500, -1245, 0}, getObjectHandleByName(kWalkMesh), vec3{0, 0, 30}, true, owner);
  } else {
    zone::turnToward(hero, getObjectHandleByName("03_02_az_watches"));
  }
}

void Script_03_02_az_watches::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" Script_03_02_az_watches::ON_LBUTTONUP");
  const int g = getVarI("game_progress");
  const int item = getVarI("current_item");
  if (item == 0) {
    // Outside step 11 an empty hand gets no reaction, while an item gets a random comment.
    if (g != kPartsProgress) return;
    sendNotifyByName(kRemark, notify::zones::kRelayReport, 0);
    setVarI(kRemark, 1);
  } else if (g != kPartsProgress) {
    zone::randomComment(owner);
  } else if (item == kHands) {
    placePart("03_delarrows", kHandsObject, kHandsObject, kNumbersVar);
  } else if (item == kNumbers) {
    placePart("03_delnumbers", kNumbersObject, kNumbersVar, kHandsObject);
  } else {
    zone::randomComment(owner);
  }
}

// The step tells the arrivals apart. It is read once into g, so the change from 10 to 11 does not
// run the second branch in the same call.
void Script_03_02_az_watches::action() {
  const int g = getVarI("game_progress");
  if (g == kStartProgress) {
    sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer2, owner);
    setVarI("game_progress", kPartsProgress);
  } else if (g == kPartsProgress) {
    sendNotifyByName(notify::kCamMove, notify::cam::roomMove(kPuzzleRoom), owner);
    setVarI("game_progress", kPuzzleProgress);
  }
}

void Script_03_02_az_watches::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_03_02_az_watches::ON_NOTIFY");
  // The test for 0 keeps a missing hero from matching a notification whose parameter is 0.
  if (hero != 0 && p == hero) {
    action();
  } else if (p == notify::room::kEnteredAt) {
    const int g = getVarI("game_progress");
    // Entry is answered at steps 10 and 12, with different answers; at step 11 the scenario hears
    // nothing from here.
    if (g == kStartProgress) sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
    if (g == kPuzzleProgress) sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer3, owner);
  } else if (p == notify::story::kCue2) {
    // When the walk returns false, action() runs at once in place of the arrival, so the story
    // does not wait for a notification.
    if (!zone::walkAwaited(hero, vec3{-670, -900, 0}, getObjectHandleByName(kWalkMesh), vec3{0, 0, 0}, false, owner))
      action();
  } else if (p == notify::story::kCue4) {
    for (std::size_t i = 0; i < kClockRevealCount; ++i) setVisible(getObjectHandleByName(kClockReveal[i]), 1);
  } else if (p == notify::story::kCue5) {
    CGameObject* self = serviceObject(owner);
    timer = createTimer(self, kAnswerDelayMs, 1, self);
  }
}

void Script_03_02_az_watches::ON_TIME(int id) {
  KRO_TRACE(" Script_03_02_az_watches::ON_TIME");
  if (id == 0 || id != timer) return;
  // Cleared before the answer goes out, so a further tick with the same id is ignored.
  timer = 0;
  sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer5, owner);
}
