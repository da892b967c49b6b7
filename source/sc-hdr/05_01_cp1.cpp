/*
 * Runs a row of lamps and a blinking signal from one repeating 250 ms timer. ON_CREATE looks up
 * the objects and copies the pattern, ON_TIME advances both counters, and updateVisibility() turns
 * them into visible or hidden objects. Nothing is drawn from the pattern until the first tick,
 * which already shows step 1.
 */
#include "sc-hdr/05_01_cp1.h"

#include "objects/ObjectLookup.h"
#include "objects/Timer.h"

#include <string>

namespace {

constexpr int kTickMs = 250;
constexpr int kBlinkCycle = 6, kBlinkLit = 3;
// Three flashes of all lamps, the lamps going out one by one, five flashes, then dark.
constexpr std::uint8_t kPattern[Script_05_01_cp1::kSteps] = {31, 30, 31, 30, 31, 30, 28, 24, 16, 0, 31, 0, 31, 0, 31,
                                                             0,  31, 0,  31, 0,  0,  0,  0,  0,  0, 0,  0, 0,  0, 0};
const char* const kSignal = "05_01_svetofor1";

}  // namespace

Script_05_01_cp1::Script_05_01_cp1() = default;

Script_05_01_cp1::~Script_05_01_cp1() = default;

void Script_05_01_cp1::ON_CREATE() {
  KRO_TRACE(" Script_05_01_cp1::ON_CREATE");
  for (int i = 0; i < kLamps; ++i) {
    // A lamp whose parameter is missing stays without a handle.
    String name;
    if (getObjPropS(owner, ("node" + std::to_string(i + 1)).c_str(), name)) lamps[i] = getObjectHandleByName(name);
  }
  turnOn = getObjPropI(owner, "turn_on");
  for (int s = 0; s < kSteps; ++s) pattern[s] = kPattern[s];
  step = 0;
  signal = getObjectHandleByName(kSignal);
  blink = 0;
  CGameObject* self = serviceObject(owner);
  timer = createTimer(self, kTickMs, -1, self);
}

void Script_05_01_cp1::ON_TIME(int) {
  KRO_TRACE(" Script_05_01_cp1::ON_TIME");
  // Wraps from 29 to 0 to keep the index inside `pattern`; a full run takes 30 x 250 ms = 7.5 s.
  step = static_cast<std::uint8_t>(step + 1 == kSteps ? 0 : step + 1);
  if (signal && ++blink >= kBlinkCycle) blink = 0;
  const int loc = getVarI("cur_loc"), room = getVarI("cur_room");
  if ((loc == 5 && room == 1) || (loc == 3 && room == 4)) updateVisibility();
}

void Script_05_01_cp1::updateVisibility() {
  for (int i = 0; i < kLamps; ++i) {
    if (!lamps[i]) continue;
    const bool bit = (pattern[step] >> i) & 1;
    // With the value 28 (binary 11100) and `turn_on` 1, lamps 1 and 2 are hidden and 3 to 5 shown;
    // with `turn_on` 0 it is the reverse.
    setVisible(lamps[i], bit == (turnOn != 0) ? 1 : 0);
  }
  if (signal) setVisible(signal, blink < kBlinkLit ? 1 : 0);
}
