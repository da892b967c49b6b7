/*
 * Hands PuzzlePiece the script name; no handler is written here.
 */
#include "sc-hdr/02_11_gear.h"

Script_02_11_gear::Script_02_11_gear() : PuzzlePiece("02_11_gear.sc") {}

Script_02_11_gear::~Script_02_11_gear() = default;
