// The test's start scene loaded anew, as a fresh visit of the location loads it: every object
// of the scene made again with its script as its creation leaves it, and the set-up's
// variables set again.
#pragma once

#include "GameRunner.h"
#include "app/GameApp.h"
#include "objects/GameObject.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tb {

// The start scene ("start.scene") deleted and loaded again, until the object `made` is there
// anew and `ready` holds, then the loader's fade waited out; false when either never comes.
inline bool startSceneAgain(const std::string& made, const std::function<bool()>& ready) {
  const CGameObject* old = GameRunner::object(made);
  const std::uint32_t before = old ? old->serial() : 0;
  requestSceneDelete();
  requestSceneLoad("start.scene");
  const bool again = GameRunner::framesUntil(
      [&] {
        const CGameObject* o = GameRunner::object(made);
        return o && o->serial() != before && ready();
      },
      300);
  return again && loaderFadeOver();
}

}  // namespace tb
