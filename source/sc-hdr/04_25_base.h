// The compiled script "04_25_base.sc": the finale in room 25 of location 4. Started by the
// scenario (151), it plays five dialogs, each followed by a camera cut and a pause in which the
// bride claps; a shadow darkens the room and the credits scroll up while they play. After the
// last dialog (or the back button, 149) the credits go off, the hero is bitten and walks off
// with the father, the transformed hero appears, the camera flies its path and the game returns
// to the menu with the profile saved.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

class Script_04_25_base : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_25_base.h";

  Script_04_25_base();
  ~Script_04_25_base() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param) override;
  void ON_TIME(int param) override;

  void UpdateNinaPos(int bPipkin);
  void NidaStartHlop();
  void UpdatePersPos();
  void UpdatePersPosToBite();
  void Exit();
  void CreditsStart();
  void CreditsProgress();
  void CreditsOff();

 private:
  OBJECT_HANDLE find(const char* name);
  void showTree(const char* name, bool shown);
  void dialog(int id);
  void cameraDone(int param);
  bool sequence(int param);
  void tick();

  template <class>
  friend struct ScriptProbe;

  int exitRequested = 0;
  int stage = 0;
  float stageT = 0;
  int finTimer = 0;
  float dt = 0;
  int creditsState = 0;  // 0 none, 1 shadow fading in, 2 credits scrolling, 3 credits off
  float shadowLevel = 0;
  int creditsScrolling = 0;
  float creditsScroll = 0;
  float creditsHeight = 0;
  float creditsLeft = -1;
  int dadState = 0;  // 0 idle, 1 bite scene, 2 walking off, 3 gone
  float dadDelay = 0;
  float dadWalkT = 0;
  int finalState = 0;  // 0 idle, 1 transformed hero shown, 2 camera path, 3 done
  float finalT = 0;
  // The ending was asked for (by the last dialog or the back button): it runs once.
  bool exitStarted = false;
};
