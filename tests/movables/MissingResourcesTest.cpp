// Scenes that name resources the data lacks, in the real game: each missing mesh, skeleton,
// material, sky material or particle template is logged (by the loader, or by the engine where
// it reports the fault itself), the element is left out or drawn with the engine's default
// material, and the load and the game go on.
#include <gtest/gtest.h>

#include "TestSupport.h"

#include <string>

using namespace std::chrono_literals;

namespace {


// Every element names something that does not exist, except the last node, which shows
// that the load went on to the end.
const char* const kScene =
    "<scene formatVersion='0.2.0'><environment>"
    "<skyBox material='no_such_sky'/>"
    "</environment><nodes>"
    "<node name='cam'><position x='0' y='-500' z='0'/><rotation qx='0.707107' qy='0' qz='0' qw='0.707107'/>"
    "<camera name='cam' projectionType='perspective'/></node>"
    "<node name='no_mesh'><entity name='no_mesh_e' meshFile='no_such.mesh'/></node>"
    "<node name='no_entity_material'><entity meshFile='00_box.mesh' material='no_entity_material'/></node>"
    "<node name='mesh_material_missing'><entity meshFile='00_badmat.mesh'/></node>"
    "<node name='no_template'><particleSystem name='no_template_ps' templateName='no_such_template'/></node>"
    "<node name='template_material_missing'>"
    "<particleSystem name='bad_template_ps' templateName='00_bad_material'/></node>"
    "<node name='no_system_material'>"
    "<particleSystem name='no_material_ps' templateName='00_fire' material='no_system_material'/></node>"
    "<node name='no_billboard_material'><billboardSet name='no_material_bbs' material='no_billboard_material'>"
    "<billboard/></billboardSet></node>"
    "<node name='no_rect_material'><rect2d name='no_material_rect' material='no_rect_material' x='0' y='0' sx='0.2' sy='0.2'/></node>"
    "<node name='no_trail_material'><entity meshFile='00_chest.mesh'/>"
    "<ribbonTrail name='no_material_trail' material='no_trail_material'/></node>"
    "<node name='skeleton_missing' type='T_ANIM_OBJ'><entity meshFile='00_badskel.mesh'/></node>"
    "<node name='last'><entity meshFile='00_box.mesh'/></node>"
    "</nodes></scene>";

// A template whose material no script defines.
const char* const kParticles =
    "particle_system 00_bad_material\n{\n    material no_such_particle_material\n    quota 10\n"
    "    emitter Point\n    {\n        emission_rate 10\n        time_to_live 1\n    }\n}\n";

class MissingResources : public ::testing::Test {
 protected:
  void TearDown() override {
    if (HasFailure()) kt::printGameOutput(dir.path());
  }
  kt::TempDir dir{"missing"};
};

TEST_F(MissingResources, AreLoggedAndTheLoadAndTheGameGoOn) {
  kt::writeFile(dir.file("start.scene"), kScene);
  kt::writeFile(dir.file("extra/00_bad.particle"), kParticles);
  // A mesh whose submesh names a material that does not exist (same length as the original).
  std::string mesh = kt::readFile(std::string(KRO_DATA_DIR) + "/meshes/00_quad.mesh");
  const size_t at = mesh.find("00_white");
  ASSERT_NE(at, std::string::npos);
  mesh.replace(at, 8, "zz_white");
  kt::writeFile(dir.file("extra/00_badmat.mesh"), mesh);
  // A mesh whose skeleton file does not exist.
  mesh = kt::readFile(std::string(KRO_DATA_DIR) + "/meshes/00_chest.mesh");
  const size_t skeleton = mesh.find("00_chest.skeleton");
  ASSERT_NE(skeleton, std::string::npos);
  mesh.replace(skeleton, 17, "zz_chest.skeleton");
  kt::writeFile(dir.file("extra/00_badskel.mesh"), mesh);
  kt::writeFile(dir.file("resources.cfg"),
                kt::readFile(std::string(KRO_DATA_DIR) + "/resources.cfg") + "FileSystem=" + dir.file("extra") + "\n");
  kt::writeMinimalConfig(dir.path());

  // Frames are drawn with what was left: materials that are resolved only when drawing do not end
  // the game. A recorded press on an object that is never under the pointer is tried again in
  // each following frame until the player gives up: the log counts those frames.
  kt::writeFile(dir.file("game.env"), "//ENGINE EVENT PLAYER FILE\n00000100 mouse 00 prs 0.5 0.5 no_template\n");
  const std::string log =
      kt::runGameUntilLogged(dir.path(), {"-log", "-play"}, "Event player gives up placing the pointer on no_template", 1);
  ASSERT_FALSE(HasFailure()) << log;
  const char* const expected[] = {
      "dsi::ERROR->something went wrong while seting skyBox :(",
      "dsi::ERROR->'no_such.mesh' failed to load",
      "dsi::ERROR->entity 'no_mesh_e' failed to load, check the .scene",
      "Can't assign material 'no_entity_material' to SubEntity of 'no_entity_material'",
      "Can't assign material 'zz_white' to SubMesh of '00_badmat.mesh'",
      "dsi::ERROR->'no_template_ps' failed to load",
      "dsi::WARNING->particle system 'bad_template_ps': material 'no_such_particle_material' of template "
      "'00_bad_material' is defined by no material script",
      "dsi::ERROR->material 'no_system_material' of particle system 'no_material_ps' not found, the template's "
      "material stays",
      "dsi::WARNING->material 'no_billboard_material' failed to load, billboardSet 'no_material_bbs'",
      "dsi::ERROR->material 'no_rect_material' of rect2d 'no_material_rect' not found",
      "Can't assign material no_trail_material to BillboardChain no_material_trail",
      "Unable to load skeleton 'zz_chest.skeleton' for Mesh '00_badskel.mesh'",
      "ERROR: animatable object 'skeleton_missing' has no skeleton!",
  };
  for (const char* line : expected) EXPECT_NE(log.find(line), std::string::npos) << line;
  EXPECT_NE(log.find("Mesh: Loading 00_box.mesh"), std::string::npos);
  EXPECT_EQ(log.find("An exception has occured"), std::string::npos);
}

}  // namespace
