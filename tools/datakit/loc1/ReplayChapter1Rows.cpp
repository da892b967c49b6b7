// Location 1's fixture: what the first chapter's replay needs beyond the other parts, and
// the replays themselves ("chapter1.game.env", and "chapter1_skip.game.env" that skips the
// ropes board; their steps in loc1/ReplayChapter1.cpp). A step that names an object points at the
// object's node where its room's camera shows it.
#include <cstdio>
#include <string>
#include <vector>

#include "Kit.h"
#include "Replays.h"
#include "loc1/Parts.h"

namespace kit {
namespace loc1 {

namespace {

// The way on from a room to camera 1 of another (rooms 12 on, which no exit's number
// reaches): a walk zone on the left, near the camera, that has the camera manager fade
// over and walks the hero to where a new game stands him in room 12 (the rooms' walk
// planes all lie at the location's middle), from where his later walks find their way;
// and the room's walk plane.
Row walkOn(const char* name, int from, int to) {
  const char* params = keep("x=-220;y=-190;z=0;notify_obj=01_cam_move;notify_param=" + std::to_string(80001 + 100 * to));
  return {name, In::Dyn, from, "", "00_box.mesh", nullptr, "01_wp.sc", params,
          box(roomX(from) - 150, -300, 40, 0.4f, 0.4f, 0.4f)};
}


// The backdrops of the box office (room 30), which its dialog's cameras light in turn, the
// second camera of the window (room 31), and the round of the store rooms for the disks and the crystals: from the machine's room (12)
// into 14, on to 15 and 16 and back to 12.
std::vector<Row> chapterRows() {
  return {
      dialogCard("01_30_rectdlg1", 30, -90),
      dialogCard("01_30_svet1", 30, -30),
      dialogCard("01_30_rectdlg2", 30, 30),
      dialogCard("01_30_svet2", 30, 90),
      roomCamera("01_31_Camera02", 31),
      roomCamera("01_15_Camera01", 15),
      walkOn("01_12_wp_to14", 12, 14),
      walkOn("01_14_wp_to15", 14, 15),
      walkOn("01_15_wp_to16", 15, 16),
      walkOn("01_16_wp_to12", 16, 12),
      walkPlane("01_14_wp_01", 14),
      walkPlane("01_15_wp_01", 15),
      walkPlane("01_16_wp_01", 16),
  };
}

// Every row of the location, to find an object and the camera of its room in.
std::vector<Row> locationRows() {
  return rowsOf({partBase(), partChars(), partTakes(), partPuzzles(), partEffects(), partScenes(), partReplay(),
                 partWorld1(), partWorld2()},
                chapterRows());
}

}  // namespace

Part partChapter1() {
  Part p;
  p.rows = chapterRows();
  p.files = [](const std::string& folder) {
    const std::vector<Row> rows = locationRows();
    writeText(folder + "/chapter1.game.env", replay::gameEnv(replay::chapter1Steps(), roomPlacer(rows)));
    writeText(folder + "/chapter1_skip.game.env", replay::gameEnv(replay::chapter1SkipSteps(), roomPlacer(rows)));
  };
  return p;
}

}  // namespace loc1
}  // namespace kit
