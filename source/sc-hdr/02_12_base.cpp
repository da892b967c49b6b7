/*
 * Runs the lacing board from the random set-up to the closing swing. NewGame places the pegs,
 * fills their distance tables and derives the rope's limit from them. Presses and hovering arrive
 * through onPiece, while ON_TIME draws the rope in hand and settles a release. The line array
 * holds the laced pegs in order, lineCount says how many count, and laced must match their length
 * before a new peg is judged. The eighth peg starts the swing, whose end calls GameOver.
 */
#include "sc-hdr/02_12_base.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/family/Easing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int kRoom = 12;
constexpr int kPress = 100;
constexpr int kRelease = 200;
constexpr int kFocus = 300;
constexpr int kUnfocus = 400;
constexpr int kSkipPegs = 501;
constexpr int kLacedSound = 2012;
constexpr int kProgressAfter = 27;
constexpr float kSwingSeconds = 5.0f;
constexpr float kSwingReach = 7.0f;
constexpr float kLightRate = 2.0f;
constexpr const char* kLight = "02_12_light";

std::string ropeName(int n) {
  char b[32];
  // Object names count from 1: index 0 gives "02_12_rope_01" and index 7 "02_12_rope_08".
  std::snprintf(b, sizeof b, "02_12_rope_%02d", n + 1);
  return b;
}

float distanceXZ(const vec3& a, const vec3& b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

Script_02_12_base::Script_02_12_base() : Minigame(kRoom, {{kPress, kPegCount}, {kRelease, kPegCount}, {kFocus, kPegCount}, {kUnfocus, kPegCount}}, kSkipPegs) {}

Script_02_12_base::~Script_02_12_base() = default;

void Script_02_12_base::ON_CREATE() {
  KRO_TRACE(" Script_02_12_base::ON_CREATE");
  light = getObjectHandleByName(kLight);
  timeline = getObjectHandleByName("02_12_timeline");
  for (int n = 0; n < kPegCount; ++n) ropes[n] = getObjectHandleByName(ropeName(n));
  for (int j = 0; j < kPegCount; ++j) {
    char name[32];
    std::snprintf(name, sizeof name, "02_12_pipka_%02d", j + 1);
    PEG& p = pegs[j];
    p.object = getObjectHandleByName(name);
    const PegTrackRow& r = kPegTracks[j];
    p.p1 = vec3{r.x1, 0.0f, r.z1};
    p.p2 = vec3{r.x2, 0.0f, r.z2};
  }
  NewGame();
  startTimer();
}

void Script_02_12_base::NewGame() {
  lightAlpha = 0.0f;
  lightPeg = -1;
  showGlow(kLight, 0.0f, lightShown);
  finished = 0;
  hovered = -1;
  ropeFrom = -1;
  lineCount = 0;
  for (OBJECT_HANDLE r : ropes) setVisible(r, 0);
  for (PEG& p : pegs) {
    // The remainder runs from 0 to 99, so t lies between 0 and 0.99 and the peg never stands quite
    // at p2.
    p.t = static_cast<float>(randomValue() % 100) / 100.0f;
    p.pos = ease::lerp(p.p1, p.p2, p.t);
    p.shown = p.pos;
    setObjPosition(p.object, p.pos);
  }
  // The tables stay valid for the whole game, because the swing moves only shown and leaves pos
  // alone.
  for (int a = 0; a < kPegCount; ++a)
    for (int b = 0; b < kPegCount; ++b) pegs[a].distance[b] = a == b ? 0.0f : distanceXZ(pegs[a].pos, pegs[b].pos);
  CalcMinLen();
  TimeLineSetProgress(0.0f);
}

void Script_02_12_base::CalcMinLen() {
  // Every path once: an ordering and its reverse are the same path, so only the orderings
  // whose first peg is lower than their last are measured.
  int order[kPegCount];
  // next_permutation visits every ordering only from a sorted start. For eight pegs that is 40320
  // orderings, of which half, 20160, are measured.
  for (int i = 0; i < kPegCount; ++i) order[i] = i;
  float shortest = 1000000.0f;
  do {
    if (order[0] < order[kPegCount - 1]) shortest = std::min(shortest, GetMinLenFromPids(order));
  } while (std::next_permutation(order, order + kPegCount));
  // The spare unit leaves room for rounding when the player laces the shortest path in another
  // order of sums.
  limit = shortest + 1.0f;
}

float Script_02_12_base::GetMinLenFromPids(const int order[kPegCount]) const {
  float length = 0.0f;
  for (int i = 0; i + 1 < kPegCount; ++i) length += pegs[order[i]].distance[order[i + 1]];
  return length;
}

void Script_02_12_base::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_02_12_base::ON_NOTIFY");
  // Nothing is heard while the pegs swing, nor once the puzzle has ended.
  if (finished) return;
  routeNotify(param);
}

void Script_02_12_base::onSkip() { GameOver(); }

void Script_02_12_base::onPiece(int range, int k) {
  if (range == kPress) {
    // With a rope already in hand a press changes nothing; the release decides where that rope
    // goes.
    if (ropeFrom != -1) return;
    ropeFrom = k;
    setVisible(ropes[kHeldRope], 1);
    PipkiTakeRope(k);
  } else if (range == kRelease) {
    // The release is read from the button itself.
  } else if (range == kFocus) {
    hovered = k;
    LightTo(k);
  } else {
    hovered = -1;
    LightOff();
  }
}

void Script_02_12_base::ON_TIME(int param) {
  KRO_TRACE(" Script_02_12_base::ON_TIME");
  if (!acting(param)) return;
  readFrameStep();
  // The glow and the swing advance before the finished and ended tests, so the light can still
  // fade once play has stopped.
  LightProgress();
  SwingProgress();
  if (finished || ended) return;
  readPointer();
  readButtons();
  RopesSelProgress();
  if (leftReleased()) {
    // Both are copied first, because RopePutAway clears ropeFrom.
    const int s = ropeFrom, h = hovered;
    // A release on the starting peg keeps the rope in hand, so the player may click one peg and
    // then another instead of dragging.
    if (s != -1 && h != s) {
      if (h != -1 && !PipkiInLine(h) && RopesIsCanPut(h)) {
        // The starting peg is missing from the line when a new line begins, so it goes in before
        // the target; when an old line is continued it is already the last entry.
        if (!PipkiInLine(s)) line[lineCount++] = s;
        line[lineCount++] = h;
      }
      RopePutAway();
      if (h != -1) {
        UpdateRopes();
        if (lineCount == kPegCount) {
          // Once the swing starts, ON_NOTIFY drops the unfocus message, so the light has to be put
          // out here.
          LightOff();
          SwingStart();
        }
      }
    }
    // A line of one peg is no line.
    if (lineCount == 1) lineCount = 0;
    UpdateTimeLine();
  }
  storeButtons();
}

void Script_02_12_base::PipkiTakeRope(int j) {
  int at = -1;
  for (int a = 0; a < lineCount && at == -1; ++a)
    if (line[a] == j) at = a;
  // Taking a laced peg cuts the line behind it: with 4, 1, 6, 2 laced, taking 1 leaves 4, 1. A peg
  // outside the line drops the whole line.
  lineCount = at == -1 ? 0 : at + 1;
  laced = PipkiCalcLineLength();
  UpdateRopes();
}

float Script_02_12_base::PipkiCalcLineLength() const {
  float length = 0.0f;
  for (int a = 0; a + 1 < lineCount; ++a) length += pegs[line[a]].distance[line[a + 1]];
  return length;
}

bool Script_02_12_base::PipkiInLine(int j) const {
  for (int a = 0; a < lineCount; ++a)
    if (line[a] == j) return true;
  return false;
}

bool Script_02_12_base::RopesIsCanPut(int h) const {
  // A peg exactly at the limit is accepted: with limit 301 and 200 laced, a distance of 101 passes
  // and 102 does not.
  return ropeFrom != -1 && laced + pegs[ropeFrom].distance[h] <= limit;
}

void Script_02_12_base::RopesSelProgress() {
  if (ropeFrom == -1) return;
  const vec3 from = pegs[ropeFrom].pos;
  const vec3 m{mouse.x, 0.0f, -mouse.y};
  const float length = distanceXZ(m, from);
  vec3 end = m;
  if (laced + length > limit) {
    // The rope is cut short in the pointer's direction: limit 300, laced 200 and a pointer 400
    // away give 100 / 400, a quarter of the way. The length cannot be 0 here while laced is within
    // the limit.
    const float reach = (limit - laced) / length;
    end = vec3{from.x + (m.x - from.x) * reach, 0.0f, from.z + (m.z - from.z) * reach};
    TimeLineSetProgress(1.0f);
  } else {
    TimeLineSetProgress((laced + length) / limit);
  }
  SetRope(kHeldRope, from, end);
}

void Script_02_12_base::RopePutAway() {
  setVisible(ropes[kHeldRope], 0);
  ropeFrom = -1;
}

void Script_02_12_base::UpdateRopes() {
  for (int i = 0; i < kSegments; ++i) {
    // A line of n pegs has n - 1 segments, so an empty line hides them all. The rope in hand has
    // the last index and is not touched.
    const bool shown = i < lineCount - 1;
    setVisible(ropes[i], shown ? 1 : 0);
    if (shown) SetRope(i, pegs[line[i]].pos, pegs[line[i + 1]].pos);
  }
}

void Script_02_12_base::UpdateTimeLine() {
  laced = PipkiCalcLineLength();
  // The limit is at least 1, so the division holds even with nothing laced.
  TimeLineSetProgress(laced / limit);
}

void Script_02_12_base::TimeLineSetProgress(float fraction) { setObjScale(timeline, vec3{fraction, 1.0f, 1.0f}); }

void Script_02_12_base::SetRope(int n, vec3 p1, vec3 p2) { setRope(ropes[n], ropeName(n).c_str(), p1, p2); }

void Script_02_12_base::LightTo(int j) {
  setObjPosition(light, pegs[j].pos);
  lightPeg = j;
}

// The light keeps its place and fades out there, as only lightPeg is cleared.
void Script_02_12_base::LightOff() { lightPeg = -1; }

void Script_02_12_base::LightProgress() {
  lightAlpha = lightPeg != -1 ? rise(lightAlpha, kLightRate, 1.0f) : fall(lightAlpha, kLightRate);
  showGlow(kLight, lightAlpha, lightShown);
}

void Script_02_12_base::SwingStart() {
  for (PEG& p : pegs) {
    // Each peg gets its own direction, from -0.5 to 0.49 in x and from -0.49 to 0.5 in z.
    const float dx = static_cast<float>(randomValue() % 100 - 50) / 100.0f;
    const float dz = -static_cast<float>(randomValue() % 100 - 50) / 100.0f;
    p.swingDir = vec3{dx, 0.0f, dz};
  }
  finished = 1;
  swingTime = 0.0f;
  sound(kLacedSound);
}

void Script_02_12_base::SwingProgress() {
  if (!finished) return;
  swingTime += dt;
  if (swingTime > kSwingSeconds) {
    // Clearing finished stops the swing; the rest of this call still draws one last frame.
    finished = 0;
    GameOver();
  }
  const float r = ease::cosFunc(5.0f * swingTime);
  for (PEG& p : pegs) {
    // The offset is always taken from pos, so the pegs do not drift. With swingDir.x at 0.5 it is
    // 7 * 0.5 * r, or 3.5 * r.
    p.shown = vec3{p.pos.x + kSwingReach * r * p.swingDir.x, p.pos.y, p.pos.z + kSwingReach * r * p.swingDir.z};
    setObjPosition(p.object, p.shown);
  }
  for (int i = 0; i < kSegments && i < lineCount - 1; ++i) {
    SetRope(i, pegs[line[i]].shown, pegs[line[i + 1]].shown);
    materialSetTextureScroll(ropeName(i).c_str(), swingTime, 0.0f);
  }
}

void Script_02_12_base::GameOver() {
  // The skip and the end of the swing both come here, and nothing is sent when beginEnd refuses.
  if (!beginEnd()) return;
  raiseProgress(kProgressAfter);
  sendNotifyByName(notify::kGameInterface, minigame::kNewGame, owner);
  sendNotifyByName(notify::kInterface, notify::menus::kPuzzleOver, 0);
}
