// Where the player stands, as the game interface classifies it: the puzzle rooms with
// their puzzle bases and skip values, the rooms whose panel offers the back button, and
// the dialogs that get the skip-dialog button.
#pragma once

struct MiniGameRoom {
  int loc;
  int room;
  int number;        // what IsMiniGame returns, 1 to 15
  const char* base;  // the puzzle's base object
  int skipValue;     // the notify that makes the puzzle end as solved
};

struct BackButtonRoom {
  int loc;
  int room;
  int maxCam;  // the back button only while "cur_cam" is at most this; 0: any camera
};

extern const MiniGameRoom kMiniGameRooms[15];
extern const BackButtonRoom kBackButtonRooms[33];
extern const int kSkipDialogIds[38];

// The row of the pair, or null when it is no puzzle room.
const MiniGameRoom* findMiniGameRoom(int loc, int room);
