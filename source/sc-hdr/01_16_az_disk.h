// The compiled script "01_16_az_disk.sc": a disk of room 16, the one its "num" names; a
// click records it as taken ("01_16_disk_%02d") for the cylinder of the room.
#pragma once

#include "sc-hdr/family/TakeZone.h"

class Script_01_16_az_disk : public TakeZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_16_az_disk.h";

  Script_01_16_az_disk();
  ~Script_01_16_az_disk() override;

  void ON_CREATE() override;

 protected:
  bool counts() override;

 private:
  int diskNumber = 0;  // the zone's "num"; 0 or below: clicks are ignored
};
