// The tests' way into a script's state: a script class or family base whose state a test
// reads names ScriptProbe its friend. The game defines no ScriptProbe, so the friend grants
// nothing in the game; the tests' probes define one for each class they read.
#pragma once

template <class Script>
struct ScriptProbe;
