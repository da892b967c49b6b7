// The sound core: 256 sound slots over the audio layer.
#pragma once

class SFX_CORE {
 public:
  bool init(bool soundOn);
  void update();
  void freeAllSounds();
  void pauseOutput();
  void resumeOutput();
  bool started() const { return m_started; }

 private:
  bool m_started = false;
};

extern SFX_CORE sfxCore;
