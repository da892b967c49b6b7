#include "base/RandomStreams.h"

#include <OgreMath.h>

#include <random>

namespace {

constexpr int kStreams = 4;

// Made on first use, as a program may seed the streams before main.
struct Streams {
  bool seeded = false;
  std::mt19937 generators[kStreams];
};

Streams& streams() {
  static Streams s;
  return s;
}

}  // namespace

void seedRandomStreams(std::uint32_t seed) {
  Streams& s = streams();
  // The play stream keeps the seed itself; the others take a sequence of their own from it.
  std::seed_seq others{seed};
  std::uint32_t derived[kStreams - 1];
  others.generate(derived, derived + (kStreams - 1));
  s.generators[0].seed(seed);
  for (int i = 1; i < kStreams; ++i) s.generators[i].seed(derived[i - 1]);
  s.seeded = true;
}

int drawRandom(RandomStream stream) {
  Streams& s = streams();
  if (!s.seeded) return static_cast<int>(Ogre::Math::RangeRandom(0.0f, 1000000.0f));
  std::mt19937& g = s.generators[static_cast<int>(stream)];
  const double unit = static_cast<double>(g()) / static_cast<double>(std::mt19937::max());
  return static_cast<int>(unit * 1000000.0);
}
