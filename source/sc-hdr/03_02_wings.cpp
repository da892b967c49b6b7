/*
 * Supplies TurningEffect with a speed factor that is 1 from creation once the story has reached
 * step 12, and otherwise climbs from 0 after the start notification. Each speedNow call also
 * advances the climb: a dt of 0.1 adds 0.05.
 */
#include "sc-hdr/03_02_wings.h"

#include "sc-hdr/Notify.h"

namespace {
constexpr int kFullSpeedProgress = 12;
constexpr float kSpeedUp = 0.5f;  // per second
}  // namespace

Script_03_02_wings::Script_03_02_wings() : TurningEffect("03_02_wings.sc") {}

Script_03_02_wings::~Script_03_02_wings() = default;

void Script_03_02_wings::ON_CREATE() {
  KRO_TRACE(" Script_03_02_wings::ON_CREATE");
  TurningEffect::ON_CREATE();
  speed = getVarI("game_progress") < kFullSpeedProgress ? 0.0f : 1.0f;
}

void Script_03_02_wings::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_03_02_wings::ON_NOTIFY");
  if (p == notify::effect::kStart) command = 1;
}

float Script_03_02_wings::speedNow(float dt) {
  if (command == 1) {
    speed += dt * kSpeedUp;
    if (speed >= 1) {
      speed = 1;
      command = 0;
    }
  }
  return speed;
}
