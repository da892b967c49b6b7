/*
 * Passes only the script name on; the puzzle-piece base does the work.
 */
#include "sc-hdr/01_18_az_btn.h"

Script_01_18_az_btn::Script_01_18_az_btn() : PuzzlePiece("01_18_az_btn.sc") {}

Script_01_18_az_btn::~Script_01_18_az_btn() = default;
