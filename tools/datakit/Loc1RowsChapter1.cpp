// Location 1's fixture: what the first chapter's replay needs beyond the other parts, and
// the replay itself ("chapter1.game.env", its steps in ReplayChapter1.cpp). A step that
// names an object points at the object's node where its room's camera shows it.
#include <cstdio>
#include <string>
#include <vector>

#include "Kit.h"
#include "Loc1Rows.h"
#include "Replays.h"

namespace kit {
namespace loc1 {

extern const std::vector<replay::Step> kChapter1;

namespace {

std::vector<Row> chapterRows() { return {}; }

// Every row of the location, to find an object and the camera of its room in.
std::vector<Row> locationRows() {
  std::vector<Row> rows = chapterRows();
  for (const Part& p : {partBase(), partChars(), partTakes(), partPuzzles(), partEffects(), partScenes(), partReplay(),
                        partWorld1(), partWorld2()})
    rows.insert(rows.end(), p.rows.begin(), p.rows.end());
  return rows;
}

}  // namespace

Part partChapter1() {
  Part p;
  p.rows = chapterRows();
  p.files = [](const std::string& folder) {
    const std::vector<Row> rows = locationRows();
    auto named = [&rows](const std::string& name) -> const Row* {
      for (const Row& r : rows)
        if (name == r.object) return &r;
      return nullptr;
    };
    const replay::Placer place = [&named](const std::string& object, float& x, float& y) {
      const Row* r = named(object);
      if (!r) return false;
      char camera[32];
      std::snprintf(camera, sizeof camera, "01_%02d_Camera01", r->room);
      // A room whose camera is no row (it comes with other nodes) has it where it stands.
      const Row* cam = named(camera);
      return replay::roomView(cam ? cam->pose.x : roomX(r->room), r->pose.x, r->pose.y, r->pose.z, x, y);
    };
    writeText(folder + "/chapter1.game.env", replay::gameEnv(kChapter1, place));
  };
  return p;
}

}  // namespace loc1
}  // namespace kit
