#include "sc-hdr/01_10_shadow.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"

Script_01_10_shadow::Script_01_10_shadow() = default;

Script_01_10_shadow::~Script_01_10_shadow() = default;

void Script_01_10_shadow::ON_CREATE() {
  KRO_TRACE(" Script_01_10_shadow::ON_CREATE");
  shadow = getObjectHandleByName("01_10_shadow");
  setVisible(shadow, 0);
}

void Script_01_10_shadow::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_01_10_shadow::ON_NOTIFY");
  if (p != kRoomEntered) {
    // The end of the walk.
    setVisible(shadow, 0);
    return;
  }
  const int n = getVarI("01_10_shadow_num");
  setVarI("01_10_shadow_num", n + 1);
  if (n != 0) return;
  sendNotifyByName(notify::kMovies, kSound, owner);
  // Shown only once the walk has started: a walk that cannot start (its file or animation
  // missing) would leave the shadow standing in the room for good.
  if (startLinkedAnimation(shadow, "01_10_shadow_go.skeleton", "go", 1, owner) != 0)
    setVisible(shadow, 1);
  else
    printLog("\nWARNING: 01_10_shadow: the walk \"go\" did not start, the shadow stays hidden");
}
