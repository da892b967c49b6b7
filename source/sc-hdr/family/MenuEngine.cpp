/*
 * Builders fill the fixed arrays of each menu, and from then on one number per menu, its alpha,
 * drives the fade and the slide. A tick starts with readInput; menusProcess then advances the
 * fades, places the borders and tests the items against the pointer, and lightProcess and
 * volumeProcess carry on from what the items left behind. That hand-over goes through shared
 * state: an item under the pointer claims the light, and a press on a knob marks its slider as
 * dragged. Item positions are relative to their border, so a border has to be added, and later
 * placed, before its items.
 */
#include "sc-hdr/family/MenuEngine.h"
#include "sc-hdr/family/Easing.h"

#include "app/GameApp.h"
#include "input/InputManager.h"

#include <cmath>

namespace {

// An empty name becomes null, which is also what the calls below pass when they address a whole
// border or overlay. The pointer belongs to the string and lasts only while that string is
// unchanged.
const char* cs(const String& s) { return s.empty() ? nullptr : s.c_str(); }

float clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

}  // namespace

// The border and item counts of a style must stay within kMenuMaxBorders and kMenuMaxItems: they
// are the only limit tested before a slot of the fixed arrays is taken.
const MenuStyle MenuEngine::kFrontEnd = [] {
  MenuStyle s;
  s.menuCount = 11;
  s.borderCount = 3;
  s.itemCount = 18;
  s.sliderCount = 2;
  s.ease = &MenuEngine::cubeFunc;
  s.fadeIn = 1.0f;
  s.fadeOut = 2.0f;
  s.showNotifyTarget = "00_interf_bk";
  s.lightShowsOverlay = true;
  s.lightName = "MenuLight";
  s.lightOverlay = "interfaceOverlayLight";
  s.lightMaterial = "menu/light";
  return s;
}();

const MenuStyle MenuEngine::kTutorial = [] {
  MenuStyle s;
  s.menuCount = 1;
  s.borderCount = 4;
  s.itemCount = 16;
  s.ease = &MenuEngine::cosFunc;
  s.fadeIn = 1.2f;
  s.fadeOut = 1.4f;
  s.hideOnlyWhileVisible = true;
  s.staticOwnColours = true;
  // Only the third component differs from the default, so disabled static texts run from (1, 1,
  // 0.5) at the top to (1, 1, 1) at the bottom.
  s.staticTop[2] = 0.5f;
  s.pressInAnyState = true;
  s.lightName = "MenuLight2";
  s.lightOverlay = "interfaceOverlayLight2";
  s.lightMaterial = "menu/light2";
  return s;
}();

float MenuEngine::cubeFunc(float t) { return ease::cubeFunc(t); }

float MenuEngine::cosFunc(float t) { return ease::cosFunc(t); }

// The style is kept by reference and must outlive the engine. Both vectors get their final size
// here, so pointers to borders and items stay valid as long as the engine does. Until menuInit or
// menuShow runs, a menu is hidden and skipped each tick.
MenuEngine::MenuEngine(const MenuStyle& s) : style(s), menus(s.menuCount), volumes(s.sliderCount) {
  for (int i = 0; i < s.menuCount; ++i) menus[i].id = i;
}

MenuEngine::~MenuEngine() = default;

// Call this once per tick: the old button state is saved before the new one is read, and a second
// call would erase the press and release edges that itemProcess looks for. Without an input
// manager the button reads as up and the pointer keeps its last position.
void MenuEngine::readInput() {
  buttonWasDown = buttonDown;
  frameDt = static_cast<float>(g_frame.frameTime) / 1000.0f;
  buttonDown = g_app.input && g_app.input->leftButton ? 1 : 0;
  if (g_app.input) {
    mouseX = g_app.input->cursorX;
    mouseY = g_app.input->cursorY;
  }
}

MENU_DATA* MenuEngine::menu(int mid) {
  if (mid < 0 || mid >= static_cast<int>(menus.size())) return nullptr;
  return &menus[mid];
}

// The bound is the number of items added, not the array size, so slots left over from before a
// menuInit cannot be reached.
ITEM* MenuEngine::item(int mid, int id) {
  MENU_DATA* m = menu(mid);
  if (!m || id < 0 || id >= m->itemCount) return nullptr;
  return &m->items[id];
}

// Neither index is checked, so the item must be one that newItem has filled in.
const BORDER& MenuEngine::borderOf(const ITEM& it) { return menus[it.mid].borders[it.border]; }

const char* MenuEngine::overlayOf(const ITEM& it) { return cs(borderOf(it).overl); }

// ---------------------------------------------------------------------------------
// Building

void MenuEngine::menuInit(int mid) {
  MENU_DATA* m = menu(mid);
  if (!m) return;
  // Fading out from alpha 0 makes the first tick with a positive frame time drop below 0, which
  // hides the freshly built elements through menuOnHide and also calls the owner's menuOnHideDone.
  m->state = MENU_FADING_OUT;
  m->alpha = 0;
  m->itemCount = 0;
  m->borderCount = 0;
  m->id = mid;
}

int MenuEngine::menuAddBorder(int mid, const String& overl, const String& name, float px, float py, float dx,
                              float dy) {
  MENU_DATA* m = menu(mid);
  if (!m) return -1;
  if (m->borderCount >= style.borderCount) {
    printLog("\nMENU: menu %d has no room for border %s", mid, name.c_str());
    return -1;
  }
  BORDER& b = m->borders[m->borderCount];
  // The slot may hold a border from before a menuInit, so it is cleared first.
  b = BORDER();
  b.index = m->borderCount;
  b.mid = mid;
  b.name = name;
  b.overl = overl;
  // The size comes from the overlay element; the width is what items are later centred on.
  overlayGetSize(cs(overl), cs(name), nullptr, b.w, b.h);
  b.x = b.x1 = px;
  b.y = b.y1 = py;
  // dx and dy are the offset at alpha 0. With px 0.1 and dx -0.5 the panel starts at -0.4 and
  // slides to 0.1.
  b.x0 = px + dx;
  b.y0 = py + dy;
  overlaySetPosition(cs(overl), cs(name), nullptr, px, py);
  return m->borderCount++;
}

// Takes the next free slot, whose index becomes the item's id. The border must already exist in
// the same menu; otherwise, or when the menu is full, the call is logged, null is returned and
// nothing is changed.
ITEM* MenuEngine::newItem(int border, int mid, const String& name) {
  MENU_DATA* m = menu(mid);
  if (!m) return nullptr;
  if (border < 0 || border >= m->borderCount || m->itemCount >= style.itemCount) {
    printLog("\nMENU: menu %d has no room or no border %d for item %s", mid, border, name.c_str());
    return nullptr;
  }
  ITEM& it = m->items[m->itemCount];
  it = ITEM();
  it.id = m->itemCount++;
  it.mid = mid;
  it.border = border;
  it.name = name;
  return &it;
}

int MenuEngine::menuAddItem(int border, int mid, const String& name, float x, float y, float sx, float sy, int) {
  ITEM* it = newItem(border, mid, name);
  if (!it) return -1;
  const BORDER& b = borderOf(*it);
  // x is the distance from the border's middle to the item's middle. A border 0.4 wide with x 0
  // and sx 0.1 gives a left edge of 0.15.
  it->x = it->tx = b.w / 2 + x - sx / 2;
  it->y = it->ty = y;
  it->sx = sx;
  it->sy = sy;
  overlaySetSize(cs(b.overl), cs(b.name), cs(name), sx, sy);
  overlaySetPosition(cs(b.overl), cs(b.name), cs(name), it->x, it->y);
  return it->id;
}

int MenuEngine::textItem(int border, int mid, const String& name, int caption, int disabled) {
  ITEM* it = newItem(border, mid, name);
  if (!it) return -1;
  const BORDER& b = borderOf(*it);
  it->isText = 1;
  it->caption = caption;
  it->disabled = disabled;
  overlayGetSize(cs(b.overl), cs(b.name), cs(name), it->sx, it->sy);
  // Without a position of its own the text stays where the overlay puts it (its centre).
  float left = 0, top = 0;
  overlayGetPosition(cs(b.overl), cs(b.name), cs(name), left, top);
  it->x = it->tx = left;
  it->y = it->ty = top;
  return it->id;
}

// The text is coloured with the menu's current alpha, so one added right after menuInit starts
// fully transparent.
int MenuEngine::menuAddTextArea(int border, int mid, const String& name, int caption, int disabled) {
  const int id = textItem(border, mid, name, caption, disabled);
  if (id < 0) return -1;
  ITEM* it = item(mid, id);
  itemSetCaption(it);
  itemUpdateColor(it);
  return id;
}

int MenuEngine::menuAddTextArea(int border, int mid, const String& name, int caption, int disabled, float x, float y) {
  const int id = menuAddTextArea(border, mid, name, caption, disabled);
  if (id < 0) return -1;
  ITEM* it = item(mid, id);
  // No half width is subtracted here, unlike in menuAddItem, because a text's x is its centre.
  itemPlace(it, borderOf(*it).w / 2 + x, y);
  return id;
}

int MenuEngine::menuAddTextArea(int border, int mid, const String& name, const String& text, int disabled, float x,
                                float y) {
  const int id = menuAddTextArea(border, mid, name, 0, disabled, x, y);
  if (id < 0) return -1;
  ITEM* it = item(mid, id);
  // The literal text goes over caption 0, which the call above has set. The item still stores 0,
  // so a later itemSetCaption would replace the text.
  overlaySetCaption(overlayOf(*it), cs(borderOf(*it).name), cs(name), text.c_str());
  return id;
}

int MenuEngine::menuAddStaticText(int border, int mid, const String& name, int caption, int disabled, float x,
                                  float y) {
  const int id = menuAddTextArea(border, mid, name, caption, disabled, x, y);
  if (id < 0) return -1;
  ITEM* it = item(mid, id);
  if (style.staticOwnColours) {
    for (int c = 0; c < 3; ++c) {
      // These are the disabled colours, so they show only while the item is disabled.
      it->colTopOff[c] = style.staticTop[c];
      it->colBottomOff[c] = style.staticBottom[c];
    }
  }
  itemUpdateColor(it);
  return id;
}

int MenuEngine::menuAddCheckBox(int state, int border, int mid, const String& name, const String& namefx,
                                const String& mat, int caption, int disabled, float x, float y, float sxfx,
                                float syfx) {
  const int id = menuAddTextArea(border, mid, name, caption, disabled, x, y);
  if (id < 0) return -1;
  ITEM* it = item(mid, id);
  // A state of -1 would mark the item as no check box at all. The alpha starts at 0 even for a
  // ticked box, whose indicator then blends in over the first third of a second of processing.
  it->checkState = state;
  it->checkAlpha = 0;
  it->namefx = namefx;
  it->mat = mat;
  it->sxfx = sxfx;
  it->syfx = syfx;
  return id;
}

int MenuEngine::menuAddSelectLine(int border, int mid, const String& name, const String& mat) {
  ITEM* it = newItem(border, mid, name);
  if (!it) return -1;
  const BORDER& b = borderOf(*it);
  it->mat = mat;
  // Disabled items skip the pointer test, so the line never takes the light or a click. It stands
  // still until its tx or ty is changed, then glides there.
  it->disabled = 1;
  overlayGetSize(cs(b.overl), cs(b.name), cs(name), it->sx, it->sy);
  overlayGetPosition(cs(b.overl), cs(b.name), cs(name), it->x, it->y);
  it->tx = it->x;
  it->ty = it->y;
  return it->id;
}

int MenuEngine::menuAddVolume(int v, int border, int mid, const String& bar, const String& knob, float x, float y,
                              float sx, float sy, float sx2, int vol) {
  if (v < 0 || v >= static_cast<int>(volumes.size())) {
    printLog("\nMENU: no volume slider %d", v);
    return -1;
  }
  const int barId = menuAddItem(border, mid, bar, x, y, sx, sy);
  const int knobId = barId < 0 ? -1 : menuAddItem(border, mid, knob, x, y, sx2, sy);
  if (knobId < 0) return -1;
  // Only the knob reacts to the pointer; the bar beneath it is there to be measured by
  // volumeRange.
  item(mid, barId)->disabled = 1;
  item(mid, knobId)->slider = v;
  VOLUME_CTRL& c = volumes[v];
  c = VOLUME_CTRL();
  c.x = x;
  c.y = y;
  c.sx = sx;
  c.sy = sy;
  c.knobW = sx2;
  c.mid = mid;
  c.border = border;
  c.bar = barId;
  c.knob = knobId;
  // This must come last: it reads the bar, knob and width stored above, and it replaces the knob's
  // provisional x.
  volumeSetVolume(v, vol);
  return knobId;
}

// The four values are added to the item's own rectangle when it is lit. Zeros make the light cover
// the item exactly.
void MenuEngine::setLt(int mid, int id, int numLt, float x, float y, float sx, float sy) {
  ITEM* it = item(mid, id);
  if (!it) return;
  it->numLt = numLt;
  it->ltX = x;
  it->ltY = y;
  it->ltSx = sx;
  it->ltSy = sy;
  it->hasLight = 1;
}

// ---------------------------------------------------------------------------------
// Items

void MenuEngine::itemSetCaption(ITEM* it) {
  if (!it) return;
  overlaySetText(overlayOf(*it), cs(borderOf(*it).name), cs(it->name), it->caption, -1, -1, nullptr);
}

void MenuEngine::itemSetDisable(ITEM* it, int disable) {
  if (!it) return;
  it->disabled = disable;
  itemUpdateColor(it);
}

void MenuEngine::applyColours(ITEM* it, float alpha) {
  const float* top = it->disabled ? it->colTopOff : it->colTop;
  const float* bottom = it->disabled ? it->colBottomOff : it->colBottom;
  const char* ov = overlayOf(*it);
  const char* b = cs(borderOf(*it).name);
  overlaySetColourTop(ov, b, cs(it->name), top[0], top[1], top[2], alpha);
  overlaySetColourBottom(ov, b, cs(it->name), bottom[0], bottom[1], bottom[2], alpha);
}

// Items that are not texts keep the colours of their own element. For texts this makes a change
// visible at once, though itemProcess applies the colours again each tick.
void MenuEngine::itemUpdateColor(ITEM* it) {
  if (!it || !it->isText) return;
  applyColours(it, menus[it->mid].alpha);
}

// Position and target change together; otherwise an item that is not a text would glide back to
// its old target.
void MenuEngine::itemPlace(ITEM* it, float x, float y) {
  if (!it) return;
  it->x = it->tx = x;
  it->y = it->ty = y;
  overlaySetPosition(overlayOf(*it), cs(borderOf(*it).name), cs(it->name), x, y);
}

void MenuEngine::borderMoveTo(BORDER* b, float x, float y) {
  if (!b) return;
  // The start is shifted before x1 is overwritten, since the shift is measured from the old end.
  // With x0 -0.4 and x1 0.1, a move to 0.3 gives x0 -0.2. The element itself follows in the next
  // borderProcess.
  b->x0 += x - b->x1;
  b->y0 += y - b->y1;
  b->x1 = x;
  b->y1 = y;
}

// ---------------------------------------------------------------------------------
// Showing and hiding

void MenuEngine::showElements(const MENU_DATA& m, int show) {
  for (int b = 0; b < m.borderCount; ++b) overlayShow(cs(m.borders[b].overl), cs(m.borders[b].name), nullptr, show);
  for (int i = 0; i < m.itemCount; ++i) {
    const ITEM& it = m.items[i];
    const char* ov = overlayOf(it);
    const char* b = cs(borderOf(it).name);
    overlayShow(ov, b, cs(it.name), show);
    if (it.checkState != -1 && !it.namefx.empty()) overlayShow(ov, b, cs(it.namefx), show);
  }
}

// Alpha is left as it is, so a menu shown again in the middle of its fade-out continues from there
// instead of jumping to 0.
void MenuEngine::menuShow(int mid) {
  MENU_DATA* m = menu(mid);
  if (!m) return;
  if (style.showNotifyTarget) sendNotifyByName(style.showNotifyTarget, mid == 3 ? 10 : 11, 0);
  m->state = MENU_FADING_IN;
  if (m->borderCount > 0) overlayShow(cs(m->borders[0].overl), nullptr, nullptr, 1);
  showElements(*m, 1);
}

void MenuEngine::menuHide(int mid) {
  MENU_DATA* m = menu(mid);
  if (!m) return;
  // Without this test, hiding a menu that is already hidden starts a new fade-out at alpha 0, and
  // its end calls menuOnHideDone a second time.
  if (style.hideOnlyWhileVisible && m->state != MENU_FADING_IN && m->state != MENU_SHOWN) return;
  m->state = MENU_FADING_OUT;
  lightOff();
}

void MenuEngine::menuOnHide(int mid) {
  MENU_DATA* m = menu(mid);
  if (!m) return;
  showElements(*m, 0);
  // The hook runs after the hiding, so a menu that the owner shows from it is not hidden again
  // here.
  menuOnHideDone(mid);
}

void MenuEngine::menusProcess() {
  for (int mid = 0; mid < static_cast<int>(menus.size()); ++mid) menuProcess(mid);
}

// Advances the fade, then places the borders and after them the items, whose pointer test needs
// the border positions of this tick. A fade-in at 1.2 per second takes about 0.83 s, a fade-out at
// 2 per second 0.5 s.
void MenuEngine::menuProcess(int mid) {
  MENU_DATA* m = menu(mid);
  if (!m || m->state == MENU_HIDDEN) return;
  if (m->state == MENU_FADING_IN) {
    m->alpha += style.fadeIn * frameDt;
    if (m->alpha > 1) {
      m->alpha = 1;
      m->state = MENU_SHOWN;
    }
  } else if (m->state == MENU_FADING_OUT) {
    m->alpha -= style.fadeOut * frameDt;
    if (m->alpha < 0) {
      m->alpha = 0;
      m->state = MENU_HIDDEN;
      menuOnHide(mid);
      return;
    }
  }
  // The claim is cleared before the items run; if none of them sets it through lightSetPosition,
  // the light starts to fade out.
  light.claimed = -1;
  for (int b = 0; b < m->borderCount; ++b) borderProcess(&m->borders[b]);
  for (int i = 0; i < m->itemCount; ++i) itemProcess(&m->items[i]);
  if (light.claimed == -1) lightHide();
}

void MenuEngine::borderProcess(BORDER* b) {
  // With cubeFunc the factor climbs to about 1.108, so the panel runs past its end by some 11
  // percent of the slide and comes back.
  const float t = style.ease(menus[b->mid].alpha);
  b->x = lineInterp(b->x0, b->x1, t);
  b->y = lineInterp(b->y0, b->y1, t);
  overlaySetPosition(cs(b->overl), cs(b->name), nullptr, b->x, b->y);
}

void MenuEngine::itemProcess(ITEM* it) {
  MENU_DATA& m = menus[it->mid];
  const BORDER& b = borderOf(*it);
  const char* ov = cs(b.overl);
  // 1. Placement: non-texts glide to their target; a check box's indicator follows its
  // text and its material blends the two passes. Texts take the menu's alpha.
  if (!it->isText) {
    // Each tick covers a share of the distance left: 6 percent at a step of 0.02 s, so the item
    // slows down as it gets near.
    it->x += (it->tx - it->x) * frameDt * 3;
    it->y += (it->ty - it->y) * frameDt * 3;
    overlaySetPosition(ov, cs(b.name), cs(it->name), it->x, it->y);
  } else {
    applyColours(it, m.alpha);
    if (it->checkState != -1) {
      // The indicator starts at the text's left edge and is centred on its height.
      overlaySetPosition(ov, cs(b.name), cs(it->namefx), it->x - it->sx / 2, it->y + it->sy / 2 - it->syfx / 2);
      if (!it->mat.empty()) {
        // The two alphas add up to 1: a checkAlpha of 0.25 gives pass 0 a quarter and pass 1 three
        // quarters.
        materialSetPassAlpha(it->mat.c_str(), 0, it->checkAlpha);
        materialSetPassAlpha(it->mat.c_str(), 1, 1 - it->checkAlpha);
      }
    }
  }
  // A text centred at 0.5 with a width of 0.2 has its left edge at 0.4.
  const float left = it->isText ? it->x - it->sx / 2 : it->x;
  if (!it->disabled) {
    // 3. Strictly inside on all four sides.
    const float L = left + b.x, T = it->y + b.y;
    const bool under = L < mouseX && mouseX < L + it->sx && T < mouseY && mouseY < T + it->sy;
    if (under) {
      if (it->slider != -1)
        lightSetPosition(&light, it->numLt, it->x + it->ltX + b.x, it->y + it->ltY + b.y, it->sx + it->ltSx,
                         it->sy + it->ltSy);
      else if (!it->hasLight)
        lightSetPosition(&light, 0, L, T, it->sx, it->sy);
      else if (it->checkState != -1)
        lightSetPosition(&light, it->numLt, L + it->ltX, T + it->sy / 2 - it->syfx / 2 + it->ltY, it->sxfx + it->ltSx,
                         it->syfx + it->ltSy);
      else
        lightSetPosition(&light, it->numLt, L + it->ltX, T + it->ltY, it->sx + it->ltSx, it->sy + it->ltSy);
      if (buttonDown) {
        // A drag starts only on the tick the button goes down over the knob, so sliding onto it
        // with the button held does nothing.
        if (!buttonWasDown && it->slider != -1) {
          VOLUME_CTRL& v = volumes[it->slider];
          if (!v.dragging) {
            if (it->slider == 0) playSnd(0);
            v.dragging = 1;
            // The distance from the pointer to the knob's centre, kept so that the knob does not
            // jump. With L 0.50, the pointer at 0.52 and a knob 0.06 wide it is 0.01.
            v.grab = L - mouseX + v.knobW / 2;
          }
        }
      } else if (buttonWasDown) {
        // A click is a release over the item. A press the owner does not take (its menu
        // still fading) leaves a check box as it was, so the box always shows its setting.
        if (style.pressInAnyState || m.state == MENU_SHOWN) {
          // The box flips before the hook is called, so the owner reads the new setting there.
          if (it->checkState != -1) it->checkState = it->checkState ? 0 : 1;
          itemProcessPress(it->mid, it->id);
        }
      }
    } else if (it->slider != -1 && volumes[it->slider].dragging) {
      // Clearing the flag here keeps volumeProcess from reporting the end of the same drag again.
      volumes[it->slider].dragging = 0;
      stopSnd(0);
      volumeDragEnd(it->slider);
    }
  }
  // This runs for disabled boxes too; a full change takes a third of a second.
  if (it->checkState != -1) it->checkAlpha = clamp01(it->checkAlpha + (it->checkState ? 3 : -3) * frameDt);
}

// ---------------------------------------------------------------------------------
// The light

void MenuEngine::lightInit() {
  // The style's three light strings must not be null, because a std::string cannot be assigned
  // from a null pointer.
  light = LIGHT();
  light.name = style.lightName;
  light.overl = style.lightOverlay;
  light.mat = style.lightMaterial;
  overlayShow(cs(light.overl), cs(light.name), nullptr, 0);
  overlayShow(cs(light.overl), nullptr, nullptr, 1);
  light.numLt = -1;
}

// The level is left alone, so the light moves from one item to the next without fading in again.
void MenuEngine::lightSetPosition(LIGHT* l, int numLt, float x, float y, float sx, float sy) {
  l->x = x;
  l->y = y;
  l->sx = sx;
  l->sy = sy;
  l->claimed = 1;
  l->state = 1;
  l->numLt = numLt;
  overlaySetPosition(cs(l->overl), cs(l->name), nullptr, x, y);
  overlaySetSize(cs(l->overl), cs(l->name), nullptr, sx, sy);
}

void MenuEngine::lightProcess() {
  // The colour uses the level from before this tick's step. Fading in takes half a second, fading
  // out a third.
  if (!light.mat.empty()) materialSetColour(light.mat.c_str(), 1, light.level, light.level, light.level);
  if (light.state == 1) {
    overlayShow(cs(light.overl), cs(light.name), nullptr, 1);
    if (style.lightShowsOverlay) overlayShow(cs(light.overl), nullptr, nullptr, 1);
    light.level += 2 * frameDt;
    if (light.level > 1) {
      light.level = 1;
      light.state = 2;
    }
  } else if (light.state == 3) {
    light.level -= 3 * frameDt;
    if (light.level < 0) {
      light.level = 0;
      light.state = 0;
      overlayShow(cs(light.overl), cs(light.name), nullptr, 0);
    }
  }
}

// Cuts the light at once, without the fade that lightHide starts.
void MenuEngine::lightOff() {
  light.state = 0;
  light.level = 0;
  overlayShow(cs(light.overl), cs(light.name), nullptr, 0);
}

// ---------------------------------------------------------------------------------
// Volume sliders

void MenuEngine::volumeRange(const VOLUME_CTRL& v, float& lo, float& hi) {
  const ITEM& bar = menus[v.mid].items[v.bar];
  // These are limits for the knob's left edge, relative to the border; its centre travels over the
  // middle half of the bar. A bar at 0.1, 0.4 wide, with a knob of 0.04 gives 0.18 to 0.38.
  lo = bar.x + 0.25f * bar.sx - v.knobW / 2;
  hi = bar.x + 0.75f * bar.sx - v.knobW / 2;
}

void MenuEngine::volumeProcess() {
  for (int i = 0; i < static_cast<int>(volumes.size()); ++i) {
    VOLUME_CTRL& v = volumes[i];
    // A slider that was never built has no knob.
    if (v.knob < 0) continue;
    if (!buttonDown && v.dragging) {
      stopSnd(0);
      v.dragging = 0;
      volumeDragEnd(i);
    }
    float lo = 0, hi = 0;
    volumeRange(v, lo, hi);
    ITEM& knob = menus[v.mid].items[v.knob];
    if (v.dragging) {
      // The pointer is in screen fractions and the knob relative to its border, hence the
      // subtraction of the border's x.
      float x = v.grab + mouseX - v.knobW / 2 - menus[v.mid].borders[v.border].x;
      knob.x = x < lo ? lo : x > hi ? hi : x;
      // A bar of no width would divide by zero, so its level is 0.
      v.level = hi > lo ? (knob.x - lo) / (hi - lo) : 0;
      // The fraction is cut off, so a level of 0.379 becomes 37. The owner hears the volume on
      // each tick of the drag, moved or not.
      v.vol = static_cast<int>(v.level * 100);
      volumeSavePos(i, v.vol);
    }
    // The target follows the knob, or the glide in itemProcess would pull it back.
    knob.tx = knob.x;
  }
}

// vol is a percentage and is not clamped, so callers must keep it within 0 to 100. Between limits
// of 0.18 and 0.38, 50 puts the knob at 0.28. volumeSavePos is not called.
void MenuEngine::volumeSetVolume(int v, int vol) {
  if (v < 0 || v >= static_cast<int>(volumes.size()) || volumes[v].knob < 0) return;
  VOLUME_CTRL& c = volumes[v];
  c.level = static_cast<float>(vol) * 0.01f;
  c.vol = vol;
  float lo = 0, hi = 0;
  volumeRange(c, lo, hi);
  ITEM& knob = menus[c.mid].items[c.knob];
  knob.x = knob.tx = lo + (hi - lo) * static_cast<float>(vol) * 0.01f;
}
