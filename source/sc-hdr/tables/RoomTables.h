// Where the player stands, as the game interface classifies it: the puzzle rooms with
// their puzzle bases and skip values, the rooms whose panel offers the back button and
// the room it leads back to, and the dialogs that get the skip-dialog button.
#pragma once

#include "sc-hdr/tables/RoomKey.h"
#include "sc-hdr/tables/Rows.h"

// A puzzle room.
struct MiniGameRoom : RoomKey {
  int number;        // what IsMiniGame returns, 1 to 15
  const char* base;  // the puzzle's base object
  int skipValue;     // the notify that makes the puzzle end as solved
};

// A room whose panel offers the back button, and where the button leaves it for: room 0
// means no camera move (the dialog in that room ends instead).
struct BackRoomRow : RoomKey {
  int toRoom;
  int maxCam;  // the back button only while "cur_cam" is at most this; 0: any camera
};

extern const Rows<MiniGameRoom> kMiniGameRooms;
extern const Rows<BackRoomRow> kBackRoomRows;
extern const Rows<int> kSkipDialogIds;

// The row of the pair, or null when it is no puzzle room.
const MiniGameRoom* findMiniGameRoom(int loc, int room);
// The back button's row of the pair, or null when the room offers none.
const BackRoomRow* findBackRoomRow(int loc, int room);
