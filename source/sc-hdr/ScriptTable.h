// The game's table of compiled scripts.
#pragma once

// Adds the game's rows to the script registry; returns the number of names that were
// new. Runs on its own before main in every program that links the scripts library; a
// later call gives every game name its game class again.
int registerGameScripts();
