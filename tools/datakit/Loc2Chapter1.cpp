// Location 2's first chapter as a replay, written into the game folder as
// "loc2_chapter1.game.env": from the start where location 1 leaves the story (step 25, room
// 01) on through the crane, the raven and the search for the gears and the beads in rooms 02
// to 04. Each step waits long enough for the dialog, scene or fade before it to be over; a
// step names the object it clicks, which the location's placer finds where its room's camera
// shows it.
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "Replays.h"

namespace kit {
namespace loc {
namespace {

using replay::Act;
using replay::Step;

const std::vector<Step> kChapter1 = {
    // The loader fades into the location and its loading window waits for a click.
    {1000, Act::Click, nullptr},
    // The crane, and the hero's words on it.
    {3000, Act::Click, "02_01_az_crane"},
    // The raven: it wakes in room 28 and settles; the hero's words on it.
    {12000, Act::Click, "02_01_az_raven"},
    // Room 02: two gears and four beads.
    {20000, Act::Click, "02_01_az_to02"},
    {5000, Act::Click, "02_02_az_gear_01"},
    {500, Act::Click, "02_02_az_gear_02"},
    {500, Act::Click, "02_02_az_leaf"},
    {1500, Act::Click, "02_02_az_busina_01"},
    {500, Act::Click, "02_02_az_busina_02"},
    {500, Act::Click, "02_02_az_busina_03"},
    {500, Act::Click, "02_02_az_busina_04"},
    {1000, Act::Click, "02_02_exit_01"},
    // Room 04: two gears, three beads and the cutter.
    {4000, Act::Click, "02_01_az_to04"},
    {5000, Act::Click, "02_04_az_gear_05"},
    {500, Act::Click, "02_04_az_gear_06"},
    {500, Act::Click, "02_04_az_busina_08"},
    {500, Act::Click, "02_04_az_leaf"},
    {1500, Act::Click, "02_04_az_busina_09"},
    {500, Act::Click, "02_04_az_busina_10"},
    {500, Act::Click, "02_04_az_cutter"},
    {1000, Act::Click, "02_04_exit_01"},
    // The cutter (the only ready item: the tasks of the gears and the beads wait above) on
    // the thorns, and through them into room 03: two gears and three beads.
    {4000, Act::Click, nullptr, replay::readyItemX(0, 1), replay::kReadyItemY},
    {500, Act::Click, "02_01_az_to03"},
    {6000, Act::Click, "02_03_az_gear_03"},
    {500, Act::Click, "02_03_az_gear_04"},
    {500, Act::Click, "02_03_az_burr"},
    {1500, Act::Click, "02_03_az_busina_05"},
    {500, Act::Click, "02_03_az_busina_06"},
    {500, Act::Click, "02_03_az_busina_07"},
    {1000, Act::Click, "02_03_exit_01"},
    // The beads (ready now) to the raven: it flies off in room 28 and the gear
    // falls into room 01.
    {4000, Act::Click, nullptr, replay::readyItemX(0, 1), replay::kReadyItemY},
    {500, Act::Click, "02_01_az_raven"},
    // The gears, ready with the one that fell, to the crane, which takes the view to the
    // gears board of room 11.
    {20000, Act::Click, nullptr, replay::readyItemX(0, 1), replay::kReadyItemY},
    {500, Act::Click, "02_01_az_crane"},
};

Part chapter1() {
  Part p;
  p.files = [](const std::string& folder) {
    const std::vector<Row> rows = rowsOf(registeredParts(2));
    writeText(folder + "/loc2_chapter1.game.env", replay::gameEnv(kChapter1, roomPlacer(2, rows)));
  };
  return p;
}

const RegisterPart kChapter1Part(2, 900, &chapter1);

}  // namespace
}  // namespace loc
}  // namespace kit
