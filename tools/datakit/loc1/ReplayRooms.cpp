// Location 1's fixture: the replays that play the location through, as tables of steps
// written into the fixture folder as event player files ("<name>.game.env"; a test copies
// one to "game.env" and starts the game with -play), and the room exits they take. A step
// that names an object points at the object's node where its room's camera shows it.
#include <string>
#include <vector>

#include "Kit.h"
#include "Replays.h"
#include "loc1/Parts.h"

namespace kit {
namespace loc1 {

namespace {

using replay::Act;
using replay::Step;

// Room 01 to room 02 through the passage and back, then from room 02 into room 03, up the
// stairs (12) and into the office (06), back each time by the room's exit, each step once
// the fade of the one before has ended. The first click continues from the loading window.
// The office comes last: its passage walks the hero to a door beyond room 02's walk plane,
// from where no walk of his finds its way.
const std::vector<Step> kRooms = {
    {1000, Act::Click, nullptr},
    {4000, Act::Click, "01_01_az_to02"},
    {4000, Act::Click, "01_02_az_to01"},
    {4000, Act::Click, "01_01_az_to02"},
    {4000, Act::Click, "01_02_az_to03"},
    {4000, Act::Click, "01_03_exit_02"},
    {4000, Act::Click, "01_02_az_to12"},
    {4000, Act::Click, "01_12_exit_02"},
    {4000, Act::Click, "01_02_az_to06"},
    {4000, Act::Click, "01_06_exit_02"},
};

// The exits back to room 02 (camera 1) from the rooms that the passages of room 02 lead to.
std::vector<Row> exitRows() {
  return {
      roomExit("01_03_exit_02", 3, 2),
      roomExit("01_06_exit_02", 6, 2),
      roomExit("01_12_exit_02", 12, 2),
  };
}

// The rows of every other part, to find an object and its room's camera in.
std::vector<Row> allRows() {
  return rowsOf({partBase(), partChars(), partTakes(), partPuzzles(), partEffects(), partScenes()}, exitRows());
}

void writeReplay(const std::string& folder, const std::string& name, const std::vector<Step>& steps) {
  const std::vector<Row> rows = allRows();
  writeText(folder + "/" + name + ".game.env", replay::gameEnv(steps, roomPlacer(rows)));
}

}  // namespace

std::vector<Row> rowsOf(std::initializer_list<Part> parts, const std::vector<Row>& own) {
  return loc::rowsOf(std::vector<Part>(parts), own);
}

std::function<bool(const std::string&, float&, float&)> roomPlacer(const std::vector<Row>& rows) {
  return loc::roomPlacer(1, rows);
}

Part partReplay() {
  Part p;
  p.rows = exitRows();
  p.files = [](const std::string& folder) { writeReplay(folder, "rooms", kRooms); };
  return p;
}

}  // namespace loc1
}  // namespace kit
