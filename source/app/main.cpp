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
  return gameMain(commandLine);
}
