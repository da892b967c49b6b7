/*
 * Slides an object from its start to its end after a click, then shows what lies behind it.
 * ON_LBUTTONUP starts the frame timer, ON_TIME feeds each frame's seconds to `advance`, and
 * `advance` stops the timer at the end. The row's variable, set there, lets ON_CREATE put the
 * object straight at its end.
 */
#include "sc-hdr/family/RevealZone.h"

#include "objects/ObjectLookup.h"

#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Easing.h"

namespace {
vec3 vecOf(const float (&v)[3]) { return vec3{v[0], v[1], v[2]}; }
}  // namespace

RevealZone::RevealZone(const char* script) : row(revealZoneRow(script)) {}

void RevealZone::ON_CREATE() {
  KRO_TRACE(" RevealZone::ON_CREATE");
  startPos = vecOf(row.start);
  endPos = vecOf(row.end);
  objectHandle = getObjectHandleByName(row.object);
  if (getVarI(row.variable) == 1) setObjPosition(objectHandle, endPos);
}

void RevealZone::ON_SETFOCUS() {
  KRO_TRACE(" RevealZone::ON_SETFOCUS");
  zone::focus();
}

void RevealZone::ON_KILLFOCUS() {
  KRO_TRACE(" RevealZone::ON_KILLFOCUS");
  zone::leave();
}

void RevealZone::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" RevealZone::ON_LBUTTONUP");
  if (timer.running()) return;
  timer.start(owner);
  progress = 0;
  for (RevealStep step : row.order) {
    switch (step) {
      case RevealStep::Sound:
        sendNotifyByName(notify::kMovies, row.sound, owner);
        break;
      case RevealStep::HideSelf:
        setVisible(owner, 0);
        break;
      case RevealStep::Tutorial:
        sendNotifyByName(notify::kTutorial, notify::tutorial::kNext, owner);
        break;
    }
  }
}

void RevealZone::ON_TIME(int param) {
  KRO_TRACE(" RevealZone::ON_TIME");
  if (timer.is(param)) advance(zone::FrameTimer::step());
}

void RevealZone::advance(float seconds) {
  // At 0.02 seconds a frame this adds 0.03, so the slide ends on the 34th frame.
  progress += seconds * kRate;
  if (progress >= 1.0f) {
    timer.stop(owner);
    progress = 0;
    setVarI(row.variable, 1);
    // The last step usually overshoots 1, so the end position is set outright instead of being
    // interpolated.
    setObjPosition(objectHandle, endPos);
    setVisible(getObjectHandleByName(row.revealed), 1);
    return;
  }
  setObjPosition(objectHandle, ease::lerp(startPos, endPos, ease::cosFunc(progress)));
}
