// The compiled script "01_az_suitpart.sc": a take zone that counts only late in the
// story ("game_progress" 44 on); earlier the hero comments on it (1028).
#pragma once

#include "scripts/CodeScript.h"

class Script_01_az_suitpart : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_az_suitpart.h";

  Script_01_az_suitpart();
  ~Script_01_az_suitpart() override;

  void ON_LBUTTONUP(vec3 pos) override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;
};
