// "Data" archives and case-insensitive folders declared in resources.cfg, serving a
// real engine in a real window: meshes, materials and textures rendered on screen, and
// the real game binary reading an archive under -log.
#include "ArchiveFixtures.h"
#include "TestSupport.h"

#include "app/GameApp.h"
#include "archive/DataArchive.h"
#include "archive/FolderArchive.h"

#include <OgreArchiveManager.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreImage.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>
#include <OgreViewport.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>

using namespace std::chrono_literals;
using at::Item;

namespace {

constexpr int kW = 320;
constexpr int kH = 240;

struct Rgb {
  int r, g, b;
};
// The three channels of each colour lie far apart, so a picture with red and blue swapped would
// fail the comparison in near().
const Rgb kRed{200, 30, 60};
const Rgb kGreen{20, 180, 90};

// Remembers the order in which the engine parses scripts.
class ScriptOrder : public Ogre::ResourceGroupListener {
 public:
  // The flag left untouched here would make the engine skip the script if it were set to true.
  void scriptParseStarted(const Ogre::String& name, bool&) override { names.push_back(name); }
  void scriptParseEnded(const Ogre::String&, bool) override {}
  void resourceGroupScriptingStarted(const Ogre::String&, size_t) override {}
  void resourceGroupScriptingEnded(const Ogre::String&) override {}
  void resourceGroupLoadStarted(const Ogre::String&, size_t) override {}
  void resourceLoadStarted(const Ogre::ResourcePtr&) override {}
  void resourceLoadEnded() override {}
  void worldGeometryStageStarted(const Ogre::String&) override {}
  void worldGeometryStageEnded() override {}
  void resourceGroupLoadEnded(const Ogre::String&) override {}
  std::vector<std::string> names;
};

// Returns a whole PNG file as bytes, 8 by 8 pixels of one colour, so that it can go into an
// archive or a folder alike. With a single colour, filtering and the exact sample point do not
// affect the result.
std::string pngOf(Rgb c) {
  Ogre::Image img;
  img.create(Ogre::PF_BYTE_RGB, 8, 8);
  Ogre::uchar* p = img.getData();
  for (int i = 0; i < 64; ++i) {
    p[i * 3] = static_cast<Ogre::uchar>(c.r);
    p[i * 3 + 1] = static_cast<Ogre::uchar>(c.g);
    p[i * 3 + 2] = static_cast<Ogre::uchar>(c.b);
  }
  return img.encode("png")->getAsString();
}

// A unit quad facing +z with the given material, as the bytes of a .mesh file.
std::string quadMesh(const std::string& material, const std::string& scratch) {
  Ogre::SceneManager* sm = Ogre::Root::getSingleton().createSceneManager(Ogre::ST_GENERIC, "mesh maker");
  Ogre::ManualObject* mo = sm->createManualObject("quad maker");
  mo->begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST);
  const float v[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (const auto& p : v) {
    mo->position(p[0], p[1], 0);
    // Maps positions from -1..1 to 0..1 and turns v over, because v runs downwards in the image:
    // the lower left corner (-1, -1) gets (0, 1), the upper right (1, 1) gets (1, 0).
    mo->textureCoord((p[0] + 1) / 2, (1 - p[1]) / 2);
  }
  // Both triangles run anticlockwise as seen from +z; the engine's default culling would hide them
  // from the camera if they ran the other way.
  mo->triangle(0, 1, 2);
  mo->triangle(0, 2, 3);
  mo->end();
  Ogre::MeshPtr mesh = mo->convertToMesh("made quad");
  // The mesh names its material only when the material exists; the real one comes
  // from the archive's scripts later.
  Ogre::MaterialManager::getSingleton().create(material, "General");
  mesh->getSubMesh(0)->setMaterialName(material);
  Ogre::MeshSerializer().exportMesh(mesh.get(), scratch);
  // The mesh must go because the next call uses the name "made quad" again, and the placeholder
  // material because a script is to define that name later. Left in place, it would also let the
  // checks for the material pass without any script being read.
  Ogre::MeshManager::getSingleton().remove(mesh);
  Ogre::MaterialManager::getSingleton().remove(material, "General");
  Ogre::Root::getSingleton().destroySceneManager(sm);
  return kt::readFile(scratch);
}

Rgb pixel(const std::vector<Ogre::uchar>& shot, int x, int y) {
  // Four bytes a pixel, rows from the top: x 87, y 120 starts at (120 * 320 + 87) * 4 = 153948.
  // The fourth byte, alpha, is ignored.
  const Ogre::uchar* p = &shot[(static_cast<size_t>(y) * kW + x) * 4];
  return {p[0], p[1], p[2]};
}

// Rendering may round a channel a little, so each may be off by up to 7.
bool near(Rgb a, Rgb b) { return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8; }

std::string str(Rgb c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

TEST(ArchiveRender, ArchiveAndOddlyNamedFolderServeTheEngineInAWindow) {
  kt::TempDir dir("render");
  CDataArchiveFactory factory;  // outlives the root, as in the game
  kt::writeMinimalConfig(dir.path());
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // The names that follow, "plugins.cfg" and "resources.cfg", are relative, so the working folder
  // has to change before the root is made. The old folder is kept to return to at the end.
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  // Made before the root, so that the log is caught from the engine's start and the catcher is
  // still there when the root goes.
  at::LogCatcher log;
  std::unique_ptr<Ogre::Root> rootOwner(new Ogre::Root("plugins.cfg", "", ""));
  Ogre::Root* root = rootOwner.get();
  root->setRenderSystem(root->getAvailableRenderers().front());
  root->initialise(false);
  Ogre::RenderWindow* window = root->createRenderWindow("archive test", kW, kH, false);
  // The factory has to be known before resources.cfg is read, since the engine looks up the type
  // "Data" when the location is added.
  Ogre::ArchiveManager::getSingleton().addArchiveFactory(&factory);
  useNoCaseResources();

  // The archive, made byte by byte; the base material is last in its directory.
  const std::string mesh = quadMesh("Archive/Red", dir.file("scratch.mesh"));
  // The second call overwrites the scratch file; the first mesh is already held in memory by then.
  const std::string looseMesh = quadMesh("Loose/Green", dir.file("scratch.mesh"));
  kt::makeDirs(dir.file("packs"));
  // The entries cover all three ways of storing, and their names mix upper and lower case. ZZ
  // comes first and 00_BASE last, so reading in directory order would not put the base material in
  // front.
  kt::writeFile(dir.file("packs/archive.dat"),
                at::buildArchive({
                    {"ZZ.material", "material Archive/Zz\n{\n}\n", Item::Raw},
                    {"Quad.MESH", mesh, Item::Packed},
                    {"Red.PNG", pngOf(kRed), Item::RawSizeZero},
                    {"Box.Material",
                     "material Archive/Red\n{\n technique\n {\n  pass\n  {\n   lighting off\n   texture_unit\n"
                     "   {\n    texture RED.png\n   }\n  }\n }\n}\n",
                     Item::Packed},
                    {"00_BASE.MATERIAL", "material Archive/Base\n{\n}\n", Item::Raw},
                }));
  // A folder whose names differ in case from those that ask for them.
  kt::makeDirs(dir.file("loose/FOLDER/textures"));
  kt::makeDirs(dir.file("loose/FOLDER/Meshes"));
  // The material below asks for this file as TEXTURES\green.PNG: the case of both parts differs
  // and the separator is a backslash.
  kt::writeFile(dir.file("loose/FOLDER/textures/Green.Png"), pngOf(kGreen));
  kt::writeFile(dir.file("loose/FOLDER/Meshes/LooseQuad.MESH"), looseMesh);
  kt::writeFile(dir.file("loose/FOLDER/Green.MATERIAL"),
                "material Loose/Green\n{\n technique\n {\n  pass\n  {\n   lighting off\n   texture_unit\n"
                "   {\n    texture TEXTURES\\green.PNG\n   }\n  }\n }\n}\n");
  // Neither location is spelt as on disk: PACKS\Archive.DAT has to find packs/archive.dat, and
  // Loose\folder has to find loose/FOLDER.
  kt::writeFile(dir.file("resources.cfg"), "[General]\nData=PACKS\\Archive.DAT\nFileSystem=Loose\\folder\n");

  ScriptOrder order;
  Ogre::ResourceGroupManager& rgm = Ogre::ResourceGroupManager::getSingleton();
  // Scripts are parsed during initialiseAllResourceGroups, so the listener has to be in place
  // before that call. It is a local object and is taken out again right after.
  rgm.addResourceGroupListener(&order);
  EXPECT_TRUE(addResourceLocations("resources.cfg"));
  rgm.initialiseAllResourceGroups();
  rgm.removeResourceGroupListener(&order);

  std::vector<std::string> materials;
  for (const std::string& n : order.names) {
    if (n.find(".material") != std::string::npos) materials.push_back(n);
  }
  // Stops the test before front() is called on what could be an empty list. The archive alone
  // holds three material scripts.
  ASSERT_GE(materials.size(), 3u);
  EXPECT_EQ(materials.front(), "00_base.material") << "the base material is parsed first";
  EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists("Archive/Red"));
  EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists("Loose/Green"));
  EXPECT_TRUE(resourceExistsNoCase("General", "QUAD.mesh"));
  // Here the group is left to the lookup to find, and the path has a backslash and the wrong case.
  EXPECT_TRUE(resourceExistsNoCase(Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME,
                                   "meshes\\loosequad.mesh"));
  EXPECT_FALSE(resourceExistsNoCase("General", "meshes\\nothing.mesh"));

  Ogre::SceneManager* sm = root->createSceneManager(Ogre::ST_GENERIC, "archive scene");
  Ogre::Camera* cam = sm->createCamera("cam");
  Ogre::SceneNode* camNode = sm->getRootSceneNode()->createChildSceneNode();
  camNode->attachObject(cam);
  camNode->setPosition(0, 0, 6);
  cam->setNearClipDistance(0.1f);
  cam->setAspectRatio(float(kW) / kH);
  Ogre::Viewport* vp = window->addViewport(cam);
  vp->setBackgroundColour(Ogre::ColourValue::Black);
  // The entities also ask by names in the wrong case, so it is the engine's own loading that has
  // to find the files, not just resourceExistsNoCase.
  Ogre::Entity* fromArchive = sm->createEntity("from archive", "qUAD.Mesh");
  Ogre::Entity* fromFolder = sm->createEntity("from folder", "MESHES\\loosequad.mesh");
  sm->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(-1.5f, 0, 0))->attachObject(fromArchive);
  sm->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(1.5f, 0, 0))->attachObject(fromFolder);
  for (int i = 0; i < 3; ++i) root->renderOneFrame();
  EXPECT_EQ(fromArchive->getSubEntity(0)->getMaterialName(), "Archive/Red");
  EXPECT_EQ(fromFolder->getSubEntity(0)->getMaterialName(), "Loose/Green");

  std::vector<Ogre::uchar> shot(static_cast<size_t>(kW) * kH * 4);
  window->copyContentsToMemory(Ogre::Box(0, 0, kW, kH), Ogre::PixelBox(kW, kH, 1, Ogre::PF_BYTE_RGBA, shot.data()));
  // With the default 45 degree vertical view, a camera 6 units away sees 6 * tan(22.5°) = 2.49
  // units above the centre, which is 120 pixels or about 48 a unit. The quads' centres at 1.5
  // units to either side therefore lie some 73 pixels from the middle.
  const Rgb left = pixel(shot, kW / 2 - 73, kH / 2), right = pixel(shot, kW / 2 + 73, kH / 2);
  EXPECT_TRUE(near(left, kRed)) << "archive mesh with archive texture: " << str(left);
  EXPECT_TRUE(near(right, kGreen)) << "folder mesh with folder texture: " << str(right);
  // Near the top edge in the middle column there is only background: the quads reach about 48
  // pixels above the centre and leave a gap between them. This shows that the colours come from
  // the quads and do not fill the window.
  EXPECT_TRUE(near(pixel(shot, kW / 2, 5), Rgb{0, 0, 0}));
  EXPECT_EQ(log.text().find("ERROR"), std::string::npos) << log.text();

  // The root goes while the factory still exists, as its archives belong to that factory. Only
  // after that must the count of open archive streams be back at zero; one that is still held
  // would show here.
  sm->destroyAllEntities();
  rootOwner.reset();
  EXPECT_EQ(CDataArchiveStream::openCount(), 0);
  // Later tests in this process would otherwise run with the temporary folder as their working
  // folder.
  ASSERT_EQ(chdir(cwd), 0);
}

// The real program: set-up registers the archive types, a "Data" location is read at
// start, and -log lists every entry it opens in "load.log".
TEST(ArchiveGame, GameReadsArchiveAndWritesLoadLogUnderLogSwitch) {
  kt::TempDir dir("game");
  kt::writeMinimalConfig(dir.path());
  kt::makeDirs(dir.file("Data"));
  kt::writeFile(dir.file("Data/pack.dat"),
                at::buildArchive({
                    {"Second.material", "material Game/Second\n{\n}\n", Item::Packed},
                    {"00_Base.Material", "material Game/Base\n{\n}\n", Item::Raw},
                }));
  // The game, too, has to find Data/pack.dat under a name in the wrong case.
  kt::writeFile(dir.file("resources.cfg"), "[General]\nData=data\\PACK.dat\n");
  std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), {"-log"}));
  unsigned long win = kt::waitForWindow(*game, "Ashgrove Vessiks", 30s);
  ASSERT_NE(win, 0u) << kt::readFile(dir.file("stderr.txt"));
  kt::closeWindow(win);
  // The exit status and the complete logs are there only once the process has ended.
  ASSERT_TRUE(game->wait(30s));
  EXPECT_EQ(game->exitCode(), 0);
  // One line for each entry opened, in lower case and in the order of parsing: the base material
  // leads although it is second in the directory. The exact comparison also rules out an entry
  // listed twice.
  EXPECT_EQ(kt::readFile(dir.file("load.log")), "00_base.material\nsecond.material\n");
  std::string gameLog = kt::readFile(dir.file("game.log"));
  EXPECT_NE(gameLog.find("Use file stream"), std::string::npos);
  EXPECT_NE(gameLog.find("Parsing script 00_base.material"), std::string::npos);
}

}  // namespace
