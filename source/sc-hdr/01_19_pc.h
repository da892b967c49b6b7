// The compiled script "01_19_pc.sc": a piece of the map puzzle, which sends its number to the
// puzzle's base.
#pragma once

#include "sc-hdr/family/PuzzlePiece.h"

class Script_01_19_pc : public PuzzlePiece {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_19_pc.h";

  Script_01_19_pc();
  ~Script_01_19_pc() override;
};
