#include "sc-hdr/family/Relay.h"

bool Relay::holds() const {
  for (const VarIs& v : row.when)
    if (v.name && getVarI(v.name) != v.value) return false;
  return true;
}

void Relay::ON_NOTIFY(int param) {
  KRO_TRACE(" Relay::ON_NOTIFY");
  if (param == row.heard && holds()) sendNotifyByName(row.receiver, row.sent, owner);
}
