// Location 1's scenario as the game interface builds it when it is created in a scene of
// the location: the threads of each chapter with their tasks as the thread records hold
// them, and the objects hidden and shown by the creation of a new game at its start (the
// objects of every run: ScenarioVisibilityTest). Real Ogre with the GL render system in a
// real X window; the location's pickable objects and zones are the data kit's boxes, the
// objects the tasks notify are stand-ins.
#include "GameRunner.h"
#include "ScenarioLists.h"
#include "ScenarioRecords.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "probes/ReadOut.h"
#include "sc-hdr/ginterface/PlayThreads.h"
#include "sc-hdr/tables/Scenario.h"
#include "services/ObjectServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Names the scene three steps share: the set-up starts the game with it, boxes() reads its node
// names, and the first test asks which of its objects are hidden. They have to agree, since the
// expected lists are compared with exactly this scene.
const char* const kObjectsScene = "01_scenario_objects.scene";

// The objects the tasks notify or play a cut scene on ("00_tutorial" and "01_items" are
// the fixture's own).
const char* const kNotified[] = {
    "01_25_base",      "01_02_az_admin", "01_31_foto",        "01_12_az_admin", "01_12_az_gm",  "01_17_base",
    "01_perscomments", "01_12_deldisks", "01_12_delcrystals", "01_18_base",     "01_21_base",   "01_06_az_director",
    "01_28_kol",       "01_02_az_to01",  "01_02_az_director", "01_27_base",     "01_02_az_to04"};

// A thread as the chapter's table gives it. A task is "<adder> <arguments>"; a pick task
// is "pick <item> <room>:<name> ...".
struct ThreadRows {
  const char* name;
  // Compared with the record's loop field as 1 or 0. Among the three tables only "perscomments"
  // has it set.
  bool loops;
  // A row must hold at least one word, because expectTask reads the first word without checking
  // for an empty row.
  std::vector<const char*> tasks;
};

// The position of a thread in this list is also the index and the id expected of its record, so
// moving a row changes what is checked. "main" has to stay first: the count in kMainTasks is
// compared with thread 0.
struct ChapterRows {
  int progress;  // a "game_progress" that chooses the chapter
  std::vector<ThreadRows> threads;
};

// One item number links several rows. Number 103 is shown as a task in "main", then awaited by a
// notify on "01_items", picked in "ticketroom" and at last removed from the inventory, so a
// changed number has to be followed through all the threads of the table.
const ChapterRows kChapter1{
    0,
    {{"main",
      false,
      {
          "taskAddShowInter 0",
          "taskAddNotify 01_25_base 151",
          "taskAddDialog 1051",
          "taskAddNotify 01_25_base 153",
          "taskAddShowInter 0",
          "taskAddLoadRoom 1",
          "taskAddDialog 1000",
          "taskAddShowInter 1",
          "taskAddSaveGame",
          "taskAddNotify 00_tutorial 152",
          "taskAddNotify 01_02_az_admin 1101",
          "taskAddShowInter 0",
          "taskAddLoadRoom 83002",
          "taskAddDialog 1001",
          "taskAddShowInter 1",
          "taskAddNotify 01_02_az_admin 89",
          "taskAddSaveGame",
          "taskAddShowTask 103",
          "taskAddNotify 01_items 103",
          "taskAddNotify 00_tutorial 152",
          "taskAddNotify 01_02_az_admin 1103",
          "taskAddRemoveInv 103",
          "taskAddShowInter 0",
          "taskAddLoadRoom 83101",
          "taskAddDialog 1002",
          "taskAddShowInter 1",
          "taskAddNotify 01_02_az_admin 89",
          "taskAddSaveGame",
          "taskAddShowTask 104",
          "taskAddNotify 01_items 104",
          "taskAddNotify 01_02_az_admin 1104",
          "taskAddRemoveInv 104",
          "taskAddShowInter 0",
          "taskAddLoadRoom 83101",
          "taskAddDialog 1004",
          "taskAddShowInter 1",
          "taskAddNotify 01_02_az_admin 89",
          "taskAddSaveGame",
          "taskAddNotify 01_02_az_admin 1105",
          "taskAddRemoveInv 101",
          "taskAddShowInter 0",
          "taskAddLoadRoom 83103",
          "taskAddCutScene 01_31_foto 151",
          "taskAddNotify 01_31_foto 152",
          "taskAddDialog 1005",
          "taskAddCutScene 01_02_az_admin 151",
          "taskAddLoadRoom 12",
          "taskAddCutScene 01_12_az_admin 151",
          "taskAddDialog 1007",
          "taskAddShowInter 1",
          "taskAddShowTask 105",
          "taskAddShowTask 106",
          "taskAddSaveGame",
          "taskAddNotify 01_12_az_gm 151",
          "taskAddLoadRoom 17",
          "taskAddNotify 01_17_base 151",
          "taskAddShowInter 0",
          "taskAddLoadRoom 12",
          "taskAddCutScene 01_12_az_gm 152",
          "taskAddDialog 1009",
          "taskAddShowInter 1",
          "taskAddNotify 01_12_az_gm 153",
      }},
     {"ticketroom",
      false,
      {"pick 103 5:01_05_az_ticketroom_01 5:01_05_az_ticketroom_02 5:01_05_az_ticketroom_03 "
       "3:01_03_az_ticketroom_04 3:01_03_az_ticketroom_05 3:01_03_az_ticketroom_06 3:01_03_az_ticketroom_07"}},
     {"keyroom",
      false,
      {"pick 104 5:01_05_az_keyroom_01 5:01_05_az_keyroom_02 5:01_05_az_keyroom_03 5:01_05_az_keyroom_04 "
       "3:01_03_az_keyroom_05 3:01_03_az_keyroom_06 3:01_03_az_keyroom_07"}},
     {"disks",
      false,
      {"pick 105 14:01_14_az_disk_01 15:01_15_az_disk_01 16:01_16_az_disk_01 16:01_16_az_disk_02 "
       "16:01_16_az_disk_03"}},
     {"crystals",
      false,
      {"pick 106 14:01_14_az_crystal_01 15:01_15_az_crystal_01 16:01_16_az_crystal_01 16:01_16_az_crystal_02 "
       "16:01_16_az_crystal_03"}},
     {"perscomments", true, {"taskAddNotify 01_perscomments 1", "taskAddDialogCustom"}},
     {"deldisks", false, {"taskAddNotify 01_12_deldisks 1", "taskAddRemoveInv 105"}},
     {"delcrystals", false, {"taskAddNotify 01_12_delcrystals 1", "taskAddRemoveInv 106"}}}};

// The progress 22 lies inside the range 20 to 24 that GameProgressChoosesTheChapter probes at both
// ends. Items 112 to 116 are shown and awaited one after another in "main", while each has its own
// pick thread; their removals come only much later, after dialog 1023.
const ChapterRows kChapter2{
    22,
    {{"main",
      false,
      {
          "taskAddShowInter 0",
          "taskAddDialog 1012",
          "taskAddShowInter 1",
          "taskAddSaveGame",
          "taskAddNotify 01_02_az_admin 1120",
          "taskAddShowInter 0",
          "taskAddLoadRoom 83101",
          "taskAddDialog 1010",
          "taskAddLoadRoom 18",
          "taskAddNotify 01_18_base 151",
          "taskAddLoadRoom 31",
          "taskAddDialog 1011",
          "taskAddShowInter 1",
          "taskAddNotify 01_02_az_admin 89",
          "taskAddShowTask 112",
          "taskAddShowTask 113",
          "taskAddShowTask 114",
          "taskAddShowTask 115",
          "taskAddShowTask 116",
          "taskAddNotify 01_items 112",
          "taskAddNotify 01_items 113",
          "taskAddNotify 01_items 114",
          "taskAddNotify 01_items 115",
          "taskAddNotify 01_items 116",
          "taskAddSaveGame",
          "taskAddNotify 01_02_az_admin 1121",
          "taskAddShowInter 0",
          "taskAddLoadRoom 83101",
          "taskAddDialog 1034",
          "taskAddLoadRoom 21",
          "taskAddShowInter 1",
          "taskAddNotify 01_21_base 151",
          "taskAddShowInter 0",
          "taskAddLoadRoom 83001",
          "taskAddDialog 1016",
          "taskAddShowInter 1",
          "taskAddShowTask 118",
          "taskAddNotify 01_06_az_director 1122",
          "taskAddShowInter 0",
          "taskAddLoadRoom 82604",
          "taskAddDialog 1020",
          "taskAddShowInter 1",
          "taskAddNotify 01_06_az_director 89",
          "taskAddShowTask 117",
          "taskAddNotify 01_items 117",
          "taskAddNotify 01_06_az_director 1123",
          "taskAddRemoveInv 117",
          "taskAddShowInter 0",
          "taskAddLoadRoom 82603",
          "taskAddDialog 1022",
          "taskAddCutScene 01_28_kol 151",
          "taskAddDialog 1023",
          "taskAddNotify 01_06_az_director 89",
          "taskAddShowInter 1",
          "taskAddRemoveInv 112",
          "taskAddRemoveInv 113",
          "taskAddRemoveInv 114",
          "taskAddRemoveInv 115",
          "taskAddRemoveInv 116",
          "taskAddNotify 01_06_az_director 1124",
          "taskAddSaveGame",
          "taskAddNotify 01_02_az_to01 151",
          "taskAddRemoveInv 118",
      }},
     {"kols", false, {"pick 112 14:01_14_az_kol_01 15:01_15_az_kol_01 16:01_16_az_kol_01 16:01_16_az_kol_02"}},
     {"daggers",
      false,
      {"pick 113 14:01_14_az_dagger_01 14:01_14_az_dagger_02 15:01_15_az_dagger_01 16:01_16_az_dagger_01"}},
     {"garlics",
      false,
      {"pick 114 14:01_14_az_garlic_01 14:01_14_az_garlic_02 14:01_14_az_garlic_03 15:01_15_az_garlic_01 "
       "15:01_15_az_garlic_02"}},
     {"amulets",
      false,
      {"pick 115 14:01_14_az_amulet_01 14:01_14_az_amulet_02 15:01_15_az_amulet_01 15:01_15_az_amulet_02 "
       "16:01_16_az_amulet_01"}},
     {"bottles",
      false,
      {"pick 116 14:01_14_az_bottle_01 15:01_15_az_bottle_01 16:01_16_az_bottle_01 16:01_16_az_bottle_02 "
       "16:01_16_az_bottle_03"}},
     {"pictures",
      false,
      {"pick 117 7:01_07_az_picture_02 7:01_07_az_picture_03 7:01_07_az_picture_04 7:01_07_az_picture_05 "
       "8:01_08_az_picture_06 8:01_08_az_picture_07 8:01_08_az_picture_08 8:01_08_az_picture_09 "
       "8:01_08_az_picture_10"}},
     {"map",
      false,
      {"pick 118 9:01_09_az_map_01 10:01_10_az_map_02 10:01_10_az_map_03 10:01_10_az_map_04 11:01_11_az_map_05 "
       "11:01_11_az_map_06 11:01_11_az_map_07"}},
     {"perscomments", true, {"taskAddNotify 01_perscomments 1", "taskAddDialogCustom"}}}};

// The progress 43 lies inside the tested range 42 to 45. "01_02_photo" is both picked in thread
// "photo" and notified at the end of "main"; it has no "az_" in its name, so its pick expects the
// same object as zone and as visual. Item 102 is picked in "keychest" and removed in "keysunduk".
const ChapterRows kChapter3{43,
                            {{"main",
                              false,
                              {
                                  "taskAddSaveGame",
                                  "taskAddNotify 01_02_az_director 151",
                                  "taskAddShowInter 0",
                                  "taskAddLoadRoom 82401",
                                  "taskAddDialog 1024",
                                  "taskAddShowInter 1",
                                  "taskAddNotify 01_items 132",
                                  "taskAddShowTask 132",
                                  "taskAddShowTask 133",
                                  "taskAddShowTask 134",
                                  "taskAddNotify 01_02_az_director 152",
                                  "taskAddRemoveInv 132",
                                  "taskAddRemoveInv 133",
                                  "taskAddRemoveInv 134",
                                  "taskAddShowInter 0",
                                  "taskAddLoadRoom 82403",
                                  "taskAddDialog 1025",
                                  "taskAddShowInter 1",
                                  "taskAddShowTask 135",
                                  "taskAddShowTask 136",
                                  "taskAddShowTask 137",
                                  "taskAddShowTask 138",
                                  "taskAddShowTask 139",
                                  "taskAddShowTask 140",
                                  "taskAddSaveGame",
                                  "taskAddNotify 01_02_az_director 153",
                                  "taskAddRemoveInv 135",
                                  "taskAddRemoveInv 136",
                                  "taskAddRemoveInv 137",
                                  "taskAddRemoveInv 138",
                                  "taskAddRemoveInv 139",
                                  "taskAddRemoveInv 140",
                                  "taskAddShowInter 0",
                                  "taskAddLoadRoom 82403",
                                  "taskAddDialog 1026",
                                  "taskAddLoadRoom 27",
                                  "taskAddCutScene 01_27_base 151",
                                  "taskAddLoadRoom 2",
                                  "taskAddShowInter 1",
                                  "taskAddNotify 01_02_photo 101",
                              }},
                             {"film", false, {"pick 132 4:01_04_az_film"}},
                             {"pcam", false, {"pick 133 4:01_04_az_pcam"}},
                             {"shtativ", false, {"pick 134 3:01_03_az_shtativ"}},
                             {"cloak", false, {"pick 135 13:01_13_az_cloak"}},
                             {"zhilet", false, {"pick 136 15:01_15_az_zhilet"}},
                             {"teeth", false, {"pick 137 15:01_15_az_teeth"}},
                             {"cylinder", false, {"pick 138 16:01_16_az_cylinder"}},
                             {"grim", false, {"pick 140 15:01_15_az_grim"}},
                             {"photo", false, {"pick 141 2:01_02_photo"}},
                             {"keychest", false, {"pick 102 3:01_03_az_keychest"}},
                             {"keysunduk", false, {"taskAddNotify 01_02_az_to04 1", "taskAddRemoveInv 102"}},
                             {"perscomments", true, {"taskAddNotify 01_perscomments 1", "taskAddDialogCustom"}}}};

// Tasks in "main" of chapters 1, 2 and 3.
constexpr size_t kMainTasks[] = {62, 63, 40};

// Splits on runs of whitespace, so the number of spaces between words does not matter and an empty
// text gives an empty list. "pick 132 4:01_04_az_film" becomes three words: "pick", "132" and
// "4:01_04_az_film".
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

// A missing object is recorded as a failure but does not stop the caller, which gets 0 back. The
// record matters because a task that also holds 0 would otherwise compare equal and hide the
// missing object.
int handleOf(const std::string& name) {
  const int h = tb::GameRunner::handle(name);
  EXPECT_NE(h, 0) << name << " is in the scene";
  return h;
}

// Where an adder keeps its number.
enum class Slot { None, Param, Param2 };

// Translates one adder word of the tables into what its task record has to hold. With it
// expectTask needs no branch for each adder: the type is compared directly, and the other two
// fields say which arguments to look for and where.
struct AdderRecord {
  const char* adder;
  int type;
  bool named;  // its first argument is an object
  Slot value;
};

// "taskAddLoadRoom 83002" is expected as param 0 and param2 83002, whereas "taskAddNotify
// 01_25_base 151" is expected as param 151 with the object's handle in the first object entry.
// Pick rows have no entry, as expectTask sends them away before the search; any other new adder
// used in a chapter table needs a line here.
const AdderRecord kAdders[] = {
    {"taskAddShowInter", TT_SHOW_INTER, false, Slot::Param2},
    {"taskAddNotify", TT_NOTIFY, true, Slot::Param},
    {"taskAddDialog", TT_DIALOG, false, Slot::Param},
    {"taskAddDialogCustom", TT_DIALOG_CUSTOM, false, Slot::None},
    {"taskAddLoadRoom", TT_LOAD_ROOM, false, Slot::Param2},
    {"taskAddSaveGame", TT_SAVE_GAME, false, Slot::None},
    {"taskAddShowTask", TT_SHOW_TASK, false, Slot::Param},
    {"taskAddRemoveInv", TT_REMOVE_INV, false, Slot::Param2},
    {"taskAddCutScene", TT_CUT_SCENE, true, Slot::Param},
};

// Takes the row already split: word 0 is "pick", word 1 the item, and each further word one
// object. For "pick 132 4:01_04_az_film" it expects param 132 and one object entry with room 4,
// object "01_04_az_film" and visual "01_04_film".
void expectPickTask(const __TASK& t, const std::vector<std::string>& w) {
  EXPECT_EQ(t.taskType, TT_PICK);
  EXPECT_EQ(t.param, std::stoi(w[1]));
  EXPECT_EQ(t.textureParts, 2);
  EXPECT_EQ(t.startWithoutImage, 1);
  // Two words are not objects, hence the subtraction. The check is fatal because the loop below
  // indexes the entries by the row's length and must not read past those the record has filled.
  ASSERT_EQ(t.objectCount, static_cast<int>(w.size() - 2));
  for (size_t i = 2; i < w.size(); ++i) {
    // The first colon separates room from name: in "14:01_14_az_disk_01" it is at position 2,
    // which gives room "14" and name "01_14_az_disk_01".
    const size_t colon = w[i].find(':');
    const std::string name = w[i].substr(colon + 1);
    std::string visual = name;
    // Takes out the first "az_" only, so the zone "01_05_az_ticketroom_01" leads to the visible
    // object "01_05_ticketroom_01". Without that part the name stays as it is.
    if (size_t az = visual.find("az_"); az != std::string::npos) visual.erase(az, 3);
    // Object words start at index 2 of the row and entries at 0 of the record, so the order of the
    // objects is checked too.
    const __TASK_OBJ& o = t.objects[i - 2];
    SCOPED_TRACE(name);
    EXPECT_EQ(o.object, handleOf(name));
    // The hint is expected to point at the zone itself and not at the visible object.
    EXPECT_EQ(o.hintObject, o.object);
    EXPECT_EQ(o.visual, handleOf(visual));
    EXPECT_EQ(o.room, std::stoi(w[i].substr(0, colon)));
    EXPECT_EQ(o.cam, 1);
    EXPECT_EQ(o.showFlag, 0);
  }
}

// Checks one record against one row. The row is put into the trace, so that any failure below,
// also one inside expectPickTask, is reported with the text of the row it belongs to.
void expectTask(const __TASK& t, const std::string& row) {
  SCOPED_TRACE(row);
  const std::vector<std::string> w = words(row);
  if (w[0] == "pick") return expectPickTask(t, w);
  // Stays null when no adder matches. Whole words are compared, so "taskAddDialogCustom" is not
  // taken for "taskAddDialog".
  const AdderRecord* a = nullptr;
  for (const AdderRecord& r : kAdders)
    if (w[0] == r.adder) a = &r;
  // Has to be fatal, as the record found is dereferenced from here on. It fails on a misspelt
  // adder in a chapter table.
  ASSERT_TRUE(a) << "an adder of the table";
  EXPECT_EQ(t.taskType, a->type);
  EXPECT_EQ(t.state, kTaskInitialised);
  // The number is the last word, with or without an object name before it: 151 in "taskAddNotify
  // 01_25_base 151", 1051 in "taskAddDialog 1051". A row without arguments gets "0", so that the
  // conversion below still has a number to read.
  const std::string value = w.size() > 1 ? w.back() : "0";
  // For adders that keep their number in param2, or have none, param is expected to be 0; a number
  // stored in the wrong field therefore fails here.
  EXPECT_EQ(t.param, a->value == Slot::Param ? std::stoi(value) : 0);
  // The field is compared only for the adders that use it; for the others its content is left
  // open.
  if (a->value == Slot::Param2) {
    EXPECT_EQ(t.param2, std::stoi(value));
  }
  if (a->named) {
    // Fatal, so that the first entry is read only when the record has one.
    ASSERT_EQ(t.objectCount, 1);
    EXPECT_EQ(t.objects[0].object, handleOf(w[1]));
  }
  if (a->type == TT_NOTIFY) {
    EXPECT_EQ(t.showOrSkip, 0) << "the thread waits for the answer";
  }
}

// The thread records against the chapter's table: order, names, loops, every task.
void expectChapter(const ChapterRows& c) {
  // Fetched anew on each call, because every test creates the interface again and a pointer kept
  // from before would belong to the earlier one.
  PlayThreads* threads = readout::playThreads();
  ASSERT_TRUE(threads) << "the location's game interface";
  PlayThreads& gi = *threads;
  // Fatal, since the loop below asks for a record for each row of the table. A fatal check ends
  // this function only; the test that called it goes on.
  ASSERT_EQ(gi.threadCount, static_cast<int>(c.threads.size()));
  for (size_t i = 0; i < c.threads.size(); ++i) {
    const ThreadRows& rows = c.threads[i];
    const _PLAY_THREAD* t = gi.thread(static_cast<int>(i));
    // Together with the traces of the task number and of the row, this gives a failure its full
    // place, for example thread 1 "ticketroom", task 0.
    SCOPED_TRACE("thread " + std::to_string(i) + " " + rows.name);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->name, rows.name);
    EXPECT_EQ(t->loop, rows.loops ? 1 : 0);
    // The id has to equal the position in the list, which also fixes the order in which the
    // threads were added.
    EXPECT_EQ(t->id, static_cast<int>(i));
    EXPECT_EQ(t->helpState, HELP_ON);
    EXPECT_EQ(t->currentTask, -1) << "built stopped";
    // An extra or a missing task is reported here once, instead of as a mismatch in every task
    // that follows it.
    ASSERT_EQ(t->taskCount, static_cast<int>(rows.tasks.size()));
    for (size_t k = 0; k < rows.tasks.size(); ++k) {
      SCOPED_TRACE("task " + std::to_string(k));
      expectTask(*gi.task(static_cast<int>(i), static_cast<int>(k)), rows.tasks[k]);
    }
  }
}

// The handles of the fixture's boxes, by the node names of its scene file (the copy in the
// working folder).
std::vector<int> boxes() {
  // Filled by the first call and kept for the rest of the process, so the check that each box has
  // a handle runs only while it is being filled.
  static std::vector<int> handles;
  if (handles.empty()) {
    for (const std::string& name : tb::sceneNodeNames(kObjectsScene)) handles.push_back(handleOf(name));
  }
  return handles;
}

// A wrong name is recorded as a failure of its own. This matters most where the object is expected
// to be hidden, since a false result alone would not tell a hidden object from an absent one.
bool visible(const std::string& name) {
  const int h = tb::GameRunner::handle(name);
  EXPECT_NE(h, 0) << name;
  return ObjectServices::isObjVisible(h) == 1;
}

// The problems of the log from `mark` on, less the log's bare prompt lines.
std::string problemsSince(size_t mark) {
  // The mark is a length of the log taken earlier, and 0 takes the whole log. It must not exceed
  // the present length, as substr throws beyond the end.
  std::string p = tb::GameRunner::problems().substr(mark);
  const std::string quiet = "Kro-> \n";
  // Searches from the start again after each removal until none is left. "Kro-> \nX\nKro-> \n" is
  // reduced to "X\n", and a log of prompts alone becomes empty, which is what the tests compare
  // with.
  for (size_t at; (at = p.find(quiet)) != std::string::npos;) p.erase(at, quiet.size());
  return p;
}

// The game is started once for the whole suite, and the tests then create the location again with
// the progress they need. State in the game's options therefore passes from one test to the next
// unless it is set again.
class ScenarioLoc1 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The pointer doubles as the mark that the game is running, so a repeated run of the suite in
    // the same process does not start it a second time.
    if (s_dir) return;
    // Keeps only the address of a folder that programDir hands out by reference; the fixture does
    // not own it and must not delete it.
    s_dir = &kt::programDir("scenloc1");
    std::string stands;
    for (const char* name : kNotified) stands += tb::standIn(name);
    // No "game_progress" or "load_from_save" here: the set-up object would set them again at
    // every creation of the scene, and the tests choose them themselves.
    tb::GameRunner::start(s_dir->path(), {{"var.cur_loc", "1"}, {"opt.game_state", "100"}}, stands, {kObjectsScene});
    tb::GameRunner::frames(3);
  }
  // The location created again, so that its game interface runs the scenario at its creation.
  static void rebuild(int progress, int loadFromSave) {
    // A failure here ends only this helper, and the calling test continues; expectChapter
    // therefore checks for itself that there is an interface.
    ASSERT_TRUE(tb::recreateLocation(1, progress, loadFromSave))
        << "progress " << progress << ", restoring " << loadFromSave;
  }
  // Keeps the restore flag of ARestoredGameBuildsTheSameThreads from reaching a later test.
  // "game_progress" is not put back, so a test that depends on it has to choose it first.
  void TearDown() override { g_app.options["load_from_save"].text = "0"; }

  static kt::TempDir* s_dir;
};
kt::TempDir* ScenarioLoc1::s_dir = nullptr;

// What the creation of the interface builds at "game_progress" 0 on a new game.
TEST_F(ScenarioLoc1, ANewGameAtItsStartBuildsChapterOneAndShowsItsObjects) {
  // Has to come before the checks, since the visibility compared below is what this creation
  // leaves behind.
  rebuild(0, 0);
  ASSERT_EQ(boxes().size(), 171u) << "the fixture's boxes";
  expectChapter(kChapter1);
  // Reads the log from its very beginning, so problems from the start of the game count as well as
  // those of this creation.
  EXPECT_EQ(problemsSince(0), "");
  // The chapter shows some objects without their zones, others with them.
  EXPECT_TRUE(visible("01_03_ticketroom_04"));
  // The name with "az_" is the zone and the one without it the visible object, the same pairing
  // that expectPickTask uses.
  EXPECT_FALSE(visible("01_03_az_ticketroom_04"));
  EXPECT_TRUE(visible("01_16_disk_03"));
  EXPECT_FALSE(visible("01_16_az_disk_03"));
  EXPECT_TRUE(visible("01_16_disk_02"));
  EXPECT_TRUE(visible("01_16_az_disk_02"));
  EXPECT_TRUE(visible("01_14_crystal_01l"));
  EXPECT_FALSE(visible("01_14_amulet_02l"));
  EXPECT_FALSE(visible("01_15_glasses"));
  EXPECT_FALSE(visible("01_15_az_glasses"));
  EXPECT_FALSE(visible("01_15_letter"));
  // Hidden: the list less the chapter's shown set; the three boxes outside both lists keep
  // their looks.
  std::vector<std::string> want;
  // Both lists come from ScenarioLists.h, and the difference is worked out by name: an object in
  // the hidden list that chapter 1 also shows is left out of the expected result.
  for (const std::string& name : tb::lists::kLoc1Hidden)
    if (std::count(tb::lists::kLoc1Chapter1Shown.begin(), tb::lists::kLoc1Chapter1Shown.end(), name) == 0)
      want.push_back(name);
  // With false it is taken as the list of the scene's objects that are not visible now.
  std::vector<std::string> hidden = tb::sceneObjects(kObjectsScene, false);
  // Both sides are sorted because comparing vectors depends on order, and the lists and the scene
  // need not follow the same one.
  std::sort(want.begin(), want.end());
  std::sort(hidden.begin(), hidden.end());
  // Works in both directions: an object left visible by mistake is missing from the list, and one
  // hidden by mistake is an extra name in it.
  EXPECT_EQ(hidden, want);
}

TEST_F(ScenarioLoc1, EachChapterHasItsThreadsAndTasks) {
  // The three sizes guard the tables above, so that a row lost from one of them is noticed even if
  // the built scenario has lost the same thread.
  ASSERT_EQ(kChapter1.threads.size(), 8u);
  ASSERT_EQ(kChapter2.threads.size(), 9u);
  ASSERT_EQ(kChapter3.threads.size(), 13u);
  int n = 0;
  for (const ChapterRows* c : {&kChapter1, &kChapter2, &kChapter3}) {
    SCOPED_TRACE("chapter " + std::to_string(n + 1));
    // The index moves on here, after the trace has used it: in the first round n is 0, the trace
    // says chapter 1 and the count compared is 62.
    ASSERT_EQ(c->threads[0].tasks.size(), kMainTasks[n++]);
    // Taken before the creation, so that the check at the end of the round sees only what this
    // chapter added to the log.
    const size_t problems = tb::GameRunner::problems().size();
    rebuild(c->progress, 0);
    expectChapter(*c);
    EXPECT_EQ(problemsSince(problems), "");
  }
}

TEST_F(ScenarioLoc1, GameProgressChoosesTheChapter) {
  // The thread count tells the chapters apart, and the name of thread 1 confirms it; thread 0
  // would not help, as it is "main" in all three.
  struct Case {
    int progress;
    int threads;
    const char* firstPick;  // the name of thread 1, "" for none
  };
  // The values sit on both sides of each border: 19 and 20, 24 and 25, 41 and 42, 45 and 46. The
  // outer values -1 and 100 show that a negative progress still gives chapter 1 and a large one no
  // threads.
  const Case cases[] = {{-1, 8, "ticketroom"}, {19, 8, "ticketroom"}, {20, 9, "kols"},  {24, 9, "kols"}, {25, 0, ""},
                        {41, 0, ""},           {42, 13, "film"},      {45, 13, "film"}, {46, 0, ""},     {100, 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE("game_progress " + std::to_string(c.progress));
    rebuild(c.progress, 0);
    PlayThreads* gi = readout::playThreads();
    // The interface has to exist even for a progress without a chapter; only its list of threads
    // is empty then.
    ASSERT_TRUE(gi);
    ASSERT_EQ(gi->threadCount, c.threads);
    // With no threads there is no record 1 to ask for.
    if (c.threads) {
      EXPECT_EQ(gi->thread(1)->name, c.firstPick);
    }
  }
  // A missing "game_progress" reads 0: chapter 1.
  g_app.options.vars.erase("game_progress");
  // Set by hand because rebuild is not used here: it takes a progress, while this case needs the
  // variable to stay missing.
  g_app.options["load_from_save"].text = "0";
  ASSERT_TRUE(tb::recreateGameInterface());
  ASSERT_TRUE(readout::playThreads());
  // Eight threads is enough to tell chapter 1 from the others, which have 9 and 13.
  EXPECT_EQ(readout::playThreads()->threadCount, 8);
}

TEST_F(ScenarioLoc1, ARestoredGameBuildsTheSameThreads) {
  for (const ChapterRows* c : {&kChapter1, &kChapter2, &kChapter3}) {
    SCOPED_TRACE("game_progress " + std::to_string(c->progress));
    // The second argument asks for a restore. The same expectations then apply in full, including
    // tasks in their initial state and threads that have not begun.
    rebuild(c->progress, 1);
    expectChapter(*c);
  }
}

// The inventory's own effect of the gift is the inventory's to show; here the table's row:
// item 101, ready to use, on a new game at "game_progress" 0 only, before anything else.
TEST_F(ScenarioLoc1, ItemOneHundredOneIsTheGiftOfTheVeryStart) {
  // Reads the scenario table itself and creates no location, so this test does not depend on the
  // state the others leave.
  const scenario::Scenario& s = scenario::loc1();
  // Fatal, because taking the front of an empty list is undefined.
  ASSERT_FALSE(s.before.empty());
  const scenario::Step& gift = s.before.front();
  EXPECT_EQ(gift.action, scenario::Action::GiveItem);
  EXPECT_EQ(gift.item, 101);
  EXPECT_EQ(gift.atProgress, 0);
  EXPECT_EQ(gift.when, scenario::When::NewGame);
  // Goes through the steps of all chapters, so that a second gift added to any of them fails the
  // test.
  for (const scenario::Chapter& c : s.chapters)
    for (const scenario::Step& st : c.steps) EXPECT_NE(st.action, scenario::Action::GiveItem);
}

}  // namespace
