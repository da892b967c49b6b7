#include "sc-hdr/05_02_az_adv.h"

#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

namespace {

constexpr int kAt = 61;
constexpr const char* kUsed = "05_02_az_adv";

}  // namespace

Script_05_02_az_adv::Script_05_02_az_adv() = default;

Script_05_02_az_adv::~Script_05_02_az_adv() = default;

void Script_05_02_az_adv::ON_CREATE() {
  KRO_TRACE(" Script_05_02_az_adv::ON_CREATE");
  if (getVarI(kUsed) == 1) setVisible(owner, 0);
}

void Script_05_02_az_adv::ON_LBUTTONUP() {
  KRO_TRACE(" Script_05_02_az_adv::ON_LBUTTONUP");
  if (getVarI("game_progress") != kAt || getVarI("current_item") != 0 || getVarI(kUsed) != 0) return;
  setVisible(owner, 0);
  setVarI(kUsed, 1);
  sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
}

void Script_05_02_az_adv::ON_SETFOCUS() {
  KRO_TRACE(" Script_05_02_az_adv::ON_SETFOCUS");
  zone::focusWhen(getVarI("game_progress") == kAt);
}

void Script_05_02_az_adv::ON_KILLFOCUS() {
  KRO_TRACE(" Script_05_02_az_adv::ON_KILLFOCUS");
  zone::leave();
}
