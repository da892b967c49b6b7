// Location 1's fixture as rows (the row type and its helpers are every location's,
// LocRows.h): the parts of the location, each in a file of its own (loc1/<Part>.cpp). A
// part gives its rows, the strings its scripts look up and any files of its own (meshes,
// sounds); the fixture folder is written from all of them by writeLoc1Fixture
// (loc1/Fixture.cpp).
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "LocRows.h"
#include "Replays.h"

namespace kit {
namespace loc1 {

using namespace ::kit::loc;

// The parts, each in its own file.
Part partBase();      // loc1/Fixture.cpp: the objects every location carries, rooms 01 and 02
Part partChars();     // loc1/Chars.cpp: the character zones and their people
Part partTakes();     // loc1/Takes.cpp: take, look and reveal zones, the disk machine, the cylinder
Part partPuzzles();   // loc1/PuzzleRooms.cpp: the puzzle rooms
Part partEffects();   // loc1/Effects.cpp: the room effects
Part partScenes();    // loc1/Scenes.cpp: the scene scripts' rooms
Part partReplay();    // loc1/ReplayRooms.cpp: the replays that play the location through
Part partVoices();    // loc1/Voices.cpp: the dialogs' texts, the rigs of the hero's copy and the administrator
Part partWorld1();    // loc1/World1.cpp: rooms 03 to 11: their pieces, cameras and exits
Part partWorld2();    // loc1/World2.cpp: rooms 12 on as the scenario names them, the boards of rooms 17 and 18
Part partChapter1();  // loc1/ReplayChapter1Rows.cpp: what the first chapter's replay needs, and that replay
Part partChapter2();  // loc1/ReplayChapter2Rows.cpp: what the second chapter's replay needs, and its replay

// Where a replay's pointer goes for an object of `rows` (a replay::Placer; loc1/ReplayRooms.cpp):
// on its node, within its parent's node, as its room's first camera shows it. The rows must
// outlive the placer.
std::function<bool(const std::string&, float&, float&)> roomPlacer(const std::vector<Row>& rows);
// The rows of `parts` in their order, then `own`: what a replay's placer looks objects up in
// (loc1/ReplayRooms.cpp).
std::vector<Row> rowsOf(std::initializer_list<Part> parts, const std::vector<Row>& own = {});
Part partChapter3();  // loc1/ReplayChapter3.cpp: chapter 3 played through, and the rows its rooms lack

}  // namespace loc1

namespace replay {

// The steps of location 1's first chapter (loc1/ReplayChapter1.cpp): the ropes board of room 17
// played by its pins, or skipped by the panel's back button.
std::vector<Step> chapter1Steps();
std::vector<Step> chapter1SkipSteps();
// The steps of location 1's second chapter (loc1/ReplayChapter2.cpp).
std::vector<Step> chapter2Steps();

}  // namespace replay
}  // namespace kit
