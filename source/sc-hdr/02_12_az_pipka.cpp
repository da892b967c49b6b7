/*
 * Hands PuzzlePiece the script name; no handler is written here.
 */
#include "sc-hdr/02_12_az_pipka.h"

Script_02_12_az_pipka::Script_02_12_az_pipka() : PuzzlePiece("02_12_az_pipka.sc") {}

Script_02_12_az_pipka::~Script_02_12_az_pipka() = default;
