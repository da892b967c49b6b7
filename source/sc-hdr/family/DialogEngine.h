// The dialog engine that the dialog players share: the steps of the running dialog and
// their actions, the builders a dialog table calls, the voice cache of the location, and
// the playing of a dialog from its first step to its end. Each player is a script that
// derives from it, names its table and voice lists in a DialogDescription, and handles
// its own messages.
#pragma once

#include "sc-hdr/Notify.h"
#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

#include <vector>

class CAnimatableObject;

// One action on the scene when a step starts.
struct DialogAction {
  OBJECT_HANDLE pers = 0;  // 0: no object had that name; the action does nothing
  char skeleton[128] = {};
  char anim[128] = {};
  char anim2[128] = {};  // the lip layer of a talk animation
  float X = 0, Y = 0, Z = 0, rZ = 0;
  int state = 0;  // the action code
  int msg = 0;
};

// One spoken line with its camera and actions.
struct DialogStep {
  int voice = -1;       // sound id in the sound core, -1: none
  int voiceLength = 0;  // ms
  int text_id = -1;     // string id and voice id; -1: a silent step
  int room_cam = 0;     // room * 100 + camera, 0: keep the camera
  int actionCount = 0;
  DialogAction actions[16];
};

struct VoiceCacheEntry {
  int id = -1;  // sound id, -1: not loaded
  int length = 0;
};

// A range of voice ids, both ends included.
struct VoiceRange {
  int first, last;
};

class DialogEngine;

// What one dialog player brings to the engine.
struct DialogDescription {
  // Calls the builders for the engine's dialogId; builds nothing for an unknown id.
  void (*build)(DialogEngine& engine);
  // The voices loaded at creation for the location "cur_loc" (with those every location has).
  std::vector<VoiceRange> (*voices)(int loc);
  int memFlag;  // how the sound core loads the voices: 0 streamed, 1 in memory
  // A step's camera goes to "01_cam_move" as this + room * 100 + camera.
  int cameraBase = 50000;
  // A line without a voice of known length waits for a click, a key or a notify instead
  // of the engine's fixed time.
  bool silentWaitsForInput = false;
};

class DialogEngine : public virtual CodeScript {
 public:
  // Action codes.
  enum : int {
    ANIM_LOOP = 1,
    OBJ_HIDE = 4,
    OBJ_SHOW = 5,
    ANIM_LINKED = 6,
    ANIM_CLEAR_LOOP = 7,
    POS_ROT = 8,
    ANIM_ONCE = 9,
    ANIM_TALK = 10,
    OBJ_NOTIFY = 11,
    ANIM_CLEAR_TALK = 12,
  };
  static constexpr int kMaxSteps = 32;
  static constexpr int kMaxActions = 16;
  static constexpr int kLevels = 8, kRooms = 32, kNumbers = 128;
  // A step without a voice of known length lasts this long.
  static constexpr int kNoVoiceMs = 5000;
  // 50000 + room * 100 + camera to "01_cam_move" sets that camera at once.
  // Notifies that act on the running dialog: one step on, or on to its last step.
  static constexpr int kNextStep = 51;
  static constexpr int kSkipToEnd = 149;

  explicit DialogEngine(const DialogDescription& description);
  ~DialogEngine() override;

  // Builders: each action builder adds to the last step added.
  void dlg_Add(int text_id, int room_cam = 0);
  void dlg_AddPersAnim(const char* pers, const char* anim);
  void dlg_AddPersClear(const char* pers, const char* anim);
  void dlg_AddStatAnim(const char* pers, const char* anim);
  void dlg_AddPersAnim2(const char* pers, const char* anim, const char* anim2);
  void dlg_AddPersClear2(const char* pers, const char* anim, const char* anim2);
  void dlg_AddPersBase2(const char* pers, const char* anim, const char* anim2, int state);
  void dlg_AddAnim(const char* pers, const char* skeleton, const char* anim);
  void dlg_AfterCam(int cam);
  void dlg_AddObjNotify(const char* obj, int msg);
  // vis 0 hides the object, 1 shows it.
  void dlg_AddObjVisible(const char* pers, int vis);
  void dlg_AddPersPosRot(const char* pers, float X, float Y, float Z, float rZ);

  void dlg_SetId(int id) { dialogId = id; }
  int dlg_GetId() const { return dialogId; }
  void dlg_SetNotifyObj(OBJECT_HANDLE notify_obj) { notifyObj = notify_obj; }
  void dlg_Init();
  // Builds the steps of dialogId through the table: 0 when it built none.
  virtual int dlg_firstStep();
  void dlg_playNext();
  virtual void dlg_lastStep();
  // Runs the table for dialogId into fresh steps; the number of steps built.
  int buildSteps();

  void initVoiceCache();
  void addVoiceToCache(int _sfx_id);
  void addVoiceToCache2(int lev, int room, int id);
  int getFromVoiceCache(int _sfx_id, int& len);
  void freeCache();
  // Level, room and number of a voice id LRRNN; false when it lies outside the cache.
  static bool parseId(int _sfx_id, int& lev, int& room, int& id);

  // The overlays of a dialog: chosen by its id.
  struct OverlaySet {
    const char* dialog;
    const char* text;
    const char* panel;
    const char* line;
    int wrap;     // characters per line
    float x;      // of the line element
    float yBase;  // y = (yBase - lines * 0.025) / 2 + yShift
    float yShift;
  };
  static const OverlaySet& overlaySet(int id);
  // The set a player uses for a dialog: the table above unless the player has one set.
  virtual const OverlaySet& overlaysOf(int id) const { return overlaySet(id); }

 protected:
  // The action with its object looked up by name, appended to the last step; null when
  // there is no step or no room left.
  DialogAction* addAction(const char* pers, int state);
  void runAction(const DialogStep& step, int index, const DialogAction& a);
  void showText(const DialogStep& step);
  // The notifies at a dialog's start and end: of several lines (or with a camera) to the
  // ambience and the game interface, of one plain line to the game interface.
  void announceStart();
  void announceEnd();
  // Starts the 1-ms poll of the input.
  void startPoll();
  // Kills the poll and the step timer and stops every step's voice.
  void stopPlaying();
  bool severalLines() const { return stepCount != 1 || hasCamera; }
  // The input manager's state now: the left button, the Escape key.
  static int leftButtonDown();
  static int rightButtonDown();
  static int escapeDown();

 private:
  const DialogDescription& m_description;

 protected:
  template <class>
  friend struct ScriptProbe;

  DialogStep steps[kMaxSteps];
  int curStep = 0;
  int stepCount = 0;
  int dialogId = 0;
  OBJECT_HANDLE requester = 0;
  OBJECT_HANDLE notifyObj = 0;
  int hasCamera = 0;
  int cameraMoved = 0;
  int afterCam = 0;
  int stepTimer = -1;
  int pollTimer = -1;
  int prevMouse = 0;
  int prevEscape = 0;
  VoiceCacheEntry voiceCache[kLevels][kRooms][kNumbers];
};
