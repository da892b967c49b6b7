/*
 * Narrows a take zone to one item used once, and adds a sound to the taking.
 */
#include "sc-hdr/02_01_az_barrel.h"

#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

namespace {
constexpr int kItem = 122;
constexpr int kEmptyHandComment = 2006;
constexpr int kFillSound = 2010;
}  // namespace

Script_02_01_az_barrel::Script_02_01_az_barrel() : TakeZone("02_01_az_barrel.sc") {}

Script_02_01_az_barrel::~Script_02_01_az_barrel() = default;

bool Script_02_01_az_barrel::counts() {
  // Checked first, so a filled can brings no empty-hand comment.
  if (getVarI(row.taken) != 0) return false;
  const int item = getVarI("current_item");
  if (item == 0) zone::comment(kEmptyHandComment, owner);
  return item == kItem;
}

void Script_02_01_az_barrel::act() {
  // Checked here too, so neither the taking nor the sound repeats.
  if (getVarI(row.taken) != 0) return;
  TakeZone::act();
  sendNotifyByName(notify::kMovies, kFillSound, owner);
}
