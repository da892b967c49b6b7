// A program that plays the game through the test bed's runner without gtest's main, as the
// benchmarks do: it starts the game on location 1's first room, plays a few frames and
// returns from main. The runner must end the engine at exit, before the statics of Ogre's
// plug-ins go (the image codec's shutdown once crashed there), and the program exits with 0.
#include "GameRunner.h"
#include "LocStart.h"
#include "TestSupport.h"

#include <cstdio>
#include <exception>

int main() {
  static kt::TempDir dir("runner_exit");
  try {
    tb::GameRunner::startOn("loc1", dir.path(), tb::locStartVars(1, 1, 0));
    tb::GameRunner::frames(10);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "the game did not start: %s\n", e.what());
    return 1;
  }
  std::printf("played %d frames; exits now\n", 10);
  return 0;
}
