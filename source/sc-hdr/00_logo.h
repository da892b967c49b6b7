// The compiled script "00_logo.sc": the first scene of the game. The maker's still pictures
// ("splash_NN.jpg" from 01 while they exist) fade in from black, stay and fade out; then the
// animated 3D logo comes out of black with its sound, a white flash uncovers the maker's logo,
// which is held and faded to black before the menu scene is loaded. A release of the left
// button or of Esc fades the current step out from where it is.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

#include <string>

class Script_00_logo : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_logo.h";

  // logoState
  static constexpr int kNext = 0;
  static constexpr int kFadeIn = 1;
  static constexpr int kHold = 2;
  static constexpr int kFadeOut = 3;
  static constexpr int kAnimating = 99;

  Script_00_logo();
  ~Script_00_logo() override;

  void ON_CREATE() override;
  void ON_DESTROY() override;
  void ON_TIME(int id) override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;

  void setBlackAlpha(float a);
  void setLogoAlpha(float a);
  void showBlack(int show);
  int isCurLogoExist() const;
  void loadCurLogo();
  // "splash_" + two digits of `logoIndex` + ".jpg".
  std::string curLogoName() const;

 private:
  void startLogoScene();
  void fadeInStep(float inc);
  void fadeOutStep(float inc);
  // The 3D logo object of that name (warned about and 0 when missing).
  static OBJECT_HANDLE logoObject(const char* name);
  // Starts the logo animation of the object once, telling `notifyTarget` its end.
  void startLogoAnimation(OBJECT_HANDLE h, OBJECT_HANDLE notifyTarget);

  template <class>
  friend struct ScriptProbe;

  float fade = 0.f;
  float fadeSpeed = 0.5f;
  int logoIndex = 1;
  int phase = 0;  // 0 still pictures, 1 3D logo before the flash's peak, 2 after it, 3 final hold
  int logoState = kNext;
  int holdUntil = 0;
  int logoSound = -1;
  int leftBefore = 0;
  int escBefore = 0;
  int timer = 0;
};
