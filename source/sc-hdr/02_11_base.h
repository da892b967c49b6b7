// The compiled script "02_11_base.sc": the gears board of room 11. Six gears lie on the
// floor of an upright board with six pegs; a gear carried near a free peg snaps onto it,
// any other drop lets it fall and bounce on the floor. Every gear on its own peg turns the
// gears for five seconds, and then the camera leaves the room (asked again on every tick
// of the room until it has gone).
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Minigame.h"
#include "sc-hdr/tables/Gears.h"

class Script_02_11_base : public Minigame {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_11_base.h";

  Script_02_11_base();
  ~Script_02_11_base() override;

  void ON_CREATE() override;
  void ON_TIME(int param) override;
  void ON_NOTIFY(int param) override;

  struct GEAR {
    OBJECT_HANDLE object = 0;
    vec3 pos{0, 0, 0};
    int peg = -1;
    float radius = 0;
    float fallSpeed = 0;
    int falling = 0;
    float angle = 0;
    float turnSpeed = 0;
  };
  struct PEG {
    vec3 pos{0, 0, 0};
    int gear = -1;
  };

  void GearsPutSel(int k);  // the gear k has just been let go
  void GearsFalling(float step);
  void GearsGetInBounds();
  void GearsUpdatePos();
  void GearsUpdateQueue();
  void GearsRotate(float step);
  // The camera out of the room and the puzzle's tip away.
  void SendExit();

 private:
  void onSkip() override;
  void onPiece(int range, int k) override;

  template <class>
  friend struct ScriptProbe;

  GEAR gears[kGearCount];
  PEG pegs[kGearCount];
  int solved = 0;
  float closing = 5.0f;  // seconds of turning before the camera leaves
  minigame::PickDrop hand;
};
