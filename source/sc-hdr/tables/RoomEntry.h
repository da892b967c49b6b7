// What the camera manager does when the view has entered a room: the rooms where the
// hero is not drawn, where the hero stands by the room left, which objects hear that
// their room was entered, which lights of the location are on, and which backdrop and
// light of a dialog room match the camera. Keyed by location, room, previous room and
// camera.
#pragma once

#include "sc-hdr/tables/RoomKey.h"
#include "sc-hdr/tables/Rows.h"

#include <functional>
#include <string>

// A test of one game variable; a row without a variable always holds.
struct VarTest {
  enum Op { Eq, Ne, Ge, Lt };
  const char* var = nullptr;
  Op op = Eq;
  int value = 0;
  // `read` gives the value of a game variable.
  bool holds(const std::function<int(const std::string&)>& read) const;
};

// The hero is not drawn in these rooms of the location, nor in any room from `fromRoom` on.
struct HeroHiddenRooms {
  int loc;
  int rooms[9];  // 0 ends the list
  int fromRoom;
};

// Where the hero stands when the room is entered from one of `prev` (0 ends the list;
// a row whose list is empty stands for every other previous room).
struct HeroEntry : RoomKey {
  int prev[3];
  float x, y, z;
  float rz;  // degrees about the Z axis
};

// An object told that its room was entered.
struct RoomNotify : RoomKey {
  const char* target;
  int value;
  bool fromManager;  // the manager is the sender, else none
  VarTest when;
};

// An object hidden at every room entry of the location.
struct HiddenOnEntry {
  int loc;
  const char* name;
};

// One group of room lights of a location, by their full names.
struct LightSet {
  int loc;
  const char* names[4];  // null ends the list
};

// The light set a room of the location shows while both tests hold; the first matching
// row wins, and a room without one shows no light.
struct RoomLights {
  int loc;
  int rooms[5];  // 0 ends the list
  VarTest when[2];
  int set;  // index into kLightSets
};

// The backdrops and lights of a dialog room, named without their "LL_RR_" prefix: all of
// `hidden` are hidden first, then the pair of the camera is shown (camera 0: any camera
// not listed before it; a null light: the backdrop alone).
struct DialogBackdrops {
  const char* hidden[12];  // null ends the list
  struct Shown {
    int cam;
    const char* backdrop;
    const char* light;
  } shown[6];  // an entry without a backdrop ends the list
};

struct DialogRoom : RoomKey {
  int backdrops;  // index into kDialogBackdrops
};

extern const Rows<HeroHiddenRooms> kHeroHiddenRooms;
extern const Rows<HeroEntry> kHeroEntries;
extern const Rows<RoomNotify> kRoomNotifies;
extern const Rows<HiddenOnEntry> kHiddenOnEntry;
extern const Rows<LightSet> kLightSets;
extern const Rows<RoomLights> kRoomLights;
extern const DialogBackdrops kDialogBackdrops[];
extern const Rows<DialogRoom> kDialogRooms;

// 1 when the hero is drawn in that room (also in every location without a row).
int heroVisibleIn(int loc, int room);
// The hero's pose for entering the room from `prev`; (0, 0, 0) turned 0 when the room
// has no row.
HeroEntry heroEntryFor(int loc, int room, int prev);
// The light set the room shows, or -1.
int roomLightSet(int loc, int room, const std::function<int(const std::string&)>& read);
// The backdrops of the dialog room, or null in every other room.
const DialogBackdrops* dialogBackdropsOf(int loc, int room);
