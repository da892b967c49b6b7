// What every puzzle base of the game shares: a timer that fires on every frame and acts
// only while the puzzle's room is current, the frame step, the pointer in 1024 x 768
// board pixels with its previous value, the press and release edges of both buttons,
// piece numbers turned back into piece indices, glows, the pick-and-drop rule of the
// puzzles whose pieces are carried, ropes stretched between two points, stacking of the
// piece in hand and the ending that goes out once.
//
// An ended base stays ended: its end messages have gone out, and it takes no piece
// number, pointer input, new game or skip any more for the rest of its life.
#pragma once

#include "sc-hdr/Notify.h"
#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/MinigameMath.h"
#include "scripts/CodeScript.h"

#include <array>
#include <initializer_list>
#include <set>
#include <string>

namespace minigame {

// Numbers a base takes or sends that every puzzle shares.
constexpr int kNewGame = 151;       // from the scenario's notify task; the ropes' answer to it
constexpr int kSkip = 301;          // the game interface's skip of the current room's puzzle
constexpr int kNoNumber = -1;       // a board that takes no skip of its own

// A range of piece numbers a board hears: offset + 1 is piece 0, up to `count` pieces.
struct PieceRange {
  int offset;
  int count;
};

}  // namespace minigame

class Minigame : public virtual CodeScript {
 private:
  std::set<std::string> missingPictures;  // warned about already

 protected:
  // `pieces`: the ranges of piece numbers the board hears (none overlaps another, the new
  // game or the skip); `skip`: its skip's number.
  explicit Minigame(int room, std::initializer_list<minigame::PieceRange> pieces = {}, int skip = minigame::kSkip);

  // The notifies of a board, from its own ON_NOTIFY: nothing once it has ended; else the
  // new game, the skip, a piece of one of its ranges or anything else to its hook.
  void routeNotify(int param);
  virtual void onNewGame() {}
  virtual void onSkip() {}
  // Piece k of the range whose offset is `range`.
  virtual void onPiece(int range, int k) {}
  virtual void onOther(int param) {}

  // The endless timer on the base's own object that fires on every frame.
  void startTimer();
  // A tick acts only in the base's room and on its own timer.
  bool acting(int param) const;
  // The frame step.
  void readFrameStep();
  // The pointer: the previous position keeps the last one.
  void readPointer();
  // The buttons as they are now; the edges compare them with the stored state.
  void readButtons();
  bool leftPressed() const { return lButton && !lButtonBefore; }
  bool leftReleased() const { return !lButton && lButtonBefore; }
  bool rightReleased() const { return !rButton && rButtonBefore; }
  void storeButtons();

  // The 0-based piece of a received number (offset + 1 is piece 0), or -1 when the
  // number is not one of the `count` pieces.
  static int pieceOf(int param, int offset, int count);

  // A glow's alpha moved toward `target` by `rate` per second; shown as modulate (a, a, a).
  float rise(float alpha, float rate, float top) const;
  float fall(float alpha, float rate) const;
  static void showGlow(const char* material, float alpha);
  // The same for a glow shown every tick: the material is touched only when the alpha it
  // shows (`shown`, negative before the first time) changes.
  static void showGlow(const char* material, float alpha, float& shown);

  // Stretches a rope mesh with the bones "bone1" and "bone2" from p1 to p2 on a board in
  // the x-z plane; `material` is the rope's own material, whose texture keeps its size
  // along the rope. A rope of length 0 keeps its last texture scale and angle.
  static void setRope(OBJECT_HANDLE rope, const char* material, vec3 p1, vec3 p2);

  // Sub-entity 0 of the object shows the picture material. A material the game lacks is
  // not put on (the object keeps what it shows) and is warned about once per base.
  void setPicture(OBJECT_HANDLE object, const char* material);

  // The piece in hand drawn over the others.
  static void stackOnTop(OBJECT_HANDLE piece, int group);

  // A sound effect through "00_movies".
  void sound(int id) const;
  // True once, for the ending that sends the end messages; false ever after.
  bool beginEnd();
  // "game_progress" := value unless the story is further on already.
  static void raiseProgress(int value);

  template <class>
  friend struct ScriptProbe;

  int timerId = 0;
  float dt = 0.0f;                          // seconds of the current frame
  vec3 mouse{0, 0, 0}, prevMouse{0, 0, 0};  // board pixels, y downwards
  int lButton = 0, lButtonBefore = 0;
  int rButton = 0, rButtonBefore = 0;
  bool ended = false;  // the end messages have gone out

  // The room whose ticks act.
  const int room;

 private:
  std::array<minigame::PieceRange, 4> pieceRanges{};
  int pieceRangeCount = 0;
  int skipNumber;
};
