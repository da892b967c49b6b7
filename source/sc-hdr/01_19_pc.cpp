/*
 * Gives the puzzle-piece base its script name and adds nothing else.
 */
#include "sc-hdr/01_19_pc.h"

Script_01_19_pc::Script_01_19_pc() : PuzzlePiece("01_19_pc.sc") {}

Script_01_19_pc::~Script_01_19_pc() = default;
