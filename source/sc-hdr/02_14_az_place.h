// The compiled script "02_14_az_place.sc": a place of the sorting puzzle, which sends its number to the
// puzzle's base.
#pragma once

#include "sc-hdr/family/PuzzlePiece.h"

class Script_02_14_az_place : public PuzzlePiece {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_14_az_place.h";

  Script_02_14_az_place();
  ~Script_02_14_az_place() override;
};
