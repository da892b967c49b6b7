// Location 1's fixture folder: one table of rows (object, where it lives, node type, mesh,
// material, script, parameters, pose) written out as the location's start scene
// "01_location_start.scene", a characters' file "01_cast.scene" that every room draws,
// and "01_RR.scene" with "01_RR_dyn.scene" for every room the table names. Besides the
// rows: the objects every location scene carries, the comment dialogs' voices and
// strings, and the location sounds the shared kit lacks. The rows come in parts
// (loc1/Parts.h), each part in a file of its own; this file holds the base part (the objects
// every location carries, rooms 01 and 02, the rooms the passages lead to, the item
// pieces). Rooms 17 and 18 are boards of the rooms-12-on part; the ropes tests still take
// their own copy of room 17 from the game-interface folder (Puzzles.cpp).
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Kit.h"
#include "loc1/Parts.h"

namespace kit {
namespace {

using namespace loc1;

// A hidden piece of an item: a box in its room's dynamic file, x from the room's middle.
// A click reports it to the game interface, whose pick task waits for it; the tickets'
// zones also close the tutorial's hint.
Row piece(const char* name, int room, float x) {
  const char* script = std::string(name).find("_ticketroom_") != std::string::npos ? "01_az_ticketroom.sc"
                                                                                    : "00_click_task.sc";
  // From room 13 on the take zones of the rooms hold the line the pieces keep elsewhere, so
  // these pieces lie on a line below theirs.
  Pose pose = zoneAt(roomX(room) + x);
  if (room >= 13) pose.z = -30;
  return {name, In::Dyn, room, "", "00_box.mesh", nullptr, script, "", pose};
}

// A piece that is a zone with a script of its own name.
Row scriptedPiece(const char* name, const char* script, int room, float x) {
  Row r = piece(name, room, x);
  r.script = script;
  return r;
}

// A passage zone of room 02: its box, beyond the rooms' camera line as room 02 is, and the
// script of its name.
Row passage(const char* name, float x) {
  static std::deque<std::string> scripts;  // the rows keep pointers into these
  scripts.push_back(std::string(name) + ".sc");
  return {name, In::Dyn, 2, "", "00_box.mesh", nullptr, scripts.back().c_str(), "",
          box(x, -100, 40, 0.4f, 0.4f, 0.4f)};
}

// Room 01 lies on the near side of the rooms' camera line, where a new game stands the hero
// (53, -823): its camera 700 units behind the line, so that he stands in its view with the
// floor at his feet above the panel, and its zones between him and the line. Room 02, which
// shares x 0, lies beyond the line: its camera on the line never sees room 01's zones, and
// room 01's camera meets its own zones before anything of room 02 behind them.
constexpr float kRoom01CameraBack = -700;
constexpr float kRoom01ZoneY = -760;
// A zone of room 01 on its line, x from the room's middle.
Pose room01Zone(float x) {
  Pose p = zoneAt(x);
  p.y = kRoom01ZoneY;
  return p;
}

std::vector<Row> baseRows() {
  // The objects every location scene carries (the game interface comes with its nodes) and
  // the hero, then location 1's own characters and rooms.
  std::vector<Row> rows = everyLocationRows(1);
  const std::vector<Row> own = {
      {"01_guy1", In::Cast, 0, "T_ANIM_OBJ", "01_guy1.mesh", nullptr, nullptr, "", at(-400, 300, 0),
       "01_guy1_kol.skeleton:kol"},
      {"02_bride", In::Cast, 0, "", nullptr, nullptr, nullptr, "", kAt0},
      {"03_mom", In::Cast, 0, "", nullptr, nullptr, nullptr, "", kAt0},
      {"04_dad", In::Cast, 0, "", nullptr, nullptr, nullptr, "", kAt0},
      {"06_rival", In::Cast, 0, "", nullptr, nullptr, nullptr, "", kAt0},
      {"07_psych", In::Cast, 0, "", nullptr, nullptr, nullptr, "", kAt0},
      {"08_watchman", In::Cast, 0, "", nullptr, nullptr, nullptr, "", kAt0},
      {"01_31_foto", In::Cast, 0, "", "01_31_foto.mesh", nullptr, "01_31_foto.sc", "", at(roomX(31), 250, 60)},

      // Room 01: its camera, floor and walk plane; the take zones, relays and the way on.
      {"01_01_Camera01", In::Static, 1, "camera", nullptr, nullptr, nullptr, "", at(0, kRoom01CameraBack, 0)},
      // The walk plane reaches back to where a new game stands the hero.
      {"01_01_wp_01", In::Static, 1, "", "00_wp_flat.mesh", nullptr, nullptr, "", box(0, -250, 0, 1, 1.5f, 1)},
      {"01_01_floor", In::Static, 1, "", "00_plane.mesh", nullptr, nullptr, "", box(0, -400, -1, 6, 8, 1)},
      {"01_01_az_suitpart", In::Dyn, 1, "", "00_box.mesh", nullptr, "01_az_suitpart.sc", "", room01Zone(120)},
      {"01_01_az_ticketroom", In::Dyn, 1, "", "00_box.mesh", nullptr, "01_az_ticketroom.sc", "", room01Zone(180)},
      {"01_01_delitem", In::Dyn, 1, "", nullptr, nullptr, "01_delitem.sc", "", kAt0},
      {"01_01_inv_onoff", In::Dyn, 1, "", nullptr, nullptr, "01_inv_onoff.sc", "", kAt0},
      {"01_01_az_to02", In::Dyn, 1, "", "00_box.mesh", nullptr, "01_01_az_to02.sc", "", room01Zone(-150)},

      // Room 02: its camera, floor and walk plane.
      {"01_02_Camera01", In::Static, 2, "camera", nullptr, nullptr, nullptr, "", at(100, 0, 0)},
      {"01_02_wp_01", In::Static, 2, "", "00_wp_flat.mesh", nullptr, nullptr, "", kAt0},
      {"01_02_floor", In::Static, 2, "", "00_plane.mesh", nullptr, nullptr, "", box(0, 0, -1, 5, 5, 1)},
      // Room 02's passages, and the chest the passage to room 04 goes through.
      passage("01_02_az_to01", -160),
      passage("01_02_az_to03", -90),
      passage("01_02_az_to04", -20),
      passage("01_02_az_to05", 50),
      passage("01_02_az_to06", 120),
      passage("01_02_az_to12", 190),
      {"01_02_chest", In::Dyn, 2, "T_ANIM_OBJ", "00_chest.mesh", nullptr, nullptr, "", at(100, 400, 0)},

      // The rooms the passages lead to: a camera in each (rooms 03 on stand apart, see
      // roomX), walk planes in rooms 06 and 12.
      roomCamera("01_03_Camera01", 3),
      roomCamera("01_04_Camera01", 4),
      roomCamera("01_06_Camera01", 6),
      {"01_06_wp_01", In::Static, 6, "", "00_wp_flat.mesh", nullptr, nullptr, "", kAt0},
      roomCamera("01_12_Camera01", 12),
      {"01_12_wp_01", In::Static, 12, "", "00_wp_flat.mesh", nullptr, nullptr, "", kAt0},
      roomCamera("01_19_Camera01", 19),
      roomCamera("01_20_Camera01", 20),

      // Location 1's pieces of the item revealer's table, in their rooms.
      scriptedPiece("01_03_az_plate", "01_03_az_plate.sc", 3, -200),
      piece("01_03_az_ticketroom_05", 3, -140),
      piece("01_03_az_ticketroom_06", 3, -80),
      piece("01_03_az_ticketroom_07", 3, -20),
      piece("01_03_az_keyroom_05", 3, 40),
      piece("01_03_az_keyroom_06", 3, 100),
      piece("01_03_az_keyroom_07", 3, 160),
      piece("01_03_az_shtativ", 3, 220),
      piece("01_04_az_film", 4, -100),
      // The folder opens as a close-up that shows the camera lying behind it.
      closeUpZone("01_04_az_papka", 4, 100, "01_04_az_pcam"),
      scriptedPiece("01_05_az_papers", "01_05_az_papers.sc", 5, -200),
      piece("01_05_az_ticketroom_02", 5, -140),
      piece("01_05_az_ticketroom_03", 5, -80),
      // The letter opens as a close-up that shows the first key.
      closeUpZone("01_05_az_letter1", 5, -20, "01_05_az_keyroom_01"),
      piece("01_05_az_keyroom_02", 5, 40),
      piece("01_05_az_keyroom_03", 5, 100),
      piece("01_05_az_keyroom_04", 5, 160),
      piece("01_07_az_picture_02", 7, -150),
      piece("01_07_az_picture_03", 7, -50),
      piece("01_07_az_picture_04", 7, 50),
      closeUpZone("01_07_az_cover", 7, 150, "01_07_az_picture_05"),
      piece("01_08_az_picture_06", 8, -200),
      piece("01_08_az_picture_07", 8, -100),
      piece("01_08_az_picture_08", 8, 0),
      piece("01_08_az_picture_09", 8, 100),
      piece("01_08_az_picture_10", 8, 200),
      piece("01_14_az_kol_01", 14, -240),
      piece("01_14_az_dagger_01", 14, -180),
      piece("01_14_az_dagger_02", 14, -120),
      piece("01_14_az_garlic_01", 14, -60),
      piece("01_14_az_garlic_02", 14, 0),
      piece("01_14_az_garlic_03", 14, 60),
      piece("01_14_az_amulet_01", 14, 120),
      scriptedPiece("01_14_az_amulet_02", "01_14_az_amulet_02.sc", 14, 180),
      piece("01_14_az_bottle_01", 14, 240),
      piece("01_15_az_kol_01", 15, -200),
      piece("01_15_az_dagger_01", 15, -140),
      piece("01_15_az_garlic_01", 15, -80),
      piece("01_15_az_garlic_02", 15, -20),
      piece("01_15_az_amulet_01", 15, 40),
      piece("01_15_az_amulet_02", 15, 100),
      piece("01_15_az_bottle_01", 15, 160),
      piece("01_16_az_kol_01", 16, -240),
      piece("01_16_az_kol_02", 16, -180),
      piece("01_16_az_dagger_01", 16, -120),
      piece("01_16_az_amulet_01", 16, -60),
      piece("01_16_az_bottle_01", 16, 0),
      piece("01_16_az_bottle_02", 16, 60),
      piece("01_16_az_bottle_03", 16, 120),
  };
  rows.insert(rows.end(), own.begin(), own.end());
  return rows;
}

// The comment dialogs' lines: the random comments (6001 to 6004), "nothing here" (1000)
// and the suit part's comment (1028), each with a voice of its own.
struct Line {
  int id;
  const char* text;
};
const Line kCommentLines[] = {{10001, "That will not do."},  {10002, "It does not fit."},
                              {10003, "No, not like that."}, {10004, "Why would I do that?"},
                              {10101, "Nothing here."},      {11301, "It is not the time for that yet."}};

// The voices the dialog player loads in location 1 (besides the comments above), as
// ranges of voice ids: short tones, so that every one is found.
const std::pair<int, int> kLocationVoices[] = {
    {10204, 10207}, {10210, 10214}, {10217, 10218}, {10223, 10229}, {10241, 10241}, {10244, 10246}, {10249, 10250},
    {10253, 10259}, {10261, 10271}, {10277, 10278}, {10280, 10285}, {10601, 10612}, {11201, 11205}, {12501, 12503}};

// Location 1's effects that the shared kit leaves out.
const int kMissingEffects[] = {3, 9, 16};

}  // namespace

namespace loc1 {
Part partBase() { return Part{baseRows(), {}, {}}; }
}  // namespace loc1

void writeLoc1Fixture(const std::string& folder) {
  LocationFixture f;
  f.location = 1;
  // One part a line.
  f.parts = {
      partBase(),   partChars(),  partTakes(),  partPuzzles(),  partEffects(),  partScenes(),   partReplay(),
      partVoices(), partWorld1(), partWorld2(), partChapter1(), partChapter2(), partChapter3(),
  };
  f.strings = gameInterfaceStrings();
  for (const Line& l : kCommentLines) f.strings += stringXml(l.id, l.text);
  f.startNodes = gameInterfaceNodes();
  f.afterNodes = roomEntryNodesBesideThePersons();
  f.environment = kLitEnvironment;
  f.hiddenWalkMaterial = true;
  writeLocationFixture(f, folder);

  for (const Line& l : kCommentLines) writeVoiceWithLevels(folder + "/" + std::to_string(l.id) + ".ogg", 0.4, 300, 0.0);
  for (const auto& range : kLocationVoices)
    for (int id = range.first; id <= range.second; ++id)
      writeVoiceWithLevels(folder + "/" + std::to_string(id) + ".ogg", 0.2, 350, 0.0);
  for (int n : kMissingEffects) {
    char b[32];
    std::snprintf(b, sizeof b, "/01_%02d.ogg", n);
    writeToneOgg(folder + b, 1.0, 200.0 + 20.0 * n, 0.3f);
  }
}

}  // namespace kit
