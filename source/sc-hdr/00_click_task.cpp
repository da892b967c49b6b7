/*
 * Turns pointer focus into the zone cursor and a left click into a kCounted notify that carries
 * this object as its sender.
 */
#include "sc-hdr/00_click_task.h"

#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

namespace {


}  // namespace

Script_00_click_task::Script_00_click_task() = default;

Script_00_click_task::~Script_00_click_task() = default;

void Script_00_click_task::ON_SETFOCUS() {
  KRO_TRACE(" Script_00_click_task::ON_SETFOCUS");
  // The zone cursor only while the task targets sparkle.
  if (getVarI("az_sparkle") != 0) zone::hintFocus(owner);
}

void Script_00_click_task::ON_KILLFOCUS() {
  KRO_TRACE(" Script_00_click_task::ON_KILLFOCUS");
  // Not tied to az_sparkle, so a cursor set earlier is still withdrawn if the variable drops to
  // zero meanwhile.
  zone::hintLeave(owner);
}

void Script_00_click_task::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" Script_00_click_task::ON_LBUTTONUP");
  sendNotifyByName(notify::kGameInterface, notify::gi::kCounted, owner);
}
