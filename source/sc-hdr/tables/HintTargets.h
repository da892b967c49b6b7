// The hint's hand-written targets: for each step of the story ("game_progress") the rows
// that are tried in order; the first row whose tests all hold (or, for a row marked
// `anyFails`, whose tests do not all hold) decides. A row names the room and object to
// show, the item whose picture grows over it and an object to reveal during the flight;
// a row that gives no rule stops the search at that step and the random search decides.
#pragma once

#include <cstddef>

// One test of a row on a game variable: the name, or "item" followed by the item id.
struct HintTest {
  enum Op { kNone = 0, kSet, kIs, kIn, kStepsLeft };
  Op op = kNone;
  const char* var = nullptr;
  int item = 0;  // non-zero: the variable is "item" + this id
  int lo = 0, hi = 0;
};

// The tests of a row, all of which must hold; unused places stay kNone.
struct HintTests {
  HintTest t[5];
};

struct HintRule {
  enum Kind { kNoRule = 0, kObject, kFromThread };
  int fromProgress, toProgress;
  HintTests tests;
  bool anyFails;  // the row applies when not every test holds
  Kind kind;
  int room;
  const char* target;    // the object circled; for kFromThread the thread whose first task gives it
  int item;              // 0: the item id is left as it was
  const char* revealed;  // shown during the flight, or null
  // An object hidden at once when the player stands in hideRoom (null for none).
  const char* hideObject;
  int hideRoom;
};

extern const HintRule kHintRules[];
extern const std::size_t kHintRuleCount;
