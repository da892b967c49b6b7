/*
 * Turns one live board into a RopesBoard that tests can keep and compare after the game moves on.
 * Plain fields come through ScriptProbe, while RopeIsDone, PinGetConnected and boardPoint are the
 * script's own answers, so a test sees the board by its own rules.
 */
#include "probes/Ropes.h"

#include "probes/Lookup.h"
#include "probes/SharedProbes.h"
#include "sc-hdr/01_17_base.h"

namespace readout {

std::optional<RopesBoard> ropesBoard(const std::string& object) {
  const auto* s = scriptOn<Script_01_17_base>(object);
  if (!s) return std::nullopt;
  using Base = Script_01_17_base;
  using Probe = ScriptProbe<Base>;
  RopesBoard b;
  b.hovered = Probe::nPinIndex(*s);
  b.takeStart = Probe::takeStart(*s);
  b.hangingPin = Probe::hangingPin(*s);
  for (int l = 0; l < Base::kRopes; ++l) {
    b.joinedTo.push_back(Probe::ropes(*s)[l].connected);
    b.ropeDone.push_back(s->RopeIsDone(l));
  }
  for (int pin = 0; pin < Base::kPins; ++pin) {
    b.otherEnd.push_back(s->PinGetConnected(pin));
    const vec3& p = Probe::pinPos(*s)[pin];
    b.pins.push_back(BoardPoint{p.x, p.y, p.z});
    const Base::PIN_LIGHT& l = Probe::lights(*s)[pin];
    b.lights.push_back(RopePinLight{l.state, l.alpha, l.angle});
  }
  const vec3 at = s->boardPoint();
  b.pointer = BoardPoint{at.x, at.y, at.z};
  b.layout = Probe::layout(*s);
  b.showingSolved = Probe::exitState(*s) == 1;
  // `ended` belongs to the Minigame base, so it is read through that class's probe.
  b.ended = ScriptProbe<Minigame>::ended(*s);
  return b;
}

}  // namespace readout
