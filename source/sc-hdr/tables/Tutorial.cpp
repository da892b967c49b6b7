/*
 * Holds two constant tables and the linear searches over them: one turns a room, progress and
 * sender into a tutorial step, the other turns a step and a room into an arrow point. Both
 * searches return a pointer into the static table, so the caller frees nothing, and both take the
 * first row that fits.
 */
#include "sc-hdr/tables/Tutorial.h"

using S = TutorialSender;

const TutorialContextRow kTutorialContext[] = {
    {1, -1, 0, S::GameInterface, "tutorial_0", false, 0}, {2, -1, 1, S::CamMove, "tutorial_1", false, 1},
    {2, -1, 2, S::GameInterface, "tutorial_2", false, 2}, {2, -1, 3, S::CamMove, "tutorial_6", true, 6},
    {3, 5, 3, S::CamMove, "tutorial_3", false, 3},
};

// Order matters where a step has several rows: the row for one room must stand before the row for
// any room (-1). Step 3 in room 3 gives "01_03_az_ticketroom_07", and in room 5 it falls through
// to "01_05_az_ticketroom_02".
const TutorialTargetRow kTutorialTargets[] = {
    {0, -1, "01_01_az_to02", 0, 0, false, false},         {1, -1, "01_02_az_admin", 0, 0, false, true},
    {5, -1, "01_02_az_admin", 0, 0, false, true},         {2, -1, "01_02_az_to03", 0, 0, false, true},
    {3, 3, "01_03_az_ticketroom_07", 0, 0, false, false}, {3, -1, "01_05_az_ticketroom_02", 0, 0, true, false},
    {4, 3, "01_03_az_plate", 0, 0, false, true},          {4, -1, "01_05_az_papers", 0, 0, true, false},
    {6, -1, nullptr, 0.521f, 0.859f, true, false},        {7, -1, nullptr, 0.96f, 0.97f, true, false},
    {8, -1, nullptr, 0.547f, 0.817f, false, false},       {9, -1, nullptr, 0, 0, true, false},
};

const TutorialContextRow* findTutorialContext(int room, int progress, TutorialSender sender) {
  for (const TutorialContextRow& r : kTutorialContext) {
    if ((room == r.roomA || (r.roomB != -1 && room == r.roomB)) && progress == r.progress && sender == r.sender)
      return &r;
  }
  return nullptr;
}

const TutorialTargetRow* findTutorialTarget(int step, int room) {
  for (const TutorialTargetRow& r : kTutorialTargets)
    if (r.step == step && (r.room == -1 || r.room == room)) return &r;
  return nullptr;
}
