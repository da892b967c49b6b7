#include "sc-hdr/05_15_domofon.h"

Script_05_15_domofon::Script_05_15_domofon() : SceneSteps(steps::kIntercom05) {}

Script_05_15_domofon::~Script_05_15_domofon() = default;
