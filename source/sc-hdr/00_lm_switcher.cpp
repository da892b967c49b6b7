/*
 * Swaps one light-map texture for another on a list of materials read from the owner's properties
 * at creation. Both switch directions run through one routine, which stores the state under the
 * owner's name, retextures the materials and notifies the last requester. Creation replays a
 * stored "on" state, so the material list and both texture names have to be read before that
 * check.
 */
#include "sc-hdr/00_lm_switcher.h"

#include <cstdio>

namespace {

// The light map lies on the second unit of the first pass.
constexpr int kLightMapUnit = 1;

}  // namespace

Script_00_lm_switcher::Script_00_lm_switcher() = default;

Script_00_lm_switcher::~Script_00_lm_switcher() = default;

void Script_00_lm_switcher::ON_CREATE() {
  KRO_TRACE(" Script_00_lm_switcher::ON_CREATE");
  materialCount = 0;
  for (int n = 0; n < kMaxMaterials; ++n) {
    char key[32];
    std::snprintf(key, sizeof key, "material_%02d", n);
    // The list ends at the first missing number: with material_00 and material_02 but no
    // material_01, one material is switched.
    if (!getObjPropS(owner, key, materials[n])) {
      printLog("NO_MAT\n");
      break;
    }
    printLog("LOAD_MAT %s\n", materials[n]);
    ++materialCount;
  }
  getObjPropS(owner, "lm_on", lmOn);
  getObjPropS(owner, "lm_off", lmOff);
  printLog("ON_OFF %s %s\n", lmOn, lmOff);
  String name;
  getObjName(owner, name);
  // No request has come in yet, so answerTo is still 0 when this replay sends its closing notify.
  if (getVarI(name + "@on_off") != 0) switch_on();
}

void Script_00_lm_switcher::ON_NOTIFY(int p, OBJECT_HANDLE who) {
  KRO_TRACE(" Script_00_lm_switcher::ON_NOTIFY");
  if (p != kSwitchOff && p != kSwitchOn) return;
  answerTo = who;
  answerParam = p;
  if (p == kSwitchOff)
    switch_off();
  else
    switch_on();
}

void Script_00_lm_switcher::switchTo(int on, const char* texture) {
  String name;
  getObjName(owner, name);
  setVarI(name + "@on_off", on);
  printLog(on ? "\n\nSWITH ON\n\n" : "\n\nSWITH OFF\n\n");
  for (int i = 0; i < materialCount; ++i) materialSetTexturePassUnit(materials[i], 0, kLightMapUnit, texture);
  sendNotify(answerTo, owner, answerParam);
}

void Script_00_lm_switcher::switch_on() {
  KRO_TRACE(" Script_00_lm_switcher::switch_on");
  switchTo(1, lmOn);
}

void Script_00_lm_switcher::switch_off() {
  KRO_TRACE(" Script_00_lm_switcher::switch_off");
  switchTo(0, lmOff);
}
