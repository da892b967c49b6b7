// The compiled script "00_minigame_interf.sc": the status line, a short text of the
// string table that fades in while it grows, bobs and fades out again in the middle of
// the screen. 1000 + a string number starts that text, 100 stops it; the sender gets its
// number back when the text has run out or, earlier, when the player clicks.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

#include <string>

// One animated status text.
struct STATUS_TEXT {
  std::string overlay;
  // The overlay's container that holds both text areas (an overlay takes only containers
  // at its top).
  std::string box;
  std::string text;
  std::string back;  // drawn with the text, a little taller: its rim
  std::string font;
  float progress = 0.f;  // 0..1
  float speed = 0.15f;   // progress per second
  int state = 0;         // 0 idle, 1 running, 2 finished
};

class Script_00_minigame_interf : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_minigame_interf.h";

  // 1000 + a string number starts that text; this stops a running one at once.
  static constexpr int kTextBase = 1000;
  static constexpr int kStop = 100;
  // Told to "00_game_interface" when a text has run out.
  static constexpr int kTextDone = 103;

  Script_00_minigame_interf();
  ~Script_00_minigame_interf() override;

  void ON_CREATE() override;
  void ON_TIME(int param) override;
  void ON_NOTIFY(int param, OBJECT_HANDLE from) override;

  void stextInit(STATUS_TEXT& st, int str = 100);
  void stextStart(STATUS_TEXT& st, int str);
  // Advances a running text by `inc` seconds: 1 in the tick in which it ends.
  int stextProcess(STATUS_TEXT& st, float inc);
  void stextCleanup(STATUS_TEXT& st);

 private:
  void cleanup();
  void answer();

  template <class>
  friend struct ScriptProbe;

  STATUS_TEXT status;
  int lastParam = 0;
  OBJECT_HANDLE replyTarget = 0;  // 0 once answered
  int statusTimer = 0;            // the animation timer, 0 when none
  int buttonNow = 0;
  int buttonBefore = 0;
};
