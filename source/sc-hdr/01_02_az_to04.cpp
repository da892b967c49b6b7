/*
 * Guards a passage with a chest that needs its key once. shut decides whether the hero may go, and
 * arrive records the opening in 01_02_opened, after which shut lets everyone through at once.
 */
#include "sc-hdr/01_02_az_to04.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

using namespace notify;

namespace {

constexpr int kChestKey = 102;
constexpr int kChestOpens = 1017;  // the key turning, on "00_movies"
constexpr int kChestRattles = 1002;
constexpr int kChestComment = 1017;

}  // namespace

Script_01_02_az_to04::Script_01_02_az_to04() : PassageZone("01_02_az_to04.sc") {}

Script_01_02_az_to04::~Script_01_02_az_to04() = default;

void Script_01_02_az_to04::ON_CREATE() {
  PassageZone::ON_CREATE();
  if (getVarI("01_02_opened") == 0) setVisible(getObjectHandleByName("01_02_chest"), 0);
}

bool Script_01_02_az_to04::shut(int, int item) {
  if (getVarI("01_02_opened") == 1) return false;
  if (item == kChestKey) {
    sendNotifyByName(kMovies, kChestOpens, owner);
    // The opening is not recorded here but in arrive, so the key is still required until the hero
    // has gone through.
    return false;
  }
  // A wrong item earns a random remark; only an empty hand rattles the chest and notifies the
  // tutorial.
  if (item != 0) {
    zone::randomComment(owner);
  } else {
    sendNotifyByName(kMovies, kChestRattles, owner);
    zone::comment(kChestComment, owner);
    sendNotifyByName(kTutorial, tutorial::kNext, owner);
  }
  return true;
}

void Script_01_02_az_to04::arrive() {
  setVarI("01_02_opened", 1);
  setVisible(getObjectHandleByName("01_02_chest"), 1);
  sendNotifyByName(kGameInterface, gi::kCounted, owner);
  PassageZone::arrive();
}
