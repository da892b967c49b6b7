// The compiled script "03_07_base.sc": the mirror board of room 7 of location 3. Twelve
// shards of a broken mirror lie where the scene put them; a shard is taken with a click and
// dropped with the next, and dropped within reach of its spot in the frame it snaps in and
// can no longer be taken; any other drop leaves it where it fell. The twelfth in, the whole
// mirror fades in over the shards, taking no input, and then the story goes on and the
// camera leaves the room.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Minigame.h"
#include "sc-hdr/tables/Mirror.h"

class Script_03_07_base : public Minigame {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_07_base.h";

  Script_03_07_base();
  ~Script_03_07_base() override;

  void ON_CREATE() override;
  void ON_TIME(int param) override;
  void ON_NOTIFY(int param) override;

  struct MIRROR_SHARD {
    OBJECT_HANDLE object = 0;
    vec3 start{0, 0, 0};
    vec3 target{0, 0, 0};
    vec3 pos{0, 0, 0};
    int placed = 0;
  };

  void PiecesPutSel(int k);  // the shard k has just been let go
  void PiecesUpdateQueue();
  void CheckComplete();
  void AlphaProgress();
  void GameOver();

 private:
  void onSkip() override;
  void onPiece(int range, int k) override;

  template <class>
  friend struct ScriptProbe;

  MIRROR_SHARD shards[kMirrorShardCount];
  minigame::PickDrop hand;
  int fading = 0;
  float alpha = 0.0f;
};
