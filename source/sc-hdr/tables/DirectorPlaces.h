// Where the director's zone of location 4 puts the persons of room 02: for the dialogs, back
// for the room, for the final picture of the scene, the hero at the entrance, the double for
// the start of the scene and the bride at the end.
#pragma once

#include <vector>

enum class Placing {
  ToDialog,      // PersToDialog
  ToLoc,         // PersToLoc
  ToFinal,       // PersToFinal
  ToEntrance,    // GuyToEnterance (the hero, through his own placing)
  ToStartMovie,  // UpdateGuy1PosToStartMovie
  BrideFinish,   // NinaFinish
};

struct PersonPlace {
  Placing placing;
  const char* person;
  float x, y, z;
  float turn;                 // degrees about z
  bool byQuaternion = false;  // the orientation below is set as it stands instead of the turn
  float w = 1, qx = 0, qy = 0, qz = 0;
};

extern const std::vector<PersonPlace> kDirectorPlaces;
