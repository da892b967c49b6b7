// The buttons of the panel's menus, in pixels of the 1024 x 768 design grid, and the
// rooms the back button returns from.
#pragma once

// A row gives the buttons first to last of one menu. Materials are named after
// "00_ginterface/menuitems/"; a numbered row appends two digits (item + numberOffset)
// to its picture material and, with numberHighlight, to its highlight material.
struct MenuButtonRow {
  int menu;
  int first, last;
  const char* pictureOverlay;
  const char* highlightOverlay;
  const char* pictureMaterial;
  const char* highlightMaterial;  // null: the highlight has no material
  bool numbered;
  int numberOffset;
  bool numberHighlight;
  float x, y, sx, sy;
  float xStep;                         // added to x for each item after the first
  float overX, overY, overSX, overSY;  // all 0: never hovered
  bool overFromPicture;                // overX is an offset from the picture's x
  int zOrder;
  int disabled;
  int highlightOn;
  float disableMoveY;
  int caption;  // string number, 0: none
  const char* captionOverlay;
  float captionX, captionY, captionSX, captionSY;
  bool counter;  // the background of counter (item - first)
};

extern const MenuButtonRow kMenuButtonRows[];
// Buttons in use in each menu.
extern const int kMenuItemCounts[];

// The row of button `item` of `menu`, or null.
const MenuButtonRow* findMenuButtonRow(int menu, int item);
