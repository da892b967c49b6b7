// The tutorial's steps: which step a context request shows in which room at which story
// progress, and where each step's arrow points.
#pragma once

// Who asked for a context step.
enum class TutorialSender { GameInterface, CamMove };

struct TutorialContextRow {
  int roomA, roomB;  // the rooms it applies to (roomB -1: only roomA)
  int progress;      // "game_progress"
  TutorialSender sender;
  const char* onceVar;  // 1 once the step has been shown
  bool needsItem103;    // only after inventory item 103 was collected ("item103")
  int step;
};

// The point a step's arrow shows: an object's place on the screen, or a fixed point
// (object null; step 9 reads its point from the options).
struct TutorialTargetRow {
  int step;
  int room;  // the row applies in this room only; -1 in any
  const char* object;
  float x, y;
  bool mirrorH, mirrorV;
};

extern const TutorialContextRow kTutorialContext[];
extern const TutorialTargetRow kTutorialTargets[];

// The context row for the room, progress and sender, or null.
const TutorialContextRow* findTutorialContext(int room, int progress, TutorialSender sender);
// The target row of the step in the room, or null (the pop-up's default point).
const TutorialTargetRow* findTutorialTarget(int step, int room);
