#include "sc-hdr/01_delitem.h"

#include "sc-hdr/family/Loc1Zone.h"

Script_01_delitem::Script_01_delitem() = default;

Script_01_delitem::~Script_01_delitem() = default;

void Script_01_delitem::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_01_delitem::ON_NOTIFY");
  loc1::relay(param, owner);
}
