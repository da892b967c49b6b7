/*
 * Hands PuzzlePiece the script's name and adds no behaviour here.
 */
#include "sc-hdr/05_12_az_card.h"

Script_05_12_az_card::Script_05_12_az_card() : PuzzlePiece("05_12_az_card.sc") {}

Script_05_12_az_card::~Script_05_12_az_card() = default;
