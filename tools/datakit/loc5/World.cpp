// Location 5's fixture: what its story finds and walks through beyond the rooms of the other
// parts. The pieces that the scenario hides, shows and has the player pick in rooms 02 to 11,
// each a small box with its pick zone in front of it; the coins of room 03; the covers that
// the item zones show over a book, a tea bag, a screw and the disks, and the two shelves over
// the cards that the scenario hides by their zones; the ways between the rooms (room 01 on to
// room 02, room 04 on to rooms 05 to 07, room 08 on to rooms 09 to 11, each back by an exit);
// the lights of the room groups that the camera manager shows; the cameras and backdrops of
// the dialog rooms 15 to 17; and the basics (camera, walk plane, floor) of every room the
// story visits.
#include <string>
#include <tuple>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "ZoneRows.h"
#include "loc5/Layout.h"

namespace kit {
namespace loc {
namespace {

using loc5::middle;

constexpr int kLoc = 5;

std::string prefix(int room) { return "05_" + twoDigits(room) + "_"; }

// The pieces of a room, spread evenly across its view at height `z`; a cover over a piece.
void addPieces(std::vector<Row>& rows, int room, const std::vector<const char*>& names, float z) {
  loc::addPieces(rows, kLoc, room, middle(room), names, z);
}
void addCover(std::vector<Row>& rows, int room, const char* name, const char* piece) {
  loc::addCover(rows, kLoc, room, name, piece, middle(room));
}

// A walk zone of room `from` on to room `to`, on the line of the room exits at x from the
// room's middle.
Row way(int from, int to, float x) { return wayOn(keep(prefix(from) + "way_" + twoDigits(to)), from, to, x); }
// The exit of room `from` back to room `to`, left of the room's middle.
Row exitTo(int from, int to) {
  Row r = roomExit(keep(prefix(from) + "exit_" + twoDigits(to)), from, to);
  r.pose.x = middle(from) - 150;
  return r;
}

// The lights the camera manager hides and shows by room group: plain nodes.
void addLights(std::vector<Row>& rows) {
  for (const char* group : {"05_01_", "05_04_", "05_08_"})
    for (const char* l : {"Direct01", "Direct02", "Spot01", "Spot02"})
      rows.push_back({keep(std::string(group) + l), In::Start, 0, "", nullptr, nullptr, nullptr, "", kAt0});
}

// The dialog rooms: their cameras past the first and the backdrops that the dialogs' cameras
// show (room 15's second camera shows the door phone).
void addDialogRooms(std::vector<Row>& rows) {
  for (int room = 15; room <= 17; ++room) {
    for (int cam = 2; cam <= (room == 15 ? 2 : 4); ++cam) {
      Row c = roomCamera(keep(prefix(room) + "Camera0" + std::to_string(cam)), room);
      c.pose.x += 40.0f * static_cast<float>(cam - 1);
      rows.push_back(c);
    }
    std::vector<const char*> cards = {"rectdlg1", "svet1"};
    if (room != 15) cards = {"rectdlg1", "svet1", "rectdlg1b", "svet1b", "rectdlg2", "svet2", "rectdlg2b", "svet2b"};
    float x = -140;
    for (const char* card : cards) {
      rows.push_back(dialogCard(keep(prefix(room) + card), room, x));
      x += 40;
    }
  }
}

Part world() {
  Part p;
  std::vector<Row>& rows = p.rows;
  // Room 02: four books (two under covers) and the key; room 03: two books (one in the
  // envelope) and the six coins, which the scenario leaves shown.
  addPieces(rows, 2, {"psybook_01", "psybook_02", "psybook_03", "psybook_04", "key"}, 130);
  addCover(rows, 2, "book1", "psybook_01");
  addCover(rows, 2, "book2", "psybook_03");
  addPieces(rows, 3, {"psybook_05", "psybook_06"}, 130);
  addCover(rows, 3, "envelope", "psybook_06");
  addPieces(rows, 3, {"coin_01", "coin_02", "coin_03", "coin_04", "coin_05", "coin_06"}, 220);
  // Rooms 05 to 07: the cards and the tea (a bag in the box, another in the tea box).
  addPieces(rows, 5, {"card_01", "card_02", "card_03", "card_04"}, 130);
  addPieces(rows, 5, {"tea_01", "tea_02", "tea_03"}, 220);
  addCover(rows, 5, "box", "tea_02");
  addPieces(rows, 6, {"card_05", "card_06"}, 130);
  addPieces(rows, 6, {"tea_04", "tea_05", "tea_06", "tea_07", "tea_08"}, 220);
  addCover(rows, 6, "teabox", "tea_07");
  addPieces(rows, 7, {"card_07", "card_08", "tea_09", "tea_10"}, 130);
  // The third and the sixth card, whose zones the scenario hides, lie behind shelves that
  // slide aside.
  addCover(rows, 5, "shelf", "card_03");
  addCover(rows, 6, "shelf", "card_06");
  // The engines of rooms 05 and 06 that the engines' pick task names by their zones (room
  // 04's is the zones' part's).
  for (const auto& [name, room, x] : {std::tuple<const char*, int, float>{"05_05_engine_01", 5, -200},
                                      {"05_05_engine_02", 5, -100},
                                      {"05_05_engine_03", 5, 0},
                                      {"05_06_engine_01", 6, 0}})
    rows.push_back({name, In::Dyn, room, "", "00_box.mesh", nullptr, nullptr, "",
                    box(roomX(room) + x, 300, 40, 0.2f, 0.2f, 0.2f)});
  // Room 08's grating (its zone is the zones' part's); rooms 09 to 11: the fans, the
  // screwdriver, the screws (one under the paper), the disks (three under the recipe, the cup
  // and the frame), the coffee pot, the coffee and the sugar.
  rows.push_back(
      {"05_08_grating", In::Dyn, 8, "", "00_box.mesh", nullptr, nullptr, "", box(roomX(8), 250, 40, 0.2f, 0.2f, 0.2f)});
  addPieces(rows, 9, {"fan_01", "fan_02", "screw_01", "screw_02", "coffe"}, 130);
  addPieces(rows, 9, {"disk_01", "disk_02", "disk_03", "sugar"}, 220);
  addCover(rows, 9, "reciepe", "disk_01");
  addCover(rows, 9, "cup", "disk_03");
  addPieces(rows, 10, {"fan_04", "fan_05", "fan_06", "coffee"}, 130);
  addPieces(rows, 10, {"disk_05", "disk_06", "disk_07"}, 220);
  addCover(rows, 10, "frame", "disk_05");
  addPieces(rows, 11, {"fan_03", "scrdr", "screw_03", "screw_04", "disk_04"}, 130);
  addCover(rows, 11, "paper", "screw_04");

  // The ways: room 01 on to room 02, room 04 on to rooms 05 to 07, room 08 on to rooms 09 to
  // 11, and the exits back.
  rows.push_back(way(1, 2, 200));
  rows.push_back(exitTo(2, 1));
  rows.push_back(exitTo(3, 1));
  for (int room = 5; room <= 7; ++room) {
    rows.push_back(way(4, room, 80.0f + 60.0f * static_cast<float>(room - 5)));
    rows.push_back(exitTo(room, 4));
  }
  for (int room = 9; room <= 11; ++room) {
    rows.push_back(way(8, room, 80.0f + 60.0f * static_cast<float>(room - 9)));
    rows.push_back(exitTo(room, 8));
  }

  addLights(rows);
  addDialogRooms(rows);
  for (int room : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 31})
    for (const Row& r : loc5::basics(room)) rows.push_back(r);
  return p;
}

const RegisterPart kWorld(kLoc, 110, &world);

}  // namespace
}  // namespace loc
}  // namespace kit
