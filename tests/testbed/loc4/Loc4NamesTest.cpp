// Every name that location 4's scenario table and scripts look up is an object of the game
// folder's location 4: the table's names (the hidden and shown lists with their zones, the
// objects its tasks notify, the pick tasks' zones, and the zones the item shower shows for
// the location's items) among the node names of the location's scene files; and the game,
// started on the location at each chapter's story steps as a new game, made to enter every
// room by each camera of it through the camera manager, logs no lookup of a missing object
// but the tutorial's of location 1. Real Ogre with the GL render system in a real X window.
#include "ChapterReplays.h"
#include "GameRunner.h"
#include "LocStart.h"
#include "TestSupport.h"
#include "ginterface/ScenarioRecords.h"
#include "probes/ReadOut.h"
#include "probes/Tasks.h"
#include "sc-hdr/tables/ItemReveals.h"
#include "sc-hdr/tables/Scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Runner = tb::GameRunner;

// The names of every node of location 4's scene files in the game folder.
std::set<std::string> fixtureNames() {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(std::string(KRO_BINARY_DIR) + "/loc1")) {
    const std::string file = e.path().filename().string();
    if (file.rfind("04_", 0) != 0 || e.path().extension() != ".scene") continue;
    for (const std::string& n : tb::sceneNodeNames(e.path().string())) names.insert(n);
  }
  return names;
}

// A list's names as the scenario applies them: with its zone, the zone's name has "az_"
// after the location and room prefix.
void addList(const scenario::ObjectList& list, std::set<std::string>& out) {
  for (const scenario::ObjectGroup& g : list)
    for (const char* n : g.names) {
      const std::string name = n;
      if (g.kind != scenario::Kind::ZoneOnly) out.insert(name);
      if (g.kind == scenario::Kind::WithZone) out.insert(name.substr(0, 6) + "az_" + name.substr(6));
      if (g.kind == scenario::Kind::ZoneOnly) out.insert(name);
    }
}

void addSteps(const std::vector<scenario::Step>& steps, std::set<std::string>& out) {
  for (const scenario::Step& s : steps) {
    addList(s.objects, out);
    for (const scenario::ThreadRow& t : s.threads)
      for (const scenario::TaskRow& task : t.tasks) {
        if (task.name) out.insert(task.name);
        for (const scenario::PickObject& o : task.objects) out.insert(o.name);
        if (task.adder != scenario::Adder::Notify || std::string(task.name ? task.name : "") != "01_items") continue;
        if (const ItemRevealRow* r = findItemReveal(task.value))
          for (const char* o : r->objects) out.insert(o);
      }
  }
}

TEST(Loc4Names, EveryNameOfTheScenarioTableIsAnObjectOfTheFixture) {
  std::set<std::string> wanted;
  const scenario::Scenario& s = scenario::loc4();
  addSteps(s.before, wanted);
  for (const scenario::Chapter& c : s.chapters) addSteps(c.steps, wanted);
  // The 112 names of the list hidden on a new game alone, and more.
  ASSERT_GT(wanted.size(), 112u);
  const std::set<std::string> names = fixtureNames();
  std::string missing;
  for (const std::string& n : wanted)
    if (!names.count(n)) missing += " " + n;
  EXPECT_EQ(missing, "");
}

// The names of the lookups since `mark` that found no object, the tutorial's of location 1
// left out.
std::set<std::string> missingSince(size_t mark) {
  std::set<std::string> missing;
  const std::string log = Runner::log().substr(mark);
  const std::string head = "Can't find object [";
  for (size_t at = log.find(head); at != std::string::npos; at = log.find(head, at + 1)) {
    const size_t from = at + head.size();
    const std::string name = log.substr(from, log.find(']', from) - from);
    if (!name.empty() && name != "01_03_az_plate" && name != "01_05_az_papers") missing.insert(name);
  }
  return missing;
}

// The rooms of the location and the cameras of each that the story shows.
struct RoomCameras {
  int room, cameras;
};
const RoomCameras kRooms[] = {{1, 1},  {2, 1},  {3, 1},  {4, 1},  {5, 1},  {6, 1},  {7, 1},  {8, 1}, {9, 1},
                              {10, 1}, {25, 6}, {26, 1}, {27, 2}, {28, 6}, {29, 4}, {30, 5}, {31, 1}};

// A new game's loading window waits for a click: once it does, the left button pressed and
// let go through the X server, and the loader's fade waited out.
bool pastTheLoadingWindow() {
  const bool waits = Runner::framesUntil(
      [] { return readout::loaderWaitsForClick() && readout::loaderFadeState() == 0; }, tb::framesFor(20));
  return waits && Runner::leftButton(true) && Runner::leftButton(false) && tb::loaderFadeOver();
}

TEST(Loc4Names, EveryRoomOfEachChapterFindsWhatItLooksUp) {
  kt::TempDir dir("loc4_names");
  std::map<std::string, std::string> vars = tb::locStartVars(4, 1, 40, "100");
  vars["opt.load_from_save"] = "0";
  Runner::startOn("loc1", dir.path(), vars);
  ASSERT_TRUE(pastTheLoadingWindow());
  // Chapter 1, chapter 2 in the dark and in the light, chapter 3.
  for (int progress : {40, 45, 48, 82}) {
    SCOPED_TRACE(progress);
    const size_t mark = Runner::log().size();
    ASSERT_TRUE(tb::recreateLocation(4, progress, 0));
    ASSERT_TRUE(pastTheLoadingWindow());
    for (const RoomCameras& r : kRooms)
      for (int cam = 1; cam <= r.cameras; ++cam) {
        Runner::notify("01_cam_move", 80000 + 100 * r.room + cam);
        ASSERT_TRUE(tb::loaderFadeOver()) << "room " << r.room << " camera " << cam;
        EXPECT_EQ(Runner::var("cur_room"), r.room);
        EXPECT_EQ(Runner::var("cur_cam"), cam) << "room " << r.room;
      }
    std::string missing;
    for (const std::string& n : missingSince(mark)) missing += " " + n;
    EXPECT_EQ(missing, "");
    EXPECT_EQ(Runner::log().find("Exception in script", mark), std::string::npos);
  }
}

}  // namespace
