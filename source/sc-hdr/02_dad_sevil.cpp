/*
 * Switches one character between a still pose and the "sevil" animation on incoming notifies, and
 * reports back to the game interface. ON_CREATE looks the character up once; the cue in ON_NOTIFY
 * starts a one-shot timer, and ON_TIME sends the closing answer when that timer's id comes in.
 */
#include "sc-hdr/02_dad_sevil.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Pose.h"
#include "sc-hdr/family/Zone.h"

namespace {

constexpr int kSound = 2030;

}  // namespace

Script_02_dad_sevil::Script_02_dad_sevil() = default;

Script_02_dad_sevil::~Script_02_dad_sevil() = default;

void Script_02_dad_sevil::ON_CREATE() {
  KRO_TRACE(" Script_02_dad_sevil::ON_CREATE");
  dad = getObjectHandleByName("04_dad");
}

void Script_02_dad_sevil::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_02_dad_sevil::ON_NOTIFY");
  if (param == kFromZone) {
    sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
  } else if (param == kStandStill) {
    pose::set(dad, "sstatic");
    sendNotifyByName(notify::kGameInterface, kStandStill, owner);
  } else if (param == notify::story::kCue2) {
    timer = zone::timerOnce(owner, kSevilMs);
    sendNotifyByName(notify::kMovies, kSound, owner);
    pose::setBlend(dad, "sevil", "sevil_rot", 1);
  }
}

void Script_02_dad_sevil::ON_TIME(int param) {
  KRO_TRACE(" Script_02_dad_sevil::ON_TIME");
  // Zero means that no answer is pending, so a stray tick does nothing.
  if (timer == 0 || param != timer) return;
  timer = 0;
  sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer2, owner);
}
