// The compiled script "02_13_part.sc": a piece of the jigsaw, which sends its number to the
// puzzle's base.
#pragma once

#include "sc-hdr/family/PuzzlePiece.h"

class Script_02_13_part : public PuzzlePiece {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_13_part.h";

  Script_02_13_part();
  ~Script_02_13_part() override;
};
