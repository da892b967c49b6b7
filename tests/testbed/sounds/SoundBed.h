// What the location sound tests share: the game in the test process on OpenAL Soft's
// loopback device (nothing is heard, every channel and gain is real), the scripts of
// scene objects, and the audio state of a sound core slot.
#pragma once

#include "GameRunner.h"
#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "platform/Audio.h"
#include "sound/SfxCore.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace sb {

// Starts the game once in `dir` as GameRunner::start does, on the loopback device, with
// the effect categories at full volume; the scene's objects are created when it returns.
inline void start(const std::string& dir, const std::map<std::string, std::string>& setup,
                  const std::string& extraNodes, const std::vector<std::string>& includes = {}) {
  audio::useLoopbackDevice(true);
  tb::GameRunner::start(dir, setup, extraNodes, includes);
  if (!sfxCore.enabled) throw std::runtime_error("the sound core did not start");
  for (int c = 0; c < 4; ++c) sfxCore.setSoundVolume(c, 100.f);
  tb::GameRunner::frames(3);
}

template <class T>
T& script(const std::string& name) {
  CGameObject* o = tb::GameRunner::object(name);
  auto* s = o ? dynamic_cast<T*>(o->script) : nullptr;
  if (!s) throw std::runtime_error("no script on " + name);
  return *s;
}

// A sound core slot as the audio layer plays it.
struct SlotState {
  bool playing = false;
  bool looped = false;
  int category = -1;
  float slotVolume = 0.f;  // the slot's own volume, 0 to 100
  float gain = -1.f;       // the channel's gain in the audio layer; -1 without a channel
};

inline SlotState slot(int id) {
  SlotState s;
  if (id < 1 || id >= kSoundSlots) return s;
  const SoundSlot& o = soundSlots[id];
  s.playing = audio::channelIsActive(o.channel) == audio::kPlaying;
  s.looped = o.channel != audio::kNone && (audio::channelFlags(o.channel, 0, 0) & audio::kSampleLoop) != 0;
  s.category = o.category;
  s.slotVolume = o.volume;
  float g = 0.f;
  if (o.channel != audio::kNone && audio::channelGetAttribute(o.channel, audio::kAttribVolume, &g)) s.gain = g;
  return s;
}

// Has the loopback device play `seconds` of output (the channels advance).
inline void render(double seconds) {
  std::vector<float> out(2 * static_cast<size_t>(seconds * 44100));
  if (!audio::renderLoopback(out.data(), static_cast<int>(out.size() / 2)))
    throw std::runtime_error("the loopback device did not render");
}

// A node of the scene with a script and no geometry.
inline std::string scriptNode(const std::string& name, const std::string& script) {
  return tb::scriptNode(name, script);
}

// Game-clock milliseconds of frames until `pred` holds (-1 when it never does).
inline int msUntil(const std::function<bool()>& pred, int maxFrames = 1000) {
  const int start = g_frame.gameClock;
  if (!tb::GameRunner::framesUntil(pred, maxFrames)) return -1;
  return g_frame.gameClock - start;
}

}  // namespace sb
