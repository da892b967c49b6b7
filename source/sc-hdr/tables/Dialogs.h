// The dialog table of the location dialog player: the hero's comments, the plain lines,
// the scenes with their cameras and speakers, and the dialogs written out call by call;
// and the voices each location loads.
#pragma once

#include "sc-hdr/family/DialogEngine.h"

#include <vector>

// One builder call of the dialog player.
struct DialogCall {
  enum Kind { Line, PersAnim, PersClear, StatAnim, PersAnim2, PersClear2, LinkedAnim, AfterCam };
  Kind kind;
  int value = 0;    // Line: the text id (-1 silent); AfterCam: the camera
  int roomCam = 0;  // Line: the camera, room * 100 + camera
  const char* pers = nullptr;
  const char* anim = nullptr;
  const char* lip = nullptr;       // PersAnim2, PersClear2
  const char* skeleton = nullptr;  // LinkedAnim
};

// A comment of the hero: his line with "rassugd", then a silent step with "idle".
// Dialogs firstId..lastId say the texts firstText, firstText + 1, ...
struct DialogCommentRow {
  int firstId, lastId, firstText;
};

// Lines with text only (-1: a silent closing step).
struct DialogPlainRow {
  int id;
  std::vector<int> texts;
};

// One line of a scene: its text (-1 silent), camera (0 none) and speaker (null: none).
struct DialogSceneStep {
  int text;
  int cam;
  const char* speaker;
};

// A scene: its lines and the camera set at the end (0 none). The actions follow from
// the speakers (see dialogCalls).
struct DialogSceneRow {
  int id;
  std::vector<DialogSceneStep> steps;
  int afterCam;
};

// A dialog given call by call.
struct DialogFullRow {
  int id;
  std::vector<DialogCall> calls;
};

extern const std::vector<DialogCommentRow> kDialogComments;
extern const std::vector<DialogPlainRow> kDialogPlainLines;
extern const std::vector<DialogSceneRow> kDialogScenes;
extern const std::vector<DialogFullRow> kDialogFullRows;

// The builder calls of a dialog; none for an id that is not in the table.
std::vector<DialogCall> dialogCalls(int id);
// Every dialog id of the table, ascending.
std::vector<int> dialogIds();
// The voices the location "cur_loc" loads, with those every location loads.
std::vector<VoiceRange> dialogVoices(int loc);
