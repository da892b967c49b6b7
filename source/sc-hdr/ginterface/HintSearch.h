// The hint's target search over the play threads, apart from the game interface's script:
// the rows of tables/HintTargets.h for the story's step ("game_progress"), then a random
// object of a thread that needs help, drawn from the engine's random sequence. It reads
// the game variables and the scene's objects; the trace names the header of the threads'
// owner (the game interface's own for its threads).
#pragma once

#include "sc-hdr/ginterface/PlayThreads.h"

#include <vector>

namespace hint {

// One slot of the panel as the search reads it.
struct Slot {
  int occupied = 0;
  int itemId = 0;
  int ready = 0;
};

// 0 when item `id` waits on the panel not yet ready, else 1; and 1 when it is on the panel
// ready to use, else 0.
int itemNotWaiting(const std::vector<Slot>& panel, int id);
int itemReady(const std::vector<Slot>& panel, int id);

// The objects of the task that need help; `forSearch` also drops those the hint never
// shows (handle 0 and `never`).
std::vector<int> objectsNeedingHelp(__TASK* ta, bool forSearch, OBJECT_HANDLE never);
// One object of the task that needs help, at random: 1, or 0 with the outputs unchanged
// when none does.
int fromTask(const PlayThreads& threads, __TASK* ta, int& r, int& c, OBJECT_HANDLE& obj);
// The first row of the story's step that applies: 1 with its room (camera 1), object and
// item (when the row names one), 0 when no row gives a target; the outputs a row does not
// name keep what they held. `reveal` := the object the row reveals during the flight, or
// 0. Without side effects nothing in the scene changes.
int byScenario(PlayThreads& threads, int& r, int& c, OBJECT_HANDLE& obj, int& id, OBJECT_HANDLE& reveal,
               int sideEffects = 1);
// The whole search: a row of the step, else an object of a thread that needs help at
// random, passing over `never` and the use tasks whose item waits on the panel unready;
// `id` := the item of a use task that is on the panel ready. 1 when it found a target.
int search(PlayThreads& threads, OBJECT_HANDLE never, const std::vector<Slot>& panel, int& r, int& c,
           OBJECT_HANDLE& obj, int& id, OBJECT_HANDLE& reveal, int sideEffects = 1);

}  // namespace hint
