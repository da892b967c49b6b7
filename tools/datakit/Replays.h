// Replays as tables of steps: each step waits so many milliseconds of game clock after the
// one before and then moves the pointer, presses or releases the left button, or clicks
// (a move, a press and a release), on a named object or on a place of the view. Written
// as the event player's "game.env" lines, the pointer on each named object where its room
// camera shows it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kit {
namespace replay {

enum class Act { Move, Press, Release, Click };

struct Step {
  int waitMs;          // game-clock milliseconds after the step before (its last event)
  Act act;
  const char* object;  // the object to point at; nullptr: the place (x, y) of the view
  float x = 0.5f, y = 0.5f;  // that place, as fractions of the window
  // The pointer goes to (x, y) although the step names an object: a piece that its board
  // has moved from where its row puts it, named for the event player's check.
  bool atPlace = false;
};

// Where the pointer goes for an object: false when the object is unknown.
using Placer = std::function<bool(const std::string& object, float& x, float& y)>;

// Where a fixture room camera at `cameraX` (the pose of roomCameraNode, 45 degrees of view as
// the scene says and 5% more as the loader sets it, aspect 4:3) shows the point (px, py, pz),
// as fractions of the window; false when the point is behind the camera.
bool roomView(float cameraX, float px, float py, float pz, float& x, float& y);
// The same for a room camera at (cameraX, cameraY), off the rooms' camera line.
bool roomViewFrom(float cameraX, float cameraY, float px, float py, float pz, float& x, float& y);
// A room camera's turn about X, in radians: it looks along (0, sin a, -cos a).
float roomCameraTurn();

// Where the panel shows ready item `k` (from 0, in slot order) of `ready` ready items: the
// bottom row, centred, 100 pixels of 1024 apart, each picture 128 x 128 pixels of 1024 x 768.
constexpr float kSlotPitch = 0.09765625f;
constexpr float readyItemX(int k, int ready) {
  return 0.5f - static_cast<float>(ready) * kSlotPitch / 2 - 0.013671875f + static_cast<float>(k) * kSlotPitch +
         0.0625f;
}
constexpr float kReadyItemY = 0.8233333f + 0.0833333f;

// A chapter's steps continued from the main menu: Continue, held as a player holds the
// button so that the menus see it at any frame rate, then the chapter's steps, the first of
// them after the loader's fade into the location.
std::vector<Step> afterContinue(const std::vector<Step>& chapter);

// A place of the view as fractions of the window, on the grid of hundredths that the event
// player's file keeps.
struct Place {
  float x, y;
};
Place rounded(float x, float y);

// A piece of a board carried by a drag from where the pointer finds it (`from`, its board
// place (bx, bz)) to the board place (tx, tz): the board moves a held piece by the pointer's
// moves in its 1024 x 768 pixels, a unit for `pixelsPerUnit` pixels, and drops it when the
// button is let go. The pointer rests on the piece before the press, so that the piece has
// heard it at any frame length.
void addDrag(std::vector<Step>& steps, int wait, const char* piece, Place from, float bx, float bz, float tx, float tz,
             float pixelsPerUnit = 1);

// The event player's file for the steps; throws when a step names an object that `place`
// does not know.
std::string gameEnv(const std::vector<Step>& steps, const Placer& place);

}  // namespace replay
}  // namespace kit
