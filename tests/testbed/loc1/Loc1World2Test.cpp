// Location 1's fixture against its scenario from room 12 on, in the test process at 50
// frames a second of game clock: every object and zone that the scenario's tasks, hide
// and show lists name in those rooms is in the location after the start, with every room
// camera its story loads there; the ropes board of room 17 and the faces puzzle of room 18
// stand in view of their room cameras, their scripts holding their pieces. Real Ogre with
// the GL render system in a real X window.
#include "GameRunner.h"
#include "Loc1Start.h"
#include "LocSuite.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/Picking.h"
#include "objects/GameObject.h"
#include "probes/ReadOut.h"
#include "sc-hdr/ginterface/ScenarioRunner.h"
#include "sc-hdr/tables/Faces.h"
#include "sc-hdr/tables/Ropes.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <string>

namespace {

using Runner = tb::GameRunner;

// The room of a location-1 name ("01_RR_..."), -1 for a name of no room.
int roomOf(const std::string& name) {
  int room = -1;
  char sep = 0;
  if (name.compare(0, 3, "01_") != 0 || std::sscanf(name.c_str() + 3, "%2d%c", &room, &sep) != 2 || sep != '_')
    return -1;
  return room;
}

// The camera a room load of the scenario goes to: a room below 100 is its first camera,
// else the value is 8RRCC.
std::string cameraOf(int value) {
  const int room = value < 100 ? value : (value - 80000) / 100, cam = value < 100 ? 1 : value % 100;
  char b[32];
  std::snprintf(b, sizeof b, "01_%02d_Camera%02d", room, cam);
  return b;
}

void addList(const scenario::ObjectList& list, std::set<std::string>& names) {
  for (const scenario::ObjectGroup& g : list)
    for (const char* n : g.names) {
      names.insert(n);
      if (g.kind == scenario::Kind::WithZone) names.insert(scenario::zoneName(n));
    }
}

void addStep(const scenario::Step& s, std::set<std::string>& names, std::set<std::string>& cameras) {
  addList(s.objects, names);
  for (const scenario::ThreadRow& t : s.threads)
    for (const scenario::TaskRow& task : t.tasks) {
      if (task.name) names.insert(task.name);
      for (const scenario::PickObject& o : task.objects) names.insert(o.name);
      if (task.adder == scenario::Adder::LoadRoom) cameras.insert(cameraOf(task.value));
    }
}

class Loc1World2 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &tb::startLocationSuite("loc1_world2", tb::loc1StartVars("100"));
    Runner::frames(2);
  }
  // Whether the object's middle is on the screen of the current camera.
  static bool inView(const std::string& name) {
    float x = -1, y = -1;
    CGameObject* o = Runner::object(name);
    return o && objectScreenPos(o, x, y) && x > 0.02f && x < 0.98f && y > 0.02f && y < 0.98f;
  }
  static kt::TempDir* s_dir;
};
kt::TempDir* Loc1World2::s_dir = nullptr;

TEST_F(Loc1World2, EveryNameAndCameraOfTheScenarioFromRoom12OnIsInTheLocation) {
  std::set<std::string> names, cameras;
  const scenario::Scenario& s = scenario::loc1();
  for (const scenario::Step& step : s.before) addStep(step, names, cameras);
  for (const scenario::Chapter& c : s.chapters)
    for (const scenario::Step& step : c.steps) addStep(step, names, cameras);
  std::string missing;
  int checked = 0;
  for (const std::set<std::string>* list : {&names, &cameras})
    for (const std::string& n : *list) {
      if (roomOf(n) < 12) continue;
      ++checked;
      if (!Runner::object(n)) missing += " " + n;
    }
  EXPECT_EQ(missing, "");
  // The walk found the rooms' names at all: the disk machine, a board and a room-31 camera.
  EXPECT_TRUE(names.count("01_12_az_gm") && names.count("01_17_base") && cameras.count("01_31_Camera03"));
  EXPECT_GT(checked, 0);
  for (const std::string& c : cameras) {
    if (roomOf(c) >= 12) {
      EXPECT_TRUE(g_app.sceneMgr->hasCamera(c + "_cam")) << c;
    }
  }
}

TEST_F(Loc1World2, TheBoardsStandInViewOfTheirRoomCamerasWithTheirPieces) {
  g_app.setCamera("01_17_Camera01_cam");
  Runner::frames(2);
  const std::vector<std::array<float, 3>> pins = readout::ropesPins();
  ASSERT_EQ(pins.size(), static_cast<size_t>(kRopePins));
  for (int pin = 0; pin < static_cast<int>(pins.size()); ++pin) {
    char b[32];
    std::snprintf(b, sizeof b, pin < 10 ? "01_17_pinL_%02d" : "01_17_pinR_%02d", pin % 10 + 1);
    SCOPED_TRACE(b);
    EXPECT_TRUE(inView(b));
    // The board holds the pin where its node stands, in the board's units.
    const Ogre::Vector3 p = Runner::object(b)->node->getPosition();
    EXPECT_EQ(Ogre::Vector3(pins[pin][0], pins[pin][1], pins[pin][2]), p);
    EXPECT_NE(p, Ogre::Vector3::ZERO);
  }
  g_app.setCamera("01_18_Camera01_cam");
  Runner::frames(2);
  const std::vector<int> strips = readout::faceStrips(), incoming = readout::faceStripsIncoming();
  ASSERT_EQ(strips.size(), static_cast<size_t>(kFaceStrips));
  ASSERT_EQ(incoming.size(), static_cast<size_t>(kFaceStrips));
  for (int j = 0; j < kFaceStrips; ++j) {
    EXPECT_NE(strips[j], 0) << j;
    EXPECT_NE(incoming[j], 0) << j;
  }
  for (int k = 1; k <= 12; ++k) {
    char b[32];
    std::snprintf(b, sizeof b, "01_18_btn_%02d", k);
    EXPECT_TRUE(inView(b)) << b;
  }
  EXPECT_TRUE(inView("01_18_portrait"));
}

}  // namespace
