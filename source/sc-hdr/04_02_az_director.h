// The compiled script "04_02_az_director.sc": the director in room 02 of location 4, a character
// zone that also places the persons of the room for the scenario's dialogs and plays the scene
// of the location's end step by step: the double walks in, a dialog, the frights, black smoke
// and the father's live picture fading in from black, the final places, the bride walking over.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/CharZone.h"
#include "sc-hdr/tables/DirectorPlaces.h"

class Script_04_02_az_director : public CharZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_02_az_director.h";

  Script_04_02_az_director();
  ~Script_04_02_az_director() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param) override;
  void ON_TIME(int param) override;

  // The scene's steps (sceneState).
  enum Step { kIdle = -1, kWalkIn = 0, kDialog = 1, kFrights = 2, kReport = 3, kFade = 4, kDone = 5 };

  void PersToDialog();
  void PersToLoc();
  void PersToFinal();
  void GuyToEnterance();
  void UpdateGuy1PosToStartMovie();
  void NinaFinish();

 private:
  void place(Placing placing);
  void roomSetUp();
  void startScene();
  void frighten(OBJECT_HANDLE who);
  void stepDone();
  void fadeStep();
  int oneShot(int ms);

  template <class>
  friend struct ScriptProbe;

  float fadeProgress = 0;
  float fadeSpeed = 0.3f;
  OBJECT_HANDLE dadHandle = 0, directorHandle = 0, doubleHandle = 0, momHandle = 0, brideHandle = 0;
  OBJECT_HANDLE rivalHandle = 0, walkMesh = 0;
  int sceneState = kIdle;
  int directorFearTimer = 0, doubleFearTimer = 0, fadeTimer = 0, stepTimer = 0;
};
