/*
 * Records a numbered disk as taken, through the counts override of TakeZone.
 */
#include "sc-hdr/01_16_az_disk.h"

#include <cstdio>

Script_01_16_az_disk::Script_01_16_az_disk() : TakeZone("01_16_az_disk.sc") {}

Script_01_16_az_disk::~Script_01_16_az_disk() = default;

void Script_01_16_az_disk::ON_CREATE() {
  TakeZone::ON_CREATE();
  diskNumber = getObjPropI(owner, "num");
}

bool Script_01_16_az_disk::counts() {
  if (diskNumber <= 0) return false;
  char name[32];
  // Number 2 gives "01_16_disk_02", the variable the room's cylinder reads.
  std::snprintf(name, sizeof name, "01_16_disk_%02d", diskNumber);
  setVarI(name, 1);
  return true;
}
