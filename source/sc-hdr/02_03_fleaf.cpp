/*
 * Starts the leaf's animation on room entry and hides the leaf on any other notification.
 */
#include "sc-hdr/02_03_fleaf.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/CutIn.h"

namespace {
const char* const kLeaf = "02_03_fleaf";
}  // namespace

Script_02_03_fleaf::Script_02_03_fleaf() = default;

Script_02_03_fleaf::~Script_02_03_fleaf() = default;

void Script_02_03_fleaf::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_02_03_fleaf::ON_NOTIFY");
  // The end value of the fall is neither kept nor compared: whatever is not a room entry counts as
  // the end.
  if (p == notify::room::kEnteredAt) {
    cutin::startLinked(kLeaf, getObjectHandleByName(kLeaf), "02_03_fleaf_go.skeleton", "1", 1, owner);
  } else {
    setVisible(getObjectHandleByName(kLeaf), 0);  // the fall has ended
  }
}
