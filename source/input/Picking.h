// What the mouse points at.
#pragma once

void updatePick();
