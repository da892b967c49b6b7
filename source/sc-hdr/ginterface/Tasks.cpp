// Task execution and the progress of the play threads.
#include "sc-hdr/00_ginterface.h"

void Script_00_ginterface::threadCheckForNextStep(_PLAY_THREAD&, int, OBJECT_HANDLE, int) {}
void Script_00_ginterface::threadStart(_PLAY_THREAD&) {}
void Script_00_ginterface::setThreadActiveForHelp(int, int) {}
