/*
 * Builds the list of player calls for a dialog id from three tables: ranges of single lines,
 * scenes given by steps and talkers, and dialogs written out call by call. orvelinCalls looks
 * through them in that order and stops at the first match, passing scenes on to sceneCalls, which
 * derives the animations from the talkers of each step. orvelinIds lists the ids of the same
 * tables, so a new row shows up in both. orvelinVoices has its own table by location and must be
 * kept in step with the texts by hand.
 */
#include "sc-hdr/tables/DialogsOrvelin.h"
#include "sc-hdr/Notify.h"

#include <algorithm>

namespace {

// A text of -1 is used in the tables for steps that speak no text, often to carry scene actions or
// a closing camera.
OrvelinCall line(int text, int cam = 0) {
  OrvelinCall c{OrvelinCall::Line};
  c.value = text;
  c.roomCam = cam;
  return c;
}
// One helper for all the animation kinds; body becomes the anim field. lip stays null where a kind
// is used without a lip animation, as in the PersClear call of dialog 1000.
OrvelinCall anim(OrvelinCall::Kind kind, const char* pers, const char* body, const char* lip = nullptr) {
  OrvelinCall c{kind};
  c.pers = pers;
  c.anim = body;
  c.lip = lip;
  return c;
}
// The receiver's name travels in the pers field and the message number in value, although the
// receiver is a scene object or a notify target and not a person.
OrvelinCall N(const char* obj, int msg) {
  OrvelinCall c{OrvelinCall::ObjNotify};
  c.pers = obj;
  c.value = msg;
  return c;
}
// vis is 1 to show and 0 to hide. Scenes 5054 to 5057 show kHeroWorker in their first step and
// hide him again in the closing one, so a row that drops the last action leaves him visible.
OrvelinCall V(const char* pers, int vis) {
  OrvelinCall c{OrvelinCall::ObjVisible};
  c.pers = pers;
  c.value = vis;
  return c;
}
// Places a person by position and one angle, rz. Several rows repeat the same coordinates because
// each scene sets up its own places and does not rely on another having run before.
OrvelinCall P(const char* pers, float x, float y, float z, float rz) {
  OrvelinCall c{OrvelinCall::PersPosRot};
  c.pers = pers;
  c.X = x;
  c.Y = y;
  c.Z = z;
  c.rZ = rz;
  return c;
}
// The camera is kept in value, while the camera of a line is kept in roomCam.
OrvelinCall after(int cam) {
  OrvelinCall c{OrvelinCall::AfterCam};
  c.value = cam;
  return c;
}
// Shorthand for the blended kind, used in the written-out dialogs. A cut needs anim with PersClear
// or PersClear2 instead.
OrvelinCall talk(const char* pers, const char* body, const char* lip) {
  return anim(OrvelinCall::PersAnim2, pers, body, lip);
}

constexpr const char* kHero = "01_hero";
constexpr const char* kProf = "03_professor";
constexpr const char* kBoss = "05_agent_boss";
constexpr const char* kGirl = "11_agent_girl";
constexpr const char* kVillain = "04_villain";
constexpr const char* kOfficer = "07_officer";
constexpr const char* kAdmiral = "06_admiral";
constexpr const char* kButler = "10_butler";
constexpr const char* kDress = "01_hero_dress";
constexpr const char* kLord = "02_lord";
constexpr const char* kWoman = "13_worker_woman";
constexpr const char* kHeroWorker = "01_hero_worker";
constexpr const char* kMan = "12_worker_man";

}  // namespace

// Both ends of a range are included and texts rise with the ids, so 2035 says 20033 + 2035 - 2033
// = 20035. Ids in the gaps, such as 2030 to 2032, belong to no range.
const std::vector<OrvelinLineRange> kOrvelinLines = {
    {120, 124, 120},     {1002, 1002, 10102}, {1004, 1004, 10104}, {1006, 1006, 10106}, {1008, 1008, 10108},
    {1010, 1016, 10110}, {1018, 1020, 10118}, {1022, 1022, 10122}, {1024, 1026, 10124}, {1028, 1028, 10128},
    {1030, 1030, 10130}, {1032, 1032, 10132}, {1034, 1034, 10134}, {1036, 1036, 10136}, {1038, 1038, 10138},
    {1040, 1040, 10140}, {2000, 2029, 20000}, {2033, 2042, 20033}, {3000, 3024, 30000}, {3030, 3053, 30030},
    {3056, 3059, 30056}, {4000, 4037, 40000}, {4040, 4042, 40040}, {4045, 4051, 40045}, {5000, 5032, 50000},
    {6000, 6021, 60000},
};

// Each step holds text, camera, talkers and actions; the number after the steps is the final
// camera. The order of talkers matters, because the first one speaks: {kBoss, kHero} makes the
// boss talk and the hero listen, and {kHero, kBoss} the reverse. A person left out of a step gets
// no animation call in it, so a listener who has to stop talking must be listed.
const std::vector<OrvelinSceneRow> kOrvelinScenes = {
    {1050,
     {{10911, 163, {kBoss, kHero}, {}},
      {10912, 0, {kBoss, kGirl}, {}},
      {10913, 164, {kBoss}, {N("01_03_scene", 302)}},
      {10914, 165, {kHero, kBoss}, {V("01_agent_doc", 0)}},
      {10915, 166, {kHero, kBoss}, {}},
      {10916, 167, {kHero, kBoss}, {}},
      {10917, 0, {kHero, kBoss}, {}}},
     167},
    {1051, {{10920, 171, {}, {}}, {10921, 172, {}, {N("01_04_scene", 200)}}}, 172},
    {2050,
     {{20901, 331, {kProf}, {}},
      {20902, 0, {kProf}, {N("02_01_scene", 100)}},
      {20903, 0, {kProf}, {N("02_01_scene", 100)}}},
     331},
    {2051, {{20911, 212, {kVillain}, {}}}, 0},
    {2052,
     {{20921, 711, {kOfficer}, {}},
      {20922, 712, {kAdmiral, kOfficer}, {P("15_conq", 6820, -2511, -15, 146)}},
      {20923, 713, {kOfficer}, {}},
      {-1, 713, {kOfficer}, {}}},
     0},
    {3060, {{30901, 421, {kButler}, {}}, {30902, 422, {kDress}, {}}, {30903, 423, {kButler}, {}}, {-1, 422, {}, {}}},
     0},
    {3061,
     {{30911, 425, {kDress}, {}},
      {30912, 426, {kLord}, {}},
      {30913, 427, {kDress}, {}},
      {30914, 427, {kLord}, {}},
      {30915, 428, {kDress}, {}},
      {30916, 429, {kLord}, {}},
      {30917, 425, {kDress}, {}},
      {30918, 426, {kLord}, {}},
      {30919, 430, {kLord}, {}},
      {30920, 431, {kDress}, {}},
      {30921, 429, {kLord}, {}},
      {-1, 429, {kLord}, {}}},
     429},
    {3063,
     {{30931, 721, {kOfficer}, {}},
      {30932, 722, {kAdmiral, kOfficer}, {}},
      {30933, 723, {kOfficer, kAdmiral}, {}},
      {30934, 724, {kAdmiral, kOfficer}, {}},
      {30935, 725, {kAdmiral}, {}},
      {-1, 725, {kAdmiral}, {}}},
     0},
    {5050,
     {{50901, 122, {kWoman}, {P(kHero, 960.016f, 17.028f, 0, 100.143f), V(kHero, 1), V(kWoman, 1)}},
      {50902, 123, {kHero}, {}},
      {50903, 123, {kWoman}, {}}},
     0},
    {5051,
     {{50911, 115, {kWoman}, {V(kHeroWorker, 1), P(kHeroWorker, 960.016f, 17.028f, 0, 100.143f)}},
      {50912, 114, {kHeroWorker}, {}},
      {-1, 0, {}, {}}},
     114},
    {5052,
     {{50921, 119, {kWoman}, {V(kHeroWorker, 1), P(kHeroWorker, 960.016f, 17.028f, 0, 100.143f)}},
      {50922, 120, {}, {}},
      {-1, 0, {}, {}}},
     120},
    {5053,
     {{50931, 116, {kHero}, {V(kHero, 1), P(kHero, 960.016f, 17.028f, 0, 100.143f)}},
      {50932, 117, {kWoman}, {}},
      {50933, 118, {kHero}, {}},
      {50934, 118, {kWoman}, {}},
      {-1, 0, {}, {}}},
     118},
    {5054,
     {{50941, 312, {kMan}, {V(kHeroWorker, 1), P(kHeroWorker, 6823, 104, 0, 65)}},
      {50942, 316, {kHeroWorker}, {}},
      {50943, 313, {kMan}, {}},
      {-1, 101, {}, {V(kHeroWorker, 0)}}},
     301},
    {5055,
     {{50951, 314, {kHeroWorker}, {P(kHeroWorker, 6823, 104, 0, 65), V(kHeroWorker, 1)}},
      {50952, 313, {kMan}, {}},
      {50953, 311, {kMan}, {}},
      {-1, 101, {}, {V(kHeroWorker, 0)}}},
     301},
    {5056,
     {{50961, 315, {kHeroWorker}, {P(kHeroWorker, 6823, 104, 0, 65), V(kHeroWorker, 1)}},
      {50962, 315, {kHeroWorker, kMan}, {}},
      {50963, 316, {kHeroWorker}, {}},
      {-1, 101, {}, {V(kHeroWorker, 0)}}},
     301},
    {5057,
     {{50971, 316, {kHeroWorker}, {P(kHeroWorker, 6823, 104, 0, 65), V(kHeroWorker, 1)}},
      {50972, 315, {kMan}, {}},
      {50973, 315, {kHeroWorker}, {}},
      {-1, 101, {}, {V(kHeroWorker, 0)}}},
     301},
    {5058,
     {{50981, 0, {kVillain}, {}},
      {50982, 611, {kVillain}, {}},
      {50983, 612, {kLord}, {}},
      {50984, 612, {kVillain}, {}},
      {50985, 613, {kLord}, {}},
      {50986, 614, {kVillain}, {}},
      {50987, 614, {kLord}, {}},
      {50988, 615, {kVillain}, {}},
      {50989, 615, {kLord}, {}},
      {50990, 616, {kLord}, {}},
      {-1, 101, {}, {}}},
     0},
    {6050, {{60911, 111, {kVillain}, {}}, {-1, 0, {}, {}}}, 111},
    {6051,
     {{-1, 0, {}, {P(kHeroWorker, -80.408f, 89.844f, -0.183f, 131.204f), V(kHeroWorker, 1)}},
      {60921, 121, {kHeroWorker}, {}},
      {60922, 121, {kProf}, {}},
      {60923, 122, {kHeroWorker}, {}},
      {60924, 123, {kProf}, {}},
      {60925, 121, {kProf}, {}},
      {60926, 121, {kHeroWorker}, {}},
      {60927, 123, {kProf}, {}},
      {60928, 124, {kProf}, {}},
      {60929, 125, {kProf}, {}},
      {60930, 125, {kProf}, {}},
      {60931, 125, {kHeroWorker}, {}},
      {60932, 126, {kProf}, {N("06_03_scene", 101)}},
      {-1, 0, {}, {N("06_03_scene", 201)}},
      {60933, 127, {kProf}, {N("06_03_scene", 102)}},
      {-1, 0, {}, {N("06_03_scene", 202)}},
      {60934, 126, {kProf}, {N("06_03_scene", 105)}},
      {-1, 0, {}, {N("06_03_scene", 205)}},
      {60935, 125, {kProf}, {}},
      {60936, 125, {kHeroWorker}, {}},
      {60937, 127, {kProf}, {N("06_03_scene", 103)}},
      {-1, 0, {}, {N("06_03_scene", 203)}},
      {60941, 128, {kHeroWorker}, {}},
      {60942, 123, {kProf}, {}},
      {60943, 127, {kProf}, {N("06_03_scene", 104)}},
      {-1, 0, {}, {N("06_03_scene", 204)}},
      {60944, 121, {kHeroWorker}, {}},
      {60945, 121, {kProf}, {}},
      {-1, 0, {}, {}}},
     121},
    {6052,
     {{-1, 0, {}, {P(kHeroWorker, -80.408f, 89.844f, -0.183f, 131.204f), V(kHeroWorker, 1)}},
      {60951, 129, {kProf}, {}},
      {60952, 129, {kHeroWorker}, {}},
      {60953, 0, {kProf}, {N(notify::kCamMove, 10603)}},
      {60954, 122, {kHeroWorker}, {}},
      {60955, 121, {kProf}, {}},
      {-1, 0, {}, {}}},
     121},
    {6053,
     {{-1, 0, {}, {P(kHeroWorker, -80.408f, 89.844f, -0.183f, 131.204f), V(kHeroWorker, 1)}},
      {60961, 130, {kHeroWorker}, {}},
      {60962, 0, {kProf}, {N(notify::kCamMove, 10604)}},
      {-1, 0, {}, {}}},
     130},
    {6054,
     {{-1, 0, {}, {P(kHeroWorker, -80.408f, 89.844f, -0.183f, 131.204f), V(kHeroWorker, 1)}},
      {60971, 125, {kProf}, {}},
      {60972, 122, {kHeroWorker}, {}},
      {60973, 124, {kProf}, {}},
      {-1, 0, {}, {}}},
     124},
    {6055,
     {{-1, 0, {}, {P(kHeroWorker, -80.408f, 89.844f, -0.183f, 131.204f), V(kHeroWorker, 1)}},
      {60981, 124, {kProf}, {}},
      {60982, 122, {kHeroWorker}, {}},
      {60983, 123, {kProf}, {}},
      {60984, 128, {kHeroWorker}, {}},
      {60985, 125, {kProf}, {}},
      {60986, 125, {kHeroWorker}, {}},
      {-1, 125, {}, {}}},
     125},
    {6056,
     {{60991, 0, {"16_badgui"}, {}},
      {60992, 408, {"16_badgui2"}, {V(kHeroWorker, 0)}},
      {60993, 410, {}, {}},
      {-1, 0, {}, {}}},
     410},
    {6057, {{60995, 0, {"16_badgui"}, {}}, {60996, 0, {"16_badgui2"}, {}}}, -1},
    {6058, {{61901, 721, {kVillain}, {}}, {-1, 0, {}, {}}}, 0},
    {6059,
     {{61902, 723, {kLord}, {}},
      {61903, 722, {kHeroWorker}, {}},
      {61904, 723, {kLord}, {}},
      {61905, 724, {kHeroWorker}, {}},
      {61906, 725, {kLord}, {}},
      {61907, 725, {kHeroWorker}, {}},
      {61908, 726, {kLord}, {}},
      {61909, 722, {kHeroWorker}, {}},
      {61910, 727, {kLord}, {}},
      {61911, 726, {}, {}},
      {61912, 728, {kHeroWorker}, {N("06_10_scene", 300)}},
      {61913, 723, {kLord}, {}},
      {61914, 724, {kHeroWorker}, {}},
      {61915, 727, {kLord}, {}},
      {-1, 727, {}, {}}},
     0},
    {6060, {{60901, 701, {"08_priest"}, {}}, {60902, 702, {}, {}}, {-1, 702, {}, {}}}, 0},
    {6061,
     {{61921, 831, {kBoss}, {}},
      {61922, 832, {kHeroWorker, kBoss}, {}},
      {61923, 833, {kHeroWorker, kBoss}, {}},
      {61924, 831, {kBoss}, {}},
      {61925, 831, {kBoss, kGirl}, {}},
      {-1, 831, {kGirl}, {}}},
     0},
};

// These two do not fit the pattern of sceneCalls. 1000 plays "phone_" animations in place of
// "dialog" and "static", and 3062 opens with a silent line that only shows things, so its cut
// comes at the second line, with "dlg" as the lip animation of kLord.
const std::vector<OrvelinFullRow> kOrvelinFullRows = {
    {1000,
     {line(10901), talk(kHero, "phone_static", "rot_01"), anim(OrvelinCall::PersClear, kProf, "phone_static"),
      line(10902), talk(kHero, "phone_static", "rot_static"), talk(kProf, "phone_dlg", "rot"),
      line(10903, 122), N("01_01_scene", 400), talk(kHero, "phone_dlg", "rot_01"),
      talk(kProf, "phone_static", "rot_static"),
      line(10904), talk(kHero, "phone_static", "rot_static"), talk(kProf, "phone_dlg", "rot"),
      line(10905), talk(kHero, "phone_dlg", "rot_01"), talk(kProf, "phone_static", "rot_static"),
      line(10906, 121), N("01_01_scene", 500), talk(kHero, "phone_static", "rot_static"),
      talk(kProf, "phone_dlg", "rot"),
      line(10907),
      line(10908, 121), talk(kProf, "phone_worry", "rot"),
      line(10909, 123), N("01_01_scene", 600),
      after(123)}},
    {3062,
     {line(-1), V("03_03_glazok", 1), V(kLord, 1), V(kVillain, 1),
      line(30922, 433), anim(OrvelinCall::PersClear2, kLord, "dialog", "dlg"),
      anim(OrvelinCall::PersClear2, kVillain, "static", "rot_static"),
      line(-1), V("03_03_glazok", 0),
      line(30923, 434), talk(kLord, "static", "rot_static"), talk(kVillain, "dialog", "rot"),
      line(30924, 434), talk(kLord, "dialog", "dlg"), talk(kVillain, "static", "rot_static"),
      line(30925, 435), talk(kLord, "static", "rot_static"), talk(kVillain, "dialog", "rot"),
      line(30926, 436), talk(kLord, "dialog", "dlg"), talk(kVillain, "static", "rot_static"),
      line(-1), talk(kLord, "static", "rot_static"),
      after(436)}},
};

namespace {

// The calls of a scene: in each step the first talker speaks ("dialog" with the lip
// animation "rot"), the others listen ("static", "rot_static"); the first step cuts the
// animations in, the later ones blend. The step's scene actions follow.
std::vector<OrvelinCall> sceneCalls(const OrvelinSceneRow& row) {
  std::vector<OrvelinCall> calls;
  for (size_t i = 0; i < row.steps.size(); ++i) {
    const OrvelinSceneStep& s = row.steps[i];
    calls.push_back(line(s.text, s.cam));
    // Decided by the index of the step and not by who has appeared. Where the first step has no
    // talkers, as in 6051, nothing is cut in, and the first talker of the next step is already
    // blended.
    const OrvelinCall::Kind kind = i == 0 ? OrvelinCall::PersClear2 : OrvelinCall::PersAnim2;
    // The text is not looked at here, so a talker listed in a step of text -1 still gets "dialog",
    // as kOfficer does at the end of 2052. To give nobody an animation call, leave the talkers
    // empty.
    for (size_t t = 0; t < s.talkers.size(); ++t)
      calls.push_back(t == 0 ? anim(kind, s.talkers[t], "dialog", "rot") : anim(kind, s.talkers[t], "static", "rot_static"));
    // Copied in the order of the row, after the line and its animations.
    calls.insert(calls.end(), s.actions.begin(), s.actions.end());
  }
  // Only 0 means no call. Any other value is passed on, including the -1 of scene 6057.
  if (row.afterCam != 0) calls.push_back(after(row.afterCam));
  return calls;
}

}  // namespace

// The result is a new list each time, so a caller may change it without touching the tables. They
// are filled during static initialization, so a global's initializer in another source file must
// not rely on this.
std::vector<OrvelinCall> orvelinCalls(int id) {
  // A dialog from the ranges is a single Line call, with no camera, animation or closing step.
  for (const OrvelinLineRange& r : kOrvelinLines)
    if (id >= r.firstId && id <= r.lastId) return {line(r.firstText + id - r.firstId)};
  for (const OrvelinSceneRow& r : kOrvelinScenes)
    if (r.id == id) return sceneCalls(r);
  for (const OrvelinFullRow& r : kOrvelinFullRows)
    if (r.id == id) return r.calls;
  // An id found in no table gives an empty list, not an error.
  return {};
}

// Gives each id inside a range its own entry, so 120 to 124 adds five. An id placed in two tables
// would be listed twice, as duplicates are not removed.
std::vector<int> orvelinIds() {
  std::vector<int> ids;
  for (const OrvelinLineRange& r : kOrvelinLines)
    for (int id = r.firstId; id <= r.lastId; ++id) ids.push_back(id);
  for (const OrvelinSceneRow& r : kOrvelinScenes) ids.push_back(r.id);
  for (const OrvelinFullRow& r : kOrvelinFullRows) ids.push_back(r.id);
  // Needed because the scene and full-row ids, such as 1050 and 1000, are appended after all the
  // ranges.
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Returns a copy of the location's ranges. Unlike dialogVoices, it adds no common set, so a
// location outside 1 to 6 gets nothing at all.
std::vector<VoiceRange> orvelinVoices(int loc) {
  // Entry 0 is empty so that the location number can serve as the index. The ranges cover texts of
  // the scenes and full rows; those of the single lines, such as 10102, are in none of them. The
  // leading digit of a text does not settle its place: 20921 to 20923 stand under location 3, and
  // 60901 and 60902 under 5.
  static const std::vector<VoiceRange> kByLocation[] = {
      {},
      {{10901, 10909}, {10911, 10917}, {10920, 10921}},
      {{20901, 20903}, {20911, 20911}},
      {{20921, 20923}, {30901, 30903}, {30911, 30926}},
      {{30931, 30935}},
      {{50901, 50903}, {50911, 50912}, {50921, 50922}, {50931, 50934}, {50941, 50943}, {50951, 50953},
       {50961, 50963}, {50971, 50973}, {50981, 50990}, {60901, 60902}},
      {{60911, 60911}, {60921, 60937}, {60941, 60945}, {60951, 60955}, {60961, 60962}, {60971, 60973},
       {60981, 60986}, {60991, 60993}, {60995, 60996}, {61901, 61915}, {61921, 61925}},
  };
  // Keeps the index inside the array; a seventh location would need a new entry and a higher bound
  // together.
  if (loc >= 1 && loc <= 6) return kByLocation[loc];
  return {};
}
