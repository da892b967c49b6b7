/*
 * Adds only its script name; the sending is PuzzlePiece's.
 */
#include "sc-hdr/04_09_wire.h"

Script_04_09_wire::Script_04_09_wire() : PuzzlePiece("04_09_wire.sc") {}

Script_04_09_wire::~Script_04_09_wire() = default;
