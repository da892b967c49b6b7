// The compiled script "03_01_az_mirror.sc": the mirror zone of room 01 of location 3. At
// story step 12 the keys (item 111) open its lock, and the shard (item 110) then takes the
// hero into the mirror puzzle of room 07; coming back from it at step 13 the mirror is whole
// and the story moves to step 20. Each room entry shows the lock and the mirror by the step.
#pragma once

#include "scripts/CodeScript.h"

class Script_03_01_az_mirror : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_01_az_mirror.h";

  Script_03_01_az_mirror();
  ~Script_03_01_az_mirror() override;

  void ON_CREATE() override;
  void ON_LBUTTONUP() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;

  // What a click does.
  enum class Click {
    Nothing,
    Remark,      // with the keys used comment 3008, else the relay "03_01_mirrorcmt"
    OpenLock,    // the keys: the lock goes, the mirror shows
    EnterShard,  // the shard: with the keys used, into the puzzle; else a random comment
    Random,      // a random comment
    Wonder,      // comment 3009
  };
  // The click table: the first row whose step and item match. Step: `progress` exactly, or
  // below / above it; item: 0 none, -1 any item, else that item.
  struct ClickRow {
    char step;  // '=', '<', '>', '!' (not equal)
    int progress;
    int item;
    Click click;
  };
  static Click clickFor(int progress, int item);

 private:
  void action();

  OBJECT_HANDLE hero = 0;
};
