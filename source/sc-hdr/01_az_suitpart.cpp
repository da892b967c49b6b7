/*
 * Handles a click zone whose answer depends on the story's progress, read afresh at each click;
 * the focus handlers only pass the cursor's coming and going to the shared zone code.
 */
#include "sc-hdr/01_az_suitpart.h"

#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

namespace {

constexpr int kCountsFrom = 44;  // "game_progress"
constexpr int kTooEarly = 1028;

}  // namespace

Script_01_az_suitpart::Script_01_az_suitpart() = default;

Script_01_az_suitpart::~Script_01_az_suitpart() = default;

void Script_01_az_suitpart::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" Script_01_az_suitpart::ON_LBUTTONUP");
  // At 43 the click still brings comment 1028; from 44 on it sends 777.
  if (getVarI("game_progress") >= kCountsFrom)
    sendNotifyByName(notify::kGameInterface, notify::gi::kCounted, owner);
  else
    sendNotifyByName("01_perscomments", kTooEarly, owner);
}

void Script_01_az_suitpart::ON_SETFOCUS() {
  KRO_TRACE(" Script_01_az_suitpart::ON_SETFOCUS");
  zone::focus();
}

void Script_01_az_suitpart::ON_KILLFOCUS() {
  KRO_TRACE(" Script_01_az_suitpart::ON_KILLFOCUS");
  zone::leave();
}
