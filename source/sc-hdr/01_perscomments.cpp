/*
 * Passes comment numbers on through a game variable and a message.
 */
#include "sc-hdr/01_perscomments.h"
#include "sc-hdr/Notify.h"

namespace {

constexpr int kFirstComment = 1000;

}  // namespace

Script_01_perscomments::Script_01_perscomments() = default;

Script_01_perscomments::~Script_01_perscomments() = default;

void Script_01_perscomments::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_01_perscomments::ON_NOTIFY");
  // 999 is dropped, 1000 goes through.
  if (param < kFirstComment) return;
  // Written before the message, so the number is there when the receiver looks.
  setVarI("dialog_custom", param);
  sendNotifyByName(notify::kGameInterface, notify::gi::kCounted, owner);
}
