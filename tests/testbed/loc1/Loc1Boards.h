// What the tests of location 1's boards share beyond PuzzleSupport.h: a board read out
// now (probes/Loc1.h), a glow's step read through a read-out, the location loaded
// anew for a fresh board, and an object of the silhouettes board carried by real clicks.
#pragma once

#include "GameRunner.h"
#include "PuzzleSupport.h"
#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "probes/Loc1.h"
#include "sc-hdr/tables/Silhouettes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace tb {

// The board a read-out answered; throws when the board is not there.
template <class T>
T present(std::optional<T> board, const std::string& what) {
  if (!board) throw std::runtime_error("no " + what);
  return *board;
}

// One tick moves a glow's alpha (as `alpha` reads it) by `step` a frame, no further than
// `limit`.
inline void expectGlowStepOf(const std::function<float()>& alpha, float step, float limit) {
  const float before = alpha();
  GameRunner::frame();
  EXPECT_NEAR(alpha(), step > 0 ? std::min(before + step, limit) : std::max(before + step, limit), 1e-5f);
}

// The location's start scene loaded anew, until the object `board` is a new one and
// `ready` holds (a fresh board's first tick), and the loader's fade is over.
inline void reloadLocation(const std::string& board, const std::function<bool()>& ready) {
  const std::uint32_t before = GameRunner::object(board)->serial();
  requestSceneDelete();
  requestSceneLoad("start.scene");
  ASSERT_TRUE(GameRunner::framesUntil(
      [&] {
        CGameObject* o = GameRunner::object(board);
        return o && o->serial() != before && ready();
      },
      300));
  ASSERT_TRUE(loaderFadeOver());
}

inline readout::SilhouettesBoard silhouettes() { return present(readout::silhouettesBoard(), "silhouettes board"); }

// A real click on object a of the silhouettes board, which takes it, and a click with the
// pointer moved so far that the object lies (dx, dz) off the silhouette b, which drops it
// there.
inline void carrySilhouette(int a, int b, int dx, int dz) {
  pointOnto(kSilhouettes[a].object);
  clickHere();
  ASSERT_EQ(silhouettes().held, a);
  const readout::BoardPoint from = silhouettes().items[a].pos;
  const readout::BoardPoint to = silhouettes().items[b].silhouettePos;
  ASSERT_TRUE(movePointerBy(to.x + static_cast<float>(dx) - from.x, to.z + static_cast<float>(dz) - from.z));
  ASSERT_EQ(silhouettes().items[a].pos.x, to.x + static_cast<float>(dx));
  ASSERT_EQ(silhouettes().items[a].pos.z, to.z + static_cast<float>(dz));
  clickHere();
  ASSERT_EQ(silhouettes().held, -1);
}

}  // namespace tb
