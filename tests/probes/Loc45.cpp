#include "probes/Loc45.h"

#include "objects/GameObject.h"
#include "probes/Lookup.h"
#include "sc-hdr/04_02_az_director.h"
#include "sc-hdr/04_09_base.h"
#include "sc-hdr/04_10_base.h"
#include "sc-hdr/04_25_base.h"
#include "sc-hdr/05_01_cp1.h"
#include "sc-hdr/05_12_base.h"
#include "sc-hdr/05_13_base.h"
#include "sc-hdr/05_14_base.h"

#include <initializer_list>
#include <iterator>

namespace readout {
namespace {

// A script's state number as the read-out's enum: the states in the script's order, kOther
// past them.
template <class E>
E stateOf(int value, std::initializer_list<E> states) {
  return value >= 0 && value < static_cast<int>(states.size()) ? states.begin()[value] : E::kOther;
}

SignsPoint pointOf(const vec3& v) { return SignsPoint{v.x, v.z}; }

}  // namespace

std::optional<WiresBoard> wiresBoard(const std::string& object) {
  const auto* s = scriptOn<Script_04_09_base>(object);
  if (!s) return std::nullopt;
  WiresBoard b;
  b.turning = s->turning;
  b.solved = s->CheckForComplete();
  b.ended = s->ended;
  for (const auto& t : s->tiles) b.tiles.push_back(WireTile{t.quarters, t.progress});
  return b;
}

std::optional<DirectorScene> directorScene(const std::string& object) {
  using S = Script_04_02_az_director;
  const auto* s = scriptOn<S>(object);
  if (!s) return std::nullopt;
  DirectorScene d;
  // The script's steps run from kIdle (-1) on.
  d.step = stateOf(s->sceneState - S::kIdle,
                   {DirectorStep::kIdle, DirectorStep::kWalkIn, DirectorStep::kDialog, DirectorStep::kFrights,
                    DirectorStep::kReport, DirectorStep::kFade, DirectorStep::kDone});
  static_assert(S::kDone - S::kIdle == 6, "the director's steps in order");
  d.fadeTimer = s->fadeTimer;
  return d;
}

std::optional<Finale> finale(const std::string& object) {
  const auto* s = scriptOn<Script_04_25_base>(object);
  if (!s) return std::nullopt;
  return Finale{s->stage, s->stageT, s->creditsState, s->shadowLevel, s->finalState};
}

std::optional<Filming> filming(const std::string& object) {
  const auto* s = scriptOn<Script_04_10_base>(object);
  if (!s) return std::nullopt;
  Filming f;
  f.filming = s->filming;
  f.failed = s->failed;
  f.pushed = s->pushed;
  f.arrowZone = s->arrowZone;
  f.recBlinking = s->recBlinking;
  f.startDelay = s->startDelay;
  f.camX = s->cam.x;
  f.camZ = s->cam.z;
  f.speed = s->speed;
  for (int i = 0; i < 3; ++i) f.batPhase[i] = s->batPhase[i];
  f.ending = s->ending;
  f.ended = s->ended;
  return f;
}

FilmingTrack filmingTrack() {
  using S = Script_04_10_base;
  return FilmingTrack{S::kLeftEnd, S::kRightEnd, S::kStartX, S::kStartZ};
}

std::optional<MemoryBoard> memoryBoard(const std::string& object) {
  using S = Script_05_12_base;
  const auto* s = scriptOn<S>(object);
  if (!s) return std::nullopt;
  static_assert(S::kIdle == 0 && S::kWrongShown == 7, "the memory board's states in order");
  MemoryBoard m;
  m.state = stateOf(s->state, {MemoryState::kIdle, MemoryState::kBigComesUp, MemoryState::kBigStands,
                               MemoryState::kBigLeaves, MemoryState::kSmallComeUp, MemoryState::kSmallStand,
                               MemoryState::kSmallLeave, MemoryState::kWrongShown});
  m.t = s->t;
  m.bigPicture = s->bigPicture;
  m.score = s->score;
  m.blinks = s->blinks;
  m.complete = s->complete;
  m.waitFlag = s->waitFlag;
  m.ended = s->ended;
  m.cards = S::kCards;
  return m;
}

std::optional<PillsTable> pillsTable(const std::string& object) {
  using S = Script_05_13_base;
  const auto* s = scriptOn<S>(object);
  if (!s) return std::nullopt;
  static_assert(S::kCupNeeded == 0 && S::kCupSinking == 3, "the cup's moves in order");
  PillsTable p;
  p.cup = stateOf(s->cupState, {CupState::kNeeded, CupState::kRising, CupState::kWaiting, CupState::kSinking});
  p.askedKind = s->askedKind;
  p.flying = s->flying;
  p.wrong = s->wrong;
  p.ended = s->ended;
  p.places.assign(std::begin(s->places), std::end(s->places));
  for (const auto& pill : s->pills) p.pills.push_back(Pill{pill.kind, pill.taken});
  return p;
}

std::optional<SignsBoard> signsBoard(const std::string& object) {
  using S = Script_05_14_base;
  const auto* s = scriptOn<S>(object);
  if (!s) return std::nullopt;
  static_assert(S::kResting == 0 && S::kSlidingOn == 2, "the strips' moves in order");
  SignsBoard b;
  for (int g = 0; g < s->stripCount; ++g) {
    const auto& strip = s->strips[g];
    b.strips.push_back(
        SignStrip{strip.first, strip.size,
                  stateOf(strip.state, {StripState::kResting, StripState::kSlidingBack, StripState::kSlidingOn}),
                  pointOf(strip.target), strip.placed, strip.slot});
  }
  b.held = s->hand.held;
  b.ended = s->ended;
  for (int k = 0; k < kSignSlots; ++k) {
    b.signPos.push_back(pointOf(s->signPos[k]));
    b.restPos.push_back(pointOf(s->restPos[k]));
    b.slotKind.push_back(s->slotKind[k]);
    b.slotCovered.push_back(s->GroupsIsSignExists(k));
  }
  return b;
}

std::optional<TrafficLight> trafficLight(const std::string& object) {
  const auto* s = scriptOn<Script_05_01_cp1>(object);
  if (!s) return std::nullopt;
  return TrafficLight{std::vector<int>(s->lamps.begin(), s->lamps.end()), s->step};
}

}  // namespace readout
