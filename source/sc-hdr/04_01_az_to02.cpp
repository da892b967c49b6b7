/*
 * Guards a passage by story progress: shut decides whether the way is closed and gives the hero's
 * reaction. The first cue at progress 46 walks him there without a click, and arrivalPending makes
 * arrive answer that walk only.
 */
#include "sc-hdr/04_01_az_to02.h"

#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

namespace {

constexpr int kSendsToWatchman = 40;   // the hero goes to talk to the watchman instead
constexpr int kAskedTheWatchman = 45;  // the watchman still keeps him back
constexpr int kLetThrough = 46;        // from here on the way is free
constexpr int kNotYet = 4048;

}  // namespace

Script_04_01_az_to02::Script_04_01_az_to02() : PassageZone("04_01_az_to02.sc") {}

Script_04_01_az_to02::~Script_04_01_az_to02() = default;

void Script_04_01_az_to02::ON_LBUTTONUP(vec3 pos) {
  KRO_TRACE(" Script_04_01_az_to02::ON_LBUTTONUP");
  printLog("\n GAME PROGRESS = %d", getVarI("game_progress"));
  PassageZone::ON_LBUTTONUP(pos);
}

bool Script_04_01_az_to02::shut(int progress, int item) {
  // An item in hand keeps the way shut at any progress. Without one, 40 passes the click to the
  // watchman, 45 gives a comment, and another value below 46, such as 43, shuts it silently.
  if (progress >= kLetThrough && item == 0) return false;
  if (item != 0)
    zone::randomComment(owner);
  else if (progress == kSendsToWatchman)
    sendNotifyByName("04_01_az_watchman", notify::zones45::kClickAsPlayer, owner);
  else if (progress == kAskedTheWatchman)
    zone::comment(kNotYet, owner);
  return true;
}

void Script_04_01_az_to02::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_04_01_az_to02::ON_NOTIFY");
  if (param == notify::story::kCue1 && getVarI("game_progress") == kLetThrough) {
    arrivalPending = 1;
    walkThenArrive(vec3{row.x, row.y, row.z}, row.turn);
    return;
  }
  PassageZone::ON_NOTIFY(param);
}

void Script_04_01_az_to02::arrive() {
  PassageZone::arrive();
  if (arrivalPending != 1) return;
  // Cleared so that a later ordinary arrival sends no answer.
  arrivalPending = 0;
  sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
}
