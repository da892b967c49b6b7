// The compiled script "03_06_part.sc": a part of the assembly puzzle, which sends its number to the
// puzzle's base.
#pragma once

#include "sc-hdr/family/PuzzlePiece.h"

class Script_03_06_part : public PuzzlePiece {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_06_part.h";

  Script_03_06_part();
  ~Script_03_06_part() override;
};
