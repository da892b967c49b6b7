// Location 1's fixture: the replays that play the location through, as tables of steps
// written into the fixture folder as event player files ("<name>.game.env"; a test copies
// one to "game.env" and starts the game with -play). A step that names an object points at
// the object's node where its room's camera shows it.
#include <cstdio>
#include <string>
#include <vector>

#include "Kit.h"
#include "Loc1Rows.h"
#include "Replays.h"

namespace kit {
namespace loc1 {

namespace {

using replay::Act;
using replay::Step;

// Room 01 to room 02 through the passage, back to room 01 and into room 02 again, and up
// the stairs into room 12, each step once the fade of the one before has ended. The first
// click continues from the loading window.
const std::vector<Step> kRooms = {
    {1000, Act::Click, nullptr},
    {4000, Act::Click, "01_01_az_to02"},
    {4000, Act::Click, "01_02_az_to01"},
    {4000, Act::Click, "01_01_az_to02"},
    {4000, Act::Click, "01_02_az_to12"},
};

// The rows of every other part, to find an object and its room's camera in.
std::vector<Row> allRows() {
  std::vector<Row> rows;
  for (const Part& p : {partBase(), partChars(), partTakes(), partPuzzles(), partEffects(), partScenes()})
    rows.insert(rows.end(), p.rows.begin(), p.rows.end());
  return rows;
}

const Row* rowNamed(const std::vector<Row>& rows, const std::string& name) {
  for (const Row& r : rows)
    if (name == r.object) return &r;
  return nullptr;
}

void writeReplay(const std::string& folder, const std::string& name, const std::vector<Step>& steps) {
  const std::vector<Row> rows = allRows();
  const replay::Placer place = [&rows](const std::string& object, float& x, float& y) {
    const Row* r = rowNamed(rows, object);
    if (!r) return false;
    char camera[32];
    std::snprintf(camera, sizeof camera, "01_%02d_Camera01", r->room);
    const Row* cam = rowNamed(rows, camera);
    return cam && replay::roomView(cam->pose.x, r->pose.x, r->pose.y, r->pose.z, x, y);
  };
  writeText(folder + "/" + name + ".game.env", replay::gameEnv(steps, place));
}

}  // namespace

Part partReplay() {
  Part p;
  p.files = [](const std::string& folder) { writeReplay(folder, "rooms", kRooms); };
  return p;
}

}  // namespace loc1
}  // namespace kit
