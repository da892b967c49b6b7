// Location 1's second chapter as a replay: from the start after location 3 (the story at
// step 20) through the administrator's dialogs, the faces of room 18, the searches of
// rooms 14 to 16, the silhouettes of room 21, the director's talk in the office, the
// pictures of the gallery given to him, the map's parts in rooms 09 to 11, the map board of
// room 19 and on to the car of room 20, which takes the hero to location 2. Each step waits
// long enough for the dialog, scene or fade before it to be over.
#include "Replays.h"

#include <cmath>

#include "loc1/Parts.h"
#include "sc-hdr/tables/MapPieces.h"
#include "sc-hdr/tables/Silhouettes.h"

#include <vector>

namespace kit {
namespace replay {

namespace {

// A place on the last of five ready items, up and right of the picture's middle, near the
// right edge of the shown picture (0.078 wide, 0.0234 right of and 0.0312 below the slot's
// corner): to the left of it room 02's camera sees room 01's walk plane below the panel,
// which takes a click there as a walk.
struct Place {
  float x, y;
};
constexpr Place kLastOfFive{readyItemX(4, 5) + 0.027f, kReadyItemY - 0.037f};
// The back button above the shown panel (at 430, 619, 164 x 23 of 1024 x 768): in a room
// with a back button it leads back to the room the row of back rooms names (room 07: the
// office).
constexpr Place kBack{(430 + 82) / 1024.0f, (619 + 11.5f) / 768.0f};

// A point of a puzzle room's board (board units, z up) as room's camera shows it, on the
// view's grid of hundredths that the event player's file keeps.
Place onBoard(int room, float bx, float bz) {
  float x = 0, y = 0;
  loc1::boardView(loc1::pixelBoardPose(room), room, bx, bz, x, y);
  return {std::round(x * 100) / 100, std::round(y * 100) / 100};
}

// The silhouettes board's new game in this replay deals each entry (kSilhouettes' order)
// its object's place and its silhouette's place (1-6 the upper row, 7-12 the lower). The
// deal draws from the replay's play stream, which nothing of the chapter before it draws
// from (the flicker and the lights draw from a stream of their own), so it is the first
// deal of the fixed seed at any frame length.
struct Deal {
  int home, silhouette;
};
constexpr Deal kDealt[kSilhouetteCount] = {
    {5, 2}, {8, 5}, {10, 1}, {9, 4}, {11, 9}, {2, 6}, {4, 3}, {1, 10}, {7, 12}, {12, 11}, {3, 7}, {6, 8},
};

float placeX(int place) { return kSilhouettePlaceX[(place - 1) % kSilhouettePlacesInRow]; }
float placeZ(int place, const float rowZ[2]) { return rowZ[(place - 1) / kSilhouettePlacesInRow]; }

// Each object taken at its place and carried onto its silhouette: the board moves a held
// object by the pointer's moves in its 1024 x 768 pixels.
void addSilhouettes(std::vector<Step>& steps, int firstWait) {
  int wait = firstWait;
  for (const Deal& d : kDealt) {
    const Place from = onBoard(21, placeX(d.home), placeZ(d.home, kObjectRowZ));
    const float dx = placeX(d.silhouette) - placeX(d.home);
    const float dz = placeZ(d.silhouette, kSilhouetteRowZ) - placeZ(d.home, kObjectRowZ);
    const Place to{from.x + dx / 1024.0f, from.y - dz / 768.0f};
    steps.push_back({wait, Act::Click, nullptr, from.x, from.y});
    steps.push_back({300, Act::Move, nullptr, to.x, to.y});
    steps.push_back({300, Act::Click, nullptr, to.x, to.y});
    wait = 800;  // the glide onto the silhouette
  }
}

// The map of room 19: each piece turned upright by left clicks (a quarter turn on each) and
// dragged onto its place. The drag starts on the first move past the board's threshold and
// leaves that move out; the piece then follows the pointer's moves in the board's 1024 x 768
// pixels and snaps within 25 of its place. The pieces lie where the board's table puts them.
void addMap(std::vector<Step>& steps, int firstWait) {
  int wait = firstWait;
  constexpr float kPastThreshold = 0.01f;
  for (const MapPieceRow& r : kMapPieces) {
    const Place at = onBoard(19, r.startX, r.startZ);
    steps.push_back({wait, Act::Move, nullptr, at.x, at.y});
    wait = 600;  // the piece takes the focus
    for (int turn = 0; turn < (4 - r.rotation) % 4; ++turn) {
      steps.push_back({wait, Act::Press, nullptr, at.x, at.y});
      steps.push_back({100, Act::Release, nullptr, at.x, at.y});
      wait = 700;  // the turn
    }
    const Place past{at.x + kPastThreshold, at.y};
    steps.push_back({wait, Act::Press, nullptr, at.x, at.y});
    steps.push_back({100, Act::Move, nullptr, past.x, past.y});
    steps.push_back(
        {100, Act::Move, nullptr, past.x + (r.targetX - r.startX) / 1024.0f, past.y - (r.targetZ - r.startZ) / 768.0f});
    steps.push_back({100, Act::Release, nullptr, past.x + (r.targetX - r.startX) / 1024.0f,
                     past.y - (r.targetZ - r.startZ) / 768.0f});
    wait = 300;
  }
}

}  // namespace

std::vector<Step> chapter2Steps() {
  std::vector<Step> steps = {
      // The loading window: the first click continues into the game.
      {1000, Act::Click, nullptr},
      {2000, Act::Click, "01_12_exit_02"},
      {4000, Act::Click, "01_02_az_admin"},
  };
  // Room 18: each strip of faces to the sixth face, by the arrow nearer to it (the odd
  // buttons step back, the even ones on; a strip skips the face it lacks).
  const struct {
    const char* button;
    int presses;
  } faces[] = {
      {"01_18_btn_02", 2}, {"01_18_btn_03", 1}, {"01_18_btn_05", 1},
      {"01_18_btn_08", 2}, {"01_18_btn_09", 3}, {"01_18_btn_12", 1},
  };
  int wait = 5000;  // the fades to room 31 and on into room 18, and the dialog between
  for (const auto& f : faces)
    for (int k = 0; k < f.presses; ++k) {
      steps.push_back({wait, Act::Click, f.button});
      wait = 1500;  // a slide
    }
  // The portrait's fade, room 31's dialog and the way back to room 02; then up the stairs
  // into the rooms of the searches, every piece clicked, and down again to the administrator.
  steps.push_back({10000, Act::Click, "01_02_az_to12"});
  steps.push_back({4000, Act::Click, "01_12_wp_to14"});
  const struct {
    const char* way;  // the way on once the room's pieces are found
    std::vector<const char*> pieces;
  } searches[] = {
      {"01_14_wp_to15",
       {"01_14_az_kol_01", "01_14_az_dagger_01", "01_14_az_dagger_02", "01_14_az_garlic_01", "01_14_az_garlic_02",
        "01_14_az_garlic_03", "01_14_az_amulet_01", "01_14_az_amulet_02", "01_14_az_bottle_01"}},
      {"01_15_wp_to16",
       {"01_15_az_kol_01", "01_15_az_dagger_01", "01_15_az_garlic_01", "01_15_az_garlic_02", "01_15_az_amulet_01",
        "01_15_az_amulet_02", "01_15_az_bottle_01"}},
      {"01_16_wp_to12",
       {"01_16_az_kol_01", "01_16_az_kol_02", "01_16_az_dagger_01", "01_16_az_amulet_01", "01_16_az_bottle_01",
        "01_16_az_bottle_02", "01_16_az_bottle_03"}},
  };
  for (const auto& room : searches) {
    wait = 4000;  // the fade into the room
    for (const char* piece : room.pieces) {
      steps.push_back({wait, Act::Click, piece});
      wait = 1000;  // the find's flight to the panel
    }
    steps.push_back({wait, Act::Click, room.way});
  }
  // The bottles (the last of the five ready items on the panel's bottom row) taken up and
  // given to the administrator.
  steps.push_back({4000, Act::Click, "01_12_exit_02"});
  steps.push_back({4000, Act::Click, nullptr, kLastOfFive.x, kLastOfFive.y});
  steps.push_back({1000, Act::Click, "01_02_az_admin"});
  // Room 31's dialog and the fade into room 21; the silhouettes.
  addSilhouettes(steps, 8000);
  // Room 30's dialog and the way back to room 02; into the office to the director.
  steps.push_back({5000, Act::Click, "01_02_az_to06"});
  steps.push_back({4000, Act::Click, "01_06_az_director"});
  // The director's talk and room 26's dialog over, the pictures of the gallery's two rooms;
  // then back round through room 02 to the cover, which opens as a close-up that shows the
  // fifth picture.
  const struct {
    int wait;
    const char* target;
  } pictures[] = {
      {30000, "01_06_exit_07"},      {4000, "01_07_az_picture_02"}, {1000, "01_07_az_picture_03"},
      {1000, "01_07_az_picture_04"}, {1000, "01_07_exit_08"},       {4000, "01_08_az_picture_06"},
      {1000, "01_08_az_picture_07"}, {1000, "01_08_az_picture_08"}, {1000, "01_08_az_picture_09"},
      {1000, "01_08_az_picture_10"}, {1000, "01_08_exit_02"},       {4000, "01_02_az_to06"},
      {4000, "01_06_exit_07"},       {4000, "01_07_az_cover"},      {3000, "01_07_az_picture_05"},
  };
  for (const auto& p : pictures) steps.push_back({p.wait, Act::Click, p.target});
  // Out of the close-up by the back button into the office.
  steps.push_back({2000, Act::Click, nullptr, kBack.x, kBack.y});
  // The pictures (the last of the six ready items) given to the director.
  steps.push_back({4000, Act::Click, nullptr, readyItemX(5, 6), kReadyItemY});
  steps.push_back({1000, Act::Click, "01_06_az_director"});
  // The removals, room 26's dialogs and the stake's scene of room 28; then the map's seven
  // parts in the gallery's rooms 09 to 11, two of them in close-ups of room 10 that the book
  // and the fabric open, each left by the back button into room 09.
  const struct {
    int wait;
    const char* target;
  } mapParts[] = {
      {16000, "01_06_exit_07"},
      {4000, "01_07_exit_08"},
      {4000, "01_08_exit_09"},
      {4000, "01_09_az_map_01"},
      {1000, "01_09_wp_to10"},
      {5000, "01_10_az_map_03"},
      {1000, "01_10_az_book"},
      {3000, "01_10_az_map_02"},
      {2000, nullptr},
      {4000, "01_09_wp_to10"},
      {5000, "01_10_az_fabric"},
      {3000, "01_10_az_map_04"},
      {2000, nullptr},
      {4000, "01_09_wp_to11"},
      {5000, "01_11_az_map_05"},
      {1000, "01_11_az_map_06"},
      {1000, "01_11_az_map_07"},
      {1000, "01_11_exit_02"},
      // Out by the back door, which leads to the map board of room 19 once the map is whole.
      {4000, "01_02_az_to01"},
  };
  for (const auto& p : mapParts)
    steps.push_back(p.target ? Step{p.wait, Act::Click, p.target}
                             : Step{p.wait, Act::Click, nullptr, kBack.x, kBack.y});
  // The board, after which the map fades in and the camera leaves for the car of room 20.
  addMap(steps, 5000);
  return steps;
}

}  // namespace replay
}  // namespace kit
