// The compiled script "02_11_gear.sc": a gear of the gears puzzle, which sends its number to the
// puzzle's base.
#pragma once

#include "sc-hdr/family/PuzzlePiece.h"

class Script_02_11_gear : public PuzzlePiece {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_11_gear.h";

  Script_02_11_gear();
  ~Script_02_11_gear() override;
};
