// The sound core's settings as the game's options give them.
#pragma once

#include "store/Options.h"
#include "sound/SfxCore.h"

// "MusicVolume" and "SoundVolume" (0 when missing), and whether sound is on at all.
SoundSettings soundSettings(COptions& options, bool soundOn);
