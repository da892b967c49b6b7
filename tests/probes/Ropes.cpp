#include "probes/Ropes.h"

#include "probes/Lookup.h"
#include "sc-hdr/01_17_base.h"

namespace readout {

std::optional<RopesBoard> ropesBoard(const std::string& object) {
  const auto* s = scriptOn<Script_01_17_base>(object);
  if (!s) return std::nullopt;
  using Base = Script_01_17_base;
  RopesBoard b;
  b.hovered = s->nPinIndex;
  b.takeStart = s->takeStart;
  b.hangingPin = s->hangingPin;
  for (int l = 0; l < Base::kRopes; ++l) {
    b.joinedTo.push_back(s->ropes[l].connected);
    b.ropeDone.push_back(s->RopeIsDone(l));
  }
  for (int pin = 0; pin < Base::kPins; ++pin) {
    b.otherEnd.push_back(s->PinGetConnected(pin));
    const vec3& p = s->pinPos[pin];
    b.pins.push_back(BoardPoint{p.x, p.y, p.z});
    const Base::PIN_LIGHT& l = s->lights[pin];
    b.lights.push_back(RopePinLight{l.state, l.alpha, l.angle});
  }
  const vec3 at = s->boardPoint();
  b.pointer = BoardPoint{at.x, at.y, at.z};
  b.layout = s->layout;
  b.showingSolved = s->exitState == 1;
  b.ended = s->ended;
  return b;
}

}  // namespace readout
