#include "probes/ReadOut.h"

#include "objects/GameObject.h"
#include "probes/InterfaceProbe.h"
#include "probes/Lookup.h"
#include "probes/SharedProbes.h"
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
#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/_00_movies.h"
#include "sc-hdr/family/DialogEngine.h"

#include <iterator>
#include <limits>

// The state of this source's scripts that its read-outs read.
template <>
struct ScriptProbe<Script_00_exit> {
  using S = Script_00_exit;
  // The accessors here return const references because memberOf takes a pointer to a function of
  // exactly that shape; one that returned by value would not match its parameter. The reference
  // also spares a copy of arrays and structs.
  static const auto& requester(const S& s) { return s.requester; }
};

template <>
struct ScriptProbe<Script_00_hint> {
  using S = Script_00_hint;
  static const auto& alpha(const S& s) { return s.alpha; }
  static const auto& alphaTimer(const S& s) { return s.alphaTimer; }
  static const auto& textId(const S& s) { return s.textId; }
  static const auto& showTimer(const S& s) { return s.showTimer; }
};

template <>
struct ScriptProbe<Script_00_logo> {
  using S = Script_00_logo;
  static const auto& fade(const S& s) { return s.fade; }
  static const auto& logoIndex(const S& s) { return s.logoIndex; }
  static const auto& phase(const S& s) { return s.phase; }
  static const auto& logoState(const S& s) { return s.logoState; }
};

template <>
struct ScriptProbe<Script_00_minigame_interf> {
  using S = Script_00_minigame_interf;
  // A struct, of which statusLine reads only the progress.
  static const auto& status(const S& s) { return s.status; }
  static const auto& lastParam(const S& s) { return s.lastParam; }
  static const auto& statusTimer(const S& s) { return s.statusTimer; }
};

template <>
struct ScriptProbe<Script_00_movies> {
  using S = Script_00_movies;
  // Only the first soundCount entries are read, so movieSounds needs this and the next accessor
  // together.
  static const auto& sounds(const S& s) { return s.sounds; }
  static const auto& soundCount(const S& s) { return s.soundCount; }
  // Holds -1 when no timer runs, as movieFadeTimerRunning tests it.
  static const auto& fadeTimer(const S& s) { return s.fadeTimer; }
};

template <>
struct ScriptProbe<Script_00_title> {
  using S = Script_00_title;
  static const auto& size(const S& s) { return s.size; }
  static const auto& posY(const S& s) { return s.posY; }
};

template <>
struct ScriptProbe<Script_00_trigger> {
  using S = Script_00_trigger;
  static const auto& opened(const S& s) { return s.opened; }
};

template <>
struct ScriptProbe<Script_01_09_vlight> {
  using S = Script_01_09_vlight;
  static const auto& rate(const S& s) { return s.rate; }
};

template <>
struct ScriptProbe<Script_01_12_az_admin> {
  using S = Script_01_12_az_admin;
  static const auto& timer(const S& s) { return s.timer; }
};

template <>
struct ScriptProbe<Script_01_25_base> {
  using S = Script_01_25_base;
  static const auto& lightStage(const S& s) { return s.lightStage; }
  static const auto& flickerSpeed(const S& s) { return s.flickerSpeed; }
  static const auto& sceneTimer(const S& s) { return s.sceneTimer; }
};

template <>
struct ScriptProbe<Script_01_27_base> {
  using S = Script_01_27_base;
  static const auto& zoomT(const S& s) { return s.zoomT; }
  static const auto& zoomStage(const S& s) { return s.zoomStage; }
  static const auto& zoomTimer(const S& s) { return s.zoomTimer; }
};

template <>
struct ScriptProbe<Script_01_wp> {
  using S = Script_01_wp;
  static const auto& notifyTarget(const S& s) { return s.notifyTarget; }
  static const auto& walker(const S& s) { return s.walker; }
  static const auto& hasRotation(const S& s) { return s.hasRotation; }
  static const auto& notifyParam(const S& s) { return s.notifyParam; }
  static const auto& setStartPersPos(const S& s) { return s.setStartPersPos; }
  static const auto& target(const S& s) { return s.target; }
  static const auto& rotation(const S& s) { return s.rotation; }
  static const auto& walkToCursor(const S& s) { return s.walkToCursor; }
};

template <>
struct ScriptProbe<Script_02_08_az_clip> {
  using S = Script_02_08_az_clip;
  static const auto& moving(const S& s) { return s.moving; }
  static const auto& progress(const S& s) { return s.progress; }
  static const auto& position(const S& s) { return s.position; }
};

template <>
struct ScriptProbe<Script_04_08_az_lamps> {
  using S = Script_04_08_az_lamps;
  // An object with its own fading() and timer: zoneFadeInRunning asks the one and zoneFadeInTimer
  // reads the id of the other. The grating's fadeIn is used in the same way, which lets one
  // function serve both scripts.
  static const auto& fadeIn(const S& s) { return s.fadeIn; }
};

template <>
struct ScriptProbe<Script_05_10_az_grating> {
  using S = Script_05_10_az_grating;
  static const auto& fadeIn(const S& s) { return s.fadeIn; }
};

template <>
struct ScriptProbe<Script__00_movies> {
  using S = Script__00_movies;
  // Indexed by oldSoundEntry, which keeps the index below the script's kEntries.
  static const auto& cache(const S& s) { return s.cache; }
  static const auto& curRoom(const S& s) { return s.curRoom; }
  static const auto& lastPlayed(const S& s) { return s.lastPlayed; }
};

namespace readout {
namespace {

// NaN cannot be mistaken for a real reading such as 0 or -1. It is unequal even to itself, so a
// test must detect it with std::isnan; comparing the result with == is false whatever the other
// side is.
constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

// A member of the script of class T on the object, by its ScriptProbe accessor, or `none`.
template <class T, class M, class V>
V memberOf(const std::string& object, const M& (*member)(const T&), V none) {
  // T comes from the accessor passed in, so the class looked up is the one whose member is read. V
  // comes from `none` and sets the return type: -1 makes the result an int, kNone makes it a
  // float, and the member is cast to match.
  const T* s = scriptOn<T>(object);
  return s ? static_cast<V>(member(*s)) : none;
}

}  // namespace

// Hands out the script itself through its PlayThreads base, not a copy, so calls on it act on the
// running game. The result is null when the script is not found, and the caller does not own it.
PlayThreads* playThreads(const std::string& object) { return scriptOn<Script_00_ginterface>(object); }

int gameInterfaceStarted(const std::string& object) {
  return memberOf(object, &ScriptProbe<Script_00_ginterface>::started, -1);
}

int interfaceHidden(const std::string& object) {
  return memberOf(object, &ScriptProbe<Script_00_ginterface>::interfaceHidden, -1);
}

int panelActive(const std::string& object) {
  return memberOf(object, &ScriptProbe<Script_00_ginterface>::panelActive, -1);
}

int loaderFadeState(const std::string& object) {
  return memberOf(object, &ScriptProbe<Script_00_loader>::fadeState, -1);
}

bool loaderFadeTimerRunning(const std::string& object) {
  const auto* s = scriptOn<Script_00_loader>(object);
  // Any nonzero timer counts as running. False also covers a missing loader, so a test that needs
  // the difference can check loaderFadeState for -1.
  return s && ScriptProbe<Script_00_loader>::fadeTimer(*s);
}

float loaderAlpha(const std::string& object) { return memberOf(object, &ScriptProbe<Script_00_loader>::alpha, kNone); }

int loaderAccel(const std::string& object) { return memberOf(object, &ScriptProbe<Script_00_loader>::accel, -1); }

float loaderButtonPulse(const std::string& object) {
  const auto* s = scriptOn<Script_00_loader>(object);
  // The pulse lies inside the button member, and memberOf can only return a whole member, so the
  // lookup is written out here.
  return s ? ScriptProbe<Script_00_loader>::button(*s).pulse : kNone;
}

bool zoneFadeInRunning(const std::string& object) {
  // The object may run either of two scripts, so each class is tried in turn and the first match
  // answers. A further script with such a fade needs a branch here and in zoneFadeInTimer, or the
  // two disagree about it.
  if (const auto* s = scriptOn<Script_04_08_az_lamps>(object))
    return ScriptProbe<Script_04_08_az_lamps>::fadeIn(*s).fading();
  if (const auto* s = scriptOn<Script_05_10_az_grating>(object))
    return ScriptProbe<Script_05_10_az_grating>::fadeIn(*s).fading();
  // Neither script is on the object; the answer is the same as for a fade that is not running.
  return false;
}

int exitRequester(const std::string& object) { return memberOf(object, &ScriptProbe<Script_00_exit>::requester, -1); }

int triggerOpened(const std::string& object) { return memberOf(object, &ScriptProbe<Script_00_trigger>::opened, -1); }

std::optional<StatusLineState> statusLine(const std::string& object) {
  using Probe = ScriptProbe<Script_00_minigame_interf>;
  const auto* s = scriptOn<Script_00_minigame_interf>(object);
  if (!s) return std::nullopt;
  // Filled by position in the order of StatusLineState: the parameter first, then the progress,
  // then the timer.
  return StatusLineState{Probe::lastParam(*s), Probe::status(*s).progress, Probe::statusTimer(*s)};
}

std::optional<HintBox> hintBox(const std::string& object) {
  using Probe = ScriptProbe<Script_00_hint>;
  const auto* s = scriptOn<Script_00_hint>(object);
  if (!s) return std::nullopt;
  // The order follows HintBox, with the text's id last, and not the order of the probe's
  // accessors.
  return HintBox{Probe::alpha(*s), Probe::alphaTimer(*s), Probe::showTimer(*s), Probe::textId(*s)};
}

std::optional<LogoSequence> logoSequence(const std::string& object) {
  using Probe = ScriptProbe<Script_00_logo>;
  const auto* s = scriptOn<Script_00_logo>(object);
  if (!s) return std::nullopt;
  LogoSequence l;
  // Translates the script's own states into LogoStep, so a test can name a step without the
  // script's header. A new state in the script shows as kOther until it gets a case here.
  switch (Probe::logoState(*s)) {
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
  // Copied whatever the step is, so the picture, phase and fade are filled even when the step is
  // kOther.
  l.picture = Probe::logoIndex(*s);
  l.phase = Probe::phase(*s);
  l.fade = Probe::fade(*s);
  return l;
}

// NaN when the title script is not found, as for the other float read-outs in this source.
float titleSize(const std::string& object) { return memberOf(object, &ScriptProbe<Script_00_title>::size, kNone); }

float titlePosY(const std::string& object) { return memberOf(object, &ScriptProbe<Script_00_title>::posY, kNone); }

// Tries the same two scripts in the same order as zoneFadeInRunning but returns the timer's id, so
// a test can follow one particular timer. The result is 0 when neither script is on the object.
int zoneFadeInTimer(const std::string& object) {
  if (const auto* s = scriptOn<Script_04_08_az_lamps>(object))
    return ScriptProbe<Script_04_08_az_lamps>::fadeIn(*s).timer.id;
  if (const auto* s = scriptOn<Script_05_10_az_grating>(object))
    return ScriptProbe<Script_05_10_az_grating>::fadeIn(*s).timer.id;
  return 0;
}

bool ropesSolved(const std::string& object) {
  const auto* s = scriptOn<Script_01_17_base>(object);
  // Asks the puzzle's own check instead of comparing pins here, so the answer follows the script's
  // rule. A missing script gives false, the same as an unsolved puzzle; ropesLayout returns -1 for
  // a missing one.
  return s && s->IsGameDone();
}

int ropesLayout(const std::string& object) { return memberOf(object, &ScriptProbe<Script_01_17_base>::layout, -1); }

std::vector<std::array<float, 3>> ropesPins(const std::string& object) {
  std::vector<std::array<float, 3>> pins;
  // Each vec3 becomes a plain array in the order x, y, z, and the pins keep the script's order, so
  // index 2 here is pin 2 there.
  if (const auto* s = scriptOn<Script_01_17_base>(object))
    for (const vec3& p : ScriptProbe<Script_01_17_base>::pinPos(*s)) pins.push_back({p.x, p.y, p.z});
  return pins;
}

std::vector<int> faceStrips(const std::string& object) {
  using Probe = ScriptProbe<Script_01_18_base>;
  const auto* s = scriptOn<Script_01_18_base>(object);
  // std::begin and std::end take the length from the member itself, so no count is repeated here
  // that could fall out of step with the script. An empty list stands for a missing script.
  return s ? std::vector<int>(std::begin(Probe::strips(*s)), std::end(Probe::strips(*s))) : std::vector<int>();
}

std::vector<int> faceStripsIncoming(const std::string& object) {
  using Probe = ScriptProbe<Script_01_18_base>;
  const auto* s = scriptOn<Script_01_18_base>(object);
  // Copied in the same way as faceStrips, but from the incoming member; the two calls are separate
  // snapshots, so compare them without letting the game run in between.
  return s ? std::vector<int>(std::begin(Probe::incoming(*s)), std::end(Probe::incoming(*s))) : std::vector<int>();
}

std::vector<int> facesShown(const std::string& object) {
  using Probe = ScriptProbe<Script_01_18_base>;
  const auto* s = scriptOn<Script_01_18_base>(object);
  return s ? std::vector<int>(std::begin(Probe::images(*s)), std::end(Probe::images(*s))) : std::vector<int>();
}

std::vector<int> mapPiecesPlaced(const std::string& object) {
  std::vector<int> placed;
  // One entry for each piece, placed or not, in the script's order: the position in the list tells
  // which piece it is, and its length is the number of pieces, not of those placed.
  if (const auto* s = scriptOn<Script_01_19_base>(object))
    for (const auto& p : ScriptProbe<Script_01_19_base>::pieces(*s)) placed.push_back(p.placed);
  return placed;
}

std::vector<int> silhouettesPlaced(const std::string& object) {
  std::vector<int> placed;
  // As with the map pieces, every item gets an entry, so a test has to look at the values and not
  // at the size of the list.
  if (const auto* s = scriptOn<Script_01_21_base>(object))
    for (const auto& it : ScriptProbe<Script_01_21_base>::items(*s)) placed.push_back(it.placed);
  return placed;
}

int room25SceneTimer(const std::string& object) {
  // Returned as the script holds it; only a script that is not found is replaced by -1.
  return memberOf(object, &ScriptProbe<Script_01_25_base>::sceneTimer, -1);
}

int room25LightStage(const std::string& object) {
  return memberOf(object, &ScriptProbe<Script_01_25_base>::lightStage, -1);
}

std::optional<PhotoZoom> room27Zoom(const std::string& object) {
  using Probe = ScriptProbe<Script_01_27_base>;
  const auto* s = scriptOn<Script_01_27_base>(object);
  if (!s) return std::nullopt;
  // The stage comes first, then the zoom's progress value, then the timer; PhotoZoom must keep
  // that order.
  return PhotoZoom{Probe::zoomStage(*s), Probe::zoomT(*s), Probe::zoomTimer(*s)};
}

std::optional<ClipSlide> clipSlide(const std::string& object) {
  using Probe = ScriptProbe<Script_02_08_az_clip>;
  const auto* s = scriptOn<Script_02_08_az_clip>(object);
  if (!s) return std::nullopt;
  // The position leads here although the probe lists it last; the braces follow ClipSlide.
  return ClipSlide{Probe::position(*s), Probe::moving(*s), Probe::progress(*s)};
}

std::vector<std::array<float, 2>> jigsawSidePlaces(const std::string& object) {
  std::vector<std::array<float, 2>> places;
  if (const auto* s = scriptOn<Script_02_13_base>(object))
    for (const auto& part : ScriptProbe<Script_02_13_base>::parts(*s)) places.push_back({part.side.x, part.side.z});
  return places;
}

std::vector<float> pegPositions(const std::string& object) {
  std::vector<float> t;
  if (const auto* s = scriptOn<Script_02_12_base>(object))
    for (const auto& peg : ScriptProbe<Script_02_12_base>::pegs(*s)) t.push_back(peg.t);
  return t;
}

std::optional<WalkZoneSettings> walkZone(const std::string& object) {
  using Probe = ScriptProbe<Script_01_wp>;
  const auto* s = scriptOn<Script_01_wp>(object);
  if (!s) return std::nullopt;
  // Filled by name and not by position, so members of WalkZoneSettings can be reordered without
  // mixing up its values.
  WalkZoneSettings w;
  w.walkToCursor = Probe::walkToCursor(*s);
  w.setStartPersPos = Probe::setStartPersPos(*s);
  w.hasRotation = Probe::hasRotation(*s);
  w.notifyParam = Probe::notifyParam(*s);
  w.notifyTarget = Probe::notifyTarget(*s);
  w.walker = Probe::walker(*s);
  // The vectors are unpacked to x, y, z, so the test needs no vector type of the engine.
  w.target = {Probe::target(*s).x, Probe::target(*s).y, Probe::target(*s).z};
  w.rotation = {Probe::rotation(*s).x, Probe::rotation(*s).y, Probe::rotation(*s).z};
  return w;
}

int adminArrivalTimer(const std::string& object) {
  return memberOf(object, &ScriptProbe<Script_01_12_az_admin>::timer, -1);
}

int rideTargetLocation(const std::string& object) {
  const auto* s = scriptOn<Script_01_20_bk>(object);
  // The member belongs to SceneSteps, so its accessor comes from that probe, while the lookup asks
  // for the ride's own script. memberOf would deduce SceneSteps from the accessor and look for
  // that class instead. A missing script gives -2, which keeps a -1 read from the script distinct
  // from it.
  return s ? ScriptProbe<SceneSteps>::nextLoc(*s) : -2;
}

int rideStep(const std::string& object) {
  const auto* s = scriptOn<Script_01_20_bk>(object);
  // Looked up and read like rideTargetLocation, with the same -2 for a missing script.
  return s ? ScriptProbe<SceneSteps>::step(*s) : -2;
}

float vlightRate(const std::string& object) { return memberOf(object, &ScriptProbe<Script_01_09_vlight>::rate, kNone); }

float glowFlickerAlpha(const std::string& object) {
  return memberOf(object, &ScriptProbe<Script_00_billbord_depth_glow>::flickerA, kNone);
}

float room25FlickerSpeed(const std::string& object) {
  return memberOf(object, &ScriptProbe<Script_01_25_base>::flickerSpeed, kNone);
}

std::optional<std::string> sparkleMaterial(const std::string& object) {
  const auto* s = scriptOn<Script_01_02_sparkle>(object);
  if (!s) return std::nullopt;
  // Copied into a string of its own, so the result stays valid after the script is gone. The
  // optional keeps a missing script apart from an empty name.
  return std::string(ScriptProbe<Script_01_02_sparkle>::materialName(*s));
}

std::vector<MovieSound> movieSounds(const std::string& object) {
  using Probe = ScriptProbe<Script_00_movies>;
  const auto* s = scriptOn<Script_00_movies>(object);
  // Copies the entries from the first up to, but not including, soundCount: a count of 2 gives
  // entries 0 and 1, and a count of 0 gives an empty list, the same as a missing script.
  return s ? std::vector<MovieSound>(Probe::sounds(*s), Probe::sounds(*s) + Probe::soundCount(*s))
           : std::vector<MovieSound>();
}

bool movieFadeTimerRunning(const std::string& object) {
  const auto* s = scriptOn<Script_00_movies>(object);
  // Here -1 means no timer, so an id of 0 counts as running, unlike in loaderFadeTimerRunning,
  // where 0 means none.
  return s && ScriptProbe<Script_00_movies>::fadeTimer(*s) != -1;
}

const OldSoundEntry* oldSoundEntry(int index, const std::string& object) {
  const auto* s = scriptOn<Script__00_movies>(object);
  // An index equal to kEntries is one past the end and gives null, as do a negative index and a
  // missing script.
  if (!s || index < 0 || index >= Script__00_movies::kEntries) return nullptr;
  // Points into the script's own cache and copies nothing, so the entry changes as the game runs
  // and must not be used once the script is gone.
  return &ScriptProbe<Script__00_movies>::cache(*s)[index];
}

int oldSoundLastPlayed(const std::string& object) {
  // Uses -2 for a missing script, so that a -1 held by the script still reaches the test as -1.
  return memberOf(object, &ScriptProbe<Script__00_movies>::lastPlayed, -2);
}

int oldSoundRoom(const std::string& object) { return memberOf(object, &ScriptProbe<Script__00_movies>::curRoom, -2); }

// A missing dialog gives 0 here but -1 from dialogSteps, so a 0 alone does not show whether the
// object has a dialog script.
int dialogId(const std::string& object) { return memberOf(object, &ScriptProbe<DialogEngine>::dialogId, 0); }

int dialogSteps(const std::string& object) { return memberOf(object, &ScriptProbe<DialogEngine>::stepCount, -1); }

int dialogVoiceCached(int voice, int& length, const std::string& object) {
  auto* s = scriptOn<DialogEngine>(object);
  // length is handed on to the engine's own lookup. Without a dialog script nothing writes to it,
  // so the caller should set it beforehand and check the result for -1 before using it.
  return s ? s->getFromVoiceCache(voice, length) : -1;
}

}  // namespace readout
