// The compiled script "00_super_effect.sc": a magic effect around the character
// "06_mummy". After a delay the character's material brightens from black, a flip-book
// billboard plays, the character appears (or vanishes) at its third picture, the
// material fades back to black and the requester hears 900 + variant.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

class Script_00_super_effect : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_super_effect.h";

  static constexpr int kShow = 111, kHide = 112, kInit = 50, kDone = 900;
  static constexpr int kDelayMs = 1200, kFlipMs = 50, kLastFrame = 10;
  static constexpr float kRisePerSecond = 0.3f;

  Script_00_super_effect();
  ~Script_00_super_effect() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE s) override;
  void ON_TIME(int param) override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;

  // The effect's own set-up; the script's init by name and group stays the base's.
  using CodeScript::init;
  void init();
  void start();
  void stop();

 private:
  void showAnimObjs(int show);
  void showParts(int show);
  void killTimers();
  int repeating(int ms);
  void drop(int& timer);

  template <class>
  friend struct ScriptProbe;

  OBJECT_HANDLE mummy = 0, animObj1 = 0, animObj2 = 0, animObj3 = 0, billboard = 0;
  float level = 0;
  int flipFrame = 0;
  int variant = 0;  // 0: the character is shown, 1: hidden
  OBJECT_HANDLE requester = 0;
  int delayTimer = -1, riseTimer = -1, flipTimer = -1, fallTimer = -1;
};
