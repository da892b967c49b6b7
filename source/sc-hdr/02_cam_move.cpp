#include "sc-hdr/02_cam_move.h"

Script_02_cam_move::Script_02_cam_move() = default;

Script_02_cam_move::~Script_02_cam_move() = default;
