// The compiled script "01_17_pin.sc": a pin of the ropes board, which sends its number to the
// puzzle's base.
#pragma once

#include "sc-hdr/family/PuzzlePiece.h"

class Script_01_17_pin : public PuzzlePiece {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_17_pin.h";

  Script_01_17_pin();
  ~Script_01_17_pin() override;
};
