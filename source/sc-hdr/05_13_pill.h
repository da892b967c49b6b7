// The compiled script "05_13_pill.sc": a pill of the pills table, which sends its number to the table's base.
#pragma once

#include "sc-hdr/family/PuzzlePiece.h"

class Script_05_13_pill : public PuzzlePiece {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_13_pill.h";

  Script_05_13_pill();
  ~Script_05_13_pill() override;
};
