/*
 * Supplies just the script name, leaving all behaviour to the puzzle-piece base.
 */
#include "sc-hdr/01_21_az_item.h"

Script_01_21_az_item::Script_01_21_az_item() : PuzzlePiece("01_21_az_item.sc") {}

Script_01_21_az_item::~Script_01_21_az_item() = default;
