// The menu engine of the scripts that draw menus on overlay elements (the front end and
// the tutorial pop-up): menus that fade in and out, border panels that slide to their
// places along an easing curve, items that react to the pointer with one highlight (the
// light), clicks on release, check boxes that blend two material passes, and volume
// sliders whose knob follows the pointer.
//
// One engine serves both owners; a MenuStyle describes where they differ (how many menus,
// borders and items, the easing curve, the fade rates, who hears a menu being shown, the
// static texts' colours, and when the press handler acts). The owner derives from
// MenuEngine, refreshes the input snapshot at the start of its tick (readInput), calls
// menusProcess, lightProcess and volumeProcess, and overrides the hooks it needs.
#pragma once

#include "sc-hdr/ProbeAccess.h"

#include "scripts/CodeScript.h"

#include <string>
#include <vector>

using String = std::string;

// A panel that slides in with its menu; positions are screen fractions.
struct BORDER {
  int index = 0;
  int mid = 0;
  String name;
  String overl;
  float x = 0, y = 0;    // current position
  float x0 = 0, y0 = 0;  // at menu alpha 0
  float x1 = 0, y1 = 0;  // at menu alpha 1
  float w = 0, h = 0;
};

// A clickable or static element inside a border, positioned relative to it.
struct ITEM {
  float x = 0, y = 0;  // a text's centre, otherwise the left edge; the top
  float tx = 0, ty = 0;
  float sx = 0, sy = 0;
  float ltX = 0, ltY = 0, ltSx = 0, ltSy = 0;
  float sxfx = 0, syfx = 0;
  float colTop[3] = {1.0f, 0.33f, 0.13f};
  float colBottom[3] = {1.0f, 0.33f, 0.13f};
  float colTopOff[3] = {0.69f, 0.49f, 0.47f};
  float colBottomOff[3] = {0.69f, 0.49f, 0.47f};
  int isText = 0;
  int border = 0;
  int hasLight = 0;
  String name;
  String namefx;
  String mat;
  int caption = 0;
  int numLt = 0;
  int disabled = 0;
  int slider = -1;
  int checkState = -1;
  float checkAlpha = 0;
  int id = 0;
  int mid = 0;
};

// The single highlight of an owner.
struct LIGHT {
  int state = 0;  // 0 off, 1 fading in, 2 on, 3 fading out
  int claimed = 0;
  float x = 0, y = 0, sx = 0, sy = 0;
  float level = 0;
  String name, overl, mat;
  int numLt = -1;
};

struct VOLUME_CTRL {
  float x = 0, y = 0, sx = 0, sy = 0;
  float knobW = 0;
  float level = 1;
  int vol = 0;
  float grab = 0;
  int dragging = 0;
  int mid = 0, border = 0;
  int knob = -1, bar = -1;
};

enum { MENU_HIDDEN = 0, MENU_FADING_IN = 1, MENU_SHOWN = 2, MENU_FADING_OUT = 3 };

constexpr int kMenuMaxBorders = 4;
constexpr int kMenuMaxItems = 18;

struct MENU_DATA {
  int state = MENU_HIDDEN;
  float alpha = 0;
  int itemCount = 0;
  int borderCount = 0;
  BORDER borders[kMenuMaxBorders];
  ITEM items[kMenuMaxItems];
  int id = 0;
};

// What one owner's menus do differently.
struct MenuStyle {
  int menuCount = 1;
  int borderCount = kMenuMaxBorders;  // borders a menu holds
  int itemCount = kMenuMaxItems;      // items a menu holds
  int sliderCount = 0;
  float (*ease)(float t) = nullptr;        // the borders' slide from alpha
  float fadeIn = 1, fadeOut = 2;           // alpha per second
  const char* showNotifyTarget = nullptr;  // told 10 (menu 3) or 11 by menuShow; null: nobody
  bool hideOnlyWhileVisible = false;       // menuHide acts only while fading in or shown
  bool staticOwnColours = false;           // static texts take staticTop/staticBottom as disabled colours
  float staticTop[3] = {1, 1, 1}, staticBottom[3] = {1, 1, 1};
  bool lightShowsOverlay = false;  // the light's fade-in shows its overlay too
  bool pressInAnyState = false;    // the press handler runs whatever the menu's state
  const char* lightName = nullptr;
  const char* lightOverlay = nullptr;
  const char* lightMaterial = nullptr;
};

class MenuEngine : public virtual CodeScript {
 public:
  // The front end's menus and the tutorial's pop-up.
  static const MenuStyle kFrontEnd;
  static const MenuStyle kTutorial;

  static float cubeFunc(float t);
  static float cosFunc(float t);
  static float lineInterp(float a, float b, float t) { return b * t + (1 - t) * a; }

  explicit MenuEngine(const MenuStyle& style);
  ~MenuEngine() override;

  // The input snapshot of the tick: frame time, button now and before, the pointer.
  void readInput();

  // Building; each returns the new index or item id, -1 when the menu is full.
  void menuInit(int mid);
  int menuAddBorder(int mid, const String& overl, const String& name, float px, float py, float dx, float dy);
  int menuAddItem(int border, int mid, const String& name, float x, float y, float sx, float sy, int mg = 0);
  int menuAddTextArea(int border, int mid, const String& name, int caption, int disabled = 0);
  int menuAddTextArea(int border, int mid, const String& name, int caption, int disabled, float x, float y);
  int menuAddTextArea(int border, int mid, const String& name, const String& text, int disabled, float x, float y);
  int menuAddStaticText(int border, int mid, const String& name, int caption, int disabled, float x, float y);
  int menuAddCheckBox(int state, int border, int mid, const String& name, const String& namefx, const String& mat,
                      int caption, int disabled, float x, float y, float sxfx, float syfx);
  int menuAddSelectLine(int border, int mid, const String& name, const String& mat);
  int menuAddVolume(int v, int border, int mid, const String& bar, const String& knob, float x, float y, float sx,
                    float sy, float sx2, int vol);
  void setLt(int mid, int id, int numLt, float x, float y, float sx, float sy);

  // Items.
  void itemSetCaption(ITEM* item);
  void itemSetDisable(ITEM* item, int disable);
  void itemUpdateColor(ITEM* item);
  // Places the item's element (and, for a text, its centre) at (x, y) of its border.
  void itemPlace(ITEM* item, float x, float y);
  // Moves a border's final place, keeping its slide offset.
  void borderMoveTo(BORDER* b, float x, float y);

  // Showing and hiding.
  void menuShow(int mid);
  void menuHide(int mid);
  void menuOnHide(int mid);
  void menusProcess();
  void menuProcess(int mid);
  void borderProcess(BORDER* b);
  void itemProcess(ITEM* item);

  // The light.
  void lightInit();
  void lightSetPosition(LIGHT* l, int numLt, float x, float y, float sx, float sy);
  void lightProcess();
  void lightHide() { light.state = 3; }
  void lightOff();

  // Volume sliders.
  void volumeProcess();
  void volumeSetVolume(int v, int vol);

  MENU_DATA* menu(int mid);
  ITEM* item(int mid, int id);

  // The owner's hooks: a click on an item, the end of a menu's fade-out (after its
  // elements are hidden), a slider's volume while it is dragged and the end of that drag
  // (the button released or the pointer off the knob), the test sound.
  virtual void itemProcessPress(int mid, int id) {}
  virtual void menuOnHideDone(int mid) {}
  virtual void volumeSavePos(int v, int vol) {}
  virtual void volumeDragEnd(int v) {}
  virtual void playSnd(int i) {}
  virtual void stopSnd(int i) {}

 private:
  ITEM* newItem(int border, int mid, const String& name);
  int textItem(int border, int mid, const String& name, int caption, int disabled);
  void applyColours(ITEM* item, float alpha);
  // Every border, item and check indicator element of the menu shown (1) or hidden (0).
  void showElements(const MENU_DATA& m, int show);
  void volumeRange(const VOLUME_CTRL& v, float& lo, float& hi);
  const BORDER& borderOf(const ITEM& item);
  const char* overlayOf(const ITEM& item);

 protected:
  const MenuStyle& style;
  float frameDt = 0;
  float mouseX = 0, mouseY = 0;
  int buttonDown = 0, buttonWasDown = 0;

  // The light, the menus and the sliders as they are now.
  LIGHT light;
  std::vector<MENU_DATA> menus;
  std::vector<VOLUME_CTRL> volumes;

  template <class>
  friend struct ScriptProbe;
};
