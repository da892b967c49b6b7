#include "input/Picking.h"

void updatePick() {}
