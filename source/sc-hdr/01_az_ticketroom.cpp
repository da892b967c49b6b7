/*
 * Reports each click both to the game interface and to the tutorial, without any condition; the
 * focus handlers leave the cursor to the shared zone code.
 */
#include "sc-hdr/01_az_ticketroom.h"

#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

namespace {


}  // namespace

Script_01_az_ticketroom::Script_01_az_ticketroom() = default;

Script_01_az_ticketroom::~Script_01_az_ticketroom() = default;

void Script_01_az_ticketroom::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" Script_01_az_ticketroom::ON_LBUTTONUP");
  sendNotifyByName(notify::kGameInterface, notify::gi::kCounted, owner);
  // Sent whether or not a hint is showing, since no tutorial state is checked here.
  sendNotifyByName(notify::kTutorial, notify::tutorial::kNext, owner);
}

void Script_01_az_ticketroom::ON_SETFOCUS() {
  KRO_TRACE(" Script_01_az_ticketroom::ON_SETFOCUS");
  zone::focus();
}

void Script_01_az_ticketroom::ON_KILLFOCUS() {
  KRO_TRACE(" Script_01_az_ticketroom::ON_KILLFOCUS");
  zone::leave();
}
