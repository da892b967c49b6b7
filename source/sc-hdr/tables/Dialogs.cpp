/*
 * Turns a dialog id into the list of builder calls that play it. Four tables hold the dialogs in
 * growing detail: comments and plain lines give little more than text numbers, scenes add cameras
 * and speakers from which sceneCalls works out the animations, and full rows carry their calls
 * ready made. dialogCalls searches them in that order and takes the first match, so an id belongs
 * in one table only; dialogIds walks the same tables. dialogVoices reads a separate table by
 * location, so adding a text to a dialog does not add its voice to a location.
 */
#include "sc-hdr/tables/Dialogs.h"

#include <algorithm>
#include <cstring>

namespace {

// The cast.
const char* const kHero = "01_guy";
// sceneCalls treats this double as an ordinary member of the cast and gives him Pers calls, while
// kHero is kept out of the cast and gets StatAnim. Which of the two names a scene uses therefore
// decides the kind of calls it produces.
const char* const kGuy1 = "01_guy1";  // the hero's dialog copy
const char* const kAdmin = "05_admin";
const char* const kDirector = "09_director";
const char* const kBride = "02_bride";
const char* const kMom = "03_mom";
const char* const kDad = "04_dad";
const char* const kRival = "06_rival";
const char* const kPsych = "07_psych";
const char* const kWatchman = "08_watchman";

// The camera is room * 100 + camera, so 3101 means camera 1 of room 31. Left out it is 0, which
// names no camera for the line.
DialogCall line(int text, int cam = 0) { return {DialogCall::Line, text, cam}; }
// The text and camera fields stay 0, and lip stays null for the kinds that play no lip animation.
// The pointers are stored as they are, so the strings must live as long as the calls; literals and
// the cast constants do.
DialogCall call(DialogCall::Kind kind, const char* pers, const char* anim, const char* lip = nullptr) {
  return {kind, 0, 0, pers, anim, lip};
}
// The camera goes into value here, not into roomCam, which is for Line calls.
DialogCall afterCam(int cam) { return {DialogCall::AfterCam, cam}; }

// How a character of the cast talks and waits in a scene.
const char* talkAnim(const char* pers) { return std::strcmp(pers, kRival) == 0 ? "dlg1" : "dlg"; }
// The lip and idle names are shared by the whole cast. Only the body animation of a talk depends
// on the person: "dlg1" for kRival and "dlg" for everyone else.
const char* const kLipAnim = "rotc";
const char* const kIdleAnim = "static";

}  // namespace

// Both ends of a range count, and a single dialog repeats its id. Texts must rise in step with the
// ids: 2001 to 2008 give 20101 to 20108. Dialogs 1012 to 1015 need a row each because their texts,
// 10258, 10256, 10255 and 10257, do not.
const std::vector<DialogCommentRow> kDialogComments = {
    {1000, 1000, 10101}, {1003, 1003, 10217}, {1006, 1006, 10229}, {1008, 1008, 11202}, {1012, 1012, 10258},
    {1013, 1013, 10256}, {1014, 1014, 10255}, {1015, 1015, 10257}, {1017, 1017, 10259}, {1018, 1018, 10277},
    {1019, 1019, 10278}, {1021, 1021, 10604}, {1030, 1030, 10267}, {1031, 1031, 10268}, {1032, 1032, 10269},
    {1033, 1033, 10270}, {1035, 1035, 11205}, {1036, 1036, 10280}, {1037, 1037, 10281}, {1038, 1038, 10282},
    {1039, 1039, 10612}, {1040, 1040, 10283}, {1041, 1041, 10284}, {1042, 1042, 10285}, {2001, 2008, 20101},
    {2010, 2010, 20118}, {2012, 2012, 20122}, {2013, 2013, 20123}, {2016, 2016, 20129}, {2017, 2017, 20130},
    {2020, 2030, 20134}, {3003, 3003, 30106}, {3006, 3009, 30116}, {4002, 4002, 40104}, {4005, 4005, 40206},
    {4006, 4006, 40207}, {4011, 4011, 40223}, {4025, 4025, 40301}, {4048, 4048, 40110}, {4049, 4049, 40111},
    {4050, 4052, 40254}, {5002, 5002, 50104}, {5005, 5005, 50112}, {5006, 5006, 50113}, {5008, 5008, 50402},
    {5015, 5015, 50426}, {5026, 5026, 50114}, {5027, 5030, 50452}, {5031, 5031, 50803}, {5032, 5032, 50804},
    {6001, 6004, 10001},
};

const std::vector<DialogPlainRow> kDialogPlainLines = {
    {1027, {11204}},
    {1028, {11301}},
    {2018, {20131}},
    {4053, {40321, -1}},
    {4054, {40322, -1}},
    {5003, {50105}},
    {5019, {20442}},
    {5020, {20443, 20444, 20445}},
    {5021, {50421}},
    {5022, {51201}},
    {5023, {51202}},
    {5024, {50442}},
    {5025, {50443, 50444, 50445}},
    {5033, {50805, -1}},
    {5034, {50806, -1}},
    {5035, {50807, -1}},
};

// A scene closes with a step of text -1, because a speaker is sent back to idle only by the step
// after his own; without it the last one would be left in his talk animation. A null speaker on a
// real text, as in 4044, sends whoever spoke before to idle and starts nobody.
const std::vector<DialogSceneRow> kDialogScenes = {
    {1002, {{10212, 3101, kAdmin}, {10213, 3001, kGuy1}, {10214, 3102, kAdmin}, {-1, 201, nullptr}}, 201},
    {1004,
     {{10218, 3101, kAdmin}, {10223, 3001, kGuy1}, {10224, 3101, kAdmin}, {10225, 3001, kGuy1}, {-1, 201, nullptr}},
     201},
    {1005, {{10227, 3001, kGuy1}, {10228, 3102, kAdmin}, {-1, 201, nullptr}}, 201},
    {1007, {{11201, 0, kAdmin}, {-1, 0, nullptr}}, 0},
    {1009, {{11203, 0, kAdmin}, {11204, 0, kAdmin}, {-1, 0, nullptr}}, 0},
    {1010, {{10241, 3101, kAdmin}, {10244, 3002, kGuy1}, {10245, 3101, kAdmin}, {-1, 3101, nullptr}}, 0},
    {1011, {{10246, 3102, kAdmin}, {10249, 3001, kGuy1}, {10250, 3101, kAdmin}, {-1, 201, nullptr}}, 201},
    {1016, {{10253, 3001, kGuy1}, {10254, 3101, kAdmin}, {-1, 201, nullptr}}, 201},
    {1020, {{10601, 2604, kDirector}, {10602, 2601, kGuy1}, {10603, 2603, kDirector}, {-1, 601, nullptr}}, 601},
    {1022,
     {{10605, 2603, kDirector},
      {10606, 2602, kGuy1},
      {10607, 2604, kDirector},
      {10608, 2601, kGuy1},
      {10609, 2603, kDirector},
      {-1, 2603, nullptr}},
     0},
    {1023, {{10610, 2601, kGuy1}, {10611, 2604, kDirector}, {-1, 601, nullptr}}, 601},
    {1024,
     {{10261, 2401, kGuy1},
      {10262, 2404, kDirector},
      {10263, 2402, kGuy1},
      {10264, 2403, kDirector},
      {-1, 201, nullptr}},
     201},
    {1025, {{10265, 2403, kDirector}, {-1, 201, nullptr}}, 201},
    {1026, {{10266, 2403, kDirector}, {-1, 2403, nullptr}}, 0},
    {1034, {{10271, 3101, kAdmin}, {-1, 0, nullptr}}, 0},
    {2009,
     {{20109, 2602, kGuy1},
      {20110, 2604, kBride},
      {20111, 2601, kGuy1},
      {20112, 2603, kBride},
      {20113, 2602, kGuy1},
      {20114, 2603, kBride},
      {20115, 2601, kGuy1},
      {20116, 2604, kBride},
      {20117, 2602, kGuy1},
      {-1, 901, nullptr}},
     901},
    {2011,
     {{20119, 2703, kDad}, {20120, 2701, kGuy1}, {20121, 2704, kDad}, {20150, 601, kDad}, {-1, 601, nullptr}},
     601},
    {2014, {{20124, 2704, kDad}, {20125, 2702, kGuy1}, {20126, 2703, kDad}, {-1, 0, nullptr}}, 0},
    {2015,
     {{20127, 2703, kDad}, {20132, -1, kGuy1}, {20133, 2703, kDad}, {20128, 2701, kGuy1}, {-1, 601, nullptr}},
     601},
    {2019, {{20901, 2603, kBride}, {20902, 2601, kGuy1}, {-1, 0, nullptr}}, 0},
    {3002, {{30104, 0, kHero}, {30105, 0, kHero}, {-1, 0, nullptr}}, 0},
    {3005,
     {{30111, 0, kDad}, {30112, 0, kHero}, {30113, 0, kDad}, {30114, 0, kHero}, {30115, 0, kDad}, {-1, 0, nullptr}},
     0},
    {4001, {{40101, 3005, kWatchman}, {40102, 3001, kGuy1}, {40103, 3003, kWatchman}, {-1, 101, nullptr}}, 101},
    {4003,
     {{40105, 3003, kWatchman},
      {40106, 3002, kGuy1},
      {40107, 3004, kWatchman},
      {40108, 3001, kGuy1},
      {40109, 3005, kWatchman},
      {-1, 101, nullptr}},
     101},
    {4004,
     {{40201, 2901, kGuy1},
      {40202, 2904, kRival},
      {40203, 2902, kGuy1},
      {40204, 2903, kRival},
      {40205, 2901, kGuy1},
      {-1, 201, nullptr}},
     201},
    {4007, {{40208, 2904, kRival}, {40209, 2902, kGuy1}, {40210, 2903, kRival}, {-1, 201, nullptr}}, 201},
    {4008, {{40211, 2903, kRival}, {40212, 2901, kGuy1}, {40213, 2903, kRival}, {-1, 201, nullptr}}, 201},
    {4010,
     {{40215, 2902, kGuy1},
      {40216, 2904, kRival},
      {40217, 2901, kGuy1},
      {40218, 2903, kRival},
      {40219, 2902, kGuy1},
      {40220, 2903, kRival},
      {40221, 2902, kGuy1},
      {40222, 2904, kRival},
      {40252, 2902, kGuy1},
      {40253, 2904, kRival},
      {-1, 201, nullptr}},
     201},
    {4026, {{40302, 2701, kDirector}, {-1, 201, nullptr}}, 201},
    {4027, {{40237, 2701, kDirector}, {-1, 0, nullptr}}, 0},
    {4028, {{40238, 2806, kDad}, {-1, 0, nullptr}}, 0},
    {4029, {{40239, 2804, kDirector}, {-1, 0, nullptr}}, 0},
    {4030, {{40240, 2805, kDad}, {-1, 0, nullptr}}, 0},
    {4031, {{40241, 2801, kDirector}, {-1, 0, nullptr}}, 0},
    {4032, {{40242, 2802, kMom}, {-1, 0, nullptr}}, 0},
    {4033, {{40243, 2801, kBride}, {-1, 0, nullptr}}, 0},
    {4034, {{40244, 2803, kRival}, {-1, 0, nullptr}}, 0},
    {4035, {{40245, 2806, kDad}, {-1, 0, nullptr}}, 0},
    {4036, {{40246, 2801, kGuy1}, {-1, 0, nullptr}}, 0},
    {4037, {{40247, 2802, kMom}, {-1, 0, nullptr}}, 0},
    {4038, {{40248, 2805, kDad}, {-1, 0, nullptr}}, 0},
    {4039, {{40249, 2803, kRival}, {-1, 0, nullptr}}, 0},
    {4040, {{40250, 2806, kDad}, {-1, 0, nullptr}}, 0},
    {4041, {{40251, 2802, kMom}, {-1, 0, nullptr}}, 0},
    {4042, {{40303, 2701, kDirector}, {-1, 201, nullptr}}, 201},
    {4044, {{40305, 0, kDad}, {40306, 2503, nullptr}, {40307, 0, kDad}, {-1, 0, nullptr}}, 0},
    {4045, {{40308, 0, nullptr}, {40309, 2501, kRival}, {40310, 0, nullptr}, {-1, 0, nullptr}}, 0},
    {4046,
     {{40311, 0, kDad},
      {40312, 2501, kRival},
      {40313, 0, nullptr},
      {40314, 0, kRival},
      {40315, 0, nullptr},
      {-1, 0, nullptr}},
     0},
    {4047, {{40316, 0, kDad}, {40317, 2503, nullptr}, {40318, 0, kDad}, {-1, 0, nullptr}}, 0},
    {5004,
     {{50106, 1501, kGuy1},
      {50107, 1502, nullptr},
      {50108, 1501, kGuy1},
      {50109, 1502, nullptr},
      {50110, 1501, kGuy1},
      {50111, 1502, nullptr},
      {-1, 0, nullptr}},
     0},
    {5007, {{50401, 0, kPsych}, {-1, 401, nullptr}}, 0},
    {5009, {{50403, 1604, kPsych}, {50404, 1602, kGuy1}, {50405, 1603, kPsych}, {-1, 401, nullptr}}, 401},
    {5010,
     {{50406, 1604, kPsych},
      {50407, 1602, kGuy1},
      {50408, 1604, kPsych},
      {50409, 1602, kGuy1},
      {50410, 1603, kPsych},
      {50411, 1602, kGuy1},
      {50412, 1603, kPsych},
      {50413, 1601, kGuy1},
      {-1, 0, nullptr}},
     0},
    {5011, {{50414, 0, kPsych}, {-1, 401, nullptr}}, 0},
    {5012, {{50415, 1603, kPsych}, {50416, 1601, kGuy1}, {50417, 1604, kPsych}, {-1, 401, nullptr}}, 401},
    {5013, {{50418, 1604, kPsych}, {50419, 1601, kGuy1}, {50420, 1604, kPsych}, {-1, 401, nullptr}}, 401},
    {5014,
     {{50422, 1702, kGuy1}, {50423, 1704, kMom}, {50424, 1701, kGuy1}, {50425, 1703, kMom}, {-1, 801, nullptr}},
     801},
    {5016, {{50427, 1704, kMom}, {50428, 1702, kGuy1}, {50429, 1703, kMom}, {-1, 801, nullptr}}, 801},
    {5017, {{50430, 1704, kMom}, {50431, 1701, kGuy1}, {50432, 1703, kMom}, {-1, 801, nullptr}}, 801},
    {5018,
     {{50433, 1704, kMom},
      {50434, 1702, kGuy1},
      {50435, 1704, kMom},
      {50448, 1702, kGuy1},
      {50449, 1704, kMom},
      {50436, 1701, kGuy1},
      {50450, 1704, kMom},
      {50451, 1701, kGuy1},
      {50437, 1703, kMom},
      {50438, 1702, kGuy1},
      {50439, 1703, kMom},
      {50440, 1701, kGuy1},
      {50441, 1703, kMom},
      {-1, 0, nullptr}},
     0},

};

// The scenes whose calls follow no rule of the scenes, and the prop lines of the minigame.
const std::vector<DialogFullRow> kDialogFullRows = {
    {1001,
     {line(10204, 3002), call(DialogCall::PersClear2, kGuy1, "dlg", "rotc"),
      call(DialogCall::PersClear, kAdmin, "static"), line(10207, 3102), call(DialogCall::PersAnim, kGuy1, "static"),
      call(DialogCall::PersAnim2, kAdmin, "dlgw", "rotc"), line(10210, 3001),
      call(DialogCall::PersAnim2, kGuy1, "dlg", "rotc"), call(DialogCall::PersAnim, kAdmin, "static"),
      line(10211, 3101), call(DialogCall::PersAnim, kGuy1, "static"),
      call(DialogCall::PersAnim2, kAdmin, "dlg", "rotc"), line(-1, 201), call(DialogCall::PersAnim, kAdmin, "static"),
      afterCam(201)}},
    {1029,
     {line(10226, 3103),
      call(DialogCall::PersClear2, kAdmin, "foto", "rotc"),
      {DialogCall::LinkedAnim, 0, 0, "01_31_foto", "go", nullptr, "01_31_foto_go.skeleton"}}},
    {1051,
     {line(12501), call(DialogCall::PersAnim2, kDirector, "sv_dlg", "rots"), line(12502),
      call(DialogCall::PersAnim2, kDirector, "sv_dlg", "rots"), line(12503),
      call(DialogCall::PersAnim2, kDirector, "sv_dlg", "rotc"), line(-1)}},
    {3001,
     {line(30101), line(30102), call(DialogCall::StatAnim, kHero, "rassugd"), line(30103),
      call(DialogCall::StatAnim, kHero, "idle"), line(-1), call(DialogCall::StatAnim, kHero, "idle")}},
    {3004,
     {line(30107), call(DialogCall::StatAnim, kHero, "rassugd"), line(30108),
      call(DialogCall::PersAnim2, kBride, "dlg", "rotc"), call(DialogCall::StatAnim, kHero, "idle"), line(30109),
      call(DialogCall::PersAnim, kBride, "static"), call(DialogCall::StatAnim, kHero, "rassugd"), line(30110),
      call(DialogCall::PersAnim2, kBride, "dlg", "rotc"), call(DialogCall::StatAnim, kHero, "idle"), line(-1),
      call(DialogCall::StatAnim, kHero, "idle"), call(DialogCall::PersAnim, kBride, "static")}},
    {4009, {line(40214), line(-1, 201), call(DialogCall::PersAnim, kRival, "static")}},
    {4012, {line(40224), call(DialogCall::PersAnim, kRival, "dlg2"), line(-1)}},
    {4013, {line(40225), call(DialogCall::PersAnim, kRival, "dlg2"), line(-1)}},
    {4014, {line(40226), call(DialogCall::PersAnim, kRival, "dlg2"), line(-1)}},
    {4015, {line(40227), call(DialogCall::PersAnim, kRival, "dlg2"), line(-1)}},
    {4016, {line(40228), call(DialogCall::PersAnim, kRival, "dlg2"), line(-1)}},
    {4017, {line(40229), call(DialogCall::PersAnim, kRival, "dlg2"), line(-1)}},
    {4018, {line(40230), call(DialogCall::PersAnim, kRival, "dlg2"), line(-1)}},
    {4019, {line(40231), call(DialogCall::PersAnim, kRival, "dlg2"), line(-1)}},
    {4020, {line(40232), call(DialogCall::PersAnim, kRival, "dlg2"), line(-1)}},
    {4021, {line(40233), call(DialogCall::PersAnim, kRival, "dlg2"), line(-1)}},
    {4022, {line(40004), call(DialogCall::PersClear, kRival, "dlg1"), line(-1)}},
    {4023, {line(40005), call(DialogCall::PersAnim, kRival, "dlg1"), line(-1)}},
    {4024,
     {line(40235, 2701), call(DialogCall::PersClear2, kDirector, "dlg", "rotc"),
      call(DialogCall::PersClear, kRival, "static"), line(40236, 2702), call(DialogCall::PersAnim, kDirector, "static"),
      call(DialogCall::PersAnim2, kRival, "dlg1", "rotc"), line(-1, 201),
      call(DialogCall::PersAnim, kDirector, "static"), call(DialogCall::PersAnim, kRival, "static"), afterCam(201)}},
    {4043,
     {line(40319), call(DialogCall::PersAnim2, kDad, "dlg", "rotc"), line(40320, 2503),
      call(DialogCall::PersClear, kDad, "static"), line(-1), call(DialogCall::PersAnim, kDad, "static")}},
    {5001,
     {line(50101, 1502), call(DialogCall::PersClear, kGuy1, "static"), line(50102, 1501),
      call(DialogCall::PersAnim2, kGuy1, "dlg", "rotc"), line(50103, 1502), call(DialogCall::PersAnim, kGuy1, "static"),
      line(-1, 101), afterCam(101)}},
};

namespace {

// The calls of a scene. The cast is every speaker, in the order they first speak. In the
// first line the speaker starts its talk and the others their idle loop, cut in; after
// it, the speaker blends into its talk and the one who spoke before, when another, into
// its idle loop; a silent line is spoken by nobody. With the hero among the speakers
// (he has no dialog copy in these scenes), the characters blend from the first line on,
// and the hero comments his own lines and idles through the others'.
std::vector<DialogCall> sceneCalls(const DialogSceneRow& row) {
  // Gathered before any call is made, because the first step must already place people who speak
  // only later, and because a hero line anywhere in the scene changes how the first step is built.
  std::vector<const char*> cast;
  bool withHero = false;
  for (const DialogSceneStep& s : row.steps) {
    // Steps without a voice add nobody to the cast, even if a silent step were to name a speaker.
    if (!s.speaker || s.text == -1) continue;
    // Names are compared by content, so each person enters the cast once, however many lines he
    // has. The cast order also fixes the order of the calls within a step.
    if (std::strcmp(s.speaker, kHero) == 0)
      withHero = true;
    else if (std::find_if(cast.begin(), cast.end(), [&](const char* c) { return std::strcmp(c, s.speaker) == 0; }) ==
             cast.end())
      cast.push_back(s.speaker);
  }
  std::vector<DialogCall> calls;
  // The cast member who spoke in the step before, or null if that step was silent, had no speaker
  // or was the hero's. It is what lets a step send exactly one person back to idle.
  const char* talking = nullptr;
  for (size_t i = 0; i < row.steps.size(); ++i) {
    const DialogSceneStep& s = row.steps[i];
    // The Line call comes first in each step and the animation calls that go with it follow, the
    // same order the full rows use.
    calls.push_back(line(s.text, s.cam));
    // A silent step counts as spoken by nobody, so the previous speaker falls through to the idle
    // branch below.
    const char* speaker = s.text == -1 ? nullptr : s.speaker;
    for (const char* c : cast) {
      const bool speaks = speaker && std::strcmp(c, speaker) == 0;
      // Only here does everyone in the cast get a call, speaking or not, so that each starts from
      // a known animation. Later steps touch just the speaker and the one who spoke before; a
      // third person simply keeps his idle loop. In scenes with the hero this branch is skipped,
      // so a character who has not yet spoken gets no call until his first line.
      if (i == 0 && !withHero)
        calls.push_back(speaks ? call(DialogCall::PersClear2, c, talkAnim(c), kLipAnim)
                               : call(DialogCall::PersClear, c, kIdleAnim));
      else if (speaks)
        calls.push_back(call(DialogCall::PersAnim2, c, talkAnim(c), kLipAnim));
      else if (talking == c)
        calls.push_back(call(DialogCall::PersAnim, c, kIdleAnim));
    }
    // The hero is not in the cast, so the loop above never handles him and his part is settled
    // here.
    const bool heroSpeaks = speaker && std::strcmp(speaker, kHero) == 0;
    // Issued at every step, also when his state does not change. In 3005 this gives "idle" for
    // 30111, "rassugd" for 30112, and so on, ending with "idle" at the silent step.
    if (withHero) calls.push_back(call(DialogCall::StatAnim, kHero, heroSpeaks ? "rassugd" : "idle"));
    // Cleared before the search, so that after a silent step or a hero line nobody is sent to idle
    // a second time.
    talking = nullptr;
    // Takes the pointer held in the cast rather than the one in the step, since the idle test
    // above compares addresses and not text.
    for (const char* c : cast)
      if (speaker && std::strcmp(c, speaker) == 0) talking = c;
  }
  // With 0 no call is added and the scene ends on the camera of its last line, as 1010 does with
  // 3101.
  if (row.afterCam != 0) calls.push_back(afterCam(row.afterCam));
  return calls;
}

}  // namespace

// Builds a fresh list on each call and leaves the tables untouched. The tables are filled during
// static initialization, so this must not be called from the initializer of a global in another
// source file.
std::vector<DialogCall> dialogCalls(int id) {
  for (const DialogCommentRow& r : kDialogComments) {
    if (id < r.firstId || id > r.lastId) continue;
    // The offset of the id in its range picks the text: 3007 lies in 3006 to 3009, so it says
    // 30116 + 3007 - 3006 = 30117. The silent line at the end gives the return to "idle" a step of
    // its own.
    return {line(r.firstText + id - r.firstId), call(DialogCall::StatAnim, kHero, "rassugd"), line(-1),
            call(DialogCall::StatAnim, kHero, "idle")};
  }
  for (const DialogPlainRow& r : kDialogPlainLines) {
    if (r.id != id) continue;
    std::vector<DialogCall> calls;
    // A -1 in the row passes through as a silent line.
    for (int text : r.texts) calls.push_back(line(text));
    return calls;
  }
  for (const DialogSceneRow& r : kDialogScenes)
    if (r.id == id) return sceneCalls(r);
  for (const DialogFullRow& r : kDialogFullRows)
    if (r.id == id) return r.calls;
  // An unknown id is no error here; the caller gets an empty list and has to expect it.
  return {};
}

// Ranges are spread out into single ids, so 4050 to 4052 adds three. Nothing removes duplicates:
// an id entered in two tables would show up twice here, while dialogCalls would play only the
// first.
std::vector<int> dialogIds() {
  std::vector<int> ids;
  for (const DialogCommentRow& r : kDialogComments)
    for (int id = r.firstId; id <= r.lastId; ++id) ids.push_back(id);
  for (const DialogPlainRow& r : kDialogPlainLines) ids.push_back(r.id);
  for (const DialogSceneRow& r : kDialogScenes) ids.push_back(r.id);
  for (const DialogFullRow& r : kDialogFullRows) ids.push_back(r.id);
  // The tables are appended one after another, so the joined list is out of order until this sort.
  std::sort(ids.begin(), ids.end());
  return ids;
}

// A location outside 1 to 5 is accepted and gets the common range alone, which holds the texts of
// dialogs 6001 to 6004.
std::vector<VoiceRange> dialogVoices(int loc) {
  // The hero's comments that any location may play.
  std::vector<VoiceRange> v = {{10001, 10004}};
  // Indexed directly by location number, which is why entry 0 is an empty placeholder. A text that
  // stands alone is written as a range with equal ends, such as 20150.
  static const std::vector<VoiceRange> kByLocation[] = {
      {},
      {{10101, 10101},
       {10204, 10207},
       {10210, 10214},
       {10217, 10218},
       {10223, 10229},
       {10241, 10241},
       {10244, 10246},
       {10249, 10250},
       {10253, 10259},
       {10261, 10271},
       {10277, 10278},
       {10280, 10285},
       {10601, 10612},
       {11201, 11205},
       {11301, 11301},
       {12501, 12503}},
      {{20101, 20144}, {20150, 20150}, {20901, 20904}},
      {{30101, 30119}},
      {{40001, 40005}, {40101, 40111}, {40201, 40256}, {40301, 40322}},
      {{50101, 50114}, {50401, 50455}, {50801, 50807}, {51201, 51202}},
  };
  // The check guards the index as well as the meaning: a new location needs both another entry in
  // the table and a higher bound here.
  if (loc >= 1 && loc <= 5) v.insert(v.end(), kByLocation[loc].begin(), kByLocation[loc].end());
  return v;
}
