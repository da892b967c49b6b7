/*
 * Builds a jigsaw piece, leaving its behaviour to PuzzlePiece.
 */
#include "sc-hdr/02_13_part.h"

Script_02_13_part::Script_02_13_part() : PuzzlePiece("02_13_part.sc") {}

Script_02_13_part::~Script_02_13_part() = default;
