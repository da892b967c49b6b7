// The compiled script "03_06_base.sc": the assembly board of room 6 of location 3. Eleven
// parts of a mechanism lie about the board (the ninth hidden and already in); a part is
// dragged with the button held, and let go within reach of its place it glides in, unless
// the part that lies on top of it is in already; any other drop sends it gliding back to
// where it lay. A part in its place can be taken out again. Every part in, the mechanism
// swings for five seconds with the pointer off, and then the camera leaves the room.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Minigame.h"
#include "sc-hdr/tables/Assembly.h"

class Script_03_06_base : public Minigame {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_06_base.h";

  Script_03_06_base();
  ~Script_03_06_base() override;

  void ON_CREATE() override;
  void ON_TIME(int param) override;
  void ON_NOTIFY(int param) override;

  enum Move { kAtRest = 0, kToTarget = 1, kToStart = 2 };

  struct ASSEMBLY_PART {
    OBJECT_HANDLE object = 0;
    vec3 start{0, 0, 0};
    vec3 target{0, 0, 0};
    vec3 pos{0, 0, 0};
    vec3 offset{0, 0, 0};  // how far the pointer has dragged it from pos
    int placed = 0;
    int move = kAtRest;
  };

  void PartsToStart();
  void PartShow(int k);
  void PartsPutSel();
  void PartsGoToTarget();
  void PartsUpdateQueue();
  void CheckComplete();
  void SwingStart();
  void SwingProgress();
  void GameOver();

 private:
  void onSkip() override;
  void onPiece(int range, int k) override;

  template <class>
  friend struct ScriptProbe;

  ASSEMBLY_PART parts[kAssemblyPartCount];
  int held = -1;          // the part in hand
  vec3 takenAt{0, 0, 0};  // the pointer when it was taken
  int swinging = 0;
  float swingProgress = 0.0f;
};
