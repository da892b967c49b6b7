/*
 * Runs a sliding-piece board in which each piece's place index is the truth and its position
 * follows from it. onPiece turns presses and releases into a selection or a slide, and ON_TIME
 * adds slides started by resting the pointer. A slide clears the selection and blocks presses and
 * releases until it arrives, so one piece moves at a time. The arrival stores the new place and
 * either selects it or, if the board is solved, raises exitFlag. From then on messages are ignored
 * and only the lights and the exit countdown run, until GameOver.
 */
#include "sc-hdr/02_14_base.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/family/Easing.h"
#include "sc-hdr/family/RoomEffects.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kRoom = 14;
constexpr int kPress = 100;
constexpr int kRelease = 200;
constexpr int kFocus = 500;
constexpr int kUnfocus = 600;
constexpr int kSlideSound = 2033;
constexpr int kArriveSound = 2004;
constexpr int kSolvedSound = 6001;
constexpr float kSlideRate = 10.0f;  // a slide takes 0.1 s, whatever its length
constexpr float kHoverDelay = 0.1f;
constexpr float kExitRate = 0.2f;  // the solved board shows itself for 5 s
constexpr float kLightUp = 6.0f, kLightDown = 2.0f;

bool blocked(int p) {
  for (int b : kSortBlocked)
    if (b == p) return true;
  return false;
}

}  // namespace

Script_02_14_base::Script_02_14_base() : Minigame(kRoom, {{kPress, kSortPlaces}, {kRelease, kSortPlaces}, {kFocus, kSortPlaces}, {kUnfocus, kSortPlaces}}) {}

Script_02_14_base::~Script_02_14_base() = default;

void Script_02_14_base::ON_CREATE() {
  KRO_TRACE(" Script_02_14_base::ON_CREATE");
  for (int p = 0; p < kSortPlaces; ++p) {
    PLACE& pl = places[p];
    pl.active = blocked(p) ? 0 : 1;
    // A blocked place gets no zone or position but keeps its index, so row and column arithmetic
    // holds for the whole board.
    if (!pl.active) continue;
    pl.pos = vec3{kSortColumnX[p % kSortColumns], 0.0f, kSortRowZ[p / kSortColumns]};
    char name[32];
    std::snprintf(name, sizeof name, "02_14_az_place%02d", p + 1);
    pl.zone = getObjectHandleByName(name);
    setObjPosition(pl.zone, pl.pos);
  }
  for (int i = 0; i < kSortPieces; ++i) {
    SORT_PIECE& s = pieces[i];
    char name[32];
    // Piece 6 is the third of the second group: object 02_14_item2_3, material
    // 02_14_item2_3_screen, companion 02_14_item2_3s. The material has to be built before the last
    // step, which appends the s to name in place.
    std::snprintf(name, sizeof name, "02_14_item%d_%d", i / kSortPiecesInGroup + 1, i % kSortPiecesInGroup + 1);
    s.object = getObjectHandleByName(name);
    std::snprintf(s.material, sizeof s.material, "%s_screen", name);
    std::snprintf(name + std::strlen(name), sizeof name - std::strlen(name), "s");
    s.companion = getObjectHandleByName(name);
    // A highlight whose material is missing is left alone (one warning, here).
    s.lit = effects::materialFound(s.material, "02_14_base");
  }
  indicator = getObjectHandleByName("02_14_item_select");
  // Fills in the places first, since the loop below takes the positions from them.
  ItemsSort();
  for (int i = 0; i < kSortPieces; ++i) {
    SORT_PIECE& s = pieces[i];
    s.pos = places[s.place].pos;
    s.alpha = 0.0f;
    s.from = s.to = -1;
    ItemsUpdatePosition(i);
  }
  ItemsSelectPlace(-1);
  ItemsLightsProgress();
  startTimer();
}

void Script_02_14_base::ItemsSort() {
  for (int i = 0; i < kSortPieces; ++i)
    pieces[i].place = kSortGroupRows[i / kSortPiecesInGroup].start[i % kSortPiecesInGroup];
}

// Resets only the pointer state and the selection; the pieces stay where they are.
void Script_02_14_base::NewGame() {
  hovered = pressed = -1;
  hoverCountdown = 0.0f;
  ItemsSelectPlace(-1);
}

void Script_02_14_base::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_02_14_base::ON_NOTIFY");
  // Nothing is heard while the solved board shows itself, nor once the puzzle has ended.
  if (exitFlag) return;
  routeNotify(param);
}

void Script_02_14_base::onNewGame() { NewGame(); }

void Script_02_14_base::onSkip() { GameOver(); }

void Script_02_14_base::onPiece(int range, int p) {
  if (range == kPress) {
    if (AnyGliding()) return;
    // Remembered so that the release of the same click does not select again. If a press starts a
    // slide that arrives before the button is let go, the piece is already selected on p, and a
    // second ItemsSelectPlace(p) would switch it off.
    pressed = p;
    if (!places[p].active) return;
    if (GetItemFromPlace(p) >= 0) {
      // The guard keeps a press on the selected piece from cancelling the selection, because
      // ItemsSelectPlace works as a toggle.
      if (p != selected) ItemsSelectPlace(p);
    } else if (selected != -1 && ItemsIsNear(selected, p)) {
      ItemsStartSlide(p);
    }
  } else if (range == kRelease) {
    if (AnyGliding() || !places[p].active) return;
    if (GetItemFromPlace(p) >= 0) {
      if (p != pressed) ItemsSelectPlace(p);
    } else if (selected != -1 && ItemsIsNear(selected, p)) {
      ItemsStartSlide(p);
    }
  } else if (range == kFocus) {
    hovered = p;
    // Each newly focused place restarts the wait. Losing focus leaves the countdown running, but
    // it then finds hovered at -1 and does nothing.
    hoverCountdown = kHoverDelay;
  } else {
    hovered = -1;
  }
}

void Script_02_14_base::ON_TIME(int param) {
  KRO_TRACE(" Script_02_14_base::ON_TIME");
  // An ended board stays as it is, all its highlights up.
  if (!acting(param) || ended) return;
  readFrameStep();
  readButtons();
  if (hoverCountdown > 0.0f) {
    hoverCountdown -= dt;
    if (hoverCountdown <= 0.0f) {
      // The countdown fires once per focus. No check for a gliding piece is needed here, as
      // selected is -1 for the whole slide.
      hoverCountdown = 0.0f;
      // The button held on a selected piece and the pointer rested on a place it reaches.
      if (lButton && hovered != -1 && places[hovered].active && GetItemFromPlace(hovered) == -1 && selected != -1 &&
          ItemsIsNear(selected, hovered))
        ItemsStartSlide(hovered);
    }
  }
  ExitProgress();
  if (ended) return;
  if (!exitFlag) {
    readPointer();
    ItemsGoToTarget();
    storeButtons();
  }
  ItemsLightsProgress();
}

// Blocked and out-of-range places give -2 rather than -1, so a caller testing for -1 treats them
// as not free.
int Script_02_14_base::GetItemFromPlace(int p) const {
  if (p < 0 || p >= kSortPlaces || !places[p].active) return -2;
  for (int i = 0; i < kSortPieces; ++i)
    if (pieces[i].place == p) return i;
  return -1;
}

bool Script_02_14_base::ItemsIsNear(int a, int b) const {
  if (a < 0 || b < 0 || a >= kSortPlaces || b >= kSortPlaces || a == b) return false;
  int step = 0;
  if (a / kSortColumns == b / kSortColumns)
    step = b > a ? 1 : -1;
  else if (a % kSortColumns == b % kSortColumns)
    step = b > a ? kSortColumns : -kSortColumns;
  else
    return false;
  // Walks from the place after a up to and including b. On the five-wide board, 10 to 13 tests 11,
  // 12 and 13, and 2 to 12 steps by five and tests 7 and 12. The start is left out because the
  // moving piece stands there, and the shared row or column ensures that the walk meets b.
  for (int p = a + step;; p += step) {
    if (GetItemFromPlace(p) != -1) return false;
    if (p == b) return true;
  }
}

bool Script_02_14_base::AnyGliding() const {
  for (const SORT_PIECE& s : pieces)
    if (s.to != -1) return true;
  return false;
}

void Script_02_14_base::ItemsSelectPlace(int p) {
  // A negative p clears the selection, and so does choosing the selected place again.
  if (p < 0 || p == selected) {
    selected = -1;
    setVisible(indicator, 0);
    return;
  }
  selected = p;
  setObjPosition(indicator, places[p].pos);
  setVisible(indicator, 1);
}

void Script_02_14_base::ItemsStartSlide(int p) {
  const int j = GetItemFromPlace(selected);
  if (j < 0) return;
  // The piece's place stays at the start until arrival, so GetItemFromPlace still reports it there
  // during the slide. The selection is cleared last, since it is what identifies the piece.
  pieces[j].from = selected;
  pieces[j].to = p;
  pieces[j].progress = 0.0f;
  sound(kSlideSound);
  ItemsSelectPlace(-1);
}

void Script_02_14_base::ItemsGoToTarget() {
  for (int i = 0; i < kSortPieces; ++i) {
    SORT_PIECE& s = pieces[i];
    if (s.to == -1) continue;
    s.progress += kSlideRate * dt;
    if (s.progress >= 1.0f) {
      const int to = s.to;
      // Sets the exact place position, because progress will usually pass 1 rather than hit it.
      s.pos = places[to].pos;
      s.place = to;
      s.from = s.to = -1;
      // The check needs the place stored just above. Otherwise the piece is selected again where
      // it landed, which lets a held button carry it on to a further place.
      if (CheckForComplete())
        ExitGame();
      else
        ItemsSelectPlace(to);
      sound(kArriveSound);
    } else {
      const vec3 a = places[s.from].pos, b = places[s.to].pos;
      const float t = ease::cubeFunc(s.progress);
      s.pos.x = a.x * (1.0f - t) + b.x * t;
      s.pos.z = a.z * (1.0f - t) + b.z * t;
    }
    ItemsUpdatePosition(i);
  }
}

void Script_02_14_base::ItemsUpdatePosition(int i) {
  setObjPosition(pieces[i].object, pieces[i].pos);
  setObjPosition(pieces[i].companion, pieces[i].pos);
}

void Script_02_14_base::ItemsLightsProgress() {
  // The -1 and -2 results match no piece index, so an empty or blocked place lights nothing.
  const int onSelected = selected >= 0 ? GetItemFromPlace(selected) : -1;
  const int onHovered = hovered >= 0 ? GetItemFromPlace(hovered) : -1;
  for (int i = 0; i < kSortPieces; ++i) {
    SORT_PIECE& s = pieces[i];
    const bool up = exitFlag || i == onSelected || i == onHovered;
    s.alpha = up ? rise(s.alpha, kLightUp, 1.0f) : fall(s.alpha, kLightDown);
    if (s.lit) showGlow(s.material, s.alpha, s.shown);
  }
}

bool Script_02_14_base::CheckForComplete() const {
  for (int i = 0; i < kSortPieces; ++i) {
    const int* goal = kSortGroupRows[i / kSortPiecesInGroup].goal;
    bool in = false;
    // The pieces of a group are interchangeable: each may stand on any of the group's goal places.
    for (int k = 0; k < kSortPiecesInGroup; ++k) in = in || pieces[i].place == goal[k];
    if (!in) return false;
  }
  return true;
}

void Script_02_14_base::ExitGame() {
  sound(kSolvedSound);
  // ON_TIME still runs the hover countdown during the exit, so a pending one is dropped here
  // before it can slide a piece off the solved board.
  hoverCountdown = 0.0f;
  exitFlag = 1;
  exitProgress = 0.0f;
  ItemsSelectPlace(-1);
}

void Script_02_14_base::ExitProgress() {
  if (!exitFlag) return;
  exitProgress += kExitRate * dt;
  if (exitProgress >= 1.0f) {
    exitProgress = 0.0f;
    exitFlag = 0;
    GameOver();
  }
}

void Script_02_14_base::GameOver() {
  // Reached from a skip as well as from the finished exit; when beginEnd refuses, no messages go
  // out.
  if (!beginEnd()) return;
  sendNotifyByName(notify::kGameInterface, minigame::kNewGame, owner);
  sendNotifyByName(notify::kInterface, notify::menus::kPuzzleOver, 0);
}
