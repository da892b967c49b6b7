// Location 1's fixture: what the second chapter's replay needs that the other parts lack,
// and the replay itself ("chapter2.game.env"). Its steps point at objects of every part,
// the pieces of the puzzle boards too, which lie inside their board's node.
#include <string>
#include <vector>

#include "Kit.h"
#include "Loc1Rows.h"
#include "Replays.h"

namespace kit {
namespace loc1 {

namespace {

// A walk zone on from room `from` to camera 1 of room `to` (the rooms from 10 on, which no
// room exit's number reaches): it walks the hero and has the camera manager fade over; on
// the left of the room, nearer the camera than its pieces. The hero walks to where a new
// game at this chapter stands him, from where his later walks in room 02 find their way.
Row walkOnTo(const char* name, int from, int to) {
  return {name,
          In::Dyn,
          from,
          "",
          "00_box.mesh",
          nullptr,
          "01_wp.sc",
          keep("x=-220;y=-190;z=0;notify_obj=01_cam_move;notify_param=" + std::to_string(80001 + to * 100)),
          box(roomX(from) - 150, -300, 40, 0.4f, 0.4f, 0.4f)};
}

Row walkPlane(const char* name, int room) {
  return {name, In::Static, room, "", "00_wp_flat.mesh", nullptr, nullptr, "", kAt0};
}

// A backdrop card of a dialog room (26, 30) that the dialogs' cameras show.
Row card(const char* name, int room, float x) {
  return {name,          In::Static, room, "", "00_box.mesh", nullptr, nullptr, "",
          box(roomX(room) + x, 420, 100, 0.5f, 0.05f, 0.5f)};
}

std::vector<Row> chapter2Rows() {
  return {
      // The way up from room 12 through the rooms of the stakes, daggers, garlics, amulets
      // and bottles (14 to 16), and back down to room 12, whose exit leads on to room 02
      // (the hero enters room 02 from room 12 where its walk plane holds him).
      walkOnTo("01_12_wp_to14", 12, 14),
      walkOnTo("01_14_wp_to15", 14, 15),
      walkOnTo("01_15_wp_to16", 15, 16),
      walkPlane("01_14_wp_01", 14),
      walkPlane("01_15_wp_01", 15),
      walkPlane("01_16_wp_01", 16),
      roomCamera("01_15_Camera01", 15),
      walkOnTo("01_16_wp_to12", 16, 12),
      // The camera of room 31 that the dialogs there turn to.
      roomCamera("01_31_Camera02", 31),
      // The cards of rooms 30 and 26 that the dialog cameras show, and room 26's first
      // camera, which the dialogs there turn to.
      card("01_30_rectdlg1", 30, -150),
      card("01_30_svet1", 30, -90),
      card("01_30_rectdlg2", 30, -30),
      card("01_30_svet2", 30, 30),
      roomCamera("01_26_Camera01", 26),
      card("01_26_rectdlg1", 26, -210),
      card("01_26_svet1", 26, -150),
      card("01_26_rectdlg1b", 26, -90),
      card("01_26_svet1b", 26, -30),
      card("01_26_rectdlg2", 26, 30),
      card("01_26_svet2", 26, 90),
      card("01_26_rectdlg2b", 26, 150),
      card("01_26_svet2b", 26, 210),
  };
}

std::vector<Row> allRows() {
  std::vector<Row> rows;
  for (const Part& p : {partBase(), partChars(), partTakes(), partPuzzles(), partEffects(), partScenes(), partReplay(),
                        partVoices(), partWorld1(), partWorld2()})
    rows.insert(rows.end(), p.rows.begin(), p.rows.end());
  const std::vector<Row> own = chapter2Rows();
  rows.insert(rows.end(), own.begin(), own.end());
  return rows;
}

void writeChapter2(const std::string& folder) {
  const std::vector<Row> rows = allRows();
  writeText(folder + "/chapter2.game.env", replay::gameEnv(replay::chapter2Steps(), roomPlacer(rows)));
}

}  // namespace

Part partChapter2() {
  Part p;
  p.rows = chapter2Rows();
  p.files = writeChapter2;
  return p;
}

}  // namespace loc1
}  // namespace kit
