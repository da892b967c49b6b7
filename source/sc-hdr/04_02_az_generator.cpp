/*
 * Lets the generator take focus only while progress is below 48, and answers the story when the
 * hero reaches it at exactly 47.
 */
#include "sc-hdr/04_02_az_generator.h"

#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

namespace {

constexpr int kRepairedFrom = 48;  // the parts go in at 47

}  // namespace

Script_04_02_az_generator::Script_04_02_az_generator() : CharZone("04_02_az_generator.sc") {}

Script_04_02_az_generator::~Script_04_02_az_generator() = default;

void Script_04_02_az_generator::ON_SETFOCUS() {
  KRO_TRACE(" Script_04_02_az_generator::ON_SETFOCUS");
  zone::focusWhen(getVarI("game_progress") < kRepairedFrom);
}

void Script_04_02_az_generator::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_04_02_az_generator::ON_NOTIFY");
  // This override passes nothing on to CharZone, so an arrival at another progress has no effect
  // here.
  if (isHero(param) && getVarI("game_progress") == kRepairedFrom - 1) tellStory(notify::gi::kAnswer1);
}
