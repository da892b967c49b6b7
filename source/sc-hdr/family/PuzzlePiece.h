// A clickable piece of a puzzle: it reads its number from its object parameter once and
// turns the pointer events of its own object into that number plus the event's offset,
// sent to the puzzle's base with sender 0. Each piece script is this class with its row
// of the piece table.
#pragma once

#include "sc-hdr/tables/PuzzlePieces.h"
#include "scripts/CodeScript.h"

class PuzzlePiece : public virtual CodeScript {
 public:
  void ON_CREATE() override;
  void ON_LBUTTONDOWN() override;
  void ON_LBUTTONUP() override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;

 protected:
  explicit PuzzlePiece(const char* script);

 private:
  void send(int offset) const;

 protected:
  int index = 0;
  const PuzzlePieceRow& row;
};
