/*
 * Looks an item number up in the reveal table, shows the pieces listed there and answers the game
 * interface.
 */
#include "sc-hdr/01_items.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/tables/ItemReveals.h"

namespace {


}  // namespace

Script_01_items::Script_01_items() = default;

Script_01_items::~Script_01_items() = default;

void Script_01_items::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_01_items::ON_NOTIFY");
  const ItemRevealRow* row = findItemReveal(param);
  // A row without a guard shows its pieces every time; with one, only while that variable is 0.
  if (row && (!row->guard || getVarI(row->guard) == 0)) {
    for (const char* name : row->objects) setVisible(getObjectHandleByName(name), 1);
    if (row->guard) setVarI(row->guard, 1);
  }
  // Answered in any case, so that the scenario's waiting task always ends.
  sendNotifyByName(notify::kGameInterface, notify::gi::kCounted, owner);
}
