#include "probes/Panel.h"

#include "objects/GameObject.h"
#include "probes/Lookup.h"
#include "sc-hdr/00_ginterface.h"

namespace readout {
namespace {

PanelPicture pictureOf(const ___OVERLAY& ov) {
  return {{ov.position.x, ov.position.y}, {ov.hitPosition.x, ov.hitPosition.y}, {ov.hitSize.x, ov.hitSize.y}};
}

}  // namespace

std::optional<PanelTick> panelTick(const std::string& object) {
  const Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object);
  if (!s) return std::nullopt;
  return PanelTick{s->tickTimer, s->frameSeconds, s->captionTimer};
}

std::optional<PanelWait> panelWait(const std::string& object) {
  const Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object);
  if (!s) return std::nullopt;
  return PanelWait{s->closeUpObject, s->prevCloseUpObject, s->awaitedObject, s->awaitedValue, s->answerCount};
}

std::optional<PanelPointer> panelPointer(const std::string& object) {
  const Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object);
  if (!s) return std::nullopt;
  PanelPointer p{s->pointerItem, s->lastItem, s->helpState, s->helpCharge};
  p.hold = s->dragState == DRAG_NONE      ? PointerHold::kNone
           : s->dragState == DRAG_TAKEN   ? PointerHold::kTaken
           : s->dragState == DRAG_DRAGGED ? PointerHold::kDragged
           : s->dragState == DRAG_CARRIED ? PointerHold::kCarried
                                          : PointerHold::kOther;
  return p;
}

std::optional<PanelHint> panelHint(const std::string& object) {
  const Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object);
  if (!s) return std::nullopt;
  PanelHint h;
  h.rate = s->helpRate;
  h.light = s->helpLight;
  h.glow = s->newLocGlow;
  h.startTime = s->helpStartTime;
  h.endTime = s->helpEndTime;
  h.target = s->helpTarget;
  h.iconPosition = {s->helpIcon.position.x, s->helpIcon.position.y};
  h.iconSize = {s->helpIcon.size.x, s->helpIcon.size.y};
  return h;
}

std::vector<PanelSlot> panelSlots(const std::string& object) {
  std::vector<PanelSlot> slots;
  if (const Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object))
    for (const _ITEM& it : s->items)
      slots.push_back({it.itemId, it.occupied, it.ready, it.passCount, pictureOf(it.picture)});
  return slots;
}

std::vector<PanelButton> panelMenuButtons(int menu, const std::string& object) {
  std::vector<PanelButton> buttons;
  const Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object);
  if (!s || menu < 0 || menu >= kPanelMenuCount) return buttons;
  const MENU& m = s->menus[menu];
  for (int i = 0; i < m.itemCount && i < kPanelMenuMaxItems; ++i)
    buttons.push_back({pictureOf(m.items[i].picture), m.items[i].disabled});
  return buttons;
}

PanelMenuState panelMenuState(int menu, const std::string& object) {
  const Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object);
  if (!s || menu < 0 || menu >= kPanelMenuCount) return PanelMenuState::kNone;
  switch (s->menus[menu].state) {
    case PANEL_MENU_HIDDEN:
      return PanelMenuState::kHidden;
    case PANEL_MENU_SHOWING:
      return PanelMenuState::kShowing;
    case PANEL_MENU_SHOWN:
      return PanelMenuState::kShown;
    case PANEL_MENU_HIDING:
      return PanelMenuState::kHiding;
    default:
      return PanelMenuState::kNone;
  }
}

int panelChapterSkipKey(const std::string& object) {
  const Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object);
  return s ? s->f3State : -1;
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
