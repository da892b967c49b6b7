// The front end's menus as rows: their border panels (final place and the slide offset
// at alpha 0) and the items inside them, in the order they are added. What a press on each
// item does is the front end's own table (00_interface.cpp).
#pragma once

#include "sc-hdr/tables/Rows.h"

// The front end's menus by id, the `mid` of the rows below.
enum FrontEndMenu : int {
  kFrontEndMain = 0,
  kFrontEndQuit = 1,
  kFrontEndUsers = 2,
  kFrontEndName = 3,
  kFrontEndGame = 4,
  kFrontEndDialog = 5,
  kFrontEndOptions = 6,
  kFrontEndTip = 7,
  kFrontEndCredits = 8,
  kFrontEndDifficulty = 10
};

struct FrontEndBorderRow {
  int mid;
  const char* overlay;
  const char* name;
  float x, y;    // final place
  float dx, dy;  // added at alpha 0
};

enum class FrontEndItemKind { Text, Static };

struct FrontEndItemRow {
  int mid;
  int border;  // index of the border within its menu
  const char* name;
  FrontEndItemKind kind;
  int caption;   // string-table number
  int disabled;  // 1: added disabled
  float x, y;    // offset within the border
};

// The fixed menus in the order they are built (the users menu is rebuilt from the save
// files; the options menu adds its sliders and check boxes after its texts).
extern const Rows<int> kFrontEndBuildOrder;
extern const Rows<FrontEndBorderRow> kFrontEndBorders;
extern const Rows<FrontEndItemRow> kFrontEndItems;
