/*
 * Passes its script name to PassageZone and reports the zone inert at progress 60 exactly.
 */
#include "sc-hdr/05_01_az_to03.h"

namespace {

constexpr int kOutOfPlay = 60;

}  // namespace

Script_05_01_az_to03::Script_05_01_az_to03() : PassageZone("05_01_az_to03.sc") {}

Script_05_01_az_to03::~Script_05_01_az_to03() = default;

bool Script_05_01_az_to03::inert() const { return getVarI("game_progress") == kOutOfPlay; }
