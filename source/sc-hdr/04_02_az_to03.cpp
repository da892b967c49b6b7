/*
 * Decides whether the way is shut: an item in hand shuts it silently, while empty-handed below
 * progress 83 comment 4006 is given too.
 */
#include "sc-hdr/04_02_az_to03.h"

#include "sc-hdr/family/Zone.h"

namespace {

constexpr int kOpenFrom = 83;
constexpr int kShut = 4006;

}  // namespace

Script_04_02_az_to03::Script_04_02_az_to03() : PassageZone("04_02_az_to03.sc") {}

Script_04_02_az_to03::~Script_04_02_az_to03() = default;

bool Script_04_02_az_to03::shut(int progress, int item) {
  if (item != 0) return true;
  if (progress >= kOpenFrom) return false;
  zone::comment(kShut, owner);
  return true;
}
