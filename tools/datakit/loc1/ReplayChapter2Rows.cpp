// Location 1's fixture: what the second chapter's replay needs that the other parts lack,
// and the replay itself ("chapter2.game.env"). Its steps point at objects of every part,
// the pieces of the puzzle boards too, which lie inside their board's node.
#include <string>
#include <vector>

#include "Kit.h"
#include "Replays.h"
#include "loc1/Parts.h"

namespace kit {
namespace loc1 {

namespace {

std::vector<Row> chapter2Rows() {
  return {
      // (The way up from room 12 through rooms 14 to 16 and back, room 31's second camera
      // and room 30's cards come with the first chapter's part.)
      // Room 26's first two cameras, which the dialogs there turn to, and the cards its dialog
      // cameras show.
      roomCamera("01_26_Camera01", 26),
      roomCamera("01_26_Camera02", 26),
      dialogCard("01_26_rectdlg1", 26, -210),
      dialogCard("01_26_svet1", 26, -150),
      dialogCard("01_26_rectdlg1b", 26, -90),
      dialogCard("01_26_svet1b", 26, -30),
      dialogCard("01_26_rectdlg2", 26, 30),
      dialogCard("01_26_svet2", 26, 90),
      dialogCard("01_26_rectdlg2b", 26, 150),
      dialogCard("01_26_svet2b", 26, 210),
      // Room 09, off which the gallery's rooms 10 and 11 lie: its walk plane and the ways
      // on into them.
      walkPlane("01_09_wp_01", 9),
      wayOn("01_09_wp_to10", 9, 10),
      wayOn("01_09_wp_to11", 9, 11, -100),
  };
}

std::vector<Row> allRows() {
  return rowsOf({partBase(), partChars(), partTakes(), partPuzzles(), partEffects(), partScenes(), partReplay(),
                 partVoices(), partWorld1(), partWorld2(), partChapter1()},
                chapter2Rows());
}

void writeChapter2(const std::string& folder) {
  const std::vector<Row> rows = allRows();
  writeText(folder + "/chapter2.game.env", replay::gameEnv(replay::chapter2Steps(), roomPlacer(rows)));
  // The same after the main menu's Continue with the profile of the chapter's first save (its
  // fourth task, after the administrator's first dialog, before any step of the player).
  writeText(folder + "/chapter2_continue.game.env",
            replay::gameEnv(replay::afterContinue(replay::chapter2Steps()), roomPlacer(rows)));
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
