/*
 * Copies the state of a running Script_00_ginterface into plain structs, lists and numbers that a
 * test can hold and compare. Each function finds the script by object name with scriptOn, reads
 * its members, mostly through ScriptProbe, and turns a null script into an empty optional, an
 * empty list, kNone or -1. The results are snapshots: a test that lets the game run on must ask
 * again. The last three functions call the script's own methods instead of reading members, so
 * they take it through a non-const pointer.
 */
#include "probes/Panel.h"

#include "objects/GameObject.h"
#include "probes/InterfaceProbe.h"
#include "probes/Lookup.h"
#include "sc-hdr/00_ginterface.h"

namespace readout {
namespace {

// Slots and menu buttons both go through here, so their rectangles come in the same layout. The
// braces fill PanelPicture by position, and its three members have one type: reordering them there
// would compile and swap the values.
PanelPicture pictureOf(const ___OVERLAY& ov) {
  return {{ov.position.x, ov.position.y}, {ov.hitPosition.x, ov.hitPosition.y}, {ov.hitSize.x, ov.hitSize.y}};
}

}  // namespace

std::optional<PanelTick> panelTick(const std::string& object) {
  using Probe = ScriptProbe<Script_00_ginterface>;
  const Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object);
  if (!s) return std::nullopt;
  // Filled by position; the last two are both floats, so the order here must follow PanelTick.
  return PanelTick{Probe::tickTimer(*s), s->frameSeconds, Probe::captionTimer(*s)};
}

std::optional<PanelWait> panelWait(const std::string& object) {
  using Probe = ScriptProbe<Script_00_ginterface>;
  const Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object);
  if (!s) return std::nullopt;
  // All five members of PanelWait are ints, so only the order of these reads keeps each value in
  // its place.
  return PanelWait{Probe::closeUpObject(*s), Probe::prevCloseUpObject(*s), Probe::awaitedObject(*s),
                   Probe::awaitedValue(*s), Probe::answerCount(*s)};
}

std::optional<PanelPointer> panelPointer(const std::string& object) {
  using Probe = ScriptProbe<Script_00_ginterface>;
  const Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object);
  if (!s) return std::nullopt;
  // The four values given leave hold at its default; the next statement sets it.
  PanelPointer p{Probe::pointerItem(*s), Probe::lastItem(*s), Probe::helpState(*s), Probe::helpCharge(*s)};
  // A drag state that matches none of the four gives kOther, not kNone, so a test does not take it
  // for a pointer that holds nothing.
  p.hold = Probe::dragState(*s) == DRAG_NONE      ? PointerHold::kNone
           : Probe::dragState(*s) == DRAG_TAKEN   ? PointerHold::kTaken
           : Probe::dragState(*s) == DRAG_DRAGGED ? PointerHold::kDragged
           : Probe::dragState(*s) == DRAG_CARRIED ? PointerHold::kCarried
                                                  : PointerHold::kOther;
  return p;
}

std::optional<PanelHint> panelHint(const std::string& object) {
  using Probe = ScriptProbe<Script_00_ginterface>;
  const Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object);
  if (!s) return std::nullopt;
  PanelHint h;
  h.rate = Probe::helpRate(*s);
  h.light = Probe::helpLight(*s);
  h.glow = Probe::newLocGlow(*s);
  h.startTime = Probe::helpStartTime(*s);
  h.endTime = Probe::helpEndTime(*s);
  h.target = Probe::helpTarget(*s);
  h.iconPosition = {Probe::helpIcon(*s).position.x, Probe::helpIcon(*s).position.y};
  h.iconSize = {Probe::helpIcon(*s).size.x, Probe::helpIcon(*s).size.y};
  return h;
}

std::vector<PanelSlot> panelSlots(const std::string& object) {
  std::vector<PanelSlot> slots;
  // Free slots are listed too, so an index in the result is the slot's index in the script.
  if (const Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object))
    for (const _ITEM& it : ScriptProbe<Script_00_ginterface>::items(*s))
      slots.push_back({it.itemId, it.occupied, it.ready, it.passCount, pictureOf(it.picture)});
  return slots;
}

std::vector<PanelButton> panelMenuButtons(int menu, const std::string& object) {
  std::vector<PanelButton> buttons;
  const Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object);
  // The range is checked before menu indexes the array: kPanelMenuCount itself is already refused.
  if (!s || menu < 0 || menu >= kPanelMenuCount) return buttons;
  const MENU& m = ScriptProbe<Script_00_ginterface>::menus(*s)[menu];
  // Stops at the lower of the menu's own count and kPanelMenuMaxItems; a menu with a count of 0
  // gives the same empty list as a missing one.
  for (int i = 0; i < m.itemCount && i < kPanelMenuMaxItems; ++i)
    buttons.push_back({pictureOf(m.items[i].picture), m.items[i].disabled});
  return buttons;
}

PanelMenuState panelMenuState(int menu, const std::string& object) {
  const Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object);
  if (!s || menu < 0 || menu >= kPanelMenuCount) return PanelMenuState::kNone;
  switch (ScriptProbe<Script_00_ginterface>::menus(*s)[menu].state) {
    case PANEL_MENU_HIDDEN:
      return PanelMenuState::kHidden;
    case PANEL_MENU_SHOWING:
      return PanelMenuState::kShowing;
    case PANEL_MENU_SHOWN:
      return PanelMenuState::kShown;
    case PANEL_MENU_HIDING:
      return PanelMenuState::kHiding;
    // A state outside the four reads the same as a missing menu.
    default:
      return PanelMenuState::kNone;
  }
}

int panelChapterSkipKey(const std::string& object) {
  const Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object);
  return s ? ScriptProbe<Script_00_ginterface>::f3State(*s) : -1;
}

// The room questions read the game variables and the hint's state, and log; they change
// nothing.
int panelPuzzle(const std::string& object) {
  Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object);
  return s ? s->IsMiniGame() : -1;
}

int panelWantsBackButton(const std::string& object) {
  Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object);
  return s ? s->IsNeedBackButton() : -1;
}

int panelSkipsDialog(int dialog, const std::string& object) {
  Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object);
  return s ? s->IsNeedSkipDialogButton(dialog) : -1;
}

}  // namespace readout
