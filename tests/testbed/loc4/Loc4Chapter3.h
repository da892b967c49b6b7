// Location 4's third chapter as its tests start it and judge it: the dialogs the chapter plays
// in the story's order, the room moves it makes, and the menu scene its end returns to.
#pragma once

#include "Loc4Replays.h"

#include <map>
#include <string>
#include <vector>

namespace loc4 {

// Location 4 at story step 82, where location 2's last ride leaves the story: a new game's
// state, the camera manager's start in room 02. The earlier chapters leave nothing else that
// this one reads: the light of rooms 02 to 06 comes with the story step.
inline std::map<std::string, std::string> chapter3StartVars() { return chapterStartVars(82); }

// The chapter's dialogs: the director's three talks, the comment on the refused way up, the
// director's scene, the finale's five and its two after the credits.
inline const std::vector<int> kChapter3Dialogs = {4024, 4025, 4026, 4042, 4027, 4028, 4029, 4030, 4031,
                                                  4032, 4033, 4034, 4035, 4036, 4037, 4038, 4039, 4040,
                                                  4041, 4043, 4045, 4044, 4046, 4047, 4053, 4054};

// The chapter's room moves: the director's talk (27), room 03 and its refused way up, room 07
// and back (exits 8301, 8201), rooms 06 and 05, room 03 and the way up with the ladder to room
// 08 and back, the second talk, room 03's toys, the third talk, the boxes of rooms 04 to 07,
// the director's scene (27, 28) and the finale's cameras of room 25.
inline const std::vector<int> kChapter3Moves = {
    82701, 80301, 80701, 8301,  8201, 80601, 8201, 80501, 8201,  80301, 80801, 8301,  8201,  82701, 80301, 8201,
    82701, 80401, 8201,  80501, 8201, 80601, 8201, 80301, 80701, 8301,  8201,  82701, 82806, 82504, 82505, 82506};

inline const char* const kMenuLoaded = "Scene 00_interface_start.scene loaded";

}  // namespace loc4
