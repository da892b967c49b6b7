// Location 1's fixture: chapter 3 of the location's story played through, from the
// director's first talk in room 02 to the ride out to location 4, as replays (tables of
// steps written as event player files), with the rows that the chapter's rooms lack.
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

// The chapter from its start at progress 42. The first click continues from the loading
// window.
const std::vector<Step> kChapter3 = {
    {1000, Act::Click, nullptr},
    {3000, Act::Click, "01_01_az_to02"},
    {4000, Act::Click, "01_02_az_director"},
    // The director's first dialog in room 24, back in room 02: the key and the tripod in
    // room 03, the film and the camera behind the chest in room 04.
    {5000, Act::Click, "01_02_az_to03"},
    {4000, Act::Click, "01_03_az_keychest"},
    {2000, Act::Click, "01_03_az_shtativ"},
    {2000, Act::Click, "01_03_exit_02"},
    // The key (the right one of the two ready items) onto the chest's passage.
    {4000, Act::Click, nullptr, 0.549f, 0.907f},
    {1000, Act::Click, "01_02_az_to04"},
    {4000, Act::Click, "01_04_az_film"},
    {2000, Act::Click, "01_04_az_pcam"},
    {2000, Act::Click, "01_04_exit_02"},
    // The film (the first of the three ready items) to the director.
    {4000, Act::Click, nullptr, 0.402f, 0.907f},
    {1000, Act::Click, "01_02_az_director"},
};

// A walk zone of room 12 that walks the hero on and has the camera manager fade over to
// camera 1 of `room` (rooms past 09 lie beyond a room exit's numbers), on the left of the
// room's exit back to room 02.
Row wayFrom12(const char* name, int room, float x) {
  static std::vector<std::string> params;  // the rows keep pointers into these
  params.reserve(8);
  params.push_back("x=0;y=-250;z=0;notify_obj=01_cam_move;notify_param=" + std::to_string(80001 + 100 * room));
  return {name, In::Dyn, 12, "", "00_box.mesh", nullptr, "01_wp.sc", params.back().c_str(),
          box(roomX(12) + x, -300, 40, 0.4f, 0.4f, 0.4f)};
}

// A backdrop or light of the director's dialog room that the dialogs show by camera.
Row dialogRoomObject(const char* name) {
  return {name, In::Static, 24, "", nullptr, nullptr, nullptr, "", at(roomX(24), 200, 0)};
}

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
      // Room 15's camera, the ways from room 12 into rooms 13, 15 and 16, and their exits
      // back to room 02.
      roomCamera("01_15_Camera01", 15),
      wayFrom12("01_12_wp_to13", 13, -80),
      wayFrom12("01_12_wp_to15", 15, -150),
      wayFrom12("01_12_wp_to16", 16, -220),
      roomExit("01_13_exit_02", 13, 2),
      roomExit("01_15_exit_02", 15, 2),
      roomExit("01_16_exit_02", 16, 2),
  };
}

// The rows of every part, the pointer's targets and their rooms' cameras among them.
std::vector<Row> everyRow() {
  std::vector<Row> rows;
  for (const Part& p : {partBase(), partChars(), partTakes(), partPuzzles(), partEffects(), partScenes(), partReplay(),
                        partWorld1(), partWorld2()})
    rows.insert(rows.end(), p.rows.begin(), p.rows.end());
  const std::vector<Row> own = chapter3Rows();
  rows.insert(rows.end(), own.begin(), own.end());
  return rows;
}

void writeChapterReplay(const std::string& folder, const std::string& name, const std::vector<Step>& steps) {
  const std::vector<Row> rows = everyRow();
  const auto named = [&rows](const std::string& name) -> const Row* {
    for (const Row& r : rows)
      if (name == r.object) return &r;
    return nullptr;
  };
  const replay::Placer place = [&named](const std::string& object, float& x, float& y) {
    const Row* r = named(object);
    if (!r) return false;
    char camera[32];
    std::snprintf(camera, sizeof camera, "01_%02d_Camera01", r->room);
    const Row* cam = named(camera);
    return cam && replay::roomView(cam->pose.x, r->pose.x, r->pose.y, r->pose.z, x, y);
  };
  writeText(folder + "/" + name + ".game.env", replay::gameEnv(steps, place));
}

}  // namespace

Part partChapter3() {
  Part p;
  p.rows = chapter3Rows();
  p.files = [](const std::string& folder) { writeChapterReplay(folder, "chapter3", kChapter3); };
  return p;
}

}  // namespace loc1
}  // namespace kit
