/*
 * Waits for a room entry at progress 30, then uses a short timer to advance the story and have the
 * hero comment.
 */
#include "sc-hdr/02_05_ipkiscmt.h"

#include "objects/Timer.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

namespace {
constexpr int kCommentProgress = 30, kAfterComment = 31;
constexpr int kComment = 2016;
}  // namespace

Script_02_05_ipkiscmt::Script_02_05_ipkiscmt() = default;

Script_02_05_ipkiscmt::~Script_02_05_ipkiscmt() = default;

void Script_02_05_ipkiscmt::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_02_05_ipkiscmt::ON_NOTIFY");
  if (p != notify::room::kEnteredAt || getVarI("game_progress") != kCommentProgress) return;
  CGameObject* self = serviceObject(owner);
  timer = createTimer(self, 1, 1, self);
}

void Script_02_05_ipkiscmt::ON_TIME(int id) {
  KRO_TRACE(" Script_02_05_ipkiscmt::ON_TIME");
  if (id == 0 || id != timer) return;
  timer = 0;
  // Moving on to 31 keeps later entries from starting the timer again, so the comment is made
  // once.
  setVarI("game_progress", kAfterComment);
  zone::comment(kComment, owner);
}
