#include "platform/Audio.h"

#include "platform/RegularFile.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace audio {
namespace {

// Four buffers of 16384 frames hold about 1.5 s of a 44.1 kHz stream; the refill
// thread looks at the streams every 20 ms.
constexpr int kStreamBuffers = 4;
constexpr int kStreamBufferFrames = 16384;
constexpr auto kRefillPeriod = std::chrono::milliseconds(20);
// The loopback device renders in blocks of this many frames, with a refill before each.
constexpr int kRenderBlock = 512;

enum Kind : std::uint32_t { kKindSample = 1, kKindChannel = 2, kKindStream = 3 };

Kind kindOf(Handle h) { return static_cast<Kind>(h >> 24); }

ALenum formatFor(std::uint32_t chans) {
  if (chans == 1) return AL_FORMAT_MONO16;
  if (chans == 2) return AL_FORMAT_STEREO16;
  return 0;
}

// Reading an Ogg file that lies in memory.
struct MemoryFile {
  const unsigned char* data;
  std::size_t length;
  std::size_t pos;
};

std::size_t memRead(void* ptr, std::size_t size, std::size_t count, void* source) {
  MemoryFile* f = static_cast<MemoryFile*>(source);
  if (size == 0) return 0;
  std::size_t avail = (f->length - f->pos) / size;
  std::size_t n = std::min(count, avail);
  std::memcpy(ptr, f->data + f->pos, n * size);
  f->pos += n * size;
  return n;
}

int memSeek(void* source, ogg_int64_t offset, int whence) {
  MemoryFile* f = static_cast<MemoryFile*>(source);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(f->pos);
  else if (whence == SEEK_END) base = static_cast<ogg_int64_t>(f->length);
  ogg_int64_t pos = base + offset;
  if (pos < 0 || pos > static_cast<ogg_int64_t>(f->length)) return -1;
  f->pos = static_cast<std::size_t>(pos);
  return 0;
}

long memTell(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->pos); }

const ov_callbacks kMemoryCallbacks = {memRead, memSeek, nullptr, memTell};

// Decodes up to `frames` frames as 16-bit little-endian PCM into `out` (appended).
// Returns the frames decoded; *end is set when the data has ended. A change of the
// channel count in a chained file ends the data: the rest could not be played as one
// buffer format.
long decode(OggVorbis_File* vf, std::uint32_t chans, long frames, std::vector<std::int16_t>& out, bool* end) {
  *end = false;
  long done = 0;
  int holes = 0;
  while (done < frames) {
    const std::size_t old = out.size();
    const long wanted = frames - done;
    out.resize(old + static_cast<std::size_t>(wanted) * chans);
    int bitstream = 0;
    long got = ov_read(vf, reinterpret_cast<char*>(out.data() + old), static_cast<int>(wanted * chans * 2), 0, 2, 1,
                       &bitstream);
    if (got == OV_HOLE && ++holes < 64) {
      out.resize(old);
      continue;
    }
    if (got <= 0) {
      out.resize(old);
      *end = true;
      break;
    }
    vorbis_info* info = ov_info(vf, bitstream);
    if (!info || static_cast<std::uint32_t>(info->channels) != chans) {
      out.resize(old);
      *end = true;
      break;
    }
    const long gotFrames = got / static_cast<long>(2 * chans);
    out.resize(old + static_cast<std::size_t>(gotFrames) * chans);
    done += gotFrames;
  }
  return done;
}

struct Stream {
  ~Stream() {
    if (open) ov_clear(&vf);
  }
  OggVorbis_File vf{};
  bool open = false;
  std::uint32_t freq = 0;
  std::uint32_t chans = 0;
  ALenum format = 0;
  ogg_int64_t totalFrames = 0;
  ALuint source = 0;
  ALuint buffers[kStreamBuffers] = {};
  ogg_int64_t bufferStart[kStreamBuffers] = {};
  std::deque<ALuint> queued;   // in play order
  std::vector<ALuint> spare;   // not queued
  ogg_int64_t readPos = 0;     // frame of the file that the next decode starts at
  bool loop = false;
  bool playing = false;        // our own state: true from play to the end of the data
  bool end = false;            // the data has ended (no loop); the queue plays out
  // A memory sample's player decodes the sample's bytes, opened while it plays.
  const std::vector<unsigned char>* bytes = nullptr;
  MemoryFile memory{nullptr, 0, 0};
};

// A memory sample keeps its file's bytes and decodes them while it plays, as a stream
// does: no sample's whole PCM is held, whether it has played or not.
struct Sample {
  std::vector<unsigned char> ogg;
  std::uint32_t freq = 0;
  std::uint32_t chans = 0;
  std::unique_ptr<Stream> player;  // the one channel, made when first asked for
  // A mono sample's PCM from sampleGetInfo to the sampleGetData that follows it (the
  // envelope scan asks for both, one after the other).
  std::vector<std::int16_t> scanned;
  Handle channel = 0;
  std::uint32_t flags = 0;
  std::uint32_t max = 1;
};

struct State {
  ~State() { close(); }
  void close();

  std::mutex mutex;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  bool wantLoopback = false;
  bool paused = false;
  LPALCDEVICEPAUSESOFT devicePause = nullptr;
  LPALCDEVICERESUMESOFT deviceResume = nullptr;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
  std::vector<ALuint> pausedSources;  // when the device cannot pause itself
  std::map<Handle, std::unique_ptr<Sample>> samples;
  std::map<Handle, Handle> channels;  // channel → its sample
  std::map<Handle, std::unique_ptr<Stream>> streams;
  std::uint32_t nextId = 1;
  std::thread refill;
  std::condition_variable wake;
  bool stopRefill = false;
};

State g;
std::atomic<int> g_error{kOk};

bool fail(int code) {
  g_error = code;
  return false;
}
Handle failHandle(int code) {
  g_error = code;
  return 0;
}
bool ok() {
  g_error = kOk;
  return true;
}

Handle newHandle(Kind kind) {
  std::uint32_t id = g.nextId++ & 0xFFFFFFu;
  if (id == 0) id = g.nextId++ & 0xFFFFFFu;
  return (static_cast<std::uint32_t>(kind) << 24) | id;
}

ALuint makeSource() {
  ALuint src = 0;
  alGetError();
  alGenSources(1, &src);
  if (alGetError() != AL_NO_ERROR) return 0;
  // Plain, unpositioned playback: no distance model applies.
  alSourcei(src, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(src, AL_POSITION, 0.0f, 0.0f, 0.0f);
  alSourcef(src, AL_ROLLOFF_FACTOR, 0.0f);
  return src;
}

Sample* sampleOf(Handle h) {
  if (kindOf(h) != kKindSample) return nullptr;
  auto it = g.samples.find(h);
  return it == g.samples.end() ? nullptr : it->second.get();
}

Sample* sampleOfChannel(Handle ch) {
  if (kindOf(ch) != kKindChannel) return nullptr;
  auto it = g.channels.find(ch);
  return it == g.channels.end() ? nullptr : sampleOf(it->second);
}

Stream* streamOf(Handle h) {
  if (kindOf(h) != kKindStream) return nullptr;
  auto it = g.streams.find(h);
  return it == g.streams.end() ? nullptr : it->second.get();
}

// The stream's source and buffers, all spare; false (nothing made) when OpenAL has none.
bool makeSourceAndBuffers(Stream& s) {
  s.source = makeSource();
  if (!s.source) return false;
  alGetError();
  alGenBuffers(kStreamBuffers, s.buffers);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteSources(1, &s.source);
    s.source = 0;
    return false;
  }
  s.spare.assign(s.buffers, s.buffers + kStreamBuffers);
  return true;
}

// A sample channel's player, or null.
Stream* playerOfChannel(Handle ch) {
  Sample* s = sampleOfChannel(ch);
  return s ? s->player.get() : nullptr;
}

// Opens a memory sample's decoder on its bytes; true when open.
bool openPlayer(Stream& s) {
  if (s.open || !s.bytes) return s.open;
  s.memory = MemoryFile{s.bytes->data(), s.bytes->size(), 0};
  if (ov_open_callbacks(&s.memory, &s.vf, nullptr, 0, kMemoryCallbacks) != 0) return false;
  s.open = true;
  s.totalFrames = ov_pcm_total(&s.vf, -1);
  return true;
}

// A player that stopped gives its decoder's memory back; it is opened again to play.
void closePlayer(Stream& s) {
  if (!s.bytes || !s.open) return;
  ov_clear(&s.vf);
  s.open = false;
}

// Decodes the whole of a sample's bytes: appended to `out` when given, counted always.
std::size_t decodeAll(const Sample& s, std::vector<std::int16_t>* out) {
  MemoryFile file{s.ogg.data(), s.ogg.size(), 0};
  OggVorbis_File vf;
  if (ov_open_callbacks(&file, &vf, nullptr, 0, kMemoryCallbacks) != 0) return 0;
  std::vector<std::int16_t> piece;
  std::size_t values = 0;
  bool end = false;
  while (!end) {
    piece.clear();
    decode(&vf, s.chans, 1 << 16, piece, &end);
    values += piece.size();
    if (out) out->insert(out->end(), piece.begin(), piece.end());
  }
  ov_clear(&vf);
  return values;
}

// Decodes the next piece of the stream into buffer `b` and queues it; false when the
// data has ended and nothing was decoded.
bool fillBuffer(Stream& s, ALuint b, int index) {
  std::vector<std::int16_t> pcm;
  pcm.reserve(static_cast<std::size_t>(kStreamBufferFrames) * s.chans);
  const ogg_int64_t start = s.readPos;
  long frames = 0;
  bool wrappedEmpty = false;
  while (frames < kStreamBufferFrames) {
    bool end = false;
    long got = decode(&s.vf, s.chans, kStreamBufferFrames - frames, pcm, &end);
    frames += got;
    s.readPos += got;
    if (!end) continue;
    if (!s.loop) {
      s.end = true;
      break;
    }
    // A loop starts over; a file that gives nothing even from its start ends.
    if (got == 0 && wrappedEmpty) {
      s.end = true;
      break;
    }
    wrappedEmpty = (got == 0);
    if (ov_pcm_seek(&s.vf, 0) != 0) {
      s.end = true;
      break;
    }
    s.readPos = 0;
  }
  if (frames == 0) return false;
  alBufferData(b, s.format, pcm.data(), static_cast<ALsizei>(frames * s.chans * 2), static_cast<ALsizei>(s.freq));
  alSourceQueueBuffers(s.source, 1, &b);
  s.bufferStart[index] = start;
  s.queued.push_back(b);
  return true;
}

int bufferIndex(const Stream& s, ALuint b) {
  for (int i = 0; i < kStreamBuffers; ++i)
    if (s.buffers[i] == b) return i;
  return 0;
}

// Fills spare buffers, at most `most` of them.
void fillSpare(Stream& s, int most = kStreamBuffers) {
  while (!s.spare.empty() && !s.end && most-- > 0) {
    ALuint b = s.spare.back();
    if (!fillBuffer(s, b, bufferIndex(s, b))) break;
    s.spare.pop_back();
  }
}

// Unqueues what has been played, decodes more, and starts the source again when it
// ran dry while the stream still plays.
void pumpStream(Stream& s) {
  if (!s.playing) return;
  ALint processed = 0;
  alGetSourcei(s.source, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0; --processed) {
    ALuint b = 0;
    alSourceUnqueueBuffers(s.source, 1, &b);
    if (!s.queued.empty()) s.queued.pop_front();
    s.spare.push_back(b);
  }
  fillSpare(s);
  ALint queued = 0;
  alGetSourcei(s.source, AL_BUFFERS_QUEUED, &queued);
  if (queued == 0) {
    s.playing = false;
    closePlayer(s);
    return;
  }
  ALint state = 0;
  alGetSourcei(s.source, AL_SOURCE_STATE, &state);
  if (state == AL_STOPPED || state == AL_INITIAL) alSourcePlay(s.source);
}

void pumpAll() {
  for (auto& kv : g.streams) pumpStream(*kv.second);
  for (auto& kv : g.samples)
    if (kv.second->player) pumpStream(*kv.second->player);
}

void stopStream(Stream& s) {
  alSourceStop(s.source);
  alSourcei(s.source, AL_BUFFER, 0);
  s.queued.clear();
  s.spare.assign(s.buffers, s.buffers + kStreamBuffers);
  s.playing = false;
}

void refillThread() {
  std::unique_lock<std::mutex> lock(g.mutex);
  while (!g.stopRefill) {
    g.wake.wait_for(lock, kRefillPeriod);
    if (g.stopRefill) break;
    pumpAll();
  }
}

void freeStreamObject(Stream& s);

void freeSampleObject(Sample& s) {
  if (s.player) {
    freeStreamObject(*s.player);
    closePlayer(*s.player);
  }
  if (s.channel) g.channels.erase(s.channel);
}

void freeStreamObject(Stream& s) {
  stopStream(s);
  alDeleteSources(1, &s.source);
  alDeleteBuffers(kStreamBuffers, s.buffers);
  g.pausedSources.erase(std::remove(g.pausedSources.begin(), g.pausedSources.end(), s.source),
                        g.pausedSources.end());
}

void State::close() {
  if (refill.joinable()) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      stopRefill = true;
    }
    wake.notify_all();
    refill.join();
  }
  std::lock_guard<std::mutex> lock(mutex);
  for (auto& kv : samples) freeSampleObject(*kv.second);
  for (auto& kv : streams) freeStreamObject(*kv.second);
  samples.clear();
  channels.clear();
  streams.clear();
  pausedSources.clear();
  if (context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    context = nullptr;
  }
  if (device) {
    alcCloseDevice(device);
    device = nullptr;
  }
  paused = false;
  loopback = false;
  devicePause = nullptr;
  deviceResume = nullptr;
  renderSamples = nullptr;
}

void silentAlsa(const char*, int, const char*, int, const char*, ...) {}

// OpenAL Soft and the ALSA library that it opens write a line for every device and setting
// they try and cannot use (nine on a machine without sound hardware); the game reports a
// missing device itself, in one line. A log level the user has set is kept.
void quietenAudioLibraries() {
  static bool done = false;
  if (done) return;
  done = true;
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(ErrorHandler);
  // Kept open, so that the library OpenAL Soft opens is this one, with the handler set.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set) set(&silentAlsa);
}

}  // namespace

bool init(int device, std::uint32_t freq) {
  std::lock_guard<std::mutex> lock(g.mutex);
  if (g.device) return fail(kErrAlready);
  if (device != -1 && device != 1) return fail(kErrDriver);
  if (freq == 0) freq = 44100;

  quietenAudioLibraries();
  ALCdevice* dev = nullptr;
  const bool loop = g.wantLoopback;
  LPALCRENDERSAMPLESSOFT render = nullptr;
  if (loop) {
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") || !open || !render) return fail(kErrDriver);
    dev = open(nullptr);
  } else {
    dev = alcOpenDevice(nullptr);
  }
  if (!dev) return fail(kErrDriver);

  std::vector<ALCint> attrs;
  if (loop) {
    attrs = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT};
  }
  attrs.insert(attrs.end(), {ALC_FREQUENCY, static_cast<ALCint>(freq), ALC_HRTF_SOFT, ALC_FALSE, 0});
  ALCcontext* ctx = alcCreateContext(dev, attrs.data());
  if (!ctx || !alcMakeContextCurrent(ctx)) {
    if (ctx) alcDestroyContext(ctx);
    alcCloseDevice(dev);
    return fail(kErrDriver);
  }
  g.device = dev;
  g.context = ctx;
  g.loopback = loop;
  g.renderSamples = render;
  g.paused = false;
  if (!loop && alcIsExtensionPresent(dev, "ALC_SOFT_pause_device")) {
    g.devicePause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(dev, "alcDevicePauseSOFT"));
    g.deviceResume = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(dev, "alcDeviceResumeSOFT"));
  }
  if (!loop) {
    g.stopRefill = false;
    g.refill = std::thread(refillThread);
  }
  return ok();
}

void shutdown() { g.close(); }

bool started() {
  std::lock_guard<std::mutex> lock(g.mutex);
  return g.device != nullptr;
}

void useLoopbackDevice(bool on) {
  std::lock_guard<std::mutex> lock(g.mutex);
  g.wantLoopback = on;
}

bool renderLoopback(float* out, int frames) {
  std::lock_guard<std::mutex> lock(g.mutex);
  if (!g.device || !g.loopback) return fail(kErrInit);
  while (frames > 0) {
    const int n = std::min(frames, kRenderBlock);
    if (g.paused) {
      std::fill(out, out + 2 * n, 0.0f);
    } else {
      pumpAll();
      g.renderSamples(g.device, out, n);
    }
    out += 2 * n;
    frames -= n;
  }
  return ok();
}

Handle sampleLoad(const void* data, std::size_t length, std::uint32_t max, std::uint32_t flags) {
  std::lock_guard<std::mutex> lock(g.mutex);
  if (!g.device) return failHandle(kErrInit);
  if (!data || length == 0 || max < 1) return failHandle(kErrIllegal);
  auto s = std::make_unique<Sample>();
  const auto* bytes = static_cast<const unsigned char*>(data);
  s->ogg.assign(bytes, bytes + length);
  // Only the headers and the first sound are read now: a file that gives no sound fails.
  MemoryFile file{s->ogg.data(), s->ogg.size(), 0};
  OggVorbis_File vf;
  if (ov_open_callbacks(&file, &vf, nullptr, 0, kMemoryCallbacks) != 0) return failHandle(kErrFormat);
  vorbis_info* info = ov_info(&vf, -1);
  if (!info || !formatFor(static_cast<std::uint32_t>(info->channels)) || info->rate <= 0) {
    ov_clear(&vf);
    return failHandle(kErrFormat);
  }
  s->freq = static_cast<std::uint32_t>(info->rate);
  s->chans = static_cast<std::uint32_t>(info->channels);
  std::vector<std::int16_t> first;
  bool end = false;
  const long got = decode(&vf, s->chans, 1, first, &end);
  ov_clear(&vf);
  if (got == 0) return failHandle(kErrFormat);
  s->flags = flags & (kSampleLoop | kSampleSoftware);
  s->max = max;
  Handle h = newHandle(kKindSample);
  g.samples[h] = std::move(s);
  ok();
  return h;
}

Handle sampleGetChannel(Handle sample, bool onlyNew) {
  std::lock_guard<std::mutex> lock(g.mutex);
  Sample* s = sampleOf(sample);
  if (!s) return failHandle(kErrHandle);
  if (!s->player) {
    auto p = std::make_unique<Stream>();
    if (!makeSourceAndBuffers(*p)) return failHandle(kErrMemory);
    p->freq = s->freq;
    p->chans = s->chans;
    p->format = formatFor(s->chans);
    p->bytes = &s->ogg;
    s->player = std::move(p);
    s->channel = newHandle(kKindChannel);
    g.channels[s->channel] = sample;
  } else {
    if (onlyNew && s->player->playing) return failHandle(kErrNoChannel);
    stopStream(*s->player);
  }
  // The channel starts over with the sample's own settings.
  s->player->loop = (s->flags & kSampleLoop) != 0;
  alSourcef(s->player->source, AL_GAIN, 1.0f);
  ok();
  return s->channel;
}

bool sampleGetInfo(Handle sample, SampleInfo* info) {
  std::lock_guard<std::mutex> lock(g.mutex);
  Sample* s = sampleOf(sample);
  if (!s || !info) return fail(kErrHandle);
  info->freq = s->freq;
  info->volume = 1.0f;
  info->flags = s->flags;
  std::vector<std::int16_t>().swap(s->scanned);
  const std::size_t values = s->chans == 1 ? decodeAll(*s, &s->scanned) : decodeAll(*s, nullptr);
  info->length = static_cast<std::uint32_t>(values * 2);
  info->max = s->max;
  info->chans = s->chans;
  return ok();
}

bool sampleGetData(Handle sample, void* buffer) {
  std::lock_guard<std::mutex> lock(g.mutex);
  Sample* s = sampleOf(sample);
  if (!s || !buffer) return fail(kErrHandle);
  std::vector<std::int16_t> pcm;
  pcm.swap(s->scanned);
  if (pcm.empty()) decodeAll(*s, &pcm);
  std::memcpy(buffer, pcm.data(), pcm.size() * 2);
  return ok();
}

bool sampleStop(Handle sample) {
  std::lock_guard<std::mutex> lock(g.mutex);
  Sample* s = sampleOf(sample);
  if (!s) return fail(kErrHandle);
  if (s->player) {
    stopStream(*s->player);
    closePlayer(*s->player);
  }
  return ok();
}

bool sampleFree(Handle sample) {
  std::lock_guard<std::mutex> lock(g.mutex);
  Sample* s = sampleOf(sample);
  if (!s) return fail(kErrHandle);
  freeSampleObject(*s);
  g.samples.erase(sample);
  return ok();
}

Handle streamCreateFile(const char* path, std::uint64_t offset, std::uint64_t length, std::uint32_t flags) {
  std::lock_guard<std::mutex> lock(g.mutex);
  if (!g.device) return failHandle(kErrInit);
  if (!path || offset != 0 || length != 0) return failHandle(kErrIllegal);
  // A name that is no regular file (logged) fails as a missing one: a FIFO would block here.
  const int fd = platform::openRegularFile(path);
  std::FILE* f = fd < 0 ? nullptr : ::fdopen(fd, "rb");
  if (!f) {
    if (fd >= 0) ::close(fd);
    return failHandle(kErrFileOpen);
  }
  auto s = std::make_unique<Stream>();
  if (ov_open_callbacks(f, &s->vf, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
    std::fclose(f);
    return failHandle(kErrFormat);
  }
  s->open = true;  // the file now belongs to the decoder
  vorbis_info* info = ov_info(&s->vf, -1);
  if (!info || !formatFor(static_cast<std::uint32_t>(info->channels)) || info->rate <= 0)
    return failHandle(kErrFormat);
  s->freq = static_cast<std::uint32_t>(info->rate);
  s->chans = static_cast<std::uint32_t>(info->channels);
  s->format = formatFor(s->chans);
  s->totalFrames = ov_pcm_total(&s->vf, -1);
  if (!makeSourceAndBuffers(*s)) return failHandle(kErrMemory);
  s->loop = (flags & kSampleLoop) != 0;
  Handle h = newHandle(kKindStream);
  g.streams[h] = std::move(s);
  ok();
  return h;
}

bool streamFree(Handle stream) {
  std::lock_guard<std::mutex> lock(g.mutex);
  Stream* s = streamOf(stream);
  if (!s) return fail(kErrHandle);
  freeStreamObject(*s);
  g.streams.erase(stream);
  return ok();
}

bool channelPlay(Handle channel, bool restart) {
  std::lock_guard<std::mutex> lock(g.mutex);
  Stream* s = streamOf(channel);
  Stream* player = s ? nullptr : playerOfChannel(channel);
  if (player) s = player;
  if (s) {
    if (!restart && s->playing) return ok();
    stopStream(*s);
    if (player && !openPlayer(*player)) return fail(kErrFormat);
    if (ov_pcm_seek(&s->vf, 0) != 0) return fail(kErrFormat);
    s->readPos = 0;
    s->end = false;
    // A sample starts on its first piece; the refill fills the other buffers.
    fillSpare(*s, player ? 1 : kStreamBuffers);
    if (s->queued.empty()) return ok();  // nothing to play: it has ended already
    s->playing = true;
    alSourcePlay(s->source);
    return ok();
  }
  return fail(kErrHandle);
}

bool channelStop(Handle channel) {
  std::lock_guard<std::mutex> lock(g.mutex);
  if (Stream* p = playerOfChannel(channel)) {
    stopStream(*p);
    closePlayer(*p);
    return ok();
  }
  if (Stream* s = streamOf(channel)) {
    stopStream(*s);
    return ok();
  }
  return fail(kErrHandle);
}

std::uint32_t channelFlags(Handle channel, std::uint32_t flags, std::uint32_t mask) {
  std::lock_guard<std::mutex> lock(g.mutex);
  const bool touchLoop = (mask & kSampleLoop) != 0;
  const bool loop = (flags & kSampleLoop) != 0;
  if (Sample* sample = sampleOfChannel(channel)) {
    Stream* p = sample->player.get();
    if (touchLoop) {
      p->loop = loop;
      if (loop && p->playing && p->end) p->end = false;
    }
    ok();
    return (sample->flags & kSampleSoftware) | (p->loop ? kSampleLoop : 0u);
  }
  if (Stream* s = streamOf(channel)) {
    if (touchLoop) {
      s->loop = loop;
      // Data that ended while the loop was off goes on from the start.
      if (loop && s->playing && s->end) s->end = false;
    }
    ok();
    return s->loop ? kSampleLoop : 0u;
  }
  g_error = kErrHandle;
  return 0xFFFFFFFFu;
}

bool channelSetAttribute(Handle channel, int attrib, float value) {
  std::lock_guard<std::mutex> lock(g.mutex);
  if (attrib != kAttribVolume) return fail(kErrIllegal);
  ALuint src = 0;
  if (Stream* p = playerOfChannel(channel))
    src = p->source;
  else if (Stream* st = streamOf(channel)) src = st->source;
  else return fail(kErrHandle);
  if (!(value > 0.0f)) value = 0.0f;  // also NaN
  if (value > 1.0f) value = 1.0f;
  alSourcef(src, AL_GAIN, value);
  return ok();
}

bool channelGetAttribute(Handle channel, int attrib, float* value) {
  std::lock_guard<std::mutex> lock(g.mutex);
  if (attrib != kAttribVolume || !value) return fail(kErrIllegal);
  ALuint src = 0;
  if (Stream* p = playerOfChannel(channel))
    src = p->source;
  else if (Stream* st = streamOf(channel)) src = st->source;
  else return fail(kErrHandle);
  alGetSourcef(src, AL_GAIN, value);
  return ok();
}

Active channelIsActive(Handle channel) {
  std::lock_guard<std::mutex> lock(g.mutex);
  Stream* s = streamOf(channel);
  if (!s) s = playerOfChannel(channel);
  if (s) {
    ok();
    return s->playing ? kPlaying : kStopped;
  }
  g_error = kErrHandle;
  return kStopped;
}

double channelGetPosition(Handle channel) {
  std::lock_guard<std::mutex> lock(g.mutex);
  Stream* s = streamOf(channel);
  if (!s) s = playerOfChannel(channel);
  if (s) {
    ogg_int64_t pos = s->readPos;
    if (!s->queued.empty()) {
      ALint offset = 0;
      alGetSourcei(s->source, AL_SAMPLE_OFFSET, &offset);
      // The offset counts from the first buffer still queued, played ones included.
      pos = s->bufferStart[bufferIndex(*s, s->queued.front())] + offset;
    }
    if (s->totalFrames > 0) pos %= s->totalFrames;
    ok();
    return static_cast<double>(pos) / s->freq;
  }
  g_error = kErrHandle;
  return -1.0;
}

bool pause() {
  std::lock_guard<std::mutex> lock(g.mutex);
  if (!g.device) return fail(kErrInit);
  if (g.paused) return ok();
  g.paused = true;
  if (g.loopback) return ok();  // renderLoopback stands still
  if (g.devicePause) {
    g.devicePause(g.device);
    return ok();
  }
  // A device without its own pause: pause every playing source.
  auto pauseSource = [](ALuint src) {
    ALint state = 0;
    alGetSourcei(src, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) {
      alSourcePause(src);
      g.pausedSources.push_back(src);
    }
  };
  for (auto& kv : g.samples)
    if (kv.second->player) pauseSource(kv.second->player->source);
  for (auto& kv : g.streams) pauseSource(kv.second->source);
  return ok();
}

bool start() {
  std::lock_guard<std::mutex> lock(g.mutex);
  if (!g.device) return fail(kErrInit);
  if (!g.paused) return ok();
  g.paused = false;
  if (g.loopback) return ok();
  if (g.deviceResume) {
    g.deviceResume(g.device);
    return ok();
  }
  for (ALuint src : g.pausedSources) alSourcePlay(src);
  g.pausedSources.clear();
  return ok();
}

int errorGetCode() { return g_error; }

}  // namespace audio
