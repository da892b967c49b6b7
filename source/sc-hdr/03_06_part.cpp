/*
 * Passes its script name to PuzzlePiece and keeps no state itself.
 */
#include "sc-hdr/03_06_part.h"

Script_03_06_part::Script_03_06_part() : PuzzlePiece("03_06_part.sc") {}

Script_03_06_part::~Script_03_06_part() = default;
