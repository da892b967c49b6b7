// The compiled script "04_10_base.sc": the filming puzzle of room 10 of location 4. The
// hero films the masked rival while the rival speaks a series of lines; the camera, hung
// on a rig of its own, drifts sideways faster and faster and the player keeps it on the
// speaker by holding the pointer at the left or right edge of the screen. A camera at
// either end of its track spoils the take: when the line ends a failure line plays and the
// scene starts again. The last line filmed wins; the camera then goes back to the camera
// manager. Bats hang in the room and swing all the time.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Minigame.h"

class Script_04_10_base : public Minigame {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_10_base.h";

  // The camera's track: x runs between the ends, z follows it on an arc.
  static constexpr float kLeftEnd = -230.0f;
  static constexpr float kRightEnd = -70.0f;
  static constexpr float kStartX = -150.391f;
  static constexpr float kTrackY = -317.999f;
  static constexpr float kStartZ = 150.922f;
  static constexpr float kTopSpeed = 10.0f;

  Script_04_10_base();
  ~Script_04_10_base() override;

  void ON_CREATE() override;
  void ON_TIME(int param) override;
  void ON_NOTIFY(int param) override;

  // The arc's z for a camera x.
  static float trackZ(float x);

  void NewGame();
  void GameOver();
  void CameraProgress();
  void CameraUpdatePos();
  void BatsToStart();
  void BatsProgress();
  void BatsUpdate();
  void RecActivate(int b);
  void RecProgress();
  void RecUpdateVisible();
  void ArrowsColorProgress();
  void ArrowsColorUpdate();
  void EndingProgress();

 private:
  // The skip is the game interface's question, heard in ON_NOTIFY.
  void onNewGame() override;
  void onOther(int param) override;

  template <class>
  friend struct ScriptProbe;

  int failed = 0;
  int filming = 0;
  int pushed = 0;
  int skipOpen = 0;   // the game interface asks the player whether to skip
  int deferred = -1;  // the last number that came while it asked
  int recBlinking = 0, recShown = 0;
  float recProgress = 0;
  int ending = 0;
  float endingCountdown = 1.0f;
  float batPhase[3] = {0, 0, 0};
  OBJECT_HANDLE bats[3] = {0, 0, 0};
  float arrowGlow[2] = {0, 0};  // left, right
  int arrowZone = 0;            // 0 none, 1 left, 2 right
  float startDelay = -1.0f;     // below 0: over
  vec3 cam{kStartX, kTrackY, kStartZ};
  float speed = 0;
  OBJECT_HANDLE rig = 0, rec = 0;
};
