/*
 * Runs a puzzle close-up as a cycle of four states held in zoneState. A click or notify 444 calls
 * fly_in(), which sends cam_in_msg to the fader; ON_NOTIFY then moves the state on as the fader
 * reports its jump and sends the same message number back. Leaving mirrors this with cam_out_msg.
 * ON_CREATE has to run first, because the handles and message numbers that ON_NOTIFY compares
 * against are read there.
 */
#include "sc-hdr/00_near_plane_mini.h"

#include "input/Picking.h"
#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

namespace {

constexpr int kShowAgain = 111;
constexpr int kLeave = 1;
constexpr int kSolved = 555;
constexpr int kEnter = 444;
// To the puzzle.
constexpr int kStart = 1;
constexpr int kStop = 2;
// To the game interface.
constexpr int kInside = 2;
constexpr int kOutside = 1;
// Picking masks: the puzzle's objects, the room's.
constexpr unsigned kPuzzleMask = 2, kRoomMask = 1;

}  // namespace

Script_00_near_plane_mini::Script_00_near_plane_mini() = default;

Script_00_near_plane_mini::~Script_00_near_plane_mini() = default;

void Script_00_near_plane_mini::ON_CREATE() {
  KRO_TRACE(" Script_00_near_plane_mini::ON_CREATE");
  camInMsg = getObjPropI(owner, "cam_in_msg");
  camOutMsg = getObjPropI(owner, "cam_out_msg");
  fader = getObjectHandleByName(notify::kFader);
  gameInterface = getObjectHandleByName(notify::kGameInterface);
  String name;
  // Without a script name the handle stays 0, and the solved row in ON_NOTIFY can then never
  // match.
  if (getObjPropS(owner, "minigame_script", name) && !name.empty()) minigame = getObjectHandleByName(name);
}

void Script_00_near_plane_mini::ON_SETFOCUS() {
  KRO_TRACE(" Script_00_near_plane_mini::ON_SETFOCUS");
  zone::hintFocus(owner);
}

void Script_00_near_plane_mini::ON_KILLFOCUS() {
  KRO_TRACE(" Script_00_near_plane_mini::ON_KILLFOCUS");
  zone::hintLeave(owner);
}

void Script_00_near_plane_mini::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" Script_00_near_plane_mini::ON_LBUTTONUP");
  if (zoneState == 0 && zone::handsFree()) fly_in();
}

// Makes no checks of its own: the click handler tests for the idle state and free hands before it
// calls.
void Script_00_near_plane_mini::fly_in() {
  KRO_TRACE(" Script_00_near_plane_mini::fly_in");
  printLog("\nfly_in\n");
  sendNotify(gameInterface, owner, notify::gi::kCloseUpEntered);
  sendNotify(fader, owner, camInMsg);
  zoneState = 1;
  setMouseCursor(1);
}

void Script_00_near_plane_mini::ON_NOTIFY(int p, OBJECT_HANDLE src) {
  KRO_TRACE(" Script_00_near_plane_mini::ON_NOTIFY");
  // The zero test keeps a notify without a sender from matching a handle that is still 0.
  const bool fromFader = src != 0 && src == fader;
  // Several rows may take one notify; they are tried in this order.
  if (p == kShowAgain && src != 0 && src == gameInterface) setVisible(owner, 1);
  if (fromFader && p == notify::fader::kJumped && zoneState == 1) sendNotify(minigame, owner, kStart);
  if (fromFader && p == camInMsg && zoneState == 1) {
    zoneState = 2;
    sendNotify(gameInterface, owner, kInside);
    createPickQuery(kPuzzleMask);
  }
  if (p == kLeave && zoneState == 2) {
    sendNotify(fader, owner, camOutMsg);
    zoneState = 3;
  }
  if (fromFader && p == notify::fader::kJumped && zoneState == 3) {
    sendNotify(minigame, owner, kStop);
    // minigameDone is not cleared here, so after a solved puzzle each flight out hides the owner,
    // until the game interface sends 111 and the first row shows it.
    if (minigameDone) {
      sendNotify(gameInterface, owner, kShowAgain);
      setVisible(owner, 0);
    }
  }
  if (fromFader && p == camOutMsg && zoneState == 3) {
    zoneState = 0;
    sendNotify(gameInterface, owner, kOutside);
    createPickQuery(kRoomMask);
  }
  // Solving does not start the flight out itself: the state stays 2 until a notify 1 arrives.
  if (p == kSolved && src != 0 && src == minigame && zoneState == 2) {
    sendNotify(gameInterface, 0, notify::gi::kBack);
    minigameDone = 1;
  }
  if (p == kEnter) fly_in();
}
