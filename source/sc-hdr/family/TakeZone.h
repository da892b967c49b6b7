// A take or look zone: a click turns the hero towards the zone or another object, hides a
// highlight or the taken object, records a flag, and reports the click: with 777 from the
// zone's own handle to "00_game_interface", or with 101 to the relay of the object. None
// of these zones makes the hero walk. Each script is this class with its row of the
// take-zone table; a zone with a rule of its own overrides `counts`. A story-step zone
// (the row's `story`) counts only at its step of the story and answers the scenario.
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

 protected:
  explicit TakeZone(const char* script) : TakeZone(takeZoneRow(script)) {}
  explicit TakeZone(const TakeZoneRow& r) : row(r) {}

  // Once the row's story step and hands allow the click: false stops it there.
  virtual bool counts() { return true; }
  // The action: the row's objects hidden, its variable set, the report.
  virtual void act();

 private:
  void storyClick();

 protected:
  OBJECT_HANDLE hero = 0;
  OBJECT_HANDLE walkMesh = 0;  // of a story-step zone that walks the hero
  const TakeZoneRow& row;
};
