/*
 * Hands PuzzlePiece the script's name and adds no behaviour here.
 */
#include "sc-hdr/05_13_pill.h"

Script_05_13_pill::Script_05_13_pill() : PuzzlePiece("05_13_pill.sc") {}

Script_05_13_pill::~Script_05_13_pill() = default;
