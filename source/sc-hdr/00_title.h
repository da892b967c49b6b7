// The compiled script "00_title.sc": the menu scene's title card. On 100 it builds the title
// picture with its three lines of text, fades it in over two seconds and, two seconds after
// it is fully shown, tells its requester 200; on 200 or at the end of the scene it goes.
#pragma once

#include "sc-hdr/Notify.h"
#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

class Script_00_title : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_title.h";

  static constexpr int kShow = notify::title::kShow;
  static constexpr int kDone = notify::title::kDone;

  Script_00_title();
  ~Script_00_title() override;

  void ON_CREATE() override;
  void ON_DESTROY() override;
  void ON_TIME(int id) override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;

  void start();
  void destroy();
  void applyAlpha();
  // A text line from the template "Comment" inside the title picture, at (x, y) of the
  // picture, with its string, character height, grey level and material.
  void initText(const char* element, float x, float y, int stringId, float charHeight, float grey,
                const char* material);

 private:
  template <class>
  friend struct ScriptProbe;

  float titleAlpha = 0.f;
  int overlayMade = 0;
  float size = 1.f;
  float posY = 0.f;
  OBJECT_HANDLE requester = 0;
  int titleTimer = 0;
};
