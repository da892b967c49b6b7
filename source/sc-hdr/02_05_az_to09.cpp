/*
 * Adds one more reason for the passage to be shut, tested before those of PassageZone.
 */
#include "sc-hdr/02_05_az_to09.h"

#include "sc-hdr/family/Zone.h"

namespace {
constexpr int kShutStep = 80;  // "game_progress" while the father keeps the hero back
constexpr int kShutComment = 2020;
}  // namespace

Script_02_05_az_to09::Script_02_05_az_to09() : PassageZone("02_05_az_to09.sc") {}

Script_02_05_az_to09::~Script_02_05_az_to09() = default;

bool Script_02_05_az_to09::shut(int progress, int item) {
  // The father's script sets this variable to 1 in his last scene, which ends the block.
  if (progress == kShutStep && getVarI("02_06_dad2") == 0) {
    zone::comment(kShutComment, owner);
    return true;
  }
  return PassageZone::shut(progress, item);
}
