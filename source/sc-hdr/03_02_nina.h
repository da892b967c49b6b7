// The compiled script "03_02_nina.sc": the apparition scene of room 02 of location 3, in
// three acts, each started by the scenario. 151: the wings start, and after a wait the
// bride's image comes out of white light and smoke; 3004: the father's image takes her place
// out of black smoke, with lightning; 152: the hero is put in place and the father's image
// fades to black with lightning; at the end the clock zone is asked for the search of rooms
// 03 to 05. The images show what two cameras of rooms 31 and 30 see, through render targets
// made for the scene.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

#include <string>

class Script_03_02_nina : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_02_nina.h";

  Script_03_02_nina();
  ~Script_03_02_nina() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_TIME(int id) override;

  void MolniiInit();
  void MolniiStart();
  void MolniiProgress();
  void UpdateGuy1Pos();

 private:
  void startTimer();
  void makeTargets();
  void releaseTargets();
  static std::string imageTexture(const char* material);
  std::string ownTexture[2];  // the images' textures before the targets took their place
  // One bolt's step of this frame; false once the whole lightning has ended.
  bool boltStep(int bolt, int& phase, float& progress);

  template <class>
  friend struct ScriptProbe;

  int boltsOn = 0;
  float dt = 0;
  float bolt1Progress = 0, bolt2Progress = 0;
  float fade = 0;  // the current act's countdown, 1 down to 0
  float fadeRate = 0.15f;
  OBJECT_HANDLE dadImage = 0, dad = 0, bolt1 = 0, bolt2 = 0, ninaImage = 0, bride = 0;
  // 0 idle, -1 waiting, 1 the bride clears, 2 the scenario's turn, 3 the father comes, 4 the
  // scenario's turn, 5 the father fades, 6 done
  int state = 0;
  int bolt1State = -1, bolt2State = -1;  // the phase of each bolt, 0 to 3
  int timer = 0;
};
