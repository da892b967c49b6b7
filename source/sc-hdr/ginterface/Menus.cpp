// The panel menus, their buttons and the inventory counters.
#include "sc-hdr/00_ginterface.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/tables/MenuButtons.h"
#include "sc-hdr/tables/RoomTables.h"

#include <OgreFontManager.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>

#include <cmath>

namespace {

// Runs the panel menus: builds their buttons from a table, slides and fades them, turns pointer
// releases into actions and keeps the numbers on the inventory counters. menusInit comes first,
// since the other calls index the menus it fills. menuShow and menuHide set a state and usually
// jump the alpha; menusProcess then advances the menus by frameSeconds, hover and press before
// alpha and position. In menu 0, buttons 3 to 12 stand for item slots 0 to 9, and buttons from 13
// on are counter backgrounds, faded through their hoverState.
const char* const kMenuMaterials = "00_ginterface/menuitems/";
const char* const kBackMaterial = "00_ginterface/menuitems/back";
const char* const kCounterOverlay = "__GameInterface/Counter";

// Positions and sizes are written in pixels of a 1024 x 768 screen and divided by these to give
// screen fractions: x 512 becomes 0.5.
constexpr float kGridX = 1024.0f;
constexpr float kGridY = 768.0f;
// 128 / 768, the height of a 128 pixel slot picture as a screen fraction, so a shift by this much
// moves a button down by its own height.
constexpr float kDisableMove = 0.1666667f;

// Also answers false while the overlay manager does not exist yet.
bool elementExists(const String& name) {
  Ogre::OverlayManager* om = Ogre::OverlayManager::getSingletonPtr();
  return om && om->hasOverlayElement(name);
}

// An overlay keeps only containers at its top, so text elements live in a plain panel
// of their overlay, at the screen's top left corner: their positions stay screen
// fractions.
String textHolder(const String& overlay) { return "__Texts" + overlay; }

// A text element of `overlay` made from the template, once: a second location's
// interface finds it made.
void createText(const String& overlay, int zorder, const String& element, const char* templ) {
  if (elementExists(element)) return;
  const String holder = textHolder(overlay);
  const float origin[2] = {0, 0};
  OverlayServices::overlayCreatePanel(overlay.c_str(), static_cast<std::uint16_t>(zorder), holder.c_str(), nullptr,
                                      nullptr, origin, nullptr);
  OverlayServices::overlayCreateFromTemplate(overlay.c_str(), static_cast<std::uint16_t>(zorder), holder.c_str(),
                                             element.c_str(), templ, "TextArea", nullptr, nullptr);
}

// Ids 3 to 12 map to items[id - 3]; changing this range means changing the same offset in the
// hint, dimming and menu 5 code below.
bool isSlotButton(const __MENU_ITEM& it) { return it.menuId == 0 && it.id >= 3 && it.id <= 12; }
bool isHintButton(const __MENU_ITEM& it) { return it.menuId == 0 && it.id == 1; }
bool isBackButton(const __MENU_ITEM& it) { return it.menuId == 1 && it.id == 0; }
bool isSkipDialogButton(const __MENU_ITEM& it) { return it.menuId == 4 && it.id == 0; }

bool inRoom4_25() { return OptionServices::getVarI("cur_loc") == 4 && OptionServices::getVarI("cur_room") == 25; }

}  // namespace

// ---------------------------------------------------------------------------------
// Building

void Script_00_ginterface::menusInit() {
  KRO_TRACE(" void menusInit()");
  for (int m = 0; m < kPanelMenuCount; ++m) menuInit(m);
  for (const char* ov : {"__GameInterfaceFx", "__GameInterfaceBackFx", "__GameInterfaceRotFx",
                         "__GameInterfaceMGHelpFx", "__GameInterfaceDlgFx"})
    overlayShow(ov, nullptr, nullptr, 1);
}

// Resets one menu and rebuilds its buttons. The counters are set up before the buttons, because a
// button with a counter places it by its overlay and element names, and hidden after them, because
// hiding writes the hover state that menuItemInit has just reset. Both calls run again for each
// menu.
void Script_00_ginterface::menuInit(int mid) {
  KRO_TRACE(" void menuInit(int mid)");
  MENU& m = menus[mid];
  m.state = PANEL_MENU_HIDDEN;
  m.alpha = 0;
  m.id = mid;
  m.itemCount = kMenuItemCounts[mid];
  countersInit();
  for (int i = 0; i < m.itemCount; ++i) {
    menuItemInit(m.items[i], mid, i);
    // With alpha 0 this lays the button at its hide position, so nothing waits at its rest place
    // before the first menuShow.
    menuItemUpdateAlpha(m.items[i], m.alpha);
  }
  counterHideAll();
}

void Script_00_ginterface::menuItemInit(__MENU_ITEM& it, int mid, int id) {
  KRO_TRACE(" void menuItemInit(__MENU_ITEM &it, int mid, int id)");
  it.menuId = mid;
  it.id = id;
  it.disabled = 0;
  it.hoverState = HOVER_IDLE;
  it.hoverFade = 0;
  it.highlightOn = 1;
  it.hasText = 0;
  it.dim = 1.0f;
  it.disableMoveX = it.disableMoveY = 0;
  // An empty rectangle contains no point, since isInside compares strictly: a button whose row
  // gives no size is never pointed at, unless it is a slot button.
  it.overPosition = it.overSize = vec3{0, 0, 0};

  // One row can describe a run of buttons. Without a row the item keeps the plain values set above
  // and gets no picture, and the menu goes on with its next button.
  const MenuButtonRow* row = findMenuButtonRow(mid, id);
  if (!row) {
    printLog("\nWARNING: game interface: no button %d in menu %d", id, mid);
    return;
  }
  const String number = row->numbered ? twoDigits(id + row->numberOffset) : String();
  const String picMat = kMenuMaterials + String(row->pictureMaterial) + number;
  const String hlMat = row->highlightMaterial
                           ? kMenuMaterials + String(row->highlightMaterial) + (row->numberHighlight ? number : "")
                           : String();
  // Buttons of a run are spaced by xStep from the first: in a row starting at id 3, button 5
  // stands two steps to the right of x.
  const float x = row->x + row->xStep * static_cast<float>(id - row->first);
  it.disabled = row->disabled;
  it.highlightOn = row->highlightOn;
  it.disableMoveY = row->disableMoveY;
  // overX is an offset from this button's own picture when overFromPicture is set, so it follows
  // along the run; otherwise it is a screen position. overY is a screen position in both cases.
  if (row->overSX != 0 || row->overSY != 0)
    menuItemSetOver(it, row->overFromPicture ? x + row->overX : row->overX, row->overY, row->overSX, row->overSY);

  const String item = twoDigits(id);
  ovInit(it.picture, row->pictureOverlay, "__MenuItem_" + item + row->pictureOverlay, "", picMat);
  ovCreate(it.picture, row->zOrder, "", x / kGridX, row->y / kGridY, row->sx / kGridX, row->sy / kGridY);
  ovInit(it.highlight, row->highlightOverlay, "__MenuItemFx_" + item + row->highlightOverlay, "", hlMat);
  // The highlight has the picture's place and size, ten z-order steps above it.
  ovCreate(it.highlight, row->zOrder + 10, "", x / kGridX, row->y / kGridY, row->sx / kGridX, row->sy / kGridY);

  if (row->caption != 0) {
    it.hasText = 1;
    const String overlay = row->captionOverlay;
    const String element = "__MenuItemBt_" + item + overlay;
    ovInit(it.text, overlay, textHolder(overlay), element, "Fonts/00_font_01");
    createText(overlay, 160, element, "Comment");
    // The caption's coordinates are an offset from the button, because menuItemUpdateAlpha adds
    // them to the button's position.
    ovSet(it.text, 160, row->captionX / kGridX, row->captionY / kGridY, row->captionSX / kGridX,
          row->captionSY / kGridY, row->caption);
  }
  // The counter index is the button's place in its run, so the run must not be longer than the
  // counters. Narrow and wide numbers start from the same offset.
  if (row->counter) counterSetPosition(id - row->first, 16, 44, 16, 44);

  // Reads the picture's rest position, so it has to follow the creation of the picture.
  menuItemUpdateHidePos(it);
  ovShowHide(it.picture, 1);
  ovShowHide(it.highlight, 0);
}

void Script_00_ginterface::menuItemSetOver(__MENU_ITEM& it, float x, float y, float sx, float sy) {
  it.overPosition = vec3{x / kGridX, y / kGridY, 0};
  it.overSize = vec3{sx / kGridX, sy / kGridY, 0};
}

// Menu 0 hides by sinking one button height; the others go to y 1.2, below the screen's bottom
// edge at 1. For those the hide position takes just x from the rest position, so
// menuItemUpdateShowPos may change the rest y without computing it again.
void Script_00_ginterface::menuItemUpdateHidePos(__MENU_ITEM& it) {
  const vec3& r = it.picture.restPosition;
  it.hidePosition = it.menuId == 0 ? vec3{r.x, r.y + kDisableMove, 0} : vec3{r.x, 1.2f, 0};
}

void Script_00_ginterface::menuItemUpdateShowPos(__MENU_ITEM& it) {
  if (it.menuId == 4) {
    backSweepTime = 0;
    materialSetPassTextureScroll(kBackMaterial, 1, 1, -0.5f, 0);
    return;
  }
  // Of the remaining menus, menu 1 alone has places that depend on the room: its first two buttons
  // sit lower in room 25 of location 4 and during a mini game.
  if (it.menuId != 1) return;
  const bool room4_25 = inRoom4_25();
  const bool low = room4_25 || IsMiniGame() != 0;
  if (it.id == 1) {
    it.picture.restPosition.y = it.highlight.restPosition.y = low ? 1.0f : 0.8346354f;
    return;
  }
  if (it.id != 0) return;
  if (low) {
    it.picture.restPosition.y = it.highlight.restPosition.y = 0.9635417f;
    // The pointer rectangle has to move along with the picture: the button is now at y 740 of 768
    // and the rectangle starts at 746; in the other case they are 614 and 619.
    menuItemSetOver(it, 430, 746, 164, 23);
    if (room4_25) {
      backSweepTime = 0;
    } else {
      // In a mini game the back button starts with a full sweep, and menuItemOnPress ignores it
      // until the sweep has run down to 0. Room 25 of location 4 skips this wait.
      backSweepTime = backSweepLength;
      backPulsePhase = backPulseEnd;
    }
  } else {
    it.picture.restPosition.y = it.highlight.restPosition.y = 0.7994792f;
    menuItemSetOver(it, 430, 619, 164, 23);
    backSweepTime = 0;
  }
  materialSetPassTextureScroll(kBackMaterial, 1, 1, -0.5f, 0);
  if (it.hasText)
    overlaySetText(TO_CSTR2(it.text.overlayName), TO_CSTR2(it.text.panel1), TO_CSTR2(it.text.panel2), low ? 79 : 78, -1,
                   -1, nullptr);
}

// ---------------------------------------------------------------------------------
// Showing and hiding

void Script_00_ginterface::menuShow(int mid) {
  KRO_TRACE(" void menuShow(int menu)");
  if (mid < 0 || mid >= kPanelMenuCount) return;
  // While the interface is hidden, menus 0 and 5 refuse to show, and lastShownMenu keeps its
  // value.
  if ((mid == 0 || mid == 5) && interfaceHidden != 0) return;
  MENU& m = menus[mid];
  lastShownMenu = mid;
  m.state = PANEL_MENU_SHOWING;
  // Menus other than 1 stand at their rest place at once and count as shown on the next tick; menu
  // 1 keeps its alpha and slides in, taking half a second from 0.
  if (mid != 1) m.alpha = 1;
  for (int i = 0; i < m.itemCount; ++i) menuItemUpdateShowPos(m.items[i]);
  // The hint button's highlight stays shown as long as its menu does, because the end of a hover
  // fade skips it; its alpha alone makes it visible.
  if (mid == 0 && m.itemCount > 1) ovShowHide(m.items[1].highlight, 1);
  if (mid == 1 && m.itemCount > 0) {
    __MENU_ITEM& back = m.items[0];
    ovShowHide(back.highlight, 1);
    ovSetPosition(back.highlight, back.highlight.restPosition);
    // Starts the pulse, replacing the value menuItemUpdateShowPos may have set. While a sweep is
    // running, menuItemUpdateAlpha moves the phase to its end again, so a sweep is not followed by
    // a pulse.
    backPulsePhase = 0;
  }
}

void Script_00_ginterface::menuHide(int mid) {
  KRO_TRACE(" void menuHide(int menu)");
  // -1 stands for the menu shown last.
  const int which = mid == -1 ? lastShownMenu : mid;
  if (which < 0 || which >= kPanelMenuCount) return;
  MENU& m = menus[which];
  m.state = PANEL_MENU_HIDING;
  if (mid != 1) m.alpha = 0;
  for (int i = 0; i < m.itemCount; ++i) ovShowHide(m.items[i].highlight, 0);
  if (mid == 4) setVarI("00_skip_dlg_focused", 0);
}

void Script_00_ginterface::menuOnHide(int) {}

// ---------------------------------------------------------------------------------
// The tick

void Script_00_ginterface::menusProcess() {
  for (int m = 0; m < kPanelMenuCount; ++m) menuProcess(m);
  // Runs after the menus, so the items attach to buttons that have already had this tick's move.
  for (_ITEM& it : items) itemAttachToMenu(it);
}

void Script_00_ginterface::menuProcess(int mid) {
  MENU& m = menus[mid];
  // Nothing of a hidden menu advances: neither hover fades nor dimming.
  if (m.state == PANEL_MENU_HIDDEN) return;
  const float dt = frameSeconds;
  if (m.state == PANEL_MENU_SHOWING) {
    // Alpha changes by 2 a second, so a full slide takes half a second.
    m.alpha += 2 * dt;
    if (m.alpha > 1) {
      m.alpha = 1;
      m.state = PANEL_MENU_SHOWN;
    }
  } else if (m.state == PANEL_MENU_HIDING) {
    m.alpha -= 2 * dt;
    if (m.alpha < 0) {
      m.alpha = 0;
      m.state = PANEL_MENU_HIDDEN;
      menuOnHide(mid);
    }
  }
  for (int i = 0; i < m.itemCount; ++i) {
    menuItemProcess(m.items[i], &m);
    menuItemUpdateAlpha(m.items[i], m.alpha);
  }
  // The tick that ends a hide still takes the items' alphas to 0, and with them the pointer
  // over the skip button; a hidden menu is not ticked again, so its focus would stay and make
  // any later click a skip. The skip button's focus goes with its menu.
  if (m.state == PANEL_MENU_HIDDEN && mid == 4) setVarI("00_skip_dlg_focused", 0);
}

// Points on the border count as outside.
bool Script_00_ginterface::isInside(vec3& pos, vec3& size, vec3& p) {
  return pos.x < p.x && p.x < pos.x + size.x && pos.y < p.y && p.y < pos.y + size.y;
}

// Only the inner 90 x 90 pixels of a slot button's 128 x 128 picture count.
static bool overSlotItem(vec3& mouse, const __MENU_ITEM& it) {
  // The inset is 19 pixels on both axes, 19 / 1024 and 19 / 768, which leaves the 90 pixel square
  // in the middle: 19 + 90 + 19 = 128.
  vec3 pos{it.picture.position.x + 0.0185547f, it.picture.position.y + 0.0247396f, 0};
  vec3 size{0.0878906f, 0.1171875f, 0};
  return it.disabled == 0 && Script_00_ginterface::isInside(pos, size, mouse);
}

// One tick of a button: find whether the pointer is over it, act on a release, then advance the
// hover fade and the dimming. Hover runs from idle through fading in, on and fading out back to
// idle. A disabled button never counts as pointed at.
void Script_00_ginterface::menuItemProcess(__MENU_ITEM& it, MENU* m) {
  const float dt = frameSeconds;
  bool over = false;
  if (it.disabled == 0) {
    if (isSlotButton(it)) {
      over = overSlotItem(mousePos, it);
    } else {
      over = isInside(it.overPosition, it.overSize, mousePos);
      // A full row reaches under the menu and hint buttons: the item under the pointer is
      // the one pointed at, and the panel's button beneath it is not.
      for (int i = 3; over && it.menuId == 0 && i <= 12; ++i)
        if (overSlotItem(mousePos, menus[0].items[i])) over = false;
    }
  }

  if (over) {
    pointerOverControl = true;
    if (isSkipDialogButton(it)) setVarI("00_skip_dlg_focused", 1);
    // The button acts when the mouse button goes up, on the one tick where it was down before and
    // is not now.
    if (mouseButtonBefore != 0 && mouseButtonNow == 0) {
      // With an item on the pointer the button acts only for a click where the item was
      // taken; any other release lets the item go once the press grace has run out.
      if (pointerItem == 0 || (mousePos.x == pressX && mousePos.y == pressY))
        menuItemOnPress(it.menuId, it.id);
      else if (pressGrace <= 0)
        itemDetachFromMouse2();
    }
    // Without highlightOn the pointer leaves hoverState alone, so code such as counterVisible can
    // drive the fade instead.
    if (it.hoverState != HOVER_ON && it.highlightOn) {
      // No hint is sent while helpState is set, nor for the hint button before its charge is full.
      if ((it.hoverState == HOVER_IDLE || it.hoverState == HOVER_FADING_OUT) && helpState == 0 &&
          !(isHintButton(it) && helpCharge < 1)) {
        int tip = -1;
        if (isSlotButton(it)) {
          const int item = menuSlotItem(it.id - 3);
          // A filled slot is described by its item and an empty one by its button: with item 137
          // in slot 2 the number is 2137, without an item 2005.
          tip = 2000 + (item != 0 ? item : it.id);
        } else if (it.menuId != 1 && it.menuId != 4) {
          // Menu 3, button 2 gives 2032. Menus 1 and 4 send no hint.
          tip = 2000 + 10 * it.menuId + it.id;
        }
        if (tip >= 0) sendNotifyByName(notify::kHint, tip, 0);
      }
      // The highlight waits until the menu has stopped sliding; it is put at the picture's current
      // position, which may differ from its rest position.
      if (m->state == PANEL_MENU_SHOWN) {
        ovShowHide(it.highlight, 1);
        ovSetPosition(it.highlight, it.picture.position);
        it.hoverState = HOVER_FADING_IN;
      }
    }
  } else {
    if (isSkipDialogButton(it)) setVarI("00_skip_dlg_focused", 0);
    if (it.hoverState != HOVER_IDLE && it.highlightOn) {
      // Sent on leaving a button that was lit or lighting up, and not again while it fades out.
      if (it.hoverState == HOVER_FADING_IN || it.hoverState == HOVER_ON) sendNotifyByName(notify::kHint, 100, 0);
      it.hoverState = HOVER_FADING_OUT;
    }
  }

  if (it.hoverState == HOVER_FADING_IN) {
    // A highlight lights up in a sixth of a second. A button without one takes two seconds, the
    // rate at which countersProcess fades in a number, so number and background can appear
    // together.
    it.hoverFade += dt * (it.highlightOn ? 6.0f : 0.5f);
    if (it.hoverFade > 1) {
      it.hoverFade = 1;
      it.hoverState = HOVER_ON;
    }
  } else if (it.hoverState == HOVER_FADING_OUT) {
    it.hoverFade -= dt;
    if (it.hoverFade < 0) {
      it.hoverFade = 0;
      it.hoverState = HOVER_IDLE;
      // A back button that still has to pulse keeps its highlight shown, or the pulse would run on
      // a hidden element.
      const bool pulsing = isBackButton(it) && backPulsePhase < backPulseEnd && backSweepTime <= 0;
      if (!isHintButton(it) && !pulsing) ovShowHide(it.highlight, 0);
    }
  }

  // dim moves toward 1 while the button is disabled and toward 0 while it is enabled, one second
  // for the whole way.
  if (it.disabled != 0) {
    if (it.dim < 1) {
      it.dim += dt;
      if (it.dim >= 1) {
        it.dim = 1;
        // The emptied slot is free once its button has dimmed.
        if (isSlotButton(it)) items[it.id - 3].occupied = 0;
      }
    }
  } else if (it.dim > 0) {
    it.dim -= dt;
    if (it.dim <= 0) {
      it.dim = 0;
      it.disableMoveX = 0;
      // Once fully enabled, the button gets its downward shift for the next time it is disabled.
      it.disableMoveY = kDisableMove;
    }
  }
}

void Script_00_ginterface::itemGetDisableMove(__MENU_ITEM& it, vec3& dm) {
  const float c = cosFunc(it.dim);
  dm = vec3{c * it.disableMoveX, c * it.disableMoveY, 0};
}

// Sets the alpha of the button's material and places the picture and caption for the menu's alpha,
// passed as parent. It also advances the back button's sweep and pulse, so it must run once per
// tick.
void Script_00_ginterface::menuItemUpdateAlpha(__MENU_ITEM& it, float parent) {
  const float dt = frameSeconds;
  float a = parent * it.hoverFade;
  bool setAlpha = true;
  if (isBackButton(it)) {
    if (backSweepTime > 0) {
      backSweepTime -= dt;
      if (backSweepTime <= 0) backSweepTime = 0;
      const float r = backSweepTime / backSweepLength;
      // The remaining share r falls from 1 to 0, which scrolls the texture from 0.3 through 0 at
      // half time to -0.3.
      materialSetPassTextureScroll(kBackMaterial, 1, 1, 0.6f * r - 0.3f, 0);
      backPulsePhase = backPulseEnd;
      it.hoverFade = 0;
      setAlpha = false;
    } else if (backPulsePhase < backPulseEnd) {
      it.hoverFade = 0;
      if (menus[1].state == PANEL_MENU_SHOWN) {
        backPulsePhase += 2 * dt;
        // The pulse starts at full light, since (cos 0 + 1) / 2 is 1, reaches 0 at a phase of pi /
        // 2 and rises again. It waits for the menu to be fully shown, and hoverFade is held at 0
        // meanwhile.
        a = (std::cos(2 * backPulsePhase) + 1) / 2;
      }
    }
  }
  // Until the help is charged, the hint button's highlight is present but fully transparent.
  if (isHintButton(it) && helpCharge < 1) {
    it.hoverFade = 0;
    a = 0;
  }
  if (setAlpha) materialSetAlpha(TO_CSTR2(it.highlightOn ? it.highlight.material : it.picture.material), a);

  // The first ten buttons of menu 5 rest where the slot buttons currently are, so they follow the
  // row as it moves.
  if (it.menuId == 5 && it.id < 10) it.picture.restPosition = menus[0].items[3 + it.id].picture.position;

  vec3 dm;
  itemGetDisableMove(it, dm);
  // Alpha blends between the two places: with a rest y of 0.8 and a hide y of 1.2, half alpha
  // gives 1.0. The disable shift is added on top.
  vec3 pos{it.picture.restPosition.x * parent + it.hidePosition.x * (1 - parent) + dm.x,
           it.picture.restPosition.y * parent + it.hidePosition.y * (1 - parent) + dm.y, 0};
  // The inventory places the slot buttons and the counter backgrounds.
  if (!isSlotButton(it) && !(it.id >= 13 && it.id <= 22)) ovSetPosition(it.picture, pos);
  if (it.hasText) {
    vec3 at{pos.x + it.text.restPosition.x, pos.y + it.text.restPosition.y, 0};
    ovSetPosition(it.text, at);
  }
}

// ---------------------------------------------------------------------------------
// The buttons' actions

void Script_00_ginterface::menuItemOnPress(int mid, int id) {
  KRO_TRACE(" void menuItemOnPress(int mid, int id)");
  // Presses are dropped while the panel is inactive or a screen fade is running.
  if (panelActive == 0 || getVarI("00_fader_busy") != 0) return;
  sendNotifyByName(notify::kTutorial, 100, owner);
  if (mid == 0 && id == 0) {
    SaveParams();
    deactivateWhile(getObjectHandleByName(notify::kInterface), 99, 1);
  } else if (mid == 0 && id == 1) {
    helpPress();
  } else if (mid == 1) {
    const int mg = IsMiniGame();
    if (mg == 0) {
      menuBackButtonClick();
    } else if (backSweepTime <= 0) {
      if (mg == 11) sendNotifyByName("04_10_base", 299, 0);
      deactivateWhile(getObjectHandleByName(notify::kInterface), 90, 2);
    }
  } else if (mid == 3) {
    const int mg = IsMiniGame();
    // The message carries the mini game's number: game 11 sends 16011.
    if (mg > 0) deactivateWhile(getObjectHandleByName(notify::kInterface), 16000 + mg, 1);
  }
}

void Script_00_ginterface::menuBackButtonClick() {
  KRO_TRACE(" void menuBackButtonClick()");
  const BackRoomRow* r = findBackRoomRow(getVarI("cur_loc"), getVarI("cur_room"));
  // A room without a row has no way back, and the press does nothing.
  if (!r) return;
  if (r->toRoom == 0) {
    sendNotifyByName("04_25_base", 149, 0);
    sendNotifyByName(notify::kDialogs, 149, 0);
    return;
  }
  // The target room is coded into the message: room 7 gives 80701.
  sendNotifyByName(notify::kCamMove, 80001 + 100 * r->toRoom, 0);
}

void Script_00_ginterface::openJournal(int msg) {
  KRO_TRACE(" void openJournal(int msg)");
  printLog("\nopen journal %d", msg);
  deactivateWhile(getObjectHandleByName("journal"), msg, 1);
}

// Sets the flag; the shift and dimming follow in menuItemProcess. A disabled slot therefore stays
// occupied, and menuSlotItem still returns its item, until the dimming ends.
void Script_00_ginterface::menuDisableItem(int mid, int id, int dis) {
  if (mid < 0 || mid >= kPanelMenuCount || id < 0 || id >= menus[mid].itemCount) return;
  menus[mid].items[id].disabled = dis;
}

// 0 means an empty slot or an index out of range, so callers need no range check of their own.
int Script_00_ginterface::menuSlotItem(int i) {
  if (i < 0 || i >= kInvSlotCount || items[i].occupied == 0) return 0;
  return items[i].itemId;
}

// ---------------------------------------------------------------------------------
// The counters

void Script_00_ginterface::countersInit() {
  KRO_TRACE(" void countersInit()");
  overlayShow(kCounterOverlay, nullptr, nullptr, 1);
  Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
  for (int i = 0; i < kCounterCount; ++i) {
    _COUNTER& c = counters[i];
    const String nn = twoDigits(i);
    c.state = COUNTER_HIDDEN;
    c.alpha = 0;
    c.overlayName = kCounterOverlay;
    c.elementName = "Counter_" + nn;
    c.fontMaterial = "Fonts/00_font_counter_" + nn;
    c.wideBackground = "00_ginterface/menuitems/num_" + nn;
    c.narrowBackground = "00_ginterface/menuitems/num_" + nn;
    c.button = 13 + i;
    // The records are reset on each call, but text elements that already exist are kept.
    if (elementExists(c.elementName)) continue;
    createText(c.overlayName, 290, c.elementName, "CounterComment");
    // Ogre throws when asked for an element it does not have, so a failed creation is skipped
    // here.
    if (!elementExists(c.elementName)) continue;
    // The counter's own font carries the material its number fades with.
    auto* text = dynamic_cast<Ogre::TextAreaOverlayElement*>(om.getOverlayElement(c.elementName));
    // setFontName throws for an unknown font, hence the lookup first; without the font the
    // template's stays in use.
    if (text && Ogre::FontManager::getSingleton().getByName("00_font_counter_" + nn))
      text->setFontName("00_font_counter_" + nn);
    else
      printLog("\nWARNING: game interface: no font for %s", c.fontMaterial.c_str());
  }
}

// Needs the names set by countersInit and an index below kCounterCount.
void Script_00_ginterface::counterSetPosition(int i, float x, float y, float x2, float y2) {
  _COUNTER& c = counters[i];
  c.narrowX = x / kGridX;
  c.narrowY = y / kGridY;
  c.wideX = x2 / kGridX;
  c.wideY = y2 / kGridY;
  overlaySetPosition(c.overlayName.c_str(), textHolder(c.overlayName).c_str(), c.elementName.c_str(), c.narrowX,
                     c.narrowY);
}

void Script_00_ginterface::counterSetCount(int i, int c) {
  KRO_TRACE(" void counterSetCount(int i, int c)");
  if (i < 0 || i >= kCounterCount) return;
  _COUNTER& k = counters[i];
  String name = "item_";
  setParamI(name, i, "_num", c);
  overlaySetText(k.overlayName.c_str(), textHolder(k.overlayName).c_str(), k.elementName.c_str(), c, -1, -1, nullptr);
  __MENU_ITEM& button = menus[0].items[k.button];
  // The background and offset follow the number of digits: 9 is narrow, 10 is wide.
  if (c > 9) {
    ovSetMaterial(button.picture, k.wideBackground);
    k.currentX = k.wideX;
    k.currentY = k.wideY;
  } else {
    ovSetMaterial(button.picture, k.narrowBackground);
    k.currentX = k.narrowX;
    k.currentY = k.narrowY;
  }
  k.count = c;
}

void Script_00_ginterface::counterVisible(int i, int v) {
  KRO_TRACE(" void counterVisible(int i, int v)");
  if (i < 0 || i >= kCounterCount) return;
  _COUNTER& k = counters[i];
  __MENU_ITEM& button = menus[0].items[k.button];
  if (v != 0) {
    k.state = COUNTER_FADING_IN;
    overlayShow(k.overlayName.c_str(), textHolder(k.overlayName).c_str(), k.elementName.c_str(), 1);
    // The background has no fade of its own: menuItemProcess sees this state and raises the
    // button's hoverFade.
    button.hoverState = HOVER_FADING_IN;
  } else {
    k.state = COUNTER_OFF;
    button.hoverState = HOVER_FADING_OUT;
  }
}

void Script_00_ginterface::counterHide(int i) {
  KRO_TRACE(" void counterHide(int i)");
  if (i < 0 || i >= kCounterCount) return;
  _COUNTER& k = counters[i];
  k.state = COUNTER_HIDDEN;
  // Starting again from 0 lets the next counterVisible fade the number in fully.
  k.alpha = 0;
  k.count = 0;
  if (k.elementName.empty())
    overlayShow(k.overlayName.c_str(), nullptr, nullptr, 0);
  else
    overlayShow(k.overlayName.c_str(), textHolder(k.overlayName).c_str(), k.elementName.c_str(), 0);
  menus[0].items[13 + i].hoverState = HOVER_FADING_OUT;
}

void Script_00_ginterface::counterHideAll() {
  for (int i = 0; i < kCounterCount; ++i) counterHide(i);
}

void Script_00_ginterface::countersProcess(float seconds) {
  const bool panelDown = menus[0].state == PANEL_MENU_HIDDEN || menus[0].state == PANEL_MENU_HIDING;
  for (int i = 0; i < kCounterCount; ++i) {
    _COUNTER& k = counters[i];
    if (k.state == COUNTER_FADING_IN) {
      // Two seconds from 0 to 1; the material is touched during the fade alone.
      k.alpha += 0.5f * seconds;
      if (k.alpha > 1) {
        k.alpha = 1;
        k.state = COUNTER_SHOWN;
      }
      materialSetAlpha(k.fontMaterial.c_str(), k.alpha);
    }
    const vec3& b = menus[0].items[k.button].picture.position;
    const String holder = textHolder(k.overlayName);
    // The number is placed again on each call, 32 pixels right of the button's left edge. While
    // the panel is hiding or hidden it goes to the bottom edge of the screen, because it is not a
    // child of the button and would otherwise stay behind.
    overlaySetPosition(k.overlayName.c_str(), holder.c_str(), k.elementName.c_str(), b.x + 0.03125f,
                       panelDown ? 1.0f : b.y);
    overlaySetCharHeight(k.overlayName.c_str(), holder.c_str(), k.elementName.c_str(), 0.03125f);
  }
}

// Shows how many objects of a pick task are left, on the slot that holds the task's item: 5
// objects with 2 done give 3.
void Script_00_ginterface::counterUpdate(__TASK& t) {
  KRO_TRACE(" void counterUpdate(__TASK &t)");
  if (t.taskType != TT_PICK) return;
  int found = 0;
  for (int o = 0; o < t.objectCount && o < static_cast<int>(t.objects.size()); ++o)
    if (t.objects[o].done != 0) ++found;
  // When everything is found the counter is left as it is.
  if (found >= t.objectCount) return;
  for (int i = 0; i < kCounterCount; ++i) {
    if (menuSlotItem(i) == t.param) {
      counterSetCount(i, t.objectCount - found);
      return;
    }
  }
}

// Refreshes one slot's counter by searching the threads for a pick task on its item; the first
// match is used.
void Script_00_ginterface::counterUpdateByIndex(int index) {
  KRO_TRACE(" void counterUpdateByIndex(int index)");
  if (index < 0 || index >= kCounterCount) return;
  const int item = menuSlotItem(index);
  for (int th = 0; th < threadCount; ++th) {
    _PLAY_THREAD& p = threads[th];
    for (int k = 0; k < p.taskCount && k < static_cast<int>(p.tasks.size()); ++k) {
      __TASK& t = p.tasks[k];
      if (t.taskType == TT_PICK && t.param == item) {
        counterUpdate(t);
        return;
      }
    }
  }
}
