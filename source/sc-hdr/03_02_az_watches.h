// The compiled script "03_02_az_watches.sc": the clock zone of room 02 of location 3. It
// starts location 3 at story step 10, brings the hero to the clock when the scenario asks
// (step 11), takes the hands (item 108) and the numbers (item 109) and, once both are in,
// sends the hero into the assembly puzzle of room 06 (step 12). On the scenario's request it
// also shows what is to be searched for in rooms 03 to 05.
#pragma once

#include "scripts/CodeScript.h"

class Script_03_02_az_watches : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_02_az_watches.h";

  Script_03_02_az_watches();
  ~Script_03_02_az_watches() override;

  void ON_CREATE() override;
  void ON_LBUTTONUP(vec3 pos) override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_TIME(int id) override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;

 private:
  // Item 108 or 109 goes onto the clock: its relay, object and variable; the walk to the
  // puzzle once the other part is in too.
  void placePart(const char* relay, const char* object, const char* variable, const char* other);
  void action();

  OBJECT_HANDLE hero = 0;
  OBJECT_HANDLE clock = 0;
  int timer = 0;
};
