/*
 * Sends an object drifting along a line with a bob on top. ON_NOTIFY counts entries and starts the
 * frame timer; ON_TIME uses up the delay first, then advances progress, from which UpdatePosition
 * derives the place.
 */
#include "sc-hdr/01_03_death.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Easing.h"

#include <cmath>

Script_01_03_death::Script_01_03_death() = default;

Script_01_03_death::~Script_01_03_death() = default;


vec3 Script_01_03_death::pathAt(float t) const {
  // With cosFunc as (1 - cos(3.1415 x)) / 2, the bob adds 0 to 3 on y and 0 to 4 on z, one swing
  // for each 0.2 of t. The 0.7 keeps the two from peaking together.
  return vec3{pathStart.x + pathDelta.x * t, pathStart.y + pathDelta.y * t + 3.0f * ease::cosFunc(10.0f * t + 0.7f),
              pathStart.z + pathDelta.z * t + 4.0f * ease::cosFunc(10.0f * t)};
}

void Script_01_03_death::UpdatePosition() {
  KRO_TRACE(" Script_01_03_death::UpdatePosition");
  setObjPosition(ghostHandle, pathAt(progress));
}

void Script_01_03_death::ON_CREATE() {
  KRO_TRACE(" Script_01_03_death::ON_CREATE");
  progress = 0;
  speed = 0.06f;
  delay = 3.0f;
  pathDelta = vec3{-223, -121, -70};
  pathStart = vec3{106, 0, -141};
  ghostHandle = getObjectHandleByName("01_03_death");
  setVisible(ghostHandle, 0);
}

void Script_01_03_death::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_01_03_death::ON_NOTIFY");
  if (p != kRoomEntered) return;
  // The count before this entry: 0 on the first, 1 on the second, which starts the ghost.
  const int n = getVarI("01_03_death_num");
  setVarI("01_03_death_num", n + 1);
  if (n == 1) {
    progress = 0;
    // Puts the still hidden ghost at the start of its path, so it does not appear elsewhere first.
    UpdatePosition();
    timer.start(owner);
  } else {
    // A later entry while the ghost still drifts ends it too.
    timer.stop(owner);
    setVisible(ghostHandle, 0);
  }
}

void Script_01_03_death::ON_TIME(int id) {
  KRO_TRACE(" Script_01_03_death::ON_TIME");
  if (!timer.is(id)) return;
  const float dt = zone::FrameTimer::step();
  if (delay > 0) {
    delay -= dt;
    if (delay <= 0) {
      setVisible(ghostHandle, 1);
      sendNotifyByName(notify::kMovies, kSound, owner);
    }
    // progress stays at 0 throughout the wait, so the drift begins at the start of the path.
    return;
  }
  progress += dt * speed;
  if (progress >= 1) {
    setVisible(ghostHandle, 0);
    timer.stop(owner);
    return;
  }
  UpdatePosition();
}
