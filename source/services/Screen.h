// Screen, cursor, window and render-texture services.
#pragma once

// The first available render system's "Video Memory" option in megabytes; 0 when the
// render system does not offer it.
int getVideoMemory();
