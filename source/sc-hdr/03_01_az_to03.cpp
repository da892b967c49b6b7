/*
 * Adds one exception to PassageZone's shut rule: once opened, the passage also lets through a hero
 * holding the gate's own item.
 */
#include "sc-hdr/03_01_az_to03.h"

#include "objects/ObjectLookup.h"

Script_03_01_az_to03::Script_03_01_az_to03() : PassageZone("03_01_az_to03.sc") {}

Script_03_01_az_to03::~Script_03_01_az_to03() = default;

bool Script_03_01_az_to03::shut(int progress, int item) {
  if (opened() && item == row.gate->item) return false;
  return PassageZone::shut(progress, item);
}

OBJECT_HANDLE Script_03_01_az_to03::walkSurface() { return getObjectHandleByName(row.walkMesh); }
