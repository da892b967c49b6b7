// The compiled script "04_09_wire.sc": a tile of the wires board, which sends its number to the board's base.
#pragma once

#include "sc-hdr/family/PuzzlePiece.h"

class Script_04_09_wire : public PuzzlePiece {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_09_wire.h";

  Script_04_09_wire();
  ~Script_04_09_wire() override;
};
