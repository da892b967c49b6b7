// Location 1's fixture: the rooms of the scene scripts. Room 20 with the car of the ride
// and its two ride animations; room 25 with the candelabrum, its candles and their
// materials, the backdrop and the city picture, and the camera's path; room 27 with the
// photograph; room 28 with the stake; room 31's cameras and backdrop cards. Besides the rows:
// the stub start scenes of locations 2 and 4 that the rides load. Room 25's scene script
// and the candelabrum's particle systems stand in the start scene (loc1/Voices.cpp).
#include "Kit.h"
#include "loc1/Parts.h"

namespace kit {
namespace loc1 {

namespace {

// A backdrop card of room 31 that the room entry shows with the camera.
Row card(const char* name, float x) {
  return {
      name, In::Static, 31, "", "00_box.mesh", nullptr, nullptr, "", box(roomX(31) + x, 420, 100, 0.5f, 0.05f, 0.5f)};
}

// A small box of room 25 with a material of its own (the candles' flames and lights).
Row candlePart(const char* name, float x, const char* material) {
  return {name, In::Dyn, 25, "", "00_box.mesh", material, nullptr, "", box(roomX(25) + x, 200, 80, 0.1f, 0.1f, 0.1f)};
}

std::string material(const std::string& name) {
  return "material " + name +
         "\n{\n    technique\n    {\n        pass\n        {\n            lighting off\n"
         "            texture_unit\n            {\n                texture 00_white.png\n            }\n"
         "        }\n    }\n}\n\n";
}

void writeFiles(const std::string& folder) {
  // The car: one bone, its own skeleton and the two rides lent by files of the same bones.
  const std::vector<std::string> car = {"01_20_moveobj1_bone"};
  writeBoneRig(folder, "01_20_moveobj1", car, {}, true);
  writeBoneRig(folder, "01_20_moveobj1_01", car, {{"01", 2.0f}}, false);
  writeBoneRig(folder, "01_20_moveobj1_04", car, {{"04", 3.0f}}, false);
  // The candelabrum with a bone for each candle; the director with his hand and a mouth
  // ("rot") bone, and his animations.
  writeBoneRig(folder, "01_25_sveca", {"00_sveca_bone_01", "00_sveca_bone_02", "00_sveca_bone_03", "00_sveca_bone_04"},
               {}, true);
  const std::vector<std::string> director = {"09_director_Bip01", "09_director_Bip01_L_Hand", "09_director_rot_01"};
  writeBoneRig(folder, "09_director", director, {}, true);
  writeBoneRig(
      folder, "09_director_sv", director,
      {{"sv_static", 2.0f}, {"sv_walk", 1.0f}, {"sv_zadul", 1.5f}, {"sv_zadul_rot", 1.0f}, {"sv_static_rot", 1.0f}},
      false);
  writeCamRigPath(folder, "01_25_anim_cam_go.skeleton", "go", 3.0f);
  // The photograph of room 31's dialog.
  writeBoneRig(folder, "01_31_foto", {"01_31_foto_bone"}, {}, true);
  writeBoneRig(folder, "01_31_foto_go", {"01_31_foto_bone"}, {{"go", 1.0f}}, false);

  std::string m;
  for (const char* name : {"01_25_sfire1", "01_25_sfire2", "01_25_sfire3", "01_25_biglight", "01_25_biglight2",
                           "01_25_biglight3", "01_25_bk2", "01_25_zoreduva_rari"})
    m += material(name);
  writeText(folder + "/01_25_scene.material", m);
}

}  // namespace

Part partScenes() {
  const float x20 = roomX(20), x25 = roomX(25);
  Part p;
  p.rows = {
      // Room 20: the ride.
      {"01_20_bk", In::Dyn, 20, "", nullptr, nullptr, "01_20_bk.sc", "", kAt0},
      {"01_20_moveobj1", In::Dyn, 20, "", "01_20_moveobj1.mesh", nullptr, nullptr, "", at(x20 - 60, 250, 0)},
      {"04_31_moveobj1", In::Dyn, 20, "", "00_box.mesh", nullptr, nullptr, "",
       box(x20 + 60, 250, 20, 0.5f, 0.3f, 0.2f)},
      // Room 25: the director's candles.
      roomCamera("01_25_Camera01", 25),
      {"01_25_bk2", In::Static, 25, "", "00_plane.mesh", "01_25_bk2", nullptr, "", box(x25, 400, 100, 3, 1, 2)},
      {"01_25_zoreduva_rari", In::Static, 25, "", "00_plane.mesh", "01_25_zoreduva_rari", nullptr, "",
       box(x25 + 150, 390, 150, 1, 1, 1)},
      {"01_25_sveca", In::Dyn, 25, "", "01_25_sveca.mesh", nullptr, nullptr, "", at(x25, 200, 60)},
      candlePart("01_25_sfire1", -20, "01_25_sfire1"),
      candlePart("01_25_sfire2", 0, "01_25_sfire2"),
      candlePart("01_25_sfire3", 20, "01_25_sfire3"),
      candlePart("01_25_sfire1_ps", -20, nullptr),
      candlePart("01_25_sfire2_ps", 0, nullptr),
      candlePart("01_25_sfire3_ps", 20, nullptr),
      candlePart("01_25_biglight", -20, "01_25_biglight"),
      candlePart("01_25_biglight2", 0, "01_25_biglight2"),
      candlePart("01_25_biglight3", 20, "01_25_biglight3"),
      // Room 27: the photograph.
      roomCamera("01_27_Camera01", 27),
      {"01_27_base", In::Dyn, 27, "", nullptr, nullptr, "01_27_base.sc", "", kAt0},
      {"01_27_photo", In::Dyn, 27, "", "00_box.mesh", nullptr, nullptr, "", at(roomX(27), 200, 60)},
      // Room 28: the stake.
      roomCamera("01_28_Camera01", 28),
      {"01_28_kol", In::Dyn, 28, "", "00_box.mesh", nullptr, "01_28_kol.sc", "",
       box(roomX(28), 200, 40, 0.05f, 0.05f, 0.5f)},
      // Room 31: the photo dialog's cameras.
      roomCamera("01_31_Camera01", 31),
      roomCamera("01_31_Camera03", 31),
      card("01_31_rectdlg1", -150),
      card("01_31_svet1", -90),
      card("01_31_rectdlg2", -30),
      card("01_31_svet2", 30),
      card("01_31_rectbkfoto", 90),
      card("01_31_foto_svet", 150),
  };
  p.files = writeFiles;
  return p;
}

}  // namespace loc1
}  // namespace kit
