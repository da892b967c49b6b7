// The compiled script "02_12_az_pipka.sc": a peg of the rope-and-pegs puzzle, which sends its number to the
// puzzle's base.
#pragma once

#include "sc-hdr/family/PuzzlePiece.h"

class Script_02_12_az_pipka : public PuzzlePiece {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_12_az_pipka.h";

  Script_02_12_az_pipka();
  ~Script_02_12_az_pipka() override;
};
