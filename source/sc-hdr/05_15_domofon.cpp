/*
 * Runs the intercom's ring as a count of timer ticks. ON_NOTIFY plays the sound and starts eight
 * ticks of 500 ms, and ON_TIME raises blink, which decides both the light's state and the moment
 * of the answer.
 */
#include "sc-hdr/05_15_domofon.h"

#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"

namespace {

constexpr int kRingSound = 5001;
constexpr int kBlinkMs = 500, kBlinks = 8;

}  // namespace

Script_05_15_domofon::Script_05_15_domofon() = default;

Script_05_15_domofon::~Script_05_15_domofon() = default;

void Script_05_15_domofon::ON_CREATE() {
  KRO_TRACE(" Script_05_15_domofon::ON_CREATE");
  blink = 0;
  light = getObjectHandleByName("05_15_domofon_l");
}

void Script_05_15_domofon::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_05_15_domofon::ON_NOTIFY");
  if (p != notify::story::kCue1) return;
  sendNotifyByName(notify::kMovies, kRingSound, owner);
  CGameObject* self = serviceObject(owner);
  // A ring while it blinks starts a second timer; both raise the one count.
  createTimer(self, kBlinkMs, kBlinks, self);
  blink = 0;
}

void Script_05_15_domofon::ON_TIME(int) {
  KRO_TRACE(" Script_05_15_domofon::ON_TIME");
  ++blink;
  // Odd counts show the light and even ones hide it, so the eighth tick leaves it dark.
  if (light) setVisible(light, blink % 2);
  if (blink == kBlinks) {
    blink = 0;
    sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
  }
}
