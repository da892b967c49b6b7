/*
 * Handles the hero's arrival and, at progress 68, shows the way back.
 */
#include "sc-hdr/05_04_az_psych.h"

#include "objects/ObjectLookup.h"
namespace {

constexpr int kLastTalk = 68;

}  // namespace

Script_05_04_az_psych::Script_05_04_az_psych() : CharZone("05_04_az_psych.sc") {}

Script_05_04_az_psych::~Script_05_04_az_psych() = default;

void Script_05_04_az_psych::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_05_04_az_psych::ON_NOTIFY");
  if (!isHero(param)) return;
  // Read before arrive(), so a progress change made there cannot affect the test below.
  const int gp = getVarI("game_progress");
  arrive();
  if (gp == kLastTalk) setVisible(getObjectHandleByName("05_04_az_to01"), 1);
}
