// Location 5's fixture on the game folder: every object that the location's scripts and its
// scenario name is a node of the location's scene files, and a new game of the chapter (story
// step 60, the scenario hiding its 103 objects and showing its two sets) starts without a
// missing object. Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "Loc1Menu.h"
#include "Loc5Replays.h"
#include "LocNames.h"
#include "LocStart.h"
#include "SceneXml.h"
#include "TestSupport.h"
#include "probes/ReadOut.h"
#include "services/ObjectServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using Runner = tb::GameRunner;

const std::string kFolder = std::string(KRO_BINARY_DIR) + "/loc1";

// The object names that a source names whole: "05_RR_..." and the persons and the hero's
// double of the location, but not those given to the variable services (the game variables
// of the location share the prefix), the numbered patterns, files or materials.
std::vector<std::string> objectNamesIn(const std::string& path, const std::set<std::string>& notObjects) {
  const std::string text = kt::readFile(path);
  static const std::regex name("\"((05_[0-9][0-9]_|05_az_)[a-z0-9_]+|07_psych|03_mom|01_guy1)\"");
  std::vector<std::string> names;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), name); it != std::sregex_iterator(); ++it) {
    const size_t at = static_cast<size_t>(it->position(0));
    const std::string before = text.substr(at >= 12 ? at - 12 : 0, at >= 12 ? 12 : at);
    if (before.find("Var") != std::string::npos || notObjects.count((*it)[1])) continue;
    names.push_back((*it)[1]);
  }
  return names;
}

// The game variables and looks of the location that its sources name like objects: kept in
// the tables' rows beside the variable services, or pictures of a material.
const std::set<std::string> kNotObjects = {"05_01_box", "05_01_box_clicked", "05_05_engine_go", "05_06_engine_go"};

TEST(Loc5Fixture, EveryObjectTheScriptsAndTheScenarioNameIsInTheScenes) {
  const std::set<std::string> nodes = tb::sceneNodeNames(kFolder, 5);
  ASSERT_FALSE(nodes.empty());
  std::vector<std::string> wanted;
  const std::string src = std::string(KRO_SOURCE_DIR) + "/source/sc-hdr";
  for (const auto& e : std::filesystem::directory_iterator(src)) {
    const std::string file = e.path().filename().string();
    if (file.rfind("05_", 0) == 0 && e.path().extension() == ".cpp")
      for (const std::string& n : objectNamesIn(e.path().string(), kNotObjects)) wanted.push_back(n);
  }
  for (const char* table : {"tables/ScenarioLoc5.cpp", "tables/ItemReveals.cpp", "tables/RoomEntry.cpp"})
    for (const std::string& n : objectNamesIn(src + "/" + table, kNotObjects)) wanted.push_back(n);
  EXPECT_GT(wanted.size(), 150u);
  EXPECT_EQ(tb::missingObjects(nodes, wanted), std::vector<std::string>{});
}

// A player meets only engine zones that name an engine: the zones without one (an index past
// the engines, none at all) are the engine zone's test fixture, not the played location's.
TEST(Loc5Fixture, EveryEngineZoneOfThePlayedLocationNamesAnEngine) {
  std::vector<std::string> engineZones, namingNone;
  for (const auto& e : std::filesystem::directory_iterator(kFolder)) {
    const std::string file = e.path().filename().string();
    if (file.rfind("05_", 0) != 0 || e.path().extension() != ".scene") continue;
    sx::Scene scene;
    ASSERT_TRUE(scene.parse(kt::readFile(e.path().string()))) << file;
    for (pugi::xml_node n : scene.nodes().children("node")) {
      if (std::string(n.attribute("script").value()) != "05_az_engine.sc") continue;
      engineZones.push_back(n.attribute("name").value());
      const int index = n.child("params").find_child_by_attribute("param", "name", "engine_index").attribute("value").as_int();
      if (index < 1 || index > 5) namingNone.push_back(engineZones.back());
    }
  }
  EXPECT_EQ(engineZones.size(), 5u);
  EXPECT_EQ(namingNone, std::vector<std::string>{});
}

// The name check tells what a list names and the scenes lack.
TEST(Loc5Fixture, TheNameCheckTellsTheMissingNamesInOrder) {
  EXPECT_EQ(tb::missingObjects({"a", "b"}, {"c", "a", "d", "b"}), (std::vector<std::string>{"c", "d"}));
  EXPECT_EQ(tb::missingObjects({"a"}, {"a"}), std::vector<std::string>{});
}

TEST(Loc5Fixture, ANewGameOfTheChapterFindsEveryObject) {
  kt::TempDir dir("loc5_fixture");
  tb::readyProfile(dir.path());
  std::map<std::string, std::string> vars = tb::locStartVars(5, 1, 60, "100");
  vars["opt.load_from_save"] = "0";
  vars["var.name"] = tb::kReadyProfileName;
  Runner::startOn("loc1", dir.path(), vars);
  // The loader's window waits for a click; the scenario has run by then.
  Runner::frames(50);
  const std::string log = Runner::log();
  ASSERT_NE(readout::playThreads(), nullptr) << "no game interface script in the location";
  EXPECT_EQ(log.find("Exception in script"), std::string::npos);
  EXPECT_EQ(tb::chapterProblems(log, loc5::kExpectedLookups), "");
  // The pieces shown again alone, their zones hidden; the zones the scenario hides alone;
  // the coins, which it leaves as they are.
  const std::vector<std::pair<const char*, bool>> shown = {{"05_02_psybook_01", true},  {"05_02_az_psybook_01", false},
                                                           {"05_09_disk_01", true},     {"05_09_az_disk_01", false},
                                                           {"05_05_az_card_03", false}, {"05_05_az_card_01", true},
                                                           {"05_03_az_coin_01", true},  {"05_04_engine_n_01", false}};
  for (const auto& [name, visible] : shown) {
    ASSERT_NE(Runner::handle(name), 0) << name;
    EXPECT_EQ(ObjectServices::isObjVisible(Runner::handle(name)) != 0, visible) << name;
  }
}

}  // namespace
