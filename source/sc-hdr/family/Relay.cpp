/*
 * Passes a matching notify on to another script while its conditions hold.
 */
#include "sc-hdr/family/Relay.h"

bool Relay::holds() const {
  // All named conditions must hold; entries without a name are skipped, so an empty list holds.
  for (const VarIs& v : row.when)
    if (v.name && getVarI(v.name) != v.value) return false;
  return true;
}

void Relay::passOn(int param) {
  if (param == row.heard && holds()) sendNotifyByName(row.receiver, row.sent, owner);
}

void Relay::ON_NOTIFY(int param) {
  if (row.withSender) return;
  KRO_TRACE(" Relay::ON_NOTIFY");
  passOn(param);
}

void Relay::ON_NOTIFY(int param, OBJECT_HANDLE) {
  if (!row.withSender) return;
  KRO_TRACE(" Relay::ON_NOTIFY");
  passOn(param);
}
