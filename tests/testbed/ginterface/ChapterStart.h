// A location's chapter as the game builds it, for the tests on the game interface's fixture
// location: the start scene with "cur_loc", "game_progress" and a new game, loaded in place
// of the fixture's, so that the new game interface runs the location's scenario at its
// creation, and its game started by the loader's 555. At the end of its scope the fixture's
// own start scene ("start.scene") is loaded again.
#pragma once

#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "probes/ReadOut.h"
#include "probes/Tasks.h"
#include "sc-hdr/ginterface/PlayThreads.h"
#include "sc-hdr/tables/Scenario.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tb {

// Loads the scene file in place of the location; false when no new game interface ticks
// within a few seconds of frames.
inline bool loadInPlace(const std::string& file) {
  CGameObject* old = GameRunner::object("00_game_interface");
  const std::uint32_t before = old ? old->serial() : 0;
  requestSceneDelete();
  requestSceneLoad(file);
  return GameRunner::framesUntil(
      [&] {
        CGameObject* o = GameRunner::object("00_game_interface");
        return o && o->serial() != before && readout::gameInterfaceTickTimer() > 0;
      },
      200);
}

// The zones of the first pick task of the thread `thread` in the chapter of the scenario
// that "game_progress" `progress` chooses, in the table's order; empty when there is none.
inline std::vector<std::string> pickZones(const scenario::Scenario& s, int progress, const std::string& thread) {
  for (const scenario::Chapter& c : s.chapters) {
    if (progress < c.fromProgress || progress > c.toProgress) continue;
    for (const scenario::Step& step : c.steps)
      for (const scenario::ThreadRow& t : step.threads)
        if (t.name == thread)
          for (const scenario::TaskRow& task : t.tasks)
            if (task.adder == scenario::Adder::Pick) {
              std::vector<std::string> zones;
              for (const scenario::PickObject& o : task.objects) zones.push_back(o.name);
              return zones;
            }
    break;
  }
  return {};
}

// Boxes for those zones and their visible models; the zones' "@picked" variables are set
// to 0, as a game that has found none of them holds them.
inline std::string zoneBoxes(const std::vector<std::string>& zones) {
  std::string nodes;
  for (const std::string& zone : zones) {
    nodes += boxNode(zone) + boxNode(visualName(zone));
    g_app.options.setVarI(zone + "@picked", 0);
  }
  return nodes;
}

class ChapterStart {
 public:
  // The chapter of `loc` that "game_progress" `progress` chooses, on a start scene with
  // these extra nodes (the fixture's and the test's own).
  ChapterStart(int loc, int progress, std::string nodes) : loc_(loc), progress_(progress), nodes_(std::move(nodes)) {}
  ~ChapterStart() { loadInPlace("start.scene"); }
  ChapterStart(const ChapterStart&) = delete;
  ChapterStart& operator=(const ChapterStart&) = delete;

  // Loads the chapter and starts its game (gtest assertions).
  void start() {
    kt::writeFile("chapter.scene", startScene({{"opt.game_state", "100"},
                                               {"var.cur_loc", std::to_string(loc_)},
                                               {"var.game_progress", std::to_string(progress_)},
                                               {"opt.load_from_save", "0"}},
                                              nodes_));
    mark = GameRunner::log().size();
    ASSERT_TRUE(loadInPlace("chapter.scene")) << "a new game interface ticks";
    GameRunner::notify("00_game_interface", 555, "00_loader");
    ASSERT_TRUE(GameRunner::framesUntil([] { return readout::gameInterfaceStarted() == 1; }, 20));
  }

  // The length of the log before the chapter was loaded.
  size_t mark = 0;

 private:
  int loc_, progress_;
  std::string nodes_;
};

}  // namespace tb
