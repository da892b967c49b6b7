// The compiled script "02_08_az_clip.sc": the clip of room 08, which a click slides over
// in one second between its two places: at the first the bottle's zone can be reached, at
// the second the flower's. A slide runs only while room 08 is shown and pauses elsewhere;
// a click during a slide changes nothing.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Zone.h"
#include "scripts/CodeScript.h"

class Script_02_08_az_clip : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_08_az_clip.h";

  Script_02_08_az_clip();
  ~Script_02_08_az_clip() override;

  void ON_CREATE() override;
  void ON_LBUTTONUP() override;
  void ON_NOTIFY(int param) override {}
  void ON_TIME(int param) override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;

  // Ends the slide at place np (1 or 2): the clip there, the zone of that place shown
  // unless its object was taken.
  void SetPosition(int np);

 private:
  template <class>
  friend struct ScriptProbe;

  int moving = 0;
  float dt = 0;        // seconds of the last frame
  float progress = 0;  // of the current slide, 0 to 1
  OBJECT_HANDLE clip = 0;
  OBJECT_HANDLE flowerZone = 0;
  OBJECT_HANDLE bottleZone = 0;
  int position = 1;
  zone::FrameTimer timer;
  vec3 posA{0, 0, 0};
  vec3 posB{0, 0, 0};
};
