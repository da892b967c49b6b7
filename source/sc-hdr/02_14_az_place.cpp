/*
 * Builds a sorting place, leaving its behaviour to PuzzlePiece.
 */
#include "sc-hdr/02_14_az_place.h"

Script_02_14_az_place::Script_02_14_az_place() : PuzzlePiece("02_14_az_place.sc") {}

Script_02_14_az_place::~Script_02_14_az_place() = default;
