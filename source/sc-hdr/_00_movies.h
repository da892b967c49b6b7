// The compiled script "_00_movies.sc": the older sound player. Its cache is indexed by
// the sound number's last three digits; room sounds fade in as their room is entered
// and out as it is left, and a sound with an object tells that object when it has run
// its length.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/tables/LocationSounds.h"
#include "scripts/CodeScript.h"

class Script__00_movies : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/_00_movies.h";

  using Entry = OldSoundEntry;
  static constexpr int kEntries = 300;
  // The room number the room operations take for the current room.
  static constexpr int kCurrentRoom = 9;

  Script__00_movies();
  ~Script__00_movies() override;

  void ON_CREATE() override;
  void ON_DESTROY() override;
  void ON_TIME(int param) override;
  void ON_NOTIFY(int param, OBJECT_HANDLE obj) override;

  void initVoiceCache();
  void addVoiceToCache(int sfx_id);
  void addVoiceToCacheRoom(int sfx_id, int room, float s = 1.f);
  void addVoiceToCacheRoomIf(int sfx_id, int room, int var, int value, int play, float s = 1.f);
  void addVoiceToCacheObject(int sfx_id, OBJECT_HANDLE obj, int value, float s = 1.f);
  void enterRoomSound(int room);
  void leaveRoomSound(int room);
  void playRoomSound(int room);
  void freeCache();

 private:
  // The entry of a sound number, or null (logged) when its index lies past the cache.
  Entry* entryOf(int sfx_id);
  void roomSounds(int room, bool restart);
  void playLooped(Entry& e);

  template <class>
  friend struct ScriptProbe;

  Entry cache[kEntries];
  int curRoom = 0;
  int lastPlayed = -1;
  int location = 0;
  int fadeTimer = -1;
  int endTimer = -1;
};
