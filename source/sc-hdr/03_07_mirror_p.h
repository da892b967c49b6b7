// The compiled script "03_07_mirror_p.sc": a mirror of the mirror puzzle, which sends its number to the
// puzzle's base.
#pragma once

#include "sc-hdr/family/PuzzlePiece.h"

class Script_03_07_mirror_p : public PuzzlePiece {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_07_mirror_p.h";

  Script_03_07_mirror_p();
  ~Script_03_07_mirror_p() override;
};
