/*
 * Shows one status text at a time over the game interface: it fades in and out while growing and
 * swaying, and its sender is told when it ends or when the player clicks. ON_NOTIFY() starts or
 * stops a text and owns the timer, and ON_TIME() advances it and watches the mouse. The text is
 * drawn as two elements, front and back, which get the same string and position. replyTarget holds
 * the sender still owed an answer and is cleared as soon as that answer is sent.
 */
#include "sc-hdr/00_minigame_interf.h"

#include "app/GameApp.h"
#include "input/InputManager.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"

#include <cmath>

Script_00_minigame_interf::Script_00_minigame_interf() = default;

Script_00_minigame_interf::~Script_00_minigame_interf() = default;

// ---------------------------------------------------------------- the status text

void Script_00_minigame_interf::stextInit(STATUS_TEXT& st, int str) {
  st.overlay = "GameInterfaceOverlay";
  st.box = "MinigameTextCont";
  st.text = "MinigameText";
  st.back = "MinigameTextBack";
  st.font = "Fonts/00_font_03";
  // These pointers refer to the strings' own storage, so they are taken after the names are
  // assigned.
  const char* ov = st.overlay.c_str();
  const char* box = st.box.c_str();
  for (const std::string* e : {&st.text, &st.back}) {
    overlayShow(ov, box, e->c_str(), 0);
    overlaySetText(ov, box, e->c_str(), str, -1, -1, nullptr);
    overlaySetMaterial(ov, box, e->c_str(), st.font.c_str());
  }
  st.progress = 0.f;
  st.state = 0;
}

void Script_00_minigame_interf::stextStart(STATUS_TEXT& st, int str) {
  st.state = 1;
  st.progress = 0.f;
  // Progress runs from 0 to 1, so 0.15 per second shows a text for about 6.7 s.
  st.speed = 0.15f;
  // stextCleanup() leaves the font opaque, so it has to be made transparent before the elements
  // are shown, or the text would appear at full strength first.
  materialSetAlpha(st.font.c_str(), 0.f);
  const char* ov = st.overlay.c_str();
  const char* box = st.box.c_str();
  for (const std::string* e : {&st.text, &st.back}) overlayShow(ov, box, e->c_str(), 1);
  overlayShow(ov, nullptr, nullptr, 1);
  for (const std::string* e : {&st.text, &st.back}) overlaySetText(ov, box, e->c_str(), str, -1, -1, nullptr);
}

// Returns 1 once, on the step that passes the end; state 2 makes later calls return 0.
int Script_00_minigame_interf::stextProcess(STATUS_TEXT& st, float inc) {
  if (st.state != 1) return 0;
  st.progress += inc * st.speed;
  if (st.progress > 1.f) {
    st.progress = 1.f;
    st.state = 2;
    stextCleanup(st);
    return 1;
  }
  // In during the first half, out during the second.
  const float a = st.progress < 0.5f ? 2.f * st.progress : 2.f * (1.f - st.progress);
  materialSetAlpha(st.font.c_str(), a);
  const char* ov = st.overlay.c_str();
  const char* box = st.box.c_str();
  // The height grows from 0.03 to 0.1, with the back element a constant 0.002 taller. The sine
  // below moves both up and down by at most 0.05 around 0.4.
  overlaySetCharHeight(ov, box, st.text.c_str(), 0.07f * st.progress + 0.03f);
  overlaySetCharHeight(ov, box, st.back.c_str(), 0.07f * st.progress + 0.032f);
  const float y = 0.4f + 0.05f * std::sin(10.f * st.progress);
  for (const std::string* e : {&st.text, &st.back}) overlaySetPosition(ov, box, e->c_str(), 0.5f, y);
  return 0;
}

void Script_00_minigame_interf::stextCleanup(STATUS_TEXT& st) {
  const char* ov = st.overlay.c_str();
  const char* box = st.box.c_str();
  for (const std::string* e : {&st.text, &st.back}) overlayShow(ov, box, e->c_str(), 0);
  materialSetAlpha(st.font.c_str(), 1.f);
}

// ---------------------------------------------------------------- handlers

void Script_00_minigame_interf::ON_CREATE() {
  KRO_TRACE(" Script_00_minigame_interf::ON_CREATE");
  stextInit(status, 100);
  // Needs the names filled in by stextInit(), so the order of these two calls matters.
  stextCleanup(status);
}

void Script_00_minigame_interf::answer() {
  if (replyTarget != 0) sendNotify(replyTarget, owner, lastParam);
  // Clearing the target limits each text to one answer: after a click, the call at the text's end
  // sends nothing.
  replyTarget = 0;
}

void Script_00_minigame_interf::cleanup() {
  materialSetAlpha(status.font.c_str(), 1.f);
  if (statusTimer) killTimer(getObjectByHandle(owner), statusTimer);
  statusTimer = 0;
  const char* ov = status.overlay.c_str();
  const char* box = status.box.c_str();
  for (const std::string* e : {&status.text, &status.back}) overlayShow(ov, box, e->c_str(), 0);
}

void Script_00_minigame_interf::ON_NOTIFY(int param, OBJECT_HANDLE from) {
  KRO_TRACE(" Script_00_minigame_interf::ON_NOTIFY");
  if (param >= kTextBase) {
    // The sender of a text that is replaced before it ends is not left waiting.
    answer();
    // The number above kTextBase is the string id, so kTextBase + 5 shows string 5. The answer to
    // the old sender has to go out before replyTarget and lastParam are overwritten below.
    stextStart(status, param - kTextBase);
    replyTarget = from;
    lastParam = param;
    // The press that started the text is no answer to it.
    buttonNow = g_app.input ? g_app.input->leftButton : 0;
    CGameObject* self = getObjectByHandle(owner);
    // Replacing the timer leaves a single one running, however often a text is replaced.
    if (statusTimer) killTimer(self, statusTimer);
    statusTimer = self ? createTimer(self, 1, -1, self) : 0;
  } else if (param == kStop) {
    // A stopped text is answered to nobody, not even when the next one starts.
    replyTarget = 0;
    cleanup();
  }
}

void Script_00_minigame_interf::ON_TIME(int param) {
  KRO_TRACE(" Script_00_minigame_interf::ON_TIME");
  const float dt = static_cast<float>(g_frame.frameTime) / 1000.f;
  // Keeping the previous tick's button state makes a held button count as one click.
  buttonBefore = buttonNow;
  buttonNow = g_app.input ? g_app.input->leftButton : 0;
  // A click answers the sender at once; the text runs on.
  if (buttonNow && !buttonBefore) answer();
  // statusTimer is 0 when no text runs, so the test against 0 keeps a zero id from matching it.
  if (param == statusTimer && param != 0 && stextProcess(status, dt) == 1) {
    answer();
    // The game interface is told of the end even when a click has already answered the sender.
    sendNotifyByName(notify::kGameInterface, kTextDone, 0);
    cleanup();
  }
}
