/*
 * Keeps two views of one switch in step: the lit picture in room 08 and the look of room 03's
 * back. The variable "04_08_lamps" holds the state; ON_CREATE rebuilds the scene from it, and a
 * click with the lamp item changes it once and starts the fade that ON_TIME carries on.
 */
#include "sc-hdr/04_08_az_lamps.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

#include <cstdio>

namespace {

constexpr int kLamp = 161;
constexpr int kLampsOnSound = 4007;
constexpr const char* kLitPicture = "04_08_bkl";  // the material of "04_08_rectbkl"
constexpr const char* kRoom3Back = "04_03_bkd";
constexpr int kToys = 9;

}  // namespace

Script_04_08_az_lamps::Script_04_08_az_lamps() = default;

Script_04_08_az_lamps::~Script_04_08_az_lamps() = default;

void Script_04_08_az_lamps::ON_CREATE() {
  KRO_TRACE(" Script_04_08_az_lamps::ON_CREATE");
  // The lit texture goes on first; with the lamps off it is replaced further down, with them on it
  // stays.
  effects::setTexture(kRoom3Back, "04_03_bkl.jpg", "04_08_az_lamps");
  if (getVarI("04_08_lamps") != 0) {
    setVisible(getObjectHandleByName("04_03_svet_d"), 0);
    return;
  }
  setVisible(getObjectHandleByName("04_08_rectbkl"), 0);
  effects::setTexture(kRoom3Back, "04_03_bkd.jpg", "04_08_az_lamps");
  setVisible(getObjectHandleByName("04_03_svet_l"), 0);
}

void Script_04_08_az_lamps::ON_LBUTTONUP() {
  KRO_TRACE(" Script_04_08_az_lamps::ON_LBUTTONUP");
  const int item = getVarI("current_item");
  if (item == 0) return;
  // An empty hand does nothing at all; a wrong item, or the lamp once the lamps are on, gets a
  // random comment.
  if (item != kLamp || getVarI("04_08_lamps") != 0) {
    zone::randomComment(owner);
    return;
  }
  setVarI("04_08_lamps", 1);
  // The picture's object must be visible before its material fades in, since ON_CREATE hid it.
  setVisible(getObjectHandleByName("04_08_rectbkl"), 1);
  fadeIn.start(owner, kLitPicture, "04_08_az_lamps");
  sendNotifyByName(notify::kMovies, kLampsOnSound, owner);
  effects::setTexture(kRoom3Back, "04_03_bkl.jpg", "04_08_az_lamps");
  setVisible(getObjectHandleByName("04_03_svet_d"), 0);
  setVisible(getObjectHandleByName("04_03_svet_l"), 1);
  sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
  setVisible(getObjectHandleByName("04_03_rectstairs"), 0);
  for (int i = 1; i <= kToys; ++i) {
    char name[32];
    // Two digits with a leading zero, counted from 1: "04_03_toy_01" to "04_03_toy_09".
    std::snprintf(name, sizeof name, "04_03_toy_%02d", i);
    setVisible(getObjectHandleByName(name), 1);
  }
}

void Script_04_08_az_lamps::ON_SETFOCUS() {
  KRO_TRACE(" Script_04_08_az_lamps::ON_SETFOCUS");
  zone::focusWhen(getVarI("04_08_lamps") != 1);
}

void Script_04_08_az_lamps::ON_KILLFOCUS() {
  KRO_TRACE(" Script_04_08_az_lamps::ON_KILLFOCUS");
  zone::leave();
}

void Script_04_08_az_lamps::ON_TIME(int param) {
  KRO_TRACE(" Script_04_08_az_lamps::ON_TIME");
  fadeIn.tick(owner, param, kLitPicture);
}
