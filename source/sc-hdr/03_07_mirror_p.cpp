/*
 * Passes its script name to PuzzlePiece and keeps no state itself.
 */
#include "sc-hdr/03_07_mirror_p.h"

Script_03_07_mirror_p::Script_03_07_mirror_p() : PuzzlePiece("03_07_mirror_p.sc") {}

Script_03_07_mirror_p::~Script_03_07_mirror_p() = default;
