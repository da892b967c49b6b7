// The dialog table of the dialog player with the continue button: the single lines as id
// ranges, the scenes with their cameras, talkers and scene actions, and the dialogs
// written out call by call; and the voices each location loads.
#pragma once

#include "sc-hdr/family/DialogEngine.h"

#include <vector>

// One builder call of the continue-button player.
struct OrvelinCall {
  enum Kind { Line, PersClear, PersAnim2, PersClear2, ObjNotify, ObjVisible, PersPosRot, AfterCam };
  Kind kind;
  int value = 0;    // Line: the text id (-1 silent); ObjNotify: the value; ObjVisible: 0/1; AfterCam: the camera
  int roomCam = 0;  // Line: the camera, room * 100 + camera
  const char* pers = nullptr;
  const char* anim = nullptr;
  const char* lip = nullptr;  // PersAnim2, PersClear2
  float X = 0, Y = 0, Z = 0, rZ = 0;  // PersPosRot
};

// Dialogs firstId..lastId say the texts firstText, firstText + 1, ... as one line each.
struct OrvelinLineRange {
  int firstId, lastId, firstText;
};

// One step of a scene: its text (-1 silent), camera (0 none), the objects that get a talk
// action in it (the first speaks, the others listen), then its scene actions.
struct OrvelinSceneStep {
  int text;
  int cam;
  std::vector<const char*> talkers;
  std::vector<OrvelinCall> actions;
};

// A scene: its steps and the camera set at the end (0: none given).
struct OrvelinSceneRow {
  int id;
  std::vector<OrvelinSceneStep> steps;
  int afterCam;
};

// A dialog given call by call.
struct OrvelinFullRow {
  int id;
  std::vector<OrvelinCall> calls;
};

extern const std::vector<OrvelinLineRange> kOrvelinLines;
extern const std::vector<OrvelinSceneRow> kOrvelinScenes;
extern const std::vector<OrvelinFullRow> kOrvelinFullRows;

// The builder calls of a dialog; none for an id that is not in the table.
std::vector<OrvelinCall> orvelinCalls(int id);
// Every dialog id of the table, ascending.
std::vector<int> orvelinIds();
// The voices the location "cur_loc" loads.
std::vector<VoiceRange> orvelinVoices(int loc);
