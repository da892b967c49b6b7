// Read-outs of the game interface's and the loader's inner state for the tests of the
// scenarios and their threads, where the variables, overlays and the log do not tell it.
// Each looks the scene object up by name and answers the stated value when the object is
// missing or runs another script. No script class is declared here.
#pragma once

#include <string>

class PlayThreads;
class Script_00_ginterface;

namespace readout {

// The play threads of that game interface (ginterface/PlayThreads.h).
PlayThreads& threadsOf(Script_00_ginterface& gameInterface);

// The id of the timer that ticks the game interface (made at its creation in a game); 0
// when none runs, -1 without the script.
int gameInterfaceTickTimer(const std::string& object = "00_game_interface");
// The object the hint never chooses (the scenario names it; 0 none); -1 without the script.
int hintNeverObject(const std::string& object = "00_game_interface");

// Whether the loading window of the location loader is ready and waits for the player's
// click; false without the loader.
bool loaderWaitsForClick(const std::string& object = "00_loader");

}  // namespace readout
