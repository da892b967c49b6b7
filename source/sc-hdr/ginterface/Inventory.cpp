// The inventory panel, its items and their use.
#include "sc-hdr/00_ginterface.h"

void Script_00_ginterface::invCreate() {}
void Script_00_ginterface::invDestroy() {}
void Script_00_ginterface::invLightsUpdateAlpha() {}
void Script_00_ginterface::invUpdateMenuTargets() {}
void Script_00_ginterface::invMenuPosProgress() {}
void Script_00_ginterface::invLightsProgress() {}
void Script_00_ginterface::invProcess() {}
void Script_00_ginterface::invUpdatePanelCaption() {}
void Script_00_ginterface::invUpdateTopItemsAlign() {}
void Script_00_ginterface::invMenuPosToTarget() {}
void Script_00_ginterface::invRemoveTask(int) {}
void Script_00_ginterface::invAddTask(int, int, int, int, int) {}
void Script_00_ginterface::invMakeItemUsable(int) {}
void Script_00_ginterface::invMakePassUsable(int) {}
void Script_00_ginterface::invDisable(int) {}
void Script_00_ginterface::invAddTaskPart(int, int) {}
void Script_00_ginterface::invHideTaskPart(int, int) {}
void Script_00_ginterface::invFlyTo(int, vec3&) {}
void Script_00_ginterface::pickerStart(float, float, float, float, int) {}
