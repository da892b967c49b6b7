/*
 * Adds two requests to a character zone: a forwarded click, handled like the player's own, and a
 * scripted walk, whose end is answered once through walkPending.
 */
#include "sc-hdr/04_01_az_watchman.h"

#include "sc-hdr/Notify.h"

Script_04_01_az_watchman::Script_04_01_az_watchman() : CharZone("04_01_az_watchman.sc") {}

Script_04_01_az_watchman::~Script_04_01_az_watchman() = default;

void Script_04_01_az_watchman::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_04_01_az_watchman::ON_NOTIFY");
  // Tested before CharZone sees the arrival, so the scripted walk does not count as an approach.
  if (isHero(param) && walkPending == 1) {
    UpdateGuy1Pos();
    walkPending = 0;
    tellStory(notify::gi::kAnswer2);
    return;
  }
  if (param == notify::zones45::kClickAsPlayer) {
    ON_LBUTTONUP(vec3{0, 0, 0});
    return;
  }
  if (param == notify::story::kCue2) {
    walkPending = 1;
    walkThenArrive(Place{-100, -420, 0, -135});
    return;
  }
  CharZone::ON_NOTIFY(param);
}
