// A scene played as rows of steps (tables/SceneSteps.h): on each event the first row whose
// conditions hold runs its actions in order. The room's entry (100) is the Enter event; a
// number equal to the stored end value of an object's animation is that object's End; any
// other number is a Notify of its own, else the hero's Arrived when it is his handle, else
// Other. A timer message is the Timer of the scene's timer of that id (kOtherTimer for any
// other), or a Frame when it is the frame timer's. A ride (`ridesOnly`) takes only the room's
// entry while it has no next location. Each script is this class with its scene. An awaited
// animation or walk that cannot start ends at once, after the rest of its row, so that the
// scene never waits for ever.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Zone.h"
#include "sc-hdr/tables/SceneSteps.h"
#include "scripts/CodeScript.h"

#include <array>
#include <cstdint>

class SceneSteps : public virtual CodeScript {
 public:
  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_TIME(int id) override;

 protected:
  explicit SceneSteps(const steps::Scene& s) : scene(s) {}

  // Runs the first row for the event; false when none matches.
  bool run(steps::Event event, int key);

 private:
  OBJECT_HANDLE object(int i);
  bool holds(const steps::Row& r, steps::Event event, int key);

  const steps::Scene& scene;

 protected:
  template <class>
  friend struct ScriptProbe;

  int soundPending = 0;
  std::array<std::int32_t, steps::kMaxObjects> ends{};  // the awaited animations' end values (0: none)
  int nextLoc = 0;                                      // the location loaded at the end; 0 while no ride runs
  int step = 0;
  std::array<int, steps::kTimers> timers{};
  std::array<OBJECT_HANDLE, steps::kMaxObjects> handles{};  // of the objects looked up once
  OBJECT_HANDLE hero = 0;
  zone::FrameTimer frames;
  float dt = 0;        // seconds of the last frame
  float level = 0;     // of a light or a material, 0 to 1
  float progress = 0;  // 0 to 1 within a timed phase
};
