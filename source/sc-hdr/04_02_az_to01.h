// The compiled script "04_02_az_to01.sc": the way from room 02 back to room 01 of location 4, which at one
// point of the story leads to the car ride room instead; gone in the story's last part.
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_04_02_az_to01 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_02_az_to01.h";

  Script_04_02_az_to01();
  ~Script_04_02_az_to01() override;

  void ON_CREATE() override;

 protected:
  void onTheWay(int progress) override;
};
