// The inventory: its ten slots, how they glide to their rows, their lights and the panel
// caption; one slot's picture, passes, hover, flights and removal; the item on the
// pointer; the particles that fly a found object to its slot; the item previews.
#include "sc-hdr/00_ginterface.h"

#include "app/GameApp.h"
#include "base/Log.h"
#include "objects/GameObject.h"
#include "sc-hdr/family/Easing.h"
#include "sc-hdr/tables/PanelCaptions.h"
#include "sc-hdr/Notify.h"

#include <OgreMaterialManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr float kSlotPitch = 0.09765625f;
// Half of kSlotW - kSlotPitch. Slot pictures are wider than their spacing and overlap, and
// shifting a row left by this amount centres it exactly.
constexpr float kHalfGap = 0.013671875f;
constexpr float kBottomY = 0.8233333f;
constexpr float kTopY = -0.01f;
constexpr float kTopLeftStart = -0.0072f;
constexpr float kTopRightEnd = 0.98f;
constexpr float kSlotW = 0.125f;
constexpr float kSlotH = 0.1666667f;
constexpr float kCounterDX = 0.03125f;
constexpr float kCounterDY = 0.1103515625f;
constexpr float kCounterW = 0.0625f;
constexpr float kCounterH = 0.03125f;

// Items whose pictures rise from below the panel even while they are being collected.
const int kRisingItems[] = {102, 121, 122, 123, 124, 125, 130, 131, 141};

std::string itemMaterial(int id) {
  // Ids are padded to three digits: 7 gives 00_ginterface/item/007.
  char b[64];
  std::snprintf(b, sizeof b, "00_ginterface/item/%03d", id);
  return b;
}

bool materialExists(const std::string& name) {
  return Ogre::MaterialManager::getSingletonPtr() && Ogre::MaterialManager::getSingleton().getByName(name);
}

bool hasParticle(const char* name) { return g_app.sceneMgr && g_app.sceneMgr->hasParticleSystem(name); }

// True from the moment the menu starts to hide, not only once it is gone.
bool menuDown(const MENU& m) { return m.state == PANEL_MENU_HIDDEN || m.state == PANEL_MENU_HIDING; }

}  // namespace

// ---------------------------------------------------------------------------------
// Set-up

void Script_00_ginterface::invInit() {
  KRO_TRACE(" void invInit()");
  invDisabled = 0;
  previewCount = 0;
  // 1 lines the unready items up from the left edge, 2 against the right.
  topAlign = 1;
  for (int i = 0; i < kInvSlotCount; ++i) {
    _ITEM& it = items[i];
    itemInit(it, "__InvPanel", "__InvPanel_" + twoDigits(i));
    // The slot's own index, fixed here: it names the slot's saved variables and finds its button
    // in menus[0].
    it.slot = i;
    it.lightState = 0;
    it.lightLevel = 0;
    it.lightTimer = 0;
  }
}

void Script_00_ginterface::invCreate() {
  KRO_TRACE(" void invCreate()");
  invInit();
  for (int i = 0; i < kInvSlotCount; ++i) {
    // Slot i owns two entries of menus[0], the button at 3 + i and the counter at 13 + i. menus[0]
    // must therefore be filled before this runs, since the button's position becomes the item's
    // home.
    const __MENU_ITEM& b = menus[0].items[3 + i];
    itemCreate(items[i], "00_ginterface/item", b.overPosition.x, b.overPosition.y, kSlotW, kSlotH);
    ovShowHide(items[i].picture, 0);
  }
}

void Script_00_ginterface::invDestroy() {
  KRO_TRACE(" void invDestroy()");
  for (_ITEM& it : items) itemDestroy(it);
}

void Script_00_ginterface::invDisable(int disable) { invDisabled = disable; }

// ---------------------------------------------------------------------------------
// Adding, changing and removing items

int Script_00_ginterface::invAddTask(int item_id, int pick_num, int ready, int need_counter, int) {
  KRO_TRACE(" int invAddTask(int item_id, int pick_num, int ready, int need_counter, int bonus_time)");
  // An item already held is refused. One that is being removed still occupies its slot while it
  // fades, so it cannot be added again until the slot is freed.
  for (const _ITEM& it : items)
    if (it.occupied != 0 && it.itemId == item_id) return -1;
  for (int i = 0; i < kInvSlotCount; ++i) {
    if (items[i].occupied != 0) continue;
    itemAdd(items[i], item_id, pick_num, ready, need_counter);
    // A counter appears for two or more pieces, or when the caller asks for one.
    if (pick_num >= 2 || need_counter != 0) {
      counterVisible(i, 1);
      counterSetCount(i, pick_num);
    } else {
      counterHide(i);
      // The slot's saved count is this item's, not what an earlier item of the slot left.
      setVarI(slotVar(i, "_num"), pick_num);
    }
    menuDisableItem(0, 3 + i, 0);
    menuDisableItem(0, 13 + i, 0);
    // Has to follow itemAdd, because the starting place is worked out from counts that already
    // include the new item.
    invPosToStart(i, ready);
    menusProcess();
    return i;
  }
  return -1;
}

void Script_00_ginterface::invRemoveTask(int item_id) {
  KRO_TRACE(" void invRemoveTask(int item_id)");
  for (int i = 0; i < kInvSlotCount; ++i) {
    _ITEM& it = items[i];
    if (it.itemId != item_id) continue;
    // The saved id is cleared even when the slot is already free, since a freed slot keeps its old
    // itemId.
    setVarI(slotVar(i, "_id"), 0);
    if (it.occupied == 0) continue;
    // Only starts the fade; occupied stays set, so the item keeps its place in the row meanwhile.
    itemRemove(it);
    // A light still waiting to rise belongs to the item that goes: the slot's next item
    // would otherwise blink with it.
    if (it.lightState == 0) it.lightTimer = 0;
    menuDisableItem(0, 3 + i, 1);
    menuDisableItem(0, 13 + i, 1);
    // A slot emptied before its button ever lit (filled and emptied within one tick, or
    // while no time passed) has nothing to fade: the button is fully dim already, the
    // dimming that frees a slot never comes, and the slot is free now.
    if (menus[0].items[3 + i].dim >= 1) it.occupied = 0;
  }
}

void Script_00_ginterface::invMakeItemUsable(int item_id, int) {
  KRO_TRACE(" void invMakeItemUsable(int item_id, int usable)");
  for (int i = 0; i < kInvSlotCount; ++i) {
    if (items[i].occupied == 0 || items[i].itemId != item_id) continue;
    // From the next invUpdateMenuTargets the item's target lies in the bottom row, and itemProcess
    // lets it be picked up.
    items[i].ready = 1;
    setVarI(slotVar(i, "_need_counter"), 0);
    return;
  }
}

void Script_00_ginterface::invMakePassUsable(int item_id) {
  KRO_TRACE(" void invMakePassUsable(int item_id)");
  // The new pass is added before the first one is told to fade, so one picture blends into the
  // other. Item 103 takes its pass 2, the others pass 1.
  invAddTaskPart(item_id, item_id == 103 ? 2 : 1);
  invHideTaskPart(item_id, 0);
}

void Script_00_ginterface::invAddTaskPart(int item_id, int part) {
  KRO_TRACE(" void invAddTaskPart(int item_id, int part)");
  for (_ITEM& it : items)
    if (it.occupied != 0 && it.itemId == item_id) {
      itemAddPass(it, part);
      return;
    }
}

void Script_00_ginterface::invHideTaskPart(int item_id, int) {
  KRO_TRACE(" void invHideTaskPart(int item_id, int part)");
  for (_ITEM& it : items)
    if (it.occupied != 0 && it.itemId == item_id) {
      // Entry 0 is the picture itemAdd put in first, whichever part the caller names.
      itemHidePass(it, 0);
      return;
    }
}

void Script_00_ginterface::invFlyTo(int item_id, vec3& pos) {
  KRO_TRACE(" void invFlyTo(int item_id, vec3 &pos)");
  for (_ITEM& it : items)
    if (it.occupied != 0 && it.itemId == item_id) {
      itemFlyTo(it, pos);
      return;
    }
}

// ---------------------------------------------------------------------------------
// Queries

int Script_00_ginterface::invGetItemsCount() {
  // Counts an item that is fading out as well, because its slot is still occupied.
  int n = 0;
  for (const _ITEM& it : items) n += it.occupied != 0 ? 1 : 0;
  return n;
}

int Script_00_ginterface::invGetItemsReadyCount() {
  int n = 0;
  for (const _ITEM& it : items) n += it.occupied != 0 && it.ready != 0 ? 1 : 0;
  return n;
}

int Script_00_ginterface::readyItem(int id) { return hint::itemNotWaiting(hintPanel(), id); }

int Script_00_ginterface::readyItem2(int id) { return hint::itemReady(hintPanel(), id); }

std::vector<hint::Slot> Script_00_ginterface::hintPanel() {
  // A copy in slot order, empty slots included, which the search can read without knowing _ITEM.
  std::vector<hint::Slot> panel;
  for (const _ITEM& it : items) panel.push_back({it.occupied, it.itemId, it.ready});
  return panel;
}

// ---------------------------------------------------------------------------------
// Where the slots go

void Script_00_ginterface::invUpdateTopItemsAlign() {
  const int loc = getVarI("cur_loc");
  const int room = getVarI("cur_room");
  // In rooms 7 and 8 of location 2 the unready items line up on the right.
  topAlign = loc == 2 && (room == 7 || room == 8) ? 2 : 1;
}

void Script_00_ginterface::invUpdateMenuTargets() {
  // For a slot's button, picture.hitPosition is where it should go and picture.position where it
  // is now; this sets the first and invMenuPosProgress closes the gap.
  const int n = invGetItemsCount();
  const int r = invGetItemsReadyCount();
  // Centres the ready row on 0.5. Two ready items give 0.5 - 0.09765625 - 0.013671875 =
  // 0.388671875, and the second one's right edge lands at 0.611328125, equally far from the
  // middle.
  float b = 0.5f - static_cast<float>(r) * kSlotPitch / 2 - kHalfGap;
  // Right alignment starts far enough left for the whole row: three unready items begin at 0.98 -
  // 0.29296875 = 0.68703125.
  float t = topAlign == 1 ? kTopLeftStart : kTopRightEnd - static_cast<float>(n - r) * kSlotPitch;
  for (int i = 0; i < kInvSlotCount; ++i) {
    ___OVERLAY& p = menus[0].items[3 + i].picture;
    if (items[i].occupied == 0) {
      // An empty slot's button waits below the screen.
      p.position.y = 1.0f;
    } else if (items[i].ready != 0) {
      p.hitPosition = vec3{b, kBottomY, 0};
      b += kSlotPitch;
    } else {
      p.hitPosition = vec3{t, kTopY, 0};
      t += kSlotPitch;
    }
  }
}

void Script_00_ginterface::invPosToStart(int nIndex, int bReady) {
  _ITEM& it = items[nIndex];
  // The number of other unready items when the new one is unready, which serves as its place in
  // the top row.
  const int k = invGetItemsCount() - invGetItemsReadyCount() - 1;
  vec3& p = menus[0].items[3 + nIndex].picture.position;
  const bool rising = std::find(std::begin(kRisingItems), std::end(kRisingItems), it.itemId) != std::end(kRisingItems);
  if (it.ready != 0 || bReady != 0 || rising) {
    // Starts below the screen, centred: 0.4375 plus half of kSlotW is 0.5.
    p = vec3{0.4375f, 1.0f, 0};
  } else if (topAlign == 1) {
    // Starts one slot height above the screen and drops in. For the third item k is 2 and x is
    // 0.2203125.
    p = vec3{static_cast<float>(k) * kSlotPitch + 0.025f, -kSlotH, 0};
    // Delay before invLightsProgress starts to raise this slot's light.
    it.lightTimer = 1.2f;
  } else {
    p = vec3{0.87734375f - static_cast<float>(k) * kSlotPitch, -kSlotH, 0};
  }
  it.entryDelay = 0;
}

// Draws slot i's button and its counter's background of the panel where the slot stands.
static void drawSlot(Script_00_ginterface& s, MENU& panel, int i) {
  __MENU_ITEM& b = panel.items[3 + i];
  __MENU_ITEM& c = panel.items[13 + i];
  vec3 at = b.picture.position;
  // Only the local copy is moved off the screen, so the stored position goes on gliding while the
  // panel is down.
  if (menuDown(panel)) at.y = 1.0f;
  s.ovSetPositionNt(b.picture, at, kSlotW, kSlotH);
  s.ovSetPositionNt(b.highlight, at, kSlotW, kSlotH);
  s.ovSetPositionNt(c.picture, c.picture.position, kCounterW, kCounterH);
}

void Script_00_ginterface::invMenuPosProgress() {
  for (int i = 0; i < kInvSlotCount; ++i) {
    _ITEM& it = items[i];
    ___OVERLAY& b = menus[0].items[3 + i].picture;
    // An item still waiting to enter gets no time, so neither its place nor its speed changes.
    const float s = it.entryDelay > 0 ? 0 : frameSeconds;
    // The speed is glideSpeed plus a steady 0.2, so it lies between 0.2 and 1.2 a second and the
    // item still arrives after braking to 0. At full speed a tick of 0.02 seconds moves it 0.024.
    const float step = s * it.glideSpeed + s * 0.2f;
    if (it.occupied != 0) {
      const float dx = b.hitPosition.x - b.position.x;
      const float dy = b.hitPosition.y - b.position.y;
      const float d = std::sqrt(dx * dx + dy * dy);
      // Beyond 0.18 from the target the item gains speed; nearer, it brakes, and more sharply than
      // it accelerated.
      if (d > 0.18f)
        it.glideSpeed = std::min(1.0f, it.glideSpeed + s * 1.2f);
      else
        it.glideSpeed = std::max(0.0f, it.glideSpeed - s * 1.65f);
      // The other branch stops the item from overshooting, and also catches a distance of 0, which
      // would be divided by here.
      if (d > step) {
        b.position.x += dx / d * step;
        b.position.y += dy / d * step;
      } else {
        b.position = b.hitPosition;
      }
      // The counter does not glide by itself but keeps a fixed offset from its button.
      menus[0].items[13 + i].picture.position = vec3{b.position.x + kCounterDX, b.position.y + kCounterDY, 0};
    }
    drawSlot(*this, menus[0], i);
  }
}

void Script_00_ginterface::invMenuPosToTarget() {
  for (int i = 0; i < kInvSlotCount; ++i) {
    // Skips the glide and puts held items straight on their targets, so invUpdateMenuTargets must
    // have run since the last change.
    if (items[i].occupied == 0) continue;
    ___OVERLAY& b = menus[0].items[3 + i].picture;
    b.position = b.hitPosition;
    drawSlot(*this, menus[0], i);
  }
}

// ---------------------------------------------------------------------------------
// Lights

static void setLight(Script_00_ginterface& s, int i, float l) {
  // Light materials are numbered from 1: slot 0 uses the one ending in 01.
  s.materialSetColour(("00_ginterface/menuitems/inv_light_" + twoDigits(i + 1)).c_str(), 1, l, l, l);
}

void Script_00_ginterface::invLightsProgress() {
  const float dt = frameSeconds;
  for (int i = 0; i < kInvSlotCount; ++i) {
    _ITEM& it = items[i];
    // States run 0 dark, 1 rising, 2 full, 3 falling. lightTimer counts the waits in 0 and 2, and
    // a dark slot with a timer of 0 stays dark. An item dropping in from the left-aligned top row
    // waits 1.2 seconds, rises for one, holds for two and falls for one.
    if (it.lightState == 1) {
      it.lightLevel += dt;
      if (it.lightLevel >= 1) {
        it.lightLevel = 1;
        it.lightState = 2;
        it.lightTimer = 2.0f;
      }
      setLight(*this, i, items[i].lightLevel);
    } else if (it.lightState == 3) {
      it.lightLevel -= dt;
      if (it.lightLevel <= 0) {
        // Stopping at exactly 0 lets the colour set below leave the light fully dark, as a slot at
        // rest is not written again here.
        it.lightLevel = 0;
        it.lightState = 0;
      }
      setLight(*this, i, items[i].lightLevel);
    } else if (it.lightTimer > 0) {
      it.lightTimer -= dt;
      if (it.lightTimer <= 0) {
        it.lightTimer = 0;
        it.lightState = it.lightState == 2 ? 3 : 1;
      }
    }
  }
}

void Script_00_ginterface::invLightsUpdateAlpha() {
  // Sets the colour for all slots, while invLightsProgress does so only for those that are rising
  // or falling.
  for (int i = 0; i < kInvSlotCount; ++i) setLight(*this, i, items[i].lightLevel);
}

// ---------------------------------------------------------------------------------
// The tick's item work and the caption

void Script_00_ginterface::invProcess() {
  // Passes go first: itemPassProcess runs down removalTimer, which itemProcess then reads to
  // decide whether a flying picture may move.
  for (_ITEM& it : items) itemPassProcess(it);
  for (int i = 0; i < kInvSlotCount; ++i) itemProcess(i);
  if (invDisabled == 0 && panelActive != 0) rttTextureProcess();
}

void Script_00_ginterface::invUpdatePanelCaption() {
  // 42 is the fallback, used in advanced mode and for steps without a row; invSetPanelCaption
  // shows it alone.
  int text = 42;
  if (getVarI("advanced") != 1) {
    const int gp = getVarI("game_progress");
    if (gp == 25) {
      const int crane = getVarI("02_01_crane");
      // The range is checked before the value indexes the table, so an unexpected one falls back
      // to 42.
      text = crane >= 0 && crane <= 4 ? kCraneCaptions[crane] : 42;
    } else if (gp == 45) {
      text = getVarI("cur_loc") == 1 ? 7027 : 7028;
    } else if (gp == 69) {
      const int room = getVarI("cur_room");
      text = room >= 4 && room <= 7 ? 7042 : room >= 1 && room <= 3 ? 7043 : 7044;
    } else if (const PanelCaptionRow* row = findPanelCaptionRow(gp)) {
      // A row may name a variable that switches it to its second text once it is non-zero.
      text = row->variable && getVarI(row->variable) != 0 ? row->otherText : row->text;
    }
  }
  // The overlay text is rewritten only when the caption changes.
  if (text != panelCaption) invSetPanelCaption(text);
}

void Script_00_ginterface::invSetPanelCaption(int text) {
  KRO_TRACE(" void invSetPanelCaption(int text)");
  panelCaption = text;
  const ___OVERLAY& c = menus[0].items[2].text;
  const char* o = TO_CSTR2(c.overlayName);
  const char* p1 = TO_CSTR2(c.panel1);
  const char* p2 = TO_CSTR2(c.panel2);
  if (text == 42) {
    overlaySetText(o, p1, p2, 42, -1, -1, nullptr);
    return;
  }
  // Captions other than 42 consist of text 657 with their own text appended, in that order.
  overlaySetText(o, p1, p2, 657, -1, -1, nullptr);
  overlayAppendString(o, p1, p2, text);
}

// ---------------------------------------------------------------------------------
// One slot

void Script_00_ginterface::itemInit(_ITEM& it, const String& sPan1, const String& sPan2) {
  ovInit(it.picture, "__GameInterfaceFx", sPan1, sPan2, "");
  it.passCount = 0;
  it.occupied = 0;
  for (__MAT_PASS& p : it.passes) passInit(p);
  it.removalTimer = it.hover = it.entryDelay = it.glideSpeed = 0;
  it.heldX = it.heldY = 0;
  it.onPointer = 0;
  it.ready = 0;
  it.flightKind = ITEM_FLIGHT_NONE;
  it.flightWait = 0;
}

void Script_00_ginterface::itemCreate(_ITEM& it, const String& mat, float x, float y, float sx, float sy) {
  ovCreate(it.picture, 300, mat, x, y, sx, sy);
  it.homeX = x;
  it.homeY = y;
  it.flightKind = ITEM_FLIGHT_NONE;
  it.flightTime = 0;
}

void Script_00_ginterface::itemDestroy(_ITEM& it) { ovDestroy(it.picture); }

void Script_00_ginterface::itemAdd(_ITEM& it, int item_id, int, int ready, int need_counter) {
  KRO_TRACE(" void itemAdd(_ITEM &it, int item_id, int num, int ready, int need_counter)");
  // Passes and count are reset before itemAddPass, which writes at passCount; otherwise the new
  // picture would land behind the previous item's passes.
  for (__MAT_PASS& p : it.passes) passInit(p);
  it.passCount = 0;
  itemAddPass(it, 0);
  const std::string mat = itemMaterial(item_id);
  it.occupied = 1;
  it.itemId = item_id;
  it.onPointer = 0;
  it.flightKind = ITEM_FLIGHT_NONE;
  it.ready = ready;
  // The last item's removal ends with the slot's new item.
  it.removalTimer = 0;
  // A picture the resources lack (an unknown id from a damaged save, say) leaves the slot
  // without one; the item is held all the same.
  const bool pictured = materialExists(mat);
  if (pictured) {
    ovSetMaterial(it.picture, mat);
    ovShowHide(it.picture, 1);
    // Starts transparent; itemPassProcess then writes the alpha of each active pass every tick.
    materialSetPassAlpha(mat.c_str(), -1, 0);
  } else {
    printLog("\nWARNING: game interface: no picture [%s] for item %d", mat.c_str(), item_id);
    it.picture.material = mat;
    ovShowHide(it.picture, 0);
  }
  it.homeX = it.picture.restPosition.x;
  it.homeY = it.picture.restPosition.y;
  ovSetPosition(it.picture, it.picture.restPosition);
  // Id, readiness and counter need are mirrored in the slot's variables, so changes to the item
  // have to keep those in step.
  setVarI(slotVar(it.slot, "_id"), item_id);
  setVarI(slotVar(it.slot, "_ready_to_use"), ready);
  setVarI(slotVar(it.slot, "_need_counter"), need_counter);
  if (pictured) ovShowHide(it.picture, 1);
}

void Script_00_ginterface::itemAddPass(_ITEM& it, int p) {
  if (it.passCount >= kItemPassCount) {
    printLog("\nWARNING: game interface: item %d has all its %d passes; pass %d is not shown", it.itemId,
             kItemPassCount, p);
    return;
  }
  // The array entry and the material's pass are different numbers: item 103 made usable holds pass
  // 2 in entry 1. itemHidePass takes the entry.
  passShow(it.passes[it.passCount], p);
  ++it.passCount;
}

void Script_00_ginterface::itemHidePass(_ITEM& it, int p) {
  if (p < 0 || p >= kItemPassCount) return;
  it.passes[p].state = PASS_FADING_OUT;
}

void Script_00_ginterface::itemRemove(_ITEM& it) {
  // One second later itemPassProcess hides the picture; the slot itself is not freed here.
  it.removalTimer = 1.0f;
  for (__MAT_PASS& p : it.passes) passHide(p);
}

void Script_00_ginterface::itemFlyTo(_ITEM& it, vec3&, int) {
  it.flightStart = it.picture.position;
  // A silent flight only runs the clock: until it ends, itemProcess does not place the picture and
  // itemAttachToMenu leaves it alone.
  it.flightKind = ITEM_FLIGHT_SILENT;
  it.flightTime = 0;
  it.flightWait = 2;
}

// The picture at `at`, grown by the hover h around its centre.
static void placeHovered(Script_00_ginterface& s, _ITEM& it, vec3 at) {
  const float h = it.hover;
  // From 0.078125 by 0.1041667 at rest to 0.125 by 0.1666667 at full hover, which is the size of
  // the slot.
  vec3 size{0.078125f + 0.046875f * h, 0.1041667f + 0.0625f * h, 0};
  s.ovSetPosition(it.picture, at);
  s.ovSetSize(it.picture, size);
}

void Script_00_ginterface::itemAttachToMenu(_ITEM& it) {
  // A flying picture is placed by itemProcess, and following the slot here would cancel its
  // flight.
  if (it.occupied == 0 || it.flightKind != ITEM_FLIGHT_NONE) return;
  const float h = it.hover;
  const vec3& p = menus[0].items[3 + it.slot].picture.position;
  // The offsets are about half of what the picture still lacks to full size, so it grows around
  // its centre. The last term also lifts it by 0.0156 at full hover.
  vec3 at{p.x + (1 - h) * 0.0234f, p.y + (1 - h) * 0.0312f - h * 0.0156f, 0};
  if (menuDown(menus[0])) at.y = 1.0f;
  placeHovered(*this, it, at);
  // itemProcess tests the pointer against this area. Since it is taken at the slot, a held item
  // keeps its area there while its picture follows the pointer.
  it.picture.hitPosition = it.picture.position;
  it.picture.hitSize = it.picture.size;
}

void Script_00_ginterface::itemAttachToMouse(_ITEM& it) {
  KRO_TRACE(" void itemAttachToMouse(_ITEM &it)");
  it.grabTime = 0;
  it.onPointer = 1;
  // The distance from the pointer to the picture's corner at the grab; itemProcess blends it into
  // the small held offset, so the picture does not jump.
  it.grabX = it.picture.hitPosition.x - mousePos.x;
  it.grabY = it.picture.hitPosition.y - mousePos.y;
  it.heldX = it.heldY = -0.01f;
  mouseAttach(it.itemId);
}

void Script_00_ginterface::itemDetachFromMouse(_ITEM& it) {
  KRO_TRACE(" void itemDetachFromMouse(_ITEM &it)");
  it.onPointer = 0;
  mouseDetach();
  // The way back starts wherever the picture was dropped. flightWait holds the flight's clock for
  // two ticks.
  it.flightStart = it.picture.position;
  it.flightKind = ITEM_FLIGHT_BACK;
  it.flightTime = 0;
  it.flightWait = 2;
  dragState = DRAG_NONE;
}

void Script_00_ginterface::itemDetachFromMouse2() {
  for (_ITEM& it : items)
    if (it.onPointer != 0) itemDetachFromMouse(it);
}

void Script_00_ginterface::itemPassProcess(_ITEM& it) {
  // Runs before the occupied test, so a slot that was freed early still gets its picture hidden.
  if (it.removalTimer > 0) {
    it.removalTimer -= frameSeconds;
    if (it.removalTimer <= 0) {
      it.removalTimer = 0;
      ovShowHide(it.picture, 0);
    }
  }
  if (it.occupied == 0) return;
  bool seen = false;
  for (__MAT_PASS& p : it.passes) {
    passUpdate(p);
    if (p.active == 0) continue;
    materialSetPassAlpha(TO_CSTR2(it.picture.material), p.pass, p.alpha);
    // A pass still fading in counts as seen at alpha 0 too: a tick that brings no time
    // would otherwise hide a new picture that nothing shows again.
    seen = seen || p.alpha > 0 || p.state == PASS_FADING_IN;
  }
  // Once no pass is visible or fading in, the picture is hidden.
  if (!seen) ovShowHide(it.picture, 0);
}

void Script_00_ginterface::itemProcess(int nItem) {
  _ITEM& it = items[nItem];
  if (it.occupied == 0) return;
  const float dt = frameSeconds;
  if (it.entryDelay > 0) it.entryDelay -= dt;

  if (it.flightKind != ITEM_FLIGHT_NONE) {
    // Counted in ticks and not in seconds, unlike the flight time.
    if (it.flightWait > 0) {
      --it.flightWait;
    } else {
      it.flightTime += dt;
      if (it.flightTime > 1) {
        it.flightTime = 1;
        it.flightKind = ITEM_FLIGHT_NONE;
      }
    }
    const float e = ease::foldedCube(it.flightTime);
    const float h = it.hover;
    // The end is worked out each tick from the slot's area and the present hover, so the picture
    // lands correctly while it is still shrinking.
    vec3 end{it.picture.hitPosition.x + (1 - h) * 0.0234f, it.picture.hitPosition.y + (1 - h) * 0.0312f, 0};
    vec3 at;
    vec3_lerp(at, it.flightStart, end, e);
    // An item being removed stays where it is and fades. On the tick that ends a flight the kind
    // is already ITEM_FLIGHT_NONE, so a silent flight places its picture then too.
    if (it.flightKind != ITEM_FLIGHT_SILENT && it.removalTimer <= 0) placeHovered(*this, it, at);
  }

  vec3 mouse{mousePos.x, mousePos.y, 0};
  bool over = isInside(it.picture.hitPosition, it.picture.hitSize, mouse);
  const MENU& back = menus[1];
  // The first control of menus[1] takes precedence where it overlaps an item, so pressing it does
  // not pick the item up.
  if (over && (back.state == PANEL_MENU_SHOWN || back.state == PANEL_MENU_SHOWING) && back.itemCount > 0) {
    const __MENU_ITEM& b = back.items[0];
    vec3 pos = b.overPosition, size = b.overSize;
    if (isInside(pos, size, mouse)) over = false;
  }
  if (over) pointerOverControl = true;
  const bool flying = it.flightKind != ITEM_FLIGHT_NONE;
  if (over || it.onPointer != 0 || flying) {
    // Only ready items grow, in a sixth of a second; shrinking takes a quarter.
    if (it.ready != 0) it.hover = std::min(1.0f, it.hover + 6 * dt);
  } else {
    it.hover = std::max(0.0f, it.hover - 4 * dt);
  }

  // Unready items and those in flight cannot be taken, so the rest deals with picking up and
  // carrying.
  if (it.ready == 0 || flying) return;
  const bool released = mouseButtonBefore == 1 && mouseButtonNow == 0;
  if (it.onPointer == 0) {
    // Needs a fresh press, not a button already down, with no other item in hand and no hint
    // running.
    if (dragState == DRAG_NONE && over && mouseButtonNow != 0 && mouseButtonBefore == 0 && helpState == 0) {
      itemAttachToMouse(it);
      pressX = mousePos.x;
      pressY = mousePos.y;
      dragState = DRAG_TAKEN;
    }
    return;
  }
  it.grabTime = std::min(1.0f, it.grabTime + 3 * dt);
  // grabTime reaches 1 in a third of a second. With e at 1 the picture stands where it was grabbed
  // relative to the pointer; at 0 it has the held offset of -0.01.
  const float e = 1 - cubeFunc2(it.grabTime);
  vec3 at{mousePos.x + it.heldX + e * (it.grabX - it.heldX), mousePos.y + it.heldY + e * (it.grabY - it.heldY), 0};
  ovSetPosition(it.picture, at);
  const bool moved = mousePos.x != pressX || mousePos.y != pressY;
  // An item can be dragged with the button down or carried after a click. Moving with the button
  // down turns DRAG_TAKEN into DRAG_DRAGGED, and letting go without that turns it into
  // DRAG_CARRIED.
  if (dragState == DRAG_DRAGGED) {
    // Letting go over the item's own slot does not drop it. Elsewhere it flies back, unless
    // pressGrace is still running, in which case it is carried on.
    if (released && !over) {
      if (pressGrace > 0)
        dragState = DRAG_CARRIED;
      else
        itemDetachFromMouse(it);
    }
  } else if (dragState == DRAG_CARRIED) {
    // A carried item goes back on the next release after pressGrace has run out.
    if (released && pressGrace <= 0) itemDetachFromMouse(it);
  } else if (dragState == DRAG_TAKEN) {
    if (moved && mouseButtonNow != 0)
      dragState = DRAG_DRAGGED;
    else if (mouseButtonNow == 0)
      dragState = DRAG_CARRIED;
  }
}

// ---------------------------------------------------------------------------------
// The pointer

void Script_00_ginterface::mouseInit() {
  // pointerItem and the variables drag_item and current_item describe the same thing and change
  // together here, in mouseAttach and in mouseDetach.
  pointerItem = 0;
  lastItem = 0;
  pressGrace = 0;
  setVarI("drag_item", 0);
  setVarI("current_item", 0);
}

void Script_00_ginterface::mouseAttach(int id) {
  pointerItem = id;
  lastItem = id;
  setVarI("drag_item", 1);
  setVarI("current_item", id);
}

void Script_00_ginterface::mouseDetach() {
  printLog("\nDETACH!!!\n");
  // lastItem is deliberately left alone, so mouseGetLastId can still name the item just dropped.
  releaseX = mousePos.x;
  releaseY = mousePos.y;
  pointerItem = 0;
  setVarI("drag_item", 0);
  setVarI("current_item", 0);
}

int Script_00_ginterface::mouseGetLastId() {
  const float dx = mousePos.x - releaseX;
  const float dy = mousePos.y - releaseY;
  printLog("mouseGetLastId %f %d\n", static_cast<double>(dx * dx + dy * dy), lastItem);
  const int last = lastItem;
  // Reading uses the value up: after item 102 is taken and dropped, the first call gives 102 and
  // the second 0.
  lastItem = pointerItem;
  return last;
}

// ---------------------------------------------------------------------------------
// The pick effects

void Script_00_ginterface::pickerInit() {
  KRO_TRACE(" void pickerInit()");
  Ogre::SceneManager* sm = g_app.sceneMgr;
  if (sm && sm->hasSceneNode("00_cursor") && sm->hasSceneNode("Camera")) {
    // The parent is compared first, so running the set-up again does not attach the node twice.
    if (sm->getSceneNode("00_cursor")->getParent() != sm->getSceneNode("Camera")) attachNodeTo("00_cursor", "Camera");
  } else {
    printLog("\nWARNING: game interface: no pointer node or camera for the pointer's particles");
  }
  pickInit(0);
  pickInit(1);
}

void Script_00_ginterface::pickInit(int i) {
  _PICKER& p = pickers[i];
  // Names count from 1: picker 0 uses the effects ending in 01.
  std::snprintf(p.particleName, sizeof p.particleName, "00_pick_%02d", i + 1);
  std::snprintf(p.downBurstName, sizeof p.downBurstName, "00_downexplode_%02d", i + 1);
  std::snprintf(p.upBurstName, sizeof p.upBurstName, "00_upexplode_%02d", i + 1);
  p.particle = getObjectHandleByName(p.particleName);
  p.downBurst = getObjectHandleByName(p.downBurstName);
  p.upBurst = getObjectHandleByName(p.upBurstName);
  Ogre::SceneManager* sm = g_app.sceneMgr;
  for (const char* name : {p.particleName, p.downBurstName, p.upBurstName}) {
    if (sm && sm->hasSceneNode(name) && sm->hasSceneNode("Camera") &&
        sm->getSceneNode(name)->getParent() != sm->getSceneNode("Camera"))
      attachNodeTo(name, "Camera");
    if (hasParticle(name)) setParticleEmitting(name, 0);
  }
  // -1 means no burst is running, which is why pickUpdate tests the end times for being above 0.
  p.slot = p.downBurstEnd = p.upBurstEnd = -1;
  p.flying = 0;
  p.time = 0;
  p.rate = 1.0f;
}

void Script_00_ginterface::pickerStart(float x1, float y1, float x2, float y2, int item_index) {
  KRO_TRACE(" void pickerStart(float x1, float y1, float x2, float y2, int item_index)");
  printLog("\nPICKER START !!\n");
  for (int i = 0; i < 2; ++i) {
    _PICKER& p = pickers[i];
    // Takes the first idle picker; with both in flight the call does nothing.
    if (p.flying != 0) continue;
    p.start = vec3{x1, y1, -300};
    p.end = vec3{x2, y2, -300};
    p.slot = item_index;
    p.flying = 1;
    if (hasParticle(p.particleName)) {
      setParticleEmitting(p.particleName, 1);
      setParticleVisible(p.particleName, 1);
    }
    // Dividing by the distance gives every flight the same speed of 1.5 a second: a distance of
    // 0.75 has rate 2 and lasts half a second.
    const float d = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    // A flight of no length lands at once.
    p.rate = d > 0 ? 1.5f / d : 0;
    if (d <= 0) p.time = 1;
    pickStartDownExpl(i);
    sendNotifyByName(notify::kMovies, 6002, owner);
    return;
  }
}

void Script_00_ginterface::pickerUpdate(float inc) {
  pickUpdate(0, inc);
  pickUpdate(1, inc);
}

void Script_00_ginterface::pickUpdate(int i, float inc) {
  _PICKER& p = pickers[i];
  if (p.flying != 0) {
    p.time = std::min(1.0f, p.time + inc * p.rate);
    // The end follows the slot's picture, which may still be gliding to its row. An index outside
    // the slots keeps the end given at the start.
    if (p.slot >= 0 && p.slot < kInvSlotCount) {
      const ___OVERLAY& pic = items[p.slot].picture;
      p.end.x = pic.position.x + pic.hitSize.x / 2;
      p.end.y = pic.position.y + pic.hitSize.y / 2;
    }
    vec3 at;
    vec3_lerp(at, p.start, p.end, p.time);
    vec3 world;
    screenToWorld(at.x, at.y, 300, world);
    if (p.particle != 0) setObjPosition(p.particle, world);
    if (p.time >= 1) {
      p.flying = 0;
      // pickerStart does not reset the time for an ordinary flight, so it has to be back at 0
      // here.
      p.time = 0;
      if (hasParticle(p.particleName)) setParticleEmitting(p.particleName, 0);
      sendNotifyByName(notify::kMovies, 6003, owner);
      // The slot's counter changes on landing, not when the object is picked.
      counterUpdateByIndex(p.slot);
      pickStartUpExpl(i);
    }
  }
  if (p.downBurstEnd > 0 && p.downBurstEnd < g_frame.gameClock) pickStopDownExpl(i);
  if (p.upBurstEnd > 0 && p.upBurstEnd < g_frame.gameClock) pickStopUpExpl(i);
}

// A burst at the start or the end of picker i's flight.
static void startBurst(Script_00_ginterface& s, OBJECT_HANDLE h, const char* name, vec3& at, int& end) {
  if (hasParticle(name)) s.particleFastForward(name, 0);
  // at is the picker's own start or end, so this z remains in it; pickUpdate passes its own depth
  // of 300 and does not use the stored one.
  at.z = 300;
  vec3 world;
  s.screenToWorld(at.x, at.y, at.z, world);
  if (h != 0) s.setObjPosition(h, world);
  if (hasParticle(name)) {
    s.setParticleEmitting(name, 1);
    s.setParticleVisible(name, 1);
  }
  // The burst emits for 1000 on the game clock, then pickUpdate stops it.
  end = g_frame.gameClock + 1000;
}

void Script_00_ginterface::pickStartDownExpl(int i) {
  _PICKER& p = pickers[i];
  startBurst(*this, p.downBurst, p.downBurstName, p.start, p.downBurstEnd);
}

void Script_00_ginterface::pickStartUpExpl(int i) {
  _PICKER& p = pickers[i];
  startBurst(*this, p.upBurst, p.upBurstName, p.end, p.upBurstEnd);
}

void Script_00_ginterface::pickStopDownExpl(int i) {
  if (hasParticle(pickers[i].downBurstName)) setParticleEmitting(pickers[i].downBurstName, 0);
  pickers[i].downBurstEnd = -1;
}

void Script_00_ginterface::pickStopUpExpl(int i) {
  if (hasParticle(pickers[i].upBurstName)) setParticleEmitting(pickers[i].upBurstName, 0);
  pickers[i].upBurstEnd = -1;
}

void Script_00_ginterface::processCursorParticles() {
  // A location without the pointer's particles was told so once, by the set-up.
  CGameObject* cursor = findObjectByName("00_cursor");
  if (!cursor) return;
  vec3 world;
  screenToWorld(mousePos.x, mousePos.y, 300, world);
  setObjPosition(cursor->handle, world);
}

// ---------------------------------------------------------------------------------
// The item previews: no operation of the interface adds a record, so the table stays empty
// unless a record is written into it.

void Script_00_ginterface::rttTextureProcess() {
  // The count is capped at the table's size, so a larger previewCount cannot run past its end.
  const int n = std::min(previewCount, kPreviewCount);
  for (int i = 0; i < n; ++i)
    if (previews[i].rendered == 0) {
      // One preview is rendered per call, which spreads the work over several ticks.
      rttRender(i);
      return;
    }
}

void Script_00_ginterface::rttRender(int n) {
  KRO_TRACE(" void rttRender(int n)");
  const int count = std::min(previewCount, kPreviewCount);
  if (n < 0 || n >= count) return;
  // All preview objects are hidden first, so that only the one being rendered shows in its
  // texture.
  for (int i = 0; i < count; ++i)
    if (previews[i].object != 0 && getObjectByHandle(previews[i].object)) setVisible(previews[i].object, 0);
  _RTT_PREVIEW& r = previews[n];
  setVisible(r.object, 1);
  for (int i = 0; i < r.subEntityCount; ++i) setMaterial(r.object, i, r.material.c_str());
  updateRTT(r.texture);
  setRttOrientation(r.object, r.orientation, r.swing);
  r.rendered = 1;
}

void Script_00_ginterface::setRttOrientation(OBJECT_HANDLE object3d, const float ori[4], float a) {
  float turn[4];
  // The swing is an angle about the y axis between -30 and 30: a of pi / 2 gives 30.
  eulerToQuaternion(vec3{0, std::sin(a) * 30.0f, 0}, turn);
  // turn x ori, both (w, x, y, z).
  const float q[4] = {turn[0] * ori[0] - turn[1] * ori[1] - turn[2] * ori[2] - turn[3] * ori[3],
                      turn[0] * ori[1] + turn[1] * ori[0] + turn[2] * ori[3] - turn[3] * ori[2],
                      turn[0] * ori[2] - turn[1] * ori[3] + turn[2] * ori[0] + turn[3] * ori[1],
                      turn[0] * ori[3] + turn[1] * ori[2] - turn[2] * ori[1] + turn[3] * ori[0]};
  setObjOrientation(object3d, q);
}
