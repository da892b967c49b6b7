// The compiled script "05_14_sign.sc": a loose sign of the signs board, which sends its number to the board's base when
// pressed.
#pragma once

#include "sc-hdr/family/PuzzlePiece.h"

class Script_05_14_sign : public PuzzlePiece {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_14_sign.h";

  Script_05_14_sign();
  ~Script_05_14_sign() override;
};
