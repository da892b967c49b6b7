// The compiled script "01_31_foto.sc": the photo dialog with the administrator in room 31.
// 151 plays dialog 1029 and answers the game interface when it ends; 152 puts the
// administrator back in his place and answers 152.
#pragma once

#include "scripts/CodeScript.h"

class Script_01_31_foto : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_31_foto.h";

  Script_01_31_foto();
  ~Script_01_31_foto() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;

  void UpdateAdminPos(int start);

 private:
  OBJECT_HANDLE admin = 0;
};
