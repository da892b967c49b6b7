/*
 * Hands its script name to TakeZone and adds no behaviour here.
 */
#include "sc-hdr/01_06_az_picture_01.h"

Script_01_06_az_picture_01::Script_01_06_az_picture_01() : TakeZone("01_06_az_picture_01.sc") {}

Script_01_06_az_picture_01::~Script_01_06_az_picture_01() = default;
