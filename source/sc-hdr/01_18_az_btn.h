// The compiled script "01_18_az_btn.sc": an arrow button of the faces puzzle, which sends its number to the
// puzzle's base.
#pragma once

#include "sc-hdr/family/PuzzlePiece.h"

class Script_01_18_az_btn : public PuzzlePiece {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_18_az_btn.h";

  Script_01_18_az_btn();
  ~Script_01_18_az_btn() override;
};
