// The compiled script "05_12_az_card.sc": the click zone of a small card of the memory board, which sends its number to
// the board's base.
#pragma once

#include "sc-hdr/family/PuzzlePiece.h"

class Script_05_12_az_card : public PuzzlePiece {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_12_az_card.h";

  Script_05_12_az_card();
  ~Script_05_12_az_card() override;
};
