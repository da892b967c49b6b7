/*
 * Plays one dialog at a time from a list of steps. With dialogId set, the first dlg_playNext
 * builds the list through the description's table, and each call then runs steps up to and
 * including the next spoken line; past the last step dlg_lastStep notifies the starter and resets
 * the state. The builders copy voice ids and lengths from the voice cache, so initVoiceCache has
 * to run before a dialog is built. The step timer and the input poll are created and killed here,
 * while reacting to their ticks is left to the deriving player.
 */
#include "sc-hdr/family/DialogEngine.h"

#include "app/GameApp.h"
#include "input/InputManager.h"
#include "objects/Hero.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sound/SfxCore.h"
#include "sc-hdr/Notify.h"

#include <cstdio>
#include <string>

namespace {

// The voice of a step plays in the voices' volume category.
constexpr int kVoiceCategory = 2;
// The Escape key in the input manager's key table.
constexpr int kEscape = 0x01;

// Cuts the name to 127 characters plus the terminator; null becomes an empty name.
void copyName(char (&to)[128], const char* from) { std::snprintf(to, sizeof to, "%s", from ? from : ""); }

}  // namespace

DialogEngine::DialogEngine(const DialogDescription& description) : m_description(description) {}

DialogEngine::~DialogEngine() = default;

const DialogEngine::OverlaySet& DialogEngine::overlaySet(int id) {
  static const OverlaySet kFinal = {
      "DialogOverlayFin", "TextLinesOverlayFin", "TextPanelFin", "LineFin", 35, 0.725f, 0.126f, 0.0f};
  static const OverlaySet kMiniGame = {
      "DialogOverlayMG", "TextLinesOverlayMG", "TextPanelMG", "LineMG", 50, 0.5f, 0.126f, -0.03f};
  static const OverlaySet kNormal = {"DialogOverlay", "TextLinesOverlay", "TextPanel", "Line", 70, 0.5f, 0.126f, 0.0f};
  if (id >= 4043 && id <= 4047) return kFinal;
  if (id >= 4012 && id <= 4023) return kMiniGame;
  return kNormal;
}

// ---------------------------------------------------------------- builders

void DialogEngine::dlg_Add(int text_id, int room_cam) {
  if (stepCount >= kMaxSteps) {
    printLog("\nDIALOGS: dialog %d has more than %d steps, line %d dropped", dialogId, kMaxSteps, text_id);
    return;
  }
  DialogStep& s = steps[stepCount++];
  s = DialogStep();
  s.voice = getFromVoiceCache(text_id, s.voiceLength);
  s.text_id = text_id;
  s.room_cam = room_cam;
  if (room_cam != 0) hasCamera = 1;
}

// Sets the code and the object and returns the slot for the builder to fill; null tells it to drop
// its data. A name that finds nothing still uses up a slot, with handle 0.
DialogAction* DialogEngine::addAction(const char* pers, int state) {
  if (stepCount == 0) {
    printLog("\nDIALOGS: dialog %d adds an action before its first line", dialogId);
    return nullptr;
  }
  DialogStep& s = steps[stepCount - 1];
  if (s.actionCount >= kMaxActions) {
    printLog("\nDIALOGS: step %d of dialog %d has more than %d actions, action %d dropped", stepCount - 1, dialogId,
             kMaxActions, state);
    return nullptr;
  }
  DialogAction& a = s.actions[s.actionCount++];
  a = DialogAction();
  a.state = state;
  // Looked up while the dialog is built, so the object has to exist by then, not just when its
  // step plays.
  CGameObject* o = findObjectByName(pers ? pers : "");
  if (!o) printLog("\nWARNING: Can't find object [%s] by name!", pers ? pers : "");
  a.pers = o ? o->handle : 0;
  return &a;
}

void DialogEngine::dlg_AddPersAnim(const char* pers, const char* anim) {
  if (DialogAction* a = addAction(pers, ANIM_LOOP)) copyName(a->anim, anim);
}

void DialogEngine::dlg_AddPersClear(const char* pers, const char* anim) {
  if (DialogAction* a = addAction(pers, ANIM_CLEAR_LOOP)) copyName(a->anim, anim);
}

void DialogEngine::dlg_AddStatAnim(const char* pers, const char* anim) {
  if (DialogAction* a = addAction(pers, ANIM_ONCE)) copyName(a->anim, anim);
}

void DialogEngine::dlg_AddPersAnim2(const char* pers, const char* anim, const char* anim2) {
  dlg_AddPersBase2(pers, anim, anim2, ANIM_TALK);
}

void DialogEngine::dlg_AddPersClear2(const char* pers, const char* anim, const char* anim2) {
  dlg_AddPersBase2(pers, anim, anim2, ANIM_CLEAR_TALK);
}

void DialogEngine::dlg_AddPersBase2(const char* pers, const char* anim, const char* anim2, int state) {
  if (DialogAction* a = addAction(pers, state)) {
    copyName(a->anim, anim);
    copyName(a->anim2, anim2);
  }
}

void DialogEngine::dlg_AddAnim(const char* pers, const char* skeleton, const char* anim) {
  if (DialogAction* a = addAction(pers, ANIM_LINKED)) {
    copyName(a->skeleton, skeleton);
    copyName(a->anim, anim);
  }
}

// Holds for the whole dialog, not for one step. buildSteps clears it before running the table, so
// a value set earlier is lost.
void DialogEngine::dlg_AfterCam(int cam) { afterCam = cam; }

void DialogEngine::dlg_AddObjNotify(const char* obj, int msg) {
  if (DialogAction* a = addAction(obj, OBJ_NOTIFY)) a->msg = msg;
}

void DialogEngine::dlg_AddObjVisible(const char* pers, int vis) { addAction(pers, vis ? OBJ_SHOW : OBJ_HIDE); }

void DialogEngine::dlg_AddPersPosRot(const char* pers, float X, float Y, float Z, float rZ) {
  if (DialogAction* a = addAction(pers, POS_ROT)) {
    a->X = X;
    a->Y = Y;
    a->Z = Z;
    a->rZ = rZ;
  }
}

// ---------------------------------------------------------------- voice cache

bool DialogEngine::parseId(int _sfx_id, int& lev, int& room, int& id) {
  // 20415 splits into level 2, room 4, number 15. 13250 is refused, as room 32 is one past the
  // last, and so is 80000 with level 8.
  lev = _sfx_id / 10000;
  room = (_sfx_id / 100) % 100;
  id = _sfx_id % 100;
  return _sfx_id >= 0 && lev < kLevels && room < kRooms && id < kNumbers;
}

void DialogEngine::initVoiceCache() {
  KRO_TRACE(" DialogEngine::initVoiceCache");
  // Entries are only overwritten here; sounds still loaded have to be released with freeCache
  // first, while their ids are known.
  for (auto& level : voiceCache)
    for (auto& room : level)
      for (VoiceCacheEntry& e : room) e = VoiceCacheEntry();
  for (const VoiceRange& r : m_description.voices(getVarI("cur_loc")))
    for (int id = r.first; id <= r.last; ++id) addVoiceToCache(id);
}

void DialogEngine::addVoiceToCache(int _sfx_id) {
  int lev, room, id;
  if (!parseId(_sfx_id, lev, room, id)) {
    printLog("\nERROR: Voice %d is outside the voice cache!", _sfx_id);
    return;
  }
  addVoiceToCache2(lev, room, id);
}

void DialogEngine::addVoiceToCache2(int lev, int room, int id) {
  // The name is the id put together again without leading zeros: level 0, room 4, number 7 gives
  // "407".
  const std::string name = std::to_string(lev * 10000 + room * 100 + id);
  VoiceCacheEntry& e = voiceCache[lev][room][id];
  if (e.id != -1) return;  // a voice listed twice keeps its one slot
  e.id = sfxCore.loadSound(name, m_description.memFlag);
  // The length comes from the file, device or not: a line waits as long for its voice on a
  // machine without sound as on one that plays it.
  e.length = sfxCore.getSoundDuration(name);
  // The id is still -1, so a second listing of this voice tries the load again.
  if (e.id == -1) printLog("\nERROR: Add sound %d-%d-%d to cache failed!", lev, room, id);
}

// Gives -1 and length 0 for an id outside the cache. A voice that did not load also gives -1 but
// keeps its stored length, so its line can still be timed.
int DialogEngine::getFromVoiceCache(int _sfx_id, int& len) {
  len = 0;
  int lev, room, id;
  if (_sfx_id == -1 || !parseId(_sfx_id, lev, room, id)) return -1;
  len = voiceCache[lev][room][id].length;
  return voiceCache[lev][room][id].id;
}

void DialogEngine::freeCache() {
  for (auto& level : voiceCache)
    for (auto& room : level)
      for (VoiceCacheEntry& e : room)
        if (e.id != -1) {
          sfxCore.freeSound(e.id);
          e = VoiceCacheEntry();
        }
}

// ---------------------------------------------------------------- playing

void DialogEngine::dlg_Init() {
  curStep = 0;
  stepCount = 0;
  dialogId = 0;
  notifyObj = 0;
  hasCamera = 0;
  afterCam = 0;
  for (DialogStep& s : steps) s.voice = -1;
}

int DialogEngine::buildSteps() {
  stepCount = 0;
  hasCamera = 0;
  afterCam = 0;
  m_description.build(*this);
  return stepCount;
}

int DialogEngine::dlg_firstStep() {
  KRO_TRACE(" DialogEngine::dlg_firstStep");
  if (auto* hero = dynamic_cast<CHero*>(findObjectByName("01_guy"))) hero->stop();
  if (buildSteps() == 0) {
    printLog("\n\nUnknown dialog id!");
    // The starter waits for its id: it gets it back at once. The notifies that act on a
    // running dialog are no dialog ids and get no answer.
    if (requester != 0 && dialogId != 0 && dialogId != kNextStep && dialogId != kSkipToEnd) notifyObj = requester;
    return 0;
  }
  // Without a requester, an object set through dlg_SetNotifyObj stays the one to be told.
  if (requester != 0) notifyObj = requester;
  announceStart();
  setMouseCursor(1);
  overlayShow(overlaysOf(dialogId).dialog, nullptr, nullptr, 1);
  startPoll();
  // Records a button already held at the start, so that it can be told from a new press.
  prevMouse = leftButtonDown();
  sendNotifyByName("01_guyposdlg", dialogId, owner);
  return 1;
}

// curStep is the step to start next. With a silent step 0 and a spoken step 1, the first call runs
// both and returns with curStep 2; the second finds curStep equal to stepCount and ends the
// dialog.
void DialogEngine::dlg_playNext() {
  KRO_TRACE(" DialogEngine::dlg_playNext");
  CGameObject* self = getObjectByHandle(owner);
  for (;;) {
    // A step can be left before its time is up; its timer must not fire into the next one.
    if (stepTimer != -1) {
      if (self) killTimer(self, stepTimer);
      stepTimer = -1;
    }
    if (curStep == 0) {
      if (!dlg_firstStep()) {
        // An unknown dialog ends the normal way too, which is how the requester gets its id back.
        dlg_lastStep();
        return;
      }
    } else if (curStep >= stepCount) {
      dlg_lastStep();
      return;
    }
    if (curStep >= 1) sfxCore.stopSound(steps[curStep - 1].voice);
    const DialogStep& s = steps[curStep];
    // A silent step takes no time: it only carries animations and a camera.
    if (s.text_id != -1) {
      if (s.voice != -1) sfxCore.playSound(s.voice, kVoiceCategory, 0, owner);
      // A voice of unknown length waits like a missing one rather than skip its line.
      if (s.voiceLength > 0 || !m_description.silentWaitsForInput) {
        // A voice of 3200 ms holds the line for 3200 ms, one without a length for 5000 ms. With
        // silentWaitsForInput the latter gets no timer at all.
        const int ms = s.voiceLength > 0 ? s.voiceLength : kNoVoiceMs;
        const int timer = self ? createTimer(self, ms, 1, self) : 0;
        stepTimer = timer ? timer : -1;
      }
    }
    if (s.room_cam != 0) {
      printLog("\n!!!!!!Set cam to %d", s.room_cam);
      // With base 50000, camera 2 of room 3 is sent as 50302.
      sendNotifyByName(notify::kCamMove, m_description.cameraBase + s.room_cam, 0);
      cameraMoved = 1;
    }
    for (int i = 0; i < s.actionCount; ++i) runAction(s, curStep, s.actions[i]);
    // Counted on before returning, so while a line is heard curStep - 1 is its index.
    ++curStep;
    if (s.text_id != -1) {
      showText(s);
      return;
    }
  }
}

void DialogEngine::showText(const DialogStep& step) {
  const OverlaySet& set = overlaysOf(dialogId);
  overlayShow(set.text, nullptr, nullptr, 1);
  const int lines = overlaySetTextWrapped(set.text, set.panel, set.line, step.text_id, set.wrap);
  // Each further line takes 0.0125 off y: in the plain set one line gives 0.0505 and two give
  // 0.038.
  overlaySetPosition(set.text, set.panel, set.line, set.x, (set.yBase - lines * 0.025f) / 2 + set.yShift);
}

void DialogEngine::runAction(const DialogStep& step, int index, const DialogAction& a) {
  if (a.pers == 0) return;
  const OBJECT_HANDLE h = a.pers;
  // The hero has no point list: every animation of a dialog is one of his dialog slots.
  auto* hero = dynamic_cast<CHero*>(serviceObject(h));
  // Animations of the hero end here with only a.anim used; skeleton, second animation and point
  // list play no part. Showing, hiding, placing and notifying go on to the switch below for him as
  // well.
  switch (a.state) {
    case ANIM_LOOP:
    case ANIM_LINKED:
    case ANIM_CLEAR_LOOP:
    case ANIM_ONCE:
    case ANIM_TALK:
    case ANIM_CLEAR_TALK:
      if (hero) {
        if (a.state == ANIM_ONCE) printLog("NO LOOP");
        hero->playDialog(a.anim);
        return;
      }
      break;
    default:
      break;
  }
  switch (a.state) {
    case ANIM_LOOP:
      // Without animObjClear the new point joins those already in the list, which is then stepped
      // on; the clearing actions empty the list and start it afresh.
      animObjAddPoint(h, a.anim, -1, 0, 0);
      animObjNextPoint(h);
      break;
    case OBJ_HIDE:
    case OBJ_SHOW:
      setVisible(h, a.state == OBJ_SHOW);
      break;
    case ANIM_LINKED:
      startLinkedAnimation(h, a.skeleton, a.anim, -1, 0);
      break;
    case ANIM_CLEAR_LOOP:
      animObjClear(h);
      animObjAddPoint(h, a.anim, -1, 0, 0);
      animObjStart(h);
      break;
    case POS_ROT:
      setObjPosition(h, {a.X, a.Y, a.Z});
      setObjRotation(h, {0, 0, a.rZ});
      break;
    case ANIM_ONCE:
      printLog("NO LOOP");
      animObjClear(h);
      animObjAddPoint(h, a.anim, 1, 0, 0);
      animObjStart(h);
      break;
    case ANIM_TALK: {
      String name;
      getObjName(h, name);
      printLog("\n DIALOGS animAddAnim2 %s cur_phrase = %d snd_id = %d", name.c_str(), index, step.voice);
      animObjAddBlendPoint(h, a.anim, -1, a.anim2, step.voice, 0, 0);
      animObjNextPoint(h);
      printLog("skip");
      break;
    }
    case OBJ_NOTIFY:
      sendNotify(h, 0, a.msg);
      break;
    case ANIM_CLEAR_TALK:
      animObjClear(h);
      animObjAddBlendPoint(h, a.anim, -1, a.anim2, step.voice, 0, 0);
      animObjStart(h);
      break;
    default:
      printLog("\nDIALOGS: unknown action %d", a.state);
      break;
  }
}

// The order matters: the overlays, the closing notify and announceEnd still read dialogId,
// stepCount and hasCamera, so dlg_Init comes last.
void DialogEngine::dlg_lastStep() {
  KRO_TRACE(" DialogEngine::dlg_lastStep");
  printLog("\nLAST STEP\n");
  setMouseCursor(0);
  const OverlaySet& set = overlaysOf(dialogId);
  overlayShow(set.dialog, nullptr, nullptr, 0);
  overlayShow(set.text, nullptr, nullptr, 0);
  stopPlaying();
  if (cameraMoved && afterCam != 0) sendNotifyByName(notify::kCamMove, m_description.cameraBase + afterCam, 0);
  cameraMoved = 0;
  if (notifyObj != 0) sendNotify(notifyObj, owner, dialogId);
  announceEnd();
  sendNotifyByName(notify::kMovies, 9, 0);
  dlg_Init();
}

void DialogEngine::announceStart() {
  if (severalLines()) {
    sendNotifyByName(notify::kAmbience, 60, 0);
    sendNotifyByName(notify::kGameInterface, 101, 0);
  } else {
    sendNotifyByName(notify::kGameInterface, 201, 0);
  }
}

// Has to take the same branch as announceStart, so the step count and camera flag must stay
// unchanged in between.
void DialogEngine::announceEnd() {
  if (severalLines()) {
    sendNotifyByName(notify::kAmbience, 100, 0);
    sendNotifyByName(notify::kGameInterface, 100, 0);
  } else {
    sendNotifyByName(notify::kGameInterface, 200, 0);
  }
}

void DialogEngine::startPoll() {
  CGameObject* self = getObjectByHandle(owner);
  const int timer = self ? createTimer(self, 1, -1, self) : 0;
  pollTimer = timer ? timer : -1;
}

void DialogEngine::stopPlaying() {
  if (CGameObject* self = getObjectByHandle(owner)) {
    if (pollTimer != -1) killTimer(self, pollTimer);
    if (stepTimer != -1) killTimer(self, stepTimer);
  }
  // Cleared even when the owner is gone, so that no old timer id is killed later.
  pollTimer = -1;
  stepTimer = -1;
  for (int i = 0; i < stepCount; ++i) {
    if (sfxCore.enabled) sfxCore.stopSound(steps[i].voice);
    // Only the step's copy of the id is dropped; the sound stays loaded in the cache until
    // freeCache releases it.
    steps[i].voice = -1;
  }
}

int DialogEngine::leftButtonDown() { return g_app.input ? g_app.input->leftButton : 0; }

int DialogEngine::rightButtonDown() { return g_app.input ? g_app.input->rightButton : 0; }

int DialogEngine::escapeDown() { return g_app.input ? g_app.input->keys[kEscape] : 0; }
