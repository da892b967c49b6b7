/*
 * Sets the cursor as the pointer enters or leaves a zone, and shows or hides the zone's hint.
 */
#include "sc-hdr/family/ZoneCursor.h"

#include "services/ObjectServices.h"
#include "services/OptionServices.h"
#include "services/ScreenServices.h"

namespace zone {

namespace {

constexpr int kZoneCursor = 3;
constexpr int kNormalCursor = 1;
constexpr int kHideHint = 100;

}  // namespace

void focus(OBJECT_HANDLE h, int hint) {
  ScreenServices::setMouseCursor(kZoneCursor);
  if (hint) ObjectServices::sendNotifyByName("00_hint", hint, h);
}

void leave(OBJECT_HANDLE h, int hint) {
  ScreenServices::setMouseCursor(kNormalCursor);
  // Without a hint nothing is hidden, so `leave` needs the same hint that `focus` was given.
  if (hint) ObjectServices::sendNotifyByName("00_hint", kHideHint, h);
}

bool handsFree() { return OptionServices::getVarI("drag_item") == 0; }

}  // namespace zone
