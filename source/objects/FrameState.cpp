/*
 * Defines the single shared frame state, its frame time and game clock starting at zero.
 */
#include "objects/FrameState.h"

CFrameState g_frame;
