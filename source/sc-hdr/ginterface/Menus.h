// The records of the panel's menus: a menu of buttons, one button with its picture,
// highlight and caption, and the counter under each inventory slot.
#pragma once

#include "sc-hdr/ginterface/PanelHelpers.h"

constexpr int kPanelMenuCount = 6;
constexpr int kPanelMenuMaxItems = 32;
constexpr int kCounterCount = 10;

// Menu and button states.
enum { PANEL_MENU_HIDDEN = 0, PANEL_MENU_SHOWING = 1, PANEL_MENU_SHOWN = 2, PANEL_MENU_HIDING = 3 };
enum { HOVER_IDLE = 0, HOVER_FADING_IN = 1, HOVER_ON = 2, HOVER_FADING_OUT = 3 };

struct __MENU_ITEM {
  ___OVERLAY picture;    // its rest position is where the button sits when shown
  ___OVERLAY highlight;  // drawn 10 above the picture
  ___OVERLAY text;       // the caption, when hasText is 1
  vec3 overPosition{0, 0, 0};
  vec3 overSize{0, 0, 0};
  vec3 hidePosition{0, 0, 0};
  float dim = 1.0f;  // 0 enabled to 1 disabled
  float disableMoveX = 0, disableMoveY = 0;
  float hoverFade = 0;
  int disabled = 0;
  int id = 0;
  int menuId = 0;
  int hoverState = HOVER_IDLE;
  int highlightOn = 1;  // 0: the hover fade drives the picture's own alpha
  int hasText = 0;
};

struct MENU {
  int state = PANEL_MENU_HIDDEN;
  float alpha = 0;  // 0 at the hide positions, 1 at rest
  int itemCount = 0;
  __MENU_ITEM items[kPanelMenuMaxItems];
  int id = 0;
};

// Counter states.
enum { COUNTER_HIDDEN = 0, COUNTER_FADING_IN = 1, COUNTER_SHOWN = 2, COUNTER_OFF = 3 };

struct _COUNTER {
  String overlayName;
  String elementName;
  String fontMaterial;
  String wideBackground;    // counts of 10 and more
  String narrowBackground;  // counts below 10
  int state = COUNTER_HIDDEN;
  float alpha = 0;
  int button = 0;  // the counter's background: menu 0, this item
  float wideX = 0, wideY = 0;
  float narrowX = 0, narrowY = 0;
  float currentX = 0, currentY = 0;
  int count = 0;
};
