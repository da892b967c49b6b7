/*
 * Turns the inner state of location 4's and location 5's scripts into plain values that a test can
 * compare. The ScriptProbe specialisations at the top reach the scripts' members, and the readout
 * functions below them use these to fill result structs. Apart from filmingTrack, which needs no
 * object, a read-out finds its script with scriptOn, returns nullopt when that gives null, and
 * then copies. The results hold values instead of pointers into the script, so they are snapshots:
 * a test has to call again after the game has moved on. State numbers become the header's enums
 * through stateOf, with static_asserts guarding the numbering it relies on.
 */
#include "probes/Loc45.h"

#include "objects/GameObject.h"
#include "probes/Lookup.h"
#include "probes/SharedProbes.h"
#include "sc-hdr/04_02_az_director.h"
#include "sc-hdr/04_09_base.h"
#include "sc-hdr/04_10_base.h"
#include "sc-hdr/04_25_base.h"
#include "sc-hdr/05_01_cp1.h"
#include "sc-hdr/05_12_base.h"
#include "sc-hdr/05_13_base.h"
#include "sc-hdr/05_14_base.h"
#include "sc-hdr/ProbeAccess.h"

#include <initializer_list>
#include <iterator>

// The state of this source's scripts that its read-outs read.
template <>
struct ScriptProbe<Script_04_02_az_director> {
  using S = Script_04_02_az_director;
  // Returning const auto& hands out the member itself, so nothing is copied here and an array
  // member keeps its array type. The reference is valid only while the script lives.
  static const auto& sceneState(const S& s) { return s.sceneState; }
  static const auto& fadeTimer(const S& s) { return s.fadeTimer; }
};

// The tiles come out as the script's own container, and wiresBoard picks the two fields it needs
// from each tile.
template <>
struct ScriptProbe<Script_04_09_base> {
  using S = Script_04_09_base;
  static const auto& turning(const S& s) { return s.turning; }
  static const auto& tiles(const S& s) { return s.tiles; }
};

// cam is passed on whole, and filming takes only its x and z.
template <>
struct ScriptProbe<Script_04_10_base> {
  using S = Script_04_10_base;
  static const auto& failed(const S& s) { return s.failed; }
  static const auto& filming(const S& s) { return s.filming; }
  static const auto& pushed(const S& s) { return s.pushed; }
  static const auto& recBlinking(const S& s) { return s.recBlinking; }
  static const auto& ending(const S& s) { return s.ending; }
  static const auto& batPhase(const S& s) { return s.batPhase; }
  static const auto& arrowZone(const S& s) { return s.arrowZone; }
  static const auto& startDelay(const S& s) { return s.startDelay; }
  static const auto& cam(const S& s) { return s.cam; }
  static const auto& speed(const S& s) { return s.speed; }
};

template <>
struct ScriptProbe<Script_04_25_base> {
  using S = Script_04_25_base;
  static const auto& stage(const S& s) { return s.stage; }
  static const auto& stageT(const S& s) { return s.stageT; }
  static const auto& creditsState(const S& s) { return s.creditsState; }
  static const auto& shadowLevel(const S& s) { return s.shadowLevel; }
  static const auto& finalState(const S& s) { return s.finalState; }
};

// trafficLight calls lamps twice, for the begin and the end of one range. That works because both
// calls refer to the same container; an accessor returning by value would give iterators of two
// different temporaries.
template <>
struct ScriptProbe<Script_05_01_cp1> {
  using S = Script_05_01_cp1;
  static const auto& lamps(const S& s) { return s.lamps; }
  static const auto& step(const S& s) { return s.step; }
};

template <>
struct ScriptProbe<Script_05_12_base> {
  using S = Script_05_12_base;
  static const auto& state(const S& s) { return s.state; }
  static const auto& t(const S& s) { return s.t; }
  static const auto& bigPicture(const S& s) { return s.bigPicture; }
  static const auto& score(const S& s) { return s.score; }
  static const auto& blinks(const S& s) { return s.blinks; }
  static const auto& complete(const S& s) { return s.complete; }
  static const auto& waitFlag(const S& s) { return s.waitFlag; }
};

template <>
struct ScriptProbe<Script_05_13_base> {
  using S = Script_05_13_base;
  static const auto& wrong(const S& s) { return s.wrong; }
  static const auto& cupState(const S& s) { return s.cupState; }
  static const auto& askedKind(const S& s) { return s.askedKind; }
  static const auto& flying(const S& s) { return s.flying; }
  static const auto& pills(const S& s) { return s.pills; }
  static const auto& places(const S& s) { return s.places; }
};

// strips has to be read together with stripCount, which says how many of its entries signsBoard
// may report.
template <>
struct ScriptProbe<Script_05_14_base> {
  using S = Script_05_14_base;
  static const auto& strips(const S& s) { return s.strips; }
  static const auto& stripCount(const S& s) { return s.stripCount; }
  static const auto& hand(const S& s) { return s.hand; }
  static const auto& signPos(const S& s) { return s.signPos; }
  static const auto& restPos(const S& s) { return s.restPos; }
  static const auto& slotKind(const S& s) { return s.slotKind; }
};

namespace readout {
namespace {

// A script's state number as the read-out's enum: the states in the script's order, kOther
// past them.
template <class E>
E stateOf(int value, std::initializer_list<E> states) {
  // The value is used as an index into the list, so the list must follow the script's numbering
  // from 0 without gaps. With four states, 2 gives the third one, while -1 and 4 both give kOther
  // instead of reading outside the list.
  return value >= 0 && value < static_cast<int>(states.size()) ? states.begin()[value] : E::kOther;
}

// Drops the height: the signs board is described by x and z alone.
SignsPoint pointOf(const vec3& v) { return SignsPoint{v.x, v.z}; }

}  // namespace

std::optional<WiresBoard> wiresBoard(const std::string& object) {
  using Probe = ScriptProbe<Script_04_09_base>;
  const auto* s = scriptOn<Script_04_09_base>(object);
  if (!s) return std::nullopt;
  WiresBoard b;
  b.turning = Probe::turning(*s);
  // Worked out by the script at the moment of the call, whereas ended below is a stored flag read
  // through the Minigame probe. The two are reported separately, so a test can tell a solved board
  // from an ended one.
  b.solved = s->CheckForComplete();
  b.ended = ScriptProbe<Minigame>::ended(*s);
  for (const auto& t : Probe::tiles(*s)) b.tiles.push_back(WireTile{t.quarters, t.progress});
  return b;
}

std::optional<DirectorScene> directorScene(const std::string& object) {
  using S = Script_04_02_az_director;
  using Probe = ScriptProbe<S>;
  const auto* s = scriptOn<S>(object);
  if (!s) return std::nullopt;
  // Subtracting kIdle shifts the steps to start at 0, as stateOf needs: kIdle itself becomes 0 and
  // kDone becomes 6, the seventh and last entry of the list.
  DirectorScene d;
  // The script's steps run from kIdle (-1) on.
  d.step = stateOf(Probe::sceneState(*s) - S::kIdle,
                   {DirectorStep::kIdle, DirectorStep::kWalkIn, DirectorStep::kDialog, DirectorStep::kFrights,
                    DirectorStep::kReport, DirectorStep::kFade, DirectorStep::kDone});
  // This pins only the distance between the first and last step. The steps in between have to be
  // kept in the list's order by hand.
  static_assert(S::kDone - S::kIdle == 6, "the director's steps in order");
  d.fadeTimer = Probe::fadeTimer(*s);
  return d;
}

std::optional<Finale> finale(const std::string& object) {
  using Probe = ScriptProbe<Script_04_25_base>;
  const auto* s = scriptOn<Script_04_25_base>(object);
  if (!s) return std::nullopt;
  // The values are matched to Finale's fields by position. Several are ints, so a swapped pair
  // would still compile; keep this order equal to the struct's.
  return Finale{Probe::stage(*s), Probe::stageT(*s), Probe::creditsState(*s), Probe::shadowLevel(*s),
                Probe::finalState(*s)};
}

std::optional<Filming> filming(const std::string& object) {
  using Probe = ScriptProbe<Script_04_10_base>;
  const auto* s = scriptOn<Script_04_10_base>(object);
  if (!s) return std::nullopt;
  Filming f;
  f.filming = Probe::filming(*s);
  f.failed = Probe::failed(*s);
  f.pushed = Probe::pushed(*s);
  f.arrowZone = Probe::arrowZone(*s);
  f.recBlinking = Probe::recBlinking(*s);
  f.startDelay = Probe::startDelay(*s);
  f.camX = Probe::cam(*s).x;
  f.camZ = Probe::cam(*s).z;
  f.speed = Probe::speed(*s);
  // Copied one by one into the std::array, whose size of 3 is also the loop's bound; change both
  // together.
  for (int i = 0; i < 3; ++i) f.batPhase[i] = Probe::batPhase(*s)[i];
  f.ending = Probe::ending(*s);
  f.ended = ScriptProbe<Minigame>::ended(*s);
  return f;
}

FilmingTrack filmingTrack() {
  using S = Script_04_10_base;
  // These are constants of the script class, so the track can be asked for before any scene object
  // exists. That is why the result is not optional.
  return FilmingTrack{S::kLeftEnd, S::kRightEnd, S::kStartX, S::kStartZ};
}

std::optional<MemoryBoard> memoryBoard(const std::string& object) {
  using S = Script_05_12_base;
  using Probe = ScriptProbe<S>;
  const auto* s = scriptOn<S>(object);
  if (!s) return std::nullopt;
  // The eight states must run from 0 to 7, because stateOf takes the raw number as an index: state
  // 3, for example, is reported as kBigLeaves. A state added before kWrongShown breaks this
  // assertion and calls for a new entry in the list and the enum.
  static_assert(S::kIdle == 0 && S::kWrongShown == 7, "the memory board's states in order");
  MemoryBoard m;
  m.state = stateOf(Probe::state(*s), {MemoryState::kIdle, MemoryState::kBigComesUp, MemoryState::kBigStands,
                                       MemoryState::kBigLeaves, MemoryState::kSmallComeUp, MemoryState::kSmallStand,
                                       MemoryState::kSmallLeave, MemoryState::kWrongShown});
  m.t = Probe::t(*s);
  m.bigPicture = Probe::bigPicture(*s);
  m.score = Probe::score(*s);
  m.blinks = Probe::blinks(*s);
  m.complete = Probe::complete(*s);
  m.waitFlag = Probe::waitFlag(*s);
  m.ended = ScriptProbe<Minigame>::ended(*s);
  // A constant of the class, not state of this board, so it is the same on every call.
  m.cards = S::kCards;
  return m;
}

std::optional<PillsTable> pillsTable(const std::string& object) {
  using S = Script_05_13_base;
  using Probe = ScriptProbe<S>;
  const auto* s = scriptOn<S>(object);
  if (!s) return std::nullopt;
  // The cup's numbering starts at 0 and ends at 3, matching the four entries handed to stateOf;
  // kWaiting is the third of them, index 2.
  static_assert(S::kCupNeeded == 0 && S::kCupSinking == 3, "the cup's moves in order");
  PillsTable p;
  p.cup = stateOf(Probe::cupState(*s), {CupState::kNeeded, CupState::kRising, CupState::kWaiting, CupState::kSinking});
  p.askedKind = Probe::askedKind(*s);
  p.flying = Probe::flying(*s);
  p.wrong = Probe::wrong(*s);
  p.ended = ScriptProbe<Minigame>::ended(*s);
  // std::begin and std::end work for a plain array as well as for a container, so the whole of
  // places is copied whatever its length.
  p.places.assign(std::begin(Probe::places(*s)), std::end(Probe::places(*s)));
  // Only the kind and the taken mark are carried over, in the script's order, so an index in pills
  // is the same as the script's index.
  for (const auto& pill : Probe::pills(*s)) p.pills.push_back(Pill{pill.kind, pill.taken});
  return p;
}

std::optional<SignsBoard> signsBoard(const std::string& object) {
  using S = Script_05_14_base;
  using Probe = ScriptProbe<S>;
  const auto* s = scriptOn<S>(object);
  if (!s) return std::nullopt;
  static_assert(S::kResting == 0 && S::kSlidingOn == 2, "the strips' moves in order");
  SignsBoard b;
  // Only the first stripCount entries are reported. A count of 0 leaves the list empty, which is
  // still an answer and differs from nullopt.
  for (int g = 0; g < Probe::stripCount(*s); ++g) {
    const auto& strip = Probe::strips(*s)[g];
    // Position decides which SignStrip field each value fills: first, size, state, target, placed,
    // slot. The move goes through stateOf, so a number outside 0 to 2 shows up as kOther.
    b.strips.push_back(
        SignStrip{strip.first, strip.size,
                  stateOf(strip.state, {StripState::kResting, StripState::kSlidingBack, StripState::kSlidingOn}),
                  pointOf(strip.target), strip.placed, strip.slot});
  }
  b.held = Probe::hand(*s).held;
  b.ended = ScriptProbe<Minigame>::ended(*s);
  // The four lists grow together, so index k means the same slot in each of them and each ends
  // with kSignSlots entries.
  for (int k = 0; k < kSignSlots; ++k) {
    b.signPos.push_back(pointOf(Probe::signPos(*s)[k]));
    b.restPos.push_back(pointOf(Probe::restPos(*s)[k]));
    b.slotKind.push_back(Probe::slotKind(*s)[k]);
    // Asked of the script for each slot rather than read from a stored field, so it follows the
    // script's own rule for a covered slot.
    b.slotCovered.push_back(s->GroupsIsSignExists(k));
  }
  return b;
}

std::optional<TrafficLight> trafficLight(const std::string& object) {
  using Probe = ScriptProbe<Script_05_01_cp1>;
  const auto* s = scriptOn<Script_05_01_cp1>(object);
  if (!s) return std::nullopt;
  // Copies the whole range of lamps, zero handles included, so a lamp keeps its index even when
  // others before it are unset.
  return TrafficLight{std::vector<int>(Probe::lamps(*s).begin(), Probe::lamps(*s).end()), Probe::step(*s)};
}

}  // namespace readout
