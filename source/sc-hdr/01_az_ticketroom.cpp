#include "sc-hdr/01_az_ticketroom.h"

#include "sc-hdr/family/Zone.h"

namespace {

constexpr int kTaken = 777;
constexpr int kCloseTutorialHint = 151;

}  // namespace

Script_01_az_ticketroom::Script_01_az_ticketroom() = default;

Script_01_az_ticketroom::~Script_01_az_ticketroom() = default;

void Script_01_az_ticketroom::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" Script_01_az_ticketroom::ON_LBUTTONUP");
  sendNotifyByName("00_game_interface", kTaken, owner);
  sendNotifyByName("00_tutorial", kCloseTutorialHint, owner);
}

void Script_01_az_ticketroom::ON_SETFOCUS() {
  KRO_TRACE(" Script_01_az_ticketroom::ON_SETFOCUS");
  zone::focus();
}

void Script_01_az_ticketroom::ON_KILLFOCUS() {
  KRO_TRACE(" Script_01_az_ticketroom::ON_KILLFOCUS");
  zone::leave();
}
