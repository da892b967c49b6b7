/*
 * Turns clicks, arrivals and room entries at the mirror into story actions, using the game
 * variables for the story step, the item in hand and the used keys. A click is looked up in a
 * table by clickFor and carried out in ON_LBUTTONUP. The shard's click only starts a walk; the
 * hero's arrival comes back through ON_NOTIFY and runs action, which moves the camera to room 7.
 * Entering from that room at step 13 runs action again, which then advances the story.
 */
#include "sc-hdr/03_01_az_mirror.h"

#include "objects/Hero.h"
#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"


namespace {

using Click = Script_03_01_az_mirror::Click;

constexpr int kPuzzleProgress = 12, kSolvedProgress = 13, kWholeProgress = 20;
constexpr int kShard = 110, kKeys = 111;
constexpr int kPuzzleRoom = 7;
constexpr int kCommentKeysUsed = 3008, kCommentWonder = 3009, kSoundLock = 3009;
const char* const kKeysUsed = "03_01_az_mirror_keys";
const char* const kLock = "03_01_lock";
const char* const kMirror = "03_01_mirror";

// Rows are tried from the top, so the -1 row for step 12 must stay below those for items 111 and
// 110, or it would take them first. At step 12 item 105 fails the first three rows and gets
// Random.
const Script_03_01_az_mirror::ClickRow kClicks[] = {
    {'=', kPuzzleProgress, 0, Click::Remark},          {'=', kPuzzleProgress, kKeys, Click::OpenLock},
    {'=', kPuzzleProgress, kShard, Click::EnterShard}, {'=', kPuzzleProgress, -1, Click::Random},
    {'<', kPuzzleProgress, 0, Click::Wonder},          {'>', kPuzzleProgress, 0, Click::Nothing},
    {'!', kPuzzleProgress, -1, Click::Random},
};

bool stepMatches(char step, int progress, int g) {
  switch (step) {
    case '=':
      return g == progress;
    case '<':
      return g < progress;
    case '>':
      return g > progress;
    default:
      return g != progress;
  }
}

}  // namespace

Script_03_01_az_mirror::Script_03_01_az_mirror() = default;

Script_03_01_az_mirror::~Script_03_01_az_mirror() = default;

Click Script_03_01_az_mirror::clickFor(int progress, int item) {
  for (const ClickRow& r : kClicks) {
    // The row's step goes in second and the player's third; exchanging them would turn '<' and '>'
    // round.
    if (!stepMatches(r.step, r.progress, progress)) continue;
    // An empty hand (0) does not match a -1 row, so it needs a row of its own.
    if (r.item == item || (r.item == -1 && item != 0)) return r.click;
  }
  return Click::Nothing;
}

void Script_03_01_az_mirror::ON_CREATE() {
  KRO_TRACE(" Script_03_01_az_mirror::ON_CREATE");
  CHero* h = zone::hero(0);
  hero = h ? h->handle : 0;
}

void Script_03_01_az_mirror::ON_SETFOCUS() {
  KRO_TRACE(" Script_03_01_az_mirror::ON_SETFOCUS");
  zone::focus();
}

void Script_03_01_az_mirror::ON_KILLFOCUS() {
  KRO_TRACE(" Script_03_01_az_mirror::ON_KILLFOCUS");
  zone::leave();
}

void Script_03_01_az_mirror::ON_LBUTTONUP() {
  KRO_TRACE(" Script_03_01_az_mirror::ON_LBUTTONUP");
  const bool keysUsed = getVarI(kKeysUsed) == 1;
  switch (clickFor(getVarI("game_progress"), getVarI("current_item"))) {
    case Click::Remark:
      if (keysUsed) {
        zone::comment(kCommentKeysUsed, owner);
      } else {
        sendNotifyByName("03_01_mirrorcmt", notify::zones::kRelayReport, 0);
      }
      break;
    case Click::OpenLock:
      zone::turnToward(hero, getObjectHandleByName("03_01_az_mirror"));
      sendNotifyByName("03_delmkeys", notify::zones::kRelayReport, 0);
      // Later clicks read this variable to let the shard through, and room entry reads it to keep
      // the lock hidden.
      setVarI(kKeysUsed, 1);
      setVisible(getObjectHandleByName(kLock), 0);
      setVisible(getObjectHandleByName(kMirror), 1);
      sendNotifyByName(notify::kMovies, kSoundLock, owner);
      break;
    case Click::EnterShard:
      if (!keysUsed) {
        zone::randomComment(owner);
        break;
      }
      sendNotifyByName("03_delmirr", notify::zones::kRelayReport, 0);
      // This only starts the walk; the change of room waits in action() for the hero's arrival.
      zone::walkThere(hero, vec3{-80, 3650, -194.8f}, getObjectHandleByName("03_01_wp_01"), vec3{0, 0, -10}, true,
                      owner);
      break;
    case Click::Random:
      zone::randomComment(owner);
      break;
    case Click::Wonder:
      zone::comment(kCommentWonder, owner);
      break;
    case Click::Nothing:
      break;
  }
}

// The story step, not the caller, picks the branch: 12 opens the puzzle, 13 finishes the episode,
// and other steps do nothing.
void Script_03_01_az_mirror::action() {
  const int g = getVarI("game_progress");
  if (g == kPuzzleProgress) {
    sendNotifyByName(notify::kCamMove, notify::cam::roomMove(kPuzzleRoom), owner);
    sendNotifyByName("03_delmirr", notify::zones::kRelayReport, 0);
  } else if (g == kSolvedProgress) {
    setVarI("game_progress", kWholeProgress);
    sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
    setVisible(getObjectHandleByName(kMirror), 0);
  }
}

void Script_03_01_az_mirror::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_03_01_az_mirror::ON_NOTIFY");
  if (p == notify::room::kEnteredAt) {
    const int g = getVarI("game_progress");
    setVisible(getObjectHandleByName(kLock), g >= kPuzzleProgress && getVarI(kKeysUsed) != 1 ? 1 : 0);
    setVisible(getObjectHandleByName(kMirror), g == kPuzzleProgress ? 1 : 0);
    const int prev = getVarI("prev_room");
    printLog(" PARAM 100: %d %d", prev, g);
    // Both tests are needed: an entry from another room at step 13 must not advance the story.
    if (prev == kPuzzleRoom && g == kSolvedProgress) action();
  } else if (hero != 0 && p == hero) {
    action();
  }
}
