// The material services on real materials, drawn by the GL render system.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "scripts/VirtualScript.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreImage.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>
#include <OgreViewport.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>

namespace {

// Scripts reach the services unqualified through the script base.
struct Svc : CVirtualScript {};

// Channels as whole numbers from 0 to 255, so expected colours can be written as bytes.
struct Rgb {
  int r, g, b;
};

// Reads back the window's current contents, so a frame has to be drawn first. x and y count from
// the top left and must lie inside the window, since a negative value would turn into a huge
// size_t.
Rgb pixel(int x, int y) {
  Ogre::Image image;
  image.create(Ogre::PF_BYTE_RGB, et::kWidth, et::kHeight);
  g_app.window->copyContentsToMemory(Ogre::Box(0, 0, et::kWidth, et::kHeight), image.getPixelBox());
  Ogre::ColourValue c = image.getColourAt(static_cast<size_t>(x), static_cast<size_t>(y), 0);
  // Adding 0.5 rounds to the nearest byte. A channel of 128 comes back as about 0.50196, and
  // 0.50196 x 255 may land just under 128, which plain truncation would make 127.
  return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
}

// The margin of 6 absorbs rounding in blending and in the frame buffer: half of 255 is 127.5,
// which may be stored as 127 or 128.
void expectNear(Rgb got, Rgb want, const char* what) {
  EXPECT_NEAR(got.r, want.r, 6) << what;
  EXPECT_NEAR(got.g, want.g, 6) << what;
  EXPECT_NEAR(got.b, want.b, 6) << what;
}

// Every texel has the same colour, so filtering and texture coordinates cannot change what is
// sampled, and png keeps the bytes exactly.
void writeSolidPng(const std::string& path, unsigned char r, unsigned char g, unsigned char b) {
  Ogre::Image image;
  image.create(Ogre::PF_BYTE_RGB, 4, 4);
  for (size_t y = 0; y < 4; ++y)
    for (size_t x = 0; x < 4; ++x) image.setColourAt(Ogre::ColourValue(r / 255.f, g / 255.f, b / 255.f), x, y, 0);
  image.save(path);
}

// The material, its technique 0, the pass and the unit must all exist, as nothing is checked on
// the way. The pass owns the result, so fetch it again after material() has rebuilt a material of
// that name.
Ogre::TextureUnitState* unit(const std::string& material, int pass, int index) {
  return Ogre::MaterialManager::getSingleton()
      .getByName(material)
      ->getTechnique(0)
      ->getPass(static_cast<unsigned short>(pass))
      ->getTextureUnitState(static_cast<unsigned short>(index));
}

// Manual value 2 of the unit's alpha operation, or -1 when it is not the services' form.
float alphaOf(Ogre::TextureUnitState* t) {
  // The form looked for is texture alpha times a fixed value. A new unit multiplies by the current
  // alpha instead of a manual one, so it gives -1, which the tests read as "not touched".
  const Ogre::LayerBlendModeEx& m = t->getAlphaBlendMode();
  if (m.operation != Ogre::LBX_MODULATE || m.source1 != Ogre::LBS_TEXTURE || m.source2 != Ogre::LBS_MANUAL)
    return -1;
  return m.alphaArg2;
}

// A mesh of `n` squares side by side (one sub-mesh each, materials m0 .. m(n-1)).
std::string stripMesh(const std::string& name, const std::vector<std::string>& materials) {
  // A mesh is reused by name alone, without comparing materials, so a different material list
  // needs a different name.
  if (Ogre::MeshManager::getSingleton().resourceExists(name)) return name;
  Ogre::ManualObject mo(name + " builder");
  // Centres the strip on x = 0 with squares 2 wide and 3 apart: three materials start at -3 and go
  // on to 0 and 3, and a single one sits at 0.
  float x = -1.5f * static_cast<float>(materials.size() - 1);
  for (const std::string& m : materials) {
    mo.begin(m, Ogre::RenderOperation::OT_TRIANGLE_LIST);
    mo.position(x - 1, -1, 0);
    mo.position(x + 1, -1, 0);
    mo.position(x + 1, 1, 0);
    mo.position(x - 1, 1, 0);
    // The corners run anticlockwise seen from +z, where the camera stands. In the other order
    // Ogre's default culling would drop the squares.
    mo.quad(0, 1, 2, 3);
    mo.end();
    x += 3;
  }
  // The mesh holds its own geometry, so it outlives the local builder and later calls find it by
  // name.
  mo.convertToMesh(name);
  return name;
}

// The folder, textures and resource location are set up once for the suite, while camera,
// background and objects are reset around each test. Materials and meshes outlast a test, which is
// why material() removes an old one first and mesh names must differ.
class Materials : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A static pointer to a folder of the whole program, so the resource location registered below
    // does not depend on the life of one fixture object.
    static kt::TempDir* dir = &kt::programDir("materials");
    et::startEngine(dir->path());
    const std::string tex = dir->file("tex");
    mkdir(tex.c_str(), 0755);
    writeSolidPng(tex + "/m_white.png", 255, 255, 255);
    writeSolidPng(tex + "/m_red.png", 255, 0, 0);
    writeSolidPng(tex + "/m_blue.png", 0, 0, 255);
    // The wood picture exists here as a jpg only, which lets the swap test get past the png step.
    kt::copyFile(std::string(KRO_DATA_DIR) + "/textures/00_wood.jpg", tex + "/m_wood.jpg");
    // A png and a jpg of one base name: the png wins.
    writeSolidPng(tex + "/m_both.png", 0, 255, 0);
    kt::copyFile(std::string(KRO_DATA_DIR) + "/textures/00_wood.jpg", tex + "/m_both.jpg");
    // Ogre lists a location's files when it is added, so the textures are written first.
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(tex, "FileSystem", "General");
  }

  void SetUp() override {
    // Undoes the camera move of the sub-entity test, so the tests do not depend on their order.
    g_app.camera->getParentSceneNode()->setPosition(0, 0, 10);
    // Over black, alpha blending leaves just texture colour times alpha, which makes the expected
    // pixels simple products.
    g_app.viewport->setBackgroundColour(Ogre::ColourValue::Black);
  }
  void TearDown() override { et::clearObjects(); }

  // An unlit, alpha-blended material showing `texture` on every unit of `passes` passes.
  static Ogre::MaterialPtr material(const std::string& name, int passes, int units, const std::string& texture) {
    Ogre::MaterialManager& mm = Ogre::MaterialManager::getSingleton();
    // Creating a name that exists raises an exception, and a reused material would carry over the
    // blend modes set earlier.
    if (mm.resourceExists(name, "General")) mm.remove(name, "General");
    Ogre::MaterialPtr m = mm.create(name, "General");
    Ogre::Technique* t = m->getTechnique(0);
    for (int p = 0; p < passes; ++p) {
      // A new material already has technique 0 with one pass, so passes are created from the
      // second on.
      Ogre::Pass* pass = p == 0 ? t->getPass(0) : t->createPass();
      // Without lighting the texture's colour reaches the screen unscaled.
      pass->setLightingEnabled(false);
      pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
      pass->setDepthWriteEnabled(false);
      for (int u = 0; u < units; ++u) pass->createTextureUnitState(texture);
    }
    return m;
  }

  // A square of the material filling the middle of the view.
  static void showSquare(const std::string& mat) {
    // The material name is part of the mesh name because stripMesh returns an existing mesh
    // without looking at its materials.
    const std::string mesh = stripMesh("square_" + mat, {mat});
    et::makeObject("square " + mat, mesh, Ogre::Vector3::ZERO);
  }
  static Rgb centre() {
    // Draws before reading, so a service call made just before shows in the pixel.
    et::frames(2, false);
    return pixel(et::kWidth / 2, et::kHeight / 2);
  }
};

// Checks the drawn result instead of the material's settings. The alpha steps also show that a
// value replaces the last one: if values were multiplied together, 1.0 after 0.0 would stay black.
TEST_F(Materials, AlphaAndColourOperationsShowOnScreen) {
  material("m_fade", 1, 1, "m_white.png");
  showSquare("m_fade");
  expectNear(centre(), {255, 255, 255}, "untouched");

  Svc::materialSetAlpha("m_fade", 0.5f);
  expectNear(centre(), {128, 128, 128}, "half alpha");
  Svc::materialSetAlpha("m_fade", 0.0f);
  expectNear(centre(), {0, 0, 0}, "alpha 0");
  Svc::materialSetAlpha("m_fade", 1.0f);
  expectNear(centre(), {255, 255, 255}, "alpha 1 shows the texture's own");

  // Expected colours work per channel from the start colour: modulate by 0.5 gives 255 x 0.5 =
  // 128, subtracting 0.5 from blue leaves 127, and adding 0.5 to a red of 0 gives 128.
  struct Case {
    int type;
    float r, g, b;
    Rgb start;  // texture
    Rgb want;
  };
  // Textures white (add leaves it white) and blue for add and subtract.
  const Case cases[] = {
      {1, 1.0f, 0.5f, 0.0f, {255, 255, 255}, {255, 128, 0}},  // modulate
      {2, 0.0f, 0.0f, 0.5f, {0, 0, 255}, {0, 0, 127}},        // subtract
      {0, 0.5f, 0.0f, 0.0f, {0, 0, 255}, {128, 0, 255}},      // add
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Removes the previous square, which would otherwise lie at the same place in the middle of
    // the view.
    et::clearObjects();
    const std::string name = "m_colour" + std::to_string(c.type);
    // The start colour picks the texture: any red means white, none means blue.
    material(name, 1, 1, c.start.r ? "m_white.png" : "m_blue.png");
    showSquare(name);
    expectNear(centre(), c.start, "texture");
    Svc::materialSetColour(name.c_str(), c.type, c.r, c.g, c.b);
    expectNear(centre(), c.want, "after the colour operation");
    // Type 3 changes nothing.
    Svc::materialSetColour(name.c_str(), 3, 0.2f, 0.2f, 0.2f);
    expectNear(centre(), c.want, "type 3");
  }

  // Missing material, pass and unit: nothing, no log.
  et::LogCapture log;
  // m_fade has one pass and one unit, so pass 4, pass 1 and unit 3 are all out of range. Scripts
  // may address such things freely, so the log must stay empty.
  Svc::materialSetAlpha("no such material", 0.5f);
  Svc::materialSetPassAlpha("m_fade", 4, 0.5f);
  Svc::materialSetPassColour("m_fade", 1, 1, 0, 0, 0);
  Svc::materialSetPassTextureScroll("m_fade", 0, 3, 0.5f, 0.5f);
  Svc::materialSetTextureScale(nullptr, 2, 2);
  EXPECT_EQ(log.text(), "");
}

// Covers how the calls choose units: pass -1 reaches every unit of every pass, while a given pass
// number changes unit 0 of that pass alone.
TEST_F(Materials, PassAlphaAndAllPassesAddressTheRightUnits) {
  material("m_two", 2, 2, "m_white.png");
  Svc::materialSetPassAlpha("m_two", -1, 0.25f);
  for (int p = 0; p < 2; ++p)
    for (int u = 0; u < 2; ++u) EXPECT_FLOAT_EQ(alphaOf(unit("m_two", p, u)), 0.25f) << p << u;

  // Rebuilt so that the -1 results below mean untouched by this call and not left over from the
  // one before.
  material("m_two", 2, 2, "m_white.png");
  Svc::materialSetPassAlpha("m_two", 1, 0.25f);
  EXPECT_FLOAT_EQ(alphaOf(unit("m_two", 1, 0)), 0.25f);
  EXPECT_FLOAT_EQ(alphaOf(unit("m_two", 0, 0)), -1);
  EXPECT_FLOAT_EQ(alphaOf(unit("m_two", 1, 1)), -1);

  // An alpha-blended pass gets the alpha; an additive pass is darkened instead; a pass
  // without units is skipped.
  Ogre::MaterialPtr m = material("m_mixed", 2, 1, "m_white.png");
  // Additive blending adds the colour without weighing it by alpha, so lowering alpha would not
  // fade this pass; its colour has to be scaled instead.
  m->getTechnique(0)->getPass(1)->setSceneBlending(Ogre::SBT_ADD);
  // This third pass gets no texture units, so a service that took unit 0 for granted would fail
  // here.
  m->getTechnique(0)->createPass();
  Svc::materialSetAlphaAllPasses("m_mixed", 0.4f);
  EXPECT_FLOAT_EQ(alphaOf(unit("m_mixed", 0, 0)), 0.4f);
  EXPECT_EQ(unit("m_mixed", 0, 0)->getColourBlendMode().operation, Ogre::LBX_MODULATE);
  EXPECT_EQ(unit("m_mixed", 0, 0)->getColourBlendMode().source2, Ogre::LBS_CURRENT);
  EXPECT_FLOAT_EQ(alphaOf(unit("m_mixed", 1, 0)), -1);
  // The manual colour is the fade value in all three channels: 0.4 dims the texture to 40 percent.
  const Ogre::LayerBlendModeEx& add = unit("m_mixed", 1, 0)->getColourBlendMode();
  EXPECT_EQ(add.operation, Ogre::LBX_MODULATE);
  EXPECT_EQ(add.source2, Ogre::LBS_MANUAL);
  EXPECT_EQ(add.colourArg2, Ogre::ColourValue(0.4f, 0.4f, 0.4f));

  // Pass comes before unit, and the U value before V. Both indices are the last valid ones of the
  // 2 x 2 material.
  Svc::materialSetPassTextureScroll("m_two", 1, 1, 0.25f, 0.5f);
  EXPECT_FLOAT_EQ(unit("m_two", 1, 1)->getTextureUScroll(), 0.25f);
  EXPECT_FLOAT_EQ(unit("m_two", 1, 1)->getTextureVScroll(), 0.5f);
  Svc::materialSetTextureScale("m_two", 2, 3);
  EXPECT_FLOAT_EQ(unit("m_two", 0, 0)->getTextureUScale(), 2);
  EXPECT_FLOAT_EQ(unit("m_two", 0, 0)->getTextureVScale(), 3);
}

// A name that is not found has the three characters after its full stop replaced, first by png
// and, if that is not found either, by jpg. The jpg name is set without a further check, and the
// name in the unit shows which step was taken.
TEST_F(Materials, TextureSwapFallsBackFromDdsToPngThenJpg) {
  material("m_swap", 1, 1, "m_white.png");
  showSquare("m_swap");
  expectNear(centre(), {255, 255, 255}, "before");

  Svc::materialSetTexturePassUnit("m_swap", 0, 0, "m_red.dds");
  EXPECT_EQ(unit("m_swap", 0, 0)->getTextureName(), "m_red.png");
  expectNear(centre(), {255, 0, 0}, "the png is drawn");

  // The last two rows fix the edges of the replacement: "ddsx" keeps its x, and without a full
  // stop the start of the name is overwritten, so "m_nodot" loses "m_n" and becomes "jpgodot".
  struct Case {
    const char* asked;
    const char* used;
  } cases[] = {
      {"m_both.dds", "m_both.png"},   // png before jpg
      {"m_wood.dds", "m_wood.jpg"},   // only the jpg
      {"m_blue.png", "m_blue.png"},   // held by the group: unchanged
      {"m_none.dds", "m_none.jpg"},   // under no name: jpg, still set
      {"m_wood.ddsx", "m_wood.jpgx"},  // the rest of a longer extension stays
      {"m_nodot", "jpgodot"},           // no full stop: the first three characters
  };
  for (const Case& c : cases) {
    Svc::materialSetTexturePassUnit("m_swap", 0, 0, c.asked);
    EXPECT_EQ(unit("m_swap", 0, 0)->getTextureName(), c.used) << c.asked;
  }

  // A name the texture manager knows is used even when no file has it.
  Ogre::TextureManager::getSingleton().createManual("m_made.dds", "General", Ogre::TEX_TYPE_2D, 4, 4, 0,
                                                    Ogre::PF_BYTE_RGBA);
  // The swap accepts a texture that exists only in the texture manager, whereas resourceExists
  // below answers 0 for the same name: the two ask different questions.
  Svc::materialSetTexturePassUnit("m_swap", 0, 0, "m_made.dds");
  EXPECT_EQ(unit("m_swap", 0, 0)->getTextureName(), "m_made.dds");

  EXPECT_EQ(Svc::resourceExists("m_wood.jpg"), 1);
  EXPECT_EQ(Svc::resourceExists("m_wood.png"), 0);
  EXPECT_EQ(Svc::resourceExists("m_made.dds"), 0);

  // Under -log every name used is appended to "load.log" in the working folder.
  ::unlink("load.log");
  // The flag is global, so it is on for these two calls alone. The file holds the names after the
  // fallback, not those asked for, and is removed beforehand because the service appends.
  g_app.log = true;
  Svc::materialSetTexturePassUnit("m_swap", 0, 0, "m_red.dds");
  Svc::materialSetTexturePassUnit("m_swap", 0, 0, "m_wood.dds");
  g_app.log = false;
  EXPECT_EQ(kt::readFile("load.log"), "m_red.png\nm_wood.jpg\n");

  et::LogCapture log;
  // A missing material and a material without techniques are each logged once, unlike a missing
  // pass or unit, which is passed over in silence.
  Svc::materialSetTexturePassUnit("m_absent", 0, 0, "m_red.png");
  EXPECT_EQ(log.count("CVirtualScript::materialSetTexturePassUnit(): mMaterial [m_absent] is empty"), 1)
      << log.text();
  Ogre::MaterialPtr bare = Ogre::MaterialManager::getSingleton().create("m_bare", "General");
  bare->removeAllTechniques();
  Svc::materialSetTexturePassUnit("m_bare", 0, 0, "m_red.png");
  EXPECT_EQ(log.count("WARNING: can't get technique 0 from material m_bare"), 1) << log.text();
  const size_t before = log.text().size();
  Svc::materialSetTexturePassUnit("m_swap", 1, 0, "m_red.png");
  Svc::materialSetTexturePassUnit("m_swap", 0, 1, "m_red.png");
  EXPECT_EQ(log.text().size(), before);
  // Still the texture of the last successful swap, so the refused calls changed nothing.
  EXPECT_EQ(unit("m_swap", 0, 0)->getTextureName(), "m_wood.jpg");
}

// The first and third squares share a material, so hiding by material name must affect two
// sub-entities at once, while setMaterial picks one by index.
TEST_F(Materials, SubEntityVisibilityAndMaterials) {
  material("m_a", 1, 1, "m_red.png");
  material("m_b", 1, 1, "m_blue.png");
  material("m_c", 1, 1, "m_white.png");
  // The distance has to agree with the 12 in px below, which turns world positions into pixels.
  g_app.camera->getParentSceneNode()->setPosition(0, 0, 12);
  CGameObject* o = et::makeObject("strip", stripMesh("strip3", {"m_a", "m_b", "m_a"}), Ogre::Vector3::ZERO);
  Ogre::Entity* e = o->entity;
  ASSERT_EQ(e->getNumSubEntities(), 3u);

  auto px = [](int sub) {
    // The squares sit at x = -3, 0, 3 at depth 12.
    const float perUnit = (et::kHeight / 2.0f) / (12.0f * std::tan(g_app.camera->getFOVy().valueRadians() / 2));
    return pixel(static_cast<int>(et::kWidth / 2 + (sub - 1) * 3 * perUnit), et::kHeight / 2);
  };
  et::frames(2, false);
  expectNear(px(0), {255, 0, 0}, "left");
  expectNear(px(1), {0, 0, 255}, "middle");

  Svc::submeshSetVisible(o->handle, "m_a", 0);
  EXPECT_FALSE(e->getSubEntity(0)->isVisible());
  EXPECT_TRUE(e->getSubEntity(1)->isVisible());
  EXPECT_FALSE(e->getSubEntity(2)->isVisible());
  et::frames(2, false);
  expectNear(px(0), {0, 0, 0}, "left hidden");
  expectNear(px(1), {0, 0, 255}, "middle stays");
  Svc::submeshSetVisible(o->handle, "m_", 1);  // names match exactly
  EXPECT_FALSE(e->getSubEntity(0)->isVisible());
  Svc::submeshSetVisible(o->handle, "m_a", 1);
  EXPECT_TRUE(e->getSubEntity(2)->isVisible());

  Svc::setMaterial(o->handle, 1, "m_c");
  EXPECT_EQ(e->getSubEntity(1)->getMaterialName(), "m_c");
  EXPECT_EQ(e->getSubEntity(0)->getMaterialName(), "m_a");
  et::frames(2, false);
  expectNear(px(1), {255, 255, 255}, "middle white");
  // Index -1 gives the material to all sub-entities.
  Svc::setMaterial(o->handle, -1, "m_b");
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(e->getSubEntity(i)->getMaterialName(), "m_b");

  et::LogCapture log;
  // Three sub-entities have indices 0 to 2, so 3 is the first one refused. The messages are
  // matched literally, so rewording a log text in the service breaks these counts.
  Svc::setMaterial(o->handle, 3, "m_c");
  EXPECT_EQ(log.count("ERROR: setMaterial(): Can not get subentity 3 in node strip"), 1) << log.text();
  Svc::setMaterial(0, 0, "m_c");
  EXPECT_EQ(log.count("ERROR: setMaterial(): There is no object(0x0) or no node(0x0)"), 1) << log.text();
  // An empty mesh name gives an object without an entity. Far to the side, it tests a different
  // refusal from handle 0, which finds no object at all.
  CGameObject* bare = et::makeObject("bare", "", Ogre::Vector3(50, 0, 0));
  Svc::setMaterial(bare->handle, -1, "m_c");
  EXPECT_EQ(log.count("ERROR: CVirtualScript::setMaterial(): There is not entity on bare (material: m_c)"), 1)
      << log.text();
  Svc::submeshSetVisible(bare->handle, "m_a", 0);
  EXPECT_EQ(log.count("ERRROR: submeshSetVisible(): There is not entity on bare"), 1) << log.text();
  const size_t before = log.text().size();
  // Here handle 0 is ignored without a message, whereas setMaterial logs it.
  Svc::submeshSetVisible(0, "m_a", 0);
  EXPECT_EQ(log.text().size(), before);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(e->getSubEntity(i)->getMaterialName(), "m_b");
}

}  // namespace
