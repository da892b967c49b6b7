// A take or look zone of location 1: a click turns the hero towards the zone, hides a
// highlight or records a taken disk, and reports the click with 777 from the zone's own
// handle to "00_game_interface". None of these zones makes the hero walk. Each script is
// this class with its row of the take-zone table.
#pragma once

#include "sc-hdr/tables/TakeZones.h"
#include "scripts/CodeScript.h"

class TakeZone : public virtual CodeScript {
 public:
  void ON_CREATE() override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;
  void ON_LBUTTONDOWN(vec3 pos) override {}
  void ON_LBUTTONUP(vec3 pos) override;
  void ON_NOTIFY(int param) override;

  OBJECT_HANDLE hero = 0;
  int diskNumber = 0;  // "num" of the zone, for the numbered rows
  const TakeZoneRow& row;

 protected:
  explicit TakeZone(const char* script);

 private:
  void report();
};
