/*
 * Hands PuzzlePiece the script's name and adds no behaviour here.
 */
#include "sc-hdr/05_14_sign.h"

Script_05_14_sign::Script_05_14_sign() : PuzzlePiece("05_14_sign.sc") {}

Script_05_14_sign::~Script_05_14_sign() = default;
