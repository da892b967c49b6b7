/*
 * Hands its script name to the puzzle-piece base and adds no behaviour.
 */
#include "sc-hdr/01_17_pin.h"

Script_01_17_pin::Script_01_17_pin() : PuzzlePiece("01_17_pin.sc") {}

Script_01_17_pin::~Script_01_17_pin() = default;
