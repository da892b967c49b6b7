/*
 * Sorts a click on the book by whether the coins are paid. Above progress 61 it tells the game
 * interface; before that, coins used in room 2 are handed to the counter's script, which answers
 * for them.
 */
#include "sc-hdr/05_02_az_psybook.h"

#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

namespace {

constexpr int kCoinsPaidAbove = 61;
constexpr int kCoins = 147;
constexpr int kCounterRoom = 2;
constexpr int kComment = 5003;

}  // namespace

Script_05_02_az_psybook::Script_05_02_az_psybook() = default;

Script_05_02_az_psybook::~Script_05_02_az_psybook() = default;

void Script_05_02_az_psybook::ON_LBUTTONUP() {
  KRO_TRACE(" Script_05_02_az_psybook::ON_LBUTTONUP");
  if (getVarI("game_progress") > kCoinsPaidAbove) {
    sendNotifyByName(notify::kGameInterface, notify::gi::kCounted, owner);
  } else if (getVarI("current_item") == kCoins && getVarI("cur_room") == kCounterRoom) {
    sendNotifyByName("05_02_az_prilavok", notify::zones45::kUsedNextDoor, owner);
  } else {
    // Also reached with the coins in hand when the current room is not 2.
    zone::comment(kComment, owner);
    sendNotifyByName("05_showcoins", notify::zones::kRelayReport, owner);
  }
}

void Script_05_02_az_psybook::ON_SETFOCUS() {
  KRO_TRACE(" Script_05_02_az_psybook::ON_SETFOCUS");
  zone::focusWhen(true);
}

void Script_05_02_az_psybook::ON_KILLFOCUS() {
  KRO_TRACE(" Script_05_02_az_psybook::ON_KILLFOCUS");
  zone::leave();
}
