// Loudness envelopes of the voices, scanned from the samples or read from their ".lvl"
// caches, and the Ogg page scan behind the sound durations.
#pragma once

namespace Ogre {
class DataStream;
}

// Loudness envelopes and their ".lvl" caches.
void scanSoundLevels(int id);
bool loadSoundLevels(int id);
void saveSoundLevels(int id);
// One step of the Ogg page scan: the granule position of the next end-of-stream page
// in milliseconds, or -1 when the next page found does not end the stream.
int readOggLastGranule(Ogre::DataStream& stream, int rate);
