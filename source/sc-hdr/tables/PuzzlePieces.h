// The piece scripts of the puzzles: which object parameter holds a piece's number, which
// base hears it and what each pointer event adds to it (0: the event sends nothing).
#pragma once

#include "sc-hdr/tables/Rows.h"

struct PuzzlePieceRow {
  const char* script;  // the piece script's file
  const char* param;   // the piece's number, counted from 1
  const char* base;    // the object of the puzzle base
  int down, up, focus, unfocus;
};

extern const Rows<PuzzlePieceRow> kPuzzlePieces;

// The row of a piece script's file; throws std::out_of_range for any other name.
const PuzzlePieceRow& puzzlePieceRow(const char* script);
