/*
 * Runs a small click scene: an idle animation loops from creation, a click sends the hero to a
 * fixed spot, and his arrival starts the flight. ON_NOTIFY receives both the arrival and the end
 * of the flight, and tells them apart by comparing the value with the hero's handle.
 */
#include "sc-hdr/03_01_az_batterfly.h"

#include "objects/Hero.h"
#include "objects/ObjectLookup.h"
#include "sc-hdr/family/CutIn.h"
#include "sc-hdr/family/Zone.h"

namespace {
const char* const kScript = "03_01_az_batterfly";
const char* const kButterfly = "03_01_batterfly";
}  // namespace

Script_03_01_az_batterfly::Script_03_01_az_batterfly() = default;

Script_03_01_az_batterfly::~Script_03_01_az_batterfly() = default;

void Script_03_01_az_batterfly::ON_CREATE() {
  KRO_TRACE(" Script_03_01_az_batterfly::ON_CREATE");
  CHero* h = zone::hero(0);
  hero = h ? h->handle : 0;
  cutin::startLinked(kScript, getObjectHandleByName(kButterfly), "03_01_batterfly_sit.skeleton", "sit", -1, 0);
}

void Script_03_01_az_batterfly::ON_LBUTTONUP() {
  KRO_TRACE(" Script_03_01_az_batterfly::ON_LBUTTONUP");
  zone::walkThere(hero, vec3{-245, 3275, -194.8f}, getObjectHandleByName("03_01_wp_01"), vec3{0, 0, -45}, true, owner);
}

void Script_03_01_az_batterfly::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_03_01_az_batterfly::ON_NOTIFY");
  // Without a hero the handle is 0, and the first test keeps a notify of 0 from passing as his
  // arrival.
  if (hero != 0 && p == hero) {
    cutin::startLinked(kScript, getObjectHandleByName(kButterfly), "03_01_batterfly_go.skeleton", "go", 1, owner);
    setVisible(owner, 0);
  } else {
    setVisible(getObjectHandleByName(kButterfly), 0);  // the flight has ended
  }
}
