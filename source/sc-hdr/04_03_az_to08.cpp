#include "sc-hdr/04_03_az_to08.h"

#include "objects/ObjectLookup.h"
Script_04_03_az_to08::Script_04_03_az_to08() : PassageZone("04_03_az_to08.sc") {}

Script_04_03_az_to08::~Script_04_03_az_to08() = default;

void Script_04_03_az_to08::ON_CREATE() {
  KRO_TRACE(" Script_04_03_az_to08::ON_CREATE");
  PassageZone::ON_CREATE();
  // With the lamps of room 08 on the ladder is out of this room's view.
  if (getVarI("04_08_lamps") == 1) setVisible(getObjectHandleByName("04_03_rectstairs"), 0);
}
