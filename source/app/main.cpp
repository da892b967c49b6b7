#include "app/GameApp.h"

#include <string>

// The switches are found by substring search in the whole command line, so the
// arguments are joined back into one line.
int main(int argc, char** argv) {
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
#ifdef KRO_PLAY_FRAME_SECONDS
  // The test build plays "game.env" at frames of fixed length, as the test bed's runner
  // does: a replay ends the same on a loaded machine.
  if (parseCommandLine(commandLine).recordPlay == 1) {
    g_app.fixedFrameSeconds = KRO_PLAY_FRAME_SECONDS;
#ifdef KRO_PLAY_DRAW_EVERY
    // And, as the runner does, it draws one frame in KRO_PLAY_DRAW_EVERY (every frame with
    // -screens); the others advance the game as a drawn frame does.
    g_app.drawEvery = KRO_PLAY_DRAW_EVERY;
#endif
  }
#endif
  return gameMain(commandLine);
}
