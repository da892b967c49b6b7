/*
 * Opens the door only at progress 69 with an empty hand; any other click gets a comment.
 */
#include "sc-hdr/05_01_az_to08.h"

#include "sc-hdr/family/Zone.h"

namespace {

constexpr int kOpenAt = 69;
constexpr int kShut = 5005;

}  // namespace

Script_05_01_az_to08::Script_05_01_az_to08() : PassageZone("05_01_az_to08.sc") {}

Script_05_01_az_to08::~Script_05_01_az_to08() = default;

bool Script_05_01_az_to08::shut(int progress, int item) {
  if (progress == kOpenAt && item == 0) return false;
  zone::comment(kShut, owner);
  return true;
}

void Script_05_01_az_to08::arrive() {
  printLog("\n GO 2");
  // The base arrival comes first; the hero is then sent on to y 2000.
  PassageZone::arrive();
  zone::walkThere(hero, vec3{-170, 2000, 10.5f}, walkMesh, vec3{0, 0, row.turn}, false);
}
