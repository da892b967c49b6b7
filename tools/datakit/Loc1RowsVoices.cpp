// Location 1's fixture: the texts of the location's dialog lines and the rigs of the two
// people whose scenes need more than the dialog animations. Every line a dialog of the
// location says has a short text here (its voice comes with the location's voices); the
// hero's dialog copy stands on a rig of his own with a right hand for the stake and the
// stake scene's animation, and the administrator has his photograph pose. Room 25's scene
// script and the candelabrum's particle systems stand in the start scene.
#include "Kit.h"
#include "Loc1Rows.h"

namespace kit {
namespace loc1 {

namespace {

// The text ids that the location's dialogs say, as ranges (both ends included); the
// comments and lines that the base part tells are not among them.
const std::pair<int, int> kDialogTexts[] = {
    {10204, 10204}, {10207, 10207}, {10210, 10214}, {10217, 10218}, {10223, 10229}, {10241, 10241},
    {10244, 10246}, {10249, 10250}, {10253, 10259}, {10261, 10271}, {10277, 10278}, {10280, 10285},
    {10601, 10612}, {11201, 11205}, {12501, 12503}};

// The rig of the hero's dialog copy: the dialog animations move its first three bones (by
// handle: body, its swing and the mouth), the stake hangs on the right hand.
const std::vector<std::string> kGuy1Bones = {"01_guy_Bip01", "01_guy_Bip01_Spine", "01_guy_rot_01",
                                             "01_guy_Bip01_R_Hand"};

}  // namespace

Part partVoices() {
  const float x25 = roomX(25);
  Part part;
  part.rows = {
      {"01_25_base", In::Start, 0, "", nullptr, nullptr, "01_25_base.sc", "", kAt0},
      {"01_25_candle_pe_01", In::Start, 0, "particles", "00_gi_pick", nullptr, nullptr, "", at(x25 - 20, 200, 120)},
      {"01_25_candle_pe_02", In::Start, 0, "particles", "00_gi_pick", nullptr, nullptr, "", at(x25, 200, 120)},
      {"01_25_candle_pe_03", In::Start, 0, "particles", "00_gi_pick", nullptr, nullptr, "", at(x25 + 20, 200, 120)},
  };
  for (const auto& range : kDialogTexts)
    for (int id = range.first; id <= range.second; ++id)
      part.strings.push_back({id, "Line " + std::to_string(id) + "."});
  part.files = [](const std::string& folder) {
    writeBoneRig(folder, "01_guy1", kGuy1Bones, {}, true);
    writeBoneRig(folder, "01_guy1_kol", kGuy1Bones, {{"kol", 7.0f}}, false);
    writePropSkeleton(folder, "05_admin_foto.skeleton", {"foto"});
  };
  return part;
}

}  // namespace loc1
}  // namespace kit
