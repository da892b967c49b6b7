/*
 * Takes the coins and plays their flight before the story moves on. A click with the coins sends
 * kAnswer1; a later cue starts the flight and keeps its end value in `coinsEnd`. When that value
 * comes back as a notification, coinsFlown() sets progress 62 and sends kAnswer2.
 */
#include "sc-hdr/05_02_az_prilavok.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"

namespace {

constexpr int kAt = 61;
constexpr int kCoins = 147;
constexpr int kCoinsSound = 5016;
constexpr int kAfterCoins = 62;

}  // namespace

Script_05_02_az_prilavok::Script_05_02_az_prilavok() = default;

Script_05_02_az_prilavok::~Script_05_02_az_prilavok() = default;

void Script_05_02_az_prilavok::ON_LBUTTONUP() {
  KRO_TRACE(" Script_05_02_az_prilavok::ON_LBUTTONUP");
  if (getVarI("game_progress") == kAt && getVarI("current_item") == kCoins)
    sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
}

void Script_05_02_az_prilavok::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_05_02_az_prilavok::ON_NOTIFY");
  // 0 means no flight is running, so a notification of 0 must not count as its end.
  if (coinsEnd != 0 && param == coinsEnd) {
    coinsFlown();
    return;
  }
  // The book's zone has already checked the item and the room, so neither is tested here.
  if (param == notify::zones45::kUsedNextDoor) {
    sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
  } else if (param == notify::story::kCue2) {
    coinsEnd =
        startLinkedAnimation(getObjectHandleByName("05_02_coinsfly"), "05_02_coinsfly_01.skeleton", "01", 1, owner);
    sendNotifyByName(notify::kMovies, kCoinsSound, owner);
    // Without the flight the scene that waits for its end would wait for ever.
    if (coinsEnd == 0) {
      printLog("\nWARNING: 05_02_az_prilavok: the coins' flight did not start, the story goes on without it");
      coinsFlown();
    }
  }
}

void Script_05_02_az_prilavok::coinsFlown() {
  coinsEnd = 0;
  setVarI("game_progress", kAfterCoins);
  sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer2, owner);
}
