// The compiled script "02_06_az_dad.sc": the father in room 02_06. His step lives in
// "02_06_dad" (1 after the first talk, 2 once item 131 was given); at progress 80 item 159
// starts his last scene ("02_06_dad2"), after which his zone neither answers nor sparkles.
#pragma once

#include "sc-hdr/family/CharZone.h"

class Script_02_06_az_dad : public CharZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_06_az_dad.h";
  static constexpr int kTurnAnswerMs = 300;

  Script_02_06_az_dad();
  ~Script_02_06_az_dad() override;

  void ON_CREATE() override;
  void ON_SETFOCUS() override;
  void ON_NOTIFY(int param) override;
  void ON_TIME(int param) override;

 protected:
  void afterWalk() override;

 private:
  OBJECT_HANDLE walkMesh = 0;
  int timer = 0;
};
