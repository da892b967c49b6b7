// The ropes board's rope of length 0. No move of the player's makes one: the board point
// under the pointer is the window pixel over 1.19 shifted onto the pins, and no whole pixel
// lands on a pin's place; a rope is never joined to the pin it hangs from (a release there
// keeps it in hand), and no two pins share a place. So this one case stretches the rope in
// hand over no length on the board itself (probes/Unreached.h); every other case of the
// board is in PuzzleRopesTest.cpp, played with the real pointer.
#include "RopesBed.h"
#include "probes/Unreached.h"

#include <OgreBone.h>
#include <OgreTextureUnitState.h>

#include <cmath>

namespace {

using ropes_bed::board;
using ropes_bed::kHeldRope;
using ropes_bed::ropeName;
using ropes_bed::Ropes;

TEST_F(Ropes, ARopeOfLengthZeroKeepsItsScaleAndTurn) {
  clickPin(5);
  pointOffPin(5, -90, 90);
  const readout::BoardPoint p = board().pins[5], to = board().pointer;
  const float scale = tb::firstUnit(ropeName(kHeldRope))->getTextureUScale();
  ASSERT_NEAR(scale, 128.0f / std::hypot(p.x - to.x, p.z - to.z), 1e-5f);
  const Ogre::Quaternion turn = bone(kHeldRope, "bone1")->getOrientation();
  const vec3 pin{p.x, p.y, p.z};
  ASSERT_TRUE(unreached::stretchRope(kHeldRope, pin, pin));
  EXPECT_EQ(tb::firstUnit(ropeName(kHeldRope))->getTextureUScale(), scale);
  EXPECT_EQ(bone(kHeldRope, "bone1")->getOrientation(), turn);
}

}  // namespace
