/*
 * Checks option storage, game variables, profile files, script values and visibility records
 * through the static OptionServices calls, comparing them with the global g_app.options behind
 * them. One fixture gives each test a fresh option store and its own data directory, so a test can
 * tell a value held in memory from one written to disk. The other builds one engine for its whole
 * suite and empties the scene and the variables after each test. Visibility travels from entity to
 * variable on saving and back on loading.
 */
#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "services/OptionServices.h"

#include "TestSupport.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreEntity.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <gtest/gtest.h>

using S = OptionServices;

namespace {

class OptionServicesTest : public ::testing::Test {
 protected:
  // g_app outlives each test, so its store is replaced here; otherwise options and variables set
  // by one test would show up in the next.
  void SetUp() override {
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    g_app.options = COptions();
    g_app.options["opt_name"].text = "svc";
    g_app.options.setDefaults();
  }
  // Reads the file back from disk, so a check on it sees what was really written and not the store
  // in memory.
  std::string ini() { return kt::readFile(g_app.options.getFullName("options.ini", false)); }
  kt::TempDir dir{"optsvc"};
};

TEST_F(OptionServicesTest, IntegerOptionsAndTheFullScreenSwitch) {
  EXPECT_EQ(S::getOptionI("Full Screen"), 0);  // "Yes" reads as 0
  // Starts at a value that neither switch state yields, so an untouched output would be noticed.
  int out = -5;
  S::loadOptionI("Full Screen", out);
  EXPECT_EQ(out, 1);
  S::saveOptionI("Full Screen", 5);
  EXPECT_EQ(g_app.options["Full Screen"].text, "Yes");
  S::saveOptionI("Full Screen", 0);
  EXPECT_EQ(g_app.options["Full Screen"].text, "No");
  S::loadOptionI("Full Screen", out);
  EXPECT_EQ(out, 0);
  // saveOptionI wrote the persisted key at once.
  EXPECT_NE(ini().find("Full Screen=No"), std::string::npos) << ini();
}

TEST_F(OptionServicesTest, SetOptionNeverWritesTheFile) {
  S::setOptionI("SoundVolume", 33);
  EXPECT_EQ(S::getOptionI("SoundVolume"), 33);
  // The persist flag only marks the key as one to be written; the write itself waits for
  // saveOptionI below.
  EXPECT_EQ(g_app.options["SoundVolume"].persist, 1);
  EXPECT_EQ(ini().find("SoundVolume"), std::string::npos);
  S::saveOptionI("SoundVolume", 44);
  EXPECT_NE(ini().find("SoundVolume=44"), std::string::npos) << ini();
}

TEST_F(OptionServicesTest, RunTimeOptionsAreNeverPersisted) {
  S::saveOptionI("game_state", 100);
  EXPECT_EQ(S::getOptionI("game_state"), 100);
  EXPECT_EQ(g_app.options["game_state"].persist, 0);
  EXPECT_EQ(ini().find("game_state"), std::string::npos);
}

TEST_F(OptionServicesTest, MissingKeys) {
  size_t before = g_app.options.options.size();
  EXPECT_EQ(S::getOptionI("nope"), 0);
  EXPECT_EQ(g_app.options.options.size(), before);  // not created
  int out = 9;
  S::loadOptionI("nope", out);
  EXPECT_EQ(out, 0);
  // Asked before the operator[] below, so the entry can only have come from loadOptionI.
  EXPECT_TRUE(g_app.options.has("nope"));
  EXPECT_EQ(g_app.options["nope"].text, "");
}

TEST_F(OptionServicesTest, GameVariables) {
  S::setVarI("a", -12);
  EXPECT_EQ(g_app.options.vars["a"], "-12");
  EXPECT_EQ(S::getVarI("a"), -12);
  S::setVar("b", "7 dwarves");
  // The leading number counts and the rest of the text is ignored: "7 dwarves" gives 7.
  EXPECT_EQ(S::getVarI("b"), 7);
  std::string out = "keep";
  // The return value tells a missing variable from a stored one, which getVarI cannot: it gives 0
  // for both "missing" and a stored "0".
  EXPECT_EQ(S::getVar("missing", out), 0);
  EXPECT_EQ(out, "keep");
  EXPECT_EQ(S::getVar("b", out), 1);
  EXPECT_EQ(out, "7 dwarves");
  EXPECT_EQ(S::getVarI("missing"), 0);
}

TEST_F(OptionServicesTest, Profiles) {
  VarMap profile{{"name", "Ada"}, {"x", "1"}};
  ASSERT_TRUE(g_app.options.writeSaveFile("save_01.sav", profile));
  // Despite the name, 1 means the profile reads well, 0 that there is no such file, and -1 that
  // its content cannot be read.
  EXPECT_EQ(S::isUserCorrupted("save_01.sav"), 1);
  EXPECT_EQ(S::isUserCorrupted("save_02.sav"), 0);
  std::string name = "unchanged";
  EXPECT_EQ(S::getUserName("save_02.sav", name), 0);
  EXPECT_EQ(name, "unchanged");
  EXPECT_EQ(S::getUserName("save_01.sav", name), 1);
  EXPECT_EQ(name, "Ada");
  S::renameUser("save_01.sav", "Grace");
  EXPECT_EQ(S::getUserName("save_01.sav", name), 1);
  EXPECT_EQ(name, "Grace");
  // A later run starts from a fresh option store and reads the profile back.
  S::setVarI("game_progress", 21);
  ASSERT_TRUE(g_app.options.writeSaveFile("save_04.sav", g_app.options.vars));
  COptions later;
  // Same name as in SetUp, so both stores resolve save files alike.
  later["opt_name"].text = "svc";
  VarMap restored;
  ASSERT_EQ(later.loadSaveFile("save_04.sav", restored), 1);
  EXPECT_EQ(restored, g_app.options.vars);
  // Written around writeSaveFile, so the content is not in the save format.
  kt::writeFile(g_app.options.getFullName("save_03.sav", false), "garbage");
  EXPECT_EQ(S::isUserCorrupted("save_03.sav"), -1);
  S::deleteUserFile("save_01.sav");
  EXPECT_EQ(S::isUserCorrupted("save_01.sav"), 0);
}

// Visibility records over a real scene graph (an engine root without a render system,
// software buffers for the meshes).
class VisibilityTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Ogre allows one LogManager, and Root would create its own if none existed. The last argument
    // suppresses file output, so no vis.log appears.
    if (!Ogre::LogManager::getSingletonPtr()) {
      auto* lm = new Ogre::LogManager();
      lm->createLog("vis.log", true, false, true);
    }
    root = new Ogre::Root("", "", "");
    // A render system normally supplies this manager; it must exist before createPlane allocates
    // vertex and index buffers.
    buffers = new Ogre::DefaultHardwareBufferManager();
    // Root normally does this when the first window is created; without a window the default
    // materials must be set up by hand.
    Ogre::MaterialManager::getSingleton().initialise();
    sm = root->createSceneManager();
    g_app.sceneMgr = sm;
    Ogre::MeshManager::getSingleton().createPlane("plane", "General", Ogre::Plane(Ogre::Vector3::UNIT_Z, 0), 1, 1);
  }
  // The order matters: entities go first, then Root with its mesh manager, and the buffer manager
  // last, because the plane mesh still holds buffers until Root is gone.
  static void TearDownTestSuite() {
    sm->clearScene();
    g_app.sceneMgr = nullptr;
    delete root;
    delete buffers;
  }
  // Builds an object on a new child node, so the parent argument shapes the tree that the services
  // walk. Names must be unique within the scene manager until clearScene frees them.
  CGameObject* make(Ogre::SceneNode* parent, const std::string& name, const std::string& scene, bool entity = true) {
    auto* o = new CGameObject();
    Ogre::SceneNode* n = parent->createChildSceneNode(name);
    o->setNode(n);
    o->sceneFile = scene;
    if (entity) {
      o->entity = sm->createEntity(name + "_e", "plane");
      n->attachObject(o->entity);
    }
    return o;
  }
  void TearDown() override {
    sm->clearScene();
    // Records left here would be found by a later test that expects none.
    g_app.options.vars.clear();
  }
  static Ogre::Root* root;
  static Ogre::DefaultHardwareBufferManager* buffers;
  static Ogre::SceneManager* sm;
};
Ogre::Root* VisibilityTest::root = nullptr;
Ogre::DefaultHardwareBufferManager* VisibilityTest::buffers = nullptr;
Ogre::SceneManager* VisibilityTest::sm = nullptr;

TEST_F(VisibilityTest, SavesAndRestoresDynamicObjectsOnly) {
  Ogre::SceneNode* r = sm->getRootSceneNode();
  // The scene file name decides what is recorded: "01_01_dyn.scene" and "01_01_az.scene" count as
  // dynamic, "01_01.scene" as static.
  CGameObject* door = make(r, "01_01_door", "01_01_dyn.scene");
  CGameObject* knob = make(door->node, "01_01_knob", "01_01_az.scene");
  CGameObject* wall = make(r, "01_01_wall", "01_01.scene");
  CGameObject* under = make(wall->node, "01_01_picture", "01_01_dyn2.scene");
  knob->entity->setVisible(false);

  OptionServices::saveVisibility(r);
  auto& v = g_app.options.vars;
  EXPECT_EQ(v["01_01_door@visible"], "1");
  EXPECT_EQ(v["01_01_knob@visible"], "0");
  EXPECT_EQ(v.count("01_01_wall@visible"), 0u);
  // Below a static node nothing is recorded, even a dynamic object.
  EXPECT_EQ(v.count("01_01_picture@visible"), 0u);

  // Each state is turned against what was saved: door 1 is hidden and must return, knob 0 is shown
  // and must vanish. The picture has no record, so it stays hidden.
  door->entity->setVisible(false);
  knob->entity->setVisible(true);
  under->entity->setVisible(false);
  OptionServices::loadVisibility(r);
  EXPECT_TRUE(door->entity->getVisible());
  EXPECT_FALSE(knob->entity->getVisible());
  EXPECT_FALSE(under->entity->getVisible());
}

TEST_F(VisibilityTest, MissingRecordKeepsCurrentVisibility) {
  Ogre::SceneNode* r = sm->getRootSceneNode();
  CGameObject* a = make(r, "02_a", "02_dyn.scene");
  // Hidden, because a load that fell back to visible would go unnoticed on a visible entity.
  a->entity->setVisible(false);
  OptionServices::loadVisibility(r);
  EXPECT_FALSE(a->entity->getVisible());
}

TEST_F(OptionServicesTest, ScriptValuesByAnyNumberAreNeitherVariablesNorSaved) {
  // Numbers far apart and negative ones are values of their own; unset ones read 0.
  for (int id : {0, 7, 4000, -3, 1 << 30}) EXPECT_EQ(S::getScriptValue(id), 0) << id;
  S::setScriptValue(7, 2);
  S::incScriptValue(7);
  // Counting up a value never set starts from 0, hence 1 below.
  S::incScriptValue(1 << 30);
  S::setScriptValue(-3, -9);
  EXPECT_EQ(S::getScriptValue(7), 3);
  EXPECT_EQ(S::getScriptValue(1 << 30), 1);
  EXPECT_EQ(S::getScriptValue(-3), -9);
  EXPECT_EQ(S::getScriptValue(8), 0);
  // The option store, which the saved game is written from, knows none of them.
  EXPECT_EQ(S::getVarI("7"), 0);
  std::string text;
  // Stronger than the getVarI check, whose 0 could also be a stored value.
  EXPECT_FALSE(g_app.options.getVar("7", text));
  EXPECT_FALSE(g_app.options.has("7"));
}

}  // namespace
