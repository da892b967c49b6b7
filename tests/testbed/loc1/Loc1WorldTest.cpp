// Rooms 03 to 11 of location 1's fixture, in the test process at 50 frames a second of
// game clock: every object and room camera that location 1's scenario names there is in
// the loaded location, and the rooms' exits lead the player into the gallery rooms and
// back to room 02 through the real camera manager and loader, by clicks through the X
// server (xdotool). Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "Loc1Start.h"
#include "LocSuite.h"
#include "TestSupport.h"
#include "sc-hdr/ginterface/ScenarioRunner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

using Runner = tb::GameRunner;

constexpr int kFirstRoom = 3, kLastRoom = 11;

// The room of a location-1 name ("01_07_az_picture_02" lies in room 07), 0 for another.
int roomOf(const std::string& name) {
  if (name.size() < 6 || name.compare(0, 3, "01_") != 0 || name[5] != '_') return 0;
  return std::atoi(name.substr(3, 2).c_str());
}

std::string cameraName(int room, int camera) {
  char b[32];
  std::snprintf(b, sizeof b, "01_%02d_Camera%02d", room, camera);
  return b;
}

// Every name the scenario of location 1 hides, shows, picks or notifies, and the room
// cameras it loads and its pick tasks look from (camera 1 of the object's room).
std::set<std::string> scenarioNames() {
  using namespace scenario;
  std::set<std::string> names;
  auto addList = [&names](const ObjectList& list) {
    for (const ObjectGroup& g : list)
      for (const char* n : g.names) {
        if (g.kind != Kind::ZoneOnly) names.insert(n);
        if (g.kind != Kind::ObjectOnly) names.insert(g.kind == Kind::WithZone ? zoneName(n) : n);
      }
  };
  auto addSteps = [&](const std::vector<Step>& steps) {
    for (const Step& st : steps) {
      addList(st.objects);
      for (const ThreadRow& t : st.threads)
        for (const TaskRow& task : t.tasks) {
          if (task.name) names.insert(task.name);
          for (const PickObject& o : task.objects) {
            names.insert(o.name);
            names.insert(cameraName(o.room, 1));
          }
          if (task.adder == Adder::LoadRoom)
            names.insert(task.value < 100 ? cameraName(task.value, 1)
                                          : cameraName(task.value / 100 % 100, task.value % 100));
        }
    }
  };
  addSteps(loc1().before);
  for (const Chapter& c : loc1().chapters) addSteps(c.steps);
  return names;
}

class Loc1World : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &tb::startLocationSuite("loc1_world", tb::loc1StartVars(), {"00_game_interface"});
    ASSERT_TRUE(fadeOver());
  }
  static bool fadeOver() { return tb::loaderFadeOver(); }

  static kt::TempDir* s_dir;
};
kt::TempDir* Loc1World::s_dir = nullptr;

TEST_F(Loc1World, EveryObjectAndCameraTheScenarioNamesInRooms03To11IsThere) {
  std::string missing;
  int named = 0;
  for (const std::string& n : scenarioNames()) {
    const int room = roomOf(n);
    if (room < kFirstRoom || room > kLastRoom) continue;
    ++named;
    if (!Runner::object(n)) missing += n + " ";
  }
  EXPECT_GT(named, 0);
  EXPECT_EQ(missing, "");
  EXPECT_EQ(Runner::problems(), "");
}

// The exits and walk zones, clicked where the room's camera shows them: from the office on
// through the gallery rooms, and back to room 02 from each room that no passage of room 02 leads to
// (room 04, behind the chest, as well).
TEST_F(Loc1World, TheExitsLeadThroughTheGalleryAndBackToRoom02) {
  struct Case {
    int from;
    const char* exit;
    int to;
  };
  const Case cases[] = {
      {6, "01_06_exit_07", 7},   {7, "01_07_exit_08", 8},  {8, "01_08_exit_09", 9},  {8, "01_08_wp_to10", 10},
      {10, "01_10_wp_to11", 11}, {11, "01_11_exit_02", 2}, {10, "01_10_exit_02", 2}, {9, "01_09_exit_02", 2},
      {8, "01_08_exit_02", 2},   {7, "01_07_exit_02", 2},  {4, "01_04_exit_02", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exit);
    if (Runner::var("cur_room") != c.from) {
      Runner::notify("01_cam_move", 80001 + c.from * 100);
      ASSERT_TRUE(fadeOver());
    }
    ASSERT_EQ(Runner::var("cur_room"), c.from);
    ASSERT_EQ(Runner::clickOn(c.exit), "");
    ASSERT_TRUE(fadeOver());
    EXPECT_EQ(Runner::var("cur_room"), c.to);
    EXPECT_EQ(Runner::var("cur_cam"), 1);
  }
  EXPECT_EQ(Runner::problems(), "");
}

}  // namespace
