// What the scenarios of the five locations hide and show, by name: one table of cases
// (location, "game_progress", restoring or not), each location loaded afresh twice, its
// game interface running the scenario at its creation: once with every object of the
// location's fixture scene visible before and once with every one hidden (by an object of
// the test's own scene, created before the interface), and the objects it left hidden (and
// shown) compared with the location's lists. Real Ogre
// with the GL render system in a real X window; every object the lists name is a box of
// the fixture.
#include "GameRunner.h"
#include "ScenarioLists.h"
#include "ScenarioRecords.h"
#include "SceneXml.h"
#include "TestSupport.h"
#include "objects/GameObject.h"
#include "scripts/CodeScript.h"
#include "scripts/ScriptRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using tb::lists::Names;
namespace L = tb::lists;

// One list that a run hides or shows, in the order of the run.
struct Change {
  bool show;
  const Names* names;
};
Change hides(const Names& n) { return {false, &n}; }
Change shows(const Names& n) { return {true, &n}; }

struct Case {
  int loc, progress, restore;
  std::vector<Change> changes;
};

const char* sceneOf(int loc) {
  static const char* const files[] = {"01_scenario_objects.scene", "02_scenario.scene", "03_scenario.scene",
                                      "04_scenario.scene", "05_scenario.scene"};
  return files[loc - 1];
}

// The test's scene, which the start scene includes after the five locations' scenes: its
// loader objects' creations come before those of the start scene's own nodes, the game
// interface's among them.
const char* const kBeforeInterfaceScene = "scenvis_before_interface.scene";

// test_scene_visibility.sc: at its creation, every object of the scene files that its
// parameter "scenes" lists (",") made visible or hidden as its parameter "show" says.
class Script_test_scene_visibility : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;
  static constexpr const char* kTraceHeader = "tests/testbed/ginterface/ScenarioVisibilityTest.cpp";

  void ON_CREATE() override {
    CGameObject* self = getObjectByHandle(owner);
    if (!self) return;
    const bool show = self->parameters["show"] == "1";
    std::string scenes = self->parameters["scenes"];
    for (size_t from = 0; from <= scenes.size();) {
      size_t to = scenes.find(',', from);
      if (to == std::string::npos) to = scenes.size();
      if (to > from) tb::setSceneVisible(scenes.substr(from, to - from), show);
      from = to + 1;
    }
  }
};
const ScriptRow kRows[] = {{"test_scene_visibility.sc", makeScript<Script_test_scene_visibility>}};
[[maybe_unused]] const bool g_registered = (registerScripts(kRows), true);

// Writes the test's scene so that the next load of the location starts with every object
// of `scene` visible or hidden.
void writeBeforeInterfaceScene(const std::string& scene, bool visible) {
  sx::Scene file("Every object of " + scene + (visible ? " shown" : " hidden") + " before the game interface.");
  file.node("test_scene_visibility", "test_scene_visibility.sc")
      .params({{"scenes", scene}, {"show", visible ? "1" : "0"}});
  kt::writeFile(kBeforeInterfaceScene, file.text());
}

// The location loaded afresh as a new game or a restore, every object of its scene
// visible or hidden when its game interface is created and runs the scenario.
void loadLocation(const Case& c, bool visible) {
  writeBeforeInterfaceScene(sceneOf(c.loc), visible);
  ASSERT_TRUE(tb::recreateLocation(c.loc, c.progress, c.restore));
}

// The scene's objects that the changes leave visible (or hidden), every one visible or
// hidden before.
Names expected(const std::vector<std::string>& scene, const std::vector<Change>& changes, bool startVisible,
               bool visible) {
  std::set<std::string> shown;
  if (startVisible) shown.insert(scene.begin(), scene.end());
  for (const Change& c : changes)
    for (const std::string& name : *c.names) {
      if (c.show)
        shown.insert(name);
      else
        shown.erase(name);
    }
  Names out;
  for (const std::string& name : scene)
    if (shown.count(name) == static_cast<size_t>(visible)) out.push_back(name);
  return out;
}

// The names in one list and not the other: "+name" for a name only `got` has, "-name" for
// one only `want` has; empty when they agree.
std::string differences(Names got, Names want) {
  std::sort(got.begin(), got.end());
  std::sort(want.begin(), want.end());
  Names only;
  std::set_difference(got.begin(), got.end(), want.begin(), want.end(), std::back_inserter(only));
  std::string out;
  for (const std::string& n : only) out += " +" + n;
  only.clear();
  std::set_difference(want.begin(), want.end(), got.begin(), got.end(), std::back_inserter(only));
  for (const std::string& n : only) out += " -" + n;
  return out;
}

class ScenarioVisibility : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("scenvis");
    // At the start the test's scene holds no object.
    kt::writeFile(s_dir->path() + "/" + kBeforeInterfaceScene, sx::Scene().text());
    // No "cur_loc" here: the set-up object would set it again at every creation of the
    // scene, and the cases choose the location themselves.
    tb::GameRunner::start(s_dir->path(), {{"opt.game_state", "100"}}, "",
                          {sceneOf(1), sceneOf(2), sceneOf(3), sceneOf(4), sceneOf(5), kBeforeInterfaceScene});
    tb::GameRunner::frames(5);
  }
  static kt::TempDir* s_dir;
};
kt::TempDir* ScenarioVisibility::s_dir = nullptr;

TEST_F(ScenarioVisibility, ANewGameHidesAndShowsTheListedObjectsAndARestoreOnlyWhatItHidesAlways) {
  const Case cases[] = {
      // Outside every chapter only the list before the chapter.
      {1, 30, 0, {hides(L::kLoc1Hidden)}},
      {1, 0, 0, {hides(L::kLoc1Hidden), shows(L::kLoc1Chapter1Shown)}},
      {1, 22, 0, {hides(L::kLoc1Hidden), shows(L::kLoc1Chapter2Shown)}},
      {1, 43, 0, {hides(L::kLoc1Hidden), shows(L::kLoc1Chapter3Shown)}},
      {1, 0, 1, {}},
      {1, 22, 1, {}},
      {1, 43, 1, {}},
      {2, 0, 0, {hides(L::kLoc2Hidden)}},
      {2, 25, 0, {hides(L::kLoc2Hidden), shows(L::kLoc2Chapter1Shown)}},
      {2, 25, 1, {}},
      {2, 80, 0, {hides(L::kLoc2Hidden), hides(L::kLoc2Chapter2Hidden), shows(L::kLoc2Chapter2Shown)}},
      {2, 82, 1, {hides(L::kLoc2Chapter2Hidden)}},
      {3, 0, 0, {hides(L::kLoc3Hidden)}},
      {3, 60, 1, {}},
      {4, 0, 0, {hides(L::kLoc4Hidden)}},
      {4, 40, 0, {hides(L::kLoc4Hidden)}},
      {4, 45, 0, {hides(L::kLoc4Hidden), shows(L::kLoc4Chapter2Shown)}},
      {4, 82, 0, {hides(L::kLoc4Hidden), shows(L::kLoc4Chapter3Shown)}},
      {4, 41, 1, {}},
      {4, 52, 1, {}},
      {4, 82, 1, {}},
      {5, 0, 0, {hides(L::kLoc5Hidden)}},
      {5, 60, 0, {hides(L::kLoc5Hidden), shows(L::kLoc5FirstShown), shows(L::kLoc5SecondShown)}},
      {5, 76, 1, {}},
  };
  for (const Case& c : cases) {
    const std::string at = "location " + std::to_string(c.loc) + ", progress " + std::to_string(c.progress) +
                           ", restoring " + std::to_string(c.restore);
    const char* scene = sceneOf(c.loc);
    const std::vector<std::string> names = tb::sceneNodeNames(scene);
    // The fixture has every object the lists name.
    for (const Change& ch : c.changes)
      for (const std::string& name : *ch.names)
        ASSERT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " is not in " << scene;

    loadLocation(c, true);
    EXPECT_EQ(differences(tb::sceneObjects(scene, false), expected(names, c.changes, true, false)), "")
        << "hidden, from all visible: " << at;
    loadLocation(c, false);
    EXPECT_EQ(differences(tb::sceneObjects(scene, true), expected(names, c.changes, false, true)), "")
        << "shown, from all hidden: " << at;
  }
}

}  // namespace
