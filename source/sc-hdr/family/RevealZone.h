// A reveal zone: a click slides an object along a straight line, eased at
// both ends, in two thirds of a second; at the end the zone behind it shows and a game
// variable records the move, so that the object stands at its end again when the
// location is loaded anew. The zone hides itself when the slide starts and ignores
// clicks while it runs. Each reveal script is this class with its row of the table.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Zone.h"
#include "sc-hdr/tables/RevealZones.h"
#include "scripts/CodeScript.h"

class RevealZone : public virtual CodeScript {
 public:
  void ON_CREATE() override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;
  void ON_LBUTTONDOWN(vec3 pos) override {}
  void ON_LBUTTONUP(vec3 pos) override;
  void ON_TIME(int param) override;

  // Moves the slide on by `seconds`: the object at the eased point, or at its end (and
  // the slide over) once the progress reaches 1.
  void advance(float seconds);

  static constexpr float kRate = 1.5f;  // progress a second

 protected:
  explicit RevealZone(const char* script);

  template <class>
  friend struct ScriptProbe;

  float progress = 0;
  OBJECT_HANDLE objectHandle = 0;
  zone::FrameTimer timer;
  vec3 startPos{};
  vec3 endPos{};
  const RevealZoneRow& row;
};
