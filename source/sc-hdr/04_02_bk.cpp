/*
 * Applies the shared light table of location 4 and reveals the objects listed as found in the
 * light. Both the state at creation and the two light messages end in LightTurnOn, so a room
 * entered later looks like one lit while loaded.
 */
#include "sc-hdr/04_02_bk.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/RoomEffects.h"
#include "sc-hdr/tables/Lights.h"

namespace {

constexpr int kLitAbove = 47;  // the wires puzzle sets 48

}  // namespace

Script_04_02_bk::Script_04_02_bk() = default;

Script_04_02_bk::~Script_04_02_bk() = default;

void Script_04_02_bk::ON_CREATE() {
  KRO_TRACE(" Script_04_02_bk::ON_CREATE");
  // Hidden before the progress test, so that the light table, when it applies, has the last word.
  setVisible(getObjectHandleByName("04_02_svet_l"), 0);
  const int gp = getVarI("game_progress");
  printLog("\n 04_02_bk game progress %d", gp);
  if (gp > kLitAbove) LightTurnOn();
}

void Script_04_02_bk::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_04_02_bk::ON_NOTIFY");
  if (param == notify::lights::kLightOn) {
    LightTurnOn();
  } else if (param == notify::lights::kPowerOn) {
    // Only this message also reveals the objects; creation with progress 48 or more just lights
    // the rooms.
    LightTurnOn();
    TurnOnObjects();
  }
}

void Script_04_02_bk::LightTurnOn() {
  KRO_TRACE(" Script_04_02_bk::LightTurnOn");
  effects::apply(kLoc4LightOn, kLoc4LightOnCount, "04_02_bk");
}

void Script_04_02_bk::TurnOnObjects() {
  KRO_TRACE(" Script_04_02_bk::TurnOnObjects");
  for (std::size_t i = 0; i < kLoc4FoundInLightCount; ++i) setVisible(getObjectHandleByName(kLoc4FoundInLight[i]), 1);
}
