// The compiled script "05_01_az_to03.sc": the way from room 01 to room 03 of location 5, through the box
// that the key (item 145) opens; the zone is out of play at one point of the story.
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_05_01_az_to03 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_01_az_to03.h";

  Script_05_01_az_to03();
  ~Script_05_01_az_to03() override;

 protected:
  bool inert() const override;
};
