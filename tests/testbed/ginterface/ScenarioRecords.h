// The game interface's play threads read back in the words of a scenario table, and the
// visibility of a fixture location's objects, for the tests of the scenario tables.
#pragma once

#include <string>
#include <vector>

class PlayThreads;
namespace scenario {
struct Scenario;
}

namespace tb {

// A thread as a table gives it: its name, whether it loops, and one text per task, such as
// "save", "notify 02_01_az_crane 151", "cut 02_31_base 151", "dialog 2004", "dialogcustom",
// "showtask 119", "removeinv 119", "inter 0", "loadroom 13" and
// "pick 119 02_02_az_gear_01@2 02_01_rgear@1". A value the scenarios never use is spelled
// out after the text ("notify X 1 skip=1", "pick 119 ... with image", "X@2 cam=3 show=1",
// "X@2 visual=Y", or "?" for an object that has no name).
struct ThreadText {
  std::string name;
  bool loops;
  std::vector<std::string> tasks;
};

ThreadText threadText(PlayThreads& threads, int thread);

// Where the game interface's threads differ from `want` (their count, then each thread's
// name, loop and tasks, one line each with the thread and task numbers); empty when they
// agree.
std::string threadDifferences(PlayThreads& threads, const std::vector<ThreadText>& want);

// How many lookups of a name in `log` found no object.
int missingObjects(const std::string& log);

// The items a scenario table gives, as "item@from-to" per giving step ("159@80-82"; "@any"
// for a step before the chapter is chosen), each followed by " always" when it is given
// also on a restore.
std::vector<std::string> itemsGiven(const scenario::Scenario& s);

// Loads the start scene again with "cur_loc" := loc, "game_progress" := progress and
// "load_from_save" := loadFromSave, so that the new game interface runs the scenario at its
// creation; false when no new interface ticks within a few seconds of frames.
bool recreateLocation(int loc, int progress, int loadFromSave);
// The same with the variables and options as they stand.
bool recreateGameInterface();

// The node names of a scene file of the working folder, in file order. (The objects' own
// scene-file names cannot tell the nodes of an included file apart: the loader gives the
// start scene's later nodes the name of its last include.)
std::vector<std::string> sceneNodeNames(const std::string& sceneFile);

// Every object of the scene file's nodes made visible or hidden.
void setSceneVisible(const std::string& sceneFile, bool visible);

// The names of the scene file's objects that are visible (or hidden), in file order.
std::vector<std::string> sceneObjects(const std::string& sceneFile, bool visible);

}  // namespace tb
