// The movable elements and the environment as the loader builds them, on an engine root
// without render system: attribute defaults and the words that are not listed.
#include "LoaderFixture.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreMesh.h>
#include <OgreSubEntity.h>

#include <cmath>

namespace {

using lt::SceneTest;

// Each test here writes a small scene, has the fixture's loader read it, and then checks what
// ended up in sceneManager, the game objects and the log.
class Movables : public SceneTest {
 protected:
  // The base SetUp must run first. The box mesh is copied before useResourceFolder() is called, so
  // the folder already holds it at that point.
  void SetUp() override {
    SceneTest::SetUp();
    kt::copyFile(std::string(KRO_DATA_DIR) + "/meshes/00_box.mesh", res.file("00_box.mesh"));
    useResourceFolder();
  }
  // Pastes the two fragments into a complete scene, environment first, and loads it. Nothing is
  // escaped, so callers must pass well-formed XML; an empty fragment leaves its section empty.
  // Each call uses the same file name.
  void loadNodes(const std::string& nodes, const std::string& environment = "") {
    write("m.scene", "<scene formatVersion='0.2.0'><environment>" + environment + "</environment><nodes>" + nodes +
                         "</nodes></scene>");
    load("m.scene");
  }
};

TEST_F(Movables, EntitiesTakeTheNodesNameAndMeshAndReportASecondEntity) {
  // No extension is added: the node's name is the mesh's file name.
  loadNodes("<node name='00_box.mesh'><entity/></node>"
            "<node name='twice'><entity name='first' meshFile='00_box.mesh'/>"
            "<entity name='second' meshFile='00_box.mesh'/></node>"
            "<node name='plain'><entity meshFile='00_box.mesh' selectable='false'/></node>"
            "<node name='picked'><entity meshFile='00_box.mesh' selectable='true' castShadow='true'/></node>");
  // An assertion rather than an expectation, because getEntity on the next line throws for an
  // unknown name.
  ASSERT_TRUE(sceneManager->hasEntity("00_box.mesh"));
  EXPECT_EQ(sceneManager->getEntity("00_box.mesh")->getMesh()->getName(), "00_box.mesh");
  // The first entity is registered under its node's name although its name attribute says 'first'.
  // The second one therefore collides with it, even though the two name attributes differ.
  EXPECT_TRUE(sceneManager->hasEntity("twice"));
  EXPECT_TRUE(log.has("dsi::ERROR->'00_box.mesh' failed to load"));
  EXPECT_TRUE(log.has("dsi::ERROR->entity 'second' failed to load, check the .scene"));
  // The cause follows in place of the engine's description: the mesh loaded, the name is taken.
  EXPECT_TRUE(
      log.has("dsi::ERROR->'00_box.mesh' is fine: entity 'second' takes its node's name, and node 'twice' "
              "has an entity of that name already"));
  EXPECT_FALSE(objectOf("plain")->clickable);
  EXPECT_TRUE(objectOf("picked")->clickable);
  // A scene query in Ogre finds an object when its query flags share a bit with the query's mask,
  // so the value 1 makes this entity visible to a mask of 1.
  EXPECT_EQ(sceneManager->getEntity("picked")->getQueryFlags(), 1u);
  EXPECT_TRUE(sceneManager->getEntity("picked")->getCastShadows());
  // This node gives no castShadow. Ogre's movable objects cast shadows by default, so the loader
  // has to switch them off itself for this to hold.
  EXPECT_FALSE(sceneManager->getEntity("plain")->getCastShadows());
  EXPECT_EQ(objectOf("picked")->entity, sceneManager->getEntity("picked"));
}

TEST_F(Movables, CamerasAndLights) {
  loadNodes("<node name='c1'><camera name='cam_fov' fov='40' projectionType='perspective'>"
            "<clipping near='0' far='900'/></camera></node>"
            "<node name='c2'><camera name='cam_ortho'/></node>"
            "<node name='l1'><light name='odd' type='strobe'/></node>"
            "<node name='l2'><light name='spot' type='targetSpot' visible='false' castShadows='true'>"
            "<lightRange inner='20' outer='40' falloff='2'/><colourDiffuse r='1' g='0' b='0'/></light></node>"
            "<node name='l3'><light name='sun' type='directional'><normal x='0' y='0' z='-1'/></light></node>");
  Ogre::Camera* fov = sceneManager->getCamera("cam_fov");
  // A fov of 40 in the scene arrives as 42 degrees on the camera. Adding 2 and scaling by 1.05
  // would both give that, so this check fixes the result for 40 but not the formula. The tolerance
  // covers the conversion to radians and back.
  EXPECT_NEAR(fov->getFOVy().valueDegrees(), 42.0f, 1e-3f);
  EXPECT_EQ(fov->getProjectionType(), Ogre::PT_PERSPECTIVE);
  EXPECT_FLOAT_EQ(fov->getFarClipDistance(), 900.0f);
  // Ogre rejects a near distance of zero, so near='0' must leave the engine's default in place.
  // The expected value comes from a temporary camera without a scene manager instead of a number
  // written here.
  EXPECT_FLOAT_EQ(fov->getNearClipDistance(), Ogre::Camera("probe", nullptr).getNearClipDistance());
  // Without projectionType the loader chooses orthographic, the opposite of the default of a new
  // Ogre camera.
  EXPECT_EQ(sceneManager->getCamera("cam_ortho")->getProjectionType(), Ogre::PT_ORTHOGRAPHIC);

  // An unlisted type, here 'strobe', still creates the light, as a point light.
  EXPECT_EQ(sceneManager->getLight("odd")->getType(), Ogre::Light::LT_POINT);
  Ogre::Light* spot = sceneManager->getLight("spot");
  EXPECT_EQ(spot->getType(), Ogre::Light::LT_SPOTLIGHT);
  EXPECT_FALSE(spot->getVisible());
  EXPECT_TRUE(spot->getCastShadows());
  EXPECT_NEAR(spot->getSpotlightOuterAngle().valueDegrees(), 40.0f, 1e-3f);
  EXPECT_FLOAT_EQ(spot->getSpotlightFalloff(), 2.0f);
  // The scene gives no alpha; it comes out as 1.
  EXPECT_EQ(spot->getDiffuseColour(), Ogre::ColourValue(1, 0, 0, 1));
  EXPECT_EQ(sceneManager->getLight("sun")->getType(), Ogre::Light::LT_DIRECTIONAL);
  EXPECT_EQ(sceneManager->getLight("sun")->getDirection(), Ogre::Vector3(0, 0, -1));
}

TEST_F(Movables, BillboardSetsOriginsSizesAndTypes) {
  loadNodes("<node name='b1'><billboardSet name='odd_origin' origin='middle' width='30' height='20'>"
            "<billboard width='5'/><billboard width='6' height='7'><rotation qx='0' qy='0' qz='0' qw='45'/></billboard>"
            "<sprite/></billboardSet></node>"
            "<node name='b2'><billboardSet name='bottom' origin='bottomCenter' show='false'/></node>"
            "<node name='b3'><billboardSet name='odd_type' type='fan'/></node>");
  Ogre::BillboardSet* set = sceneManager->getBillboardSet("odd_origin");
  // 'middle' is not a listed origin word, so the set falls back to the centre and is still built
  // and attached.
  EXPECT_EQ(set->getBillboardOrigin(), Ogre::BBO_CENTER);
  // Two of the three children count, as 'sprite' is skipped. The assertion also guards the indexed
  // getBillboard calls below.
  ASSERT_EQ(set->getNumBillboards(), 2);
  // A width alone is not enough: the first billboard keeps the set's 30 by 20, while the second
  // gives both values and gets its own 6 by 7.
  EXPECT_FALSE(set->getBillboard(0)->hasOwnDimensions());
  EXPECT_TRUE(set->getBillboard(1)->hasOwnDimensions());
  EXPECT_FLOAT_EQ(set->getBillboard(1)->getOwnHeight(), 7.0f);
  // With qx, qy and qz at zero, qw='45' comes out as a turn of 45 degrees, so it is not treated as
  // a quaternion component.
  EXPECT_NEAR(set->getBillboard(1)->getRotation().valueDegrees(), 45.0f, 1e-3f);
  EXPECT_TRUE(log.has("dsi::WARNING->Unknown XMLNode of type 'sprite' encountered while reading billboardSet childs, "
                      "will skip this node..."));
  EXPECT_TRUE(set->isAttached());
  EXPECT_EQ(sceneManager->getBillboardSet("bottom")->getBillboardOrigin(), Ogre::BBO_BOTTOM_CENTER);
  EXPECT_FALSE(sceneManager->getBillboardSet("bottom")->getVisible());
  EXPECT_TRUE(log.has("dsi::WARNING->unknown billboardSet type 'fan' will skip..."));
  // After an unknown type the set still exists in the scene manager, or this lookup would throw,
  // but it hangs on no node.
  EXPECT_FALSE(sceneManager->getBillboardSet("odd_type")->isAttached());
}

// Each of the nine words a scene may give names its own origin, the corner or edge of the
// billboard that sits on its position; a word in another case is no origin.
TEST_F(Movables, EveryBillboardOriginWordGivesItsOwnOrigin) {
  const struct {
    const char* word;
    Ogre::BillboardOrigin origin;
  } cases[] = {
      {"topLeft", Ogre::BBO_TOP_LEFT},
      {"topCenter", Ogre::BBO_TOP_CENTER},
      {"topRight", Ogre::BBO_TOP_RIGHT},
      {"centerLeft", Ogre::BBO_CENTER_LEFT},
      {"center", Ogre::BBO_CENTER},
      {"centerRight", Ogre::BBO_CENTER_RIGHT},
      {"bottomLeft", Ogre::BBO_BOTTOM_LEFT},
      {"bottomCenter", Ogre::BBO_BOTTOM_CENTER},
      {"bottomRight", Ogre::BBO_BOTTOM_RIGHT},
      {"TopLeft", Ogre::BBO_CENTER},
  };
  std::string nodes;
  // All ten sets go into one scene, so the word is built into the node and set names to keep them
  // unique. 'topLeft' and 'TopLeft' stay apart because names are case-sensitive.
  for (const auto& c : cases)
    nodes += std::string("<node name='n_") + c.word + "'><billboardSet name='o_" + c.word + "' origin='" + c.word +
             "'><billboard/></billboardSet></node>";
  loadNodes(nodes);
  for (const auto& c : cases)
    EXPECT_EQ(sceneManager->getBillboardSet(std::string("o_") + c.word)->getBillboardOrigin(), c.origin) << c.word;
}

TEST_F(Movables, EnvironmentAmbientSkiesAndFog) {
  // The order of the cases matters, since fog carries over from one load to the next: the last
  // case expects the linear fog from 1 to 2 set just before it. A null warning means that the log
  // is not checked. For 'misty' the mode falls back to none, yet the distances 5 and 9 are still
  // stored.
  struct Case {
    const char* environment;
    Ogre::FogMode mode;
    float density, start, end;
    bool plane, box;
    const char* warning;
  } cases[] = {
      // Each file changes only what it gives: the fog of the case before stays without a fog element.
      {"<fog/>", Ogre::FOG_NONE, 0, 0, 0, false, false, nullptr},
      {"<fog mode='exp2' expDensity='0.25'><colourDiffuse r='0' g='1' b='0'/></fog>", Ogre::FOG_EXP2, 0.25f, 0, 0,
       false, false, nullptr},
      {"<fog mode='misty' linearStart='5' linearEnd='9'/>", Ogre::FOG_NONE, 0, 5, 9, false, false,
       "dsi::WARNING->invalid fog mode attribute : 'misty', skipped !!!"},
      {"<skyPlane/><skyBox/><fog/>", Ogre::FOG_NONE, 0, 0, 0, true, false, nullptr},
      {"<skyBox material='no_such_sky'/><fog/>", Ogre::FOG_NONE, 0, 0, 0, false, false,
       "dsi::ERROR->something went wrong while seting skyBox :("},
      {"<fog mode='linear' linearStart='1' linearEnd='2'/>", Ogre::FOG_LINEAR, 0, 1, 2, false, false, nullptr},
      {"", Ogre::FOG_LINEAR, 0, 1, 2, false, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.environment);
    // Cleared so that a warning from an earlier case cannot satisfy the check of this one.
    log.clear();
    loadNodes("", std::string("<colourAmbient r='0.5' g='0.25' b='0'/>") + c.environment);
    EXPECT_EQ(sceneManager->getAmbientLight(), Ogre::ColourValue(0.5f, 0.25f, 0, 1));
    EXPECT_EQ(sceneManager->getFogMode(), c.mode);
    EXPECT_FLOAT_EQ(sceneManager->getFogDensity(), c.density);
    EXPECT_FLOAT_EQ(sceneManager->getFogStart(), c.start);
    EXPECT_FLOAT_EQ(sceneManager->getFogEnd(), c.end);
    EXPECT_EQ(sceneManager->isSkyPlaneEnabled(), c.plane);
    EXPECT_EQ(sceneManager->isSkyBoxEnabled(), c.box);
    if (c.warning) {
      EXPECT_TRUE(log.has(c.warning));
    }
    // All cases share one scene manager, so the skies are switched off by hand; otherwise the
    // plane enabled by the fourth case could still be on in the fifth, which expects none. When
    // disabling, Ogre does not use the plane and material arguments. Fog is deliberately not
    // reset, because the last case depends on it.
    sceneManager->setSkyPlane(false, Ogre::Plane(), "");
    sceneManager->setSkyBox(false, "");
  }
}

}  // namespace
