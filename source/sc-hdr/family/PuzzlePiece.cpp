/*
 * Forwards pointer events on a piece to its puzzle's base as numbers.
 */
#include "sc-hdr/family/PuzzlePiece.h"

PuzzlePiece::PuzzlePiece(const char* script) : row(puzzlePieceRow(script)) {}

void PuzzlePiece::ON_CREATE() {
  KRO_TRACE(" PuzzlePiece::ON_CREATE");
  index = getObjPropI(owner, row.param);
}

void PuzzlePiece::send(int offset) const {
  // An offset of 0 in the row means that the base is not told of this event. Index 3 with offset
  // 10 sends 13.
  if (offset != 0) sendNotifyByName(row.base, index + offset, 0);
}

void PuzzlePiece::ON_LBUTTONDOWN() {
  KRO_TRACE(" PuzzlePiece::ON_LBUTTONDOWN");
  send(row.down);
}

void PuzzlePiece::ON_LBUTTONUP() {
  KRO_TRACE(" PuzzlePiece::ON_LBUTTONUP");
  send(row.up);
}

void PuzzlePiece::ON_SETFOCUS() {
  KRO_TRACE(" PuzzlePiece::ON_SETFOCUS");
  send(row.focus);
}

void PuzzlePiece::ON_KILLFOCUS() {
  KRO_TRACE(" PuzzlePiece::ON_KILLFOCUS");
  send(row.unfocus);
}
