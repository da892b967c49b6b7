// The compiled script "00_movies.sc": the location's sound effects and the ten shared
// ones, cached as samples and played by number; the rooms' looping sounds with their
// fades, chosen by room and story step after every request; then a new choice of the
// ambience.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/tables/LocationSounds.h"
#include "scripts/CodeScript.h"

class Script_00_movies : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_movies.h";

  // One cached sound.
  using MovieSound = ::MovieSound;
  static constexpr int kCacheSize = 300;

  Script_00_movies();
  ~Script_00_movies() override;

  void ON_CREATE() override;
  void ON_DESTROY() override;
  void ON_TIME(int param) override;
  void ON_NOTIFY(int param, OBJECT_HANDLE obj) override;

  void initVoiceCache();
  void addVoiceToCache(int param);
  int getId(int param) const;
  void playSound(int param);
  void playSoundSlow(int param, float spd, float volume_rez);
  void stopSound(int param);
  void stopSoundSlow(int param, float spd);
  void setMusicVolume(float volume);
  void checkRooms();
  void freeCache();

 private:
  void fadeStep(float dt);

  template <class>
  friend struct ScriptProbe;

  MovieSound sounds[kCacheSize];
  int soundCount = 0;
  int location = 0;
  int fadeTimer = -1;
};
