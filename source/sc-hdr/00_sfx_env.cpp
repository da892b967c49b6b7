/*
 * Selects and fades the background track by writing to the shared sfxCore. ON_NOTIFY keeps the
 * current track id in the game variable sfx_var, so a repeated id does not start the track again;
 * a level of 100 looks up the id for the present place and passes it back through ON_NOTIFY.
 */
#include "sc-hdr/00_sfx_env.h"

#include "sc-hdr/tables/LocationSounds.h"
#include "sound/SfxCore.h"

namespace {

const char kVar[] = "sfx_var";
constexpr int kFirstAmbient = 1002;
// The sound core keeps the environment tracks in its first sixteen slots.
constexpr int kFirstTrack = 1001;
constexpr int kLastTrack = 1000 + kEnvSounds;
constexpr int kFullLevel = 100;

int gameVar(const char* name) { return OptionServices::getVarI(name); }

}  // namespace

Script_00_sfx_env::Script_00_sfx_env() = default;

Script_00_sfx_env::~Script_00_sfx_env() = default;

void Script_00_sfx_env::ON_CREATE() {
  KRO_TRACE(" Script_00_sfx_env::ON_CREATE");
  setVarI(kVar, kFirstAmbient);
}

void Script_00_sfx_env::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_00_sfx_env::ON_NOTIFY");
  if (param > kFullLevel) {
    printLog("======= %d %d", getVarI(kVar), param);
    if (param != getVarI(kVar)) {
      setVarI(kVar, param);
      setSfxEnv();
    }
    return;
  }
  // The audio layer takes no negative gain.
  const float target = static_cast<float>(param < 0 ? 0 : param) / 100.f;
  sfxCore.envMasterTarget = target;
  // The sign carries the direction: going from level 1.0 to 0.3 gives -0.4, and going back gives
  // 0.4.
  sfxCore.envMasterSpeed = target >= sfxCore.envMasterLevel ? kLevelRate : -kLevelRate;
  if (param != kFullLevel) return;
  const int id = ambienceFor(getVarI("game_progress"), getVarI("cur_loc"), getVarI("cur_room"), &gameVar);
  if (id != 0) ON_NOTIFY(id);
}

void Script_00_sfx_env::setSfxEnv() {
  KRO_TRACE(" Script_00_sfx_env::setSfxEnv");
  const int id = getVarI(kVar);
  printLog("\n sfxCore.addEnvSound %d", id);
  // Id 1002 becomes slot 2; an id outside the range stays in sfx_var but starts nothing.
  if (id >= kFirstTrack && id <= kLastTrack) sfxCore.addEnvSound(id - 1000, 1, 0);
}
