// Location 1's fixture: chapter 3 of the location's story played through, from the
// director's first talk in room 02 to the ride out to location 4, as replays (tables of
// steps written as event player files), with the rows that the chapter's rooms lack.
#include <deque>
#include <string>
#include <vector>

#include "Kit.h"
#include "Replays.h"
#include "loc1/Parts.h"

namespace kit {
namespace loc1 {

namespace {

using replay::Act;
using replay::kReadyItemY;
using replay::readyItemX;
using replay::Step;

// The chapter from its start at progress 42. The first click continues from the loading
// window.
const std::vector<Step> kChapter3 = {
    {1000, Act::Click, nullptr},
    {3000, Act::Click, "01_01_az_to02"},
    {4000, Act::Click, "01_02_az_director"},
    // The director's first dialog in room 24, back in room 02: the key and the tripod in
    // room 03, the film and the camera in room 04 (the camera in the folder's close-up, which
    // the room's exit leaves).
    {5000, Act::Click, "01_02_az_to03"},
    {4000, Act::Click, "01_03_az_keychest"},
    {2000, Act::Click, "01_03_az_shtativ"},
    {2000, Act::Click, "01_03_exit_02"},
    // The key (the right one of the two ready items) onto the chest's passage.
    {4000, Act::Click, nullptr, readyItemX(1, 2), kReadyItemY},
    {1000, Act::Click, "01_02_az_to04"},
    {4000, Act::Click, "01_04_az_film"},
    {2000, Act::Click, "01_04_az_papka"},
    {3000, Act::Click, "01_04_az_pcam"},
    {2000, Act::Click, "01_04_exit_02"},
    // The film (the first of the three ready items) to the director.
    {4000, Act::Click, nullptr, readyItemX(0, 3), kReadyItemY},
    {1000, Act::Click, "01_02_az_director"},
    // The director's second dialog; the cloak in room 13, the waistcoat, the teeth and the
    // scythe in room 15, the cylinder in room 16.
    {3000, Act::Click, "01_02_az_to12"},
    {4000, Act::Click, "01_12_wp_to13"},
    {5000, Act::Click, "01_13_az_cloak"},
    {2000, Act::Click, "01_13_wp_to15"},
    {5000, Act::Click, "01_15_az_zhilet"},
    {2000, Act::Click, "01_15_az_teeth"},
    {2000, Act::Click, "01_15_az_grim"},
    {2000, Act::Click, "01_15_wp_to16"},
    {5000, Act::Click, "01_16_az_cylinder"},
    {2000, Act::Click, "01_16_exit_02"},
    // The cloak (the first of the five ready items) to the director.
    {4000, Act::Click, nullptr, readyItemX(0, 5), kReadyItemY},
    {1000, Act::Click, "01_02_az_director"},
    // The last dialog, the photograph of room 27 and the one in room 02; then out by the
    // back door to the car (room 20), which takes the hero to location 4.
    {11000, Act::Click, "01_02_az_to01"},
};

// A backdrop or light of the director's dialog room that the dialogs show by camera.
Row dialogRoomObject(const char* name) {
  return {name, In::Static, 24, "", nullptr, nullptr, nullptr, "", at(roomX(24), 200, 0)};
}

// The same chapter continued from the menu with the profile of the chapter's first save
// (its first task, which ran in room 01 before any step of the player).
std::vector<Step> continueSteps() { return replay::afterContinue(kChapter3); }

std::vector<Row> chapter3Rows() {
  return {
      // Room 24: the director's dialogs look through all four cameras and show a backdrop
      // and a light for each.
      roomCamera("01_24_Camera02", 24),
      roomCamera("01_24_Camera04", 24),
      dialogRoomObject("01_24_rectdlg1"),
      dialogRoomObject("01_24_svet1"),
      dialogRoomObject("01_24_rectdlg1b"),
      dialogRoomObject("01_24_svet1b"),
      dialogRoomObject("01_24_rectdlg2"),
      dialogRoomObject("01_24_svet2"),
      dialogRoomObject("01_24_rectdlg2b"),
      dialogRoomObject("01_24_svet2b"),
      // The way from room 12 into room 13 and on from there to 15 over the rooms' walk
      // planes (room 15's camera and walk plane, and the way on to 16, come with the first
      // chapter's part), and the exits of the three rooms back to room 02.
      wayOn("01_12_wp_to13", 12, 13),
      walkPlane("01_13_wp_01", 13),
      wayOn("01_13_wp_to15", 13, 15),
      roomExit("01_13_exit_02", 13, 2),
      roomExit("01_15_exit_02", 15, 2),
      roomExit("01_16_exit_02", 16, 2),
  };
}

// The rows of every part, the pointer's targets and their rooms' cameras among them.
std::vector<Row> everyRow() {
  return rowsOf({partBase(), partChars(), partTakes(), partPuzzles(), partEffects(), partScenes(), partReplay(),
                 partWorld1(), partWorld2(), partChapter1()},
                chapter3Rows());
}

void writeChapterReplay(const std::string& folder, const std::string& name, const std::vector<Step>& steps) {
  const std::vector<Row> rows = everyRow();
  writeText(folder + "/" + name + ".game.env", replay::gameEnv(steps, roomPlacer(rows)));
}

}  // namespace

Part partChapter3() {
  Part p;
  p.rows = chapter3Rows();
  p.files = [](const std::string& folder) {
    writeChapterReplay(folder, "chapter3", kChapter3);
    writeChapterReplay(folder, "chapter3_continue", continueSteps());
  };
  return p;
}

}  // namespace loc1
}  // namespace kit
