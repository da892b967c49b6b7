// The location sound players' and the ambience's tables: which room loops run where,
// which sounds the older player caches with which room, condition or object, and which
// environment track a place gets.
#pragma once

#include <cstddef>
#include <cstdint>

// One sound of the location sound player's cache ("00_movies.sc").
struct MovieSound {
  int key = -1;    // the sound number
  int sound = -1;  // id in the sound core, -1 when loading failed
  float volume = 0.f;
  float target = 1.f;
  float speed = 0.f;  // volume units per second
  int state = 0;      // 0 stopped, 1 fading towards target, 2 playing, 3 fading out
};

// One entry of the older sound player's cache ("_00_movies.sc").
struct OldSoundEntry {
  int sound = -1;
  int length = 0;  // milliseconds
  int room = -1;   // the room whose sound it is; -1 none
  int var = -1;    // a condition (-1: none); nothing evaluates it
  int value = 0;   // also the value the end notify carries
  int play = 0;
  float volume = 0.f;
  float speed = 1.f;
  int state = 0;         // 0 stopped, 1 fading in, 2 playing, 3 fading out
  std::int32_t obj = 0;  // the object (handle) told when the sound has run its length; 0 none
};

// A rule of the room loops: in a row's location, the first row of a sound whose
// conditions hold decides what happens to that sound; a sound without a matching row is
// left alone. Rows run in table order, so a location's sounds are handled in that order.
struct RoomLoopRule {
  enum Action { Start, Stop, Keep };
  enum VarTest { NoVar, VarEquals, VarDiffers };

  int loc;
  int sound;
  int rooms[6];  // 0-terminated; none: any room
  int progressMin;
  int progressMax;
  VarTest varTest;
  const char* var;
  int varValue;
  int afterStarted;  // the row holds only when this sound was started in the same pass; 0 none
  Action action;
  float target;  // the volume a start fades to
};

// What the room-loop rules read.
struct RoomLoopPlace {
  int loc;
  int room;
  int progress;
  int (*var)(const char* name);
};

extern const RoomLoopRule kRoomLoopRules[];
extern const std::size_t kRoomLoopRuleCount;

// Whether the rule's conditions hold at the place; `started` lists the sounds started in
// the same pass so far (0-terminated).
bool roomLoopRuleHolds(const RoomLoopRule& rule, const RoomLoopPlace& place, const int* started);

// The first (location, number) sounds of "00_movies": the location's own effects from 1
// up to this count when their files exist.
int locationEffectCount(int location);

// The older player's cache entries of a location (location 0: every location), as its
// builders take them.
struct OldCacheRow {
  enum Builder { Plain, Room, RoomIf, Object };

  int loc;
  int first;
  int last;  // the row builds first to last
  Builder builder;
  int room;
  int var;
  int value;
  int play;
  float speed;
  const char* object;  // Object rows: the scene object to notify at the sound's end
};

extern const OldCacheRow kOldCacheRows[];
extern const std::size_t kOldCacheRowCount;

// A row of the ambience choice: the first row that holds gives the id; 0 keeps the track.
struct AmbienceRow {
  int progressMin;
  int progressMax;
  int loc;  // 0 any; negative: any but that location
  int rooms[7];  // 0-terminated; none: any room
  const char* var;  // the row holds only while this variable is `varValue`; null none
  int varValue;
  int id;
};

extern const AmbienceRow kAmbienceRows[];
extern const std::size_t kAmbienceRowCount;

// The ambient id of the place: the first row that holds, 0 when it keeps the track.
int ambienceFor(int progress, int loc, int room, int (*var)(const char* name));
