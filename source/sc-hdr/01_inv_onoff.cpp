#include "sc-hdr/01_inv_onoff.h"

#include "sc-hdr/family/Loc1Zone.h"

Script_01_inv_onoff::Script_01_inv_onoff() = default;

Script_01_inv_onoff::~Script_01_inv_onoff() = default;

void Script_01_inv_onoff::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_01_inv_onoff::ON_NOTIFY");
  loc1::relay(param, owner);
}
