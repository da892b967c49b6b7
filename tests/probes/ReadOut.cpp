#include "probes/ReadOut.h"

#include "objects/GameObject.h"
#include "probes/Lookup.h"
#include "sc-hdr/00_billbord_depth_glow.h"
#include "sc-hdr/00_exit.h"
#include "sc-hdr/00_ginterface.h"
#include "sc-hdr/00_hint.h"
#include "sc-hdr/00_loader.h"
#include "sc-hdr/00_logo.h"
#include "sc-hdr/00_minigame_interf.h"
#include "sc-hdr/00_movies.h"
#include "sc-hdr/00_title.h"
#include "sc-hdr/00_trigger.h"
#include "sc-hdr/01_02_sparkle.h"
#include "sc-hdr/01_09_vlight.h"
#include "sc-hdr/01_12_az_admin.h"
#include "sc-hdr/01_17_base.h"
#include "sc-hdr/01_18_base.h"
#include "sc-hdr/01_19_base.h"
#include "sc-hdr/01_20_bk.h"
#include "sc-hdr/01_21_base.h"
#include "sc-hdr/01_25_base.h"
#include "sc-hdr/01_27_base.h"
#include "sc-hdr/01_wp.h"
#include "sc-hdr/02_08_az_clip.h"
#include "sc-hdr/02_12_base.h"
#include "sc-hdr/02_13_base.h"
#include "sc-hdr/04_08_az_lamps.h"
#include "sc-hdr/05_10_az_grating.h"
#include "sc-hdr/_00_movies.h"
#include "sc-hdr/family/DialogEngine.h"

#include <iterator>
#include <limits>

namespace readout {
namespace {

constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

// A member of the script of class T on the object, or `none`.
template <class T, class M, class V>
V memberOf(const std::string& object, M T::*member, V none) {
  const T* s = scriptOn<T>(object);
  return s ? static_cast<V>(s->*member) : none;
}

}  // namespace

PlayThreads* playThreads(const std::string& object) { return scriptOn<Script_00_ginterface>(object); }

int gameInterfaceStarted(const std::string& object) { return memberOf(object, &Script_00_ginterface::started, -1); }

int interfaceHidden(const std::string& object) { return memberOf(object, &Script_00_ginterface::interfaceHidden, -1); }

int panelActive(const std::string& object) { return memberOf(object, &Script_00_ginterface::panelActive, -1); }

int loaderFadeState(const std::string& object) { return memberOf(object, &Script_00_loader::fadeState, -1); }

bool loaderFadeTimerRunning(const std::string& object) {
  const auto* s = scriptOn<Script_00_loader>(object);
  return s && s->fadeTimer;
}

float loaderAlpha(const std::string& object) { return memberOf(object, &Script_00_loader::alpha, kNone); }

int loaderAccel(const std::string& object) { return memberOf(object, &Script_00_loader::accel, -1); }

float loaderButtonPulse(const std::string& object) {
  const auto* s = scriptOn<Script_00_loader>(object);
  return s ? s->button.pulse : kNone;
}

bool zoneFadeInRunning(const std::string& object) {
  if (const auto* s = scriptOn<Script_04_08_az_lamps>(object)) return s->fadeIn.fading();
  if (const auto* s = scriptOn<Script_05_10_az_grating>(object)) return s->fadeIn.fading();
  return false;
}

int exitRequester(const std::string& object) { return memberOf(object, &Script_00_exit::requester, -1); }

int triggerOpened(const std::string& object) { return memberOf(object, &Script_00_trigger::opened, -1); }

std::optional<StatusLineState> statusLine(const std::string& object) {
  const auto* s = scriptOn<Script_00_minigame_interf>(object);
  if (!s) return std::nullopt;
  return StatusLineState{s->lastParam, s->status.progress, s->statusTimer};
}

std::optional<HintBox> hintBox(const std::string& object) {
  const auto* s = scriptOn<Script_00_hint>(object);
  if (!s) return std::nullopt;
  return HintBox{s->alpha, s->alphaTimer, s->showTimer, s->textId};
}

std::optional<LogoSequence> logoSequence(const std::string& object) {
  const auto* s = scriptOn<Script_00_logo>(object);
  if (!s) return std::nullopt;
  LogoSequence l;
  switch (s->logoState) {
    case Script_00_logo::kNext:
      l.step = LogoStep::kNext;
      break;
    case Script_00_logo::kFadeIn:
      l.step = LogoStep::kFadeIn;
      break;
    case Script_00_logo::kHold:
      l.step = LogoStep::kHold;
      break;
    case Script_00_logo::kFadeOut:
      l.step = LogoStep::kFadeOut;
      break;
    case Script_00_logo::kAnimating:
      l.step = LogoStep::kAnimating;
      break;
    default:
      l.step = LogoStep::kOther;
      break;
  }
  l.picture = s->logoIndex;
  l.phase = s->phase;
  l.fade = s->fade;
  return l;
}

float titleSize(const std::string& object) { return memberOf(object, &Script_00_title::size, kNone); }

float titlePosY(const std::string& object) { return memberOf(object, &Script_00_title::posY, kNone); }

int zoneFadeInTimer(const std::string& object) {
  if (const auto* s = scriptOn<Script_04_08_az_lamps>(object)) return s->fadeIn.timer.id;
  if (const auto* s = scriptOn<Script_05_10_az_grating>(object)) return s->fadeIn.timer.id;
  return 0;
}

bool ropesSolved(const std::string& object) {
  const auto* s = scriptOn<Script_01_17_base>(object);
  return s && s->IsGameDone();
}

int ropesLayout(const std::string& object) { return memberOf(object, &Script_01_17_base::layout, -1); }

std::vector<std::array<float, 3>> ropesPins(const std::string& object) {
  std::vector<std::array<float, 3>> pins;
  if (const auto* s = scriptOn<Script_01_17_base>(object))
    for (const vec3& p : s->pinPos) pins.push_back({p.x, p.y, p.z});
  return pins;
}

std::vector<int> faceStrips(const std::string& object) {
  const auto* s = scriptOn<Script_01_18_base>(object);
  return s ? std::vector<int>(std::begin(s->strips), std::end(s->strips)) : std::vector<int>();
}

std::vector<int> faceStripsIncoming(const std::string& object) {
  const auto* s = scriptOn<Script_01_18_base>(object);
  return s ? std::vector<int>(std::begin(s->incoming), std::end(s->incoming)) : std::vector<int>();
}

std::vector<int> facesShown(const std::string& object) {
  const auto* s = scriptOn<Script_01_18_base>(object);
  return s ? std::vector<int>(std::begin(s->images), std::end(s->images)) : std::vector<int>();
}

std::vector<int> mapPiecesPlaced(const std::string& object) {
  std::vector<int> placed;
  if (const auto* s = scriptOn<Script_01_19_base>(object))
    for (const auto& p : s->pieces) placed.push_back(p.placed);
  return placed;
}

std::vector<int> silhouettesPlaced(const std::string& object) {
  std::vector<int> placed;
  if (const auto* s = scriptOn<Script_01_21_base>(object))
    for (const auto& it : s->items) placed.push_back(it.placed);
  return placed;
}

int room25SceneTimer(const std::string& object) { return memberOf(object, &Script_01_25_base::sceneTimer, -1); }

int room25LightStage(const std::string& object) { return memberOf(object, &Script_01_25_base::lightStage, -1); }

std::optional<PhotoZoom> room27Zoom(const std::string& object) {
  const auto* s = scriptOn<Script_01_27_base>(object);
  if (!s) return std::nullopt;
  return PhotoZoom{s->zoomStage, s->zoomT, s->zoomTimer};
}

std::optional<ClipSlide> clipSlide(const std::string& object) {
  const auto* s = scriptOn<Script_02_08_az_clip>(object);
  if (!s) return std::nullopt;
  return ClipSlide{s->position, s->moving, s->progress};
}

std::vector<std::array<float, 2>> jigsawSidePlaces(const std::string& object) {
  std::vector<std::array<float, 2>> places;
  if (const auto* s = scriptOn<Script_02_13_base>(object))
    for (const auto& part : s->parts) places.push_back({part.side.x, part.side.z});
  return places;
}

std::vector<float> pegPositions(const std::string& object) {
  std::vector<float> t;
  if (const auto* s = scriptOn<Script_02_12_base>(object))
    for (const auto& peg : s->pegs) t.push_back(peg.t);
  return t;
}

std::optional<WalkZoneSettings> walkZone(const std::string& object) {
  const auto* s = scriptOn<Script_01_wp>(object);
  if (!s) return std::nullopt;
  WalkZoneSettings w;
  w.walkToCursor = s->walkToCursor;
  w.setStartPersPos = s->setStartPersPos;
  w.hasRotation = s->hasRotation;
  w.notifyParam = s->notifyParam;
  w.notifyTarget = s->notifyTarget;
  w.walker = s->walker;
  w.target = {s->target.x, s->target.y, s->target.z};
  w.rotation = {s->rotation.x, s->rotation.y, s->rotation.z};
  return w;
}

int adminArrivalTimer(const std::string& object) { return memberOf(object, &Script_01_12_az_admin::timer, -1); }

int rideTargetLocation(const std::string& object) {
  const auto* s = scriptOn<Script_01_20_bk>(object);
  return s ? s->targetLoc() : -2;
}

int rideStep(const std::string& object) {
  const auto* s = scriptOn<Script_01_20_bk>(object);
  return s ? s->rideStep() : -2;
}

float vlightRate(const std::string& object) { return memberOf(object, &Script_01_09_vlight::rate, kNone); }

float glowFlickerAlpha(const std::string& object) {
  return memberOf(object, &Script_00_billbord_depth_glow::flickerA, kNone);
}

float room25FlickerSpeed(const std::string& object) {
  return memberOf(object, &Script_01_25_base::flickerSpeed, kNone);
}

std::optional<std::string> sparkleMaterial(const std::string& object) {
  const auto* s = scriptOn<Script_01_02_sparkle>(object);
  if (!s) return std::nullopt;
  return std::string(s->materialName);
}

std::vector<MovieSound> movieSounds(const std::string& object) {
  const auto* s = scriptOn<Script_00_movies>(object);
  return s ? std::vector<MovieSound>(s->sounds, s->sounds + s->soundCount) : std::vector<MovieSound>();
}

bool movieFadeTimerRunning(const std::string& object) {
  const auto* s = scriptOn<Script_00_movies>(object);
  return s && s->fadeTimer != -1;
}

const OldSoundEntry* oldSoundEntry(int index, const std::string& object) {
  const auto* s = scriptOn<Script__00_movies>(object);
  if (!s || index < 0 || index >= Script__00_movies::kEntries) return nullptr;
  return &s->cache[index];
}

int oldSoundLastPlayed(const std::string& object) { return memberOf(object, &Script__00_movies::lastPlayed, -2); }

int oldSoundRoom(const std::string& object) { return memberOf(object, &Script__00_movies::curRoom, -2); }

int dialogId(const std::string& object) { return memberOf(object, &DialogEngine::dialogId, 0); }

int dialogSteps(const std::string& object) { return memberOf(object, &DialogEngine::stepCount, -1); }

int dialogVoiceCached(int voice, int& length, const std::string& object) {
  auto* s = scriptOn<DialogEngine>(object);
  return s ? s->getFromVoiceCache(voice, length) : -1;
}

}  // namespace readout
