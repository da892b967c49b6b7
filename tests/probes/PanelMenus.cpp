/*
 * Reads the finer state of the interface's menus and counters: hover, highlight, pulse, sweep and
 * fades. Each function looks up Script_00_ginterface by object name, checks the indexes it was
 * given, and only then copies members into a struct of plain values. An empty optional covers a
 * missing script and an index out of range alike.
 */
#include "probes/PanelMenus.h"

#include "probes/InterfaceProbe.h"
#include "probes/Lookup.h"
#include "sc-hdr/00_ginterface.h"

namespace readout {

std::optional<PanelHintButton> panelHintButton(const std::string& object) {
  using Probe = ScriptProbe<Script_00_ginterface>;
  const Script_00_ginterface* s = scriptOn<const Script_00_ginterface>(object);
  if (!s) return std::nullopt;
  // Any helpState other than 0 counts as a running hint, so states 1 and 2 both give true.
  return PanelHintButton{Probe::helpCharge(*s), Probe::helpState(*s) != 0};
}

std::optional<PanelButtonOver> panelButtonOver(int menu, int button, const std::string& object) {
  const Script_00_ginterface* s = scriptOn<const Script_00_ginterface>(object);
  if (!s || menu < 0 || menu >= kPanelMenuCount) return std::nullopt;
  const MENU& m = ScriptProbe<Script_00_ginterface>::menus(*s)[menu];
  // This check needs the menu found above, since each menu has its own itemCount: with a count of
  // 3, buttons 0 to 2 pass and 3 is refused. The fixed maximum bounds the index even if the count
  // is larger.
  if (button < 0 || button >= m.itemCount || button >= kPanelMenuMaxItems) return std::nullopt;
  const __MENU_ITEM& it = m.items[button];
  PanelButtonOver r;
  r.position = {it.overPosition.x, it.overPosition.y};
  r.size = {it.overSize.x, it.overSize.y};
  r.ownHighlight = it.highlightOn != 0;
  switch (it.hoverState) {
    case HOVER_IDLE:
      r.hover = PanelHover::kIdle;
      break;
    case HOVER_FADING_IN:
      r.hover = PanelHover::kFadingIn;
      break;
    case HOVER_ON:
      r.hover = PanelHover::kOn;
      break;
    case HOVER_FADING_OUT:
      r.hover = PanelHover::kFadingOut;
      break;
    // Overrides the struct's default of kIdle, so an unlisted state is not read as a button at
    // rest.
    default:
      r.hover = PanelHover::kOther;
  }
  return r;
}

std::optional<PanelBackButton> panelBackButton(const std::string& object) {
  using Probe = ScriptProbe<Script_00_ginterface>;
  const Script_00_ginterface* s = scriptOn<const Script_00_ginterface>(object);
  if (!s) return std::nullopt;
  return PanelBackButton{Probe::lastShownMenu(*s), Probe::backPulsePhase(*s), Probe::backPulseEnd(*s),
                         Probe::backSweepTime(*s)};
}

std::optional<PanelCounter> panelCounter(int counter, const std::string& object) {
  const Script_00_ginterface* s = scriptOn<const Script_00_ginterface>(object);
  // Must come before the array access below; a counter equal to kCounterCount is out of range.
  if (!s || counter < 0 || counter >= kCounterCount) return std::nullopt;
  const _COUNTER& c = ScriptProbe<Script_00_ginterface>::counters(*s)[counter];
  PanelCounter r;
  // The script's constants become the tests' own enum; a value outside the four shows as kOther
  // instead of passing for hidden.
  r.state = c.state == COUNTER_HIDDEN      ? PanelCounterState::kHidden
            : c.state == COUNTER_FADING_IN ? PanelCounterState::kFadingIn
            : c.state == COUNTER_SHOWN     ? PanelCounterState::kShown
            : c.state == COUNTER_OFF       ? PanelCounterState::kOff
                                           : PanelCounterState::kOther;
  r.alpha = c.alpha;
  r.count = c.count;
  // Given beside both candidates, so a test can compare x with wideX and narrowX to see which one
  // was chosen.
  r.x = c.currentX;
  r.wideX = c.wideX;
  r.narrowX = c.narrowX;
  return r;
}

}  // namespace readout
