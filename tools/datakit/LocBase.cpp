// The base part of locations 2 to 5: the objects every location scene carries, on their real
// scripts (the camera manager, the dialog player, the loader and fader, the tutorial, the
// hint, the sound objects, the in-game menu, the location's comment object "LL_perscomments",
// the item shower, the hero's dialog places), and the hero. The parts of a location's rooms
// register themselves beside it, from their own files.
#include <algorithm>
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "sc-hdr/tables/Dialogs.h"

namespace kit {
namespace loc {
std::vector<Row> everyLocationRows(int location) {
  return {
      {"01_cam_move", In::Start, 0, "", "00_cam_rig.mesh", nullptr, "02_cam_move.sc", "", kAt0},
      {"02_dialogs", In::Start, 0, "", nullptr, nullptr, "02_dialogs.sc", "", kAt0},
      {"00_loader", In::Start, 0, "", nullptr, nullptr, "00_loader.sc", "", kAt0},
      {"00_fader", In::Start, 0, "", nullptr, nullptr, "00_fader.sc", "", kAt0},
      {"00_tutorial", In::Start, 0, "", nullptr, nullptr, "00_tutorial.sc", "", kAt0},
      {"00_hint", In::Start, 0, "", nullptr, nullptr, "00_hint.sc", "", kAt0},
      {"00_movies", In::Start, 0, "", nullptr, nullptr, "00_movies.sc", "", kAt0},
      {"00_sfx_env", In::Start, 0, "", nullptr, nullptr, "00_sfx_env.sc", "", kAt0},
      // The in-game menu writes the saves; it looks up the menus' background and title.
      {"interface", In::Start, 0, "", nullptr, nullptr, "00_interface.sc", "", kAt0},
      {"00_interf_bk", In::Start, 0, "", nullptr, nullptr, nullptr, "", kAt0},
      {"00_title", In::Start, 0, "", nullptr, nullptr, nullptr, "", kAt0},
      {keep("0" + std::to_string(location) + "_perscomments"), In::Start, 0, "", nullptr, nullptr, "01_perscomments.sc",
       "", kAt0},
      {"01_items", In::Start, 0, "", nullptr, nullptr, "01_items.sc", "", kAt0},
      {"01_guyposdlg", In::Start, 0, "", nullptr, nullptr, "01_guyposdlg.sc", "", kAt0},
      // The hero.
      {"01_guy", In::Cast, 0, "T_HERO_OBJ", "01_guy.mesh", nullptr, nullptr, "", at(0, -250, 0)},
  };
}

namespace {

template <int L>
Part base() {
  return Part{everyLocationRows(L), {}, {}};
}

const RegisterPart kLoc2(2, 0, &base<2>);
const RegisterPart kLoc3(3, 0, &base<3>);
const RegisterPart kLoc4(4, 0, &base<4>);
const RegisterPart kLoc5(5, 0, &base<5>);

}  // namespace

void writeLocationFixtures(const std::string& folder) {
  for (int location = 2; location <= 5; ++location) {
    LocationFixture f;
    f.location = location;
    f.parts = registeredParts(location);
    f.strings = gameInterfaceStrings();
    f.startNodes = gameInterfaceNodes();
    f.environment = kLitEnvironment;
    writeLocationFixture(f, folder);
  }
}

Part dialogVoicesPart(int location, const std::vector<const char*>& lines, const std::vector<int>& others) {
  // The hero's comments that every location plays come with location 1's voices.
  constexpr int kSharedCommentsLast = 10004;
  const auto own = [others](int id) { return std::find(others.begin(), others.end(), id) == others.end(); };
  Part p;
  size_t n = 0;
  for (const VoiceRange& r : dialogVoices(location))
    for (int id = std::max(r.first, kSharedCommentsLast + 1); id <= r.last; ++id)
      if (own(id)) p.strings.push_back({id, lines[n++ % lines.size()]});
  p.files = [location, own](const std::string& folder) {
    for (const VoiceRange& r : dialogVoices(location))
      for (int id = std::max(r.first, kSharedCommentsLast + 1); id <= r.last; ++id)
        if (own(id)) writeVoiceWithLevels(folder + "/" + std::to_string(id) + ".ogg", 0.2, 330, 0.0);
  };
  return p;
}

}  // namespace loc
}  // namespace kit
