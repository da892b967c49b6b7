// The audio layer the sound core plays through: OpenAL Soft for the output and
// libvorbisfile for decoding.
//
// Ogg Vorbis files come either as memory samples (the file's bytes held in memory, at
// most one playing channel each) or as file streams. Both are decoded while they play:
// a sample's decoder is opened when it starts and released when it stops or ends, and
// its whole PCM is decoded only when asked for (sampleGetInfo, sampleGetData).
// Every object is named by a 32-bit handle; 0 is returned on failure and the value
// kNone (all bits set) names nothing. Every call on a handle of the wrong kind, on
// kNone or on a handle that was freed fails harmlessly and sets the error code.
//
// Streams are refilled on a thread of the layer's own, so they keep playing while the
// game's frames come slowly (scene loads). The layer keeps its own "playing" state for
// streams: a stream that ran dry for a moment is started again when data is queued.
#pragma once

#include <cstddef>
#include <cstdint>

namespace audio {

using Handle = std::uint32_t;
constexpr Handle kNone = 0xFFFFFFFFu;

// Error codes of the last call (errorGetCode).
enum Error : int {
  kOk = 0,
  kErrMemory = 1,    // out of memory
  kErrFileOpen = 2,  // the file could not be opened
  kErrDriver = 3,    // no output device could be opened
  kErrHandle = 5,    // not a handle of the expected kind
  kErrFormat = 6,    // not an Ogg Vorbis file, or an unsupported channel layout
  kErrInit = 8,      // the layer is not started
  kErrStart = 9,     // the output could not be resumed
  kErrAlready = 14,  // the layer is already started
  kErrNoChannel = 18,  // no free channel (only-new request on a busy sample)
  kErrIllegal = 20,  // an illegal argument
  kErrNotAvail = 37, // the requested data is not available (stream data)
  kErrUnknown = -1,
};

// Sample and channel flags.
enum Flags : std::uint32_t {
  kSample8Bits = 1,
  kSampleLoop = 4,
  kSampleSoftware = 16,
  kSampleFloat = 256,
};

// Channel activity (channelIsActive).
enum Active : int { kStopped = 0, kPlaying = 1 };

// Channel attributes.
enum Attrib : int { kAttribVolume = 2 };

struct SampleInfo {
  std::uint32_t freq = 0;    // sample rate in Hz
  float volume = 1.0f;       // default volume
  std::uint32_t flags = 0;   // kSample8Bits / kSampleFloat when they apply
  std::uint32_t length = 0;  // length of the decoded data in bytes
  std::uint32_t max = 1;     // channels that may play at once
  std::uint32_t chans = 0;   // 1 mono, 2 stereo
};

// Start-up. `device` -1 is the default output device; `freq` the output rate.
// Fails (false, kErrDriver) when no device can be opened, and with kErrAlready when
// the layer is already started.
bool init(int device, std::uint32_t freq);
// Releases every sample and stream and closes the device. Harmless when not started.
void shutdown();
bool started();

// For tests: the next init() opens OpenAL Soft's loopback device, which renders only
// when renderLoopback() asks and so gives the same output on every run.
void useLoopbackDevice(bool on);
// Renders `frames` stereo frames of 32-bit float into `out` (2 × frames values).
// Streams are refilled between short blocks as a real device's thread would. While
// the output is paused the frames are silent and nothing advances.
bool renderLoopback(float* out, int frames);

// Memory samples: the bytes of an Ogg Vorbis file (copied; the caller keeps its
// buffer), `max` channels that may play at once (1 is all the layer offers), flags.
// Only the headers and the first sound are decoded here: a file that gives none fails.
Handle sampleLoad(const void* data, std::size_t length, std::uint32_t max, std::uint32_t flags);
// A channel of the sample to play; with onlyNew false the sample's channel is handed
// out even while it plays (it is stopped and restarts when played). The channel
// starts with the sample's own flags (no loop) and full volume.
Handle sampleGetChannel(Handle sample, bool onlyNew);
// The length is that of the whole decoded data: the sample is decoded to count it (a mono
// sample's PCM is then kept for the sampleGetData that the envelope scan calls next).
bool sampleGetInfo(Handle sample, SampleInfo* info);
// Decodes the sample whole into `buffer` (info.length bytes).
bool sampleGetData(Handle sample, void* buffer);
// Stops every channel of the sample.
bool sampleStop(Handle sample);
bool sampleFree(Handle sample);

// File streams: the file at `path` (offset and length 0: the whole file). The stream
// is its own channel.
Handle streamCreateFile(const char* path, std::uint64_t offset, std::uint64_t length, std::uint32_t flags);
bool streamFree(Handle stream);

// Channels (sample channels and streams).
// Plays the channel; with restart from the beginning. Without restart a playing
// channel plays on and a stopped one starts from the beginning.
bool channelPlay(Handle channel, bool restart);
bool channelStop(Handle channel);
// Switches the flags in `mask` to the values in `flags`; returns the channel's flags
// afterwards, or (uint32)-1 on failure. Only kSampleLoop is a channel flag.
std::uint32_t channelFlags(Handle channel, std::uint32_t flags, std::uint32_t mask);
// kAttribVolume: 0 to 1 (values outside are clamped).
bool channelSetAttribute(Handle channel, int attrib, float value);
bool channelGetAttribute(Handle channel, int attrib, float* value);
Active channelIsActive(Handle channel);
// The play position in seconds within the sound, or -1 on failure.
double channelGetPosition(Handle channel);

// The whole output: pause and resume.
bool pause();
bool start();

int errorGetCode();

}  // namespace audio
