/*
 * Hands its script name to RevealZone and adds no behaviour here.
 */
#include "sc-hdr/01_05_az_papers.h"

Script_01_05_az_papers::Script_01_05_az_papers() : RevealZone("01_05_az_papers.sc") {}

Script_01_05_az_papers::~Script_01_05_az_papers() = default;
