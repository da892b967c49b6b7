// Location 4's third chapter as a replay, written into the game folder as
// "loc4_chapter3.game.env": from story step 82 in room 02 (where location 2's last ride leaves
// the story) to the director, whose talk (room 27) asks for the bulbs; the way up from room 03,
// refused with empty hands, which asks for the ladder; the bulbs and the ladder's parts of rooms
// 05 to 07, the ladder put up and the lamps of room 08 lit with the bulbs; the director again,
// the toys of room 03, the director, the boxes of rooms 04 to 07, the director once more; the
// rest plays itself: the director's scene (rooms 27 and 28), the finale of room 25 with its
// credits, and the menus' return to the menu scene. Each step waits long enough for the walk,
// dialog or fade before it; a step names the object it clicks, which the location's placer
// finds where its room's camera shows it.
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "Replays.h"
#include "sc-hdr/tables/Dialogs.h"

namespace kit {
namespace loc {
namespace {

using replay::Act;
using replay::Step;

constexpr int kLoc = 4;

// A piece of the story, "04_RR_name", x from its room's middle: a small box, and its pick
// zone "04_RR_az_name" in front of it on the click task, which the game interface's pick task
// hears.
void addPiece(std::vector<Row>& rows, int room, const char* name, float x) {
  const std::string prefix = "04_" + twoDigits(room) + "_";
  rows.push_back({keep(prefix + name), In::Dyn, room, "", "00_box.mesh", nullptr, nullptr, "",
                  box(roomX(room) + x, 250, 40, 0.2f, 0.2f, 0.2f)});
  rows.push_back({keep(prefix + "az_" + name), In::Dyn, room, "", "00_box.mesh", nullptr, "00_click_task.sc", "",
                  zoneAt(roomX(room) + x)});
}

// A cover "04_RR_name" over a piece of its room: its zone, in front of the piece's, slides the
// cover aside, hides itself and shows the piece's zone "04_RR_az_piece".
void addCover(std::vector<Row>& rows, int room, const char* name, const char* piece, float x) {
  const std::string prefix = "04_" + twoDigits(room) + "_";
  const std::string object = prefix + name;
  rows.push_back({keep(object), In::Dyn, room, "", "00_box.mesh", nullptr, nullptr, "",
                  box(roomX(room) + x, 150, 40, 0.3f, 0.1f, 0.3f)});
  rows.push_back({keep(prefix + "az_" + name), In::Dyn, room, "", "00_box.mesh", nullptr, "00_move_side_zone.sc",
                  keep("cur_cam=1;no_hide=0;time=1;open_obj_00_name=" + prefix + "az_" + piece +
                       ";move_parts_num=1;move_obj_00=" + object + ";move_obj_00_x=60;start_obj_00=0;end_obj_00=1"),
                  box(roomX(room) + x, -60, 40, 0.45f, 0.45f, 0.45f)});
}

// A dialog room's extra cameras (02 on, a little apart) and the backdrops its dialogs show.
void addDialogRoom(std::vector<Row>& rows, int room, int cameras, const std::vector<const char*>& cards) {
  const std::string prefix = "04_" + twoDigits(room) + "_";
  for (int cam = 2; cam <= cameras; ++cam) {
    Row c = roomCamera(keep(prefix + "Camera0" + std::to_string(cam)), room);
    c.pose.x += 40.0f * static_cast<float>(cam - 1);
    rows.push_back(c);
  }
  float x = -160;
  for (const char* card : cards) {
    rows.push_back(dialogCard(keep(prefix + card), room, x));
    x += 320.0f / static_cast<float>(cards.size());
  }
}

// What the chapter walks through beyond the rooms of the world's parts: the ways from room 02
// to rooms 04 to 06 and from room 03 to room 07, each back by an exit, and room 08's way
// back; the bulbs, the ladder's parts and the boxes with their pick zones, and the grave and
// the films over three of them; the dialog rooms 25, 27 and 28.
std::vector<Row> chapter3Rows() {
  std::vector<Row> rows = {
      wayOn("04_02_way_04", 2, 4, -200), wayOn("04_02_way_05", 2, 5, -120), wayOn("04_02_way_06", 2, 6, 120),
      wayOn("04_03_way_07", 3, 7, 220),  roomExit("04_03_exit_02", 3, 2),   roomExit("04_04_exit_02", 4, 2),
      roomExit("04_05_exit_02", 5, 2),   roomExit("04_06_exit_02", 6, 2),   roomExit("04_07_exit_03", 7, 3),
      roomExit("04_08_exit_03", 8, 3),
  };
  addPiece(rows, 5, "lamp_01", 40);
  addPiece(rows, 6, "ladder_01", -80);
  addPiece(rows, 6, "lamp_02", 20);
  addPiece(rows, 7, "ladder_02", -210);
  addPiece(rows, 7, "ladder_03", -160);
  addPiece(rows, 7, "lamp_03", -110);
  addPiece(rows, 7, "lamp_04", -60);
  addPiece(rows, 7, "lamp_05", -10);
  addPiece(rows, 7, "lamp_06", 40);
  addPiece(rows, 7, "cb_08", 90);
  addPiece(rows, 7, "cb_09", 140);
  addPiece(rows, 7, "cb_10", 190);
  addCover(rows, 7, "grave", "lamp_04", -60);
  addCover(rows, 7, "film2", "lamp_05", -10);
  addCover(rows, 7, "film1", "cb_08", 90);
  // The boxes of rooms 04 to 06 stand in the world's rows; their pick zones in front of them.
  const std::pair<const char*, float> boxes[] = {
      {"04_04_az_cb_01", 70},  {"04_04_az_cb_02", 100}, {"04_04_az_cb_03", 130}, {"04_05_az_cb_04", 160},
      {"04_06_az_cb_05", 190}, {"04_06_az_cb_06", 220}, {"04_06_az_cb_07", 250}};
  for (const auto& [zone, x] : boxes) {
    const int room = zone[4] - '0';
    rows.push_back({zone, In::Dyn, room, "", "00_box.mesh", nullptr, "00_click_task.sc", "", zoneAt(roomX(room) + x)});
  }
  addDialogRoom(rows, 25, 1, {"bk1", "svet1", "bk1bl", "svet1bl", "bk1br", "svet1br", "bk2", "svet2", "bk3"});
  addDialogRoom(rows, 27, 2, {"rectdlg1", "svet1", "rectdlg1b", "svet1b"});
  addDialogRoom(rows, 28, 6,
                {"rectdlg1", "svet1", "rectdlg1b", "svet1b", "rectdlg2", "svet2", "rectdlg2b", "svet2b", "rectdlg3",
                 "svet3", "rectdlg3b", "svet3b"});
  for (int room : {4, 5, 6, 7, 8, 25, 27, 28})
    for (const Row& r : roomBasics(kLoc, room)) rows.push_back(r);
  return rows;
}

// The panel's ready items: the one of one, and the first and second of two.
const float kOnly = replay::readyItemX(0, 1), kSecondOfTwo = replay::readyItemX(1, 2);
constexpr float kPanelY = replay::kReadyItemY;

std::vector<Step> chapter3Steps() {
  return {
      // The loader fades into the location and its loading window waits for a click.
      {1000, Act::Click, nullptr},
      // The director: his talk (room 27, dialog 4024) asks for the bulbs.
      {3000, Act::Click, "04_02_az_director"},
      // Room 03: the way up refused with empty hands (comment 4025), which asks for the ladder.
      {20000, Act::Click, "04_02_az_to03"},
      {6000, Act::Click, "04_03_az_to08"},
      // Room 07: two parts of the ladder and four bulbs, two of them under the grave and the
      // film.
      {8000, Act::Click, "04_03_way_07"},
      {6000, Act::Click, "04_07_az_ladder_02"},
      {500, Act::Click, "04_07_az_ladder_03"},
      {500, Act::Click, "04_07_az_lamp_03"},
      {500, Act::Click, "04_07_az_grave"},
      {1500, Act::Click, "04_07_az_lamp_04"},
      {500, Act::Click, "04_07_az_film2"},
      {1500, Act::Click, "04_07_az_lamp_05"},
      {500, Act::Click, "04_07_az_lamp_06"},
      {1000, Act::Click, "04_07_exit_03"},
      {4000, Act::Click, "04_03_exit_02"},
      // Room 06: the ladder's last part and a bulb; room 05: the last bulb.
      {4000, Act::Click, "04_02_way_06"},
      {6000, Act::Click, "04_06_az_ladder_01"},
      {500, Act::Click, "04_06_az_lamp_02"},
      {1000, Act::Click, "04_06_exit_02"},
      {4000, Act::Click, "04_02_way_05"},
      {6000, Act::Click, "04_05_az_lamp_01"},
      {1000, Act::Click, "04_05_exit_02"},
      // The ladder (the second of the two ready items, after the bulbs) up from room 03 to
      // room 08, and the bulbs (the one ready item left) into its lamps.
      {4000, Act::Click, "04_02_az_to03"},
      {6000, Act::Click, nullptr, kSecondOfTwo, kPanelY},
      {500, Act::Click, "04_03_az_to08"},
      {8000, Act::Click, nullptr, kOnly, kPanelY},
      {500, Act::Click, "04_08_az_lamps"},
      // Back to the director: his talk (dialog 4026) asks for the toys of room 03.
      {3000, Act::Click, "04_08_exit_03"},
      {4000, Act::Click, "04_03_exit_02"},
      {4000, Act::Click, "04_02_az_director"},
      {20000, Act::Click, "04_02_az_to03"},
      {6000, Act::Click, "04_03_az_toy_01"},
      {500, Act::Click, "04_03_az_toy_02"},
      {500, Act::Click, "04_03_az_toy_03"},
      {500, Act::Click, "04_03_az_toy_04"},
      {500, Act::Click, "04_03_az_toy_05"},
      {500, Act::Click, "04_03_az_toy_06"},
      {500, Act::Click, "04_03_az_toy_07"},
      {500, Act::Click, "04_03_az_toy_08"},
      {500, Act::Click, "04_03_az_toy_09"},
      {1000, Act::Click, "04_03_exit_02"},
      // The toys found, the director's talk (dialog 4042) asks for the boxes of rooms 04 to 07.
      {4000, Act::Click, "04_02_az_director"},
      {20000, Act::Click, "04_02_way_04"},
      {6000, Act::Click, "04_04_az_cb_01"},
      {500, Act::Click, "04_04_az_cb_02"},
      {500, Act::Click, "04_04_az_cb_03"},
      {1000, Act::Click, "04_04_exit_02"},
      {4000, Act::Click, "04_02_way_05"},
      {6000, Act::Click, "04_05_az_cb_04"},
      {1000, Act::Click, "04_05_exit_02"},
      {4000, Act::Click, "04_02_way_06"},
      {6000, Act::Click, "04_06_az_cb_05"},
      {500, Act::Click, "04_06_az_cb_06"},
      {500, Act::Click, "04_06_az_cb_07"},
      {1000, Act::Click, "04_06_exit_02"},
      {4000, Act::Click, "04_02_az_to03"},
      {6000, Act::Click, "04_03_way_07"},
      {6000, Act::Click, "04_07_az_film1"},
      {1500, Act::Click, "04_07_az_cb_08"},
      {500, Act::Click, "04_07_az_cb_09"},
      {500, Act::Click, "04_07_az_cb_10"},
      {1000, Act::Click, "04_07_exit_03"},
      {4000, Act::Click, "04_03_exit_02"},
      // The boxes (the one ready item) to the director: the rest plays itself.
      {4000, Act::Click, nullptr, kOnly, kPanelY},
      {500, Act::Click, "04_02_az_director"},
  };
}

// Until the world's parts give them: the lights of the room groups that the camera manager
// hides and shows, the pieces of the second chapter that the scenario hides at every
// creation, and the voices and texts of the location's dialogs (short tones, a line each) but
// those of the finale's part. The world's rows of the same names come first and win.
Part worldGaps() {
  Part p;
  for (const char* room : {"04_01_", "04_02_", "04_03_"})
    for (const char* l :
         {"Direct01", "Direct02", "Spot01", "Spot02", "Direct01_L", "Direct02_L", "Spot01_L", "Spot02_L"})
      p.rows.push_back({keep(std::string(room) + l), In::Start, 0, "", nullptr, nullptr, nullptr, "", kAt0});
  for (const char* l : {"Direct01", "Direct02", "Spot01", "Spot02"})
    p.rows.push_back({keep(std::string("04_25_Fin_") + l), In::Start, 0, "", nullptr, nullptr, nullptr, "", kAt0});
  const std::pair<int, std::vector<const char*>> secondChapter[] = {
      {4, {"cond_01", "cond_02", "cond_03", "chip_01"}},
      {5, {"cond_04", "cond_05", "cond_06", "chip_02", "chip_03"}},
      {6, {"cond_07", "cond_08", "chip_04", "chip_05", "frame"}},
  };
  for (const auto& [room, names] : secondChapter)
    for (const char* n : names) {
      const std::string prefix = "04_" + twoDigits(room) + "_";
      for (const std::string& name : {prefix + n, prefix + "az_" + n})
        p.rows.push_back({keep(name), In::Dyn, room, "", nullptr, nullptr, nullptr, "", kAt0});
    }
  auto ownVoice = [](int id) { return id > 10004 && id != 40237 && (id < 40305 || id > 40322); };
  for (const VoiceRange& r : dialogVoices(kLoc))
    for (int id = r.first; id <= r.last; ++id)
      if (ownVoice(id)) p.strings.push_back({id, "Line " + std::to_string(id)});
  p.files = [ownVoice](const std::string& folder) {
    for (const VoiceRange& r : dialogVoices(kLoc))
      for (int id = r.first; id <= r.last; ++id)
        if (ownVoice(id)) writeVoiceWithLevels(folder + "/" + std::to_string(id) + ".ogg", 0.2, 330, 0.0);
  };
  return p;
}

Part chapter3() {
  Part p;
  p.rows = chapter3Rows();
  p.files = [](const std::string& folder) {
    const std::vector<Row> rows = rowsOf(registeredParts(kLoc));
    const replay::Placer place = roomPlacer(kLoc, rows);
    writeText(folder + "/loc4_chapter3.game.env", replay::gameEnv(chapter3Steps(), place));
    // The same after the main menu's Continue with the profile of the chapter's first save
    // (its first task, which runs before any step of the player).
    writeText(folder + "/loc4_chapter3_continue.game.env",
              replay::gameEnv(replay::afterContinue(chapter3Steps()), place));
  };
  return p;
}

const RegisterPart kChapter3Part(kLoc, 900, &chapter3);
const RegisterPart kWorldGaps(kLoc, 901, &worldGaps);

}  // namespace
}  // namespace loc
}  // namespace kit
