// The compiled script "01_21_az_item.sc": a piece of the silhouettes puzzle, which sends its number to the
// puzzle's base.
#pragma once

#include "sc-hdr/family/PuzzlePiece.h"

class Script_01_21_az_item : public PuzzlePiece {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_21_az_item.h";

  Script_01_21_az_item();
  ~Script_01_21_az_item() override;
};
