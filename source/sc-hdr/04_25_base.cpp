/*
 * Plays the finale as a state machine on its own timer. The table kFinaleSteps gives each step a
 * pause, a cue, a dialog and a camera move; "stage" walks through them, with tick ending the
 * pauses and ON_NOTIFY taking the ends of dialogs. The last dialog or a skip leads to Exit, after
 * which separate counters carry the bite, the walk-off, the hero's shot and the camera path to the
 * menu. These counters are independent of "stage", so they go on after a skip has stopped the
 * steps.
 */
#include "sc-hdr/04_25_base.h"

#include "objects/FrameState.h"
#include "objects/GameObject.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Pose.h"
#include "sc-hdr/tables/Finale.h"

#include <OgreException.h>
#include <OgreSceneNode.h>

namespace {

constexpr int kFinaleRoom = 25;
constexpr int kDialogBite = 4053, kDialogLast = 4054;
constexpr int kSoundBite = 4009, kSoundClaps = 4010;
constexpr int kAdd = 0;
constexpr int kFinishedProgress = 87;
constexpr float kWalkOffSeconds = 2.75f, kBiteDialogDelay = 2, kCreditsOffDelay = 0.8f;
constexpr float kHeroSeconds = 7, kPathSeconds = 16;
constexpr float kShadowSpeed = 0.3f, kScrollSpeed = 0.05f;
constexpr int kCreditsText = 99;

const char* const kBride = "02_bride";
const char* const kDad = "04_dad";
const char* const kDouble = "01_guy1";
const char* const kRival = "06_rival";
const char* const kQuil = "01_guy_quil";
const char* const kShadow = "04_25_shadow";
const char* const kSlowFader = "00_loader_slow_fader";
const char* const kLinesOverlay = "TextLinesOverlayCredits";
const char* const kLinesPanel = "TextPanelCredits";
const char* const kLines = "LineCredits";
const char* const kAddOverlay = "CreditsAddOverlay";
const char* const kAddContainer = "CreditsAddContainer";

}  // namespace

Script_04_25_base::Script_04_25_base() = default;

Script_04_25_base::~Script_04_25_base() = default;

OBJECT_HANDLE Script_04_25_base::find(const char* name) { return getObjectHandleByName(name); }

// The object's node with everything attached to it and to the nodes below it.
void Script_04_25_base::showTree(const char* name, bool shown) {
  // A name that finds no object, or an object without a node, is passed over.
  CGameObject* o = serviceObject(find(name));
  if (o && o->node) o->node->setVisible(shown, true);
}

void Script_04_25_base::dialog(int id) { sendNotifyByName(notify::kDialogs, id, owner); }

void Script_04_25_base::ON_CREATE() {
  KRO_TRACE(" Script_04_25_base::ON_CREATE");
  showTree(kQuil, false);
  showTree(kShadow, false);
  overlayShow(kLinesOverlay, nullptr, nullptr, 0);
  overlayShow(kAddOverlay, nullptr, nullptr, 0);
  stage = 0;
  stageT = 0;
}

void Script_04_25_base::UpdateNinaPos(int bPipkin) {
  const OBJECT_HANDLE bride = find(kBride);
  if (bPipkin) {
    setObjPosition(bride, vec3{506.98f, 777.663f, 0});
    setObjRotation(bride, vec3{0, 0, -94.115f});
  } else {
    setObjPosition(bride, vec3{501.282f, 922.048f, 0});
    setObjRotation(bride, vec3{0, 0, -88.087f});
  }
}

void Script_04_25_base::NidaStartHlop() {
  // Without the bride only her animation is left out; the claps still sound.
  if (const OBJECT_HANDLE bride = find(kBride)) {
    animObjClear(bride);
    animObjAddPoint(bride, "hlop", 1, 0, 0);
    animObjAddPoint(bride, "hlope", 1, 0, 0);
    animObjStart(bride);
  }
  sendNotifyByName(notify::kMovies, kSoundClaps, owner);
  for (const char* who : {kDad, kDouble})
    if (const OBJECT_HANDLE h = find(who)) pose::set(h, "static");
}

void Script_04_25_base::UpdatePersPos() {
  const OBJECT_HANDLE rival = find(kRival), dad = find(kDad);
  setObjPosition(rival, vec3{599.614f, 708.428f, 0});
  setObjRotation(rival, vec3{0, 0, 180});
  setObjPosition(dad, vec3{598.489f, 848.803f, 0});
  setObjRotation(dad, vec3{0, 0, 180});
}

void Script_04_25_base::UpdatePersPosToBite() {
  for (const char* who : {kDad, kDouble}) {
    const OBJECT_HANDLE h = find(who);
    if (!h) continue;
    setObjPosition(h, vec3{0, 0, 0});
    setObjRotation(h, vec3{0, 0, 0});
    // They stand until the end of the bite's dialog asks for the bite.
    animObjClear(h);
    // The first point holds without end, so the bite queued behind it starts only when ON_NOTIFY
    // calls animObjNextPoint.
    animObjAddPoint(h, "static_e", pose::kForever, 0, 0);
    animObjAddBlendPoint(h, "bite", 1, "bite_rot", pose::kNoSound, 0, 0);
    animObjStart(h);
  }
}

void Script_04_25_base::Exit() {
  // The last dialog and a skip can both arrive; only the first one moves the camera and starts the
  // countdown to the bite.
  if (exitStarted) return;
  exitStarted = true;
  if (creditsLeft < 0) {
    sendNotifyByName(notify::kCamMove, kFinaleCamEnd, 0);
    creditsLeft = kCreditsOffDelay;
  }
}

void Script_04_25_base::CreditsStart() {
  overlayShow(kLinesOverlay, nullptr, nullptr, 1);
  overlayShow(kAddOverlay, nullptr, nullptr, 1);
  // Width -1: the text's own lines, unwrapped, and their count.
  const int lines = overlaySetTextWrapped(kLinesOverlay, kLinesPanel, kLines, kCreditsText, -1);
  overlaySetPosition(kLinesOverlay, kLinesPanel, kLines, 0.22f, 1.0f);
  creditsScrolling = 1;
  // Each line counts as 0.025 of the height plus a margin of 0.1: 40 lines give 1.1, so the second
  // overlay starts at 2.1, below the text.
  creditsHeight = static_cast<float>(lines) * 0.025f + 0.1f;
  overlaySetPosition(kAddOverlay, kAddContainer, nullptr, -0.03f, 1.0f + creditsHeight);
}

void Script_04_25_base::CreditsProgress() {
  if (!creditsScrolling) return;
  creditsScroll += dt * kScrollSpeed;
  // At 0.05 a second the text climbs one full height in 20 s; both overlays use the same scroll,
  // which keeps their distance.
  overlaySetPosition(kLinesOverlay, kLinesPanel, kLines, 0.22f, 1 - creditsScroll);
  overlaySetPosition(kAddOverlay, kAddContainer, nullptr, -0.03f, 1 - creditsScroll + creditsHeight);
}

void Script_04_25_base::CreditsOff() {
  overlayShow(kLinesOverlay, nullptr, nullptr, 0);
  overlayShow(kAddOverlay, nullptr, nullptr, 0);
  // State 3 matches neither the darkening nor the scrolling in tick, so both stop for good.
  creditsState = 3;
  showTree(kShadow, false);
}

// The camera is in place: the bride's pose and claps, then the next pause.
void Script_04_25_base::cameraDone(int param) {
  UpdateNinaPos(param == kFinaleCamPoseA ? 1 : 0);
  NidaStartHlop();
  // Stage 1 is the opening camera move, which belongs to no table step; it leads to stage 2, where
  // the table is searched for a pause.
  if (stage == 1) {
    setVarI(kSlowFader, 0);
    stage = 2;
    stageT = 0;
    UpdatePersPos();
    return;
  }
  for (const FinaleStep& s : kFinaleSteps) {
    // Each step takes up four stages in a row: s.pause counts down, +1 plays the dialog, +2 moves
    // the camera and +3 is where the next pause may begin.
    if (s.camera && stage == s.pause + 2) {
      stage = s.pause + 3;
      stageT = 0;
      return;
    }
  }
}

// The cues of the pauses and the ends of the sequence's dialogs; false for other numbers.
bool Script_04_25_base::sequence(int param) {
  for (const FinaleStep& s : kFinaleSteps) {
    if (param == s.cue) {
      // A cue counts only in the stage right after its pause, so a repeated one does not start the
      // dialog twice.
      if (stage != s.pause + 1) continue;
      if (s.shadow) {
        showTree(kShadow, true);
        materialSetPassColour(kShadow, 0, kAdd, 1, 1, 1);
        creditsState = 1;
      }
      dialog(s.dialog);
      return true;
    }
    if (param == s.dialog) {
      // A step with no camera move is the end of the sequence.
      if (!s.camera) {
        Exit();
        return true;
      }
      stage = s.pause + 2;
      sendNotifyByName(notify::kCamMove, s.camera, owner);
      // The camera's answer is given at once instead of being waited for. The stage has to be set
      // before this call, because cameraDone looks for s.pause + 2.
      ON_NOTIFY(s.cameraDone);
      return true;
    }
  }
  return false;
}

void Script_04_25_base::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_04_25_base::ON_NOTIFY");
  // This number and the bite's come before the exitRequested test: a skip also goes through the
  // bite, and the ends of its dialogs must still be heard then.
  if (param == kDialogLast) {
    showTree(kQuil, true);
    finalState = 1;
    finalT = 0;
    setVarI(kSlowFader, 1);
    sendNotifyByName(notify::kCamMove, kFinaleCamHero, owner);
    return;
  }
  if (param == kDialogBite) {
    // Releases both figures from the standing pose into the bite.
    for (const char* who : {kDad, kDouble}) animObjNextPoint(find(who));
    sendNotifyByName(notify::kMovies, kSoundBite, owner);
    dadState = 2;
    dadWalkT = 0;
    dadDelay = kBiteDialogDelay;
    return;
  }
  if (exitRequested == 1) return;
  if (param == notify::finale::kSkip) {
    exitRequested = 1;
    Exit();
    return;
  }
  if (param == notify::finale::kStart) {
    // A second start is ignored once the sequence has left stage 0.
    if (stage != 0) return;
    setVisible(find(kDouble), 0);
    // Set at the start, so a skipped finale counts as finished too.
    setVarI("game_progress", kFinishedProgress);
    setVarI(kSlowFader, 1);
    sendNotifyByName(notify::kCamMove, kFinaleCamStart, owner);
    stage = 1;
    const OBJECT_HANDLE bride = find(kBride);
    attachObjToBone(find("04_25_hlop_02"), bride, "02_bride_Bip01_L_Hand", 0);
    attachObjToBone(find("04_25_hlop_01"), bride, "02_bride_Bip01_R_Hand", 0);
    if (CGameObject* self = serviceObject(owner)) {
      // An earlier timer is removed first, so just one number is accepted by ON_TIME.
      if (finTimer) killTimer(self, finTimer);
      finTimer = createTimer(self, 1, -1, self);
    }
    return;
  }
  if (param == kFinaleCamPoseA || param == kFinaleCamPoseB) {
    cameraDone(param);
    return;
  }
  sequence(param);
}

void Script_04_25_base::tick() {
  dt = static_cast<float>(g_frame.frameTime) / 1000.0f;
  // State 2 is handled before state 1, so the path's 16 s start counting on the tick after the
  // switch.
  if (finalState == 2) {
    finalT += dt / kPathSeconds;
    if (finalT >= 1) {
      finalState = 3;
      setVarI(kSlowFader, 1);
      sendNotifyByName(notify::kInterface, notify::menus::kSaveToMenu, owner);
    }
  }
  if (finalState == 1) {
    finalT += dt / kHeroSeconds;
    if (finalT >= 1) {
      setVarI(kSlowFader, 0);
      finalState = 2;
      finalT = 0;
      if (const OBJECT_HANDLE quil = find(kQuil)) pose::setBlend(quil, "static", "static_rot", 1);
      try {
        startLinkedAnimation(find(notify::kCamMove), "04_25_anim_cam_go.skeleton", "go", 1, owner);
      } catch (const Ogre::Exception& e) {
        printLog("\nWARNING: 04_25_base: the camera path did not start: %s", e.getDescription().c_str());
      }
    }
  }
  if (dadState == 2) {
    // The last dialog starts after 2 s and the two figures vanish after 2.75 s, so it begins while
    // they are still in view.
    if (dadDelay > 0) {
      dadDelay -= dt;
      if (dadDelay <= 0) {
        dadDelay = -1;
        dialog(kDialogLast);
      }
    }
    dadWalkT += dt / kWalkOffSeconds;
    if (dadWalkT >= 1) {
      dadWalkT = 0;
      dadState = 3;
      setVisible(find(kDouble), 0);
      setVisible(find(kDad), 0);
    }
  }
  if (creditsState == 2) CreditsProgress();
  // The end of Exit's 0.8 s swaps the scene: credits and bride go, the double appears, and the
  // bite's dialog starts. Its end, in ON_NOTIFY, moves dadState from 1 to 2.
  if (creditsLeft > 0) {
    creditsLeft -= dt;
    if (creditsLeft <= 0) {
      creditsLeft = -1;
      CreditsOff();
      UpdatePersPosToBite();
      setVisible(find(kBride), 0);
      setVisible(find(kRival), 0);
      setVisible(find(kDouble), 1);
      dialog(kDialogBite);
      dadState = 1;
    }
  }
  // A skip stops the shadow and the pauses from here on, while everything above keeps running.
  if (exitRequested) return;
  if (creditsState == 1) {
    // The shadow's colour goes from 1 to 0 in about 3.3 s, and the credits start when it gets
    // there.
    shadowLevel += kShadowSpeed * dt;
    if (shadowLevel >= 1) {
      shadowLevel = 1;
      CreditsStart();
      creditsState = 2;
    }
    const float c = 1 - shadowLevel;
    materialSetPassColour(kShadow, 0, kAdd, c, c, c);
  }
  for (const FinaleStep& s : kFinaleSteps) {
    if (stage != s.pause) continue;
    stageT += dt / kFinalePauseSeconds;
    if (stageT >= 1) {
      stageT = 0;
      // Moved on before the cue is sent, since sequence accepts it only in this stage.
      stage = s.pause + 1;
      ON_NOTIFY(s.cue);
    }
    // The cue may have changed "stage"; leaving the loop keeps it to one pause per tick.
    break;
  }
}

void Script_04_25_base::ON_TIME(int param) {
  KRO_TRACE(" Script_04_25_base::ON_TIME");
  // 0 stands for no timer, so it must not match a finTimer that was never created.
  if (param == 0 || param != finTimer) return;
  // In another room nothing advances; the counters keep their values and go on when room 25 is
  // current again.
  if (getVarI("cur_room") != kFinaleRoom) return;
  tick();
}
