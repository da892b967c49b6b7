// A character zone: the clickable zone over a person of the story. A click
// looks the story step and the pointer up in the zone's click table and answers with a
// comment, a random comment, nothing, or a talk: the hero walks up to the person and the
// zone's own notify with the hero's handle runs the arrival at once. The zone keeps the
// person's idle cycle going and shows, hides and places the person when the camera manager
// reports a room entry. Each character script is this class with its row of the table and
// its own notifies.
//
// A person or hero that is missing (handle 0) is acted on by nobody: placing, animating or
// walking it never falls back on the hero.
#pragma once

#include "sc-hdr/tables/CharZones.h"
#include "scripts/CodeScript.h"

#include <vector>

// The answer of a click table: the first row that holds for this step of the story (the
// rows' progress range), this item on the pointer (0: empty hands) and the variables and
// flags the row asks for; `comment` gets the comment number of a Comment answer.
CharAnswer answerOf(const std::vector<CharClickRow>& rows, int step, int item, int& comment);
// The hero's words of a Comment answer (that comment) or a Random one (a comment on an item
// that does not fit), from `sender`; false for every other answer.
bool sayAnswer(CharAnswer answer, int comment, OBJECT_HANDLE sender);

class CharZone : public virtual CodeScript {
 public:
  void ON_CREATE() override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;
  void ON_LBUTTONUP(vec3 pos) override;
  // The hero's handle runs the arrival (`arrive`).
  void ON_NOTIFY(int param) override;

  // What a click answers at this progress with this item on the pointer (0: empty hands);
  // `comment` gets the comment number of a Comment answer.
  CharAnswer answerFor(int progress, int item, int& comment) const;

 protected:
  explicit CharZone(const char* script);

  // The person's idle cycle for the current progress (StartAnimCycle); by default the
  // row's, which creation starts.
  virtual void StartAnimCycle();
  // After a talk's arrival action has run.
  virtual void afterTalk() {}
  // After the walk of a Walk answer (up to the person, without the arrival action) began.
  virtual void afterWalk() {}

  bool isHero(int param) const { return hero != 0 && param == hero; }
  // "01_guy1" at the zone's talk pose (UpdateGuy1Pos).
  void UpdateGuy1Pos();
  // The person and the zone shown or hidden together.
  void showAll(bool shown);
  void showZone(bool shown);
  void placePerson(const Place& at);
  // Clears the person's path, adds the points, sets the repeat flag when asked and starts.
  void startIdle(const std::vector<IdlePoint>& points, bool repeat);
  // 89: the idle cycle rebuilt, then 89 back to "00_game_interface". True when handled.
  bool restartIdle(int param);
  // 1101 to 1199: "game_progress" := param − 1100, no answer. True when handled.
  bool takeProgress(int param);
  void tellStory(int param);  // param to "00_game_interface"
  // The arrival of the row's table: the double placed, then the progress and the answer of
  // the current story step.
  void arrive();
  // A walk of the story's to `to`, with this zone as the requester: the arrival comes
  // through the zone's notify with the hero's handle when he arrives, at once when he
  // cannot walk.
  void walkThenArrive(const Place& to);

 private:
  void talk();
  void walkUp();

 protected:
  OBJECT_HANDLE hero = 0;
  OBJECT_HANDLE personHandle = 0;
  const CharZoneRow& row;
};
