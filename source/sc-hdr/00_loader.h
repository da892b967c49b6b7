// The compiled script "00_loader.sc": the full-screen fade, the change of scene with its
// loading window, and the short fades to black that other scripts ask for.
#pragma once

#include "sc-hdr/00_msg.h"
#include "sc-hdr/ProbeAccess.h"

#include <string>
#include <utility>
#include <vector>

class Script_00_loader : public virtual Script_00_msg {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_loader.h";

  // The loading window's continue button: an overlay element whose material pulses.
  struct Button {
    const char* overlay = "";
    const char* element = "";
    const char* material = "";
    int shown = 0;
    int hover = 0;
    float pulse = 0.f;
    float phase = 0.f;
  };

  Script_00_loader();
  ~Script_00_loader() override;

  void ON_CREATE() override;
  void ON_TIME(int id) override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;

  void fadeInit();
  int fadeStart(int next, float fadeSpeed, int qfio);
  void fadeStop();
  float getAlpha() const;
  static std::string getLoadingWindowTexture(int loc);
  void clearTimer();
  void fadeAccelerationEnable();
  void fadeAccelerationStart();
  static int readKey();

  void button_ini();
  void button_show();
  void button_hide();
  void button_setAlpha(float a);
  void button_vecShow(float x, float y, float inc);

 private:
  // A quick fade from `who`: its requester, unless a fade-out already runs.
  void quickRequest(OBJECT_HANDLE who, int number);
  void draw();

  template <class>
  friend struct ScriptProbe;

  // 0 visible .. 1 covered.
  float alpha = 0.f;
  float speed = 1.f;
  // The request being served: a location, -2 the menu, 50 + n a minigame scene, or the
  // request's own number.
  int nextLoc = 0;
  int fadeState = 0;  // 0 idle, 1 fading in, 2 fading out
  int mode = 0;       // 0 scene load, 1 tell the requester at black, 2 fade in after it
  int fadeTimer = 0;
  int accel = 1;
  int accelAllowed = 0;
  int holdTicks = 0;
  int waitClick = 0;
  int ready = 0;
  int textShown = 0;
  int prevLeft = 0;
  OBJECT_HANDLE requester = 0;
  std::string loadTexture;
  Button button;
  // Quick fades asked for while a fade-out ran: answered with their own number when
  // that fade-out reaches black.
  std::vector<std::pair<OBJECT_HANDLE, int>> refused;
};
